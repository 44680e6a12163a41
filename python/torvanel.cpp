// The Python module: the solver and the game's judge behind Python's conventions (English,
// snake_case, keyword arguments, ValueError for a bad value). The binding only converts: every
// search, reading, verdict and text is the engine's or the game's, as the terminal uses them.
//
// Threads: a Python call holds the interpreter's lock, so the objects it returns are read by one
// thread at a time, as the solver wants. The batch calls convert their input under the lock, then
// release it while their workers search and judge, each on its own draws, and build the results
// under it again, in input order.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

#include "common/UPartieEnJson.h"
#include "common/UTexteDesRegles.h"
#include "common/UTextesDuJeu.h"
#include "common/UValeurRefusee.h"
#include "jeu/OPartie.h"
#include "jeu/ULectureReponse.h"
#include "jeu/UPartiesEtiquetees.h"
#include "jeu/UTirageAuSort.h"
#include "jeu/UTiragesNommes.h"
#include "python/UAnglais.h"
#include "search/ODifficulte.h"
#include "search/OSolveurSousRegles.h"
#include "search/UOperations.h"
#include "search/URationnel.h"
#include "search/URegles.h"
#include "search/USelection.h"
#include "trees/UExpression.h"

namespace py = pybind11;

namespace torvanel {

namespace {

// The rules of a call, as a Rules holds them: which tiles an answer uses, the arithmetic,
// whether a step may go below zero. The number of tiles is each draw's own.
struct TReglesPython {
  bool TouteLesPlaquettes = false;
  bool Fractions = false;
  bool EtapesNegatives = false;

  // Completes the three flags with a number of tiles, which a Rules object does not hold.
  // TResolution passes the size of its draw; the text property and generate() pass MaxPlaquettes,
  // since no single draw is at hand there.
  TRegles Pour(std::size_t nbPlaquettes) const {
    TRegles regles;
    regles.NbPlaquettes = static_cast<int>(nbPlaquettes);
    regles.Usage = TouteLesPlaquettes ? TUsagePlaquettes::Toutes : TUsagePlaquettes::AuPlusUneFois;
    regles.Arithmetique = Fractions ? TArithmetique::Fractions : TArithmetique::Entiers;
    regles.EtapesNegatives = EtapesNegatives;
    return regles;
  }
  // The way back from the engine's rules, dropping the number of tiles. The game "24" becomes
  // every tile with fractions, and "krypto" becomes every tile alone, so their counts of four and
  // five are not enforced on a puzzle played under them.
  static TReglesPython De(const TRegles& regles) {
    return {regles.Usage == TUsagePlaquettes::Toutes,
            regles.Arithmetique == TArithmetique::Fractions, regles.EtapesNegatives};
  }
  // Compares the three flags. The Python __eq__ uses it and __hash__ is built from the same three,
  // so a new flag has to reach the hash, the pickled state and the repr as well.
  friend bool operator==(const TReglesPython&, const TReglesPython&) = default;
};

TReglesPython LireRegles(const py::handle& regles) {
  if (regles.is_none()) {
    return {};
  }
  // The type is tested before the cast so that a wrong argument gets a message naming its own
  // type, in place of pybind11's general cast error.
  if (!py::isinstance<TReglesPython>(regles)) {
    throw py::type_error("rules must be a torvanel.Rules or None, not " +
                         std::string(py::str(regles.get_type().attr("__name__"))));
  }
  return regles.cast<TReglesPython>();
}

std::string NomDuType(const py::handle& objet) {
  return py::str(objet.get_type().attr("__name__"));
}

// The terminal's wording for a value out of range ("tile 4 '...' is outside ..."): tile `rang`
// from 1, the target for 0.
std::int64_t LireValeur(const py::handle& objet, std::size_t rang) {
  const auto nom = [rang] {
    return rang == 0 ? std::string("the target") : "tile " + std::to_string(rang);
  };
  // PyLong_Check also accepts subclasses of int, so True passes here as 1, while LirePlage refuses
  // it. A float or a numeric string is refused and not converted.
  if (!PyLong_Check(objet.ptr())) {
    throw py::type_error(nom() + " must be an int, not " + NomDuType(objet));
  }
  int debordement = 0;
  // An int beyond 64 bits is reported through debordement, with no Python exception set, so there
  // is nothing to clear before the error below is thrown.
  const long long valeur = PyLong_AsLongLongAndOverflow(objet.ptr(), &debordement);
  if (debordement != 0) {
    // ValeurRefusee is given a position from 0: tile 4 becomes 3, and the target takes the index
    // just after the last possible tile, whatever the number of tiles in this draw.
    const std::size_t position = rang == 0 ? static_cast<std::size_t>(MaxPlaquettes) : rang - 1;
    throw py::value_error(
        ValeurRefusee(position, std::string(py::str(objet)), TRefusEntier::HorsLimites, EnAnglais));
  }
  return valeur;
}

TTirage LireTirage(const py::handle& plaquettes, const py::handle& cible) {
  // Python counts str and bytes as sequences, so they are refused by name; otherwise the bytes
  // b"abc" would be read as the three tiles 97, 98 and 99.
  if (py::isinstance<py::str>(plaquettes) || py::isinstance<py::bytes>(plaquettes) ||
      !py::isinstance<py::sequence>(plaquettes)) {
    throw py::type_error("tiles must be a sequence of ints, not " + NomDuType(plaquettes));
  }
  // A list or tuple read in place, any other sequence made one.
  const py::object suite =
      py::reinterpret_steal<py::object>(PySequence_Fast(plaquettes.ptr(), "tiles"));
  // A null result means Python has already set its own exception, for instance one raised while an
  // unusual sequence was being walked. It is passed on unchanged.
  if (!suite) {
    throw py::error_already_set();
  }
  const auto taille = static_cast<std::size_t>(PySequence_Fast_GET_SIZE(suite.ptr()));
  // The size is checked before any element is read, so a very long list is refused at once and the
  // tile numbers in later messages stay between 1 and 6.
  if (taille < 1 || taille > static_cast<std::size_t>(MaxPlaquettes)) {
    throw py::value_error("expected 1 to 6 tiles, got " + std::to_string(taille));
  }
  // These are borrowed pointers into the list or tuple that suite holds; suite therefore has to
  // stay alive until the loop is over.
  PyObject** elements = PySequence_Fast_ITEMS(suite.ptr());
  TTirage tirage;
  tirage.Plaquettes.reserve(MaxPlaquettes);
  for (std::size_t i = 0; i < taille; ++i) {
    tirage.Plaquettes.push_back(LireValeur(elements[i], i + 1));
  }
  tirage.Cible = LireValeur(cible, 0);
  return tirage;
}

// A puzzle of a batch: a (tiles, target) pair.
TTirage LirePuzzle(const py::handle& puzzle, std::size_t rang) {
  // The usual form, an exact tuple of two, is read straight from its slots. Anything else takes
  // the slower general path below, which also accepts a list of two.
  if (PyTuple_CheckExact(puzzle.ptr()) && PyTuple_GET_SIZE(puzzle.ptr()) == 2) {
    return LireTirage(PyTuple_GET_ITEM(puzzle.ptr(), 0), PyTuple_GET_ITEM(puzzle.ptr(), 1));
  }
  // The order of the tests matters: the length is asked only of something that is a sequence, and
  // a two-character str is stopped before it can pass for a pair. The rank in the message counts
  // from 0, as Python's own indexes do.
  if (!py::isinstance<py::sequence>(puzzle) || py::isinstance<py::str>(puzzle) ||
      py::len(puzzle) != 2) {
    throw py::type_error("puzzle " + std::to_string(rang) +
                         " must be a (tiles, target) pair, not " + NomDuType(puzzle));
  }
  const py::sequence paire = py::reinterpret_borrow<py::sequence>(puzzle);
  return LireTirage(paire[0], paire[1]);
}

// The answer's bytes: a str as UTF-8, its undecodable bytes (surrogateescape) as they were read;
// bytes as they are. The reader refuses what it cannot read, with the character where it lies.
// The text is a view of the object's own bytes when it has them (kept alive by the caller), or of
// the copy kept in `copie`.
std::string_view LireTexte(const py::handle& reponse, std::string& copie) {
  // For bytes the view points into the object itself and copie stays empty, which check_many uses
  // to tell a view from a copy.
  if (PyBytes_Check(reponse.ptr())) {
    return {PyBytes_AS_STRING(reponse.ptr()),
            static_cast<std::size_t>(PyBytes_GET_SIZE(reponse.ptr()))};
  }
  if (!PyUnicode_Check(reponse.ptr())) {
    throw py::type_error("answer must be a str or bytes, not " + NomDuType(reponse));
  }
  Py_ssize_t taille = 0;
  // Python keeps this UTF-8 form inside the str object, so the pointer is good for as long as the
  // str lives and must not be freed. The call fails, with an exception set, when the str holds a
  // lone surrogate.
  if (const char* utf8 = PyUnicode_AsUTF8AndSize(reponse.ptr(), &taille)) {
    return {utf8, static_cast<std::size_t>(taille)};
  }
  // A lone surrogate: the bytes surrogateescape made of an undecodable byte, or, for another,
  // its bytes as such, which no reading takes for a character.
  PyErr_Clear();
  PyObject* octets = PyUnicode_AsEncodedString(reponse.ptr(), "utf-8", "surrogateescape");
  if (octets == nullptr) {
    // surrogateescape covers only the surrogates that stand for single undecodable bytes, U+DC80
    // to U+DCFF. Any other lone surrogate fails there, and its error is cleared before
    // surrogatepass is tried.
    PyErr_Clear();
    octets = PyUnicode_AsEncodedString(reponse.ptr(), "utf-8", "surrogatepass");
  }
  if (octets == nullptr) {
    throw py::error_already_set();
  }
  // The steal takes over the reference that the encoder returned, so the bytes object is released
  // once its content has been copied. The view returned next points into copie, which the caller
  // must neither move nor change while using it.
  copie = std::string(py::reinterpret_steal<py::bytes>(octets));
  return copie;
}

std::vector<std::int64_t> Plaquettes(const TTirage& tirage) {
  return tirage.Plaquettes;
}

// One kept solution, as the terminal lists it.
struct TSolutionPython {
  std::vector<std::string> Etapes;  // none for a lone tile
  std::string Expression;
};

TSolutionPython DeLArbre(const TArbreSolution& arbre) {
  TSolutionPython solution;
  solution.Expression = Expression(arbre);
  // A tree whose root is a leaf is a lone tile: it has an expression but no operation, so its list
  // of steps stays empty.
  if (!arbre.Racine().EstFeuille()) {
    solution.Etapes = Etapes(arbre);
  }
  return solution;
}

// A value of the search or of an answer: an int under whole numbers, a fractions.Fraction under
// fractions, whatever its value, so that a field's type is the rules'.
py::handle ClasseFraction() {
  // Kept for the process: the module outlives no interpreter.
  static const py::handle fraction =
      py::object(py::module_::import("fractions").attr("Fraction")).release();
  return fraction;
}

// The type follows the rules and not the value: under fractions 24 comes back as Fraction(24, 1).
// Without fractions only the numerator is read, values being whole there.
py::object Nombre(const TRationnel& valeur, bool fractions) {
  if (!fractions) {
    return py::int_(valeur.Numerateur());
  }
  return ClasseFraction()(valeur.Numerateur(), valeur.Denominateur());
}

// Builds a Python int from 128 bits in two 64-bit halves. For 2^64 + 5, haut is 1 and bas is 5,
// and the result is (1 << 64) | 5. When haut is 0 the low half alone is enough and the shift is
// skipped.
py::object Entier128(TNaturel128 n) {
  const auto haut = static_cast<std::uint64_t>(n >> 64);
  const auto bas = static_cast<std::uint64_t>(n);
  py::object entier = py::int_(bas);
  if (haut != 0) {
    entier = (py::int_(haut) << py::int_(64)) | entier;
  }
  return entier;
}

// The numerator of a distance can need more than 64 bits, so it goes through Entier128 in both
// branches; the denominator is converted directly.
py::object DistancePython(const TDistanceExacte& distance, bool fractions) {
  if (!fractions) {
    return Entier128(distance.Numerateur());
  }
  return ClasseFraction()(Entier128(distance.Numerateur()), py::int_(distance.Denominateur()));
}

// One search, and each count made on first need. Under the default search, the game's
// (TPartie), so that its simplest solution, its distinct count and the checker's best possible
// are the game's; under other rules, the solver under rules, as the terminal's.
class TResolution : public std::enable_shared_from_this<TResolution> {
 public:
  // The size is read from FTirage and not from the argument, which has already been moved from by
  // the time FRegles is built.
  TResolution(TTirage tirage, const TReglesPython& regles)
      : FTirage(std::move(tirage)), FRegles(regles.Pour(FTirage.Plaquettes.size())) {}

