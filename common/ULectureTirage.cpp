/*
 * Turns a list of texts into a draw or a refusal, and words that refusal. The overloads all lead
 * to the one taking views and a number of tiles, which checks the count first, then stops at the
 * first unreadable text.
 */
#include "common/ULectureTirage.h"

#include <cassert>
#include <vector>

#include "common/UValeurRefusee.h"

namespace torvanel {

TTirageLu LireTirageDesTextes(std::span<const std::string_view> textes) {
  return LireTirageDesTextes(textes, MaxPlaquettes);
}

TTirageLu LireTirageDesTextes(std::span<const std::string> textes) {
  return LireTirageDesTextes(textes, MaxPlaquettes);
}

TTirageLu LireTirageDesTextes(std::span<const std::string_view> textes, int nbPlaquettes) {
  assert(1 <= nbPlaquettes && nbPlaquettes <= MaxPlaquettes);
  const std::size_t attendus = static_cast<std::size_t>(nbPlaquettes) + 1;
  if (textes.size() != attendus) {
    TRefusTirage refus;
    refus.NbTextes = textes.size();
    refus.NbAttendus = attendus;
    return refus;
  }
  TTirage tirage;
  // One place more than the tiles, as the target passes through the same vector before being taken
  // off the end.
  tirage.Plaquettes.reserve(attendus);
  for (std::size_t rang = 0; rang < textes.size(); ++rang) {
    const std::optional<std::int64_t> valeur = LireEntier(textes[rang]);
    if (!valeur) {
      TRefusTirage refus;
      refus.NbAttendus = attendus;
      refus.Rang = rang;
      // The text is read a second time, only on failure, to learn the reason.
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

TTirageLu LireTirageDesTextes(std::span<const std::string> textes, int nbPlaquettes) {
  // The views borrow the caller's strings, which outlive this call; a refusal copies its text.
  const std::vector<std::string_view> vues(textes.begin(), textes.end());
  return LireTirageDesTextes(std::span<const std::string_view>(vues), nbPlaquettes);
}

std::string TexteRefus(const TRefusTirage& refus, const TTraduction& traduction) {
  // No rank means the count was wrong, so there is no text to quote.
  if (!refus.Rang) {
    return NombreDeValeursAttendu(refus.NbTextes, traduction, refus.NbAttendus);
  }
  return ValeurRefusee(*refus.Rang, refus.Texte, refus.Raison, traduction, refus.NbAttendus - 1);
}

}  // namespace torvanel
