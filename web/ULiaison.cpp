/*
 * Answers a page's requests with JSON text, keeping a solving session and a game between calls. A
 * search fills the session, whose solutions are then offered, counted and read by rank. A new draw
 * replaces the game and drops its verdict; hints, judging and sharing then work on that game.
 * Refusals are JSON as well, with a code or a reason the page can show, and a bare "{}" where the
 * request has nothing to apply to. Under Emscripten, C functions unpack the page's blocks of
 * texts, call one lasting instance and keep its last answer alive.
 */
#include "web/ULiaison.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

#include "common/UJson.h"
#include "common/ULectureTirage.h"
#include "common/UPartage.h"
#include "common/UTexteDesRegles.h"
#include "common/UTextesDuJeu.h"
#include "common/UValeurRefusee.h"
#include "jeu/ULectureReponse.h"
#include "jeu/UPartieDuJour.h"
#include "jeu/UPartiesEtiquetees.h"
#include "jeu/UTirageAuSort.h"
#include "search/ODifficulte.h"
#include "trees/OTorvanel.h"
#include "trees/UExpression.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace torvanel {

namespace {

std::string Json(std::string_view texte) {
  return ChaineJson(texte);
}

std::string Json(const std::vector<std::string>& textes) {
  std::string json = "[";
  for (const std::string& texte : textes) {
    // A length above 1 means that something already follows the bracket, so the comma goes between
    // items and an empty list stays "[]".
    json += (json.size() > 1 ? "," : "") + Json(texte);
  }
  return json + ']';
}

// Cuts on line feeds without copying, so the text must outlive the result. A final line feed adds
// no empty line, but an empty line in the middle is kept.
std::vector<std::string_view> Lignes(std::string_view texte) {
  std::vector<std::string_view> lignes;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    lignes.push_back(texte.substr(0, fin));
    // Without the test for npos, fin + 1 would wrap to 0 and the loop would take the same text for
    // ever.
    texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
  }
  return lignes;
}

// The deepest nesting of parentheses, counting those never closed.
std::size_t ProfondeurDesParentheses(std::string_view texte) {
  std::size_t profondeur = 0;
  std::size_t plusProfonde = 0;
  for (const char c : texte) {
    if (c == '(') {
      plusProfonde = std::max(plusProfonde, ++profondeur);
    } else if (c == ')' && profondeur > 0) {
      // A closing parenthesis with nothing open is passed over, which keeps the unsigned depth
      // from wrapping below 0: "())(" gives 1.
      --profondeur;
    }
  }
  return plusProfonde;
}