  const TTirage& Tirage() const { return FTirage; }
  const TRegles& Regles() const { return FRegles; }
  // The switch between the two engines. The methods below test it and go to one solver or the
  // other, so a single object does not end up running both searches.
  bool SousRegles() const { return !FRegles.RechercheParDefaut(); }
  bool Fractions() const { return FRegles.Arithmetique == TArithmetique::Fractions; }

  // The search, made once.
  void Chercher() {
    // The returned solver is ignored: reaching for it is what makes the search. Later calls find
    // it already there.
    if (SousRegles()) {
      SolveurSousRegles();
    } else {
      Solveur();
    }
  }
  // What a verdict's best possible reads, for a batch's workers.
  void ChercherLeMeilleur() {
    // The results are dropped; the calls are made so that reading .best later finds the work done.
    // This runs on worker threads without the interpreter's lock, so it may call only methods that
    // build no Python object, which rules out MeilleureValeur, ValeursGardees and Distance.
    Chercher();
    NbDistinctes();
    PlusSimple();
  }
  // Every label, for a batch's workers.
  void ToutCalculer() {
    // As above, these run without the interpreter's lock and must return plain C++ values. A label
    // added to SolveResult that is costly to make belongs here too, or solve_many would leave it
    // to be made on the first read, one draw at a time.
    Chercher();
    NbDistinctes();
    NbEtapes();
    Difficulte();
  }

  std::int64_t NbNoeuds() {
    return SousRegles() ? SolveurSousRegles().NbNoeuds() : Solveur().NbNoeuds();
  }
  int NbSolutions() {
    return SousRegles() ? SolveurSousRegles().NbSolutions() : Solveur().NbSolutions();
  }
  // With no solution kept there is no best value to ask for, so the count is tested before either
  // solver is read. That happens when every tile must be used and no calculation manages it.
  py::object MeilleureValeur() {
    if (NbSolutions() == 0) {
      return py::none();
    }
    return SousRegles() ? Nombre(SolveurSousRegles().MeilleureValeur(), Fractions())
                        : py::int_(Solveur().MeilleureValeur());
  }
  py::list ValeursGardees() {
    py::list valeurs;
    if (SousRegles()) {
      for (const TRationnel& valeur : SolveurSousRegles().ValeursGardees()) {
        valeurs.append(Nombre(valeur, Fractions()));
      }
    } else {
      for (const std::int64_t valeur : Solveur().ValeursGardees()) {
        valeurs.append(py::int_(valeur));
      }
    }
    return valeurs;
  }
  py::object Distance() {
    if (NbSolutions() == 0) {
      return py::none();
    }
    if (SousRegles()) {
      return DistancePython(SolveurSousRegles().MeilleureDistance(), Fractions());
    }
    // The namespace is written out because the member function of the same name hides the free one
    // inside this class.
    return py::int_(torvanel::Distance(Solveur().MeilleureValeur(), FTirage.Cible));
  }
  bool Exacte() {
    if (NbSolutions() == 0) {
      // Nothing kept counts as not exact; the test also keeps the best value from being read when
      // there is none.
      return false;
    }
    return SousRegles() ? SolveurSousRegles().MeilleureDistance().EstNulle()
                        : Solveur().MeilleureValeur() == FTirage.Cible;
  }
  int NbDistinctes() {
    // Under the default search the count comes from the game's best possible, the same object
    // PlusSimple reads, so the two agree on one set of solutions.
    return SousRegles() ? SolveurSousRegles().NbCalculsDistincts()
                        : Partie().Meilleur().NbDistinctes;
  }
  std::optional<int> NbEtapes() {
    if (!SousRegles()) {
      return Partie().Indice(2).NbEtapes;
    }
    const TSolveurSousRegles& solveur = SolveurSousRegles();
    if (solveur.NbSolutions() == 0) {
      return std::nullopt;
    }
    // The solution picked is the first of those with the fewest steps, so its own step count is
    // the minimum over all that were kept.
    return solveur.NbEtapes(PremiereDesPlusSimples(solveur));
  }
  int Difficulte() {
    if (SousRegles()) {
      return SolveurSousRegles().Difficulte();
    }
    // The rating of a default search is kept after the first request. It takes the best value as
    // an argument, so asking for it makes the search first if need be. Under other rules the
    // solver is asked each time.
    if (!FDifficulte) {
      FDifficulte = NoterTirage(FTirage.Plaquettes, FTirage.Cible, Solveur().MeilleureValeur());
    }
    return *FDifficulte;
  }
  std::optional<TSolutionPython> PlusSimple() {
    if (!SousRegles()) {
      const TMeilleurPossible& meilleur = Partie().Meilleur();
      return TSolutionPython{meilleur.Etapes, meilleur.Expression};
    }
    const TSolveurSousRegles& solveur = SolveurSousRegles();
    if (solveur.NbSolutions() == 0) {
      return std::nullopt;
    }
    return DuSolveur(PremiereDesPlusSimples(solveur));
  }

  std::vector<TSolutionPython> Solutions(bool distinctes, bool plusSimples,
                                         std::optional<long long> limite) {
    // Refused before the solver is touched, so a bad limit costs no search. A limit of 0 is
    // accepted and gives an empty list.
    if (limite && *limite < 0) {
      throw py::value_error("limit must be at least 0, not " + std::to_string(*limite));
    }
    const TOptionsSelection options{.Distinctes = distinctes, .PlusSimples = plusSimples};
    // The selection only ranks the kept solutions by index; the expressions themselves are built
    // further down, and only for those that will be returned.
    const TSelection selection = SousRegles() ? Selectionner(SolveurSousRegles(), options)
                                              : Selectionner(Solveur(), options);
    // No limit counts as the largest long long, so the smaller of the two is then the size of the
    // selection. With 10 selected, a limit of 3 gives 3 and a limit of 50 gives 10.
    const int nombre =
        static_cast<int>(std::min<long long>(limite.value_or(LLONG_MAX), selection.Taille()));
    std::vector<TSolutionPython> solutions;
    solutions.reserve(static_cast<std::size_t>(nombre));
    // This early return is needed as well as quick: the reading callback below adds a solution
    // before it tests the count, so a request for none would still return one.
    if (nombre == 0) {
      return solutions;
    }
    if (SousRegles()) {
      for (int rang = 0; rang < nombre; ++rang) {
        solutions.push_back(DuSolveur(selection[rang]));
      }
      return solutions;
    }
    // Called for each solution the solver reads out. It returns true while more are wanted and
    // false once the list holds nombre, which tells the reading to stop. With nombre at 2 it
    // answers true, then false.
    const auto prendre = [&](const TSolutionLue& lue) {
      solutions.push_back(DeLArbre(lue.Arbre()));
      return static_cast<int>(solutions.size()) < nombre;
    };
    // At this point nombre is above 0, so an empty Choisies() does not mean that nothing was
    // selected: it means no list of indices was drawn up and the solutions are wanted in the order
    // found.
    if (selection.Choisies().empty()) {
      Solveur().Lire(TDemande::LesPremieres(nombre), prendre);
    } else {
      // Only the first nombre chosen indices are passed on. They are a view into selection, which
      // has to stay alive until Lire returns.
      Solveur().Lire(TDemande::Celles(selection.Choisies().first(static_cast<std::size_t>(nombre))),
                     prendre);
    }
    return solutions;
  }

