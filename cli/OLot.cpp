#include "cli/OLot.h"

#include <cassert>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <queue>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "cli/ULecteurLignes.h"
#include "cli/UProgression.h"
#include "cli/UStatutsSortie.h"
#include "cli/UTirage.h"

namespace torvanel {

namespace {

// Lines in flight per worker: enough for the others to go on while one solves a slow draw at
// the head of the window.
constexpr std::size_t PlacesParTache = 16;

// One input line on its way through the batch.
struct TPlace {
  std::uint64_t Ligne;
  std::uint64_t OctetsLus;
  std::optional<TTirage> Tirage;
  std::string Texte;  // the result line, or the error for a line that holds no draw
  bool Prete;
};

TLigneTirage Lire(const TLigne& ligne) {
  if (ligne.Tronquee) {
    return {std::nullopt, "longer than " + std::to_string(TLecteurLignes::LongueurMax) + " bytes"};
  }
  return LireTirage(ligne.Texte);
}

class TLot {
 public:
  TLot(const TOptionsLot& options, std::ostream& sortie, std::ostream& erreurs,
       std::optional<TProgression>& progression)
      : FOptions(options),
        FSortie(sortie),
        FErreurs(erreurs),
        FProgression(progression),
        FTailleFenetre(PlacesParTache * static_cast<std::size_t>(options.NbTaches)) {}

  int Executer(TLecteurLignes& lecteur);

 private:
  bool Deposer(TPlace place);
  void Terminer();
  void Travailler(std::stop_token arret);
  void EcrirePretes();
  void Ecrire(const TPlace& place);
  void Arreter();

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
  bool FLignesEnErreur = false;
  std::exception_ptr FEchec;
  // Last, so that the workers stop before anything they use is destroyed.
  std::vector<std::jthread> FTaches;
};

int TLot::Executer(TLecteurLignes& lecteur) {
  for (int i = 0; i < FOptions.NbTaches; ++i) {
    FTaches.emplace_back([this](std::stop_token arret) { Travailler(arret); });
  }
  // Step 1. Read while the output can still be written.
  while (const std::optional<TLigne> ligne = lecteur.Lire()) {
    TLigneTirage lue = Lire(*ligne);
    if (!lue.Tirage && lue.Erreur.empty()) {
      continue;  // a blank line or a comment
    }
    const bool prete = !lue.Tirage;  // an error has nothing to solve
    if (!Deposer({ligne->Numero, ligne->OctetsLus, std::move(lue.Tirage), std::move(lue.Erreur),
                  prete})) {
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
    FErreurs << "torvanel-cli: the input could not be read\n";
    FLignesEnErreur = true;
  }
  if (FEcritureImpossible || !FSortie.flush()) {
    FErreurs << "torvanel-cli: cannot write the output\n";
    return SortieErreurEcriture;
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

void TLot::Travailler(std::stop_token arret) {
  for (;;) {
    TPlace* place = nullptr;
    {
      std::unique_lock verrou(FVerrou);
      if (!FTravail.wait(verrou, arret, [this] { return !FAFaire.empty() || FArret; }) || FArret) {
        return;
      }
      place = FAFaire.front();
      FAFaire.pop();
    }
    // The place's draw is not touched by anyone else until the place is ready.
    try {
      std::string resultat =
          ResultatTirage(*place->Tirage, FOptions.Selection, FOptions.Expression);
      std::lock_guard verrou(FVerrou);
      place->Texte = std::move(resultat);
      place->Prete = true;
      EcrirePretes();
    } catch (...) {
      std::lock_guard verrou(FVerrou);
      FEchec = std::current_exception();
      Arreter();
      return;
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
  if (FFenetre.empty() && !FArret && !FSortie.flush()) {
    FEcritureImpossible = true;
    Arreter();
  }
  if (avancee) {
    FPlaceLibre.notify_all();
  }
}

// With the lock held: nothing more is read, solved or written.
void TLot::Arreter() {
  FArret = true;
  FPlaceLibre.notify_all();
  FTravail.notify_all();
}

void TLot::Ecrire(const TPlace& place) {
  if (!place.Tirage) {
    if (FProgression) {
      FProgression->Effacer();
    }
    FErreurs << "torvanel-cli: line " << place.Ligne << ": " << place.Texte << '\n';
    FLignesEnErreur = true;
  } else if (!(FSortie << place.Texte << '\n')) {
    FEcritureImpossible = true;
    Arreter();
  }
  if (FProgression) {
    FProgression->Avancer(place.Ligne, place.OctetsLus);
  }
}

// The standard input is tied to the standard output, which it flushes before every read: from
// the reading thread, while a worker may be writing. The batch flushes its output itself, so the
// tie is undone for its duration.
class TSansAttache {
 public:
  explicit TSansAttache(std::istream& flux) : FFlux(flux), FAttache(flux.tie(nullptr)) {}
  ~TSansAttache() { FFlux.tie(FAttache); }
  TSansAttache(const TSansAttache&) = delete;
  TSansAttache& operator=(const TSansAttache&) = delete;

 private:
  std::istream& FFlux;
  std::ostream* FAttache;
};

}  // namespace

int ExecuterLot(const TOptionsLot& options, const TEntreeLot& entree, std::ostream& sortie,
                std::ostream& erreurs) {
  assert(options.NbTaches >= 1);
  std::optional<TProgression> progression;
  if (entree.Progression) {
    progression.emplace(erreurs, entree.Taille);
  }
  const TSansAttache sansAttache(entree.Flux);
  TLecteurLignes lecteur(entree.Flux);
  TLot lot(options, sortie, erreurs, progression);
  return lot.Executer(lecteur);
}

}  // namespace torvanel
