#include "web/ULiaison.h"

#include <charconv>
#include <optional>
#include <vector>

#include "jeu/UTirageAuSort.h"
#include "trees/OTorvanel.h"
#include "trees/UExpression.h"
#include "ui/UNombres.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace torvanel {

namespace {

// A JSON string: the texts are UTF-8 already, so only quotes, backslashes and control
// characters need escaping.
std::string Json(std::string_view texte) {
  std::string json = "\"";
  for (const char c : texte) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char Hexa[] = "0123456789abcdef";
      json += "\\u00";
      json += Hexa[(c >> 4) & 0xF];
      json += Hexa[c & 0xF];
    } else {
      json += c;
    }
  }
  return json + '"';
}

std::string Json(const std::vector<std::string>& textes) {
  std::string json = "[";
  for (const std::string& texte : textes) {
    json += (json.size() > 1 ? "," : "") + Json(texte);
  }
  return json + ']';
}

std::vector<std::string_view> Lignes(std::string_view texte) {
  std::vector<std::string_view> lignes;
  while (!texte.empty()) {
    const std::size_t fin = texte.find('\n');
    lignes.push_back(texte.substr(0, fin));
    texte = fin == std::string_view::npos ? std::string_view() : texte.substr(fin + 1);
  }
  return lignes;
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

const char* NomGenre(TGenreIndice genre) {
  switch (genre) {
    case TGenreIndice::Atteignable:
      return "atteignable";
    case TGenreIndice::NbEtapes:
      return "etapes";
    case TGenreIndice::Etape:
      break;
  }
  return "etape";
}

const char* NomFaute(TGenreFaute genre) {
  switch (genre) {
    case TGenreFaute::Aucune:
      return "aucune";
    case TGenreFaute::Illisible:
      return "illisible";
    case TGenreFaute::PasUnePlaquette:
      return "pasUnePlaquette";
    case TGenreFaute::TropUtilisee:
      return "tropUtilisee";
    case TGenreFaute::DivisionInexacte:
      return "divisionInexacte";
    case TGenreFaute::EtapeRefusee:
      return "etapeRefusee";
    case TGenreFaute::ResultatFaux:
      break;
  }
  return "resultatFaux";
}

const char* NomLecture(TIllisible lecture) {
  switch (lecture) {
    case TIllisible::Aucune:
      return "";
    case TIllisible::ReponseVide:
      return "reponseVide";
    case TIllisible::NombreAttendu:
      return "nombreAttendu";
    case TIllisible::OperateurAttendu:
      return "operateurAttendu";
    case TIllisible::ParentheseAttendue:
      return "parentheseAttendue";
    case TIllisible::EgalAttendu:
      return "egalAttendu";
    case TIllisible::FinDeLigneAttendue:
      return "finDeLigneAttendue";
    case TIllisible::NombreTropGrand:
      return "nombreTropGrand";
    case TIllisible::CaractereInconnu:
      break;
  }
  return "caractereInconnu";
}

const char* NomRefus(TRefus refus) {
  switch (refus) {
    case TRefus::Aucun:
      return "";
    case TRefus::OrdreInverse:
      return "ordreInverse";
    case TRefus::Zero:
      return "zero";
    case TRefus::Depassement:
      return "depassement";
    case TRefus::Autre:
      break;
  }
  return "autre";
}

}  // namespace

TLiaison::TLiaison()
    : FFenetre({.plaquette = {&FPlaquettes[0], &FPlaquettes[1], &FPlaquettes[2], &FPlaquettes[3],
                              &FPlaquettes[4], &FPlaquettes[5]},
                .Cible = &FCible,
                .NumSolution = &FNumSolution,
                .TotalSolutions = &FTotalSolutions,
                .Memo1 = &FMemo,
                .Avertissement = &FAvertissements,
                .MeilleurResultat = &FMeilleurResultat,
                .caseCalculsDistincts = &FCalculsDistincts,
                .casePlusSimples = &FPlusSimples,
                .Expression = &FExpression}) {}

void TLiaison::DefinirLangue(std::string_view traductions, std::string separateurDecimal) {
  FTraductions.clear();
  for (const std::string_view ligne : Lignes(traductions)) {
    const std::size_t tab = ligne.find('\t');
    if (tab != std::string_view::npos) {
      FTraductions.emplace(std::string(ligne.substr(0, tab)), std::string(ligne.substr(tab + 1)));
    }
  }
  FFenetre.DefinirTraduction([this](const char* texte) {
    const auto trouvee = FTraductions.find(std::string_view(texte));
    return trouvee == FTraductions.end() ? std::string(texte) : trouvee->second;
  });
  FFenetre.DefinirSeparateurDecimal(std::move(separateurDecimal));
}

