// The progress line of a batch on a terminal: the lines done, the rate and, when the input's
// size is known, the time left. It is redrawn in place a few times a second. Another long task
// (--draw --difficulty) shows its own text on the same line.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

namespace torvanel {

// "12345 lines done, 98.1 lines/s, 1:02:03 left"; the time left only with the fraction of the
// input done (above 0).
std::string TexteProgression(std::uint64_t lignes, double secondes, std::optional<double> fraction);

class TProgression {
 public:
  using THorloge = std::function<std::chrono::steady_clock::time_point()>;

  // octetsAttendus: the input's size, when known.
  TProgression(std::ostream& terminal, std::optional<std::uint64_t> octetsAttendus,
               THorloge horloge = &std::chrono::steady_clock::now);

  // The input is done up to that line, which ends that many bytes in.
  void Avancer(std::uint64_t ligne, std::uint64_t octetsLus);
  // Shows the text instead, at most a few times a second: the text is made only then.
  void Montrer(const std::function<std::string()>& texte);
  // Takes the line off the terminal, before another message or at the end.
  void Effacer();

 private:
  bool EstTemps();
  void Afficher(const std::string& texte);

  std::ostream& FTerminal;
  std::optional<std::uint64_t> FOctetsAttendus;
  THorloge FHorloge;
  std::chrono::steady_clock::time_point FDebut;
  std::chrono::steady_clock::time_point FDernierAffichage;
  std::size_t FLongueurAffichee = 0;
};

}  // namespace torvanel
