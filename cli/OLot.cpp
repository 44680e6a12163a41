#include "cli/OLot.h"

#include <algorithm>
#include <cassert>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <queue>
#include <stop_token>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/OJeux.h"
#include "cli/UGardes.h"
#include "cli/UInterruption.h"
#include "cli/ULecteurLignes.h"
#include "cli/UMessages.h"
#include "cli/UProgression.h"
#include "cli/UStatutsSortie.h"
#include "cli/UTirage.h"
#include "cli/UVerificationLot.h"
#include "common/UTraduction.h"

namespace torvanel {

namespace {

// Lines in flight per worker: enough for the others to go on while one solves a slow draw at
// the head of the window.
constexpr std::size_t PlacesParTache = 16;
// The most lines a worker takes at once, a run of draws with the same tiles: a tile set's games.
constexpr std::size_t MaxSerie = 1024;
// Room in flight for a whole run per worker, up to this many workers, and for two more runs
// being read; past it, a tile set's games keep this many workers busy.
constexpr std::size_t MaxTachesParSerie = 16;

std::size_t TailleFenetre(int nbTaches) {
  const auto taches = static_cast<std::size_t>(nbTaches);
  return PlacesParTache * taches + (std::min(taches, MaxTachesParSerie) + 2) * MaxSerie;
}

// One input line on its way through the batch.
struct TPlace {
  std::uint64_t Ligne;
  std::uint64_t OctetsLus;
  std::optional<TTirage> Tirage;
  std::string Texte;  // the result line, or the error for a line that holds no draw
  bool Prete;
  std::string Reponse;  // with --check, the player's answer to the draw
};

TLigneVerification Lire(const TLigne& ligne, bool verification, int nbPlaquettes) {
  if (ligne.Tronquee) {
    return {std::nullopt, "",
            Completer(_("longer than %1 bytes"), {std::to_string(TLecteurLignes::LongueurMax)})};
  }
  if (verification) {
    return LireVerification(ligne.Texte, nbPlaquettes);
  }
  TLigneTirage lue = LireTirage(ligne.Texte, nbPlaquettes);
  return {std::move(lue.Tirage), "", std::move(lue.Erreur)};
}

class TLot {
 public:
  TLot(const TOptionsLot& options, std::ostream& sortie, std::ostream& erreurs,
       std::optional<TProgression>& progression)
      : FOptions(options),
        FSortie(sortie),
        FErreurs(erreurs),
        FProgression(progression),
        FTailleFenetre(TailleFenetre(options.NbTaches)) {}

  int Executer(TLecteurLignes& lecteur);

 private:
  bool Demarrer();
  bool Deposer(TPlace place);
  void Terminer();
  void Travailler(std::stop_token arret);
  void Servir(std::stop_token arret);
  void EcrirePretes();
  void Ecrire(const TPlace& place);
  template <typename TOperation>
  void Sortir(TOperation operation);
  void Vider();
  void Arreter();
  int Conclure();

  const TOptionsLot& FOptions;
  std::ostream& FSortie;
  std::ostream& FErreurs;
  std::optional<TProgression>& FProgression;
  const std::size_t FTailleFenetre;

