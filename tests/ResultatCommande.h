// What a run of torvanel-cli's behaviour gives back in the tests: its status and both streams.
#pragma once

#include <string>

namespace torvanel {

struct Resultat {
  int statut;
  std::string sortie;
  std::string erreurs;
};

}  // namespace torvanel
