/*
 * Turns a request and a seed into one complete puzzle. The request is checked first, then the
 * game's rules, clock and scoring are copied in. The two games with a choice of large tiles hand
 * the seed whole to TirerPartie; the rest build a list of values, draw from it and then draw or
 * fix the target. One generator serves all the deals of a call, so the order in which numbers are
 * taken from it is part of the result for a seed. Where the target must be reachable, each deal is
 * put to a solver and replaced until one passes or the limit is reached.
 */
#include "jeu/UTiragesNommes.h"

#include <limits>
#include <random>
#include <stdexcept>
#include <vector>

#include "jeu/UTirageAuSort.h"
#include "search/ODynaSol2.h"
#include "search/OSolveurSousRegles.h"

namespace torvanel {

namespace {

// n copies of each value from premier to dernier, in order.
void Ajouter(std::vector<std::int64_t>& liste, int n, std::int64_t premier, std::int64_t dernier) {
  for (std::int64_t v = premier; v <= dernier; ++v) {
    liste.insert(liste.end(), static_cast<std::size_t>(n), v);
  }
}

std::vector<std::int64_t> PlaquettesFrancaises() {
  std::vector<std::int64_t> liste;
  Ajouter(liste, 2, 1, 10);
  liste.insert(liste.end(), {25, 50, 75, 100});
  return liste;
}

std::vector<std::int64_t> JeuDeCartes() {
  std::vector<std::int64_t> liste;
  Ajouter(liste, 4, 1, 13);
  return liste;
}

std::vector<std::int64_t> CartesKrypto() {
  std::vector<std::int64_t> liste;
  // The order of these lines decides which card a drawn index names. They add 18, 16, 14 and 8
  // cards, 56 in all.
  Ajouter(liste, 3, 1, 6);
  Ajouter(liste, 4, 7, 10);
  Ajouter(liste, 2, 11, 17);
  Ajouter(liste, 1, 18, 25);
  return liste;
}

// min + a number uniform over the range's width, the whole 64-bit range included; a single
// target takes nothing from the generator.
std::int64_t TirerCible(std::mt19937_64& alea, std::int64_t min, std::int64_t max) {
  // Subtracting as unsigned keeps a wide range from overflowing a signed number: from -5 to 3
  // gives 8.
  const std::uint64_t ecart = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  if (ecart == 0) {
    return min;
  }
  // For the full range ecart + 1 would wrap to 0, so the generator's number is taken as it is.
  const std::uint64_t tire =
      ecart == std::numeric_limits<std::uint64_t>::max() ? alea() : TirerSous(alea, ecart + 1);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + tire);
}

// The first `nombre` items of the list drawn without replacement from a fresh copy.
TPlaquettes Tirer(std::vector<std::int64_t> liste, int nombre, std::mt19937_64& alea) {
  TirerSansRemise(liste, nombre, alea);
  liste.resize(static_cast<std::size_t>(nombre));
  return liste;
}

// Whether the target can be made exactly under the rules, as the game's own solver finds it.
bool CibleAtteignable(const TTirage& tirage, const TRegles& regles) {
  if (regles.RechercheParDefaut()) {
    TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    // The count is tested first because front() needs a value; a distance of 0 leaves the target
    // as the sole best value.
    return solveur.NbSolutions() > 0 && solveur.ValeursGardees().front() == tirage.Cible;
  }
  TSolveurSousRegles solveur(tirage.Plaquettes, tirage.Cible, regles);
  solveur.Resoudre();
  return solveur.NbSolutions() > 0 && solveur.MeilleureDistance().EstNulle();
}

}  // namespace

std::optional<TJeu> JeuNomme(std::string_view nom) {
  for (const TDescriptionJeu& description : DescriptionsDesJeux) {
    if (nom == description.Nom) {
      return description.Jeu;
    }
  }
  return std::nullopt;
}