  std::mutex FVerrou;
  std::condition_variable_any FTravail;  // a draw is queued, or the batch stops
  std::condition_variable FPlaceLibre;   // a place was written out, or the batch stops
  // The lines in flight, oldest first. A deque keeps the places where they are as it grows and
  // shrinks at its ends, so a worker may fill its place without holding the lock while solving.
  std::deque<TPlace> FFenetre;
  std::queue<TPlace*> FAFaire;
  bool FArret = false;  // the output failed or a worker did: nothing more is read or written
  bool FEcritureImpossible = false;
  int FRaisonEcriture = 0;  // errno after the failed write, 0 if it told none
  bool FLignesEnErreur = false;
  std::uint64_t FLignesLues = 0;  // all answered once the lines in flight are out
  std::exception_ptr FEchec;
  // Last, so that the workers stop before anything they use is destroyed.
  std::vector<std::jthread> FTaches;
};

int TLot::Executer(TLecteurLignes& lecteur) {
  if (!Demarrer()) {
    return SortieMemoireEpuisee;
  }
  // Step 1. Read while the output can still be written, until a signal comes.
  for (std::optional<TLigne> ligne; TInterruptions::Signal() == 0 && (ligne = lecteur.Lire());) {
    // An input stopped by a signal ends where the signal found it, maybe within a line: that
    // line is left whole to the resumed run. Only the real end of the input ends a last line.
    if (!ligne->Terminee && TInterruptions::Signal() != 0) {
      break;
    }
    FLignesLues = ligne->Numero;
    TLigneVerification lue = Lire(*ligne, FOptions.Verification, FOptions.Regles.NbPlaquettes);
    if (!lue.Tirage && lue.Erreur.empty()) {
      continue;  // a blank line or a comment
    }
    const bool prete = !lue.Tirage;  // an error has nothing to solve
    if (!Deposer({ligne->Numero, ligne->OctetsLus, std::move(lue.Tirage), std::move(lue.Erreur),
                  prete, std::move(lue.Reponse)})) {
      break;
    }
  }
  // Step 2. Let the lines in flight out, then stop the workers.
  Terminer();
  if (FProgression) {
    FProgression->Effacer();
  }
  if (FEchec) {
    std::rethrow_exception(FEchec);
  }
  if (lecteur.EnErreur()) {
    FErreurs << "torvanel-cli: " << _("the input could not be read") << '\n';
    FLignesEnErreur = true;
  }
  return Conclure();
}

// Starts the workers, as many as can start: a thread that cannot start is no reason to stop
// while another runs. False, the reason said, when not one can.
bool TLot::Demarrer() {
  for (int i = 0; i < FOptions.NbTaches; ++i) {
    try {
      FTaches.emplace_back([this](std::stop_token arret) { Travailler(arret); });
    } catch (const std::system_error& erreur) {
      if (FTaches.empty()) {
        FErreurs << "torvanel-cli: "
                 << Completer(_("cannot start a thread: %1"), {erreur.code().message()}) << '\n';
        return false;
      }
      break;
    } catch (const std::bad_alloc&) {
      if (FTaches.empty()) {
        throw;
      }
      break;
    }
  }
  return true;
}

// Once the workers have stopped: the last flush, then the status, said on the error stream.
int TLot::Conclure() {
  if (!FEcritureImpossible) {
    Vider();
  }
  if (FEcritureImpossible) {
    FErreurs << "torvanel-cli: " << EcritureImpossible(FRaisonEcriture) << '\n';
    return SortieErreurEcriture;
  }
  if (const int signal = TInterruptions::Signal()) {
    FErreurs << "torvanel-cli: "
             << Completer(_n("interrupted by %1: %2 input line answered, resume from line %3",
                             "interrupted by %1: %2 input lines answered, resume from line %3",
                             FLignesLues),
                          {NomSignal(signal), std::to_string(FLignesLues),
                           std::to_string(FLignesLues + 1)})
             << '\n';
    return SortieSignal + signal;
  }
  return FLignesEnErreur ? SortieLignesEnErreur : 0;
}

// Waits for room in the window; false once the batch stops.
bool TLot::Deposer(TPlace place) {
  std::unique_lock verrou(FVerrou);
  FPlaceLibre.wait(verrou, [this] { return FFenetre.size() < FTailleFenetre || FArret; });
  if (FArret) {
    return false;
  }
  TPlace& deposee = FFenetre.emplace_back(std::move(place));
  if (deposee.Prete) {
    EcrirePretes();
  } else {
    FAFaire.push(&deposee);
    FTravail.notify_one();
  }
  return !FArret;
}

void TLot::Terminer() {
  {
    std::unique_lock verrou(FVerrou);
    FPlaceLibre.wait(verrou, [this] { return FFenetre.empty() || FArret; });
  }
  for (std::jthread& tache : FTaches) {
    tache.request_stop();
  }
  FTaches.clear();
}

// A worker: whatever it throws (memory that runs out anywhere in it) stops the batch, which
// says why; nothing escapes the thread, which would end the program without a word.
void TLot::Travailler(std::stop_token arret) {
  try {
    Servir(arret);
  } catch (...) {
    std::lock_guard verrou(FVerrou);
    FEchec = std::current_exception();
    Arreter();
  }
}

// Takes the draw queued first and those queued after it with the same tiles: a run, answered
// together (cli/OJeux.h).
void TLot::Servir(std::stop_token arret) {
  TJeux jeux(FOptions.Selection, FOptions.Expression, FOptions.Noter, FOptions.Regles);
  TVerificateur verificateur;
  std::vector<TPlace*> serie;
  for (;;) {
    serie.clear();
    {
      std::unique_lock verrou(FVerrou);
      if (!FTravail.wait(verrou, arret, [this] { return !FAFaire.empty() || FArret; }) || FArret) {
        return;
      }
      do {
        serie.push_back(FAFaire.front());
        FAFaire.pop();
      } while (!FAFaire.empty() && serie.size() < MaxSerie &&
               FAFaire.front()->Tirage->Plaquettes == serie.front()->Tirage->Plaquettes);
    }
    // The places' draws are not touched by anyone else until the places are ready.
    {
      const auto [min, max] = std::minmax_element(
          serie.begin(), serie.end(),
          [](const TPlace* a, const TPlace* b) { return a->Tirage->Cible < b->Tirage->Cible; });
      if (!FOptions.Verification) {
        jeux.Preparer(serie.front()->Tirage->Plaquettes, (*min)->Tirage->Cible,
                      (*max)->Tirage->Cible, serie.size());
      }
      std::vector<std::string> resultats;
      resultats.reserve(serie.size());
      for (const TPlace* place : serie) {
        resultats.push_back(FOptions.Verification
                                ? verificateur.Resultat(*place->Tirage, place->Reponse)
                                : jeux.Resultat(*place->Tirage));
      }
      std::lock_guard verrou(FVerrou);
      for (std::size_t i = 0; i < serie.size(); ++i) {
        serie[i]->Texte = std::move(resultats[i]);
        serie[i]->Prete = true;
      }
      EcrirePretes();
    }
  }
}

// With the lock held: writes out the completed places from the oldest on.
void TLot::EcrirePretes() {
  bool avancee = false;
  while (!FArret && !FFenetre.empty() && FFenetre.front().Prete) {
    Ecrire(FFenetre.front());
    FFenetre.pop_front();
    avancee = true;
  }
  // Nothing left in flight: what was written goes out now rather than waiting for more, so
  // that a program feeding one line at a time gets its answer.
  if (FFenetre.empty() && !FArret) {
    Vider();
  }
  if (avancee) {
    FPlaceLibre.notify_all();
  }
}

// With the lock held (or once the workers have stopped), on the thread that writes: one operation
// on the output. A failure stops the batch with the reason the failed write left in errno, read
// on this thread before anything else can change it.
template <typename TOperation>
void TLot::Sortir(TOperation operation) {
  if (!operation()) {
    FRaisonEcriture = errno;
    FEcritureImpossible = true;
    Arreter();
  }
}

void TLot::Vider() {
  Sortir([this]() -> std::ostream& { return FSortie.flush(); });
}

// With the lock held: nothing more is read, solved or written.
void TLot::Arreter() {
  FArret = true;
  FPlaceLibre.notify_all();
  FTravail.notify_all();
}

void TLot::Ecrire(const TPlace& place) {
  if (!place.Tirage) {
    Vider();  // the lines before it first
    if (FProgression) {
      FProgression->Effacer();
    }
    FErreurs << "torvanel-cli: "
             << Completer(_("line %1: %2"), {std::to_string(place.Ligne), place.Texte}) << '\n';
    FLignesEnErreur = true;
  } else {
    Sortir([&]() -> std::ostream& { return FSortie << place.Texte << '\n'; });
  }
  if (FProgression) {
    FProgression->Avancer(place.Ligne, place.OctetsLus);
  }
}

// The standard input and error are tied to the standard output, which they flush before each
// read or write of their own: from whichever thread, while a worker may be writing, and where a
// failed write would go unseen. The batch flushes its output itself (before an error line, as the
// tie would), so the ties are undone for its duration.
class TSansAttache {
 public:
  explicit TSansAttache(std::ios& flux) : FFlux(flux), FAttache(flux.tie(nullptr)) {}
  ~TSansAttache() { FFlux.tie(FAttache); }
  TSansAttache(const TSansAttache&) = delete;
  TSansAttache& operator=(const TSansAttache&) = delete;

