// What a run of torvanel-cli's behaviour gives back in the tests: its status and both streams.
#pragma once

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/LigneDeCommande.h"

namespace torvanel {

struct Resultat {
  int statut;
  std::string sortie;
  std::string erreurs;
};

// Runs one command line (without the program's name) with that standard input, as a terminal
// that is not interactive gives it.
inline Resultat Executer(const std::vector<std::string>& arguments,
                         const std::string& entree = "") {
  std::istringstream flux(entree);
  std::ostringstream sortie;
  std::ostringstream erreurs;
  const int statut = ExecuterLigneDeCommande(arguments, TEntreeLot{flux, std::nullopt, false},
                                             sortie, erreurs, ".");
  return {statut, sortie.str(), erreurs.str()};
}

}  // namespace torvanel