 private:
  // Made on first need: a batch of checks asks most draws for no best possible.
  TPartie& Partie() {
    // The first call builds the game in place and later ones reuse it, so every figure read from
    // it belongs to one search. There is no lock around this test: two threads must not ask the
    // same object at once. The batches respect that by giving each distinct object to one task.
    if (!FPartie) {
      FPartie.emplace(FTirage, std::nullopt);
    }
    return *FPartie;
  }
  const TSolutionDynamique& Solveur() { return Partie().Solveur(); }
  const TSolveurSousRegles& SolveurSousRegles() {
    // The solver is built and run in one go, so the methods that read it do not have to call
    // Resoudre themselves. As with Partie(), nothing guards against two threads arriving together.
    if (!FSousRegles) {
      FSousRegles =
          std::make_unique<TSolveurSousRegles>(FTirage.Plaquettes, FTirage.Cible, FRegles);
      FSousRegles->Resoudre();
    }
    return *FSousRegles;
  }
  // The kept solution i under rules, its steps none for a lone tile.
  TSolutionPython DuSolveur(int i) {
    // The index comes from the solver's own answers, either PremiereDesPlusSimples or a selection,
    // so it is used without a range check. A new caller has to keep to that.
    const TSolveurSousRegles& solveur = SolveurSousRegles();
    const TSolutionSousRegles& solution = *solveur.Solution(i);
    TSolutionPython python;
    python.Expression = solution.Expression();
    if (solveur.NbEtapes(i) > 0) {
      python.Etapes = solution.Etapes();
    }
    return python;
  }

  // Must stay declared before FRegles: members are initialised in this order, and the rules take
  // their number of tiles from this one.
  TTirage FTirage;
  TRegles FRegles;
  std::optional<TPartie> FPartie;
  std::unique_ptr<TSolveurSousRegles> FSousRegles;
  // Empty until the rating is first asked for, and used only by the default search.
  std::optional<int> FDifficulte;
};

// The best possible of a draw, as the verdict gives it: its search's.
struct TMeilleurPython {
  // A counted pointer, so the search stays alive for as long as Python holds the Best object, even
  // after the verdict it came from is gone.
  std::shared_ptr<TResolution> Resolution;
};

// These words are part of the Python interface, where callers compare against them. The switch has
// no default, so a compiler can warn when a new kind of fault is left without a word; the return
// after it covers a value outside the enumeration.
const char* GenreDeFaute(const TFaute& faute) {
  switch (faute.Genre) {
    case TGenreFaute::Aucune:
      return "";
    case TGenreFaute::Illisible:
      return "unreadable";
    case TGenreFaute::PasUnePlaquette:
      return "not_a_tile";
    // Two kinds of fault share one word; the text made by TexteFaute from the whole fault can
    // still tell them apart.
    case TGenreFaute::TropUtilisee:
    case TGenreFaute::TropUtiliseeOuFaite:
      return "used_too_often";
    case TGenreFaute::ResultatDejaUtilise:
      return "result_used_twice";
    case TGenreFaute::EtapeRefusee:
      // A refused step is split by its reason: a division that does not come out whole has its own
      // word, and any other refusal is step_refused.
      return faute.Refus == TRefus::Inexacte ? "inexact_division" : "step_refused";
    case TGenreFaute::ResultatFaux:
      return "wrong_result";
    case TGenreFaute::PlaquetteInutilisee:
      return "tile_unused";
  }
  return "";
}

// The verdict on one answer: what the game's reading under the rules found, kept small (a batch
// holds one per answer); its distance and points are made from its value when read. The best
// possible needs the search, made on first request and shared by the answers to the same draw of
// one call.
struct TControle {
  TFaute Faute;         // none for a valid answer
  TRationnel Valeur{};  // a valid answer's: whole but under fractions
  // check()'s own; in a batch, a pointer without a count (a copy of it costs no atomic count) to
  // one the batch keeps.
  std::shared_ptr<TResolution> Resolution;

  // Valeur has a meaning only when this holds, which is why the readers below test it before
  // anything else.
  bool Valide() const { return Faute.Genre == TGenreFaute::Aucune; }

  // Workers call this at the same time on verdicts that share a Resolution. That works because it
  // reads only the draw and the rules, both fixed at construction, and starts no search; calling
  // one of the methods that build the solver on first need would break it.
  void Juger(std::string_view reponse) {
    const TReponseLue lue = LireReponse(reponse, Resolution->Tirage(), Resolution->Regles());
    Faute = lue.Faute;
    Valeur = lue.ValeurExacte;
  }

  // Valid answers only.
  TDistanceExacte DistanceExacte() const {
    return TDistanceExacte(Valeur, Resolution->Tirage().Cible);
  }
  py::object ValeurPython() const {
    if (!Valide()) {
      return py::none();
    }
    // Under the default rules values are whole and the numerator is the value. Under others,
    // Nombre chooses between int and Fraction by the rules.
    return Resolution->SousRegles() ? Nombre(Valeur, Resolution->Fractions())
                                    : py::int_(Valeur.Numerateur());
  }
  py::object Distance() const {
    if (!Valide()) {
      return py::none();
    }
    // Under rules the distance is worked out exactly from the fraction; the default case below
    // stays with plain 64-bit values.
    if (Resolution->SousRegles()) {
      return DistancePython(DistanceExacte(), Resolution->Fractions());
    }
    return py::int_(torvanel::Distance(Valeur.Numerateur(), Resolution->Tirage().Cible));
  }
  int Points() const {
    if (!Valide()) {
      return 0;
    }
    // The British scale is used whatever the rules. A fractional distance is rounded up first:
    // 21/4 counts as 6, so it scores 5 and not 7.
    if (Resolution->SousRegles()) {
      return PointsDuBareme(TBareme::Points, DistanceExacte());
    }
    return torvanel::Points(torvanel::Distance(Valeur.Numerateur(), Resolution->Tirage().Cible));
  }
};

// The workers of a batch: the CPUs this process may run on, or the caller's number.
unsigned NbTravailleurs(std::optional<int> jobs, std::size_t nbTaches) {
  // Tested before the number of tasks is looked at, so jobs=0 is an error even for an empty batch.
  if (jobs && *jobs < 1) {
    throw py::value_error("jobs must be at least 1, not " + std::to_string(*jobs));
  }
  unsigned nombre = jobs ? static_cast<unsigned>(*jobs) : 0;
#ifdef __linux__
  if (nombre == 0) {
    // The affinity mask can allow fewer CPUs than the machine has, for instance under taskset or
    // in a container limited to some of them. If the call fails, nombre stays at 0 and the general
    // count below is used.
    cpu_set_t cpus;
    if (sched_getaffinity(0, sizeof cpus, &cpus) == 0) {
      nombre = static_cast<unsigned>(CPU_COUNT(&cpus));
    }
  }
#endif
  if (nombre == 0) {
    // hardware_concurrency may return 0 when the number is not known, hence the floor of 1.
    nombre = std::max(1U, std::thread::hardware_concurrency());
  }
  // More threads than tasks would have nothing to do, and the result is at least 1 because the
  // calling thread works too. With 8 CPUs, 3 tasks give 3 and no task gives 1.
  return static_cast<unsigned>(std::min<std::size_t>(nombre, std::max<std::size_t>(nbTaches, 1)));
}

// Runs tache(i) for every i below nbTaches on that many threads, the interpreter's lock released;
// the first exception a task throws is thrown here once all have stopped.
template <typename F>
void EnParallele(std::size_t nbTaches, unsigned nbFils, F tache) {
  // Holds for the whole function, so tache must not touch a Python object or its reference count.
  // The lock is taken back when this object is destroyed, also when the exception below leaves the
  // function, so that pybind11 can translate it with the lock held.
  py::gil_scoped_release sansVerrou;
  // Hands out the indices: each fetch gives a different one, so no two threads run the same task.
  // Tasks may finish in any order, so they have to store their results by index.
  std::atomic<std::size_t> suivante{0};
  std::atomic<bool> echec{false};
  std::exception_ptr erreur;
  std::mutex verrouErreur;
  const auto travailler = [&] {
    // The failure flag is tested before an index is taken. After a failure no thread starts
    // another task, but those already running go on to their end.
    for (std::size_t i; !echec && (i = suivante++) < nbTaches;) {
      try {
        tache(i);
      } catch (...) {
        // Several tasks can fail at nearly the same moment; the mutex makes the test and the
        // assignment one step, so the first exception stored is the one kept.
        const std::lock_guard garde(verrouErreur);
        if (!erreur) {
          erreur = std::current_exception();
        }
        echec = true;
      }
    }
  };
  std::vector<std::thread> fils;
  // Counts from 1 because the calling thread is a worker as well: for nbFils at 4 it starts three
  // threads, and for 1 it starts none.
  for (unsigned f = 1; f < nbFils; ++f) {
    fils.emplace_back(travailler);
  }
  travailler();
  // The threads use this function's local variables by reference, so all of them must have ended
  // before the exception is thrown again and those variables go away.
  for (std::thread& f : fils) {
    f.join();
  }
  if (erreur) {
    std::rethrow_exception(erreur);
  }
}

// The hash of a draw's values, or of a puzzle object and its target, for the batches' tables.
struct THachage {
  // Folds one more value into the hash; the result depends on the order of the values. The low
  // bits of a product depend only on the low bits of its factors, so the shifted term is added to
  // bring the upper bits of h back down.
  static std::size_t Melanger(std::size_t h, std::uint64_t v) {
    return (h ^ v) * 0x100000001b3ULL + (h >> 29);
  }
  // The order of the tiles counts, in this hash as in the equality of the pairs: 1 2 and 2 1 are
  // two different draws here and are searched separately.
  std::size_t operator()(const std::pair<TPlaquettes, std::int64_t>& tirage) const {
    std::size_t h = Melanger(0xcbf29ce484222325ULL, static_cast<std::uint64_t>(tirage.second));
    for (const std::int64_t plaquette : tirage.first) {
      h = Melanger(h, static_cast<std::uint64_t>(plaquette));
    }
    return h;
  }
  // Uses the address of the object and not its content. Such a key means something only while the
  // object is kept alive, since an address can be used again afterwards.
  std::size_t operator()(const std::pair<PyObject*, std::int64_t>& puzzle) const {
    return Melanger(Melanger(0xcbf29ce484222325ULL, reinterpret_cast<std::uintptr_t>(puzzle.first)),
                    static_cast<std::uint64_t>(puzzle.second));
  }
};

// The draws of a batch, each searched once however many puzzles name it.
class TTirages {
 public:
  // The rules are not part of the key. One table therefore serves one call, in which all the
  // puzzles share the same rules; using it for two sets of rules would hand back a search made
  // under the first.
  std::shared_ptr<TResolution> Pour(TTirage tirage, const TReglesPython& regles) {
    // The braces copy the tiles into the key, so the draw can still be moved into its resolution
    // on the next lines. For a draw seen before, nothing is built and the existing pointer is
    // returned.
    auto [place, nouveau] = FParTirage.try_emplace({tirage.Plaquettes, tirage.Cible});
    if (nouveau) {
      place->second = std::make_shared<TResolution>(std::move(tirage), regles);
      FUniques.push_back(place->second);
    }
    return place->second;
  }
  // One entry per distinct draw, in order of first appearance. Giving each entry to one task is
  // what keeps two workers off the same search.
  const std::vector<std::shared_ptr<TResolution>>& Uniques() const { return FUniques; }

