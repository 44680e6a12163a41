#include "cli/UTextesDuJeu.h"

#include <string>

namespace torvanel {

namespace {

std::string Pluriel(long long nombre, const char* singulier, const char* pluriel) {
  return std::to_string(nombre) + " " + (nombre == 1 ? singulier : pluriel);
}

// "952" exact, or "950, 2 from 952".
std::string ValeurEtDistance(std::int64_t valeur, std::uint64_t distance, std::int64_t cible) {
  std::string texte = std::to_string(valeur);
  if (distance != 0) {
    texte += ", " + std::to_string(distance) + " from " + std::to_string(cible);
  }
  return texte;
}

}  // namespace

std::string LigneDuTirage(const TTirage& tirage) {
  std::string ligne;
  for (const std::int64_t plaquette : tirage.Plaquettes) {
    ligne += std::to_string(plaquette) + ' ';
  }
  return ligne + std::to_string(tirage.Cible);
}

std::string TexteVerdict(const TVerdict& verdict, std::int64_t cible) {
  std::string texte;
  if (!verdict.Reponse.Valide()) {
    texte += "Invalid answer: 0 points\n";
  } else {
    texte += "Your answer: " +
             (verdict.Distance == 0
                  ? std::to_string(verdict.Reponse.Valeur) + ", Le compte est bon"
                  : ValeurEtDistance(verdict.Reponse.Valeur, verdict.Distance, cible)) +
             (verdict.HorsDelai ? ", after the clock: 0 points\n"
                                : ": " + Pluriel(verdict.Points, "point", "points") + "\n");
  }
  if (verdict.NbIndices > 0) {
    texte += Pluriel(verdict.NbIndices, "hint", "hints") + " taken\n";
  }
  const TMeilleurPossible& meilleur = verdict.Meilleur;
  texte += "Best possible: " +
           (meilleur.CompteEstBon() ? std::string("Le compte est bon")
                                    : ValeurEtDistance(meilleur.Valeur, meilleur.Distance, cible)) +
           ", " + Pluriel(meilleur.NbDistinctes, "calculation", "different calculations") +
           "\nA simplest one: " + meilleur.Expression + "\n";
  for (const std::string& etape : meilleur.Etapes) {
    texte += "  " + etape + "\n";
  }
  return texte;
}

std::string TexteIndice(const TIndice& indice) {
  std::string texte = "Hint " + std::to_string(indice.Rang) + ": ";
  switch (indice.Genre) {
    case TGenreIndice::Atteignable:
      return texte + (indice.Distance == 0 ? std::string("Le compte est bon is possible")
                                           : "the target cannot be reached; the best possible is " +
                                                 std::to_string(indice.Valeur) + ", " +
                                                 std::to_string(indice.Distance) + " away");
    case TGenreIndice::NbEtapes:
      return texte + (indice.NbEtapes == 0
                          ? std::string("a best answer is a tile alone")
                          : "a best answer takes " + Pluriel(indice.NbEtapes, "step", "steps"));
    case TGenreIndice::Etape:
      return texte + indice.Etape;
  }
  return texte;
}

}  // namespace torvanel
