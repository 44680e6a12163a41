// torvanel-cli's listing of solutions, each as ">" shows it: a heading with its number, then its
// steps, one a line. A listing may hold hundreds of thousands of solutions, so it is written into
// a buffer that goes out in large writes, with nothing allocated per solution.
#pragma once

#include <ostream>
#include <vector>

#include "search/ODynaSol2.h"

namespace torvanel {

class TListage {
 public:
  explicit TListage(std::ostream& sortie);

  // "\nsolution n° numero sur total\n", then the expression's steps.
  void Ajouter(long long numero, long long total, const TExpression& expression);
  // Writes out what the buffer holds.
  void Vider();

 private:
  std::ostream& FSortie;
  std::vector<char> FTampon;
  std::size_t FTaille = 0;
};

}  // namespace torvanel