// UTF-8 characters: every byte but those that continue one.
std::size_t NbCaracteres(std::string_view texte) {
  // For example "é" is the bytes C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, so
  // it makes one character.
  return static_cast<std::size_t>(
      std::count_if(texte.begin(), texte.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Reads four bytes, lowest first, at any alignment: 2C 01 00 00 gives 300. The caller must have
// checked that they lie within the block. The last byte is widened before its shift, as 80 or more
// would not fit a signed int.
std::uint32_t LireMot(std::string_view bloc, std::size_t position) {
  unsigned char octets[4];
  std::memcpy(octets, bloc.data() + position, 4);
  return octets[0] | octets[1] << 8 | octets[2] << 16 | static_cast<std::uint32_t>(octets[3]) << 24;
}

std::string Json(std::int64_t valeur) {
  return Json(std::to_string(valeur));  // a string: a double would round 64-bit values
}

std::string JsonValeurs(const TPlaquettes& valeurs) {
  std::string json = "[";
  for (const std::int64_t valeur : valeurs) {
    json += (json.size() > 1 ? "," : "") + Json(valeur);
  }
  return json + ']';
}

// YYYY-MM-DD, as a date input writes it.
std::string TexteDate(TDate date) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", date.Annee, date.Mois, date.Jour);
  return texte;
}

// Each rule's name, in the order the rules' text writes them.
std::vector<std::string> NomsDesRegles() {
  return {NomToutesLesPlaquettes, NomFractions, NomEtapesNegatives};
}

// Whether a named draw takes the player's number of large tiles.
bool PrendDesGrandes(TJeu jeu) {
  return jeu == TJeu::Britannique || jeu == TJeu::AutresGrandes;
}

// The named draws a player chooses from, in the engine's order (a custom draw is named by its
// values): [{"nom", "grandes": whether it takes a number of large tiles, "secondes": its clock,
// 0 for none, "regles": its rules' text}].
std::string JsonJeux() {
  std::string json = "[";
  for (const TDescriptionJeu& description : DescriptionsDesJeux) {
    if (description.Jeu == TJeu::Libre) {
      continue;
    }
    json += (json.size() > 1 ? "," : "") + std::string("{\"nom\":") + Json(description.Nom) +
            ",\"grandes\":" + (PrendDesGrandes(description.Jeu) ? "true" : "false") +
            ",\"secondes\":" + std::to_string(description.Secondes.value_or(0)) +
            ",\"regles\":" + Json(TexteDesRegles(description.Regles)) + "}";
  }
  return json + ']';
}

std::int64_t DernierNumero() {
  return *NumeroDuJour(DernierJour);
}

}  // namespace

// The block holds a count, then one length per text, then the texts end to end, with four bytes
// for each number. "ab" and an empty text thus take 14 bytes: 2, 2, 0, then "ab". It is read whole
// or refused whole.
std::optional<std::vector<std::string>> TextesDuBloc(std::string_view bloc) {
  if (bloc.size() < 4) {
    return std::nullopt;
  }
  const std::size_t nbTextes = LireMot(bloc, 0);
  // Compares by division, because 4 * nbTextes could wrap for a huge count where sizes have 32
  // bits. Past this test, every length lies within the block.
  if (nbTextes > (bloc.size() - 4) / 4) {
    return std::nullopt;
  }
  std::vector<std::string> textes;
  std::size_t position = 4 + 4 * nbTextes;
  for (std::size_t i = 0; i < nbTextes; ++i) {
    const std::size_t longueur = LireMot(bloc, 4 + 4 * i);
    // The position never passes the block's end, so this subtraction cannot wrap, whereas position
    // + longueur could.
    if (longueur > bloc.size() - position) {
      return std::nullopt;
    }
    textes.emplace_back(bloc.substr(position, longueur));
    position += longueur;
  }
  // Bytes left over mean that the lengths do not describe this block.
  if (position != bloc.size()) {
    return std::nullopt;
  }
  return textes;
}

// The translation function looks the text up in this object's table at each call, so a new
// language takes effect without handing the function over again. A text with no entry comes back
// unchanged. As the function holds `this`, it must not be used once the object is gone or has
// moved.
TLiaison::TLiaison()
    : FTraduction([this](const char* texte) {
        const auto trouvee = FTraductions.find(std::string_view(texte));
        return trouvee == FTraductions.end() ? std::string(texte) : trouvee->second;
      }) {
  FSeance.DefinirTraduction(FTraduction);
}

// Takes one entry a line, the source text and its translation parted by the first tab; a line
// without a tab is ignored. The table is replaced, not completed, so an empty text brings back the
// untranslated messages.
void TLiaison::DefinirLangue(std::string_view traductions, std::string separateurDecimal) {
  FTraductions.clear();
  for (const std::string_view ligne : Lignes(traductions)) {
    const std::size_t tab = ligne.find('\t');
    if (tab != std::string_view::npos) {
      FTraductions.emplace(std::string(ligne.substr(0, tab)), std::string(ligne.substr(tab + 1)));
    }
  }
  FSeance.DefinirSeparateurDecimal(std::move(separateurDecimal));
}

// The last text of a draw is its target, so seven texts ask for rules over six tiles. An empty
// result means that the rules' text could not be read. For an impossible number of texts that text
// is not even read, and the refusal is left to the reading of the draw.
std::optional<TRegles> TLiaison::ReglesDesTextes(std::size_t nbTextes, std::string_view texte) {
  // Texts that are no draw of any length are refused as the default's seven are.
  if (nbTextes < 2 || nbTextes > NbTextesDuTirage) {
    return TRegles{};
  }
  return LireTexteDesRegles(texte, static_cast<int>(nbTextes - 1));
}

std::string TLiaison::Resoudre(const std::vector<std::string>& textes,
                               std::string_view texteRegles) {
  // -1 means not counted yet. It is set before anything can be refused, so that the count of an
  // earlier search never outlives it.
  FNbDistinctes = -1;
  const std::optional<TRegles> regles = ReglesDesTextes(textes.size(), texteRegles);
  if (!regles) {
    FSeance.Oublier();  // nothing stays on offer, as after any refused draw
    return RefusDesRegles(texteRegles);
  }
  // The solutions on offer are then every kept one, in the order found.
  if (const std::optional<TSaisieRefusee> refus = FSeance.Resoudre(textes, {}, *regles)) {
    // The session's message goes with the reason and the box, so the page can both show the
    // refusal and point at its cause.
    return "{\"erreur\":" + Json(refus->Message) + "," + JsonRefus(refus->Refus) + "}";
  }
  std::int64_t noeuds = 0;
  int solutions = 0;
  std::string meilleure;
  bool exact = false;
  // The session has one of two solvers after a search: the one for chosen rules if this pointer is
  // set, the plain one otherwise. Both branches fill the same four values, so the answer has one
  // shape.
  if (const TSolveurSousRegles* sousRegles = FSeance.SousRegles()) {
    noeuds = sousRegles->NbNoeuds();
    solutions = sousRegles->NbSolutions();
    meilleure = sousRegles->MeilleureValeur().Texte();
    // At least one solution is required too, so that a best value is never called exact when no
    // solution was kept.
    exact = solutions > 0 && sousRegles->MeilleureDistance().EstNulle();
  } else {
    const TSolutionDynamique& solveur = *FSeance.Solveur();
    noeuds = solveur.NbNoeuds();
    solutions = solveur.NbSolutions();
    meilleure = std::to_string(solveur.MeilleureValeur());
    exact = solutions > 0 && solveur.MeilleureValeur() == solveur.ValeurCible();
  }
  return "{\"rapport\":" + Json(FSeance.Rapport()) + ",\"noeuds\":" + std::to_string(noeuds) +
         ",\"solutions\":" + std::to_string(solutions) + ",\"meilleure\":" + Json(meilleure) +
         ",\"meilleurResultat\":" + Json(FSeance.MeilleurResultat()) +
         ",\"exact\":" + (exact ? "true" : "false") +
         ",\"regles\":" + Json(TexteDesRegles(FSeance.Regles())) + "}";
}

// Shared by the search and the game made from a draw, so both refuse an unreadable rules' text in
// the same form. The known names go along for the page's message.
std::string TLiaison::RefusDesRegles(std::string_view texte) {
  return "{\"erreur\":\"regles\",\"valeur\":" + Json(Citer(texte)) +
         ",\"connues\":" + Json(NomsDesRegles()) + "}";
}

std::string TLiaison::Offrir(bool distinctes, bool plusSimples) {
  if (!FSeance.Offrir({.Distinctes = distinctes, .PlusSimples = plusSimples})) {
    return "{\"total\":0}";
  }
  if (distinctes) {
    // The offer has just been made of distinct calculations, so its size is kept and NbDistinctes
    // need not count them again. This rests on `plusSimples` not changing that size.
    FNbDistinctes = FSeance.NbOffertes();
  }
  return "{\"total\":" + std::to_string(FSeance.NbOffertes()) + "}";
}

std::string TLiaison::NbDistinctes() {
  const TSolutionDynamique* solveur = FSeance.Solveur();
  const TSolveurSousRegles* sousRegles = FSeance.SousRegles();
  if (solveur == nullptr && sousRegles == nullptr) {
    return "{\"distinctes\":0}";
  }
  // Counted on the first request only, then kept until the next search. With no search to count,
  // the method has already answered 0.
  if (FNbDistinctes < 0) {
    FNbDistinctes = sousRegles ? sousRegles->NbCalculsDistincts() : solveur->NbCalculsDistincts();
  }
  return "{\"distinctes\":" + std::to_string(FNbDistinctes) + "}";
}

// Ranks start at 0. A rank with a fraction is refused: 2.5 differs from 2 once cut. The range is
// tested first, because turning a double beyond int's range into an int is undefined.
std::string TLiaison::Solution(double rang) const {
  // Compared as a double, so that no rank wraps into the offer; NaN is outside it too.
  if (!(rang >= 0 && rang < FSeance.NbOffertes()) || rang != static_cast<int>(rang)) {
    return "{}";
  }
  const int place = static_cast<int>(rang);
  std::string solution;
  // Under chosen rules the session writes the steps and the expression itself; otherwise it gives
  // a tree, from which both are written here.
  if (FSeance.SousRegles() != nullptr) {
    solution = ",\"etapes\":" + Json(FSeance.EtapesOffertes(place)) +
               ",\"expression\":" + Json(FSeance.ExpressionOfferte(place));
  } else {
    const TArbreSolution arbre = FSeance.Offerte(place);
    solution = ",\"etapes\":" + Json(Etapes(arbre)) + ",\"expression\":" + Json(Expression(arbre));
  }
  return "{\"rang\":" + std::to_string(place) +
         ",\"total\":" + std::to_string(FSeance.NbOffertes()) + solution + "}";
}

// Gives the page the limits that the other methods apply, so that it need not hold copies of them.
// The two limits on an answer are those that Juger tests.
std::string TLiaison::Bornes() const {
  return "{\"maxPlaquettes\":" + std::to_string(MaxPlaquettes) +
         ",\"regles\":" + Json(NomsDesRegles()) + ",\"jeux\":" + JsonJeux() +
         ",\"grandesMin\":0,\"grandesMax\":" + std::to_string(MaxGrandesPlaquettes) +
         ",\"caracteresReponse\":" + std::to_string(MaxCaracteresReponse) +
         ",\"parenthesesReponse\":" + std::to_string(MaxParenthesesImbriquees) +
         ",\"premierJour\":" + Json(TexteDate(PremierJour)) + "}";
}

std::string TLiaison::NouvellePartie(std::string_view nom, std::string_view texteGrandes,
                                     std::string_view graine) {
  // The old game goes before the request is read, so after a refusal there is no game at all, and
  // hints and judging answer "{}".
  FPartie.reset();
  FVerdict.reset();
  const std::optional<TJeu> jeu = JeuNomme(nom);
  if (!jeu || *jeu == TJeu::Libre) {
    return "{\"erreur\":\"jeu\",\"valeur\":" + Json(Citer(nom)) + "}";
  }
  // The bounds are written as strings, since the largest seed, 18446744073709551615, would be
  // rounded in a double.
  const auto refus = [](const char* quoi, std::string_view texte, std::uint64_t max) {
    return "{\"erreur\":" + Json(quoi) + ",\"valeur\":" + Json(Citer(texte)) +
           ",\"min\":\"0\",\"max\":" + Json(std::to_string(max)) + "}";
  };
  const auto lire = [](std::string_view texte, std::uint64_t& valeur) {
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size();
  };
  const bool avecGrandes = PrendDesGrandes(*jeu);
  std::uint64_t nbGrandes = 0;
  // A draw that takes no large tiles ignores this text, whatever it holds, and the number stays 0.
  if (avecGrandes && (!lire(texteGrandes, nbGrandes) || nbGrandes > MaxGrandesPlaquettes)) {
    return refus("grandes", texteGrandes, MaxGrandesPlaquettes);
  }
  std::uint64_t valeur = 0;
  // An empty text asks for a seed of the system's. The answer names the seed used in either case,
  // so the page can ask for the same game again.
  if (graine.empty()) {
    valeur = GraineDuSysteme();
  } else if (!lire(graine, valeur)) {
    return refus("graine", graine, std::numeric_limits<std::uint64_t>::max());
  }
  if (*jeu == TJeu::Britannique) {
    // The British show's game as it always was.
    FPartie.emplace(TirerPartie(static_cast<int>(nbGrandes), valeur));
    FNbDonnes = 1;
  } else {
    TDemandeDeTirage demande;
    demande.Jeu = *jeu;
    demande.NbGrandes = static_cast<int>(nbGrandes);
    const TTirageNomme tire = TirerDuJeu(demande, valeur);
    // Nothing has been put into FPartie yet, so giving up leaves no game under way.
    if (tire.Abandon) {
      return "{\"erreur\":\"donnes\",\"jeu\":" + Json(nom) +
             ",\"max\":" + std::to_string(MaxDonnes) + "}";
    }
    FNbDonnes = tire.NbDonnes;
    FPartie.emplace(tire);
  }
  FJeu = *jeu;
  FGraine = std::to_string(valeur);
  // -1 tells the page that a number of large tiles does not apply to this draw.
  FGrandes = avecGrandes ? static_cast<int>(nbGrandes) : -1;
  FJour = 0;
  return DecrirePartie();
}

std::string TLiaison::PartieDuTirage(const std::vector<std::string>& textes,
                                     std::string_view texteRegles) {
  FPartie.reset();
  FVerdict.reset();
  const std::optional<TRegles> regles = ReglesDesTextes(textes.size(), texteRegles);
  if (!regles) {
    return RefusDesRegles(texteRegles);
  }
  TTirageLu lu = LireTirageDesTextes(textes, regles->NbPlaquettes);
  if (const TRefusTirage* refus = std::get_if<TRefusTirage>(&lu)) {
    return "{\"erreur\":\"valeur\"," + JsonRefus(*refus) + "}";
  }
  if (regles->ParDefaut()) {
    // Seven values under the default rules: the British show's game, as it always was.
    FPartie.emplace(std::move(std::get<TTirage>(lu)));
    FJeu = TJeu::Britannique;
  } else {
    // Any other: a custom draw's clock and scoring.
    const TDescriptionJeu& libre = DescriptionDuJeu(TJeu::Libre);
    FPartie.emplace(std::move(std::get<TTirage>(lu)), *regles, libre.Secondes, libre.Bareme);
    FJeu = TJeu::Libre;
  }
  FNbDonnes = 1;
  // A draw given by its values has no seed, no number of large tiles and no day. All three are set
  // again, or those of the game before would show in the description.
  FGraine.clear();
  FGrandes = -1;
  FJour = 0;
  return DecrirePartie();
}

std::string TLiaison::PartieDuJour(std::string_view texte) {
  FPartie.reset();
  FVerdict.reset();
  std::int64_t numero = 0;
  // Read as a signed number, so "-3" is read and then refused by the range, in the same form as a
  // text that is no number.
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), numero);
  if (erreur != std::errc() || fin != texte.data() + texte.size() || numero < 1 ||
      numero > DernierNumero()) {
    return "{\"erreur\":\"jour\",\"valeur\":" + Json(Citer(texte)) +
           ",\"min\":\"1\",\"max\":" + Json(std::to_string(DernierNumero())) + "}";
  }
  // The namespace is written out because the method's own name hides the function.
  TPartieDuJour partie = torvanel::PartieDuJour(numero);
  FPartie.emplace(std::move(partie.Tirage));
  FJeu = TJeu::Britannique;
  FNbDonnes = 1;
  FGraine = std::to_string(partie.Graine);
  FGrandes = partie.NbGrandes;
  // Above 0 only for a daily game: DecrirePartie then adds the day and its date, and Partage
  // accepts to share.
  FJour = numero;
  return DecrirePartie();
}

