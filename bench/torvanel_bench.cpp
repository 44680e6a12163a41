// Whole solves of fixed draws, by the solver ("solver/<label>") and by the reference walk
// ("walk/<label>"): time per solve, states visited, expressions kept, peak memory. For the draws
// that keep many, "listing/<label>" solves and writes every kept expression's lines, as
// torvanel-cli lists them, into memory. "tileset/<label>" answers the 900 targets 100 to 999 of
// one tile set from one walk, beside "tileset-draws/<label>", 900 searches of their own, and
// "tileset-rated/<label>" does so with each game's difficulty, as torvanel-cli --batch --rate;
// "rate/<label>" rates one game of that tile set on its own, as torvanel-cli --rate does.
// "check/<label>" judges a player's answer to a new game of each draw, the search included, and
// "hint/<label>" takes every hint of a new game in turn. "count/<label>" solves and counts the
// different calculations, as the page and the game do; "distinct/<label>" solves and reads the
// first of each calculation's steps, as torvanel-cli --distinct lists them. Under other rules,
// "rules/<label>" solves a draw by the solver under rules, "rules-walk/<label>" by the reference
// walk, and "rules-distinct/<label>" also counts its different calculations and rates it.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/UCasDuBanc.h"
#include "cli/UListage.h"
#include "jeu/OPartie.h"
#include "search/ODifficulte.h"
#include "search/ODynaSol2.h"
#include "search/OParcours.h"
#include "search/OParcoursSousRegles.h"
#include "search/ORelecture.h"
#include "search/OSolveurSousRegles.h"
#include "search/OTableDesValeurs.h"
#include "search/USelection.h"
#include "trees/UExpression.h"

namespace {

using torvanel::TTirage;

using Cas = torvanel::TCasDuBanc;

const std::vector<Cas>& LesCas() {
  return torvanel::LesCasDuBanc();
}

// The peak resident memory since the last reset, in MiB: Linux resets it when "5" is written to
// /proc/self/clear_refs, so each benchmark reports its own. The memory the previous ones freed
// goes back to the system first, or it would count.
void RemettreAZeroPicMemoire() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

double PicMemoireMio() {
  std::ifstream statut("/proc/self/status");
  for (std::string ligne; std::getline(statut, ligne);) {
    if (ligne.starts_with("VmHWM:")) {
      return std::stod(ligne.substr(6)) / 1024.0;  // given in kB
    }
  }
  return 0;
}

template <typename Solveur>
void Resoudre(benchmark::State& state, const Cas& cas) {
  RemettreAZeroPicMemoire();
  std::int64_t noeuds = 0;
  std::int64_t gardees = 0;
  for (auto _ : state) {
    noeuds = 0;
    gardees = 0;
    for (const TTirage& tirage : cas.tirages) {
      Solveur solveur(tirage.Plaquettes, tirage.Cible);
      solveur.Resoudre();
      noeuds += solveur.NbNoeuds();
      gardees += solveur.NbSolutions();
      benchmark::DoNotOptimize(solveur);
    }
  }
  state.counters["states"] = static_cast<double>(noeuds);
  state.counters["kept"] = static_cast<double>(gardees);
  state.counters["peak_MiB"] = PicMemoireMio();
}

// Counts what is written and keeps none of it: the listing's own buffer is the memory written.
class TSortieComptee : public std::streambuf {
 public:
  std::streamsize Octets = 0;

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    Octets += n;
    return n;
  }
  int_type overflow(int_type c) override {
    ++Octets;
    return c;
  }
};

void Lister(benchmark::State& state, const Cas& cas) {
  RemettreAZeroPicMemoire();
  std::streamsize octets = 0;
  for (auto _ : state) {
    TSortieComptee tampon;
    std::ostream sortie(&tampon);
    for (const TTirage& tirage : cas.tirages) {
      torvanel::TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
      solveur.Resoudre();
      torvanel::TListage listage(sortie, solveur.NbSolutions(), solveur.NbSolutions(), false);
      solveur.Lire(torvanel::TDemande::Toutes(), [&](const torvanel::TSolutionLue& solution) {
        return listage.Recevoir(solution);
      });
      listage.Vider();
    }
    octets = tampon.Octets;
  }
  state.counters["bytes"] = static_cast<double>(octets);
  state.counters["peak_MiB"] = PicMemoireMio();
}

// The different calculations: counted alone, or chosen and each one's steps read.
void Distinguer(benchmark::State& state, const Cas& cas, bool lister) {
  std::int64_t calculs = 0;
  std::size_t octets = 0;
  for (auto _ : state) {
    calculs = 0;
    octets = 0;
    for (const TTirage& tirage : cas.tirages) {
      torvanel::TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
      solveur.Resoudre();
      if (!lister) {
        calculs += solveur.NbCalculsDistincts();
        continue;
      }
      const torvanel::TSelection montrees = torvanel::Selectionner(solveur, {.Distinctes = true});
      calculs += montrees.Taille();
      solveur.Lire(torvanel::TDemande::Celles(montrees.Choisies()),
                   [&](const torvanel::TSolutionLue& solution) {
                     octets += solution.Etapes().size();
                     return true;
                   });
    }
  }
  state.counters["calculations"] = static_cast<double>(calculs);
  if (lister) {
    state.counters["bytes"] = static_cast<double>(octets);
  }
}

