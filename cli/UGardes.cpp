#include "cli/UGardes.h"

#include <cerrno>
#include <ios>
#include <new>
#include <system_error>

#include "cli/UMessages.h"
#include "cli/UStatutsSortie.h"
#include "common/UTraduction.h"

namespace torvanel {

namespace {

// While it lives, a failed write to the stream throws, so that the rest of a long listing is not
// computed for nothing. The stream outlives it, and must not throw then: std::cerr flushes
// std::cout before each of its own writes, and std::cout is flushed again at exit.
class TEcrituresQuiLevent {
 public:
  explicit TEcrituresQuiLevent(std::ostream& flux) : FFlux(flux) {
    FFlux.exceptions(std::ios::badbit);
  }
  ~TEcrituresQuiLevent() { FFlux.exceptions(std::ios::goodbit); }
  TEcrituresQuiLevent(const TEcrituresQuiLevent&) = delete;
  TEcrituresQuiLevent& operator=(const TEcrituresQuiLevent&) = delete;

 private:
  std::ostream& FFlux;
};

}  // namespace

int ExecuterSousGardes(const std::function<int()>& commande, std::ostream& sortie,
                       std::ostream& erreurs) {
  try {
    const TEcrituresQuiLevent garde(sortie);
    const int statut = commande();
    sortie.flush();
    return statut;
  } catch (const std::ios_base::failure&) {
    if (!sortie.bad()) {
      throw;  // not a write to sortie
    }
    // errno still tells why the write failed: nothing has failed since.
    erreurs << "torvanel-cli: " << EcritureImpossible(errno) << '\n';
    return SortieErreurEcriture;
  } catch (const std::bad_alloc&) {
    erreurs << "torvanel-cli: " << _("out of memory") << '\n';
    return SortieMemoireEpuisee;
  }
}

std::string EcritureImpossible(int raison) {
  if (raison == 0) {
    return _("cannot write the output");
  }
  return Completer(_("cannot write the output: %1"), {std::generic_category().message(raison)});
}

}  // namespace torvanel
