// torvanel-cli: starts the command line with the user's decimal separator and the standard
// input, under the guards against write errors and exhausted memory.
#include <iostream>
#include <string>
#include <vector>

#include "cli/LigneDeCommande.h"
#include "cli/UEntreeStandard.h"
#include "cli/UGardes.h"
#include "ui/UReglagesRegionaux.h"

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  return torvanel::ExecuterSousGardes(
      [argc, argv] {
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        return torvanel::ExecuterLigneDeCommande(arguments, torvanel::EntreeStandard(std::cin),
                                                 std::cout, std::cerr,
                                                 torvanel::SeparateurDecimalRegional());
      },
      std::cout, std::cerr);
}