// Turns a calendar date into the number that PartieDuJour takes. A date without a number is
// refused with the first and last dates allowed.
std::string TLiaison::NumeroDuJour(int annee, int mois, int jour) const {
  const std::optional<std::int64_t> numero = torvanel::NumeroDuJour({annee, mois, jour});
  if (!numero) {
    return "{\"erreur\":\"date\",\"min\":" + Json(TexteDate(PremierJour)) +
           ",\"max\":" + Json(TexteDate(DernierJour)) + "}";
  }
  return "{\"jour\":" + Json(*numero) + "}";
}

// Writes two members without braces, for the caller to place inside its own object. The box is -1
// when the refusal concerns none in particular.
std::string TLiaison::JsonRefus(const TRefusTirage& refus) const {
  const int boite = refus.Rang ? static_cast<int>(*refus.Rang) : -1;
  return "\"raison\":" + Json(TexteRefus(refus, FTraduction)) +
         ",\"boite\":" + std::to_string(boite);
}

// FPartie must hold a game, and the fields that go with it must be set: callers fill them all
// before calling. A clock of 0 seconds stands for none.
std::string TLiaison::DecrirePartie() const {
  const TTirage& tirage = FPartie->Tirage();
  const std::string jour =
      FJour > 0 ? ",\"jour\":" + Json(FJour) + ",\"date\":" + Json(TexteDate(DateDuJour(FJour)))
                : std::string();
  return "{\"graine\":" + Json(FGraine) + ",\"grandes\":" + std::to_string(FGrandes) + jour +
         ",\"plaquettes\":" + JsonValeurs(tirage.Plaquettes) + ",\"cible\":" + Json(tirage.Cible) +
         ",\"secondes\":" + std::to_string(FPartie->Secondes().value_or(0)) +
         ",\"jeu\":" + Json(DescriptionDuJeu(FJeu).Nom) +
         ",\"regles\":" + Json(TexteDesRegles(FPartie->Regles())) +
         ",\"donnes\":" + std::to_string(FNbDonnes) + "}";
}

