// torvanel-cli's listing of solutions, each as ">" shows it: a heading with its number, then its
// steps, one a line. A listing may hold hundreds of thousands of solutions, so it is written into
// a buffer that goes out in large writes. Steps are written in place; only an expression line
// not met before is made through a tree, which allocates (cli/UTextesConnus.h keeps the rest).
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "cli/UTextesConnus.h"
#include "search/UEcritureDuChemin.h"
#include "search/ULecture.h"

namespace torvanel {

class TListage {
 public:
  // Lists nbListees solutions of the total, each written out on one more line when asked.
  TListage(std::ostream& sortie, long long total, long long nbListees, bool avecExpression);

  // "\nsolution n° k sur total\n" for the k-th received, then its steps, and its expression on
  // one line if asked; false once all are listed.
  bool Recevoir(const TSolutionLue& solution);
  // Writes out what the buffer holds.
  void Vider();

 private:
  // Writes the heading of the next solution; returns where its body goes.
  char* Entete();
  // Takes the solution written up to `fin`; false once all are listed.
  bool Terminer(char* fin);

  std::ostream& FSortie;
  std::string FSolution;  // the start of each heading, "\nsolution n° "
  std::string FSurTotal;  // its end, " sur total\n"
  long long FNbListees;
  long long FNumero = 0;
  bool FAvecExpression;
  TTextesConnus FConnus;
  std::unique_ptr<char[]> FTampon;  // not cleared first: only what is written is read
  std::size_t FTaille = 0;
};

}  // namespace torvanel
