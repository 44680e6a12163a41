#include "cli/UListage.h"

#include <charconv>

#include "trees/UTexteEtapes.h"

namespace torvanel {

namespace {

// Large enough that writing costs little beside formatting, small enough to stay in the cache.
constexpr std::size_t TailleTampon = 64 * 1024;

void AjouterNombre(long long n, std::string& texte) {
  char chiffres[24];
  const auto fin = std::to_chars(std::begin(chiffres), std::end(chiffres), n).ptr;
  texte.append(chiffres, fin);
}

}  // namespace

TListage::TListage(std::ostream& sortie) : FSortie(sortie) {
  FTampon.reserve(TailleTampon + 1024);
}

void TListage::Ajouter(long long numero, long long total, const TExpression& expression) {
  FTampon += "\nsolution n° ";
  AjouterNombre(numero, FTampon);
  FTampon += " sur ";
  AjouterNombre(total, FTampon);
  FTampon += '\n';
  AjouterEtapes(expression.Prefixe(), "\n", FTampon);
  FTampon += '\n';
  if (FTampon.size() >= TailleTampon) {
    Vider();
  }
}

void TListage::Vider() {
  FSortie.write(FTampon.data(), static_cast<std::streamsize>(FTampon.size()));
  FTampon.clear();
}

}  // namespace torvanel