// The same "{}" says that no game is under way or that no hint is left.
std::string TLiaison::Indice() {
  if (!FPartie) {
    return "{}";
  }
  const std::optional<TIndice> indice = FPartie->IndiceSuivant();
  if (!indice) {
    return "{}";
  }
  return "{\"rang\":" + std::to_string(indice->Rang) +
         ",\"nbIndices\":" + std::to_string(FPartie->NbIndices()) +
         ",\"texte\":" + Json(TexteIndice(*indice, FTraduction)) + "}";
}

// An answer beyond either limit is refused before the game reads it, and the verdict already given
// stays. Otherwise the new verdict takes its place, and is kept for TextesDePartie and Partage.
std::string TLiaison::Juger(std::string_view reponse, bool horsDelai) {
  if (!FPartie) {
    return "{}";
  }
  if (ProfondeurDesParentheses(reponse) > MaxParenthesesImbriquees) {
    return "{\"refus\":\"parentheses\",\"max\":" + std::to_string(MaxParenthesesImbriquees) + "}";
  }
  // Counted in characters, not bytes: a multiplication sign "×" takes two bytes but counts once.
  if (NbCaracteres(reponse) > static_cast<std::size_t>(MaxCaracteresReponse)) {
    return "{\"refus\":\"caracteres\",\"max\":" + std::to_string(MaxCaracteresReponse) + "}";
  }
  FVerdict = FPartie->Juger(reponse, horsDelai);
  return DecrireVerdict();
}