 private:
  std::unordered_map<std::pair<TPlaquettes, std::int64_t>, std::shared_ptr<TResolution>, THachage>
      FParTirage;
  std::vector<std::shared_ptr<TResolution>> FUniques;
};

// The items of a sequence; `garde` keeps them alive when the sequence had to be made a list.
std::vector<py::handle> Elements(const py::handle& suite, const char* nom, py::object& garde) {
  // A str or bytes would otherwise be taken for a sequence of its characters, and a single answer
  // passed where a list is expected would be judged letter by letter.
  if (py::isinstance<py::str>(suite) || py::isinstance<py::bytes>(suite) ||
      !PySequence_Check(suite.ptr())) {
    throw py::type_error(std::string(nom) + " must be a sequence, not " + NomDuType(suite));
  }
  // For a list or a tuple this is the same object with one more reference; any other sequence is
  // copied into a new list that only garde holds.
  garde = py::reinterpret_steal<py::object>(PySequence_Fast(suite.ptr(), nom));
  if (!garde) {
    throw py::error_already_set();
  }
  const Py_ssize_t taille = PySequence_Fast_GET_SIZE(garde.ptr());
  PyObject** elements = PySequence_Fast_ITEMS(garde.ptr());
  // The handles own nothing. They are valid while the caller keeps garde, which is why it is
  // passed in and not left local to this function.
  return std::vector<py::handle>(elements, elements + taille);
}

// "list[int | None]: CheckResult.value for every answer.", from the field's own docstring.
const char* DocDeColonne(const char* nom, const char* doc) {
  // A deque does not move its elements when it grows at the end, so the pointers already given out
  // stay good. In a vector, growth would move short strings along with their characters. The
  // description must begin with its type and a colon: "bool: whether ..." gives list[bool].
  static std::deque<std::string> docs;  // pybind11 keeps the pointer
  const std::string_view texte(doc);
  return docs
      .emplace_back("list[" + std::string(texte.substr(0, texte.find(':'))) + "]: CheckResult." +
                    nom + " for every answer, in input order.")
      .c_str();
}

// The verdicts of a batch, in input order: each made a Python object only when read, and each
// field also read for all at once, as a list.
struct TControles {
  std::vector<TControle> Liste;
  std::vector<std::shared_ptr<TResolution>> Resolutions;  // those the verdicts point to

  // The verdict's pointer to a resolution the batch keeps.
  std::shared_ptr<TResolution> Garder(std::shared_ptr<TResolution> resolution) {
    // The raw pointer is taken before the move, which leaves the argument empty.
    TResolution* pointeur = resolution.get();
    Resolutions.push_back(std::move(resolution));
    // Pairs an empty owner with the raw pointer: the result can be used like any shared_ptr but
    // keeps nothing alive. It is good only while Resolutions holds the object, so a verdict given
    // to Python has to keep its batch alive.
    return {std::shared_ptr<TResolution>(), pointeur};
  }

  template <typename F>
  py::list Colonne(F champ) const {
    // Made at its full size with empty places, which the loop then fills one by one; the list does
    // not leave this function before that is done.
    py::list colonne(Liste.size());
    for (std::size_t i = 0; i < Liste.size(); ++i) {
      // Into the new list's empty place, which takes the reference.
      PyList_SET_ITEM(colonne.ptr(), static_cast<Py_ssize_t>(i), champ(Liste[i]).release().ptr());
    }
    return colonne;
  }
  std::size_t Rang(std::ptrdiff_t rang) const {
    const auto taille = static_cast<std::ptrdiff_t>(Liste.size());
    // Follows Python's indexing: with 5 verdicts, -1 means 4 and -5 means 0, while 5 and -6 raise
    // IndexError. Python's sequence protocol relies on that exception to find the end.
    if (rang < -taille || rang >= taille) {
      throw py::index_error("CheckResults index out of range");
    }
    return static_cast<std::size_t>(rang < 0 ? rang + taille : rang);
  }
};

// A range of a call: an int for itself, or a (low, high) pair of ints, low at most high.
std::pair<std::int64_t, std::int64_t> LirePlage(const py::handle& objet, const char* nom) {
  const auto lire = [nom](const py::handle& valeur) -> std::int64_t {
    // bool is a subclass of int in Python and would pass the first test, so it is refused on its
    // own: True is not taken for a range of 1 to 1.
    if (!PyLong_Check(valeur.ptr()) || PyBool_Check(valeur.ptr())) {
      throw py::type_error(std::string(nom) +
                           " must be an int or a (low, high) pair of ints, not " +
                           NomDuType(valeur));
    }
    int debordement = 0;
    const long long entier = PyLong_AsLongLongAndOverflow(valeur.ptr(), &debordement);
    if (debordement != 0) {
      throw py::value_error(std::string(nom) + " must lie within 64 bits, not " +
                            std::string(py::str(valeur)));
    }
    return entier;
  };
  // A lone int gives a range of one value, so tiles=4 means 4 to 4. A bool also enters here, and
  // is then refused by lire.
  if (PyLong_Check(objet.ptr())) {
    const std::int64_t valeur = lire(objet);
    return {valeur, valeur};
  }
  // Only a real tuple or list is taken for a pair, so a str of two characters or a set is refused
  // with the same message.
  if (!PyTuple_Check(objet.ptr()) && !PyList_Check(objet.ptr())) {
    throw py::type_error(std::string(nom) + " must be an int or a (low, high) pair of ints, not " +
                         NomDuType(objet));
  }
  const py::sequence paire = py::reinterpret_borrow<py::sequence>(objet);
  if (paire.size() != 2) {
    throw py::type_error(std::string(nom) + " must be an int or a (low, high) pair of ints, not " +
                         std::to_string(paire.size()) + " values");
  }
  // Inside braces the two reads happen from left to right, so when both ends are bad the message
  // is about the low one.
  const std::pair<std::int64_t, std::int64_t> plage{lire(paire[0]), lire(paire[1])};
  // Equal ends are allowed: (5, 5) is the same range as 5.
  if (plage.first > plage.second) {
    throw py::value_error(std::string(nom) + " must run from low to high, not " +
                          std::to_string(plage.first) + " to " + std::to_string(plage.second));
  }
  return plage;
}

// A labelled game as a record of a set: what Python's json reads from torvanel-cli --generate
// --jsonl's line (common/UPartieEnJson.h), the same fields in the same order, made in one pass: a
// whole value an int, a fraction (which JSON writes as its text, "29/4") a Fraction, null None.
// The keys are made once for the process, as Python's own interned strings.
py::object Enregistrement(const TPartieEtiquetee& partie) {
  // Each name is an index into the table of keys below, so the two lists must be changed together
  // and stay in the same order. NbChamps comes last and so equals the number of fields.
  enum TChamp {
    Nums,
    Target,
    Exact,
    Best,
    Distance,
    Solutions,
    Distinct,
    Steps,
    Difficulty,
    Simplest,
    SimplestSteps,
    Seed,
    NbChamps
  };
  // Filled on the first record and kept from then on; the references are not given back. Records
  // are made with the interpreter's lock held, as these calls require.
  static const std::array<PyObject*, NbChamps> cles = [] {
    const char* const noms[NbChamps] = {"nums",       "target",    "exact",          "best",
                                        "distance",   "solutions", "distinct",       "steps",
                                        "difficulty", "simplest",  "simplest_steps", "seed"};
    std::array<PyObject*, NbChamps> faites{};
    for (int i = 0; i < NbChamps; ++i) {
      faites[static_cast<std::size_t>(i)] = PyUnicode_InternFromString(noms[i]);
      if (faites[static_cast<std::size_t>(i)] == nullptr) {
        throw py::error_already_set();
      }
    }
    return faites;
  }();
  // Every record a copy of one with its keys in place, so that no record grows its table.
  static const py::handle modele = [] {
    // The keys go in with None in the order of the enumeration. A Python dict keeps insertion
    // order, so this is what fixes the order of the fields in every record.
    py::dict fait;
    for (PyObject* cle : cles) {
      fait[cle] = py::none();
    }
    return fait.release();
  }();
  const TEtiquettes& etiquettes = partie.Etiquettes;
  // Here the type follows the value and not the rules, unlike Nombre: under fractions 24 is the
  // int 24, and only a value such as 29/4 becomes a Fraction. That is how the JSON line tells them
  // apart too.
  const auto valeur = [](const TRationnel& v) {
    return v.EstEntier() ? py::object(py::int_(v.Numerateur()))
                         : ClasseFraction()(v.Numerateur(), v.Denominateur());
  };
  // Builds a list at its full size and hands each new reference over to it; release() gives up the
  // C++ side's ownership so that the object is not released twice.
  const auto liste = [](const auto& elements, const auto& faire) {
    py::list faite(elements.size());
    for (std::size_t i = 0; i < elements.size(); ++i) {
      PyList_SET_ITEM(faite.ptr(), static_cast<Py_ssize_t>(i), faire(elements[i]).release().ptr());
    }
    return faite;
  };
  // The copy starts with all its keys, and setting a key that is already there replaces its value
  // without changing its place.
  const py::object champs = py::reinterpret_steal<py::object>(PyDict_Copy(modele.ptr()));
  if (!champs) {
    throw py::error_already_set();
  }
  // PyDict_SetItem takes a reference of its own, so the temporaries passed in can be released as
  // usual. That is the opposite of PyList_SET_ITEM above, which takes over the reference it is
  // given.
  const auto poser = [&](TChamp champ, const py::handle objet) {
    if (PyDict_SetItem(champs.ptr(), cles[champ], objet.ptr()) != 0) {
      throw py::error_already_set();
    }
  };
  poser(Nums, liste(partie.Tirage.Plaquettes, [](std::int64_t v) { return py::int_(v); }));
  poser(Target, py::int_(partie.Tirage.Cible));
  poser(Exact, py::bool_(etiquettes.Exacte));
  poser(Best, liste(etiquettes.Meilleures, valeur));
  // Three cases: None when no value was kept, an int when the denominator is 1, and a Fraction
  // otherwise. The first has to be tested first, as there is then no distance to report.
  poser(Distance, etiquettes.Meilleures.empty() ? py::none()
                  : etiquettes.Distance.Denominateur() == 1
                      ? Entier128(etiquettes.Distance.Numerateur())
                      : DistancePython(etiquettes.Distance, true));
  poser(Solutions, py::int_(etiquettes.NbSolutions));
  poser(Distinct, py::int_(etiquettes.NbCalculsDistincts));
  poser(Steps, py::int_(etiquettes.NbEtapesMin));
  poser(Difficulty,
        etiquettes.Difficulte ? py::object(py::int_(*etiquettes.Difficulte)) : py::none());
  poser(Simplest, py::str(etiquettes.Expression));
  poser(SimplestSteps, liste(etiquettes.Etapes, [](const std::string& t) { return py::str(t); }));
  poser(Seed, py::int_(partie.Graine));
  return champs;
}

// Why a request of generate() cannot run, in its arguments' names.
const char* DemandeRefusee(TDemandeImpossible refus) {
  // The same words serve the tests made early in generate() and those of DemandePossible, so one
  // mistake gets one message wherever it is caught.
  switch (refus) {
    case TDemandeImpossible::NbPlaquettes:
      return "tiles must lie from 1 to 6";
    case TDemandeImpossible::Valeurs:
      return "values must run from low to high";
    case TDemandeImpossible::Cibles:
      return "targets must run from low to high";
    case TDemandeImpossible::Difficulte:
      return "difficulty must lie from 0 to 100, low to high";
  }
  return "";
}

}  // namespace

}  // namespace torvanel

