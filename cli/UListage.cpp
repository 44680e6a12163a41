#include "cli/UListage.h"

#include <charconv>
#include <cstring>
#include <string_view>

#include "trees/UTexteEtapes.h"

namespace torvanel {

namespace {

// Large enough that writing costs little beside formatting, small enough to stay in the cache.
constexpr std::size_t TailleTampon = 64 * 1024;
// Room for one solution: its heading and its steps.
constexpr std::size_t TailleMaxSolution =
    64 + TailleMaxEtapes(std::tuple_size_v<decltype(TExpression::Termes)>, 1);

char* Copier(std::string_view texte, char* sortie) {
  std::memcpy(sortie, texte.data(), texte.size());
  return sortie + texte.size();
}

char* EcrireNombre(long long n, char* sortie) {
  return std::to_chars(sortie, sortie + 20, n).ptr;
}

}  // namespace

TListage::TListage(std::ostream& sortie)
    : FSortie(sortie), FTampon(TailleTampon + TailleMaxSolution) {}

void TListage::Ajouter(long long numero, long long total, const TExpression& expression) {
  char* fin = FTampon.data() + FTaille;
  fin = Copier("\nsolution n° ", fin);
  fin = EcrireNombre(numero, fin);
  fin = Copier(" sur ", fin);
  fin = EcrireNombre(total, fin);
  *fin++ = '\n';
  fin = EcrireEtapes(expression.Prefixe(), "\n", fin);
  *fin++ = '\n';
  FTaille = static_cast<std::size_t>(fin - FTampon.data());
  if (FTaille >= TailleTampon) {
    Vider();
  }
}

void TListage::Vider() {
  FSortie.write(FTampon.data(), static_cast<std::streamsize>(FTaille));
  FTaille = 0;
}

}  // namespace torvanel
