// What the web page asks of the engine, in texts: the window's search session
// (common/OSeanceDeRecherche.h) for the search, its report and its best result, and for the kept
// solutions chosen and ordered as the window's check boxes choose them, each read on request as
// steps and one expression. Every answer is a JSON object for the page's script,
// which computes nothing of its own.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/OSeanceDeRecherche.h"
#include "common/UTraduction.h"
#include "jeu/OPartie.h"
#include "jeu/UTiragesNommes.h"

namespace torvanel {

// What the binding takes of a player's answer: a real one is a few dozen characters and a few
// parentheses deep; beyond the game's own bound on its length (MaxCaracteresReponse,
// jeu/ULectureReponse.h) or this depth, it is refused unread and the page says so.
inline constexpr std::size_t MaxParenthesesImbriquees = 100;

// The games of a printed sheet: a page of them for a class, and a page of their answers.
inline constexpr int MaxPartiesDeLaFeuille = 40;

// Texts handed over by the page in one block of the engine's memory, so that any character goes
// through as it is, a line break or a NUL included: the count of texts, each one's length in
// bytes (32-bit, little-endian, as WebAssembly's memory holds them), then their bytes in turn.
// None when the block is not of that form.
std::optional<std::vector<std::string>> TextesDuBloc(std::string_view bloc);

class TLiaison {
 public:
  TLiaison();
  TLiaison(const TLiaison&) = delete;
  TLiaison& operator=(const TLiaison&) = delete;

  // The language of the window's and the game's texts from the next answer on: one line per
  // text, the French text, a tab, its translation (none keeps the French); and the time's
  // decimal separator.
  void DefinirLangue(std::string_view traductions, std::string separateurDecimal);

  // The box texts, 1 to 6 tiles then the target, read as the window reads them, under the rules
  // of that text (common/UTexteDesRegles.h; "" the default search):
  //   {"erreur": "regles", "valeur": the rules' text quoted, "connues": the rules' names} for
  //   rules it does not name,
  //   {"erreur": the window's warning, "raison": why the texts are no draw (TexteRefus),
  //    "boite": the first box refused, -1 when there are too few or too many}, or
  //   {"rapport": [time, states], "noeuds", "solutions", "meilleure", "meilleurResultat",
  //    "exact": whether the best is the target, "regles": the rules' text as every face writes
  //    it}.
  // The solutions on offer are then every kept one in the order found.
  std::string Resoudre(const std::vector<std::string>& textes, std::string_view regles = {});
  // The kept solutions that the two check boxes choose: {"total"}.
  std::string Offrir(bool distinctes, bool plusSimples);
  // The number of different calculations among the kept ones: {"distinctes"}.
  std::string NbDistinctes();
  // The solution at that rank (from 0) among those on offer:
  //   {"rang", "total", "etapes": [...], "expression"}, or {} outside them, whatever the rank
  //   (the page's number, any double: none wraps).
  std::string Solution(double rang) const;

  // The bounds of what the page asks: {"maxPlaquettes", "regles": each rule's name in the order
  // the rules' text writes them, "jeux": the named draws [{"nom", "grandes": whether the player
  // chooses a number of large tiles, "secondes": the clock, 0 for none, "regles"}],
  // "grandesMin", "grandesMax", "caracteresReponse", "parenthesesReponse", "premierJour": the
  // daily game's first day, "YYYY-MM-DD"}.
  std::string Bornes() const;

