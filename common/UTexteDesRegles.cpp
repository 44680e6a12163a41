#include "common/UTexteDesRegles.h"

#include <array>

namespace torvanel {

namespace {

// Each name with whether the rules have it and how to give them it, in the order written.
struct TNomDeRegle {
  const char* Nom;
  bool (*Present)(const TRegles&);
  void (*Appliquer)(TRegles&);
};

constexpr std::array<TNomDeRegle, 3> NomsDesRegles{{
    {NomToutesLesPlaquettes, [](const TRegles& r) { return r.Usage == TUsagePlaquettes::Toutes; },
     [](TRegles& r) { r.Usage = TUsagePlaquettes::Toutes; }},
    {NomFractions, [](const TRegles& r) { return r.Arithmetique == TArithmetique::Fractions; },
     [](TRegles& r) { r.Arithmetique = TArithmetique::Fractions; }},
    {NomEtapesNegatives, [](const TRegles& r) { return r.EtapesNegatives; },
     [](TRegles& r) { r.EtapesNegatives = true; }},
}};

}  // namespace

std::string TexteDesRegles(const TRegles& regles) {
  std::string texte;
  for (const TNomDeRegle& nom : NomsDesRegles) {
    if (nom.Present(regles)) {
      if (!texte.empty()) {
        texte += ',';
      }
      texte += nom.Nom;
    }
  }
  return texte;
}

std::optional<TRegles> LireTexteDesRegles(std::string_view texte, int nbPlaquettes) {
  TRegles regles;
  regles.NbPlaquettes = nbPlaquettes;
  if (!regles.Valides()) {
    return std::nullopt;
  }
  std::size_t suivant = 0;  // the first name that may still come
  while (!texte.empty()) {
    const std::size_t virgule = texte.find(',');
    const std::string_view nom = texte.substr(0, virgule);
    std::size_t k = suivant;
    while (k < NomsDesRegles.size() && nom != NomsDesRegles[k].Nom) {
      ++k;
    }
    if (k == NomsDesRegles.size()) {
      return std::nullopt;
    }
    NomsDesRegles[k].Appliquer(regles);
    suivant = k + 1;
    // A trailing comma leaves an empty name, which no rule has.
    texte = virgule == std::string_view::npos ? std::string_view() : texte.substr(virgule + 1);
    if (virgule != std::string_view::npos && texte.empty()) {
      return std::nullopt;
    }
  }
  return regles;
}

}  // namespace torvanel
