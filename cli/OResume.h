// The summary of torvanel-cli --batch result lines (torvanel-cli --summary): how far each game's
// best answer is from its target, by number of large tiles, for each tile set and each target.
//
// The lines are read with the columns of the batch's options (cli/ULigneResultat.h). Blank lines
// and comments are skipped, as the batch skips them. A game (a tile set and a target) given again
// is counted once. Lines that are not result lines, and games given again, are told once per
// kind, with how many and the first; nothing of them is counted.
//
// A tile set is its six values in any order; it is shown as its first line writes it. Every
// count is exact: games and distances in integers, shares and means rounded from the exact
// fraction, half away from zero.
//
// Two shares of games reached exactly: each tile set once ("share exact"), and each tile set
// weighed by its chance of being drawn from the pool ("share exact as drawn", cli/UReserve.h:
// NbTirages): per number of large tiles, K large tiles drawn from the large ones and 6 - K from
// the small ones; in all, six tiles drawn from the whole pool.
//
// Lines written by --batch --rate end with the game's difficulty from 0 to 100
// (search/ODifficulte.h); the summary then counts the games by difficulty and each target's mean
// difficulty, each tile set once.
//
// Counting comes first; the text, the tables and summary.json are then each written from the
// counts: the text in the language spoken, the tables and the JSON in English, as data.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/ULigneResultat.h"
#include "cli/UReserve.h"

namespace torvanel {

// A table of the summary as data, from which its tab-separated file and its JSON are written
// (cli/OResume.cpp).
struct TTableResume;

class TResume {
 public:
  // grandes: the values that count as large tiles, in increasing order; reserve, the pool the
  // tile sets were drawn from (with the same large tiles), named as the user gave it; colonnes,
  // the batch's options that gave the lines their columns.
  TResume(std::vector<std::int64_t> grandes, TReserve reserve, std::string nomReserve,
          TColonnesResultat colonnes);

  enum class TLecture { Comptee, Passee, Repetee, Refusee };
  // Reads the input's line of that number (from 1), without its line end, which it lacks when
  // the input stopped inside it: a result line is counted, a blank line or a comment passed, a
  // game already counted or a line that is no result line noted for the remarks.
  TLecture Lire(std::string_view ligne, std::uint64_t numero, bool terminee = true);

  std::uint64_t NbParties() const { return FNbParties; }

  // What the summary must tell of its input, a line each: each kind of line that is not a result
  // line, with how many and the first; the games given again; what the shares as drawn leave out
  // (tile sets the pool cannot give, chances too large to count). None when all is well.
  std::vector<std::string> Remarques() const;

  // The summary as text, and its tables, tab-separated, each with its header line.
  struct TRedaction {
    std::string Texte;
    std::string Distances;    // distances.tsv
    std::string Cibles;       // targets.tsv
    std::string Jeux;         // tile-sets.tsv
    std::string Difficultes;  // difficulty.tsv, for rated lines only
    std::string Json;         // summary.json: the tables and the figures of the text's first line
  };
  // Precondition: a line was counted.
  TRedaction Rediger() const;

 private:
  static constexpr int NbDistances = 12;  // 0 to 10 away, then 11 or more
  static constexpr int NbTranches = 11;   // difficulty 0, then 1 to 9, 10 to 19, ... 90 to 100

  struct TJeu {
    std::string Nom;
    int Grandes = 0;
    std::uint64_t Parties = 0;
    std::uint64_t Exactes = 0;
    TNaturel128 Distance = 0;
    std::uint64_t PlusLoin = 0;
    std::optional<TNaturel128> Tirages;  // the draws that give it; none past 2^128 - 1
    // Its targets counted, as runs from..to: a tile set's games mostly come in a run, one entry.
    std::map<std::int64_t, std::int64_t> Cibles;
  };
  // Lines of one kind that are not result lines, or games given again: how many, and the first.
  struct TRemarque {
    std::uint64_t Nombre = 0;
    std::uint64_t PremiereLigne = 0;
    std::string Raison;  // the first one's
  };
  // Games, and games weighed by the draws of their tile set.
  struct TParties {
    std::uint64_t Parties = 0;
    std::uint64_t Exactes = 0;
    TNaturel128 Tirages = 0;
    TNaturel128 TiragesExacts = 0;
  };
  struct TCible {
    std::array<TParties, 7> ParGrandes;  // by number of large tiles
    TNaturel128 Difficulte = 0;          // the sum of its games' difficulties
  };

  TJeu& JeuDeLaLigne(const TResultatLu& lu);
  void Compter(TJeu& jeu, const TResultatLu& lu);
  TTableResume Distances(std::string& texte) const;
  TTableResume Jeux(std::string& texte) const;
  TTableResume Cibles(std::string& texte) const;
  TTableResume Difficultes(std::string& texte) const;
  std::vector<int> ColonnesParGrandes() const;
  void Compter(TParties& parties, const TJeu& jeu, bool exacte);
  static void Ajouter(TParties& a, const TParties& b);
  std::string PartTiree(const TParties& parties) const;

  std::vector<std::int64_t> FGrandes;
  TReserve FReserve;
  std::string FNomReserve;
  TColonnesResultat FColonnes;
  bool FNotees;
  std::map<std::size_t, TRemarque> FRefusees;  // by kind (TLigneRefusee::Genre)
  TRemarque FRepetees;
  std::size_t FJeuxHorsReserve = 0;  // tile sets the pool cannot give
  std::string FPremierHorsReserve;
  bool FTiragesDebordent = false;  // some chance or sum of them passed 2^128 - 1
  std::vector<TJeu> FJeux;         // in the order of their first line
  std::map<TJeuDeSix, std::size_t> FNumeroDuJeu;
  std::string FDebutPrecedent;  // the tiles of the last line, as written: lines come in runs
  std::size_t FJeuPrecedent = 0;
  std::array<std::uint64_t, 7> FJeuxParGrandes{};
  std::array<TParties, 7> FPartiesParGrandes;
  std::array<std::array<std::uint64_t, NbDistances>, 7> FParDistance{};
  std::array<std::array<std::uint64_t, NbTranches>, 7> FParDifficulte{};
  std::array<TNaturel128, 7> FDifficulteParGrandes{};  // sums, for the means
  std::map<std::int64_t, TCible> FCibles;
  std::uint64_t FNbParties = 0;
};

}  // namespace torvanel