constexpr std::int64_t PremiereCible = 100;
constexpr std::int64_t DerniereCible = 999;
constexpr std::int64_t MargeDesCibles = 1024;  // as the batch takes it

void RepondreAuJeu(benchmark::State& state, const torvanel::TPlaquettes& plaquettes, bool noter) {
  int repondues = 0;
  for (auto _ : state) {
    const torvanel::TTableDesValeurs table(plaquettes, PremiereCible - MargeDesCibles,
                                           DerniereCible + MargeDesCibles, noter);
    torvanel::TRelecture relecture(plaquettes);
    repondues = 0;
    for (std::int64_t cible = PremiereCible; cible <= DerniereCible; ++cible) {
      if (const std::optional<torvanel::TReponse> reponse = table.Repondre(cible)) {
        benchmark::DoNotOptimize(relecture.Lire(reponse->Premiere));
        if (noter) {
          benchmark::DoNotOptimize(torvanel::NoterDansLaTable(table, cible));
        }
        ++repondues;
      }
    }
  }
  state.counters["answered"] = repondues;
}

void ResoudreLeJeu(benchmark::State& state, const torvanel::TPlaquettes& plaquettes) {
  for (auto _ : state) {
    for (std::int64_t cible = PremiereCible; cible <= DerniereCible; ++cible) {
      torvanel::TSolutionDynamique solveur(plaquettes, cible);
      solveur.Resoudre();
      benchmark::DoNotOptimize(solveur.Solution(0));
    }
  }
}

// One game rated on its own, its best value known, as torvanel-cli --rate and the game rate it.
void NoterUnJeu(benchmark::State& state, const torvanel::TPlaquettes& plaquettes,
                std::int64_t cible) {
  torvanel::TSolutionDynamique solveur(plaquettes, cible);
  solveur.Resoudre();
  for (auto _ : state) {
    benchmark::DoNotOptimize(torvanel::NoterTirage(plaquettes, cible, solveur.MeilleureValeur()));
  }
}

// A new game of each draw, answered with the solver's first expression, written out beforehand.
void Juger(benchmark::State& state, const Cas& cas) {
  std::vector<std::string> reponses;
  for (const TTirage& tirage : cas.tirages) {
    torvanel::TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    reponses.push_back(torvanel::Expression(*solveur.Solution(0)));
  }
  int points = 0;
  for (auto _ : state) {
    points = 0;
    for (std::size_t i = 0; i < cas.tirages.size(); ++i) {
      torvanel::TPartie partie(cas.tirages[i]);
      points += partie.Juger(reponses[i]).Points;
    }
  }
  state.counters["points"] = points;
}

// Every hint of a new game of each draw, in turn.
void DonnerIndices(benchmark::State& state, const Cas& cas) {
  int indices = 0;
  for (auto _ : state) {
    indices = 0;
    for (const TTirage& tirage : cas.tirages) {
      torvanel::TPartie partie(tirage);
      while (const std::optional<torvanel::TIndice> indice = partie.IndiceSuivant()) {
        benchmark::DoNotOptimize(indice);
        ++indices;
      }
    }
  }
  state.counters["hints"] = indices;
}

// One draw solved under other rules than the default, every solution kept: by the solver the faces
// ask (TSolveurSousRegles), by the reference walk, or by the solver with its different
// calculations counted and its difficulty, as a face that lists them or rates the game does.
enum class TSousRegles { Solveur, Parcours, Calculs };

void ResoudreSousRegles(benchmark::State& state, const TTirage& tirage,
                        const torvanel::TRegles& regles, TSousRegles route) {
  std::int64_t noeuds = 0;
  std::int64_t gardees = 0;
  int calculs = 0;
  for (auto _ : state) {
    if (route == TSousRegles::Parcours) {
      torvanel::TParcoursSousRegles parcours(tirage.Plaquettes, tirage.Cible, regles);
      parcours.Resoudre();
      noeuds = parcours.NbNoeuds();
      gardees = parcours.NbSolutions();
      benchmark::DoNotOptimize(parcours);
      continue;
    }
    torvanel::TSolveurSousRegles solveur(tirage.Plaquettes, tirage.Cible, regles);
    solveur.Resoudre();
    noeuds = solveur.NbNoeuds();
    gardees = solveur.NbSolutions();
    if (route == TSousRegles::Calculs) {
      calculs = solveur.NbCalculsDistincts();
      benchmark::DoNotOptimize(solveur.Difficulte());
    }
    benchmark::DoNotOptimize(solveur);
  }
  state.counters["states"] = static_cast<double>(noeuds);
  state.counters["kept"] = static_cast<double>(gardees);
  if (route == TSousRegles::Calculs) {
    state.counters["calculations"] = calculs;
  }
}

