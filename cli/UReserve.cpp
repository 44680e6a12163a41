#include "cli/UReserve.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "cli/UMessages.h"
#include "common/UNombres.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"

namespace torvanel {

namespace {

// The words of a list, split at spaces and commas.
std::vector<std::string_view> Mots(std::string_view texte) {
  std::vector<std::string_view> mots;
  std::size_t debut = 0;
  while ((debut = texte.find_first_not_of(" ,", debut)) != std::string_view::npos) {
    const std::size_t fin = std::min(texte.find_first_of(" ,", debut), texte.size());
    mots.push_back(texte.substr(debut, fin - debut));
    debut = fin;
  }
  return mots;
}

// The length of the number at the start of the text, in torvanel-cli's syntax: a sign, then
// hexadecimal digits after "$", "0x" or "0X", or decimal digits; 0 when there is none. The
// digits stop at the first character that cannot continue them, so "0x10x2" starts with 0x10.
std::size_t LongueurNombre(std::string_view texte) {
  std::size_t i = 0;
  if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
    ++i;
  }
  const auto chiffres = [&texte](std::size_t debut, bool hexa) {
    std::size_t j = debut;
    while (j < texte.size() && (hexa ? std::isxdigit(static_cast<unsigned char>(texte[j]))
                                     : std::isdigit(static_cast<unsigned char>(texte[j])))) {
      ++j;
    }
    return j;
  };
  if (texte.substr(i, 1) == "$") {
    const std::size_t j = chiffres(i + 1, true);
    return j > i + 1 ? j : 0;
  }
  if (texte.substr(i, 2) == "0x" || texte.substr(i, 2) == "0X") {
    const std::size_t j = chiffres(i + 2, true);
    if (j > i + 2) {
      return j;
    }
  }
  const std::size_t j = chiffres(i, false);
  return j > i ? j : 0;
}

// Reads a number at the start of the text and removes it; what is wrong otherwise.
std::optional<std::string> PrendreNaturel(std::string_view& texte, std::int64_t& valeur) {
  const std::size_t longueur = LongueurNombre(texte);
  if (longueur == 0) {
    return Completer(_("%1 does not start with a number"), {Citer(texte)});
  }
  std::optional<std::string> erreur = LireNaturel(texte.substr(0, longueur), valeur);
  texte.remove_prefix(longueur);
  return erreur;
}

// A word of a pool: its values and copies.
struct TMot {
  std::int64_t Debut = 0;
  std::int64_t Fin = 0;
  std::int64_t Exemplaires = 1;
};

// Reads VALUE or FROM-TO at the start of the text and removes it.
std::optional<std::string> PrendreIntervalle(std::string_view& reste, std::int64_t& debut,
                                             std::int64_t& fin) {
  std::optional<std::string> erreur = PrendreNaturel(reste, debut);
  fin = debut;
  if (!erreur && reste.starts_with('-')) {
    reste.remove_prefix(1);
    erreur = PrendreNaturel(reste, fin);
  }
  return erreur;
}

std::optional<std::string> LireMot(std::string_view mot, TMot& lu) {
  std::string_view reste = mot;
  std::optional<std::string> erreur = PrendreIntervalle(reste, lu.Debut, lu.Fin);
  if (!erreur && reste.starts_with('x')) {
    reste.remove_prefix(1);
    erreur = PrendreNaturel(reste, lu.Exemplaires);
    if (!erreur && lu.Exemplaires == 0) {
      erreur = _("a count of 0");
    }
  }
  if (!erreur && !reste.empty()) {
    erreur = Completer(_("%1 after the values"), {Citer(reste)});
  }
  if (!erreur && lu.Debut > lu.Fin) {
    erreur = Completer(_("%1 is above %2"), {std::to_string(lu.Debut), std::to_string(lu.Fin)});
  }
  if (erreur) {
    return Completer(_("the pool word %1: %2 (expected VALUE or FROM-TO, either with xCOUNT)"),
                     {Citer(mot), *erreur});
  }
  return std::nullopt;
}

// A truncated power series: the coefficients of x^0 to x^6, all that six tiles need.
using TSerie = std::array<TNaturel128, 7>;

std::optional<TSerie> Produit(const TSerie& a, const TSerie& b) {
  TSerie c{};
  for (int i = 0; i <= 6; ++i) {
    for (int j = 0; i + j <= 6; ++j) {
      TNaturel128 terme = 0;
      if (__builtin_mul_overflow(a[i], b[j], &terme) ||
          __builtin_add_overflow(c[i + j], terme, &c[i + j])) {
        return std::nullopt;
      }
    }
  }
  return c;
}

// s^n by squaring. The coefficients are never negative and s starts with 1, so every power on
// the way is at most s^n coefficient by coefficient: an overflow on the way means s^n overflows.
std::optional<TSerie> Puissance(TSerie s, std::uint64_t n) {
  std::optional<TSerie> resultat = TSerie{1};
  std::optional<TSerie> base = s;
  while (n > 0) {
    if (n & 1) {
      resultat = Produit(*resultat, *base);
      if (!resultat) {
        return std::nullopt;
      }
    }
    n >>= 1;
    if (n > 0) {
      base = Produit(*base, *base);
      if (!base) {
        return std::nullopt;
      }
    }
  }
  return resultat;
}

// The generating function of the plages' tile choices: x^k counts the choices of k tiles.
std::optional<TSerie> SerieDesChoix(const std::vector<TPlage>& plages) {
  std::optional<TSerie> serie = TSerie{1};
  for (const TPlage& plage : plages) {
    TSerie valeur{};
    for (std::uint64_t k = 0; k <= std::min<std::uint64_t>(plage.Exemplaires, 6); ++k) {
      valeur[k] = 1;
    }
    const auto nbValeurs = static_cast<std::uint64_t>(plage.Fin) - plage.Debut + 1;
    const std::optional<TSerie> facteur = Puissance(valeur, nbValeurs);
    serie = facteur ? Produit(*serie, *facteur) : std::nullopt;
    if (!serie) {
      return std::nullopt;
    }
  }
  return serie;
}

// The choices of k tiles from plages, each value at most its copies, in increasing order of the
// tiles written in the plages' order: a position for each tile, each value taken as many times
// as it may before the next. Only the k positions are kept, whatever the number of values.
class TChoix {
 public:
  TChoix(const std::vector<TPlage>& plages, int k) : FPlages(plages), FK(k) {}

