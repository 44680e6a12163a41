/*
 * Turns torvanel-cli's arguments into a mode, its options and its values, and writes the help and
 * the usage lines from the same table, so that what is read and what is shown come from one place.
 * Reading goes in steps: ChoisirMode finds the mode from the mode options alone, then each
 * argument is looked up among that mode's entries, then the number of values is checked. Faults
 * are gathered in the TLigneDeCommande rather than thrown, and SignalerFautes writes them out. The
 * rest of the program asks the TLigneDeCommande for options by name, through accessors that refuse
 * a name foreign to the mode. Table order matters: it gives the order of the help, and some rows
 * depend on the row before them.
 */
#include "cli/UOptions.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "cli/UMessages.h"
#include "cli/UReserve.h"
#include "cli/UStatutsSortie.h"
#include "common/UDates.h"
#include "common/UNombres.h"
#include "common/UTexteDesRegles.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"

namespace torvanel {

namespace {

// Wide enough to hold both a signed and an unsigned 64-bit number, so one pair of bounds and one
// stored number serve seeds up to 2^64 - 1 as well as ordinary numbers, with no wrap when they are
// compared. __extension__ lets the non-standard type through a pedantic build.
__extension__ typedef __int128 TEntierLarge;

// A mode's number becomes a bit position, so that a set of modes is one unsigned and membership is
// a mask test. The number must therefore stay below the width of unsigned.
constexpr unsigned Bit(TMode mode) {
  return 1u << static_cast<unsigned>(mode);
}
constexpr unsigned Resoudre = Bit(TMode::Resoudre);
constexpr unsigned Lot = Bit(TMode::Lot);
constexpr unsigned Tirer = Bit(TMode::Tirer);
constexpr unsigned Jour = Bit(TMode::Jour);
constexpr unsigned Verifier = Bit(TMode::Verifier);
constexpr unsigned VerifierLot = Bit(TMode::VerifierLot);
constexpr unsigned Indices = Bit(TMode::Indices);
constexpr unsigned Jouer = Bit(TMode::Jouer);
constexpr unsigned JouerDuJour = Bit(TMode::JouerDuJour);
constexpr unsigned Jeux = Bit(TMode::Jeux);
constexpr unsigned Resume = Bit(TMode::Resume);
constexpr unsigned Generer = Bit(TMode::Generer);
constexpr unsigned Feuille = Bit(TMode::Feuille);
// Twice the last mode's bit, less one, sets that bit and those below it: a last bit of 4096 gives
// 8191. Feuille must stay the mode with the highest number; a mode put after it would be left out
// of --help and --version.
constexpr unsigned TousLesModes = Bit(TMode::Feuille) * 2 - 1;
// The modes that take the rules' flags: those that solve or judge a draw, the summary, which
// reads the rules back from the result lines, and the labelled sets.
constexpr unsigned ModesDesRegles =
    Resoudre | Lot | Verifier | VerifierLot | Indices | Resume | Tirer | Generer;

// Kept in the wide type so that it can stand as a bound in the table beside the larger bound of
// the seeds.
constexpr TEntierLarge PlusGrandEntier = std::numeric_limits<std::int64_t>::max();
constexpr TEntierLarge PlusGrandNaturel = std::numeric_limits<std::uint64_t>::max();

// The kind decides two things: whether the argument after the option belongs to it, and how
// LireValeur checks that argument.
enum class TGenre {
  Aucune,      // a flag
  Nombre,      // a whole number from Min to Max
  Intervalle,  // LO-HI, or one value, from Min to Max
  Texte,       // any text that is not an option
  Date,        // YYYY-MM-DD, a day with a game (jeu/UPartieDuJour.h): kept as its number
  Fin,         // "--", the end of the options
};

// One option of one or more modes. The same name may have several entries, for modes where it
// means different things (--large K with --draw, --large VALUES with --tile-sets).
struct TOption {
  // Compared with the whole argument, so a value cannot be glued to its option: "--jobs=4" is an
  // unknown option, "--jobs 4" is not.
  const char* Nom;
  // A union of the bits above. Two entries of one name must have no mode in common, because
  // OptionDuMode stops at the first that fits.
  unsigned Modes;
  // A mode may need several of these together: --batch and --check are both marked, and the
  // judging of a batch asks for the two.
  bool Choisit = false;  // it chooses its modes (--batch, --draw, ...)
  TGenre Genre = TGenre::Aucune;
  const char* NomValeur = nullptr;  // "N", as the help and the usage show the value
  bool Facultative = false;         // the value may be left out
  // Both bounds are included, and count for Nombre and Intervalle. Left out, Min is 0, which
  // refuses negative numbers. Attendu shows the bounds through an unsigned type, so Min must not
  // go below 0.
  TEntierLarge Min = 0;
  TEntierLarge Max = 0;
  const char* Attendu = nullptr;  // what a text is ("the answer to judge"), for its faults
  // Options that set the same thing share it and exclude each other; none: the option's name.
  const char* Champ = nullptr;
  // The help line; none when the option is described with the one before it ("-h, --help").
  const char* Aide = nullptr;
};

// The table, in the order of the help. Its texts are marked for translation and shown through _().
constexpr TOption Options[] = {
    // The search, of one draw or of a batch.
    {.Nom = "--batch",
     .Modes = Lot | VerifierLot,
     .Choisit = true,
     .Aide = N_("read draws from standard input, one a line: the six tiles and the target, "
                "separated by spaces or tabs (blank lines and lines starting with # are "
                "skipped); write one line per draw, in input order, tab-separated: the seven "
                "values, the states visited, the number of solutions, with --distinct the number "
                "of different ones, the best value, and the first solution's steps joined by "
                "\"; \". A bad line is reported and skipped.")},
    {.Nom = "--jobs",
     .Modes = Lot | VerifierLot,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("N"),
     .Min = 1,
     .Max = 1024,  // more is a typing error, not a machine
     .Aide = N_("with --batch: solve on N threads, 1 to 1024 (default: one per core)")},
    {.Nom = "--max",
     .Modes = Resoudre,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("N"),
     .Max = PlusGrandEntier,
     .Aide = N_("show at most the first N solutions")},
    {.Nom = "--distinct",
     .Modes = Resoudre | Lot,
     .Aide = N_("show one solution per different calculation: the same numbers added or "
                "multiplied in another order or grouping are one calculation")},
    {.Nom = "--simplest",
     .Modes = Resoudre | Lot,
     .Aide = N_("show the solutions with the fewest steps first")},
    {.Nom = "--expression",
     .Modes = Resoudre | Lot,
     .Aide = N_("after each solution's steps, write it out as one expression; with --batch, add "
                "the first solution's expression as a column after its steps")},
    {.Nom = "--rate",
     .Modes = Resoudre | Lot,
     .Aide = N_("after the counts, rate the game's difficulty from 0 (the target is a tile) to "
                "100: 1 to 79 when the target is reached, 80 to 100 when it is not, by how rare "
                "the closest calculations are; with --batch, as the last column")},
    // The rules: a draw's number of tiles is its values' (or, in a batch, --tiles), the rest
    // these flags; common/UTexteDesRegles names them, without their dashes, in the result line.
    {.Nom = "--every-tile",
     .Modes = ModesDesRegles,
     .Aide = N_("every tile is used, each exactly once (Krypto, the 24 game); a step by 1 or 0 "
                "(x * 1, x / 1, x + 0) is then how a tile is used up")},
    {.Nom = "--fractions",
     .Modes = ModesDesRegles,
     .Aide = N_("exact fractions: every value an exact rational, so 6 / (1 - 3 / 4) makes 24 of "
                "1 3 4 6; the best value may be a fraction (29/4), and so may its distance")},
    {.Nom = "--negative-steps",
     .Modes = ModesDesRegles,
     .Aide = N_("a subtraction may go below zero: a - b whichever is larger, so that "
                "(2 - 9) * (5 - 10) makes 35")},
    {.Nom = "--tiles",
     .Modes = Lot | VerifierLot | Tirer,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("N"),
     .Min = 1,
     .Max = MaxPlaquettes,
     .Aide = N_("with --batch: draws of N tiles, 1 to 6 (default 6): each line N values, then the "
                "target; with --draw --game custom, games of N tiles")},
    {.Nom = "-h", .Modes = TousLesModes, .Champ = "--help", .Aide = N_("show this help")},
    {.Nom = "--help", .Modes = TousLesModes, .Champ = "--help"},
    {.Nom = "--version", .Modes = TousLesModes, .Aide = N_("show the version")},
    {.Nom = "--",
     .Modes = TousLesModes,
     .Genre = TGenre::Fin,
     .Aide = N_("end of options: what follows are values")},

    // The practice game.
    {.Nom = "--draw",
     .Modes = Tirer,
     .Choisit = true,
     .Aide = N_("draw games by the show's rules, one a line, as --batch reads them: K large "
                "tiles from 25 50 75 100, the others from two each of 1 to 10, a target from "
                "101 to 999; each line is written whole as soon as its game is drawn")},
    {.Nom = "--large",
     .Modes = Tirer | Jouer,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("K"),
     .Max = 4,
     .Aide = N_("with --draw or --play: 0 to 4 large tiles (default 2)")},
    {.Nom = "--seed",
     .Modes = Tirer | Jouer,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("S"),
     .Max = PlusGrandNaturel,
     .Aide = N_("with --draw or --play: the game of seed S, 0 to 18446744073709551615, the same "
                "on every machine; game i of a --count run is that of seed S + i. Without it a "
                "seed is taken from the system and shown")},
    {.Nom = "--count",
     .Modes = Tirer,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("N"),
     .Min = 1,
     .Max = 1000000000,
     .Aide = N_("with --draw: N games (default 1)")},
    {.Nom = "--difficulty",
     .Modes = Tirer,
     .Genre = TGenre::Intervalle,
     .NomValeur = N_("LO-HI"),
     .Max = 100,
     .Aide = N_("with --draw: keep only the games whose difficulty (as --rate gives it, 0 to "
                "100) lies from LO to HI (or is LO); the games are those of seeds S, S + 1, ... "
                "that meet it. A range that no game with K large tiles has is refused at once, "
                "saying which difficulties they have; when none of 1000 draws in a row meets "
                "it, say how many games were found and exit with status 1. On a terminal, the "
                "draws tried are shown as they go")},
    {.Nom = "--game",
     .Modes = Tirer,
     .Genre = TGenre::Texte,
     .NomValeur = N_("NAME"),
     .Attendu = N_("a game: british, french, large-set, 24, krypto or custom"),
     .Aide = N_("with --draw: the games of NAME, each with its rules, written as --batch reads "
                "them under those rules (standard error says how, when they are not the default): "
                "british, the default; french, six plates from two each of 1 to 10 and one each "
                "of 25 50 75 100, a target from 101 to 999; large-set, as british with the large "
                "tiles of --large-set (12 37 62 87 by default); 24, four cards from four each of "
                "1 to 13, every card used, fractions allowed, target 24; krypto, five cards and a "
                "target card from three each of 1 to 6, four each of 7 to 10, two each of 11 to "
                "17 and one each of 18 to 25, every card used; custom, --tiles N tiles from "
                "--pool, a target from --targets, under the rules given. 24 and krypto (and "
                "custom with --exact) deal only games whose target can be made, and give up "
                "after 100 deals with status 1. --difficulty and --no-exact are for british "
                "only")},
    {.Nom = "--large-set",
     .Modes = Tirer,
     .Genre = TGenre::Texte,
     .NomValeur = N_("VALUES"),
     .Attendu = N_("four large values"),
     .Aide = N_("with --draw: the large-set game with these four large values, as "
                "'12 37 62 87'")},
    {.Nom = "--pool",
     .Modes = Tirer,
     .Genre = TGenre::Texte,
     .NomValeur = N_("POOL"),
     .Attendu = N_("a pool"),
     .Aide = N_("with --draw --game custom: the pool the tiles are drawn from, without "
                "replacement, as --tile-sets reads one (default standard)")},
    {.Nom = "--targets",
     .Modes = Tirer,
     .Genre = TGenre::Intervalle,
     .NomValeur = N_("FROM-TO"),
     .Max = PlusGrandEntier,
     .Aide = N_("with --draw --game custom: the target's range (default 101-999), or one "
                "target")},
    {.Nom = "--exact",
     .Modes = Tirer,
     .Champ = "--exact",
     .Aide = N_("with --draw: keep only the games whose target can (or cannot) be reached, "
                "whose difficulty is 0 to 79 (or 80 to 100)")},
    {.Nom = "--no-exact", .Modes = Tirer, .Champ = "--exact"},
    {.Nom = "--check",
     .Modes = Verifier,
     .Choisit = true,
     .Genre = TGenre::Texte,
     .NomValeur = N_("ANSWER"),
     .Attendu = N_("the answer to judge"),
     .Aide = N_("judge a player's answer to the draw: one expression (+ - * / x, or the signs "
                "× ÷ −, parentheses) or its steps, one \"a + b = c\" a line or joined by \"; \"; "
                "write its value, distance and points (10 exact, 7 within 5, 5 within 10), the "
                "best possible, the number of different calculations and a simplest one. An "
                "invalid answer's first fault goes to standard error and the exit status is 1")},
    {.Nom = "--check",
     .Modes = VerifierLot,
     .Choisit = true,
     .Aide = N_("judge the answers of standard input: on each line the seven values, a tab, the "
                "answer; write one line per line, tab-separated: the seven values, the answer, "
                "valide or invalide, its value, its distance, its points, the best distance "
                "possible, and the fault")},
    {.Nom = "--hint",
     .Modes = Indices,
     .Choisit = true,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("N"),
     .Min = 1,
     .Max = 100,
     .Aide = N_("hints 1 to N: whether the target can be reached (or how close), the fewest "
                "steps of a best answer, then the steps of a simplest one, one a hint")},
    {.Nom = "--play",
     .Modes = Jouer | JouerDuJour,
     .Choisit = true,
     .Aide = N_("play a game: type an expression then Enter, or its steps, one a line, then an "
                "empty line; ? for a hint")},
    {.Nom = "--daily",
     .Modes = Jour | JouerDuJour,
     .Choisit = true,
     .Genre = TGenre::Date,
     .NomValeur = N_("YYYY-MM-DD"),
     .Facultative = true,
     .Aide = N_("the daily game of that day (default today, in the local calendar), the same "
                "for every player: game 1 is 2026-12-14. Alone, write it as --draw does, one "
                "line that --batch reads, and its number and date on standard error; with "
                "--play, play it and then write the lines to share, without its tiles, target "
                "or steps")},
    {.Nom = "--clock",
     .Modes = Jouer | JouerDuJour,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("S"),
     .Max = 86400,
     .Aide = N_("with --play: S seconds to answer, 0 for no clock (default 30); a late answer "
                "scores 0")},

    // Every game of a pool.
    {.Nom = "--tile-sets",
     .Modes = Jeux,
     .Choisit = true,
     .Genre = TGenre::Texte,
     .NomValeur = N_("POOL"),
     .Attendu = N_("a pool"),
     .Aide = N_("write the games of every distinct set of six tiles from POOL, one a line (the "
                "six tiles and a target, as --batch reads them), tile set after tile set, those "
                "with fewest large tiles first. POOL is standard (two of each of 1 to 10 and one "
                "each of 25 50 75 100), double-large (two of each large tile as well), or words "
                "VALUE or FROM-TO, each with an optional xCOUNT, separated by spaces or commas: "
                "'1-10x2 25 50 75 100' is the standard pool. Values are read as above, from 0: "
                "'0x10x2' is two 16s")},
    {.Nom = "--large",
     .Modes = Jeux | Resume,
     .Genre = TGenre::Texte,
     .NomValeur = N_("VALUES"),
     .Attendu = N_("a list of values"),
     .Aide = N_("the values that are large tiles (default '25 50 75 100')")},
    {.Nom = "--targets",
     .Modes = Jeux,
     .Genre = TGenre::Intervalle,
     .NomValeur = N_("FROM-TO"),
     .Max = PlusGrandEntier,
     .Aide = N_("each tile set's targets (default 100-999), or one target")},
    {.Nom = "--sets",
     .Modes = Jeux,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("N"),
     .Max = PlusGrandEntier,
     .Aide = N_("keep the first N tile sets")},
    {.Nom = "--every",
     .Modes = Jeux,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("K"),
     .Min = 1,
     .Max = PlusGrandEntier,
     .Aide = N_("keep one tile set in K, the first of each K")},
    {.Nom = "--count",
     .Modes = Jeux,
     .Aide = N_("say how many tile sets and games there are instead, at once however many")},
    {.Nom = "--summary",
     .Modes = Resume,
     .Choisit = true,
     .Aide = N_("summarise --batch result lines read from standard input: how far the best "
                "answers are from their targets, by number of large tiles, per tile set and per "
                "target, counted exactly. Blank lines and lines starting with # are skipped, as "
                "--batch skips them. Lines that are not result lines are reported, each kind "
                "once with its count and first line number, and not counted; a game given again "
                "is reported the same way and counted once; then the exit status is 1. Beside "
                "each share of games reached exactly, counting each tile set once, a share as "
                "drawn weighs each tile set by its chance of being drawn from the pool: K large "
                "tiles from the large ones and the others from the small ones, or in all, six "
                "tiles from the whole pool")},
    {.Nom = "--distinct",
     .Modes = Resume,
     .Aide = N_("with --summary: the options of the batch that wrote the lines, which give their "
                "columns; rated lines (--rate) are also counted by difficulty and number of "
                "large tiles, and each target gets its mean difficulty")},
    {.Nom = "--expression", .Modes = Resume},
    {.Nom = "--rate", .Modes = Resume},
    {.Nom = "--pool",
     .Modes = Resume,
     .Genre = TGenre::Texte,
     .NomValeur = N_("POOL"),
     .Attendu = N_("a pool"),
     .Aide = N_("with --summary: the pool the tile sets were drawn from (default standard)")},
    {.Nom = "--out",
     .Modes = Resume,
     .Genre = TGenre::Texte,
     .NomValeur = N_("DIR"),
     .Attendu = N_("a folder"),
     .Aide = N_("with --summary: write the summary to DIR as well (made if need be), as "
                "summary.txt, the tables distances.tsv, targets.tsv, tile-sets.tsv and, rated, "
                "difficulty.tsv, and every table in summary.json")},

    // Sets of games, labelled or printed.
    {.Nom = "--generate",
     .Modes = Generer,
     .Choisit = true,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("N"),
     .Min = 1,
     .Max = PlusGrandEntier,
     .Aide = N_("write N games, each labelled by the search of its tiles and target, one JSON "
                "object a line (--jsonl): nums (the tiles), target, exact, best (the best "
                "values), distance, solutions, distinct, steps (the fewest), difficulty, "
                "simplest and simplest_steps (a simplest best "
                "calculation), seed. Game i is the game of seed S + i, so runs from consecutive "
                "seeds join into one; they are written in order on every core")},
    {.Nom = "--jsonl",
     .Modes = Generer,
     .Aide = N_("with --generate: one JSON object a line, the form it writes (the one so far)")},
    {.Nom = "--sheet",
     .Modes = Feuille,
     .Choisit = true,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("N"),
     .Min = 1,
     .Max = 40,
     .Aide = N_("write a sheet of N games (1 to 40) to print, as one HTML page with its style: "
                "page 1 the games with room to write, page 2 the answers, a simplest "
                "calculation for each and the best possible where the target cannot be reached, "
                "and the seed that gives the sheet again")},
    {.Nom = "--seed",
     .Modes = Generer | Feuille,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("S"),
     .Max = PlusGrandNaturel,
     .Aide = N_("with --generate or --sheet: from seed S, 0 to 18446744073709551615, the same on "
                "every machine; game i is that of seed S + i. Without it a seed is taken from "
                "the system and shown")},
    {.Nom = "--tiles",
     .Modes = Generer,
     .Genre = TGenre::Intervalle,
     .NomValeur = N_("LO-HI"),
     .Min = 1,
     .Max = 6,
     .Aide = N_("with --generate: from LO to HI tiles a game, each number as likely (default 4)")},
    {.Nom = "--values",
     .Modes = Generer,
     .Genre = TGenre::Intervalle,
     .NomValeur = N_("LO-HI"),
     .Max = PlusGrandEntier,
     .Aide = N_("with --generate: each tile from LO to HI, drawn alone so that values may repeat "
                "(default 1-13)")},
    {.Nom = "--targets",
     .Modes = Generer,
     .Genre = TGenre::Intervalle,
     .NomValeur = N_("LO-HI"),
     .Max = PlusGrandEntier,
     .Aide = N_("with --generate: the target from LO to HI (default 24)")},
    {.Nom = "--game",
     .Modes = Generer | Feuille,
     .Genre = TGenre::Texte,
     .NomValeur = N_("NAME"),
     .Attendu = N_("a game: british, french, large-set, 24 or krypto"),
     .Aide = N_("with --generate or --sheet: the games of a named draw, under its rules, as "
                "--draw --game draws them: british (the sheet's default), french, large-set (its "
                "large tiles 12 37 62 87), 24 or krypto; with --generate, instead of --tiles, "
                "--values and --targets")},
    {.Nom = "--large",
     .Modes = Generer | Feuille,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("K"),
     .Max = 4,
     .Aide = N_("with --generate or --sheet: british or large-set games with 0 to 4 large tiles "
                "(default 2)")},
    {.Nom = "--exact",
     .Modes = Generer | Feuille,
     .Aide = N_("with --generate or --sheet: keep only games whose target can be reached")},
    {.Nom = "--difficulty",
     .Modes = Generer | Feuille,
     .Genre = TGenre::Intervalle,
     .NomValeur = N_("LO-HI"),
     .Max = 100,
     .Aide = N_("with --generate or --sheet: keep only games whose difficulty (as --rate gives "
                "it, under the game's rules) lies from LO to HI")},
    {.Nom = "--min-steps",
     .Modes = Generer,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("K"),
     .Max = 5,
     .Aide = N_("with --generate: keep only games whose simplest best calculation takes K steps "
                "or more")},
    {.Nom = "--jobs",
     .Modes = Generer,
     .Genre = TGenre::Nombre,
     .NomValeur = N_("N"),
     .Min = 1,
     .Max = 1024,
     .Aide = N_("with --generate: on N threads (default one per core). Each game tries at most "
                "1000 draws to meet the filters; when one gives up, the games before it are "
                "written, standard error says which, and the exit status is 1")},
};

// The options are the rules' names, as the result line writes them.
static_assert(std::string_view("--every-tile").substr(2) == NomToutesLesPlaquettes);
// substr(2) drops the two dashes; renaming the option or the rule's text alone stops the build,
// where otherwise the flag and the rules column would part silently.
static_assert(std::string_view("--fractions").substr(2) == NomFractions);
static_assert(std::string_view("--negative-steps").substr(2) == NomEtapesNegatives);

// What a mode takes besides its options. A row does not name its place, but Definition relies on
// it.
struct TDefinitionMode {
  TMode Mode;
  // Step 3 of LireLigneDeCommande also asks for two values at least wherever this is not 0, and
  // Regles takes the count less one as the number of tiles.
  std::size_t NbValeurs;  // at most: a draw's values, 1 to 6 tiles then the target; 0: none
  const char* Valeurs;    // what the usage shows of them
  const char* Entree;     // what it reads on standard input, as the usage shows it
  // Its values are checked together, each fault told: every-game.sh lists them all at once.
  bool ToutesLesFautes;
};

// The usage shows the longest form; fewer tiles are read too, down to one tile and the target.
constexpr const char* ValeursDuTirage = N_("TILE1 TILE2 TILE3 TILE4 TILE5 TILE6 TARGET");

// In the order of the help's usage lines.
constexpr TDefinitionMode Modes[] = {
    {TMode::Resoudre, 7, ValeursDuTirage, nullptr, false},
    {TMode::Lot, 0, nullptr, N_("< DRAWS"), false},
    {TMode::Tirer, 0, nullptr, nullptr, false},
    {TMode::Jour, 0, nullptr, nullptr, false},
    {TMode::Verifier, 7, ValeursDuTirage, nullptr, false},
    {TMode::VerifierLot, 0, nullptr, N_("< ANSWERS"), false},
    {TMode::Indices, 7, ValeursDuTirage, nullptr, false},
    {TMode::Jouer, 0, nullptr, nullptr, false},
    {TMode::JouerDuJour, 0, nullptr, nullptr, false},
    {TMode::Jeux, 0, nullptr, nullptr, true},
    {TMode::Resume, 0, nullptr, N_("< RESULTS"), true},
    {TMode::Generer, 0, nullptr, nullptr, false},
    {TMode::Feuille, 0, nullptr, nullptr, false},
};

// The mode's number is used as the index, so the rows of Modes must follow the order of TMode's
// enumerators. A new mode needs its row at the same place in both.
const TDefinitionMode& Definition(TMode mode) {
  return Modes[static_cast<std::size_t>(mode)];
}

bool DuMode(const TOption& option, TMode mode) {
  return (option.Modes & Bit(mode)) != 0;
}

// The same name can lead to different entries: --large is a number from 0 to 4 with --draw and a
// list of values with --tile-sets. Null covers both an unknown name and one of other modes;
// LireLigneDeCommande tells the two apart afterwards.
const TOption* OptionDuMode(std::string_view nom, TMode mode) {
  for (const TOption& option : Options) {
    if (option.Nom == nom && DuMode(option, mode)) {
      return &option;
    }
  }
  return nullptr;
}

// The key under which options exclude each other: -h and --help both give "--help", while --jobs,
// which has no Champ, gives its own name.
std::string_view Champ(const TOption& option) {
  return option.Champ ? option.Champ : option.Nom;
}

// A single dash is not enough, because "-5" has to pass as a value; -h is the one exception. "--"
// also answers true here, so the reading loop has to test for it before looking in the table.
bool ResembleAUneOption(std::string_view argument) {
  return argument.starts_with("--") || argument == "-h";
}

// The options that choose the mode, as given ("--batch --check").
std::vector<std::string_view> Choix(TMode mode) {
  // Names come out in table order, whatever the order typed: "--batch", "--check" for the judging
  // of a batch. The list is empty for the solving of one draw, which callers use to recognise that
  // mode.
  std::vector<std::string_view> noms;
  for (const TOption& option : Options) {
    if (option.Choisit && DuMode(option, mode)) {
      noms.push_back(option.Nom);
    }
  }
  return noms;
}

// The separator is left out as long as nothing has been written, so an empty list gives an empty
// text.
std::string Joindre(const std::vector<std::string_view>& mots, std::string_view entre) {
  std::string texte;
  for (const std::string_view mot : mots) {
    texte += (texte.empty() ? "" : std::string(entre)) + std::string(mot);
  }
  return texte;
}

// The modes of an option's name, as its messages name them: the mode options they all share
// (--jobs: "--batch"), or else each mode's ("--draw or --play"). Empty when the solving of one
// draw, which no option names, is among them.
std::string NomDesModes(std::string_view nom) {
  // Gathered over the entries of that name, since its modes may be spread over several rows. The
  // name must be in the table: modes.front() below needs at least one mode.
  std::vector<TMode> modes;
  for (const TOption& option : Options) {
    if (option.Nom != nom) {
      continue;
    }
    for (const TDefinitionMode& mode : Modes) {
      if (DuMode(option, mode.Mode)) {
        if (mode.Mode == TMode::Resoudre) {
          // No option stands for the solving of one draw, so the list could not be complete;
          // HorsDuMode then words its message without it.
          return "";
        }
        modes.push_back(mode.Mode);
      }
    }
  }
  // An intersection: it starts from the first mode's options and loses those that another mode
  // lacks. For --clock, "--play" and "--play --daily" leave "--play"; for --pool, "--draw" and
  // "--summary" leave nothing.
  std::vector<std::string_view> communs = Choix(modes.front());
  for (const TMode mode : modes) {
    const std::vector<std::string_view> choix = Choix(mode);
    std::erase_if(communs, [&choix](std::string_view n) {
      return std::find(choix.begin(), choix.end(), n) == choix.end();
    });
  }
  if (!communs.empty()) {
    return Joindre(communs, " ");
  }
  std::string liste = Joindre(Choix(modes.front()), " ");
  // The list grows from the left, with "or" kept for the last mode. --seed gives "--draw, --play",
  // then "--draw, --play, --generate", then "--draw, --play, --generate or --sheet". The joins go
  // through _() so that each language has its own word.
  for (std::size_t i = 1; i < modes.size(); ++i) {
    const std::string mode = Joindre(Choix(modes[i]), " ");
    liste = Completer(i + 1 == modes.size() ? _("%1 or %2") : _("%1, %2"), {liste, mode});
  }
  return liste;
}

// Why an option of other modes is refused in this one.
std::string HorsDuMode(std::string_view nom, TMode mode) {
  // Precondition: the name is in the table but not in this mode. NomDesModes could not answer for
  // an unknown name.
  const std::string sesModes = NomDesModes(nom);
  const std::string ceMode = Joindre(Choix(mode), " ");
  // The current mode is the solving of one draw, which has no name to show. sesModes cannot be
  // empty then: it would mean that the option belongs to this very mode, and it would not have
  // been refused.
  if (ceMode.empty()) {
    return Completer(_("%1 goes with %2"), {nom, sesModes});
  }
  // The option also serves the solving of one draw, so its modes cannot be listed: --max under
  // --batch gives "--max does not go with --batch".
  if (sesModes.empty()) {
    return Completer(_("%1 does not go with %2"), {nom, ceMode});
  }
  // Both sides have names: --clock under --draw gives "--clock goes with --play, not --draw".
  return Completer(_("%1 goes with %2, not %3"), {nom, sesModes, ceMode});
}

// Step 1 of the reading: the mode that the mode options choose together, wherever they stand
// before "--"; the first two that choose none together, if any.
TMode ChoisirMode(const std::vector<std::string>& arguments, std::optional<std::string>& faute) {
  // The mode options given, without repeats and in the order typed, which decides the pair named
  // in the fault below.
  std::vector<std::string_view> donnes;
  for (const std::string& argument : arguments) {
    if (argument == "--") {
      break;
    }
    // A mode option's name counts even where it stands as another option's value, as in "--out
    // --batch": the mode is not known yet, so neither is which options take values. Step 2 refuses
    // such a value in any case, because it looks like an option.
    const bool choisit = std::any_of(std::begin(Options), std::end(Options), [&](const TOption& o) {
      return o.Choisit && o.Nom == argument;
    });
    // A repeat is dropped so that "--batch --batch" still finds its mode; step 2 reports that it
    // is given twice.
    if (choisit && std::find(donnes.begin(), donnes.end(), argument) == donnes.end()) {
      donnes.push_back(argument);
    }
  }
  // The given options must be exactly those of the mode, no more and no fewer: --play alone is one
  // mode, --play with --daily another. With none given, the empty list matches the solving of one
  // draw.
  for (const TDefinitionMode& mode : Modes) {
    std::vector<std::string_view> choix = Choix(mode.Mode);
    std::vector<std::string_view> tries = donnes;
    // Both lists are sorted so that "--check --batch" and "--batch --check" choose the same mode.
    std::sort(choix.begin(), choix.end());
    std::sort(tries.begin(), tries.end());
    if (choix == tries) {
      return mode.Mode;
    }
  }
  // The first option that shares no mode with an earlier one.
  for (std::size_t i = 1; i < donnes.size(); ++i) {
    // The outer loop runs over the later option, so the fault names the earliest clash: in "--draw
    // --batch --check", --batch is held against --draw first and the fault names those two.
    for (std::size_t j = 0; j < i; ++j) {
      const bool ensemble = std::any_of(std::begin(Modes), std::end(Modes), [&](const auto& m) {
        const std::vector<std::string_view> choix = Choix(m.Mode);
        return std::find(choix.begin(), choix.end(), donnes[i]) != choix.end() &&
               std::find(choix.begin(), choix.end(), donnes[j]) != choix.end();
      });
      if (!ensemble) {
        faute = Completer(_("%1 and %2 are two modes: give one"), {donnes[j], donnes[i]});
        // The line is read further as the first one's, for --help.
        for (const TOption& option : Options) {
          // The first entry of that name and the first mode it fits are taken: after "--batch
          // --draw", reading goes on as for --batch alone.
          if (option.Choisit && option.Nom == donnes[j]) {
            for (const TDefinitionMode& mode : Modes) {
              if (DuMode(option, mode.Mode)) {
                return mode.Mode;
              }
            }
          }
        }
      }
    }
  }
  return TMode::Resoudre;  // unreachable: a single mode option always has a mode
}

// The words after "takes" in a fault, such as "--jobs takes a whole number from 1 to 1024". The
// entry must have what its kind uses here: NomValeur for a range or a date, Attendu for a text.
std::string Attendu(const TOption& option) {
  switch (option.Genre) {
    case TGenre::Nombre:
      // The bounds are written through an unsigned 128-bit type because the largest seed does not
      // fit in 64 signed bits. The cast holds as long as no Min in the table is negative.
      return Completer(_("a whole number from %1 to %2"),
                       {EnDecimal(static_cast<TNaturel128>(option.Min)),
                        EnDecimal(static_cast<TNaturel128>(option.Max))});
    case TGenre::Intervalle:
      return Completer(_("a range %1 of whole numbers from %2 to %3, or one of them"),
                       {_(option.NomValeur), EnDecimal(static_cast<TNaturel128>(option.Min)),
                        EnDecimal(static_cast<TNaturel128>(option.Max))});
    case TGenre::Texte:
      return _(option.Attendu);
    case TGenre::Date:
      return Completer(_("a date %1 from %2 to %3"),
                       {_(option.NomValeur), EcrireDate(PremierJour), EcrireDate(DernierJour)});
    // These kinds take no value, so no fault asks for their words.
    case TGenre::Aucune:
    case TGenre::Fin:
      break;
  }
  return "";
}

// A number in the syntax of the boxes (common/UNombres.h), up to 2^64 - 1 for the seeds.
std::optional<TEntierLarge> LireNombre(std::string_view texte) {
  // The signed 64-bit reading comes first and settles the common case; what follows is for numbers
  // it refuses for their size.
  if (const std::optional<std::int64_t> valeur = LireEntier(texte)) {
    return *valeur;
  }
  // Without this test, text that is no number would reach the second reading, which is meant for
  // valid numbers that are too large.
  if (RefusEntier(texte) == TRefusEntier::PasUnNombre) {
    return std::nullopt;
  }
  // Refused for its size alone: a magnitude past 2^63 - 1, which a positive one may be.
  texte.remove_prefix(texte.find_first_not_of(' '));
  // A negative number past 64 signed bits has no use here: the unsigned reading could not hold it,
  // and the table's bounds start at 0 or 1.
  if (texte.starts_with('-')) {
    return std::nullopt;
  }
  if (texte.starts_with('+')) {
    texte.remove_prefix(1);
  }
  int base = 10;
  // from_chars accepts neither a plus sign nor a base prefix, so both are taken off by hand, the
  // sign first: "+0x1F" becomes "1F" in base 16.
  if (texte.starts_with('$') || texte.starts_with("0x") || texte.starts_with("0X")) {
    texte.remove_prefix(texte.starts_with('$') ? 1 : 2);
    base = 16;
  }
  std::uint64_t magnitude = 0;
  const char* fin = texte.data() + texte.size();
  // 18446744073709551615 and $FFFFFFFFFFFFFFFF both arrive here and give 2^64 - 1;
  // 18446744073709551616 gives an out-of-range error and is refused.
  const auto [suite, erreur] = std::from_chars(texte.data(), fin, magnitude, base);
  if (erreur != std::errc() || suite != fin) {
    return std::nullopt;  // past 64 bits
  }
  return magnitude;
}

// Reads the option's value into `valeur`; false if it is not one of those the option takes.
bool LireValeur(const TOption& option, const std::string& texte, TEntierLarge& nombre,
                std::int64_t& fin) {
  // A text has no branch of its own: it is accepted as it stands and the numbers are left alone,
  // so what the text means is judged by whoever asks for it.
  if (option.Genre == TGenre::Nombre) {
    const std::optional<TEntierLarge> lu = LireNombre(texte);
    // The comparison is made in the wide type, before any narrowing, so a seed above 2^63 - 1 is
    // not mistaken for a negative number.
    if (!lu || *lu < option.Min || *lu > option.Max) {
      return false;
    }
    nombre = *lu;
  } else if (option.Genre == TGenre::Intervalle) {
    std::int64_t debut = 0;
    // A true result from LireIntervalle is a refusal. After it, the low end is held against Min
    // and the high end against Max: for --difficulty, 20-120 fails because 120 is over 100.
    if (LireIntervalle(texte, debut, fin) || debut < option.Min || fin > option.Max) {
      return false;
    }
    // The low end shares the field of a single number; the high end is already in `fin`. The
    // accessor Intervalle puts them together again.
    nombre = debut;
  } else if (option.Genre == TGenre::Date) {
    // Two refusals in one: text that is no date, and a date for which NumeroDuJour has no number.
    // Either way the fault shows the range of days accepted.
    const std::optional<TDate> date = LireDate(texte);
    const std::optional<std::int64_t> numero = date ? NumeroDuJour(*date) : std::nullopt;
    if (!numero) {
      return false;
    }
    nombre = *numero;
  }
  return true;
}

// Marked here and translated when shown. Aide recognises the first part by this very pointer, so
// the table of parts must hold Presentation itself rather than a copy of its text.
constexpr const char* Presentation =
    N_("Finds every expression of the six tiles that comes closest to the target,\n"
       "combining numbers two at a time with +, -, * and exact /, each tile at most once.\n"
       "A draw may have 1 to 6 tiles, the target last (--batch: --tiles N), and the rules\n"
       "options change how they combine: 1 3 4 6 24 --every-tile --fractions is the 24\n"
       "game. Under --every-tile, --fractions or --negative-steps, --rate, --check and\n"
       "--hint are refused; --summary reads six-tile lines, checks their rules column\n"
       "against the rules given and reports a best value that is a fraction; --tile-sets\n"
       "writes six-tile draws, which --batch solves under any rules.\n"
       "Values, and every number an option takes, are decimal or hexadecimal ($1F, 0x1F),\n"
       "with an optional sign.\n"
       "Options may come before, between or after the values, each at most once; -- ends\n"
       "them. An option's value may not begin with -- (a value that begins with one - is a\n"
       "negative number): --check --help is refused rather than judged.\n");

// About several options of the practice game at once, so it closes their part instead of standing
// in one option's help.
constexpr const char* FinDuJeu = N_(
    "With --check and --play, exit status 0 is a valid answer whatever its points, 1 an invalid\n"
    "one (or, with --play, none); with --batch --check, 1 says that some lines could not be\n"
    "read, as with --batch.\n");

constexpr const char* StatutsDeSortie =
    N_("Exit status:\n"
       "  0  success\n"
       "  1  --batch: some lines could not be read\n"
       "  2  a bad option, a wrong count of values, or a value that is not a number\n"
       "  3  the output could not be written\n"
       "  4  out of memory, or no thread could start\n"
       "  128+N  --batch, --draw: stopped by signal N (SIGINT, SIGTERM, SIGHUP), only whole\n"
       "         lines written; standard error says how many\n");

// The help's parts: each with the modes of its options, what comes before them and after.
struct TPartieDeLAide {
  // The parts share no mode, and together they cover the modes of the table. A new mode has to be
  // added to one of them, or options that belong to it alone would be missing from the help.
  unsigned Modes;
  const char* Debut;
  // Null when the part ends with its last option.
  const char* Fin;
};
// The order settles where an option of several parts is shown: --every-tile is for solving,
// judging, summaries and sets, and is described in the first part.
constexpr TPartieDeLAide PartiesDeLAide[] = {
    {Resoudre | Lot, Presentation, nullptr},
    {Tirer | Jour | Verifier | VerifierLot | Indices | Jouer | JouerDuJour,
     N_("The practice game:\n"), FinDuJeu},
    {Jeux | Resume, N_("Every game of a pool of tiles (scripts/every-game.sh runs these):\n"),
     nullptr},
    {Generer | Feuille, N_("Sets of games:\n"), nullptr},
};

// The columns a terminal shows of a text: its UTF-8 characters.
std::size_t Largeur(std::string_view texte) {
  // UTF-8 bytes of the form 10xxxxxx continue a character and are not counted: "×" is two bytes
  // and counts for one column. Counting bytes would shift the alignment of accented text.
  return static_cast<std::size_t>(std::count_if(texte.begin(), texte.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// An option's help, its names in a column of their own and its text wrapped beside them.
void AjouterOption(std::string& aide, std::string_view etiquette, std::string_view texte) {
  // The column where the text starts, and where wrapped lines start again. Both limits are in
  // columns as Largeur counts them.
  constexpr std::size_t Retrait = 15;
  constexpr std::size_t LargeurMax = 92;
  std::string ligne = "  " + std::string(etiquette);
  // "  --jobs N" is 10 columns wide and gets 5 spaces to reach 15. A label of 15 columns or more
  // gets two spaces, and its text begins further right on that first line alone.
  ligne += Largeur(ligne) < Retrait ? std::string(Retrait - Largeur(ligne), ' ') : "  ";
  bool debut = true;  // of the text on this line
  while (!texte.empty()) {
    // With no space left, find gives npos and the minimum makes the rest of the text the last
    // word.
    const std::size_t fin = std::min(texte.find(' '), texte.size());
    const std::string_view mot = texte.substr(0, fin);
    // The space after the word goes with it; the minimum keeps the last word, which has none, from
    // removing past the end.
    texte.remove_prefix(std::min(fin + 1, texte.size()));
    // The 1 is the space before the word. A word too long for the width is still written when it
    // is first on its line; without the test on `debut`, it would leave a line of bare spaces
    // before it.
    if (!debut && Largeur(ligne) + 1 + Largeur(mot) > LargeurMax) {
      aide += ligne + '\n';
      ligne = std::string(Retrait, ' ');
      debut = true;
    }
    ligne += (debut ? "" : " ") + std::string(mot);
    debut = false;
  }
  // The loop writes a line when the next word does not fit, so the last one is still pending here.
  aide += ligne + '\n';
}

// What the help names an option by: a mode option by the options of its mode ("--batch
// --check"), then its value.
std::string Etiquette(const TOption& option) {
  // The name alone would not do for a mode that needs two options: the second --check is shown as
  // "--batch --check".
  std::string etiquette = option.Nom;
  if (option.Choisit) {
    for (const TDefinitionMode& mode : Modes) {
      if (DuMode(option, mode.Mode)) {
        etiquette = Joindre(Choix(mode.Mode), " ");
        // The first mode that fits is the one shown: --play serves two modes and is labelled
        // "--play", not "--play --daily".
        break;
      }
    }
  }
  if (option.NomValeur) {
    etiquette += option.Facultative ? " [" + std::string(_(option.NomValeur)) + ']'
                                    : ' ' + std::string(_(option.NomValeur));
  }
  return etiquette;
}

}  // namespace

// Null means that the option was not given; a name that the mode does not have is a mistake in the
// program, hence the exception. A misspelt or misplaced question thus fails loudly instead of
// passing for an absent option. The pointer leads into FOptions and must not outlive this object.
const TLigneDeCommande::TValeur* TLigneDeCommande::Trouver(std::string_view option) const {
  if (!OptionDuMode(option, FMode)) {
    throw std::logic_error("torvanel-cli asks for " + std::string(option) +
                           ", which is no option of its mode");
  }
  const auto place = FOptions.find(option);
  return place == FOptions.end() ? nullptr : &place->second;
}

bool TLigneDeCommande::Donnee(std::string_view option) const {
  return Trouver(option) != nullptr;
}

// Meant for options whose upper bound fits in 64 signed bits, and for dates, which give their
// day's number. A seed has to be asked through Naturel: above 2^63 - 1 it would come out of this
// cast negative.
std::optional<std::int64_t> TLigneDeCommande::Entier(std::string_view option) const {
  const TValeur* valeur = Trouver(option);
  return valeur ? std::optional<std::int64_t>(static_cast<std::int64_t>(valeur->Nombre))
                : std::nullopt;
}

// The way to read a seed, whose range goes up to 2^64 - 1. The table's bounds keep negative
// numbers out, so the cast changes nothing.
std::optional<std::uint64_t> TLigneDeCommande::Naturel(std::string_view option) const {
  const TValeur* valeur = Trouver(option);
  return valeur ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(valeur->Nombre))
                : std::nullopt;
}

// To be asked of range options alone: for a single number, LireValeur leaves Fin untouched.
std::optional<std::pair<std::int64_t, std::int64_t>> TLigneDeCommande::Intervalle(
    std::string_view option) const {
  const TValeur* valeur = Trouver(option);
  if (!valeur) {
    return std::nullopt;
  }
  return std::pair{static_cast<std::int64_t>(valeur->Nombre), valeur->Fin};
}

// The argument as it was typed, even for numbers. An option given without its optional value
// returns an empty text, not nullopt: --daily alone is present with "", which differs from no
// --daily.
std::optional<std::string> TLigneDeCommande::Texte(std::string_view option) const {
  const TValeur* valeur = Trouver(option);
  return valeur ? std::optional<std::string>(valeur->Texte) : std::nullopt;
}

// Puts together the rules from the number of values and the flags, and can be called in whatever
// mode; what the command line does not state keeps the default of TRegles.
TRegles TLigneDeCommande::Regles() const {
  // Trouver would throw for a flag that the mode does not have; this looks in the table first and
  // answers false, so one body serves modes with and without the rules' flags.
  const auto donnee = [this](std::string_view option) {
    return OptionDuMode(option, FMode) && FOptions.contains(option);
  };
  TRegles regles;
  if (Definition(FMode).NbValeurs > 0) {
    // A wrong count is a fault told elsewhere, and here it leaves the default number of tiles.
    // With 1 3 4 6 24 there are five values, so four tiles.
    if (FValeurs.size() >= 2 && FValeurs.size() <= Definition(FMode).NbValeurs) {
      regles.NbPlaquettes = static_cast<int>(FValeurs.size()) - 1;
    }
  } else if (donnee("--tiles")) {
    // Dereferenced without a test because donnee has just found the option. Its bounds keep the
    // number small enough for an int.
    regles.NbPlaquettes = static_cast<int>(*Entier("--tiles"));
  }
  if (donnee("--every-tile")) {
    regles.Usage = TUsagePlaquettes::Toutes;
  }
  if (donnee("--fractions")) {
    regles.Arithmetique = TArithmetique::Fractions;
  }
  regles.EtapesNegatives = donnee("--negative-steps");
  return regles;
}

// The result comes back filled as far as possible even when there are faults, so that help can
// still be shown; the caller has to look at the faults before using the rest. The mode must be
// known before the loop, since it decides what each name means and whether it takes a value.
TLigneDeCommande LireLigneDeCommande(const std::vector<std::string>& arguments) {
  TLigneDeCommande ligne;
  std::optional<std::string> conflit;
  ligne.FMode = ChoisirMode(arguments, conflit);
  const TMode mode = ligne.FMode;
  std::vector<std::string> fautes;
  std::map<std::string_view, std::string_view> champs;  // each field set, by the option that did

  // Step 2. Each argument in turn: an option with its value, or a value.
  bool finDesOptions = false;
  // An index rather than a plain walk over the arguments, because an option takes the next
  // argument with it by moving `i` on.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // After "--", whatever its look, an argument is a value: "-- --batch" gives the value
    // "--batch", and ChoisirMode stops at the same place.
    if (finDesOptions || !ResembleAUneOption(argument)) {
      ligne.FValeurs.push_back(argument);
      continue;
    }
    // Handled before the table lookup and not recorded as a field; its entry in the table is there
    // for the help.
    if (argument == "--") {
      finDesOptions = true;
      continue;
    }
    const TOption* option = OptionDuMode(argument, mode);
    if (!option) {
      bool connue = false;
      // Starts true and falls as soon as one entry of the name is a plain flag. --jobs takes a
      // value in its two entries, so under --draw "--jobs 8" is one fault and 8 is skipped.
      // --count is a flag with --tile-sets, so what follows it is not skipped. After an unknown
      // name nothing is.
      bool prendUneValeur = true;  // under every entry of the name
      for (const TOption& autre : Options) {
        if (autre.Nom == argument) {
          connue = true;
          prendUneValeur = prendUneValeur && autre.Genre != TGenre::Aucune;
        }
      }
      fautes.push_back(connue ? HorsDuMode(argument, mode)
                              : Completer(_("unknown option %1"), {Citer(argument)}));
      // Its value goes with it, so that it is not taken for one of the mode's.
      i += connue && prendUneValeur && i + 1 < arguments.size();
      continue;
    }
    // emplace leaves an existing entry as it was, so `place` gives the option that set the field
    // first. The views are of the table's literals and outlive the map.
    const auto [place, nouveau] = champs.emplace(Champ(*option), option->Nom);
    if (!nouveau) {
      // "--jobs 2 --jobs 4" is the same name twice; "--exact --no-exact" under --draw share a
      // field and give "--no-exact does not go with --exact". Reading goes on, so that the
      // option's value is still taken with it.
      fautes.push_back(place->second == argument
                           ? Completer(_("%1 is given twice"), {argument})
                           : Completer(_("%1 does not go with %2"), {argument, place->second}));
    }
    // Compared by field, so -h raises the same flag. FOptions keeps the name as typed, so after -h
    // it holds no "--help": this flag is what tells that help was asked.
    ligne.FAide = ligne.FAide || Champ(*option) == "--help";
    ligne.FVersion = ligne.FVersion || argument == "--version";
    if (option->Genre == TGenre::Aucune) {
      // The subscript creates an empty entry: for a flag, being in the map is all there is to
      // know.
      ligne.FOptions[argument];
      continue;
    }
    if (option->Facultative &&
        (i + 1 >= arguments.size() || ResembleAUneOption(arguments[i + 1]))) {
      // Nothing follows, or another option does: "--daily --play" leaves the date out. Anything
      // else that follows is taken as the value and refused if it is no date.
      ligne.FOptions[argument];
      continue;
    }
    if (i + 1 >= arguments.size()) {
      fautes.push_back(Completer(_("%1 takes %2"), {argument, Attendu(*option)}));
      continue;
    }
    // The value is taken before it is judged, so a bad one gives one fault and is not counted
    // again among the mode's values.
    const std::string& texte = arguments[++i];
    TLigneDeCommande::TValeur valeur{texte};
    // Tested before the kind, because a text option would accept anything. The refused argument is
    // not read as an option afterwards: "--check --help" is a fault and does not ask for help.
    if (ResembleAUneOption(texte)) {
      fautes.push_back(Completer(_("%1 takes %2, got the option %3"),
                                 {argument, Attendu(*option), Citer(texte)}));
    } else if (!LireValeur(*option, texte, valeur.Nombre, valeur.Fin)) {
      fautes.push_back(
          Completer(_("%1 takes %2, got %3"), {argument, Attendu(*option), Citer(texte)}));
    } else if (nouveau) {
      // A repeated option has had its value checked like the first, but does not replace it.
      ligne.FOptions[argument] = std::move(valeur);
    }
  }

  // Step 3. The values the mode takes.
  const TDefinitionMode& definition = Definition(mode);
  // Two at least: one tile and the target. A mode that takes values has a maximum of 7, for six
  // tiles.
  if (definition.NbValeurs > 0 &&
      (ligne.FValeurs.size() < 2 || ligne.FValeurs.size() > definition.NbValeurs)) {
    fautes.push_back(Completer(_("expected 2 to 7 values (1 to 6 tiles, then the target), got %1"),
                               {std::to_string(ligne.FValeurs.size())}));
  } else if (definition.NbValeurs == 0) {
    // One fault for each stray value, so that a mode that tells its faults together lists them
    // all. The modes that take no values have a mode option, so the message has a name to show.
    for (const std::string& valeur : ligne.FValeurs) {
      fautes.push_back(Completer(_("unexpected value %1: %2 takes none"),
                                 {Citer(valeur), Joindre(Choix(mode), " ")}));
    }
  }
  // Two modes at once make every other fault moot.
  if (conflit) {
    // The mode was picked from the first of the two options alone, so the faults found under it
    // may not be real ones.
    fautes = {*conflit};
  }
  ligne.FFautes = std::move(fautes);
  return ligne;
}

// Built from the table. For judging one answer: "torvanel-cli --check ANSWER [--every-tile]
// [--fractions] [--negative-steps]", then the tiles and the target.
std::string Syntaxe(TMode mode) {
  std::string syntaxe = "torvanel-cli";
  const auto ajouter = [&syntaxe](const TOption& option, bool facultative) {
    std::string mot = option.Nom;
    if (option.NomValeur) {
      mot += option.Facultative ? " [" + std::string(_(option.NomValeur)) + ']'
                                : ' ' + std::string(_(option.NomValeur));
    }
    syntaxe += facultative ? " [" + mot + ']' : ' ' + mot;
  };
  // The mode options go first and without brackets, since they are what makes the mode; a second
  // pass adds the others.
  for (const TOption& option : Options) {
    if (option.Choisit && DuMode(option, mode)) {
      ajouter(option, false);
    }
  }
  // By index, because a row may have to look at the one before it.
  for (std::size_t i = 0; i < std::size(Options); ++i) {
    const TOption& option = Options[i];
    // Options of every mode, such as --version, would lengthen each usage line; Aide gives --help
    // and --version a line of their own.
    if (option.Choisit || !DuMode(option, mode) || option.Modes == TousLesModes) {
      continue;
    }
    // Options that exclude each other share one pair of brackets: [--exact | --no-exact].
    if (i > 0 && option.Champ && Options[i - 1].Champ == option.Champ) {
      // The text ends with the bracket that closed the option before, and the name goes in just
      // ahead of it. Options that exclude each other must therefore be neighbours in the table,
      // and the later one can have no value, since its name alone is written.
      syntaxe.insert(syntaxe.size() - 1, std::string(" | ") + option.Nom);
      continue;
    }
    ajouter(option, true);
  }
  const TDefinitionMode& definition = Definition(mode);
  // A null text means that there is nothing to show; it must not reach the translation.
  if (definition.Valeurs) {
    syntaxe += ' ' + std::string(_(definition.Valeurs));
  }
  if (definition.Entree) {
    syntaxe += ' ' + std::string(_(definition.Entree));
  }
  return syntaxe;
}

// The usage of each mode, then the parts with their options, then the exit statuses. The texts are
// translated as they are added, so the language must be set before the call.
std::string Aide() {
  // The usage lines aligned under the first, after the word for usage in the language spoken.
  const std::string usage = _("usage: %1");
  // Measured in columns up to the place of %1: "usage: " gives 7 spaces, and a translation with
  // accents still lines up.
  const std::string retrait(Largeur(usage.substr(0, usage.find("%1"))), ' ');
  std::string aide;
  for (const TDefinitionMode& mode : Modes) {
    // The text is empty for the first mode alone, which is the line that carries the word for
    // usage.
    aide += (aide.empty() ? Completer(usage, {Syntaxe(mode.Mode)}) : retrait + Syntaxe(mode.Mode)) +
            '\n';
  }
  aide += retrait + "torvanel-cli --help | --version\n";
  for (const TPartieDeLAide& partie : PartiesDeLAide) {
    aide += '\n';
    aide += _(partie.Debut);
    // The presentation is a paragraph and needs a blank line before the options; the other
    // openings are headings and sit right above theirs.
    if (partie.Debut == Presentation) {
      aide += '\n';
    }
    for (std::size_t i = 0; i < std::size(Options); ++i) {
      const TOption& option = Options[i];
      // The first part that shares a mode with the option, so an option of several parts is
      // described once, in the earliest.
      const auto premiere = std::find_if(
          std::begin(PartiesDeLAide), std::end(PartiesDeLAide),
          [&option](const TPartieDeLAide& p) { return (p.Modes & option.Modes) != 0; });
      // Compared by address, so both must point into the table itself: `partie` has to stay a
      // reference. Rows without help are skipped because the row before them takes their names.
      if (!option.Aide || premiere != &partie) {
        continue;
      }
      std::string etiquette = Etiquette(option);
      // The rows that follow without help join this label: "-h, --help", or "--distinct,
      // --expression, --rate" for the summary. A row without help must therefore come right after
      // the one that describes it; elsewhere it would be listed beside a text that is not about
      // it.
      for (std::size_t j = i + 1; j < std::size(Options) && !Options[j].Aide; ++j) {
        etiquette += ", " + Etiquette(Options[j]);
      }
      AjouterOption(aide, etiquette, _(option.Aide));
    }
    if (partie.Fin) {
      aide += _(partie.Fin);
    }
  }
  return aide + '\n' + _(StatutsDeSortie);
}

bool FautesEnsemble(TMode mode) {
  return Definition(mode).ToutesLesFautes;
}

// Writes what the mode's way of telling faults asks for and returns the usage status. It returns
// that status even for an empty list, writing nothing, so the result does not say whether there
// was a fault.
int SignalerFautes(const std::vector<std::string>& fautes, TMode mode, std::ostream& erreurs) {
  if (fautes.empty()) {
    return SortieErreurUsage;
  }
  // The first fault and the usage share one line; the faults after it are not shown.
  if (!FautesEnsemble(mode)) {
    erreurs << "torvanel-cli: " << Completer(_("%1; usage: %2"), {fautes.front(), Syntaxe(mode)})
            << '\n';
    return SortieErreurUsage;
  }
  // One line a fault, then the usage once, for a mode whose faults are told together.
  for (const std::string& faute : fautes) {
    erreurs << "torvanel-cli: " << faute << '\n';
  }
  erreurs << Completer(_("usage: %1"), {Syntaxe(mode)}) << '\n';
  return SortieErreurUsage;
}

// A name with several entries, such as --large, is given once, at the place of its first row. The
// views are of the table's literals, so they stay valid as long as the program runs.
std::vector<std::string_view> NomsDesOptions() {
  std::vector<std::string_view> noms;
  for (const TOption& option : Options) {
    if (std::find(noms.begin(), noms.end(), option.Nom) == noms.end()) {
      noms.push_back(option.Nom);
    }
  }
  return noms;
}

}  // namespace torvanel