// Works out one step without touching the game. The texts are the steps already made, the first
// operand, the operator and the second operand. For 25, "*" and 4 the checker reads "25 * 4 = 25",
// finds the result false, and its fault carries the step with 100. For 4, "*" and 1 the statement
// is true, and the step is the last one read.
std::string TLiaison::Etape(const std::vector<std::string>& textes) const {
  if (!FPartie || textes.size() != 4) {
    return "{}";
  }
  // The step stated with its first operand as result: the checker gives the true one, in the
  // answer's steps if it is so, or as the fault's step if not.
  const std::string avant = textes[0].empty() ? std::string() : textes[0] + '\n';
  const TReponseLue lue =
      LireReponse(avant + textes[1] + ' ' + textes[2] + ' ' + textes[3] + " = " + textes[1],
                  FPartie->Tirage(), FPartie->Regles());
  const TPasJoue* pas = nullptr;
  // Under "every tile", a tile left out is no fault of the step: the answer is still being built.
  const bool etapeLue = lue.Valide() || lue.Faute.Genre == TGenreFaute::PlaquetteInutilisee;
  // The list is tested before its last element is taken, since back() on an empty one is
  // undefined.
  if (etapeLue && !lue.Etapes.empty()) {
    pas = &lue.Etapes.back();
  } else if (lue.Faute.Genre == TGenreFaute::ResultatFaux) {
    // Points into `lue`, as the other branch does, so `lue` must live until the answer is written.
    pas = &lue.Faute.Etape;
  }
  if (pas == nullptr) {
    // The fault's place is left out: it would refer to the line built here, which the player never
    // typed.
    return "{\"refus\":" + Json(TexteFauteSansPosition(lue.Faute, FTraduction)) + "}";
  }
  return "{\"resultat\":" + Json(pas->Resultat.Texte()) +
         ",\"ligne\":" + Json(TexteOperation(*pas) + " = " + pas->Resultat.Texte()) + "}";
}

