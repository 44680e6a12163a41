#include "cli/UTirage.h"

#include <algorithm>
#include <array>
#include <span>
#include <variant>
#include <vector>

#include "cli/UMessages.h"
#include "common/ULectureTirage.h"
#include "common/UTexteDesRegles.h"
#include "search/ODifficulte.h"
#include "search/OSolveurSousRegles.h"

namespace torvanel {

namespace {

constexpr std::string_view Separateurs = " \t";

// The fields of a line, in the room given while they fit (a draw's always do: a batch reads
// millions), in a list of their own otherwise.
std::span<const std::string_view> Champs(std::string_view ligne,
                                         std::array<std::string_view, MaxPlaquettes + 2>& place,
                                         std::vector<std::string_view>& autres) {
  std::size_t nombre = 0;
  for (std::size_t debut = ligne.find_first_not_of(Separateurs); debut != std::string_view::npos;
       debut = ligne.find_first_not_of(Separateurs, debut)) {
    const std::size_t fin = std::min(ligne.find_first_of(Separateurs, debut), ligne.size());
    const std::string_view champ = ligne.substr(debut, fin - debut);
    if (nombre < place.size()) {
      place[nombre] = champ;
    } else {
      if (autres.empty()) {
        autres.assign(place.begin(), place.end());
      }
      autres.push_back(champ);
    }
    ++nombre;
    debut = fin;
  }
  if (nombre > place.size()) {
    return autres;
  }
  return std::span<const std::string_view>(place.data(), nombre);
}

}  // namespace

TLigneTirage LireTirage(std::string_view ligne, int nbPlaquettes) {
  if (ligne.ends_with('\r')) {
    ligne.remove_suffix(1);
  }
  std::array<std::string_view, MaxPlaquettes + 2> place;
  std::vector<std::string_view> autres;
  const std::span<const std::string_view> champs = Champs(ligne, place, autres);
  if (champs.empty() || champs.front().starts_with('#')) {
    return {};
  }
  TTirageLu lu = LireTirageDesTextes(champs, nbPlaquettes);
  if (const TRefusTirage* refus = std::get_if<TRefusTirage>(&lu)) {
    return {std::nullopt, TexteRefus(*refus, Traduire)};
  }
  return {std::move(std::get<TTirage>(lu)), ""};
}

std::string ResultatTirage(const TTirage& tirage, TOptionsSelection options, bool expression,
                           bool noter) {
  TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
  solveur.Resoudre();
  TResultat resultat{.NbNoeuds = solveur.NbNoeuds(),
                     .NbSolutions = solveur.NbSolutions(),
                     .MeilleureValeur = solveur.MeilleureValeur()};
  if (options.Distinctes) {
    resultat.NbDistinctes = solveur.NbCalculsDistincts();
  }
  if (solveur.NbSolutions() > 0) {
    // The one the selection shows first, found without making the selection: the first kept
    // one, which is the first of its calculation, or the first of the simplest.
    const int rangs[] = {options.PlusSimples ? PremiereDesPlusSimples(solveur) : 0};
    solveur.Lire(TDemande::Celles(rangs), [&](const TSolutionLue& solution) {
      resultat.Montree = solution.ExpressionPrefixe();
      return false;
    });
    // Of two values equally close, the one the line's steps make.
    resultat.MeilleureValeur = resultat.Montree->Valeur();
  }
  if (noter) {
    resultat.Difficulte = NoterTirage(tirage.Plaquettes, tirage.Cible, solveur.MeilleureValeur());
  }
  return LigneResultat(tirage, resultat,
                       {.Distinctes = options.Distinctes,
                        .Expression = expression,
                        .Difficulte = noter,
                        .NbPlaquettes = static_cast<int>(tirage.Plaquettes.size())});
}

std::string ResultatSousRegles(const TTirage& tirage, const TRegles& regles,
                               TOptionsSelection options, bool expression, bool noter) {
  TSolveurSousRegles solveur(tirage.Plaquettes, tirage.Cible, regles);
  solveur.Resoudre();
  TResultat resultat{.NbNoeuds = solveur.NbNoeuds(), .NbSolutions = solveur.NbSolutions()};
  if (options.Distinctes) {
    resultat.NbDistinctes = solveur.NbCalculsDistincts();
  }
  resultat.MeilleureExacte = solveur.MeilleureValeur();
  if (solveur.NbSolutions() > 0) {
    resultat.MontreeSousRegles =
        solveur.Solution(options.PlusSimples ? PremiereDesPlusSimples(solveur) : 0);
    // Of two values equally close, the one the line's steps make.
    resultat.MeilleureExacte = resultat.MontreeSousRegles->Valeur();
  }
  if (noter) {
    resultat.Difficulte = solveur.Difficulte();
  }
  const TColonnesResultat colonnes{.Distinctes = options.Distinctes,
                                   .Expression = expression,
                                   .Difficulte = noter,
                                   .NbPlaquettes = static_cast<int>(tirage.Plaquettes.size()),
                                   .Regles = TexteDesRegles(regles)};
  return LigneResultat(tirage, resultat, colonnes);
}

}  // namespace torvanel
