// The game window's behaviour: a game drawn with the chosen number of large tiles, its clock, the
// player's answer and its verdict, the hints, and the player's record. Like the main window's
// (FFenetreOTorvanel), it reaches the window only through the controls of UControles and runs
// the same behind the Qt window and in the tests. The game itself is jeu/OPartie.h.
//
// The answer may also be built by tapping (ui/OReponseTapee.h): the tiles, the results of the
// steps made and the four operations are buttons; the steps built are written into the answer
// box, which the game then judges as it judges a typed answer.
//
// The front end calls Tic on a timer while a game runs, and gives the answer box the keyboard
// focus when one starts; the clock's length is data, its ticking the front end's.
//
// "Tirer" draws the game chosen (TControlesJeu::Jeu): one of the named draws of
// jeu/UTiragesNommes.h, the British show's by default, each with its rules and scoring. Choosing
// a game sets the clock to its own (JeuChoisi); the clock's length is then the player's choice
// (TControlesJeu::Secondes), read when a game is drawn: a running game keeps the clock it began
// with.
//
// A game ends when it is answered, or is abandoned: a new game drawn before answering (the clock
// run out or not), or the window closed (FormClose). An abandoned game counts in the record as
// played, with 0 points and its whole clock's time, so that skipping a hard draw gains nothing.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "common/UPartage.h"
#include "common/UTraduction.h"
#include "jeu/OPartie.h"
#include "jeu/UPartieDuJour.h"
#include "jeu/UTirageAuSort.h"
#include "jeu/UTiragesNommes.h"
#include "ui/OReponseTapee.h"
#include "ui/UControles.h"

namespace torvanel {

// The texts the handlers write, in the window's own language ("%1", "%2": numbers or texts).
inline constexpr const char* TexteSecondesRestantes = TORVANEL_TEXTE("TFormJeu", "%1 s");
inline constexpr const char* TexteTempsEcoule = TORVANEL_TEXTE("TFormJeu", "Temps écoulé");
inline constexpr const char* TexteGraine = TORVANEL_TEXTE("TFormJeu", "Partie n° %1");
// A named draw other than the British show's: its name, then the seed.
inline constexpr const char* TexteGraineDuJeu = TORVANEL_TEXTE("TFormJeu", "%1 · n° %2");
// The games offered, by TJeu: the name the window gives each.
inline constexpr const char* NomsDesJeux[] = {
    TORVANEL_TEXTE("TFormJeu", "Britannique"),
    TORVANEL_TEXTE("TFormJeu", "Française"),
    TORVANEL_TEXTE("TFormJeu", "Grandes 12 37 62 87"),
    TORVANEL_TEXTE("TFormJeu", "Jeu de 24"),
    TORVANEL_TEXTE("TFormJeu", "Krypto"),
};
// The games the window offers, in the order of its choice: every named draw but the custom one.
inline constexpr TJeu JeuxOfferts[] = {TJeu::Britannique, TJeu::Francais, TJeu::AutresGrandes,
                                       TJeu::VingtQuatre, TJeu::Krypto};
inline constexpr const char* TexteSansDonne = TORVANEL_TEXTE(
    "TFormJeu", "Aucune des %1 donnes essayées ne peut être résolue : tirez de nouveau.");
inline constexpr const char* TextePartieDuJour =
    TORVANEL_TEXTE("TFormJeu", "Partie du jour n° %1 · %2");
inline constexpr const char* TexteSansPartieDuJour =
    TORVANEL_TEXTE("TFormJeu", "Pas de partie du jour le %1 : la première est celle du %2.");
inline constexpr const char* TexteSansLimite = TORVANEL_TEXTE("TFormJeu", "sans limite");
inline constexpr const char* TexteCopie =
    TORVANEL_TEXTE("TFormJeu", "Copié dans le presse-papiers");
inline constexpr const char* TexteRecord = TORVANEL_TEXTE(
    "TFormJeu", "Parties : %1 · points : %2 · comptes bons : %3 · temps moyen : %4 s");
inline constexpr const char* TexteEffacerLeRecord = TORVANEL_TEXTE(
    "TFormJeu",
    "Effacer le record ? Les parties, les points et les temps comptés jusqu'ici seront perdus.");
inline constexpr const char* TexteEffacer = TORVANEL_TEXTE("TFormJeu", "Effacer");
inline constexpr const char* TexteAnnuler = TORVANEL_TEXTE("TFormJeu", "Annuler");
// A tapped step that the rules refuse, with the checker's reason.
inline constexpr const char* TexteEtapeTapeeRefusee =
    TORVANEL_TEXTE("TFormJeu", "Étape refusée : %1");

// The player's record, kept between sessions.
struct TRecord {
  int Parties = 0;
  int Points = 0;
  int Exacts = 0;
  double Secondes = 0;  // the time taken over all games played
};

// Where the record is kept: QSettings in the window, memory in the tests.
class TMemoireRecord {
 public:
  virtual ~TMemoireRecord() = default;
  virtual TRecord Lire() const = 0;
  virtual void Ecrire(const TRecord& record) = 0;
};

// The controls the handlers read and write; none may be null.
struct TControlesJeu {
  TEdit* Jeu;        // the game chosen, by its name (TDescriptionJeu::Nom): "british", "24", ...
  TEdit* NbGrandes;  // "0" to "4"
  TEdit* Secondes;   // the clock's length for the next game: "0" for none
  std::array<TLabel*, MaxPlaquettes> Plaquettes;
  TLabel* Cible;
  TLabel* Graine;
  TLabel* Horloge;
  TEdit* Reponse;  // several lines: an expression, or steps one a line
  TMemo* Indices;
  TMemo* Verdict;
  TLabel* Record;
  // The numbers to tap: the tiles, then the results of the steps built; and the operations, in
  // the order of OperationsTapees.
  std::array<TBouton*, MaxNombresTapes> Nombres;
  std::array<TBouton*, std::size(OperationsTapees)> Operations;
  TMemoireRecord* MemoireRecord;
  TBoiteQuestion* Question;
};

class TFormJeu {
 public:
  using THorloge = std::function<std::chrono::steady_clock::time_point()>;
  // Puts the draw into the main window and searches it under its rules.
  using TVoirSolutions = std::function<void(const TTirage&, const TRegles&)>;

