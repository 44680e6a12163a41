#include "cli/UGenerationDeParties.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "cli/UInterruption.h"
#include "cli/UMessages.h"
#include "cli/UStatutsSortie.h"
#include "common/UPartieEnJson.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"
#include "jeu/UTirageAuSort.h"

namespace torvanel {

namespace {

// Ranks a worker takes at a time: enough that the lock is rare, few enough that the first lines
// come soon even for six tiles under every tile and fractions.
constexpr std::uint64_t TailleDuBloc = 64;

struct TBloc {
  std::string Lignes;
  std::uint64_t NbParties = 0;
  bool Abandon = false;  // the game after the last one written gave up
};

class TGeneration {
 public:
  TGeneration(const TDemandeDeParties& demande, std::uint64_t graine, std::uint64_t nombre,
              int nbTaches)
      : FGenerateur(demande),
        FGraine(graine),
        FNombre(nombre),
        FNbBlocs((nombre + TailleDuBloc - 1) / TailleDuBloc),
        FNbTaches(nbTaches),
        FFenetre(4 * static_cast<std::uint64_t>(nbTaches)) {}

  int Executer(std::ostream& sortie, std::ostream& erreurs);

 private:
  TBloc Faire(std::uint64_t bloc) const;
  void Travailler();
  std::optional<TBloc> Attendre(std::uint64_t bloc);
  void Arreter();

  const TGenerateurDeParties FGenerateur;  // shared by the workers, with the draws labelled
  const std::uint64_t FGraine;
  const std::uint64_t FNombre;
  const std::uint64_t FNbBlocs;
  const int FNbTaches;
  const std::uint64_t FFenetre;  // blocks made ahead of the one written

