// torvanel-cli: starts the command line with the user's decimal separator and the standard
// input, under the guards against write errors and exhausted memory.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/LigneDeCommande.h"
#include "cli/UDescripteursStandard.h"
#include "cli/UEntreeStandard.h"
#include "cli/UGardes.h"
#include "cli/UInterruption.h"
#include "cli/UMessages.h"
#include "common/UReglagesRegionaux.h"

int main(int argc, char* argv[]) {
  torvanel::ReserverDescripteursStandard();
  std::ios::sync_with_stdio(false);
  return torvanel::ExecuterSousGardes(
      [argc, argv] {
        torvanel::ParlerLaLangueDesMessages();
        const std::vector<std::string> arguments(argv + 1, argv + argc);
        torvanel::TTamponInterruptible tampon(STDIN_FILENO);
        std::istream entree(&tampon);
        return torvanel::ExecuterLigneDeCommande(arguments, torvanel::EntreeStandard(entree),
                                                 std::cout, std::cerr,
                                                 torvanel::SeparateurDecimalRegional());
      },
      std::cout, std::cerr);
}
