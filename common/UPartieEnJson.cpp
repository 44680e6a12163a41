/*
 * Writes one labelled game as a single JSON object by appending to one string, so the order of the
 * statements is the order of the fields. The two helpers append to that same string: one a value,
 * the other a list of texts. Nothing is kept between calls.
 */
#include "common/UPartieEnJson.h"

#include "common/UJson.h"

namespace torvanel {

namespace {

// A fraction has no JSON number form, so it goes through ChaineJson, while a whole value is
// written bare: 24 but "29/4".
void AjouterValeur(std::string& json, const TRationnel& valeur) {
  json += valeur.EstEntier() ? valeur.Texte() : ChaineJson(valeur.Texte());
}

void AjouterTextes(std::string& json, const std::vector<std::string>& textes) {
  json += '[';
  for (std::size_t i = 0; i < textes.size(); ++i) {
    json += i == 0 ? "" : ",";
    json += ChaineJson(textes[i]);
  }
  json += ']';
}

}  // namespace

std::string PartieEnJson(const TPartieEtiquetee& partie) {
  const TEtiquettes& etiquettes = partie.Etiquettes;
  std::string json = "{\"nums\":[";
  for (std::size_t i = 0; i < partie.Tirage.Plaquettes.size(); ++i) {
    json += i == 0 ? "" : ",";
    json += std::to_string(partie.Tirage.Plaquettes[i]);
  }
  json += "],\"target\":" + std::to_string(partie.Tirage.Cible);
  json += etiquettes.Exacte ? ",\"exact\":true,\"best\":[" : ",\"exact\":false,\"best\":[";
  for (std::size_t i = 0; i < etiquettes.Meilleures.size(); ++i) {
    json += i == 0 ? "" : ",";
    AjouterValeur(json, etiquettes.Meilleures[i]);
  }
  const std::string distance = etiquettes.Distance.Texte();
  json += "],\"distance\":";
  // With no best value there is no distance to give, hence null; this is tested before the
  // denominator, which decides between a bare number and a string.
  json += etiquettes.Meilleures.empty()             ? "null"
          : etiquettes.Distance.Denominateur() == 1 ? distance
                                                    : ChaineJson(distance);
  json += ",\"solutions\":" + std::to_string(etiquettes.NbSolutions);
  json += ",\"distinct\":" + std::to_string(etiquettes.NbCalculsDistincts);
  json += ",\"steps\":" + std::to_string(etiquettes.NbEtapesMin);
  json += ",\"difficulty\":" +
          (etiquettes.Difficulte ? std::to_string(*etiquettes.Difficulte) : std::string("null"));
  json += ",\"simplest\":" + ChaineJson(etiquettes.Expression);
  json += ",\"simplest_steps\":";
  AjouterTextes(json, etiquettes.Etapes);
  json += ",\"seed\":" + std::to_string(partie.Graine);
  return json + '}';
}

}  // namespace torvanel
