#include "jeu/UPartiesEtiquetees.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <mutex>
#include <random>
#include <unordered_map>
#include <utility>

#include "jeu/UTirageAuSort.h"
#include "search/ODifficulte.h"
#include "search/ODynaSol2.h"
#include "search/OSolveurSousRegles.h"
#include "search/USelection.h"
#include "trees/UExpression.h"

namespace torvanel {

namespace {

// The outputs of std::mt19937_64 seeded with graine, the same, made as they are asked for: a draw
// takes a handful, and the standard engine seeds its whole state (312 words, one after the other)
// and stirs it all before it gives the first. Output k of the first 156 is the tempered stir of
// the seeded words k, k + 1 and k + 156 alone (the stir reads the words after k before it changes
// them), so only the first 157 + k words are seeded; past those outputs, the standard engine.
class TAleaDeLaGraine {
 public:
  using result_type = std::uint64_t;
  using TStandard = std::mt19937_64;
  static constexpr result_type min() { return TStandard::min(); }
  static constexpr result_type max() { return TStandard::max(); }

  explicit TAleaDeLaGraine(std::uint64_t graine) : FGraine(graine) { FMots[0] = graine; }

  result_type operator()() {
    constexpr std::size_t n = TStandard::state_size;
    constexpr std::size_t m = TStandard::shift_size;
    if (FRang >= n - m) {
      if (!FStandard) {
        FStandard.emplace(FGraine);
        FStandard->discard(n - m);
      }
      return (*FStandard)();
    }
    const std::size_t k = FRang++;
    for (; FSemes <= k + m; ++FSemes) {
      const std::uint64_t precedent = FMots[FSemes - 1];
      FMots[FSemes] = TStandard::initialization_multiplier *
                          (precedent ^ (precedent >> (TStandard::word_size - 2))) +
                      FSemes;
    }
    constexpr std::uint64_t haut = ~std::uint64_t{0} << TStandard::mask_bits;
    const std::uint64_t y = (FMots[k] & haut) | (FMots[k + 1] & ~haut);
    std::uint64_t z = FMots[k + m] ^ (y >> 1) ^ ((y & 1) != 0 ? TStandard::xor_mask : 0);
    z ^= (z >> TStandard::tempering_u) & TStandard::tempering_d;
    z ^= (z << TStandard::tempering_s) & TStandard::tempering_b;
    z ^= (z << TStandard::tempering_t) & TStandard::tempering_c;
    return z ^ (z >> TStandard::tempering_l);
  }

 private:
  const std::uint64_t FGraine;
  std::array<std::uint64_t, TStandard::shift_size * 2> FMots;  // the seeded words, FSemes of them
  std::size_t FSemes = 1;
  std::size_t FRang = 0;  // the outputs given
  std::optional<TStandard> FStandard;
};

// A number uniform from min to max, both included. Precondition: min <= max.
std::int64_t TirerEntre(TAleaDeLaGraine& alea, std::int64_t min, std::int64_t max) {
  const std::uint64_t largeur = static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min);
  // The whole 64-bit range has no bound below 2^64: every output is one of its values.
  const std::uint64_t tire = largeur == ~std::uint64_t{0} ? alea() : TirerSous(alea, largeur + 1);
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(min) + tire);
}

TTirage TirerDesValeurs(const TDemandeDeParties& demande, TAleaDeLaGraine& alea) {
  const int nombre =
      demande.NbPlaquettesMin == demande.NbPlaquettesMax
          ? demande.NbPlaquettesMin
          : static_cast<int>(TirerEntre(alea, demande.NbPlaquettesMin, demande.NbPlaquettesMax));
  TTirage tirage;
  tirage.Plaquettes.resize(static_cast<std::size_t>(nombre));
  for (std::int64_t& plaquette : tirage.Plaquettes) {
    plaquette = TirerEntre(alea, demande.ValeurMin, demande.ValeurMax);
  }
  tirage.Cible = TirerEntre(alea, demande.CibleMin, demande.CibleMax);
  return tirage;
}

