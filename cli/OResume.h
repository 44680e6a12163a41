// The summary of torvanel-cli --batch result lines (torvanel-cli --summary): how far each game's
// best answer is from its target, by number of large tiles, for each tile set and each target.
//
// A result line holds, tab-separated: six tiles, the target, the states, the number kept, with
// --distinct the number of calculations, the best value, the first solution's steps, with
// --expression its expression. Every column from the steps on holds text, but a solution that
// is a tile alone is written as its value, in the steps as in the expression: so on a line of
// twelve columns the eleventh is the best value when it is a number, whichever option added the
// twelfth, and the tenth is otherwise (then both are the same tile).
//
// A tile set is its six values in any order; it is shown as its first line writes it. Every
// count is exact: games and distances in integers, shares and means rounded from the exact
// fraction, half away from zero.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/UReserve.h"

namespace torvanel {

class TResume {
 public:
  // grandes: the values that count as large tiles, in increasing order.
  explicit TResume(std::vector<std::int64_t> grandes);

  // Counts one result line (without its line end); what is wrong with it if it is not one, and
  // then nothing is counted.
  std::optional<std::string> Compter(std::string_view ligne);

  std::uint64_t NbParties() const { return FNbParties; }

  // The summary as text, and its tables, tab-separated, each with its header line.
  struct TRedaction {
    std::string Texte;
    std::string Distances;  // distances.tsv
    std::string Cibles;     // targets.tsv
    std::string Jeux;       // tile-sets.tsv
  };
  TRedaction Rediger() const;

 private:
  static constexpr int NbDistances = 12;  // 0 to 10 away, then 11 or more

  struct TJeu {
    std::string Nom;
    int Grandes = 0;
    std::uint64_t Parties = 0;
    std::uint64_t Exactes = 0;
    TEntier128 Distance = 0;
    std::uint64_t PlusLoin = 0;
  };
  struct TCible {
    std::array<std::uint64_t, 7> Parties{};  // by number of large tiles
    std::array<std::uint64_t, 7> Exactes{};
  };

  std::size_t JeuDeLaLigne(const std::array<std::string_view, 6>& plaquettes,
                           const TJeuDeSix& valeurs);
  std::string Distances(std::string& texte) const;
  std::string Jeux(std::string& texte) const;
  std::string Cibles(std::string& texte) const;

  std::vector<std::int64_t> FGrandes;
  std::vector<TJeu> FJeux;  // in the order of their first line
  std::map<TJeuDeSix, std::size_t> FNumeroDuJeu;
  std::string FDebutPrecedent;  // the tiles of the last line, as written: lines come in runs
  std::size_t FJeuPrecedent = 0;
  std::array<std::uint64_t, 7> FJeuxParGrandes{};
  std::array<std::uint64_t, 7> FPartiesParGrandes{};
  std::array<std::array<std::uint64_t, NbDistances>, 7> FParDistance{};
  std::map<std::int64_t, TCible> FCibles;
  std::uint64_t FNbParties = 0;
};

}  // namespace torvanel