  // The first choice; false if there is none.
  bool Premier() { return FK == 0 || (!FPlages.empty() && Remplir(0, {0, FPlages[0].Debut})); }
  // The next choice; false after the last.
  bool Suivant() {
    // The last position that can take a later value, then the smallest completion after it. If
    // a value leaves too few tiles after it, any later value leaves fewer: move left.
    for (int p = FK - 1; p >= 0; --p) {
      const std::optional<TRang> suivant = Apres(FRangs[p]);
      if (suivant && Remplir(p, *suivant)) {
        return true;
      }
    }
    return false;
  }
  std::int64_t Valeur(int p) const { return FRangs[p].Valeur; }

 private:
  struct TRang {
    std::size_t Plage;
    std::int64_t Valeur;
  };

  std::optional<TRang> Apres(TRang rang) const {
    if (rang.Valeur < FPlages[rang.Plage].Fin) {
      return TRang{rang.Plage, rang.Valeur + 1};
    }
    if (rang.Plage + 1 < FPlages.size()) {
      return TRang{rang.Plage + 1, FPlages[rang.Plage + 1].Debut};
    }
    return std::nullopt;
  }

  // Puts rang at position p and the smallest completion after it; false if none.
  bool Remplir(int p, TRang rang) {
    FRangs[p] = rang;
    for (int q = p + 1; q < FK; ++q) {
      const TRang avant = FRangs[q - 1];
      std::uint64_t pris = 1;
      for (int i = q - 2; i >= 0 && FRangs[i].Valeur == avant.Valeur; --i) {
        ++pris;
      }
      if (pris < FPlages[avant.Plage].Exemplaires) {
        FRangs[q] = avant;
      } else if (const std::optional<TRang> suivant = Apres(avant)) {
        FRangs[q] = *suivant;
      } else {
        return false;
      }
    }
    return true;
  }

  const std::vector<TPlage>& FPlages;
  int FK;
  std::array<TRang, 6> FRangs{};
};

// C(n, k), k from 0 to 6; none past 2^128 - 1. Each step's product is k + 1 times the next
// binomial, so the division is exact.
std::optional<TNaturel128> Binomial(TNaturel128 n, int k) {
  if (n < static_cast<TNaturel128>(k)) {
    return TNaturel128{0};
  }
  TNaturel128 c = 1;
  for (int i = 0; i < k; ++i) {
    if (__builtin_mul_overflow(c, n - i, &c)) {
      return std::nullopt;
    }
    c /= static_cast<TNaturel128>(i + 1);
  }
  return c;
}

// The copies of a value in the plages (in increasing order, or each one value).
std::uint64_t ExemplairesDans(const std::vector<TPlage>& plages, std::int64_t valeur) {
  for (const TPlage& plage : plages) {
    if (plage.Debut <= valeur && valeur <= plage.Fin) {
      return plage.Exemplaires;
    }
  }
  return 0;
}

// The tiles of the plages; none past 2^128 - 1.
std::optional<TNaturel128> NbTuiles(const std::vector<TPlage>& plages) {
  TNaturel128 total = 0;
  for (const TPlage& plage : plages) {
    const TNaturel128 nbValeurs = static_cast<std::uint64_t>(plage.Fin) - plage.Debut + 1;
    TNaturel128 tuiles = 0;
    if (__builtin_mul_overflow(nbValeurs, TNaturel128{plage.Exemplaires}, &tuiles) ||
        __builtin_add_overflow(total, tuiles, &total)) {
      return std::nullopt;
    }
  }
  return total;
}

std::string TropDExemplaires(std::int64_t valeur) {
  return Completer(_("the pool holds more than 18446744073709551615 copies of %1"),
                   {std::to_string(valeur)});
}

}  // namespace

