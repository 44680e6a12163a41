// One line typed on a terminal under a prompt that changes while it is typed (--play's
// countdown). The terminal's own line editing cannot tell where a line that wraps begins, so
// while a line is read it is turned off (no canonical mode, no echo, no signal keys) and the line
// is edited here: printable characters, Backspace, Ctrl-U (the whole line), Enter, Ctrl-D on an
// empty line (the input's end) and Ctrl-C (the terminal restored, then SIGINT as usual). At each
// change, each tick of the prompt and each resize, the prompt and the whole line are written
// again from the prompt's first row, at the terminal's width of the moment, so that a line that
// wraps is never overwritten and a terminal that reflows its lines when resized keeps it whole.
// The terminal's settings come back once the line is read, and at SIGTERM or SIGHUP.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace torvanel {

class TLigneEditee {
 public:
  // `entree` a terminal to read, `terminal` the one to write the prompt and the line to.
  TLigneEditee(int entree, int terminal);

  // The line typed, without its end; none at the input's end. The prompt is invite()'s text,
  // asked again every interval.
  std::optional<std::string> Lire(const std::function<std::string()>& invite,
                                  std::chrono::milliseconds intervalle);

 private:
  void Dessiner(const std::string& invite, const std::string& ligne);
  void Ecrire(const std::string& texte) const;
  int Colonnes() const;

  int FEntree;
  int FTerminal;
  std::size_t FLargeurDessinee = 0;  // the columns of the prompt and line last written
};

}  // namespace torvanel
