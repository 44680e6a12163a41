// What the platform tells of the standard streams, for --batch: the input's size when it is a
// regular file (for the time left), and whether the error stream is a terminal (for the
// progress line). The program's own batch also stops cleanly at SIGINT, SIGTERM or SIGHUP.
#pragma once

#include <istream>

#include "cli/OLot.h"

namespace torvanel {

// The batch's input read from `flux`, described by the descriptors behind it: `entree` for the
// input, `sortie` and `erreurs` for the output and error streams. Progress is shown when the
// error stream is a terminal that the answers are not written to: on the same terminal, the
// progress line would cut into them. The game's prompt needs only the error stream a terminal.
TEntreeLot DecrireEntree(std::istream& flux, int entree, int sortie, int erreurs);

// The standard input, read through `flux` (a TTamponInterruptible, cli/UInterruption.h), and
// the standard error; signals interrupt the batch.
TEntreeLot EntreeStandard(std::istream& flux);

}  // namespace torvanel
