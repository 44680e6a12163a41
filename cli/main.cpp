// torvanel-cli: starts the command line with the user's decimal separator.
#include <iostream>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

#include "cli/LigneDeCommande.h"
#include "cli/UEntreeStandard.h"

namespace {

std::string SeparateurDecimalDuSysteme() {
  try {
    return std::string(1, std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point());
  } catch (const std::runtime_error&) {
    return ".";  // the environment names a locale this system does not have
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return torvanel::ExecuterLigneDeCommande(arguments, torvanel::EntreeStandard(std::cin), std::cout,
                                           std::cerr, SeparateurDecimalDuSysteme());
}