torvanel::TRegles ReglesDeJeu(int nbPlaquettes, torvanel::TArithmetique arithmetique) {
  torvanel::TRegles regles;
  regles.NbPlaquettes = nbPlaquettes;
  regles.Usage = torvanel::TUsagePlaquettes::Toutes;
  regles.Arithmetique = arithmetique;
  return regles;
}

const int Enregistres = [] {
  for (const Cas& cas : LesCas()) {
    benchmark::RegisterBenchmark((std::string("solver/") + cas.etiquette).c_str(),
                                 Resoudre<torvanel::TSolutionDynamique>, cas)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("walk/") + cas.etiquette).c_str(),
                                 Resoudre<torvanel::TParcours>, cas)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const char* etiquette : {"2s-4", "100-8-8", "101"}) {
    const auto cas = std::find_if(LesCas().begin(), LesCas().end(), [&](const Cas& c) {
      return c.etiquette == std::string(etiquette);
    });
    benchmark::RegisterBenchmark((std::string("listing/") + etiquette).c_str(), Lister, *cas)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const char* etiquette : {"952", "101", "7s-100", "100-8-8", "2s-4s-2", "2s-4", "5s-125",
                                "1-1-2-2-3-3", "random-standard"}) {
    const auto cas = std::find_if(LesCas().begin(), LesCas().end(), [&](const Cas& c) {
      return c.etiquette == std::string(etiquette);
    });
    benchmark::RegisterBenchmark((std::string("count/") + etiquette).c_str(), Distinguer, *cas,
                                 false)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("distinct/") + etiquette).c_str(), Distinguer, *cas,
                                 true)
        ->Unit(benchmark::kMicrosecond);
  }
  for (const char* etiquette : {"952", "999", "101", "5s-125", "100-8-8", "random-standard"}) {
    const auto cas = std::find_if(LesCas().begin(), LesCas().end(), [&](const Cas& c) {
      return c.etiquette == std::string(etiquette);
    });
    benchmark::RegisterBenchmark((std::string("check/") + etiquette).c_str(), Juger, *cas)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("hint/") + etiquette).c_str(), DonnerIndices, *cas)
        ->Unit(benchmark::kMillisecond);
  }
  const std::pair<const char*, torvanel::TPlaquettes> jeux[] = {
      {"25-50-75-100-3-6", {25, 50, 75, 100, 3, 6}}, {"1-1-2-2-3-3", {1, 1, 2, 2, 3, 3}}};
  for (const auto& [etiquette, plaquettes] : jeux) {
    benchmark::RegisterBenchmark((std::string("tileset/") + etiquette).c_str(), RepondreAuJeu,
                                 plaquettes, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("tileset-rated/") + etiquette).c_str(), RepondreAuJeu,
                                 plaquettes, true)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("tileset-draws/") + etiquette).c_str(), ResoudreLeJeu,
                                 plaquettes)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("rate/") + etiquette).c_str(), NoterUnJeu, plaquettes,
                                 952)
        ->Unit(benchmark::kMillisecond);
  }
  // Under other rules: a 24-game deal, a six-tile draw with fractions and every tile, a Krypto
  // deal (five cards, every one, whole numbers).
  const std::tuple<const char*, TTirage, torvanel::TRegles> sousRegles[] = {
      {"24-1-3-4-6", {{1, 3, 4, 6}, 24}, ReglesDeJeu(4, torvanel::TArithmetique::Fractions)},
      {"every-fraction-25-50-75-100-3-6",
       {{25, 50, 75, 100, 3, 6}, 952},
       ReglesDeJeu(6, torvanel::TArithmetique::Fractions)},
      {"every-fraction-2s-4",  // repeated tiles: keeps many expressions in few calculations
       {{2, 2, 2, 2, 2, 2}, 4},
       ReglesDeJeu(6, torvanel::TArithmetique::Fractions)},
      {"krypto-3-7-12-18-25-13",
       {{3, 7, 12, 18, 25}, 13},
       ReglesDeJeu(5, torvanel::TArithmetique::Entiers)},
  };
  for (const auto& [etiquette, tirage, regles] : sousRegles) {
    for (const auto& [prefixe, route] : {std::pair{"rules/", TSousRegles::Solveur},
                                         std::pair{"rules-walk/", TSousRegles::Parcours},
                                         std::pair{"rules-distinct/", TSousRegles::Calculs}}) {
      benchmark::RegisterBenchmark((std::string(prefixe) + etiquette).c_str(), ResoudreSousRegles,
                                   tirage, regles, route)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
