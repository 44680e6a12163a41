#include "search/OFormesNormales.h"

#include <algorithm>
#include <bit>

namespace torvanel {

namespace {

// Sorts the few terms of one side of a chain in place.
void Trier(TForme* debut, int nb) {
  for (int k = 1; k < nb; ++k) {
    const TForme terme = debut[k];
    int l = k;
    for (; l > 0 && debut[l - 1] > terme; --l) {
      debut[l] = debut[l - 1];
    }
    debut[l] = terme;
  }
}

}  // namespace

TFormesNormales::TFormesNormales(std::size_t nbFormes)
    : FIndex(2 * std::bit_ceil(std::max<std::size_t>(nbFormes, 16)), FormeAucune),
      FDecalage(64 - std::countr_zero(FIndex.size())),
      FDecalageDesCombinaisons(FDecalage) {
  FFormes.reserve(FIndex.size() / 2);
}

TForme TFormesNormales::Feuille(std::int64_t valeur) {
  TCle cle;
  cle.Valeur = valeur;
  cle.NbFeuilles = 1;
  return Trouver(cle);
}

TForme TFormesNormales::Combiner(TForme premier, TOperation operation, TForme second) {
  if (FCombinaisons.empty()) {  // made on first need: a caller may never combine so
    FCombinaisons.resize(FIndex.size());
    FDecalageDesCombinaisons = FDecalage;
  }
  const std::uint64_t operandes = std::uint64_t{premier} << 32 | second;
  const std::size_t masque = FCombinaisons.size() - 1;
  std::size_t c = ((operandes ^ operation) * 0x9E3779B97F4A7C15u) >> FDecalageDesCombinaisons;
  for (; FCombinaisons[c].Operandes != ~std::uint64_t{0}; c = (c + 1) & masque) {
    if (FCombinaisons[c].Operandes == operandes && FCombinaisons[c].Operation == operation) {
      return FCombinaisons[c].Forme;
    }
  }
  const TForme forme = Assembler(premier, operation, second);
  FCombinaisons[c] = {operandes, operation, forme};
  if (2 * ++FNbCombinaisons > FCombinaisons.size()) {
    AgrandirLesCombinaisons();
  }
  return forme;
}

void TFormesNormales::AgrandirLesCombinaisons() {
  std::vector<TCombinaisonConnue> anciennes(2 * FCombinaisons.size());
  anciennes.swap(FCombinaisons);
  --FDecalageDesCombinaisons;
  const std::size_t masque = FCombinaisons.size() - 1;
  for (const TCombinaisonConnue& connue : anciennes) {
    if (connue.Operandes == ~std::uint64_t{0}) {
      continue;
    }
    std::size_t c =
        ((connue.Operandes ^ connue.Operation) * 0x9E3779B97F4A7C15u) >> FDecalageDesCombinaisons;
    while (FCombinaisons[c].Operandes != ~std::uint64_t{0}) {
      c = (c + 1) & masque;
    }
    FCombinaisons[c] = connue;
  }
}

// The form made anew from the operands' terms.
TForme TFormesNormales::Assembler(TForme premier, TOperation operation, TForme second) {
  assert(operation >= opAddition && operation <= opDivision);
  const TGenre genre =
      operation == opAddition || operation == opSoustraction ? TGenre::Somme : TGenre::Produit;
  // The second operand of a - or a / counts its terms with the other sign: a - (c - b) adds b.
  const bool inverse = operation == opSoustraction || operation == opDivision;
  std::array<TForme, MaxPlaquettes> positifs;
  std::array<TForme, MaxPlaquettes> negatifs;
  int nbPositifs = 0;
  int nbNegatifs = 0;
  int nbFeuilles = 0;
  const auto recueillir = [&](TForme forme, bool signeInverse) {
    const TCle& operande = FFormes[forme];
    nbFeuilles += operande.NbFeuilles;
    assert(nbFeuilles <= MaxPlaquettes);
    if (operande.Genre != genre) {
      (signeInverse ? negatifs[nbNegatifs++] : positifs[nbPositifs++]) = forme;
      return;
    }
    for (int k = 0; k < operande.NbPositifs; ++k) {
      (signeInverse ? negatifs[nbNegatifs++] : positifs[nbPositifs++]) = operande.Termes[k];
    }
    for (int k = operande.NbPositifs; k < operande.NbPositifs + operande.NbNegatifs; ++k) {
      (signeInverse ? positifs[nbPositifs++] : negatifs[nbNegatifs++]) = operande.Termes[k];
    }
  };
  recueillir(premier, false);
  recueillir(second, inverse);
  TCle cle;
  cle.Genre = genre;
  cle.NbFeuilles = static_cast<std::uint8_t>(nbFeuilles);
  cle.NbPositifs = static_cast<std::uint8_t>(nbPositifs);
  cle.NbNegatifs = static_cast<std::uint8_t>(nbNegatifs);
  std::copy_n(positifs.begin(), nbPositifs, cle.Termes.begin());
  std::copy_n(negatifs.begin(), nbNegatifs, cle.Termes.begin() + nbPositifs);
  Trier(cle.Termes.data(), nbPositifs);
  Trier(cle.Termes.data() + nbPositifs, nbNegatifs);
  return Trouver(cle);
}

TForme TFormesNormales::Forme(std::span<const TTermePrefixe> prefixe) {
  // The operands of each operation follow it, the first one's whole expression first.
  std::size_t suivant = 0;
  const auto lire = [&](const auto& lireSousExpression) -> TForme {
    assert(suivant < prefixe.size());
    const TTermePrefixe terme = prefixe[suivant++];
    if (terme.Operation == opAucune) {
      return Feuille(terme.Valeur);
    }
    const TForme premier = lireSousExpression(lireSousExpression);
    const TForme second = lireSousExpression(lireSousExpression);
    return Combiner(premier, terme.Operation, second);
  };
  return lire(lire);
}

std::uint64_t TFormesNormales::Hacher(const TCle& cle) {
  std::uint64_t h = static_cast<std::uint64_t>(cle.Valeur) ^
                    (std::uint64_t{cle.NbPositifs} << 8 | cle.NbNegatifs) << 48 ^
                    std::uint64_t{static_cast<std::uint8_t>(cle.Genre)} << 62;
  for (int k = 0; k < cle.NbPositifs + cle.NbNegatifs; ++k) {
    h = (h ^ cle.Termes[k]) * 0x9E3779B97F4A7C15u;
  }
  return h * 0x9E3779B97F4A7C15u;
}

TForme TFormesNormales::Trouver(const TCle& cle) {
  if (2 * (FFormes.size() + 1) > FIndex.size()) {
    Agrandir();
  }
  const std::size_t masque = FIndex.size() - 1;
  for (std::size_t c = Hacher(cle) >> FDecalage;; c = (c + 1) & masque) {
    const TForme forme = FIndex[c];
    if (forme == FormeAucune) {
      FIndex[c] = static_cast<TForme>(FFormes.size());
      FFormes.push_back(cle);
      return FIndex[c];
    }
    if (FFormes[forme] == cle) {
      return forme;
    }
  }
}

void TFormesNormales::Agrandir() {
  FIndex.assign(2 * FIndex.size(), FormeAucune);
  --FDecalage;
  const std::size_t masque = FIndex.size() - 1;
  for (TForme forme = 0; forme < FFormes.size(); ++forme) {
    std::size_t c = Hacher(FFormes[forme]) >> FDecalage;
    while (FIndex[c] != FormeAucune) {
      c = (c + 1) & masque;
    }
    FIndex[c] = forme;
  }
}

}  // namespace torvanel
