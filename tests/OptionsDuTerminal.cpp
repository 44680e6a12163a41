// Prints the name of every option of torvanel-cli's table, one a line: what its manual page must
// describe (tests/page-de-manuel.sh).
#include <iostream>

#include "cli/UOptions.h"

int main() {
  for (const std::string_view nom : torvanel::NomsDesOptions()) {
    std::cout << nom << '\n';
  }
}