using namespace torvanel;

PYBIND11_MODULE(torvanel, m) {
  // Each docstring's first line is its signature, typed as the stubs type it: pybind11's own
  // would type every argument taken as it comes as "object".
  py::options options;
  // The setting lasts as long as the options object, so that object has to stay in scope until the
  // last definition of the module.
  options.disable_function_signatures();
  m.doc() =
      "The exact solver, checker and generator of the numbers puzzle.\n\n"
      "Combine the tiles two at a time with +, -, * and exact /, each tile at most once, to\n"
      "reach the target or come as close as possible; or under other rules (Rules: every tile,\n"
      "fractions, negative steps). solve() finds every best expression; check() judges an\n"
      "answer as the game does, reading it, never running it; solve_many() and check_many() do\n"
      "the same for sequences, on every core; generate() makes labelled puzzles by seed.\n\n"
      "A puzzle is a (tiles, target) pair: 1 to 6 ints and an int.";

  py::class_<TReglesPython>(
      m, "Rules",
      "The rules a puzzle is played under; the number of tiles is each puzzle's own.\n\n"
      "The default: an answer uses any of the tiles, each at most once; whole numbers, every\n"
      "division exact; no step below zero.")
      .def(py::init([](bool touteLesPlaquettes, bool fractions, bool negatives) {
             // The flags are passed by position, so their order has to match that of the struct's
             // fields.
             return TReglesPython{touteLesPlaquettes, fractions, negatives};
           }),
           py::kw_only(), py::arg("every_tile") = false, py::arg("fractions") = false,
           py::arg("negative_steps") = false,
           "Rules(*, every_tile: bool = False, fractions: bool = False, negative_steps: bool = "
           "False) -> Rules\n\n"
           "every_tile: an answer uses every tile exactly once. fractions: values are exact\n"
           "fractions, a division need not come out whole. negative_steps: a step may go below\n"
           "zero, and an answer may begin with a minus ('-44 + 84 * 5').")
      .def_static(
          "of_game",
          [](const std::string& nom) {
            const std::optional<TJeu> jeu = JeuNomme(nom);
            if (!jeu) {
              // The list of names is built from the table of games, so a game added there appears
              // in the message by itself.
              std::string noms;
              for (const TDescriptionJeu& description : DescriptionsDesJeux) {
                noms += noms.empty() ? "" : ", ";
                noms += description.Nom;
              }
              throw py::value_error("unknown game " + std::string(py::repr(py::str(nom))) +
                                    ": the games are " + noms);
            }
            return TReglesPython::De(DescriptionDuJeu(*jeu).Regles);
          },
          py::arg("name"),
          "of_game(name: str) -> Rules\n\n"
          "The rules of a named game: 'british', 'french', 'large-set' and 'custom' (the\n"
          "default), '24' (every tile, fractions; four tiles), 'krypto' (every tile; five\n"
          "tiles). The number of tiles is the puzzle's, as for any rules.")
      .def_static(
          "from_text",
          [](const std::string& texte) {
            // The reader needs a number of tiles to make whole rules; the largest is passed, and
            // De drops it again just below.
            const std::optional<TRegles> regles = LireTexteDesRegles(texte, MaxPlaquettes);
            if (!regles) {
              throw py::value_error("unknown rules " + std::string(py::repr(py::str(texte))) +
                                    ": the names are every-tile, fractions, negative-steps, in "
                                    "this order, joined by ','");
            }
            return TReglesPython::De(*regles);
          },
          py::arg("text"),
          "from_text(text: str) -> Rules\n\n"
          "The rules of their text, as Rules.text writes it and the terminal's batch lines carry\n"
          "it: '' (the default search), 'every-tile,fractions', ...")
      .def_property_readonly(
          "text", [](const TReglesPython& r) { return TexteDesRegles(r.Pour(MaxPlaquettes)); },
          "str: the rules as a text, as torvanel-cli's batch lines write them: '' for the default\n"
          "search, else the names every-tile, fractions, negative-steps joined by ','.")
      .def_property_readonly(
          "every_tile", [](const TReglesPython& r) { return r.TouteLesPlaquettes; },
          "bool: whether an answer must use every tile.")
      .def_property_readonly(
          "fractions", [](const TReglesPython& r) { return r.Fractions; },
          "bool: whether values may be fractions.")
      .def_property_readonly(
          "negative_steps", [](const TReglesPython& r) { return r.EtapesNegatives; },
          "bool: whether a step may go below zero.")
      .def("__eq__",
           [](const TReglesPython& a, const py::object& b) {
             // Comparing with an object of another type gives False and raises nothing, so Rules
             // can be tested against None or kept in a mixed list.
             if (!py::isinstance<TReglesPython>(b)) {
               return false;
             }
             return a == b.cast<const TReglesPython&>();
           })
      .def("__hash__",
           [](const TReglesPython& r) {
             // One bit per flag: every tile with fractions gives 1 + 2 = 3. The eight possible
             // rules get eight different values, and equal rules get equal ones, as dicts and sets
             // require.
             return (r.TouteLesPlaquettes ? 1 : 0) + (r.Fractions ? 2 : 0) +
                    (r.EtapesNegatives ? 4 : 0);
           })
      // Sent to other processes (multiprocessing, Dask) as its three flags.
      .def(py::pickle(
          [](const TReglesPython& r) {
            return py::make_tuple(r.TouteLesPlaquettes, r.Fractions, r.EtapesNegatives);
          },
          [](const py::tuple& etat) {
            // Reads the flags back in the order in which they were written just above. Changing
            // that order would change the meaning of states already pickled.
            return TReglesPython{etat[0].cast<bool>(), etat[1].cast<bool>(), etat[2].cast<bool>()};
          }))
      .def("__repr__", [](const TReglesPython& r) {
        const auto b = [](bool v) { return v ? "True" : "False"; };
        return std::string("Rules(every_tile=") + b(r.TouteLesPlaquettes) +
               ", fractions=" + b(r.Fractions) + ", negative_steps=" + b(r.EtapesNegatives) + ")";
      });

  py::class_<TSolutionPython>(m, "Solution", "One best calculation, as the terminal lists it.")
      .def_readonly("steps", &TSolutionPython::Etapes,
                    "list[str]: its steps in order, one 'a op b = c' each; none for a lone tile.")
      .def_readonly("expression", &TSolutionPython::Expression,
                    "str: the calculation on one line, as a player writes it.")
      .def("__str__", [](const TSolutionPython& s) { return s.Expression; })
      .def("__repr__",
           [](const TSolutionPython& s) {
             return "Solution(" + std::string(py::repr(py::str(s.Expression))) + ")";
           })
      .def("__eq__", [](const TSolutionPython& a, const py::object& b) {
        // Another type compares as different, with no error. Two solutions are equal when both the
        // expression and the list of steps are the same.
        if (!py::isinstance<TSolutionPython>(b)) {
          return false;
        }
        const auto& s = b.cast<const TSolutionPython&>();
        return a.Expression == s.Expression && a.Etapes == s.Etapes;
      });

  // The best possible, as a verdict gives it, reads the same search as solve().
  py::class_<TMeilleurPython>(m, "Best", "The best possible answer to a puzzle.")
      .def_property_readonly(
          "value", [](const TMeilleurPython& b) { return b.Resolution->MeilleureValeur(); },
          "int | Fraction | None: the value of the best calculation found first (a Fraction\n"
          "under fractions); None when no calculation is possible (every_tile).")
      .def_property_readonly(
          "values", [](const TMeilleurPython& b) { return b.Resolution->ValeursGardees(); },
          "list[int | Fraction]: every best value: one, or two equally close, the lower first.")
      .def_property_readonly(
          "distance", [](const TMeilleurPython& b) { return b.Resolution->Distance(); },
          "int | Fraction | None: how far the best value is from the target; 0 when exact.")
      .def_property_readonly(
          "exact", [](const TMeilleurPython& b) { return b.Resolution->Exacte(); },
          "bool: whether the target can be reached.")
      .def_property_readonly(
          "solution_count", [](const TMeilleurPython& b) { return b.Resolution->NbSolutions(); },
          "int: the best expressions the search keeps.")
      .def_property_readonly(
          "distinct_count", [](const TMeilleurPython& b) { return b.Resolution->NbDistinctes(); },
          "int: the different calculations among them.")
      .def_property_readonly(
          "simplest", [](const TMeilleurPython& b) { return b.Resolution->PlusSimple(); },
          "Solution | None: a simplest best calculation, the first found of those with the\n"
          "fewest steps; None when no calculation is possible.")
      .def("__repr__", [](const TMeilleurPython& b) {
        // Printing a Best makes the search if nothing has asked for it yet, so showing one can
        // take as long as reading its value.
        return "Best(value=" + std::string(py::repr(b.Resolution->MeilleureValeur())) +
               ", distance=" + std::string(py::repr(b.Resolution->Distance())) + ")";
      });

  py::class_<TResolution, std::shared_ptr<TResolution>>(
      m, "SolveResult",
      "What solve() finds. The search is made at once; the counts that need another reading of\n"
      "the kept expressions (distinct_count, fewest_steps, difficulty) and the solutions are made\n"
      "on first request. Values are ints, or fractions.Fraction under fractions.")
      .def_property_readonly(
          "tiles", [](TResolution& r) { return Plaquettes(r.Tirage()); }, "list[int]: the tiles.")
      .def_property_readonly(
          "target", [](TResolution& r) { return r.Tirage().Cible; }, "int: the target.")
      .def_property_readonly(
          "rules", [](TResolution& r) { return TReglesPython::De(r.Regles()); },
          "Rules: the rules searched under.")
      .def_property_readonly("best_value", &TResolution::MeilleureValeur,
                             "int | Fraction | None: the value of the first best expression "
                             "found; None when\nno calculation is possible (every_tile).")
      .def_property_readonly("best_values", &TResolution::ValeursGardees,
                             "list[int | Fraction]: every best value: one, or two equally close, "
                             "the lower first.")
      .def_property_readonly("distance", &TResolution::Distance,
                             "int | Fraction | None: how far the best value is from the target.")
      .def_property_readonly("exact", &TResolution::Exacte,
                             "bool: whether the target can be reached.")
      .def_property_readonly("states_visited", &TResolution::NbNoeuds,
                             "int: the states the search visits, as the terminal counts them.")
      .def_property_readonly("solution_count", &TResolution::NbSolutions,
                             "int: the best expressions the search keeps.")
      .def_property_readonly("distinct_count", &TResolution::NbDistinctes,
                             "int: the different calculations among the kept expressions (the "
                             "terminal's\n--distinct).")
      .def_property_readonly("fewest_steps", &TResolution::NbEtapes,
                             "int | None: the fewest steps of a best calculation (0: a tile is "
                             "best); None when\nno calculation is possible.")
      .def_property_readonly("difficulty", &TResolution::Difficulte,
                             "int: the terminal's --rate, 0 (the target is a tile) to 100: 1 to 79 "
                             "when exact,\n80 to 100 when not; under any rules.")
      .def_property_readonly("simplest", &TResolution::PlusSimple,
                             "Solution | None: a simplest best calculation, the first found of "
                             "those with the\nfewest steps; None when no calculation is possible.")
      .def("solutions", &TResolution::Solutions, py::kw_only(), py::arg("distinct") = false,
           py::arg("simplest") = false, py::arg("limit") = py::none(),
           "solutions(*, distinct: bool = False, simplest: bool = False, limit: int | None = None) "
           "-> list[Solution]\n\n"
           "The kept best calculations, as the terminal lists them: in the order found, or one\n"
           "per different calculation (distinct=True, --distinct), the fewest steps first\n"
           "(simplest=True, --simplest); at most limit of them (None: all). Only those returned\n"
           "are made.")
      .def("__repr__", [](TResolution& r) {
        std::string texte = "SolveResult(tiles=[";
        for (std::size_t i = 0; i < r.Tirage().Plaquettes.size(); ++i) {
          texte += i ? ", " : "";
          texte += std::to_string(r.Tirage().Plaquettes[i]);
        }
        texte += "], target=" + std::to_string(r.Tirage().Cible);
        // With nothing kept, value and distance would both be None, so they are left out and the
        // text ends with solution_count=0.
        if (r.NbSolutions() > 0) {
          texte += ", best_value=" + std::string(py::str(r.MeilleureValeur())) +
                   ", distance=" + std::string(py::str(r.Distance()));
        }
        return texte + ", solution_count=" + std::to_string(r.NbSolutions()) + ")";
      });

  // The verdict's fields, each read from one answer's CheckResult or, as a list, from a batch's
  // CheckResults.
  struct TChamp {
    // A plain function pointer is enough because the lambdas below capture nothing. It lets one
    // table feed two classes: CheckResult calls it on one verdict, and CheckResults runs it over
    // all of them.
    const char* Nom;
    py::object (*Lire)(const TControle&);
    const char* Doc;
  };
  // Doc must start with the Python type followed by a colon, since DocDeColonne cuts the text
  // there to make the list version. A field added to this table appears in both classes.
  static const TChamp champs[] = {
      {"valid", [](const TControle& c) -> py::object { return py::bool_(c.Valide()); },
       "bool: whether the answer is a calculation of the tiles under the rules."},
      {"fault",
       [](const TControle& c) -> py::object {
         return c.Valide() ? py::object(py::none()) : py::str(TexteFaute(c.Faute, EnAnglais));
       },
       "str | None: the first fault, in the terminal's words "
       "('character 4: 5 is used more often than it was drawn'); None when valid."},
      {"fault_kind",
       [](const TControle& c) -> py::object {
         return c.Valide() ? py::object(py::none()) : py::str(GenreDeFaute(c.Faute));
       },
       "str | None: 'unreadable', 'not_a_tile', 'used_too_often', 'inexact_division',\n"
       "'step_refused' or 'wrong_result'; None when valid."},
      {"position",
       [](const TControle& c) -> py::object {
         return c.Valide() ? py::object(py::none()) : py::int_(c.Faute.Position);
       },
       "int | None: the character where the fault lies, from 1, in Unicode characters."},
      {"value", [](const TControle& c) { return c.ValeurPython(); },
       "int | Fraction | None: the answer's value (a Fraction under fractions); None when\n"
       "invalid."},
      {"distance", [](const TControle& c) { return c.Distance(); },
       "int | Fraction | None: how far the value is from the target; None when invalid."},
      {"score", [](const TControle& c) -> py::object { return py::int_(c.Points()); },
       "int: the show's points: 10 exact, 7 within 5, 5 within 10, else 0 (0 when invalid)."},
  };

  py::class_<TControle> controle(m, "CheckResult",
                                 "The verdict on one answer, as the game gives it.");
  py::class_<TControles> controles(
      m, "CheckResults",
      "The verdicts of check_many(), in input order: a sequence of CheckResult, each made when\n"
      "read. Each field of CheckResult is also a field here, the list of its values for every\n"
      "answer (results.valid: list[bool]).");
  for (const TChamp& champ : champs) {
    // Copied out so that the lambdas capture the pointer itself and not a reference to the loop's
    // variable.
    const auto lire = champ.Lire;
    controle.def_property_readonly(
        champ.Nom, [lire](const TControle& c) { return lire(c); }, champ.Doc);
    controles.def_property_readonly(
        champ.Nom, [lire](const TControles& c) { return c.Colonne(lire); },
        DocDeColonne(champ.Nom, champ.Doc));
  }
  // The verdict of a batch holds a pointer without a count, so best asks the object for a counted
  // one through shared_from_this. The Best then stays usable even after the batch has been
  // released. This requires the resolution to be owned by a shared_ptr, as all those made here
  // with make_shared are.
  controle
      .def_property_readonly(
          "best",
          [](const TControle& c) { return TMeilleurPython{c.Resolution->shared_from_this()}; },
          "Best: the best possible answer, searched on first request.")
      .def("__repr__", [](const TControle& c) {
        if (!c.Valide()) {
          return "CheckResult(valid=False, fault=" +
                 std::string(py::repr(py::str(TexteFaute(c.Faute, EnAnglais)))) + ")";
        }
        return "CheckResult(valid=True, value=" + std::string(py::str(c.ValeurPython())) +
               ", distance=" + std::string(py::str(c.Distance())) +
               ", score=" + std::to_string(c.Points()) + ")";
      });
  // An item is a reference into Liste and not a copy, and its draw belongs to the batch.
  // reference_internal therefore ties the batch's life to the item's: results[0] stays valid after
  // results itself is dropped.
  controles.def("__len__", [](const TControles& c) { return c.Liste.size(); })
      .def(
          "__getitem__",
          [](const TControles& c, std::ptrdiff_t rang) -> const TControle& {
            return c.Liste[c.Rang(rang)];
          },
          py::return_value_policy::reference_internal)
      .def("__getitem__",
           [](const py::object& soi, const py::slice& tranche) {
             const TControles& c = soi.cast<const TControles&>();
             std::size_t debut = 0, fin = 0, pas = 0, longueur = 0;
             // compute turns Python's bounds, missing or negative ones included, into a start, a
             // step and a length that stay inside the list. It returns false with the Python error
             // already set, for a step of 0 for instance.
             if (!tranche.compute(c.Liste.size(), &debut, &fin, &pas, &longueur)) {
               throw py::error_already_set();
             }
             // Each a view that keeps the batch, whose draws the verdicts point to, alive.
             py::list liste;
             // A negative step also works with unsigned numbers, because the addition wraps: a
             // step of -1 is stored as 2^64 - 1, and adding it to 4 gives 3. The loop counts the
             // items, so it does not compare debut with fin.
             for (std::size_t i = 0; i < longueur; ++i, debut += pas) {
               liste.append(
                   py::cast(&c.Liste[debut], py::return_value_policy::reference_internal, soi));
             }
             return liste;
           })
      .def(
          "__iter__",
          [](const TControles& c) { return py::make_iterator(c.Liste.begin(), c.Liste.end()); },
          py::keep_alive<0, 1>())
      .def("__repr__", [](const TControles& c) {
        return "<CheckResults of " + std::to_string(c.Liste.size()) + " answers>";
      });

  m.def(
      "solve",
      [](const py::object& tiles, const py::object& target, const py::object& rules) {
        const TReglesPython regles = LireRegles(rules);
        auto resolution = std::make_shared<TResolution>(LireTirage(tiles, target), regles);
        {
          // The draw has been copied into C++ by now and no Python code can see the object yet, so
          // the search can run without the lock while other Python threads go on.
          py::gil_scoped_release sansVerrou;
          resolution->Chercher();
        }
        return resolution;
      },
      py::arg("tiles"), py::arg("target"), py::kw_only(), py::arg("rules") = py::none(),
      "solve(tiles: Sequence[int], target: int, *, rules: Rules | None = None) -> SolveResult\n\n"
      "Finds every expression of the tiles (1 to 6 ints) closest to the target (an int) under\n"
      "the rules (None: Rules()). Raises ValueError for a draw the terminal refuses (no tiles\n"
      "or more than six, a value beyond 64 bits), TypeError for values that are not ints.");

  m.def(
      "check",
      [](const py::object& answer, const py::object& tiles, const py::object& target,
         const py::object& rules) {
        const TReglesPython regles = LireRegles(rules);
        TControle controle;
        controle.Resolution = std::make_shared<TResolution>(LireTirage(tiles, target), regles);
        // Declared outside the block below because texte may point into it; the view is still in
        // use when the lock is released.
        std::string copie;
        const std::string_view texte = LireTexte(answer, copie);
        {
          py::gil_scoped_release sansVerrou;
          // Only reads the text against the draw. The search for the best possible waits until
          // .best is read.
          controle.Juger(texte);
        }
        return controle;
      },
      py::arg("answer"), py::arg("tiles"), py::arg("target"), py::kw_only(),
      py::arg("rules") = py::none(),
      "check(answer: str | bytes, tiles: Sequence[int], target: int, *, rules: Rules | None = "
      "None) -> CheckResult\n\n"
      "Judges a player's answer (str or bytes) to the puzzle as the game does under the rules\n"
      "(None: Rules()): an expression ('(100 + 6) * 3 - 75 / 25', with + - * / x × ÷ − and\n"
      "parentheses) or its steps, one 'a + b = c' a line or joined by '; '. The text is read,\n"
      "never run; one of more than 1,000 characters is refused unread, so no check takes long.\n"
      "An invalid answer is a result (valid=False, with its fault), not an exception.");

  m.def(
      "solve_many",
      [](const py::object& puzzles, const py::object& rules, std::optional<int> jobs) {
        const TReglesPython regles = LireRegles(rules);
        // Keeps the handles in elements valid for the whole call when the argument had to be
        // turned into a list.
        py::object garde;
        const std::vector<py::handle> elements = Elements(puzzles, "puzzles", garde);
        TTirages tirages;
        std::vector<std::shared_ptr<TResolution>> resolutions;
        resolutions.reserve(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
          // A draw that comes up again gets the same pointer, so the result has one entry per
          // puzzle while the work has one per distinct draw. All the reading is done here, under
          // the lock, and a bad puzzle stops the call before any search starts.
          resolutions.push_back(tirages.Pour(LirePuzzle(elements[i], i), regles));
        }
        const auto& uniques = tirages.Uniques();
        // The limit on threads is the number of distinct draws: 1,000 puzzles naming 2 draws use
        // at most two threads.
        EnParallele(uniques.size(), NbTravailleurs(jobs, uniques.size()),
                    [&](std::size_t i) { uniques[i]->ToutCalculer(); });
        return resolutions;
      },
      py::arg("puzzles"), py::kw_only(), py::arg("rules") = py::none(),
      py::arg("jobs") = py::none(),
      "solve_many(puzzles: Sequence[Puzzle], *, rules: Rules | None = None, jobs: int | None = "
      "None) -> list[SolveResult]\n\n"
      "solve() for each (tiles, target) pair, in input order, on jobs threads (None: one per\n"
      "CPU this process may use) with the interpreter's lock released; the counts\n"
      "(distinct_count, fewest_steps, difficulty) are made there too. A draw named twice is\n"
      "searched once.");

  m.def(
      "check_many",
      [](const py::object& answers, const py::object& puzzles, const py::object& rules, bool best,
         std::optional<int> jobs) {
        const TReglesPython regles = LireRegles(rules);
        py::object gardeReponses, gardePuzzles;
        const std::vector<py::handle> reponses = Elements(answers, "answers", gardeReponses);
        const std::vector<py::handle> elements = Elements(puzzles, "puzzles", gardePuzzles);
        // Answers and puzzles go together by index, so a difference in length is an error and the
        // longer one is not cut short.
        if (reponses.size() != elements.size()) {
          throw py::value_error("expected as many answers as puzzles, got " +
                                std::to_string(reponses.size()) + " and " +
                                std::to_string(elements.size()));
        }
        TTirages tirages;
        TControles resultats;
        std::vector<TControle>& controles = resultats.Liste;
        // Sized once, before any task starts, so the workers can write to their own places while
        // the vector stays where it is.
        controles.resize(reponses.size());
        std::vector<std::string_view> textes(reponses.size());
        // A map leaves its strings in place when others are added, so the views into them stay
        // good. In a growing vector, short strings would move and their views would point nowhere.
        std::map<std::size_t, std::string> copies;  // the texts that are not views
        for (std::size_t i = 0; i < reponses.size(); ++i) {
          std::string copie;
          textes[i] = LireTexte(reponses[i], copie);
          // An empty copy means the view already points into the Python object, which
          // gardeReponses keeps alive. Otherwise the copy is moved into the map first and the view
          // is taken there, since the local string ends with this turn of the loop.
          if (!copie.empty()) {
            textes[i] = (copies[i] = std::move(copie));
          }
        }
        // With best, each draw is searched once, however many puzzles name it. Without, the
        // answers whose puzzles name the same tiles object (a list or tuple: nothing changes it
        // while the lock is held and no Python code runs) and the same target share one draw,
        // read once, which is enough for a later .best on most and costs no table of the draws.
        std::unordered_map<std::pair<PyObject*, std::int64_t>, std::shared_ptr<TResolution>,
                           THachage>
            dejaLus;
        dejaLus.reserve(elements.size());  // no growing through a batch of distinct draws
        PyObject* puzzlePrecedent = nullptr;
        for (std::size_t i = 0; i < reponses.size(); ++i) {
          PyObject* puzzle = elements[i].ptr();
          // A batch often asks about one puzzle many times in a row, and the same object then
          // needs no reading at all. i - 1 is valid because the previous pointer starts as null,
          // which no element is, so the first turn does not come in here.
          if (puzzle == puzzlePrecedent) {
            controles[i].Resolution = controles[i - 1].Resolution;
            continue;
          }
          puzzlePrecedent = puzzle;
          // Stays empty when the puzzle does not have the simple shape tested below. Such a puzzle
          // is still read by LirePuzzle, only without sharing its draw through this table.
          std::optional<std::pair<PyObject*, std::int64_t>> cle;
          if (PyTuple_CheckExact(puzzle) && PyTuple_GET_SIZE(puzzle) == 2) {
            PyObject* plaquettes = PyTuple_GET_ITEM(puzzle, 0);
            PyObject* cible = PyTuple_GET_ITEM(puzzle, 1);
            int debordement = 0;
            // A target that is not an int, or does not fit in 64 bits, raises nothing here. It
            // only goes without a key, and LirePuzzle then throws the proper error.
            const long long valeur =
                PyLong_Check(cible) ? PyLong_AsLongLongAndOverflow(cible, &debordement) : 0;
            if (PyLong_Check(cible) && debordement == 0 &&
                (PyList_CheckExact(plaquettes) || PyTuple_CheckExact(plaquettes))) {
              // The address is a sound key because the puzzle's tuple holds the tiles and
              // gardePuzzles holds the puzzles, so no other object can take that address during
              // the call.
              cle.emplace(plaquettes, valeur);
              if (const auto lu = dejaLus.find(*cle); lu != dejaLus.end()) {
                controles[i].Resolution = lu->second;
                continue;
              }
            }
          }
          TTirage tirage = LirePuzzle(elements[i], i);
          // Garder stores the counted pointer in the result and gives the verdict an uncounted
          // one. With best, the draw also belongs to the table tirages, but that table ends with
          // the call, so the result needs its own hold on it.
          controles[i].Resolution =
              resultats.Garder(best ? tirages.Pour(std::move(tirage), regles)
                                    : std::make_shared<TResolution>(std::move(tirage), regles));
          if (cle) {
            dejaLus.emplace(*cle, controles[i].Resolution);
          }
        }
        // Judging one answer is short work, so the tasks take 256 at a time and the threads meet
        // less often at the shared counter. The division rounds up: 1,000 answers make 4 tasks,
        // the last one of 232.
        constexpr std::size_t ParTache = 256;
        const std::size_t nbTaches = (controles.size() + ParTache - 1) / ParTache;
        EnParallele(nbTaches, NbTravailleurs(jobs, nbTaches), [&](std::size_t t) {
          // The last task may be short, and the prefetches below are bounded by the same end, so
          // they do not look past it.
          const std::size_t fin = std::min(controles.size(), (t + 1) * ParTache);
          for (std::size_t i = t * ParTache; i < fin; ++i) {
            // The answers' texts lie where Python put them and their draws where they were
            // made: those of the next answers asked for while this one is read, the tiles once
            // their draw is there.
            constexpr std::size_t Avance = 8;
            if (i + Avance < fin) {
              __builtin_prefetch(textes[i + Avance].data());
              __builtin_prefetch(&controles[i + Avance].Resolution->Tirage());
              __builtin_prefetch(&controles[i + Avance].Resolution->Regles());
            }
            if (i + Avance / 2 < fin) {
              __builtin_prefetch(controles[i + Avance / 2].Resolution->Tirage().Plaquettes.data());
            }
            // Each index belongs to one task, so each verdict is written by one thread. The draws
            // that several verdicts share are only read.
            controles[i].Juger(textes[i]);
          }
        });
        // A second pass, begun once all the answers are judged. It goes through the distinct draws
        // and not the answers, so each search is made by one worker, and the verdicts find it
        // through the pointer they already have.
        if (best) {
          const auto& uniques = tirages.Uniques();
          EnParallele(uniques.size(), NbTravailleurs(jobs, uniques.size()),
                      [&](std::size_t i) { uniques[i]->ChercherLeMeilleur(); });
        }
        // Moving the result leaves the verdicts' pointers good: they point to the resolutions
        // themselves, which stay where they were allocated, and not into the vector that holds
        // them.
        return resultats;
      },
      py::arg("answers"), py::arg("puzzles"), py::kw_only(), py::arg("rules") = py::none(),
      py::arg("best") = false, py::arg("jobs") = py::none(),
      "check_many(answers: Sequence[str | bytes], puzzles: Sequence[Puzzle], *, rules: Rules | "
      "None = None, best: bool = False, jobs: int | None = None) -> CheckResults\n\n"
      "check() for each answer and its (tiles, target) pair, in input order, on jobs threads\n"
      "(None: one per CPU this process may use) with the interpreter's lock released. With\n"
      "best=True the best possible of every draw is searched there too (once per draw);\n"
      "otherwise on first request. The result is a sequence of CheckResult, whose fields can also\n"
      "be read for every answer at once: results.valid, results.value, ...");

  m.def(
      "generate",
      [](long long count, const py::object& tiles, const py::object& values,
         const py::object& targets, const std::optional<std::string>& game,
         std::optional<int> large, const py::object& rules, bool exactOnly,
         const py::object& difficulty, int minSteps, const py::object& seed, bool jsonl,
         std::optional<int> jobs) {
        if (count < 0) {
          throw py::value_error("count must be at least 0, not " + std::to_string(count));
        }
        TDemandeDeParties demande;
        // Either argument selects a named draw, and large alone means the British one. Without
        // them, tiles, values, targets and rules describe the draw.
        if (game || large) {
          // A named draw, as --generate --game or --large: its own tiles, targets and rules.
          const std::optional<TJeu> jeu = game ? JeuNomme(*game) : TJeu::Britannique;
          // custom is refused although JeuNomme knows it, because its draw would need a pool of
          // tiles that generate() has no argument for. When jeu is empty, game was given, so it
          // can be read for the message.
          if (!jeu || *jeu == TJeu::Libre) {
            throw py::value_error("game must be british, french, large-set, 24 or krypto, not " +
                                  std::string(py::repr(py::str(*game))));
          }
          // Passing this test means the game is neither british nor large-set, so it was named by
          // the caller and game can be read here too.
          if (large && *jeu != TJeu::Britannique && *jeu != TJeu::AutresGrandes) {
            throw py::value_error("large does not go with game=" +
                                  std::string(py::repr(py::str(*game))));
          }
          if (large && (*large < 0 || *large > 4)) {
            throw py::value_error("large must lie from 0 to 4, not " + std::to_string(*large));
          }
          // These four would contradict the named draw, so giving any of them is an error and they
          // are not quietly ignored. The filters exact_only, difficulty and min_steps are not in
          // the list, as they go with both kinds of draw.
          for (const auto& [argument, nom] : {std::pair{&tiles, "tiles"},
                                              {&values, "values"},
                                              {&targets, "targets"},
                                              {&rules, "rules"}}) {
            if (!argument->is_none()) {
              throw py::value_error(std::string(nom) + " does not go with " +
                                    (game ? "game" : "large") + ": the named draw has its own");
            }
          }
          demande.Jeu.emplace();
          demande.Jeu->Jeu = *jeu;
          demande.Jeu->NbGrandes = large.value_or(2);
        } else {
          if (!tiles.is_none()) {
            const auto nbPlaquettes = LirePlage(tiles, "tiles");
            // Compared while still 64 bits wide, before the conversion to int below, so a huge
            // number cannot be cut down to one that looks valid.
            if (nbPlaquettes.first < 1 || nbPlaquettes.second > MaxPlaquettes) {
              throw py::value_error(DemandeRefusee(TDemandeImpossible::NbPlaquettes));
            }
            demande.NbPlaquettesMin = static_cast<int>(nbPlaquettes.first);
            demande.NbPlaquettesMax = static_cast<int>(nbPlaquettes.second);
          }
          if (!values.is_none()) {
            std::tie(demande.ValeurMin, demande.ValeurMax) = LirePlage(values, "values");
          }
          if (!targets.is_none()) {
            std::tie(demande.CibleMin, demande.CibleMax) = LirePlage(targets, "targets");
          }
          // The number of tiles can differ from one puzzle to the next, so the rules are given the
          // largest here; the range of sizes is carried by NbPlaquettesMin and NbPlaquettesMax.
          demande.Regles = LireRegles(rules).Pour(MaxPlaquettes);
        }
        demande.ExactesSeulement = exactOnly;
        if (!difficulty.is_none()) {
          const auto plage = LirePlage(difficulty, "difficulty");
          // As with tiles, the test comes before the conversion to int. That low is not above high
          // has already been seen to by LirePlage.
          if (plage.first < 0 || plage.second > DifficulteMax) {
            throw py::value_error(DemandeRefusee(TDemandeImpossible::Difficulte));
          }
          demande.DifficulteMin = static_cast<int>(plage.first);
          demande.DifficulteMax = static_cast<int>(plage.second);
        }
        if (minSteps < 0) {
          throw py::value_error("min_steps must be at least 0, not " + std::to_string(minSteps));
        }
        demande.EtapesMin = minSteps;
        // The generator's own check of the finished request, made before any thread starts; an
        // empty result means that the request can run.
        if (const auto refus = DemandePossible(demande)) {
          throw py::value_error(DemandeRefusee(*refus));
        }
        if (!PyLong_Check(seed.ptr()) || PyBool_Check(seed.ptr())) {
          throw py::type_error("seed must be an int, not " + NomDuType(seed));
        }
        // On failure this returns 2^64 - 1, which is also a valid seed, so the returned value
        // cannot show an error by itself and the exception state has to be asked.
        const unsigned long long graine = PyLong_AsUnsignedLongLong(seed.ptr());
        if (PyErr_Occurred()) {
          // Python would raise OverflowError for a negative or too large seed. It is cleared and
          // replaced by a ValueError, as for the other arguments out of range.
          PyErr_Clear();
          throw py::value_error("seed must lie from 0 to 18446744073709551615, not " +
                                std::string(py::str(seed)));
        }
        const auto nombre = static_cast<std::size_t>(count);
        // The lines are written by the workers; the dicts, Python's objects, under the lock.
        std::vector<std::optional<TPartieEtiquetee>> parties(jsonl ? 0 : nombre);
        // Only one of the two vectors has places, according to jsonl. They are sized beforehand,
        // so each worker fills the place of its own rank and needs no lock.
        std::vector<std::optional<std::string>> lignes(jsonl ? nombre : 0);
        const TGenerateurDeParties generateur(demande);
        EnParallele(nombre, NbTravailleurs(jobs, nombre), [&](std::size_t rang) {
          // The seed of a puzzle depends only on the first seed and its rank, so neither the
          // number of threads nor the order in which they finish changes the result. The generator
          // is const and shared by all the workers.
          std::optional<TPartieEtiquetee> partie = generateur.Partie(GraineDuRang(graine, rang));
          if (!jsonl) {
            parties[rang] = std::move(partie);
          } else if (partie) {
            // The JSON text is plain C++ and can be made on a worker; a rank where no puzzle met
            // the filters leaves its place empty.
            lignes[rang] = PartieEnJson(*partie);
          }
        });
        // As a run on one thread: it ends before the first game that found none.
        std::size_t faites = 0;
        // The workers go through all the ranks, so puzzles found after a gap exist but are
        // dropped. With count at 5 and nothing found at rank 3, the list holds ranks 0, 1 and 2.
        while (faites < nombre &&
               (jsonl ? lignes[faites].has_value() : parties[faites].has_value())) {
          ++faites;
        }
        py::list enregistrements(faites);
        // The collector would walk the records made so far again and again, none of them garbage.
        const struct TSansRamasseMiettes {
          // PyGC_Disable returns whether the collector was running. The destructor turns it back
          // on only in that case, and also does so when making a record throws, so a caller who
          // had switched it off finds it still off.
          const bool Actif = PyGC_Disable() != 0;
          ~TSansRamasseMiettes() {
            if (Actif) {
              PyGC_Enable();
            }
          }
        } sansRamasseMiettes;
        for (std::size_t rang = 0; rang < faites; ++rang) {
          // Both vectors are safe to read here without a test, because the count above stopped at
          // the first empty place.
          py::object enregistrement =
              jsonl ? py::str(*lignes[rang]) : Enregistrement(*parties[rang]);
          PyList_SET_ITEM(enregistrements.ptr(), static_cast<Py_ssize_t>(rang),
                          enregistrement.release().ptr());
        }
        return enregistrements;
      },
      py::arg("count"), py::kw_only(), py::arg("tiles") = py::none(),
      py::arg("values") = py::none(), py::arg("targets") = py::none(), py::arg("game") = py::none(),
      py::arg("large") = py::none(), py::arg("rules") = py::none(), py::arg("exact_only") = false,
      py::arg("difficulty") = py::none(), py::arg("min_steps") = 0, py::arg("seed") = 0,
      py::arg("jsonl") = false, py::arg("jobs") = py::none(),
      "generate(count: int, *, tiles: int | tuple[int, int] | None = None, values: tuple[int, "
      "int] | None = None, targets: int | tuple[int, int] | None = None, game: str | None = "
      "None, large: int | None = None, rules: Rules | None = None, exact_only: bool = False, "
      "difficulty: int | tuple[int, int] | None = None, min_steps: int = 0, seed: int = 0, "
      "jsonl: bool = False, jobs: int | None = None) -> list[dict] | list[str]\n\n"
      "count labelled puzzles, the same for the same arguments on every machine and the same\n"
      "records as torvanel-cli --generate --jsonl. Puzzle r is the one of seed seed + r, so a\n"
      "run splits into runs of consecutive seeds. Each draws its number of tiles from tiles\n"
      "(None: 4), each tile from values (None: 1 to 13), its target from targets (None: 24),\n"
      "under the rules; or, with game ('british', 'french', 'large-set', '24', 'krypto'; large:\n"
      "its large tiles, 0 to 4, british by default), the named draw under its own rules. It\n"
      "draws again until it meets the filters: exact_only, a difficulty range, at least\n"
      "min_steps steps in a simplest best answer. A puzzle that meets none within 1,000 draws\n"
      "ends the list there.\n\n"
      "Each record is a dict, torvanel-cli's JSON record read: nums (the tiles), target, then\n"
      "the labels of the exact search under the rules: exact, best (the best values),\n"
      "distance (None when nothing is kept), solutions (the expressions kept), distinct (the\n"
      "different calculations), steps (the fewest), difficulty, simplest and simplest_steps (a\n"
      "simplest best calculation and its steps), seed. Values are ints, a fraction a\n"
      "Fraction. With jsonl=True, each record is that JSON line itself\n"
      "(without its line end), byte for byte the terminal's. Made on jobs\n"
      "threads (None: one per CPU this process may use), the interpreter's lock released.");
}
