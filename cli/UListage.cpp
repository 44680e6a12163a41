#include "cli/UListage.h"

#include <cstring>
#include <string_view>

#include "cli/UMessages.h"
#include "common/UTraduction.h"
#include "trees/UExpression.h"
#include "trees/UTexteEtapes.h"

namespace torvanel {

namespace {

// Large enough that writing costs little beside formatting, small enough to stay in the cache.
constexpr std::size_t TailleTampon = 64 * 1024;
// Room for one solution but its heading's words: its number, its steps and its line: six
// numbers, five signs and at most five pairs of parentheses.
constexpr std::size_t NbMaxTermes = std::tuple_size_v<decltype(TExpressionPrefixe::Termes)>;
constexpr std::size_t TailleMaxSolution =
    20 + TailleMaxEtapes(NbMaxTermes, 1) + 6 * 20 + 5 * 3 + 10 + 1;

char* Copier(std::string_view texte, char* sortie) {
  std::memcpy(sortie, texte.data(), texte.size());
  return sortie + texte.size();
}

}  // namespace

TListage::TListage(std::ostream& sortie, long long total, long long nbListees, bool avecExpression)
    : FSortie(sortie),
      FSolution(std::string("\n") + _("solution n°") + ' '),
      FSurTotal(Completer(_(" sur %1"), {std::to_string(total)}) + '\n'),
      FNbListees(nbListees),
      FAvecExpression(avecExpression),
      FTampon(std::make_unique_for_overwrite<char[]>(TailleTampon + TailleMaxSolution +
                                                     FSolution.size() + FSurTotal.size())) {}

bool TListage::Recevoir(const TSolutionLue& solution) {
  char* fin = Entete();
  if (!FAvecExpression) {
    fin = Copier(solution.Etapes(), fin);  // the steps shared along the walk written once
    *fin++ = '\n';
    return Terminer(fin);
  }
  const TExpressionPrefixe expression = solution.ExpressionPrefixe();
  if (const std::string_view connu = FConnus.Trouver(expression); !connu.empty()) {
    fin = Copier(connu, fin);
  } else {
    char* const debut = fin;
    fin = EcrireEtapes(expression.Prefixe(), "\n", fin);
    *fin++ = '\n';
    fin = Copier(Expression(TArbreSolution(expression.Prefixe())), fin);
    *fin++ = '\n';
    FConnus.Retenir(expression, std::string_view(debut, static_cast<std::size_t>(fin - debut)));
  }
  return Terminer(fin);
}

char* TListage::Entete() {
  char* fin = FTampon.get() + FTaille;
  fin = Copier(FSolution, fin);
  fin = EcrireEntier(++FNumero, fin);
  return Copier(FSurTotal, fin);
}

bool TListage::Terminer(char* fin) {
  FTaille = static_cast<std::size_t>(fin - FTampon.get());
  if (FTaille >= TailleTampon) {
    Vider();
  }
  return FNumero < FNbListees;
}

void TListage::Vider() {
  FSortie.write(FTampon.get(), static_cast<std::streamsize>(FTaille));
  FTaille = 0;
}

}  // namespace torvanel
