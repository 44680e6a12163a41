// torvanel-cli --sheet N: a sheet of N games to print for a class, as one HTML page with its
// style inside, written to the standard output.
//
// The games are those of a named draw (british by default, K large tiles, as --draw's; or
// french, large-set, 24, krypto, under their rules), labelled games of the
// seeds S to S + N - 1 (jeu/UPartiesEtiquetees.h) kept by the filters asked (--exact,
// --difficulty), so that the seed printed on the sheet gives the same sheet again. Page 1 holds
// the games, each its tiles, its target and room to write; page 2 the answers, a simplest best
// calculation for each and, where the target cannot be reached, the best possible. The print
// style fits both pages on A4 and on Letter, in the margins any printer keeps, with no cut lines.
// The texts are in the language spoken (cli/UMessages.h).
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "cli/OLot.h"
#include "cli/UOptions.h"
#include "jeu/UPartiesEtiquetees.h"
#include "jeu/UTiragesNommes.h"

namespace torvanel {

// What the sheet says of how its games were chosen.
struct TChoixDeLaFeuille {
  std::uint64_t Graine = 0;
  TJeu Jeu = TJeu::Britannique;
  int Grandes = 2;  // british and large-set
  bool Exactes = false;
  std::optional<std::pair<int, int>> Difficulte;
};

// The sheet of those games. Precondition: 1 to 40 games.
std::string FeuilleHtml(const std::vector<TPartieEtiquetee>& parties,
                        const TChoixDeLaFeuille& choix);

// An expression as the sheet prints it: the signs × ÷ − for * / -.
std::string AvecSignesImprimes(const std::string& expression);

// Runs --sheet and returns its exit status: 0; SortieFourchetteImpossible, saying which game on
// standard error, when a game's filters were not met within the draws allowed.
int EcrireFeuille(const TLigneDeCommande& ligne, std::ostream& sortie, std::ostream& erreurs);

}  // namespace torvanel