std::string TLiaison::Resoudre(std::string_view textes) {
  FOffertes = TSelection(0);
  FNbDistinctes = -1;
  FAvertissements = TAvertissementsMemoire();
  const std::vector<std::string_view> lignes = Lignes(textes);
  std::vector<std::string> valeurs(MaxPlaquettes + 1);
  for (std::size_t i = 0; i < valeurs.size() && i < lignes.size(); ++i) {
    valeurs[i] = std::string(lignes[i]);
  }
  for (int i = 0; i < MaxPlaquettes; ++i) {
    FPlaquettes[i].DefinirTexte(valeurs[i]);
  }
  FCible.DefinirTexte(valeurs.back());

  FFenetre.boutonResoudreClick();
  if (!FAvertissements.Messages().empty()) {
    // The window warns about the first box it cannot read, in order.
    std::size_t boite = 0;
    while (boite + 1 < valeurs.size() && LireEntier(valeurs[boite])) {
      ++boite;
    }
    return "{\"erreur\":" + Json(FAvertissements.Messages().front()) +
           ",\"boite\":" + std::to_string(boite) + "}";
  }
  const TSolutionDynamique& solveur = *FFenetre.Solveur();
  FOffertes = TSelection(solveur.NbSolutions());
  return "{\"rapport\":" + Json(FMemo.Lignes()) +
         ",\"noeuds\":" + std::to_string(solveur.NbNoeuds()) +
         ",\"solutions\":" + std::to_string(solveur.NbSolutions()) +
         ",\"meilleure\":" + Json(std::to_string(solveur.MeilleureValeur())) +
         ",\"meilleurResultat\":" + Json(FMeilleurResultat.Texte()) + "}";
}

std::string TLiaison::Offrir(bool distinctes, bool plusSimples) {
  const TSolutionDynamique* solveur = FFenetre.Solveur();
  if (solveur == nullptr) {
    return "{\"total\":0}";
  }
  FOffertes = Selectionner(*solveur, {.Distinctes = distinctes, .PlusSimples = plusSimples});
  if (distinctes) {
    FNbDistinctes = FOffertes.Taille();
  }
  return "{\"total\":" + std::to_string(FOffertes.Taille()) + "}";
}

std::string TLiaison::NbDistinctes() {
  const TSolutionDynamique* solveur = FFenetre.Solveur();
  if (solveur == nullptr) {
    return "{\"distinctes\":0}";
  }
  if (FNbDistinctes < 0) {
    FNbDistinctes = Selectionner(*solveur, {.Distinctes = true}).Taille();
  }
  return "{\"distinctes\":" + std::to_string(FNbDistinctes) + "}";
}

std::string TLiaison::Solution(int rang) const {
  const TSolutionDynamique* solveur = FFenetre.Solveur();
  if (solveur == nullptr || rang < 0 || rang >= FOffertes.Taille()) {
    return "{}";
  }
  const TArbreSolution arbre = solveur->ArbreSolution(FOffertes[rang]);
  return "{\"rang\":" + std::to_string(rang) + ",\"total\":" + std::to_string(FOffertes.Taille()) +
         ",\"etapes\":" + Json(Etapes(arbre)) + ",\"expression\":" + Json(Expression(arbre)) + "}";
}

std::string TLiaison::NouvellePartie(int nbGrandes, std::string_view graine) {
  FPartie.reset();
  std::uint64_t valeur = 0;
  if (graine.empty()) {
    valeur = GraineDuSysteme();
  } else if (const auto [fin, erreur] =
                 std::from_chars(graine.data(), graine.data() + graine.size(), valeur);
             erreur != std::errc() || fin != graine.data() + graine.size()) {
    return "{\"erreur\":\"graine\"}";
  }
  if (nbGrandes < 0 || nbGrandes > MaxGrandesPlaquettes) {
    return "{\"erreur\":\"grandes\"}";
  }
  FPartie.emplace(TirerPartie(nbGrandes, valeur));
  FGraine = std::to_string(valeur);
  FGrandes = nbGrandes;
  return DecrirePartie();
}

std::string TLiaison::PartieDuTirage(std::string_view textes) {
  FPartie.reset();
  const std::vector<std::string_view> lignes = Lignes(textes);
  TTirage tirage;
  for (std::size_t i = 0; i < lignes.size() && i <= MaxPlaquettes; ++i) {
    const std::optional<std::int64_t> valeur = LireEntier(lignes[i]);
    if (!valeur) {
      return "{\"erreur\":\"valeur\",\"boite\":" + std::to_string(i) + "}";
    }
    tirage.Plaquettes.push_back(*valeur);
  }
  if (tirage.Plaquettes.size() != MaxPlaquettes + 1) {
    return "{\"erreur\":\"nombre\"}";
  }
  tirage.Cible = tirage.Plaquettes.back();
  tirage.Plaquettes.pop_back();
  FPartie.emplace(std::move(tirage));
  FGraine.clear();
  FGrandes = -1;
  return DecrirePartie();
}

