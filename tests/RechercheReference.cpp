#include "RechercheReference.h"

#include <limits>
#include <optional>

namespace torvanel {
namespace {

__extension__ typedef __int128 Int128;

bool Tient(Int128 v) {
  return v >= std::numeric_limits<std::int64_t>::min() &&
         v <= std::numeric_limits<std::int64_t>::max();
}

Int128 Abs(Int128 v) {
  return v < 0 ? -v : v;
}

// The tree an operation on A and B makes under the game's rules, or nothing when refused.
std::optional<TArbreSolution> Combiner(const TArbreSolution& A, TOperation op,
                                       const TArbreSolution& B) {
  const Int128 a = A.Valeur();
  const Int128 b = B.Valeur();
  switch (op) {
    case opAddition:
      if (a == 0 || b == 0 || !Tient(a + b)) {
        return std::nullopt;
      }
      return TArbreSolution(A, op, B);
    case opSoustraction:
      if (a == 0 || b == 0 || !Tient(Abs(a - b))) {
        return std::nullopt;
      }
      return a > b ? TArbreSolution(A, op, B) : TArbreSolution(B, op, A);
    case opMultiplication:
      if (a == 0 || a == 1 || b == 0 || b == 1 || !Tient(a * b)) {
        return std::nullopt;
      }
      return TArbreSolution(A, op, B);
    default:
      if (a == 0 || a == 1 || b == 0 || b == 1) {
        return std::nullopt;
      }
      if (a >= b && a % b == 0) {
        return TArbreSolution(A, op, B);
      }
      if (b > a && b % a == 0) {
        return TArbreSolution(B, op, A);
      }
      return std::nullopt;
  }
}

class Recherche {
 public:
  explicit Recherche(std::int64_t cible) : FCible(cible) {}

  void Offrir(const TArbreSolution& arbre) {
    const Int128 distance = Abs(Int128{arbre.Valeur()} - FCible);
    if (FResultat.Solutions.empty() || distance < FMeilleure) {
      FResultat.Solutions.clear();
      FMeilleure = distance;
    } else if (distance > FMeilleure) {
      return;
    }
    FResultat.Solutions.push_back(arbre);
  }

  void Explorer(const std::vector<TArbreSolution>& nombres) {
    const int n = static_cast<int>(nombres.size());
    for (int i = 0; i < n; ++i) {
      for (int j = i + 1; j < n; ++j) {
        for (TOperation op = opAddition; op <= opDivision; ++op) {
          ++FResultat.NbNoeuds;
          const std::optional<TArbreSolution> resultat = Combiner(nombres[i], op, nombres[j]);
          if (!resultat) {
            continue;
          }
          Offrir(*resultat);
          std::vector<TArbreSolution> suite = nombres;
          suite[i] = *resultat;
          suite.erase(suite.begin() + j);
          Explorer(suite);
        }
      }
    }
  }

  TResultatReference FResultat;

 private:
  Int128 FCible;
  Int128 FMeilleure = 0;
};

}  // namespace

TResultatReference RechercheReference(const TPlaquettes& plaquettes, std::int64_t cible) {
  Recherche recherche(cible);
  std::vector<TArbreSolution> feuilles;
  for (std::int64_t p : plaquettes) {
    feuilles.emplace_back(p);
    recherche.Offrir(feuilles.back());
  }
  recherche.FResultat.NbNoeuds = 1;
  recherche.Explorer(feuilles);
  return recherche.FResultat;
}

}  // namespace torvanel
