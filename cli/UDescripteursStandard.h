// Standard input, output or error may be closed when the program starts (`<&-`). The next
// descriptor the program opens would then take its number: the batch's wake-up pipe would become
// its own standard input, and it would wait forever on itself.
#pragma once

namespace torvanel {

// Opens /dev/null on each of 0, 1 and 2 found closed, the wrong way round (the input for writing,
// the outputs for reading), so that they stay taken and using them still fails as on a closed
// descriptor: an input that cannot be read, an output that cannot be written.
void ReserverDescripteursStandard();

}  // namespace torvanel
