// libFuzzer target: the solver against the reference walk on draws made from arbitrary bytes.
// Any difference in the number of states, the best value or a kept expression, handed over in turn
// or chosen one by one, as a tree or as steps, aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/ODynaSol2.h"
#include "search/OParcours.h"

namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

// Reads the draw's values from the bytes: mostly small ones, where the rules are busiest, and
// now and then one near the 64-bit limits or any 64-bit value at all.
class TLecteur {
 public:
  explicit TLecteur(std::span<const std::uint8_t> octets) : FOctets(octets) {}

  std::uint8_t Octet() { return FPosition < FOctets.size() ? FOctets[FPosition++] : 0; }

  std::int64_t Valeur() {
    const std::uint8_t genre = Octet();
    switch (genre % 8) {
      case 0: {
        std::uint64_t brut = 0;
        for (int i = 0; i < 8; ++i) {
          brut = brut << 8 | Octet();
        }
        return static_cast<std::int64_t>(brut);
      }
      case 1: {
        static const std::int64_t extremes[] = {Max,     Min,        Max - 1,    Min + 1,
                                                1 << 30, 3037000499, -3037000500};
        return extremes[Octet() % std::size(extremes)];
      }
      case 2:
        return static_cast<std::int8_t>(Octet());
      default:
        return Octet() % 16;
    }
  }

 private:
  std::span<const std::uint8_t> FOctets;
  std::size_t FPosition = 0;
};

// The walk's kept tree's steps, a line each.
std::string EtapesJointes(const torvanel::TArbreSolution& arbre) {
  std::string texte;
  for (const std::string& ligne : torvanel::Etapes(arbre)) {
    texte += (texte.empty() ? "" : "\n") + ligne;
  }
  return texte;
}

// Whether the solutions the solver hands over for the request are the walk's, tree and steps.
bool LuesCommeLaMarche(const torvanel::TSolutionDynamique& solveur,
                       const torvanel::TDemande& demande, const torvanel::TParcours& parcours) {
  bool egales = true;
  int nbLues = 0;
  solveur.Lire(demande, [&](const torvanel::TSolutionLue& solution) {
    const torvanel::TArbreSolution* attendu = parcours.Solution(solution.Rang());
    egales = egales && attendu != nullptr && solution.Arbre() == *attendu &&
             solution.Etapes() == EtapesJointes(*attendu);
    ++nbLues;
    return true;
  });
  return egales && nbLues == (demande.EstUneListe() ? demande.Nombre() : parcours.NbSolutions());
}

[[noreturn]] void Desaccord(const char* quoi) {
  std::fprintf(stderr, "solver and walk disagree on %s\n", quoi);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  TLecteur lecteur({donnees, taille});
  torvanel::TPlaquettes plaquettes(lecteur.Octet() % (torvanel::MaxPlaquettes + 1));
  for (std::int64_t& p : plaquettes) {
    p = lecteur.Valeur();
  }
  const std::int64_t cible = lecteur.Valeur();

  torvanel::TParcours parcours(plaquettes, cible);
  parcours.Resoudre();
  torvanel::TSolutionDynamique solveur(plaquettes, cible);
  solveur.Resoudre();
  if (solveur.NbNoeuds() != parcours.NbNoeuds()) {
    Desaccord("the number of states");
  }
  if (solveur.NbSolutions() != parcours.NbSolutions()) {
    Desaccord("the number of kept expressions");
  }
  if (solveur.MeilleureValeur() != parcours.MeilleureValeur()) {
    Desaccord("the best value");
  }
  if (!LuesCommeLaMarche(solveur, torvanel::TDemande::Toutes(), parcours)) {
    Desaccord("the kept expressions handed over in turn");
  }
  // From the last to the first, so that a path is rarely shared with the one read before.
  std::vector<int> rangs(static_cast<std::size_t>(solveur.NbSolutions()));
  for (std::size_t k = 0; k < rangs.size(); ++k) {
    rangs[k] = static_cast<int>(rangs.size() - 1 - k);
  }
  if (!LuesCommeLaMarche(solveur, torvanel::TDemande::Celles(rangs), parcours)) {
    Desaccord("the kept expressions chosen one by one");
  }
  return 0;
}