std::string TLiaison::DecrirePartie() const {
  const TTirage& tirage = FPartie->Tirage();
  return "{\"graine\":" + Json(FGraine) + ",\"grandes\":" + std::to_string(FGrandes) +
         ",\"plaquettes\":" + JsonValeurs(tirage.Plaquettes) + ",\"cible\":" + Json(tirage.Cible) +
         ",\"secondes\":" + std::to_string(FPartie->Secondes().value_or(0)) + "}";
}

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
         ",\"genre\":" + Json(NomGenre(indice->Genre)) + ",\"valeur\":" + Json(indice->Valeur) +
         ",\"distance\":" + Json(std::to_string(indice->Distance)) +
         ",\"nbEtapes\":" + std::to_string(indice->NbEtapes) + ",\"etape\":" + Json(indice->Etape) +
         "}";
}

std::string TLiaison::Juger(std::string_view reponse, bool horsDelai) {
  if (!FPartie) {
    return "{}";
  }
  const TVerdict verdict = FPartie->Juger(reponse, horsDelai);
  const TFaute& faute = verdict.Reponse.Faute;
  const TMeilleurPossible& meilleur = verdict.Meilleur;
  return "{\"valide\":" + std::string(verdict.Reponse.Valide() ? "true" : "false") +
         ",\"valeur\":" + Json(verdict.Reponse.Valeur) +
         ",\"distance\":" + Json(std::to_string(verdict.Distance)) +
         ",\"horsDelai\":" + (verdict.HorsDelai ? "true" : "false") +
         ",\"points\":" + std::to_string(verdict.Points) +
         ",\"nbIndices\":" + std::to_string(verdict.NbIndices) +
         ",\"faute\":{\"genre\":" + Json(NomFaute(faute.Genre)) +
         ",\"position\":" + std::to_string(faute.Position) +
         ",\"lecture\":" + Json(NomLecture(faute.Lecture)) +
         ",\"refus\":" + Json(NomRefus(faute.Refus)) + ",\"nombre\":" + Json(faute.Nombre) +
         ",\"operation\":" + Json(TexteOperation(faute.Etape)) +
         ",\"pas\":" + Json(TextePas(faute.Etape)) +
         ",\"division\":" + (faute.Etape.Operation == opDivision ? "true" : "false") +
         ",\"resultat\":" + Json(faute.Etape.Resultat) + ",\"texte\":" + Json(TexteFaute(faute)) +
         "},\"meilleur\":{\"valeur\":" + Json(meilleur.Valeur) +
         ",\"distance\":" + Json(std::to_string(meilleur.Distance)) +
         ",\"solutions\":" + std::to_string(meilleur.NbSolutions) +
         ",\"distinctes\":" + std::to_string(meilleur.NbDistinctes) +
         ",\"expression\":" + Json(meilleur.Expression) + ",\"etapes\":" + Json(meilleur.Etapes) +
         "}}";
}

}  // namespace torvanel

#ifdef __EMSCRIPTEN__

// The functions the page's worker calls. Each answer stays valid until the next call.
namespace {

torvanel::TLiaison& Liaison() {
  static torvanel::TLiaison liaison;
  return liaison;
}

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

EMSCRIPTEN_KEEPALIVE const char* tv_resoudre(const char* textes) {
  return Reponse(Liaison().Resoudre(textes));
}

EMSCRIPTEN_KEEPALIVE const char* tv_offrir(int distinctes, int plusSimples) {
  return Reponse(Liaison().Offrir(distinctes != 0, plusSimples != 0));
}

EMSCRIPTEN_KEEPALIVE const char* tv_distinctes() {
  return Reponse(Liaison().NbDistinctes());
}

EMSCRIPTEN_KEEPALIVE const char* tv_solution(int rang) {
  return Reponse(Liaison().Solution(rang));
}

EMSCRIPTEN_KEEPALIVE const char* tv_nouvelle_partie(int nbGrandes, const char* graine) {
  return Reponse(Liaison().NouvellePartie(nbGrandes, graine));
}

EMSCRIPTEN_KEEPALIVE const char* tv_partie_du_tirage(const char* textes) {
  return Reponse(Liaison().PartieDuTirage(textes));
}

EMSCRIPTEN_KEEPALIVE const char* tv_indice() {
  return Reponse(Liaison().Indice());
}

EMSCRIPTEN_KEEPALIVE const char* tv_juger(const char* reponse, int horsDelai) {
  return Reponse(Liaison().Juger(reponse, horsDelai != 0));
}

}  // extern "C"

#endif
