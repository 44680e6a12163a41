#include "cli/UDescripteursStandard.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <initializer_list>

namespace torvanel {

void ReserverDescripteursStandard() {
  for (const int descripteur : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (fcntl(descripteur, F_GETFD) != -1 || errno != EBADF) {
      continue;
    }
    const int sens = descripteur == STDIN_FILENO ? O_WRONLY : O_RDONLY;
    // open takes the lowest free number, which is this one: those below it are open by now.
    const int ouvert = open("/dev/null", sens);
    if (ouvert >= 0 && ouvert != descripteur) {
      close(ouvert);
    }
  }
}

}  // namespace torvanel