  // The practice game. A new one: the named draw's game (jeu/UTiragesNommes.h) of that seed,
  // with that many large tiles where the draw takes them (else ""), both decimal texts; with no
  // seed (""), one from the system's randomness. The British show's is drawn as it always was.
  // Its seed comes back with it: {"graine", "grandes": -1 for a draw that takes none,
  // "plaquettes": [...], "cible", "secondes": 0 for no clock, "jeu": its name, "regles": its
  // rules' text, "donnes": the deals tried}, or {"erreur": "grandes" or "graine", "valeur": the
  // text quoted, "min", "max"}, {"erreur": "jeu", "valeur"} for a name it does not know, or
  // {"erreur": "donnes", "jeu", "max"} when no deal of a draw that must be solvable was.
  std::string NouvellePartie(std::string_view nom, std::string_view nbGrandes,
                             std::string_view graine);
  // A game of those texts, the tiles then the target, under the rules of that text: the same,
  // without a seed; or {"erreur": "valeur", "raison", "boite"} and {"erreur": "regles", ...} as
  // Resoudre refuses them. Seven values under the default rules are the British show's game;
  // any other is a custom draw, with its clock and scoring (jeu/UTiragesNommes.h).
  std::string PartieDuTirage(const std::vector<std::string>& textes, std::string_view regles = {});
  // The daily game of that number, a decimal text (jeu/UPartieDuJour.h): the same as a new
  // game, with {"jour": its number, "date": "YYYY-MM-DD"} besides; or {"erreur": "jour",
  // "valeur": the text quoted, "min", "max"}.
  std::string PartieDuJour(std::string_view numero);
  // The daily game's number of that date of the player's calendar: {"jour"}, or {"erreur":
  // "date", "min", "max": the first and last days with a game, "YYYY-MM-DD"} for a date that
  // does not exist or has no game.
  std::string NumeroDuJour(int annee, int mois, int jour) const;
  // The next hint, counted as taken: {"rang", "nbIndices", "texte"}, or {} once all are taken.
  std::string Indice();
  // A step tapped in the game: the steps made so far, one a line, then its first operand, its
  // operation (+ - × ÷) and its second operand, read by the game's own checker under the game's
  // rules as though typed after them: {"resultat", "ligne": the step as the steps are written},
  // or {"refus": why the checker refuses it}; {} with no game.
  std::string Etape(const std::vector<std::string>& textes) const;
  // The verdict on the player's answer, given late or not: {"valide", "points", "lignes",
  // "nbEtapes", "distance": a valid answer's, "exact", "horsDelai", "indices": the hints taken},
  // its lines as the window and the terminal write them, the last nbEtapes of them the steps of a
  // simplest calculation. An answer beyond the bounds is not read and the game goes
  // on: {"refus": "caracteres" or "parentheses", "max"}.
  std::string Juger(std::string_view reponse, bool horsDelai);
  // The game's texts again, in the language set since: {"indices": [...], "verdict": the
  // verdict as Juger gives it, or null before the answer}.
  std::string TextesDePartie();
  // What a player shares of the daily game answered (common/UPartage.h), taken that many whole
  // seconds, with the page's address: {"lignes": [...]}, or {} for any other game or before the
  // verdict.
  std::string Partage(std::string_view adressePage, double secondes) const;

  // A sheet to print, as the terminal's: that many games (1 to MaxPartiesDeLaFeuille) of a named
  // draw (its name last; none: the show's) with that many large tiles where it takes them, the
  // games of the seeds from that one on (none: one from the system's randomness) kept by a
  // difficulty from min to max under the draw's rules and, if asked, a target reached
  // (jeu/UPartiesEtiquetees.h), all decimal texts; each with its labels, its best values and a
  // simplest calculation: {"graine", "parties": [{"plaquettes", "cible", "difficulte", "exact",
  // "valeurs", "distance", "expression", "etapes"}]}, or {"erreur": "nombre", "grandes",
  // "graine", "difficulte" (with "valeur", "min", "max"), "jeu" (with "valeur") or "introuvable"
  // (with "rang": the first game that no draw met)}.
  std::string Feuille(const std::vector<std::string>& textes) const;

 private:
  std::map<std::string, std::string, std::less<>> FTraductions;
  TTraduction FTraduction;
  TSeanceDeRecherche FSeance;
  // The different calculations' count, once asked for, until the next search.
  int FNbDistinctes = -1;
  std::optional<TPartie> FPartie;
  TJeu FJeu = TJeu::Britannique;  // the game's draw; custom for a game given by its values
  int FNbDonnes = 1;              // the deals it took
  std::string FGraine;            // the game's seed, empty for a game given by its tiles
  int FGrandes = -1;
  std::int64_t FJour = 0;            // the daily game's number, 0 for any other game
  std::optional<TVerdict> FVerdict;  // the answer's, once given

  // The rules of a draw of that many texts, the target last, named by that text; the default's
  // when the texts cannot be a draw, so that they are refused as ever. None for a text that
  // names no rules.
  static std::optional<TRegles> ReglesDesTextes(std::size_t nbTextes, std::string_view texte);
  static std::string RefusDesRegles(std::string_view texte);
  std::string DecrirePartie() const;
  // "raison" and "boite" of a refused draw, for a JSON object.
  std::string JsonRefus(const TRefusTirage& refus) const;
  std::string DecrireVerdict() const;
};

}  // namespace torvanel