  std::mutex FVerrou;
  std::condition_variable FFait;   // a block is done, or a worker failed
  std::condition_variable FPlace;  // a block is written, or the run stops
  std::map<std::uint64_t, TBloc> FFaits;
  std::uint64_t FSuivant = 0;  // the next block to make
  std::uint64_t FEcrits = 0;   // the blocks written
  bool FArret = false;
  std::exception_ptr FEchec;  // a worker's, thrown again on the calling thread
};

TBloc TGeneration::Faire(std::uint64_t bloc) const {
  TBloc fait;
  const std::uint64_t debut = bloc * TailleDuBloc;
  const std::uint64_t fin = std::min(FNombre, debut + TailleDuBloc);
  for (std::uint64_t rang = debut; rang < fin; ++rang) {
    const std::optional<TPartieEtiquetee> partie = FGenerateur.Partie(GraineDuRang(FGraine, rang));
    if (!partie) {
      fait.Abandon = true;
      break;
    }
    fait.Lignes += PartieEnJson(*partie);
    fait.Lignes += '\n';
    ++fait.NbParties;
  }
  return fait;
}

void TGeneration::Travailler() {
  try {
    for (;;) {
      std::uint64_t bloc = 0;
      {
        std::unique_lock verrou(FVerrou);
        FPlace.wait(verrou, [this] {
          return FArret || FSuivant >= FNbBlocs || FSuivant < FEcrits + FFenetre;
        });
        if (FArret || FSuivant >= FNbBlocs) {
          return;
        }
        bloc = FSuivant++;
      }
      TBloc fait = Faire(bloc);
      const std::lock_guard verrou(FVerrou);
      FFaits.emplace(bloc, std::move(fait));
      FFait.notify_all();
    }
  } catch (...) {
    const std::lock_guard verrou(FVerrou);
    if (!FEchec) {
      FEchec = std::current_exception();
    }
    FArret = true;
    FFait.notify_all();
    FPlace.notify_all();
  }
}

// The block once made; none when a worker failed.
std::optional<TBloc> TGeneration::Attendre(std::uint64_t bloc) {
  std::unique_lock verrou(FVerrou);
  FFait.wait(verrou, [&] { return FEchec || FFaits.count(bloc) > 0; });
  if (FEchec) {
    return std::nullopt;
  }
  TBloc fait = std::move(FFaits.at(bloc));
  FFaits.erase(bloc);
  FEcrits = bloc + 1;
  FPlace.notify_all();
  return fait;
}

void TGeneration::Arreter() {
  const std::lock_guard verrou(FVerrou);
  FArret = true;
  FPlace.notify_all();
}

int TGeneration::Executer(std::ostream& sortie, std::ostream& erreurs) {
  std::vector<std::thread> travailleurs;
  // Whatever ends the run, a failed write among them, the workers stop before it is told.
  struct TFin {
    TGeneration& Generation;
    std::vector<std::thread>& Travailleurs;
    ~TFin() {
      Generation.Arreter();
      for (std::thread& travailleur : Travailleurs) {
        travailleur.join();
      }
    }
  } fin{*this, travailleurs};
  for (int i = 0; i < FNbTaches; ++i) {
    try {
      travailleurs.emplace_back([this] { Travailler(); });
    } catch (const std::system_error&) {
      if (travailleurs.empty()) {
        throw std::bad_alloc();  // no thread at all: the status of exhausted memory
      }
      break;  // those that started do the work
    }
  }

  std::uint64_t ecrites = 0;
  for (std::uint64_t bloc = 0; bloc < FNbBlocs; ++bloc) {
    std::optional<TBloc> fait = Attendre(bloc);
    if (!fait) {
      break;
    }
    sortie << fait->Lignes;
    ecrites += fait->NbParties;
    if (fait->Abandon) {
      sortie.flush();
      erreurs << "torvanel-cli: "
              << Completer(_("%1 of %2 games written: none of %3 draws of seed %4 met the filters"),
                           {std::to_string(ecrites), std::to_string(FNombre),
                            std::to_string(MaxEssaisParPartie),
                            std::to_string(GraineDuRang(FGraine, ecrites))})
              << '\n';
      return SortieFourchetteImpossible;
    }
    if (const int signal = TInterruptions::Signal(); signal != 0 && ecrites < FNombre) {
      sortie.flush();
      erreurs << "torvanel-cli: "
              << Completer(
                     _n("interrupted by %1: %2 game written; the others: --seed %3 --generate %4",
                        "interrupted by %1: %2 games written; the others: --seed %3 --generate %4",
                        ecrites),
                     {NomSignal(signal), std::to_string(ecrites),
                      std::to_string(GraineDuRang(FGraine, ecrites)),
                      std::to_string(FNombre - ecrites)})
              << '\n';
      return SortieSignal + signal;
    }
  }
  {
    const std::lock_guard verrou(FVerrou);
    if (FEchec) {
      std::rethrow_exception(FEchec);
    }
  }
  return 0;
}

}  // namespace

std::optional<std::string> LireJeuDeLaLigne(const TLigneDeCommande& ligne,
                                            std::optional<TDemandeDeTirage>& jeu) {
  const std::optional<std::string> nom = ligne.Texte("--game");
  const std::optional<std::int64_t> grandes = ligne.Entier("--large");
  if (!nom && !grandes) {
    return std::nullopt;
  }
  const std::optional<TJeu> nomme = nom ? JeuNomme(*nom) : TJeu::Britannique;
  if (!nomme || *nomme == TJeu::Libre) {
    return Completer(
        _("%1 takes %2, got %3"),
        {"--game", _("a game: british, french, large-set, 24 or krypto"), Citer(*nom)});
  }
  if (grandes && *nomme != TJeu::Britannique && *nomme != TJeu::AutresGrandes) {
    return Completer(_("%1 does not go with %2"), {"--large", "--game " + *nom});
  }
  jeu.emplace();
  jeu->Jeu = *nomme;
  jeu->NbGrandes = static_cast<int>(grandes.value_or(2));
  return std::nullopt;
}

int GenererDesParties(const TLigneDeCommande& ligne, const TEntreeLot& entree, std::ostream& sortie,
                      std::ostream& erreurs) {
  TDemandeDeParties demande;
  if (const std::optional<std::string> faute = LireJeuDeLaLigne(ligne, demande.Jeu)) {
    return SignalerFautes({*faute}, ligne.Mode(), erreurs);
  }
  // A named draw has its own tiles, targets and rules.
  for (const char* option :
       {"--tiles", "--values", "--targets", "--every-tile", "--fractions", "--negative-steps"}) {
    if (demande.Jeu && ligne.Donnee(option)) {
      return SignalerFautes({Completer(_("%1 does not go with %2"),
                                       {option, ligne.Donnee("--game") ? "--game" : "--large"})},
                            ligne.Mode(), erreurs);
    }
  }
  if (const auto plaquettes = ligne.Intervalle("--tiles")) {
    demande.NbPlaquettesMin = static_cast<int>(plaquettes->first);
    demande.NbPlaquettesMax = static_cast<int>(plaquettes->second);
  }
  if (const auto valeurs = ligne.Intervalle("--values")) {
    demande.ValeurMin = valeurs->first;
    demande.ValeurMax = valeurs->second;
  }
  if (const auto cibles = ligne.Intervalle("--targets")) {
    demande.CibleMin = cibles->first;
    demande.CibleMax = cibles->second;
  }
  demande.Regles = ligne.Regles();
  demande.ExactesSeulement = ligne.Donnee("--exact");
  if (const auto difficulte = ligne.Intervalle("--difficulty")) {
    demande.DifficulteMin = static_cast<int>(difficulte->first);
    demande.DifficulteMax = static_cast<int>(difficulte->second);
  }
  demande.EtapesMin = static_cast<int>(ligne.Entier("--min-steps").value_or(0));
  const std::optional<std::uint64_t> graineDonnee = ligne.Naturel("--seed");
  const std::uint64_t graine = graineDonnee ? *graineDonnee : GraineDuSysteme();
  if (!graineDonnee) {
    erreurs << "torvanel-cli: " << Completer(_("seed %1"), {std::to_string(graine)}) << '\n';
  }
  const int nbTaches = static_cast<int>(ligne.Entier("--jobs").value_or(
      static_cast<std::int64_t>(std::max(1u, std::thread::hardware_concurrency()))));
  std::optional<TInterruptions> interruptions;
  if (entree.Interruptions) {
    interruptions.emplace();
  }
  TGeneration generation(demande, graine, static_cast<std::uint64_t>(*ligne.Entier("--generate")),
                         nbTaches);
  return generation.Executer(sortie, erreurs);
}

}  // namespace torvanel