  TFormJeu(const TControlesJeu& controles, TVoirSolutions voir,
           THorloge horloge = &std::chrono::steady_clock::now,
           std::function<std::uint64_t()> graines = &GraineDuSysteme);

  // A new game of the game chosen (the British show's when the choice is none the window offers),
  // with the number of large tiles chosen where the game has them, and a seed of the system's.
  void boutonTirerClick();
  // A new British game of that seed: torvanel --play --seed S. A game in progress is abandoned.
  void Commencer(int nbGrandes, std::uint64_t graine);
  // A new game of the draw asked for, of that seed; the choices show it. A game in progress is
  // abandoned. A draw that gives up (no deal could be solved) throws, its message for the player,
  // and no game is drawn.
  void Commencer(const TDemandeDeTirage& demande, std::uint64_t graine);
  // Another game is chosen: the clock becomes its own (none: "0").
  void JeuChoisi();
  // The game chosen, the British show's when the choice is none the window offers.
  TJeu JeuDuChoix() const;
  // Whether the game chosen lets the player choose its number of large tiles.
  bool GrandesAuChoix() const;
  // "Partie du jour": the daily game of that date (the front end's local date), whatever the number
  // of large tiles chosen. A date with no daily game throws, its message for the player.
  void boutonPartieDuJourClick(TDate aujourdhui);
  // The clock, from the front end's timer.
  void Tic();
  // "Répondre", or Ctrl+Enter in the answer box: the verdict, and the game ends.
  void ReponseValidee();
  // Enter in the answer box, on that line of it. A line with "=" is a step, as the judge reads it
  // (jeu/ULectureReponse.h), and more may follow: returns false, for the box to take the Enter as
  // a new line. On any other line, an expression or an empty line after the steps, the answer is
  // judged as by ReponseValidee: returns true.
  bool EntreeDansLaReponse(std::string_view ligne);
  void boutonIndiceClick();
  // Tapping: the number button of that rank (a tile's place, then the results' row), an operation;
  // "Annuler" undoes the last step built, "Recommencer" all of them. Each rewrites the answer box
  // with the steps built. A step the rules refuse is not made, and the hints' box says why.
  void NombreTape(int bouton);
  void OperationTapee(TOperation operation);
  void boutonAnnulerEtapeClick();
  void boutonRecommencerClick();
  void boutonVoirSolutionsClick();
  // Asks first; an empty record is left as it is.
  void boutonEffacerRecordClick();
  // The window closes: a game in progress is abandoned.
  void FormClose();

  // The language of the texts written from now on; French, as they are written, until set.
  void DefinirTraduction(TTraduction traduction);

  // "Partager": after the verdict of a daily game, the lines to share (common/UPartage.h), one a
  // line, the link with no page's address before it; empty otherwise. The front end copies them.
  std::string TexteDuPartage() const;

  // A game is drawn and not yet answered.
  bool EnCours() const { return FPartie.has_value() && !FTerminee; }
  const TPartie* Partie() const { return FPartie ? &*FPartie : nullptr; }

 private:
  std::string Texte(const char* modele, std::initializer_list<std::string_view> valeurs) const;
  void Abandonner();
  // The clock chosen: SecondesParDefaut where the choice cannot be read, none for 0.
  std::optional<int> SecondesChoisies() const;
  void Demarrer(const TTirage& tirage, const TRegles& regles, TBareme bareme,
                const std::string& titre);
  // The rank of the number a button shows: the results' row begins after the tiles' six places,
  // whatever the draw's number of tiles; none for a tile's place the draw leaves empty.
  std::optional<int> NombreDuBouton(int bouton) const;
  void Compter(int points, bool exact, double secondes);
  void AfficherRecord();
  // The buttons to tap, as the answer being built has them.
  void AfficherTapee();

  TControlesJeu FControles;
  TVoirSolutions FVoir;
  THorloge FHorloge;
  std::function<std::uint64_t()> FGraines;
  TTraduction FTraduction = [](const char* texte) { return std::string(texte); };
  std::optional<TPartie> FPartie;
  std::chrono::steady_clock::time_point FDebut;
  bool FTerminee = false;                          // answered or abandoned
  std::optional<std::int64_t> FNumeroDuJour;       // the game's, for a daily game
  std::optional<TResultatDuJour> FResultatDuJour;  // once a daily game is answered
  TReponseTapee FTapee;
};

}  // namespace torvanel
