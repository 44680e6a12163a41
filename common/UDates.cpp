/*
 * Converts dates to and from fixed-width text, checking the form before the calendar, and reads
 * today's date from the system clock.
 */
#include "common/UDates.h"

#include <cstdio>
#include <ctime>

namespace torvanel {

namespace {

// True for an empty text, so LireDate checks the length first.
bool Chiffres(std::string_view texte) {
  for (const char c : texte) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

// Expects digits only; the four at most passed here cannot overflow: "2026" goes 2, 20, 202, 2026.
int Valeur(std::string_view chiffres) {
  int valeur = 0;
  for (const char c : chiffres) {
    valeur = valeur * 10 + (c - '0');
  }
  return valeur;
}

}  // namespace

std::optional<TDate> LireDate(std::string_view texte) {
  if (texte.size() != 10 || texte[4] != '-' || texte[7] != '-' || !Chiffres(texte.substr(0, 4)) ||
      !Chiffres(texte.substr(5, 2)) || !Chiffres(texte.substr(8, 2))) {
    return std::nullopt;
  }
  const TDate date{Valeur(texte.substr(0, 4)), Valeur(texte.substr(5, 2)),
                   Valeur(texte.substr(8, 2))};
  return DateExiste(date) ? std::optional(date) : std::nullopt;
}

std::string EcrireDate(TDate date) {
  char texte[16];
  std::snprintf(texte, sizeof texte, "%04d-%02d-%02d", date.Annee, date.Mois, date.Jour);
  return texte;
}

TDate Aujourdhui() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  // The system counts years from 1900 and months from 0: 126 and 11 give 2026 and 12.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace torvanel
