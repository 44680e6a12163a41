/*
 * Turns a calendar date into a game number and back, then draws the game of that number. Both
 * directions go through a count of days since 1970, so game numbers are differences between such
 * counts and no table of dates is kept. The number's remainder by 7 picks a row of weekday rules,
 * and the number times the tries per day gives the first seed. Nothing is stored between calls, so
 * a number leads to the same search each time.
 */
#include "jeu/UPartieDuJour.h"

#include <array>
#include <cassert>
#include <stdexcept>

#include "jeu/UTirageAuSort.h"

namespace torvanel {

namespace {

struct TReglesDuJour {
  int NbGrandes;
  int Min;
  int Max;
};

// Monday first; see the table in the header.
constexpr std::array<TReglesDuJour, 7> Semaine = {{
    {2, 30, 42},
    {1, 38, 46},
    {2, 42, 50},
    {3, 46, 54},
    {2, 50, 58},
    {0, 55, 64},
    {4, 60, 79},
}};

bool Bissextile(int annee) {
  return annee % 4 == 0 && (annee % 100 != 0 || annee % 400 == 0);
}

int JoursDuMois(int annee, int mois) {
  constexpr std::array<int, 12> jours = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mois == 2 && Bissextile(annee) ? 29 : jours[static_cast<std::size_t>(mois - 1)];
}

// Days from 1 January 1970, by the civil calendar's eras of 400 years (146097 days each), with
// the year starting in March so that the leap day ends it.
constexpr std::int64_t JoursDepuisEpoque(TDate date) {
  // January and February count in the year before: January 2027 is month 10 of the year that began
  // in March 2026.
  const std::int64_t annee = date.Annee - (date.Mois <= 2 ? 1 : 0);
  // Division truncates toward zero, so the shift by 399 puts year -1 in era -1 instead of era 0.
  const std::int64_t ere = (annee >= 0 ? annee : annee - 399) / 400;
  const std::int64_t anneeDeLEre = annee - ere * 400;
  const std::int64_t jourDeLAnnee =
      (153 * (date.Mois + (date.Mois > 2 ? -3 : 9)) + 2) / 5 + date.Jour - 1;
  const std::int64_t jourDeLEre =
      anneeDeLEre * 365 + anneeDeLEre / 4 - anneeDeLEre / 100 + jourDeLAnnee;
  return ere * 146097 + jourDeLEre - 719468;
}

constexpr TDate DateDepuisEpoque(std::int64_t jours) {
  jours += 719468;
  const std::int64_t ere = (jours >= 0 ? jours : jours - 146096) / 146097;
  const std::int64_t jourDeLEre = jours - ere * 146097;
  // Takes out the leap days before dividing by 365. The last term matters on day 146096 alone, the
  // era's final leap day, which would otherwise give year 400 instead of 399.
  const std::int64_t anneeDeLEre =
      (jourDeLEre - jourDeLEre / 1460 + jourDeLEre / 36524 - jourDeLEre / 146096) / 365;
  const std::int64_t jourDeLAnnee =
      jourDeLEre - (365 * anneeDeLEre + anneeDeLEre / 4 - anneeDeLEre / 100);
  // Inverse of the (153 * m + 2) / 5 above: day 30 gives 0 (March), day 31 gives 1 (April).
  const std::int64_t moisDepuisMars = (5 * jourDeLAnnee + 2) / 153;
  const int jour = static_cast<int>(jourDeLAnnee - (153 * moisDepuisMars + 2) / 5 + 1);
  const int mois = static_cast<int>(moisDepuisMars < 10 ? moisDepuisMars + 3 : moisDepuisMars - 9);
  const int annee = static_cast<int>(anneeDeLEre + ere * 400 + (mois <= 2 ? 1 : 0));
  return {annee, mois, jour};
}

static_assert(JoursDepuisEpoque({1970, 1, 1}) == 0);
static_assert(DateDepuisEpoque(JoursDepuisEpoque(PremierJour)) == PremierJour);

std::int64_t DernierNumero() {
  return JoursDepuisEpoque(DernierJour) - JoursDepuisEpoque(PremierJour) + 1;
}

const TReglesDuJour& ReglesDuJour(std::int64_t numero) {
  return Semaine[static_cast<std::size_t>(JourDeLaSemaine(numero))];
}

}  // namespace

bool DateExiste(TDate date) {
  // The month is tested first because JoursDuMois uses it as an index.
  return date.Mois >= 1 && date.Mois <= 12 && date.Jour >= 1 &&
         date.Jour <= JoursDuMois(date.Annee, date.Mois);
}

std::optional<std::int64_t> NumeroDuJour(TDate date) {
  // Must come before the count, which would take 30 February 2027 for 2 March.
  if (!DateExiste(date)) {
    return std::nullopt;
  }
  const std::int64_t numero = JoursDepuisEpoque(date) - JoursDepuisEpoque(PremierJour) + 1;
  if (numero < 1 || numero > DernierNumero()) {
    return std::nullopt;
  }
  return numero;
}

TDate DateDuJour(std::int64_t numero) {
  assert(numero >= 1 && numero <= DernierNumero());
  return DateDepuisEpoque(JoursDepuisEpoque(PremierJour) + numero - 1);
}

int JourDeLaSemaine(std::int64_t numero) {
  assert(numero >= 1);
  // Game 1 is a Monday.
  return static_cast<int>((numero - 1) % 7);
}

int GrandesDuJour(std::int64_t numero) {
  return ReglesDuJour(numero).NbGrandes;
}

TFourchetteDifficulte FourchetteDuJour(std::int64_t numero) {
  const TReglesDuJour& regles = ReglesDuJour(numero);
  TFourchetteDifficulte fourchette;
  fourchette.Min = regles.Min;
  fourchette.Max = regles.Max;
  fourchette.Exacte = true;
  return fourchette;
}

TPartieDuJour PartieDuJour(std::int64_t numero) {
  assert(numero >= 1 && numero <= DernierNumero());
  TPartieDuJour partie;
  partie.Numero = numero;
  partie.NbGrandes = GrandesDuJour(numero);
  partie.Fourchette = FourchetteDuJour(numero);
  const std::uint64_t premiere = static_cast<std::uint64_t>(numero) * EssaisParJour;
  TFourchetteDifficulte exacte;
  exacte.Exacte = true;
  // The second pass starts again from the day's first seed, with exactness as the only condition
  // set here.
  for (const TFourchetteDifficulte& fourchette : {partie.Fourchette, exacte}) {
    std::uint64_t graine = premiere;
    if (const std::optional<TPartieNotee> notee =
            TirerDansLaFourchette(partie.NbGrandes, fourchette, graine, {}, EssaisParJour)) {
      partie.Tirage = notee->Tirage;
      partie.Difficulte = notee->Difficulte;
      // The search leaves graine one past the seed it kept.
      partie.Graine = graine - 1;
      return partie;
    }
  }
  throw std::logic_error("no exact game among a day's tries");
}

}  // namespace torvanel