// What the filters ask of the search, from the cheapest to the dearest, so that a draw refused
// early costs only its search: the target reached, then the simplest's steps, then the
// difficulty (a walk of its own). The labels are finished only for the draw kept.
class TEtiqueteur {
 public:
  TEtiqueteur(const TTirage& tirage, const TRegles& regles) : FTirage(tirage) {
    if (regles.RechercheParDefaut()) {
      FDynamique.emplace(tirage.Plaquettes, tirage.Cible);
      FDynamique->Resoudre();
      const std::vector<std::int64_t> valeurs = FDynamique->ValeursGardees();
      FEtiquettes.Meilleures.assign(valeurs.begin(), valeurs.end());
      FEtiquettes.NbSolutions = FDynamique->NbSolutions();
    } else {
      FSousRegles.emplace(tirage.Plaquettes, tirage.Cible, regles);
      FSousRegles->Resoudre();
      FEtiquettes.Meilleures = FSousRegles->ValeursGardees();
      FEtiquettes.NbSolutions = FSousRegles->NbSolutions();
    }
    if (!FEtiquettes.Meilleures.empty()) {
      FEtiquettes.Distance = TDistanceExacte(FEtiquettes.Meilleures.front(), tirage.Cible);
      FEtiquettes.Exacte = FEtiquettes.Distance.EstNulle();
    }
  }

  bool Exacte() const { return FEtiquettes.Exacte; }

  int NbEtapesMin() {
    if (!FPlusSimple && FEtiquettes.NbSolutions > 0) {
      if (FDynamique) {
        FPlusSimple = PremiereDesPlusSimples(*FDynamique);
        const TArbreSolution& arbre = *FDynamique->Solution(*FPlusSimple);
        FEtiquettes.Expression = Expression(arbre);
        FEtiquettes.Valeur = arbre.Racine().Valeur;
        if (!arbre.Racine().EstFeuille()) {
          FEtiquettes.Etapes = Etapes(arbre);
        }
        FEtiquettes.NbEtapesMin = static_cast<int>(FEtiquettes.Etapes.size());
      } else {
        FPlusSimple = PremiereDesPlusSimples(*FSousRegles);
        const TSolutionSousRegles& solution = *FSousRegles->Solution(*FPlusSimple);
        FEtiquettes.NbEtapesMin = FSousRegles->NbEtapes(*FPlusSimple);
        FEtiquettes.Expression = solution.Expression();
        FEtiquettes.Valeur = solution.Valeur();
        if (FEtiquettes.NbEtapesMin > 0) {
          FEtiquettes.Etapes = solution.Etapes();
        }
      }
    }
    return FEtiquettes.NbEtapesMin;
  }

  int Difficulte() {
    if (!FEtiquettes.Difficulte) {
      FEtiquettes.Difficulte =
          FDynamique ? NoterTirage(FTirage.Plaquettes, FTirage.Cible, FDynamique->MeilleureValeur())
                     : FSousRegles->Difficulte();
    }
    return *FEtiquettes.Difficulte;
  }

  TEtiquettes Terminer() && {
    NbEtapesMin();
    Difficulte();
    FEtiquettes.NbCalculsDistincts =
        FDynamique ? FDynamique->NbCalculsDistincts()
                   : (FEtiquettes.NbSolutions > 0 ? FSousRegles->NbCalculsDistincts() : 0);
    return std::move(FEtiquettes);
  }

 private:
  const TTirage& FTirage;
  std::optional<TSolutionDynamique> FDynamique;
  std::optional<TSolveurSousRegles> FSousRegles;
  std::optional<int> FPlusSimple;
  TEtiquettes FEtiquettes;
};

bool Garder(const TDemandeDeParties& demande, TEtiqueteur& etiqueteur) {
  if (demande.ExactesSeulement && !etiqueteur.Exacte()) {
    return false;
  }
  if (demande.EtapesMin > 0 && etiqueteur.NbEtapesMin() < demande.EtapesMin) {
    return false;
  }
  if (demande.DifficulteMin || demande.DifficulteMax) {
    const int difficulte = etiqueteur.Difficulte();
    if (difficulte < demande.DifficulteMin.value_or(0) ||
        difficulte > demande.DifficulteMax.value_or(DifficulteMax)) {
      return false;
    }
  }
  return true;
}

TRegles ReglesDuTirage(TRegles regles, const TTirage& tirage) {
  regles.NbPlaquettes = static_cast<int>(tirage.Plaquettes.size());
  return regles;
}

}  // namespace