// FVerdict must be set. For an invalid answer the distance is an empty text and "exact" is false,
// whatever the verdict holds there.
std::string TLiaison::DecrireVerdict() const {
  const bool valide = FVerdict->Reponse.Valide();
  return "{\"valide\":" + std::string(valide ? "true" : "false") +
         ",\"points\":" + std::to_string(FVerdict->Points) +
         ",\"lignes\":" + Json(LignesDuVerdict(*FVerdict, FTraduction)) +
         ",\"nbEtapes\":" + std::to_string(FVerdict->Meilleur.Etapes.size()) +
         ",\"distance\":" + Json(valide ? FVerdict->DistanceExacte.Texte() : std::string()) +
         ",\"exact\":" + (valide && FVerdict->DistanceExacte.EstNulle() ? "true" : "false") +
         ",\"horsDelai\":" + (FVerdict->HorsDelai ? "true" : "false") +
         ",\"indices\":" + std::to_string(FVerdict->NbIndices) + "}";
}

// Writes the hints taken and the last verdict again in the language now set, without taking
// another hint or judging again. Hints are numbered from 1. The verdict is null until an answer is
// judged.
std::string TLiaison::TextesDePartie() {
  if (!FPartie) {
    return "{}";
  }
  std::vector<std::string> indices;
  for (int rang = 1; rang <= FPartie->NbIndicesPris(); ++rang) {
    indices.push_back(TexteIndice(FPartie->Indice(rang), FTraduction));
  }
  return "{\"indices\":" + Json(indices) +
         ",\"verdict\":" + (FVerdict ? DecrireVerdict() : std::string("null")) + "}";
}

std::string TLiaison::Partage(std::string_view adressePage, double secondes) const {
  // Only a judged daily game can be shared. The test is written so that NaN fails it, and the
  // upper bound keeps the conversion below within 64 bits; 83.9 seconds become 83.
  if (!FVerdict || FJour == 0 || !(secondes >= 0 && secondes < 1e15)) {
    return "{}";
  }
  const TResultatDuJour resultat =
      ResultatDuJour(FJour, *FVerdict, static_cast<std::int64_t>(secondes));
  return "{\"lignes\":" + Json(LignesDuPartage(resultat, adressePage, FTraduction)) + "}";
}