bool DemandeValide(const TDemandeDeTirage& demande) {
  switch (demande.Jeu) {
    case TJeu::Britannique:
    case TJeu::AutresGrandes:
      return 0 <= demande.NbGrandes && demande.NbGrandes <= MaxGrandesPlaquettes;
    case TJeu::Libre:
      return demande.Regles.Valides() &&
             demande.Reserve.size() >= static_cast<std::size_t>(demande.Regles.NbPlaquettes) &&
             demande.CibleMin <= demande.CibleMax;
    default:
      return true;
  }
}

TTirageNomme TirerDuJeu(const TDemandeDeTirage& demande, std::uint64_t graine) {
  if (!DemandeValide(demande)) {
    throw std::invalid_argument("a draw that cannot be made");
  }
  const TDescriptionJeu& description = DescriptionDuJeu(demande.Jeu);
  TTirageNomme tirage;
  tirage.Jeu = demande.Jeu;
  // For a custom game the table's rules and clock are only fillers, but its scoring is used.
  tirage.Regles = demande.Jeu == TJeu::Libre ? demande.Regles : description.Regles;
  tirage.Secondes = demande.Jeu == TJeu::Libre ? demande.Secondes : description.Secondes;
  tirage.Bareme = description.Bareme;
  switch (demande.Jeu) {
    case TJeu::Britannique:
      tirage.Tirage = TirerPartie(demande.NbGrandes, graine);
      return tirage;
    case TJeu::AutresGrandes:
      tirage.Tirage = TirerPartie(demande.Grandes, demande.NbGrandes, graine);
      return tirage;
    default:
      break;
  }
  std::mt19937_64 alea(graine);
  const bool soluble = demande.Jeu == TJeu::VingtQuatre || demande.Jeu == TJeu::Krypto ||
                       (demande.Jeu == TJeu::Libre && demande.Exacte);
  // The generator lives outside the loop: seeding it again would repeat the same refused deal.
  for (tirage.NbDonnes = 1;; ++tirage.NbDonnes) {
    TTirage donne;
    switch (demande.Jeu) {
      case TJeu::Francais:
        donne.Plaquettes = Tirer(PlaquettesFrancaises(), MaxPlaquettes, alea);
        donne.Cible = TirerCible(alea, CibleMinimale, CibleMaximale);
        break;
      case TJeu::VingtQuatre:
        donne.Plaquettes = Tirer(JeuDeCartes(), 4, alea);
        donne.Cible = 24;
        break;
      case TJeu::Krypto:
        donne.Plaquettes = Tirer(CartesKrypto(), 6, alea);
        // The sixth card drawn becomes the target, leaving the five tiles that the game's rules
        // expect.
        donne.Cible = donne.Plaquettes.back();
        donne.Plaquettes.pop_back();
        break;
      default:
        donne.Plaquettes = Tirer(demande.Reserve, demande.Regles.NbPlaquettes, alea);
        donne.Cible = TirerCible(alea, demande.CibleMin, demande.CibleMax);
        break;
    }
    if (!soluble || CibleAtteignable(donne, tirage.Regles)) {
      tirage.Tirage = std::move(donne);
      return tirage;
    }
    // After the hundredth refusal NbDonnes stays at 100 and the draw stays empty.
    if (tirage.NbDonnes == MaxDonnes) {
      tirage.Abandon = true;
      return tirage;
    }
  }
}

int Points(std::uint64_t distance) {
  return distance == 0 ? 10 : distance <= 5 ? 7 : distance <= 10 ? 5 : 0;
}

std::uint64_t DistanceEntiere(const TDistanceExacte& distance) {
  // Rounds up: 29/4 gives (29 + 4 - 1) / 4 = 8, which scores 5 and not 7.
  const TNaturel128 plafond =
      (distance.Numerateur() + distance.Denominateur() - 1) / distance.Denominateur();
  constexpr std::uint64_t Max = ~std::uint64_t{0};
  return plafond > Max ? Max : static_cast<std::uint64_t>(plafond);
}

int PointsDuBareme(TBareme bareme, const TDistanceExacte& distance) {
  if (bareme != TBareme::Points) {
    return distance.EstNulle() ? 1 : 0;
  }
  return Points(DistanceEntiere(distance));
}

}  // namespace torvanel