 private:
  std::ios& FFlux;
  std::ostream* FAttache;
};

// The guards make a failed write to the output throw (cli/UGardes.h), and the exception of a
// worker's write would reach the calling thread without the write's reason: while the batch
// runs, it checks each write itself. A stream that has failed gets no exceptions back, since
// they would be thrown at once, and the batch has said why it failed.
class TSortieSansExceptions {
 public:
  explicit TSortieSansExceptions(std::ostream& flux) : FFlux(flux), FExceptions(flux.exceptions()) {
    FFlux.exceptions(std::ios::goodbit);
  }
  ~TSortieSansExceptions() {
    if ((FFlux.rdstate() & FExceptions) == 0) {
      FFlux.exceptions(FExceptions);
    }
  }
  TSortieSansExceptions(const TSortieSansExceptions&) = delete;
  TSortieSansExceptions& operator=(const TSortieSansExceptions&) = delete;

 private:
  std::ostream& FFlux;
  std::ios::iostate FExceptions;
};

}  // namespace

int ExecuterLot(const TOptionsLot& options, const TEntreeLot& entree, std::ostream& sortie,
                std::ostream& erreurs) {
  assert(options.NbTaches >= 1);
  std::optional<TInterruptions> interruptions;
  if (entree.Interruptions) {
    interruptions.emplace();
  }
  std::optional<TProgression> progression;
  if (entree.Progression) {
    progression.emplace(erreurs, entree.Taille);
  }
  const TSansAttache entreeSansAttache(entree.Flux);
  const TSansAttache erreursSansAttache(erreurs);
  const TSortieSansExceptions sansExceptions(sortie);
  TLecteurLignes lecteur(entree.Flux);
  TLot lot(options, sortie, erreurs, progression);
  return lot.Executer(lecteur);
}

}  // namespace torvanel