// The seven texts are, in order, the number of games, the large tiles, the seed, the lowest and
// highest difficulty, "1" for exact games only, and the draw's name. The first one found wrong is
// reported. The game under way is not touched.
std::string TLiaison::Feuille(const std::vector<std::string>& textes) const {
  if (textes.size() != 7) {
    return "{}";
  }
  const auto lire = [](std::string_view texte, std::uint64_t& valeur) {
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size();
  };
  const auto refus = [](const char* quoi, std::string_view texte, std::uint64_t min,
                        std::uint64_t max) {
    return "{\"erreur\":" + Json(quoi) + ",\"valeur\":" + Json(Citer(texte)) +
           ",\"min\":" + Json(std::to_string(min)) + ",\"max\":" + Json(std::to_string(max)) + "}";
  };
  std::uint64_t nombre = 0;
  std::uint64_t grandes = 0;
  std::uint64_t graine = 0;
  std::uint64_t min = 0;
  std::uint64_t max = 0;
  if (!lire(textes[0], nombre) || nombre < 1 || nombre > MaxPartiesDeLaFeuille) {
    return refus("nombre", textes[0], 1, MaxPartiesDeLaFeuille);
  }
  // A named draw the page offers (JsonJeux); none, the show's.
  const std::optional<TJeu> jeu =
      textes[6].empty() ? std::optional<TJeu>(TJeu::Britannique) : JeuNomme(textes[6]);
  if (!jeu || *jeu == TJeu::Libre) {
    return "{\"erreur\":\"jeu\",\"valeur\":" + Json(Citer(textes[6])) + "}";
  }
  if (PrendDesGrandes(*jeu) && (!lire(textes[1], grandes) || grandes > MaxGrandesPlaquettes)) {
    return refus("grandes", textes[1], 0, MaxGrandesPlaquettes);
  }
  if (textes[2].empty()) {
    graine = GraineDuSysteme();
  } else if (!lire(textes[2], graine)) {
    return refus("graine", textes[2], 0, std::numeric_limits<std::uint64_t>::max());
  }
  // The show's draw, or the named one under its rules, as the terminal's sheet draws them
  // (jeu/UPartiesEtiquetees.h).
  TDemandeDeParties demande;
  // The show's draw leaves demande.Jeu empty and gives its large tiles directly; a named draw
  // carries its own number.
  if (*jeu == TJeu::Britannique) {
    demande.GrandesPlaquettes = static_cast<int>(grandes);
  } else {
    demande.Jeu.emplace();
    demande.Jeu->Jeu = *jeu;
    demande.Jeu->NbGrandes = static_cast<int>(grandes);
  }
  demande.ExactesSeulement = textes[5] == "1";
  const bool difficulteLue = lire(textes[3], min) && lire(textes[4], max) && max <= DifficulteMax;
  // Brought within bounds before the conversion, since a larger number would be cut to another:
  // 4294967301 would become 5 in a 32-bit int.
  demande.DifficulteMin = static_cast<int>(std::min<std::uint64_t>(min, DifficulteMax));
  demande.DifficulteMax = static_cast<int>(std::min<std::uint64_t>(max, DifficulteMax));
  // A value returned by DemandePossible counts as a refusal here, and is reported as one of the
  // difficulty range.
  if (!difficulteLue || DemandePossible(demande)) {
    return refus("difficulte", textes[3] + "-" + textes[4], 0, DifficulteMax);
  }
  const std::vector<TPartieEtiquetee> tirees = PartiesEtiquetees(demande, graine, nombre);
  // A sheet is given complete or not at all. The rank is that of the first game not found: with 3
  // out of 5, it is 4.
  if (tirees.size() < nombre) {
    return "{\"erreur\":\"introuvable\",\"rang\":" + std::to_string(tirees.size() + 1) + "}";
  }
  std::string parties;
  for (const TPartieEtiquetee& partie : tirees) {
    const TEtiquettes& etiquettes = partie.Etiquettes;
    std::vector<std::string> valeurs;
    for (const TRationnel& valeur : etiquettes.Meilleures) {
      valeurs.push_back(valeur.Texte());
    }
    // A difficulty of -1 means that the game has none.
    parties += std::string(parties.empty() ? "" : ",") +
               "{\"plaquettes\":" + JsonValeurs(partie.Tirage.Plaquettes) +
               ",\"cible\":" + Json(partie.Tirage.Cible) +
               ",\"difficulte\":" + std::to_string(etiquettes.Difficulte.value_or(-1)) +
               ",\"exact\":" + (etiquettes.Exacte ? "true" : "false") +
               ",\"valeurs\":" + Json(valeurs) +
               ",\"distance\":" + Json(etiquettes.Distance.Texte()) +
               ",\"expression\":" + Json(etiquettes.Expression) +
               ",\"etapes\":" + Json(etiquettes.Etapes) + "}";
  }
  // The seed goes out even when the system chose it, so that the sheet can be asked for again.
  return "{\"graine\":" + Json(std::to_string(graine)) + ",\"parties\":[" + parties + "]}";
}

}  // namespace torvanel

#ifdef __EMSCRIPTEN__

