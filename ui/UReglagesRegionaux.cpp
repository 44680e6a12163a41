#include "ui/UReglagesRegionaux.h"

#include <langinfo.h>
#include <locale.h>

namespace torvanel {

std::string SeparateurDecimalRegional() {
  // The numeric category alone: an unusable setting of another one (the messages', say) must
  // not throw the user's number format away with it.
  const locale_t numerique = newlocale(LC_NUMERIC_MASK, "", locale_t{});
  if (numerique == locale_t{}) {
    return ".";
  }
  // A separator outside ASCII takes several bytes (U+066B, in Pashto, two).
  std::string separateur = nl_langinfo_l(RADIXCHAR, numerique);
  freelocale(numerique);
  return separateur.empty() ? "." : separateur;
}

}  // namespace torvanel
