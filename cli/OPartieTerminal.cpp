#include "cli/OPartieTerminal.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>

#include "cli/UMessages.h"
#include "cli/UStatutsSortie.h"
#include "common/UPartage.h"
#include "common/UTextesDuJeu.h"
#include "common/UTraduction.h"

namespace torvanel {

namespace {

// The prompt, with the seconds left when there is a clock; a fixed width, so that rewriting it
// leaves what the player typed after it in place.
std::string Invite(std::optional<int> secondesRestantes) {
  if (!secondesRestantes) {
    return "> ";
  }
  char secondes[16];
  std::snprintf(secondes, sizeof secondes, "%3d", std::max(*secondesRestantes, 0));
  return Completer(_("[%1 s] > "), {secondes});
}

// The prompt on a terminal, rewritten each second while the player types. Every write to the
// terminal, the game's own included, goes through Ecrire, under one lock.
class TCompteARebours {
 public:
  TCompteARebours(std::ostream& terminal, std::optional<int> secondes, const THorloge& horloge,
                  std::chrono::milliseconds intervalle)
      : FTerminal(terminal),
        FSecondes(secondes),
        FHorloge(horloge),
        FIntervalle(intervalle),
        FDebut(horloge()) {
    if (FSecondes) {
      FTache = std::jthread([this](std::stop_token arret) { Decompter(arret); });
    }
  }
  ~TCompteARebours() {
    if (FTache.joinable()) {
      FTache.request_stop();
      FReveil.notify_all();
    }
  }

  // Writes the prompt, which the countdown then keeps up to date.
  void Inviter() {
    std::lock_guard verrou(FVerrou);
    FTerminal << Invite(Restantes()) << std::flush;
    FInvite = true;
  }
  // Once a line is read: the line the terminal moved to is cleared of any countdown.
  void Lue() {
    std::lock_guard verrou(FVerrou);
    if (FEcritApresLecture) {
      FTerminal << "\r\033[K" << std::flush;
    }
    FInvite = false;
    FEcritApresLecture = false;
  }

 private:
  std::optional<int> Restantes() const {
    if (!FSecondes) {
      return std::nullopt;
    }
    const auto ecoulees = std::chrono::duration_cast<std::chrono::seconds>(FHorloge() - FDebut);
    return *FSecondes - static_cast<int>(ecoulees.count());
  }

  void Decompter(std::stop_token arret) {
    std::unique_lock verrou(FVerrou);
    while (!FReveil.wait_for(verrou, arret, FIntervalle, [] { return false; })) {
      if (arret.stop_requested()) {
        return;
      }
      if (FInvite) {
        // Save the cursor, rewrite the prompt at the start of the line, put the cursor back.
        FTerminal << "\0337\r" << Invite(Restantes()) << "\0338" << std::flush;
        FEcritApresLecture = true;
      }
    }
  }

  std::ostream& FTerminal;
  std::optional<int> FSecondes;
  const THorloge& FHorloge;
  std::chrono::milliseconds FIntervalle;
  std::chrono::steady_clock::time_point FDebut;
  std::mutex FVerrou;
  std::condition_variable_any FReveil;
  bool FInvite = false;
  bool FEcritApresLecture = false;
  std::jthread FTache;  // last, so that it stops before the rest goes
};

}  // namespace

int JouerAuTerminal(TPartie& partie, const TOptionsPartieTerminal& options, std::istream& entree,
                    std::ostream& sortie, std::ostream& erreurs) {
  const TTirage& tirage = partie.Tirage();
  std::string tuiles;
  for (const std::int64_t plaquette : tirage.Plaquettes) {
    tuiles += (tuiles.empty() ? "" : " ") + std::to_string(plaquette);
  }
  sortie << Completer(_("Tiles: %1\nTarget: %2\nSeed: %3\n"),
                      {tuiles, std::to_string(tirage.Cible), std::to_string(options.Graine)})
         << Traduire(TexteCommentRepondre);
  if (partie.Secondes()) {
    sortie << ' '
           << Completer(_n("You have %1 second.", "You have %1 seconds.",
                           static_cast<std::uint64_t>(*partie.Secondes())),
                        {std::to_string(*partie.Secondes())});
  }
  sortie << std::endl;

  const auto debut = options.Horloge();
  std::optional<TCompteARebours> compte;
  if (options.Terminal && !options.Editeur) {
    compte.emplace(erreurs, partie.Secondes(), options.Horloge, options.Intervalle);
    compte->Inviter();
  }
  const auto juger = [&](const std::string& reponse) {
    const auto ecoulees = options.Horloge() - debut;
    const bool horsDelai = partie.Secondes() && ecoulees > std::chrono::seconds(*partie.Secondes());
    compte.reset();
    const TVerdict verdict = partie.Juger(reponse, horsDelai);
    for (const std::string& texte : LignesDuVerdict(verdict, Traduire)) {
      sortie << texte << '\n';
    }
    if (options.Jour) {
      const auto secondes = std::chrono::duration_cast<std::chrono::seconds>(ecoulees).count();
      sortie << '\n';
      for (const std::string& texte : LignesDuPartage(
               ResultatDuJour(*options.Jour, verdict, secondes), options.AdressePage, Traduire)) {
        sortie << texte << '\n';
      }
    }
    sortie << std::flush;
    if (!verdict.Reponse.Valide()) {
      erreurs << "torvanel-cli: " << TexteFaute(verdict.Reponse.Faute, Traduire) << '\n';
      return SortieLignesEnErreur;
    }
    return 0;
  };
  const auto lireLigne = [&]() -> std::optional<std::string> {
    if (options.Editeur) {
      const auto invite = [&] {
        if (!partie.Secondes()) {
          return Invite(std::nullopt);
        }
        const auto ecoulees =
            std::chrono::duration_cast<std::chrono::seconds>(options.Horloge() - debut);
        return Invite(*partie.Secondes() - static_cast<int>(ecoulees.count()));
      };
      return options.Editeur->Lire(invite, options.Intervalle);
    }
    std::string ligne;
    return std::getline(entree, ligne) ? std::optional(ligne) : std::nullopt;
  };
  std::string etapes;  // the step lines given so far, until a line without one
  while (std::optional<std::string> lue = lireLigne()) {
    std::string& ligne = *lue;
    if (compte) {
      compte->Lue();
    }
    if (!ligne.empty() && ligne.back() == '\r') {
      ligne.pop_back();
    }
    const std::size_t debutTexte = ligne.find_first_not_of(" \t");
    const bool vide = debutTexte == std::string::npos;
    if (!vide && ligne[debutTexte] == '?' &&
        ligne.find_first_not_of(" \t", debutTexte + 1) == std::string::npos) {
      const std::optional<TIndice> indice = partie.IndiceSuivant();
      sortie << (indice ? TexteIndice(*indice, Traduire) : std::string(_("No more hints")))
             << std::endl;
    } else if (!vide && ligne.find('=') != std::string::npos) {
      etapes += ligne + '\n';
    } else if (!vide || !etapes.empty()) {
      // An expression is judged at once, the steps at the empty line after them.
      return juger(vide ? etapes : etapes + ligne);
    }
    if (compte) {
      compte->Inviter();
    }
  }
  if (!etapes.empty()) {
    return juger(etapes);
  }
  compte.reset();
  erreurs << "torvanel-cli: " << _("no answer") << '\n';
  return SortieLignesEnErreur;
}

}  // namespace torvanel