std::optional<TDemandeImpossible> DemandePossible(const TDemandeDeParties& demande) {
  if (demande.Jeu) {
    const TDemandeDeTirage& jeu = *demande.Jeu;
    if (!DemandeValide(jeu)) {
      if (jeu.Jeu != TJeu::Libre || !jeu.Regles.Valides()) {
        return TDemandeImpossible::NbPlaquettes;
      }
      return jeu.CibleMin > jeu.CibleMax ? TDemandeImpossible::Cibles : TDemandeImpossible::Valeurs;
    }
  } else if (demande.GrandesPlaquettes) {
    if (*demande.GrandesPlaquettes < 0 || *demande.GrandesPlaquettes > MaxGrandesPlaquettes) {
      return TDemandeImpossible::NbPlaquettes;
    }
  } else {
    if (demande.NbPlaquettesMin < 1 || demande.NbPlaquettesMax > MaxPlaquettes ||
        demande.NbPlaquettesMin > demande.NbPlaquettesMax) {
      return TDemandeImpossible::NbPlaquettes;
    }
    if (demande.ValeurMin > demande.ValeurMax) {
      return TDemandeImpossible::Valeurs;
    }
    if (demande.CibleMin > demande.CibleMax) {
      return TDemandeImpossible::Cibles;
    }
  }
  const int min = demande.DifficulteMin.value_or(0);
  const int max = demande.DifficulteMax.value_or(DifficulteMax);
  if ((demande.DifficulteMin || demande.DifficulteMax) &&
      (min < 0 || max > DifficulteMax || min > max)) {
    return TDemandeImpossible::Difficulte;
  }
  return std::nullopt;
}

TEtiquettes Etiqueter(const TTirage& tirage, const TRegles& regles) {
  TEtiqueteur etiqueteur(tirage, ReglesDuTirage(regles, tirage));
  return std::move(etiqueteur).Terminer();
}

// The draws a generator has labelled, each with its verdict under the request's filters and, when
// kept, its labels. Split in shards, each under its own lock, so that threads seldom wait.
class TMemoireDesTirages {
 public:
  struct TConnu {
    bool Garde = false;
    TEtiquettes Etiquettes;  // empty when the filters refused the draw
  };

  std::optional<TConnu> Chercher(const TTirage& tirage, const TRegles& regles) const {
    const TCle cle = Cle(tirage, regles);
    const std::size_t hache = THachage{}(cle);
    const TMorceau& morceau = FMorceaux[hache % NbMorceaux];
    const std::lock_guard verrou(morceau.Verrou);
    const auto trouve = morceau.Tirages.find(cle);
    if (trouve == morceau.Tirages.end()) {
      return std::nullopt;
    }
    return trouve->second;
  }

  void Retenir(const TTirage& tirage, const TRegles& regles, const TConnu& connu) {
    const TCle cle = Cle(tirage, regles);
    const std::size_t hache = THachage{}(cle);
    TMorceau& morceau = FMorceaux[hache % NbMorceaux];
    const std::lock_guard verrou(morceau.Verrou);
    if (morceau.Tirages.size() < MaxTiragesRetenus / NbMorceaux) {
      morceau.Tirages.emplace(cle, connu);
    }
  }

 private:
  // The rules' NbPlaquettes is the draw's number of tiles; the tiles past it are 0.
  struct TCle {
    std::array<std::int64_t, MaxPlaquettes> Plaquettes{};
    std::int64_t Cible = 0;
    TRegles Regles;
    friend bool operator==(const TCle&, const TCle&) = default;
  };
  struct THachage {
    std::size_t operator()(const TCle& cle) const {
      std::uint64_t hache = static_cast<std::uint64_t>(cle.Cible);
      const auto melanger = [&hache](std::uint64_t valeur) {
        hache = (hache ^ valeur) * 0x9E3779B97F4A7C15u;
        hache ^= hache >> 29;
      };
      for (const std::int64_t plaquette : cle.Plaquettes) {
        melanger(static_cast<std::uint64_t>(plaquette));
      }
      melanger(static_cast<std::uint64_t>(cle.Regles.NbPlaquettes) |
               static_cast<std::uint64_t>(cle.Regles.Usage) << 8 |
               static_cast<std::uint64_t>(cle.Regles.Arithmetique) << 16 |
               static_cast<std::uint64_t>(cle.Regles.EtapesNegatives) << 24);
      return static_cast<std::size_t>(hache ^ hache >> 32);
    }
  };
  static constexpr std::size_t NbMorceaux = 16;
  struct TMorceau {
    mutable std::mutex Verrou;
    std::unordered_map<TCle, TConnu, THachage> Tirages;
  };

  static TCle Cle(const TTirage& tirage, const TRegles& regles) {
    TCle cle;
    std::copy(tirage.Plaquettes.begin(), tirage.Plaquettes.end(), cle.Plaquettes.begin());
    cle.Cible = tirage.Cible;
    cle.Regles = regles;
    return cle;
  }

  std::array<TMorceau, NbMorceaux> FMorceaux;
};