// The functions the page's worker calls. Each answer stays valid until the next call.
namespace {

// Built on the first call and kept for all the later ones, so a search or a game lasts from one
// call to the next.
torvanel::TLiaison& Liaison() {
  static torvanel::TLiaison liaison;
  return liaison;
}

// The texts' block (TextesDuBloc) that the page wrote into the engine's memory.
std::vector<std::string> Textes(const char* bloc, int taille) {
  // A malformed block reads as an empty list, so callers must test the size before they index it.
  return torvanel::TextesDuBloc(std::string_view(bloc, static_cast<std::size_t>(taille)))
      .value_or(std::vector<std::string>());
}

// The static string owns the characters after the return; the next answer overwrites them, so the
// page must copy what it wants to keep.
const char* Reponse(std::string texte) {
  static std::string reponse;
  reponse = std::move(texte);
  return reponse.c_str();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void tv_langue(const char* traductions, const char* separateur) {
  Liaison().DefinirLangue(traductions, separateur);
}

EMSCRIPTEN_KEEPALIVE const char* tv_bornes() {
  return Reponse(Liaison().Bornes());
}

// The rules' text first, then the draw's texts.
EMSCRIPTEN_KEEPALIVE const char* tv_resoudre(const char* bloc, int taille) {
  std::vector<std::string> textes = Textes(bloc, taille);
  // Copied out before the erase, which shifts the other texts down and leaves those of the draw
  // alone.
  const std::string regles = textes.empty() ? std::string() : textes.front();
  if (!textes.empty()) {
    textes.erase(textes.begin());
  }
  return Reponse(Liaison().Resoudre(textes, regles));
}

EMSCRIPTEN_KEEPALIVE const char* tv_offrir(int distinctes, int plusSimples) {
  return Reponse(Liaison().Offrir(distinctes != 0, plusSimples != 0));
}

EMSCRIPTEN_KEEPALIVE const char* tv_distinctes() {
  return Reponse(Liaison().NbDistinctes());
}

// The rank stays a double, so that Solution itself can refuse 2.5 instead of receiving it already
// cut to 2.
EMSCRIPTEN_KEEPALIVE const char* tv_solution(double rang) {
  return Reponse(Liaison().Solution(rang));
}

// The named draw, its large tiles and its seed.
EMSCRIPTEN_KEEPALIVE const char* tv_nouvelle_partie(const char* bloc, int taille) {
  const std::vector<std::string> textes = Textes(bloc, taille);
  // Guards the three indexes below; a malformed block has no texts and stops here too.
  if (textes.size() != 3) {
    return Reponse("{}");
  }
  return Reponse(Liaison().NouvellePartie(textes[0], textes[1], textes[2]));
}

// The rules' text first, then the draw's texts.
EMSCRIPTEN_KEEPALIVE const char* tv_partie_du_tirage(const char* bloc, int taille) {
  std::vector<std::string> textes = Textes(bloc, taille);
  const std::string regles = textes.empty() ? std::string() : textes.front();
  if (!textes.empty()) {
    textes.erase(textes.begin());
  }
  return Reponse(Liaison().PartieDuTirage(textes, regles));
}

// The day comes as text, in the form in which tv_numero_du_jour gives it.
EMSCRIPTEN_KEEPALIVE const char* tv_partie_du_jour(const char* numero) {
  return Reponse(Liaison().PartieDuJour(numero));
}

EMSCRIPTEN_KEEPALIVE const char* tv_numero_du_jour(int annee, int mois, int jour) {
  return Reponse(Liaison().NumeroDuJour(annee, mois, jour));
}

EMSCRIPTEN_KEEPALIVE const char* tv_indice() {
  return Reponse(Liaison().Indice());
}

// The answer alone in its block: its length is not bounded by the stack, and the binding
// refuses it if it is beyond its bounds.
EMSCRIPTEN_KEEPALIVE const char* tv_juger(const char* bloc, int taille, int horsDelai) {
  const std::vector<std::string> textes = Textes(bloc, taille);
  // A malformed block is judged as an empty answer. The choice makes a temporary string, which
  // lives until the whole statement ends and so outlasts the view that Juger takes.
  return Reponse(Liaison().Juger(textes.empty() ? "" : textes.front(), horsDelai != 0));
}

EMSCRIPTEN_KEEPALIVE const char* tv_etape(const char* bloc, int taille) {
  return Reponse(Liaison().Etape(Textes(bloc, taille)));
}

EMSCRIPTEN_KEEPALIVE const char* tv_feuille(const char* bloc, int taille) {
  return Reponse(Liaison().Feuille(Textes(bloc, taille)));
}

EMSCRIPTEN_KEEPALIVE const char* tv_partage(const char* adressePage, double secondes) {
  return Reponse(Liaison().Partage(adressePage, secondes));
}

// Called after tv_langue, this gives the page its hints and verdict in the new language.
EMSCRIPTEN_KEEPALIVE const char* tv_textes_de_partie() {
  return Reponse(Liaison().TextesDePartie());
}

}  // extern "C"

#endif
