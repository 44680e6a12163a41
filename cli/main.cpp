// torvanel-cli: starts the command line with the user's decimal separator.
#include <iostream>
#include <string>
#include <vector>

#include "cli/LigneDeCommande.h"
#include "ui/UReglagesRegionaux.h"

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return torvanel::ExecuterLigneDeCommande(arguments, std::cout, std::cerr,
                                           torvanel::SeparateurDecimalRegional());
}
