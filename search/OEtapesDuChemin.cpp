#include "search/OEtapesDuChemin.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace torvanel {

namespace {

int ProfondeurDeLOrigine(TOrigine origine) {
  return origine - MaxPlaquettes + 1;
}

}  // namespace

std::int64_t TEtapesDuChemin::TVue::Valeur(TOrigine origine) const {
  if (origine < MaxPlaquettes) {
    return Plaquettes[origine];
  }
  const TNoeudInfoParcours& auteur = Etat(ProfondeurDeLOrigine(origine));
  return auteur.Valeurs[auteur.IndexResultat()];
}

std::string_view TEtapesDuChemin::Etapes(const TOffre& offre) {
  return offre.Lire([this](const TPlaquettes& plaquettes, const TPile& ancetres,
                           const TNoeudInfoParcours& etat, TOrigine origine) {
    if (origine < MaxPlaquettes) {
      char* fin = EcrireEntier(plaquettes[origine], FPlaquette.data());
      return std::string_view(FPlaquette.data(), static_cast<std::size_t>(fin - FPlaquette.data()));
    }
    const TVue vue{plaquettes, ancetres, etat};
    Suivre(vue);
    return Ecrire(vue, ProfondeurDeLOrigine(origine));
  });
}

void TEtapesDuChemin::Suivre(const TVue& vue) {
  const int profondeur = vue.Dernier.Profondeur;
  assert(profondeur < MaxPlaquettes);
  int k = 1;
  const auto memePas = [&](int p) {
    const TNoeudInfoParcours& etat = vue.Etat(p);
    return FChemin[p].Pas.Paire == etat.Paire && FChemin[p].Pas.Operation == etat.Operation;
  };
  while (k <= std::min(FProfondeur, profondeur) && memePas(k)) {
    ++k;
  }
  for (; k <= profondeur; ++k) {
    const TNoeudInfoParcours& etat = vue.Etat(k);
    FChemin[k].Pas = {etat.Paire, etat.Operation};
    FChemin[k].Ecrites = false;
  }
  FProfondeur = profondeur;
}

std::string_view TEtapesDuChemin::Ecrire(const TVue& vue, int profondeur) {
  assert(profondeur >= 1 && profondeur <= FProfondeur);
  TEtapes& etapes = FChemin[profondeur];
  if (!etapes.Ecrites) {
    const TNoeudInfoParcours& etat = vue.Etat(profondeur);
    const auto [gauche, droite] = etat.Operandes(vue.Etat(profondeur - 1));
    char* fin = Recopier(vue, gauche, etapes.Texte.data());
    fin = Recopier(vue, droite, fin);
    fin = EcrireEtape(vue.Valeur(gauche), etat.Operation, vue.Valeur(droite),
                      etat.Valeurs[etat.IndexResultat()], fin);
    etapes.Longueur = static_cast<std::size_t>(fin - etapes.Texte.data());
    etapes.Ecrites = true;
  }
  return std::string_view(etapes.Texte.data(), etapes.Longueur);
}

char* TEtapesDuChemin::Recopier(const TVue& vue, TOrigine origine, char* sortie) {
  if (origine < MaxPlaquettes) {
    return sortie;
  }
  const std::string_view etapes = Ecrire(vue, ProfondeurDeLOrigine(origine));
  std::memcpy(sortie, etapes.data(), etapes.size());
  sortie[etapes.size()] = '\n';
  return sortie + etapes.size() + 1;
}

}  // namespace torvanel