std::string EnDecimal(TNaturel128 n) {
  std::string chiffres;
  do {
    chiffres.insert(chiffres.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n > 0);
  return chiffres;
}

std::string DefinitionReserve(std::string_view nom) {
  if (nom == "standard") {
    return "1-10x2 25 50 75 100";
  }
  if (nom == "double-large") {
    return "1-10x2 25x2 50x2 75x2 100x2";
  }
  return std::string(nom);
}

std::optional<std::string> LireNaturel(std::string_view texte, std::int64_t& valeur) {
  if (const std::optional<TRefusEntier> refus = RefusEntier(texte)) {
    return Completer(*refus == TRefusEntier::PasUnNombre
                         ? _("%1 is not a number")
                         : _("%1 is outside 0 ... 9223372036854775807"),
                     {Citer(texte)});
  }
  valeur = *LireEntier(texte);
  if (valeur < 0) {
    return Completer(_("%1 is below %2"), {Citer(texte), "0"});
  }
  return std::nullopt;
}

std::optional<std::string> LireIntervalle(std::string_view texte, std::int64_t& debut,
                                          std::int64_t& fin) {
  std::string_view reste = texte;
  std::optional<std::string> erreur = PrendreIntervalle(reste, debut, fin);
  if (!erreur && !reste.empty()) {
    erreur = Completer(_("%1 after the values"), {Citer(reste)});
  }
  if (!erreur && debut > fin) {
    erreur = Completer(_("%1 is above %2"), {std::to_string(debut), std::to_string(fin)});
  }
  if (erreur) {
    return Completer(_("%1: %2 (expected FROM-TO or one value)"), {Citer(texte), *erreur});
  }
  return std::nullopt;
}

std::vector<std::int64_t> LireValeurs(std::string_view texte, std::string_view option,
                                      std::vector<std::string>& erreurs) {
  std::vector<std::int64_t> valeurs;
  for (const std::string_view mot : Mots(texte)) {
    std::int64_t valeur = 0;
    if (const std::optional<std::string> erreur = LireNaturel(mot, valeur)) {
      erreurs.push_back(Completer(_("%1: %2"), {option, *erreur}));
    } else {
      valeurs.push_back(valeur);
    }
  }
  std::sort(valeurs.begin(), valeurs.end());
  valeurs.erase(std::unique(valeurs.begin(), valeurs.end()), valeurs.end());
  return valeurs;
}

TReserve LireReserve(std::string_view definition, const std::vector<std::int64_t>& grandes,
                     std::vector<std::string>& erreurs) {
  // The copies of each value, as steps: at each boundary, the copies that start and those that
  // end. Positions are unsigned so that the end of a word ending at the largest value fits.
  std::map<std::uint64_t, std::pair<std::uint64_t, std::uint64_t>> bornes;
  const std::vector<std::string_view> mots = Mots(definition);
  if (mots.empty()) {
    erreurs.push_back(Completer(_("the pool %1 holds no value"), {Citer(definition)}));
  }
  for (const std::string_view mot : mots) {
    TMot lu;
    if (std::optional<std::string> erreur = LireMot(mot, lu)) {
      erreurs.push_back(std::move(*erreur));
      continue;
    }
    std::uint64_t& debuts = bornes[static_cast<std::uint64_t>(lu.Debut)].first;
    std::uint64_t& fins = bornes[static_cast<std::uint64_t>(lu.Fin) + 1].second;
    // Each word's copies are below 2^63, but their sum may pass 2^64; a sum of those that end
    // at a value that passes it means those before passed it too.
    if (__builtin_add_overflow(debuts, lu.Exemplaires, &debuts) ||
        __builtin_add_overflow(fins, lu.Exemplaires, &fins)) {
      erreurs.push_back(TropDExemplaires(lu.Debut));
      return {};
    }
  }
  TReserve reserve;
  std::uint64_t exemplaires = 0;
  for (auto borne = bornes.begin(); borne != bornes.end(); ++borne) {
    if (__builtin_add_overflow(exemplaires, borne->second.first, &exemplaires)) {
      erreurs.push_back(TropDExemplaires(static_cast<std::int64_t>(borne->first)));
      return {};
    }
    exemplaires -= borne->second.second;
    const auto suivante = std::next(borne);
    if (exemplaires == 0 || suivante == bornes.end()) {
      continue;
    }
    // The values borne .. suivante - 1, cut at the large values among them.
    auto debut = static_cast<std::int64_t>(borne->first);
    const auto fin = static_cast<std::int64_t>(suivante->first - 1);
    bool reste = true;  // values after the last large one
    for (auto grande = std::lower_bound(grandes.begin(), grandes.end(), debut);
         grande != grandes.end() && *grande <= fin; ++grande) {
      if (*grande > debut) {
        reserve.Petites.push_back({debut, *grande - 1, exemplaires});
      }
      reserve.Grandes.push_back({*grande, *grande, exemplaires});
      if (*grande == fin) {  // perhaps the largest value: nothing after it
        reste = false;
        break;
      }
      debut = *grande + 1;
    }
    if (reste) {
      reserve.Petites.push_back({debut, fin, exemplaires});
    }
  }
  std::reverse(reserve.Grandes.begin(), reserve.Grandes.end());
  return reserve;
}

std::optional<TNaturel128> NbJeux(const TReserve& reserve) {
  const std::optional<TSerie> grandes = SerieDesChoix(reserve.Grandes);
  const std::optional<TSerie> petites = SerieDesChoix(reserve.Petites);
  if (!grandes || !petites) {
    return std::nullopt;
  }
  TNaturel128 total = 0;
  for (int k = 0; k <= 6; ++k) {
    TNaturel128 terme = 0;
    if (__builtin_mul_overflow((*grandes)[k], (*petites)[6 - k], &terme) ||
        __builtin_add_overflow(total, terme, &total)) {
      return std::nullopt;
    }
  }
  return total;
}

std::optional<TNaturel128> NbTirages(const TReserve& reserve, const TJeuDeSix& jeu) {
  TJeuDeSix valeurs = jeu;
  std::sort(valeurs.begin(), valeurs.end());
  TNaturel128 nbTirages = 1;
  for (std::size_t i = 0; i < valeurs.size();) {
    std::size_t j = i;
    while (j < valeurs.size() && valeurs[j] == valeurs[i]) {
      ++j;
    }
    // Small values are searched by halves: a pool may hold many ranges.
    const auto petite = std::upper_bound(
        reserve.Petites.begin(), reserve.Petites.end(), valeurs[i],
        [](std::int64_t valeur, const TPlage& plage) { return valeur < plage.Debut; });
    std::uint64_t exemplaires = ExemplairesDans(reserve.Grandes, valeurs[i]);
    if (petite != reserve.Petites.begin() && std::prev(petite)->Fin >= valeurs[i]) {
      exemplaires = std::prev(petite)->Exemplaires;
    }
    const std::optional<TNaturel128> facon = Binomial(exemplaires, static_cast<int>(j - i));
    if (!facon || __builtin_mul_overflow(nbTirages, *facon, &nbTirages)) {
      return std::nullopt;
    }
    i = j;
  }
  return nbTirages;
}

std::optional<TNaturel128> NbTiragesAvec(const TReserve& reserve, int k) {
  const std::optional<TNaturel128> grandes = NbTuiles(reserve.Grandes);
  const std::optional<TNaturel128> petites = NbTuiles(reserve.Petites);
  if (!grandes || !petites) {
    return std::nullopt;
  }
  const std::optional<TNaturel128> a = Binomial(*grandes, k);
  const std::optional<TNaturel128> b = Binomial(*petites, 6 - k);
  TNaturel128 produit = 0;
  if (!a || !b || __builtin_mul_overflow(*a, *b, &produit)) {
    return std::nullopt;
  }
  return produit;
}

void PourChaqueJeu(const TReserve& reserve, const std::function<bool(const TJeuDeSix&)>& jeu) {
  TJeuDeSix plaquettes{};
  for (int k = 0; k <= 6; ++k) {
    TChoix grandes(reserve.Grandes, k);
    TChoix petites(reserve.Petites, 6 - k);
    for (bool g = grandes.Premier(); g; g = grandes.Suivant()) {
      for (int p = 0; p < k; ++p) {
        plaquettes[p] = grandes.Valeur(p);
      }
      for (bool p = petites.Premier(); p; p = petites.Suivant()) {
        for (int q = k; q < 6; ++q) {
          plaquettes[q] = petites.Valeur(q - k);
        }
        if (!jeu(plaquettes)) {
          return;
        }
      }
    }
  }
}

}  // namespace torvanel
