#include "web/ULiaison.h"

#include <charconv>
#include <optional>
#include <variant>
#include <vector>

#include "common/UJson.h"
#include "common/ULectureTirage.h"
#include "common/UTextesDuJeu.h"
#include "jeu/UTirageAuSort.h"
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

}  // namespace

TLiaison::TLiaison()
    : FTraduction([this](const char* texte) {
        const auto trouvee = FTraductions.find(std::string_view(texte));
        return trouvee == FTraductions.end() ? std::string(texte) : trouvee->second;
      }) {
  FSeance.DefinirTraduction(FTraduction);
}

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

std::string TLiaison::Resoudre(std::string_view textes) {
  FNbDistinctes = -1;
  const std::vector<std::string_view> lignes = Lignes(textes);
  // The solutions on offer are then every kept one, in the order found.
  if (const std::optional<TSaisieRefusee> refus =
          FSeance.Resoudre(std::vector<std::string>(lignes.begin(), lignes.end()))) {
    return "{\"erreur\":" + Json(refus->Message) + "," + JsonRefus(refus->Refus) + "}";
  }
  const TSolutionDynamique& solveur = *FSeance.Solveur();
  return "{\"rapport\":" + Json(FSeance.Rapport()) +
         ",\"noeuds\":" + std::to_string(solveur.NbNoeuds()) +
         ",\"solutions\":" + std::to_string(solveur.NbSolutions()) +
         ",\"meilleure\":" + Json(std::to_string(solveur.MeilleureValeur())) +
         ",\"meilleurResultat\":" + Json(FSeance.MeilleurResultat()) + "}";
}

std::string TLiaison::Offrir(bool distinctes, bool plusSimples) {
  if (!FSeance.Offrir({.Distinctes = distinctes, .PlusSimples = plusSimples})) {
    return "{\"total\":0}";
  }
  if (distinctes) {
    FNbDistinctes = FSeance.NbOffertes();
  }
  return "{\"total\":" + std::to_string(FSeance.NbOffertes()) + "}";
}

std::string TLiaison::NbDistinctes() {
  const TSolutionDynamique* solveur = FSeance.Solveur();
  if (solveur == nullptr) {
    return "{\"distinctes\":0}";
  }
  if (FNbDistinctes < 0) {
    FNbDistinctes = Selectionner(*solveur, {.Distinctes = true}).Taille();
  }
  return "{\"distinctes\":" + std::to_string(FNbDistinctes) + "}";
}

std::string TLiaison::Solution(int rang) const {
  if (rang < 0 || rang >= FSeance.NbOffertes()) {
    return "{}";
  }
  const TArbreSolution arbre = FSeance.Offerte(rang);
  return "{\"rang\":" + std::to_string(rang) +
         ",\"total\":" + std::to_string(FSeance.NbOffertes()) +
         ",\"etapes\":" + Json(Etapes(arbre)) + ",\"expression\":" + Json(Expression(arbre)) + "}";
}

std::string TLiaison::NouvellePartie(int nbGrandes, std::string_view graine) {
  FPartie.reset();
  FVerdict.reset();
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
  FVerdict.reset();
  FGraine = std::to_string(valeur);
  FGrandes = nbGrandes;
  return DecrirePartie();
}

std::string TLiaison::PartieDuTirage(std::string_view textes) {
  FPartie.reset();
  FVerdict.reset();
  const std::vector<std::string_view> lignes = Lignes(textes);
  TTirageLu lu = LireTirageDesTextes(lignes);
  if (const TRefusTirage* refus = std::get_if<TRefusTirage>(&lu)) {
    return "{\"erreur\":\"valeur\"," + JsonRefus(*refus) + "}";
  }
  FPartie.emplace(std::move(std::get<TTirage>(lu)));
  FVerdict.reset();
  FGraine.clear();
  FGrandes = -1;
  return DecrirePartie();
}

std::string TLiaison::JsonRefus(const TRefusTirage& refus) const {
  const int boite = refus.Rang ? static_cast<int>(*refus.Rang) : -1;
  return "\"raison\":" + Json(TexteRefus(refus, FTraduction)) +
         ",\"boite\":" + std::to_string(boite);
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
         ",\"texte\":" + Json(TexteIndice(*indice, FTraduction)) + "}";
}

std::string TLiaison::Juger(std::string_view reponse, bool horsDelai) {
  if (!FPartie) {
    return "{}";
  }
  FVerdict = FPartie->Juger(reponse, horsDelai);
  return DecrireVerdict();
}

std::string TLiaison::DecrireVerdict() const {
  return "{\"valide\":" + std::string(FVerdict->Reponse.Valide() ? "true" : "false") +
         ",\"points\":" + std::to_string(FVerdict->Points) +
         ",\"lignes\":" + Json(LignesDuVerdict(*FVerdict, FTraduction)) +
         ",\"nbEtapes\":" + std::to_string(FVerdict->Meilleur.Etapes.size()) + "}";
}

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

EMSCRIPTEN_KEEPALIVE const char* tv_textes_de_partie() {
  return Reponse(Liaison().TextesDePartie());
}

}  // extern "C"

#endif
