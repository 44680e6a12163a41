// The one reader of a draw from texts: the six tiles then the target, each in the syntax of the
// window's boxes (common/UNombres.h), whichever face holds them (the window's boxes, the
// terminal's arguments or a batch line's fields, the page's boxes or its address). It answers the
// draw or the refusal, and words the refusal; each face adds only its own frame (the window its
// warning, the terminal its program name, usage line and status, the page its line).
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/UNombres.h"
#include "common/UTraduction.h"
#include "search/UPlaquettes.h"

namespace torvanel {

// The number of texts of a draw: the tiles, then the target.
inline constexpr std::size_t NbTextesDuTirage = MaxPlaquettes + 1;

// The six tiles' texts, then the target's, as the window's boxes hold them.
using TSaisie = std::array<std::string, NbTextesDuTirage>;

// Why texts are not a draw: not seven of them (or the tiles and the target of a draw of fewer
// tiles), or the first that is not a number.
struct TRefusTirage {
  std::size_t NbTextes = NbTextesDuTirage;    // how many were given
  std::size_t NbAttendus = NbTextesDuTirage;  // how many a draw has
  // Of seven, the first that is not a number, from 0, the target last; none when not seven.
  std::optional<std::size_t> Rang;
  TRefusEntier Raison = TRefusEntier::PasUnNombre;  // why it is not, with Rang
  std::string Texte;                                // its text, with Rang
};

using TTirageLu = std::variant<TTirage, TRefusTirage>;

// The draw of those texts, read in order, or why they are not one.
TTirageLu LireTirageDesTextes(std::span<const std::string_view> textes);
TTirageLu LireTirageDesTextes(std::span<const std::string> textes);
// The same for a draw of that many tiles, 1 to MaxPlaquettes: that many texts, then the target.
TTirageLu LireTirageDesTextes(std::span<const std::string_view> textes, int nbPlaquettes);
TTirageLu LireTirageDesTextes(std::span<const std::string> textes, int nbPlaquettes);

// "tile 4 'x' is not a number", "expected 7 values, got 6", translated.
std::string TexteRefus(const TRefusTirage& refus, const TTraduction& traduction);

}  // namespace torvanel
