#include "cli/UProgression.h"

#include <cinttypes>
#include <cstdio>

#include "cli/UMessages.h"
#include "common/UTraduction.h"

namespace torvanel {

namespace {

// Often enough to look alive, rarely enough to cost nothing.
constexpr std::chrono::milliseconds Intervalle(250);

std::string Duree(double secondes) {
  const auto total = static_cast<std::uint64_t>(secondes + 0.5);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%" PRIu64 ":%02" PRIu64 ":%02" PRIu64, total / 3600,
                total / 60 % 60, total % 60);
  return texte;
}

}  // namespace

std::string TexteProgression(std::uint64_t lignes, double secondes,
                             std::optional<double> fraction) {
  char debit[32];
  std::snprintf(debit, sizeof debit, "%.1f",
                secondes > 0 ? static_cast<double>(lignes) / secondes : 0.0);
  if (fraction && *fraction > 0) {
    return Completer(
        _("%1 lines done, %2 lines/s, %3 left"),
        {std::to_string(lignes), debit, Duree(secondes * (1 - *fraction) / *fraction)});
  }
  return Completer(_("%1 lines done, %2 lines/s"), {std::to_string(lignes), debit});
}

TProgression::TProgression(std::ostream& terminal, std::optional<std::uint64_t> octetsAttendus,
                           THorloge horloge)
    : FTerminal(terminal),
      FOctetsAttendus(octetsAttendus),
      FHorloge(std::move(horloge)),
      FDebut(FHorloge()),
      FDernierAffichage(FDebut) {}

// Whether the line is due again; if so, it is from now on drawn.
bool TProgression::EstTemps() {
  const auto maintenant = FHorloge();
  if (maintenant - FDernierAffichage < Intervalle) {
    return false;
  }
  FDernierAffichage = maintenant;
  return true;
}

void TProgression::Montrer(const std::function<std::string()>& texte) {
  if (EstTemps()) {
    Afficher(texte());
  }
}

void TProgression::Avancer(std::uint64_t ligne, std::uint64_t octetsLus) {
  if (!EstTemps()) {
    return;
  }
  std::optional<double> fraction;
  if (FOctetsAttendus && *FOctetsAttendus > 0) {
    fraction = static_cast<double>(octetsLus) / static_cast<double>(*FOctetsAttendus);
  }
  const std::chrono::duration<double> ecoule = FDernierAffichage - FDebut;
  Afficher(TexteProgression(ligne, ecoule.count(), fraction));
}

void TProgression::Effacer() {
  Afficher("");
}

// Over the line in place: blanks cover what a longer text left, and the cursor goes back to the
// line's start, where the next message or the shell's prompt overwrites it.
void TProgression::Afficher(const std::string& texte) {
  if (texte.empty() && FLongueurAffichee == 0) {
    return;
  }
  const std::size_t blancs =
      FLongueurAffichee > texte.size() ? FLongueurAffichee - texte.size() : 0;
  FTerminal << '\r' << texte << std::string(blancs, ' ') << '\r' << std::flush;
  FLongueurAffichee = texte.size();
}

}  // namespace torvanel
