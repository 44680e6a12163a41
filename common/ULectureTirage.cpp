#include "common/ULectureTirage.h"

#include <vector>

#include "common/UValeurRefusee.h"

namespace torvanel {

TTirageLu LireTirageDesTextes(std::span<const std::string_view> textes) {
  if (textes.size() != NbTextesDuTirage) {
    TRefusTirage refus;
    refus.NbTextes = textes.size();
    return refus;
  }
  TTirage tirage;
  for (std::size_t rang = 0; rang < textes.size(); ++rang) {
    const std::optional<std::int64_t> valeur = LireEntier(textes[rang]);
    if (!valeur) {
      TRefusTirage refus;
      refus.Rang = rang;
      refus.Raison = RefusEntier(textes[rang]).value_or(TRefusEntier::PasUnNombre);
      refus.Texte = textes[rang];
      return refus;
    }
    tirage.Plaquettes.push_back(*valeur);
  }
  tirage.Cible = tirage.Plaquettes.back();
  tirage.Plaquettes.pop_back();  // what remains are the tiles
  return tirage;
}

TTirageLu LireTirageDesTextes(std::span<const std::string> textes) {
  const std::vector<std::string_view> vues(textes.begin(), textes.end());
  return LireTirageDesTextes(std::span<const std::string_view>(vues));
}

std::string TexteRefus(const TRefusTirage& refus, const TTraduction& traduction) {
  if (!refus.Rang) {
    return NombreDeValeursAttendu(refus.NbTextes, traduction);
  }
  return ValeurRefusee(*refus.Rang, refus.Texte, refus.Raison, traduction);
}

}  // namespace torvanel