namespace {

// The game of that seed, each draw's verdict and labels taken from the generator's memory when
// it has one and has met the draw.
std::optional<TPartieEtiquetee> TirerLaPartie(const TDemandeDeParties& demande,
                                              std::uint64_t graine, std::uint64_t maxEssais,
                                              TMemoireDesTirages* memoire) {
  TAleaDeLaGraine alea(graine);
  for (std::uint64_t essai = 0; essai < maxEssais; ++essai) {
    TTirage tirage;
    TRegles regles = demande.Regles;
    if (demande.Jeu) {
      TTirageNomme nomme = TirerDuJeu(*demande.Jeu, essai == 0 ? graine : alea());
      if (nomme.Abandon) {
        continue;
      }
      tirage = std::move(nomme.Tirage);
      regles = nomme.Regles;
    } else if (demande.GrandesPlaquettes) {
      tirage = TirerPartie(*demande.GrandesPlaquettes, essai == 0 ? graine : alea());
    } else {
      tirage = TirerDesValeurs(demande, alea);
    }
    regles = ReglesDuTirage(regles, tirage);
    if (memoire) {
      if (std::optional<TMemoireDesTirages::TConnu> connu = memoire->Chercher(tirage, regles)) {
        if (!connu->Garde) {
          continue;
        }
        return TPartieEtiquetee{std::move(tirage), regles, graine, essai + 1,
                                std::move(connu->Etiquettes)};
      }
    }
    TEtiqueteur etiqueteur(tirage, regles);
    if (!Garder(demande, etiqueteur)) {
      if (memoire) {
        memoire->Retenir(tirage, regles, {});
      }
      continue;
    }
    TEtiquettes etiquettes = std::move(etiqueteur).Terminer();
    if (memoire) {
      memoire->Retenir(tirage, regles, {true, etiquettes});
    }
    return TPartieEtiquetee{std::move(tirage), regles, graine, essai + 1, std::move(etiquettes)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<TPartieEtiquetee> PartieEtiquetee(const TDemandeDeParties& demande,
                                                std::uint64_t graine, std::uint64_t maxEssais) {
  assert(!DemandePossible(demande));
  return TirerLaPartie(demande, graine, maxEssais, nullptr);
}

namespace {

// Whether the request's ranges hold at most MaxTiragesRetenus draws: the targets times the tiles
// of each number of them. Precondition: the ranges run low to high.
bool TiragesPeuNombreux(const TDemandeDeParties& demande) {
  const auto largeur = [](std::int64_t min, std::int64_t max) {
    return static_cast<std::uint64_t>(max) - static_cast<std::uint64_t>(min) + 1;  // 0: 2^64
  };
  const std::uint64_t valeurs = largeur(demande.ValeurMin, demande.ValeurMax);
  const std::uint64_t cibles = largeur(demande.CibleMin, demande.CibleMax);
  if (valeurs == 0 || cibles == 0 || cibles > MaxTiragesRetenus) {
    return false;
  }
  std::uint64_t tirages = 0;
  std::uint64_t suites = 1;  // the tiles of n in a row: valeurs^n
  for (int n = 1; n <= demande.NbPlaquettesMax; ++n) {
    if (suites > MaxTiragesRetenus / valeurs) {
      return false;
    }
    suites *= valeurs;
    if (n >= demande.NbPlaquettesMin) {
      tirages += suites * cibles;
      if (tirages > MaxTiragesRetenus) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

TGenerateurDeParties::TGenerateurDeParties(const TDemandeDeParties& demande)
    : FDemande(demande),
      FMemoire(demande.Jeu || (!demande.GrandesPlaquettes && TiragesPeuNombreux(demande))
                   ? std::make_unique<TMemoireDesTirages>()
                   : nullptr) {
  assert(!DemandePossible(demande));
}

TGenerateurDeParties::~TGenerateurDeParties() = default;

std::optional<TPartieEtiquetee> TGenerateurDeParties::Partie(std::uint64_t graine,
                                                             std::uint64_t maxEssais) const {
  return TirerLaPartie(FDemande, graine, maxEssais, FMemoire.get());
}

std::vector<TPartieEtiquetee> PartiesEtiquetees(const TDemandeDeParties& demande,
                                                std::uint64_t graine, std::uint64_t nombre) {
  const TGenerateurDeParties generateur(demande);
  std::vector<TPartieEtiquetee> parties;
  for (std::uint64_t rang = 0; rang < nombre; ++rang) {
    std::optional<TPartieEtiquetee> partie = generateur.Partie(GraineDuRang(graine, rang));
    if (!partie) {
      break;
    }
    parties.push_back(std::move(*partie));
  }
  return parties;
}

}  // namespace torvanel
