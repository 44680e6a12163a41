#include "cli/OResume.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "cli/UValeurRefusee.h"

namespace torvanel {

namespace {

constexpr std::size_t MinChamps = 11;
constexpr std::size_t MaxChamps = 13;

// The fields of a line, split at tabs; none past MaxChamps + 1 are kept, but all are counted.
std::size_t Champs(std::string_view ligne, std::array<std::string_view, MaxChamps + 1>& champs) {
  std::size_t n = 0;
  std::size_t debut = 0;
  while (true) {
    const std::size_t fin = std::min(ligne.find('\t', debut), ligne.size());
    if (n < champs.size()) {
      champs[n] = ligne.substr(debut, fin - debut);
    }
    ++n;
    if (fin == ligne.size()) {
      return n;
    }
    debut = fin + 1;
  }
}

// A whole number as the batch writes one: decimal digits, a minus sign for a negative one.
template <typename Entier>
bool LireDecimal(std::string_view texte, Entier& valeur) {
  const char* fin = texte.data() + texte.size();
  const auto [suite, erreur] = std::from_chars(texte.data(), fin, valeur);
  return erreur == std::errc() && suite == fin && !texte.empty();
}

// The exact fraction num / den, rounded to so many decimals, halves away from zero.
std::string Decimales(TEntier128 num, TEntier128 den, int decimales) {
  TEntier128 echelle = 1;
  for (int i = 0; i < decimales; ++i) {
    echelle *= 10;
  }
  TEntier128 reste = num % den;
  TEntier128 arrondi = num / den * echelle;
  for (TEntier128 chiffre = echelle / 10; chiffre > 0; chiffre /= 10) {
    reste *= 10;
    arrondi += reste / den * chiffre;
    reste %= den;
  }
  if (2 * reste >= den) {
    ++arrondi;
  }
  if (decimales == 0) {
    return EnDecimal(arrondi);
  }
  std::string fraction = EnDecimal(arrondi % echelle);
  fraction.insert(0, static_cast<std::size_t>(decimales) - fraction.size(), '0');
  return EnDecimal(arrondi / echelle) + '.' + fraction;
}

// The share in percent with two decimals; nothing when there is nothing to share.
std::string Pourcentage(std::uint64_t part, std::uint64_t tout) {
  return tout == 0 ? std::string() : Decimales(TEntier128{part} * 100, tout, 2);
}

// a / b < c / d, exactly, for b and d from 1 to 2^64 - 1 and a and c of any size.
bool Inferieur(TEntier128 a, std::uint64_t b, TEntier128 c, std::uint64_t d) {
  if (a / b != c / d) {
    return a / b < c / d;
  }
  // The remainders are below 2^64: their cross products fit.
  return a % b * d < c % d * b;
}

std::string ADroite(std::string_view texte, std::size_t largeur) {
  return std::string(largeur - std::min(largeur, texte.size()), ' ') + std::string(texte);
}

std::string AGauche(std::string_view texte, std::size_t largeur) {
  return std::string(texte) + std::string(largeur - std::min(largeur, texte.size()), ' ');
}

std::string PlageDeCibles(std::int64_t min, std::int64_t max) {
  return min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
}

}  // namespace

TResume::TResume(std::vector<std::int64_t> grandes) : FGrandes(std::move(grandes)) {}

std::size_t TResume::JeuDeLaLigne(const std::array<std::string_view, 6>& plaquettes,
                                  const TJeuDeSix& valeurs) {
  std::string nom(plaquettes[0]);
  for (int i = 1; i < 6; ++i) {
    nom += ' ';
    nom += plaquettes[i];
  }
  if (nom == FDebutPrecedent && !FJeux.empty()) {
    return FJeuPrecedent;
  }
  TJeuDeSix cle = valeurs;
  std::sort(cle.begin(), cle.end());
  const auto [place, nouveau] = FNumeroDuJeu.emplace(cle, FJeux.size());
  if (nouveau) {
    TJeu jeu;
    for (const std::int64_t valeur : valeurs) {
      jeu.Grandes += std::binary_search(FGrandes.begin(), FGrandes.end(), valeur);
    }
    jeu.Nom = nom;
    ++FJeuxParGrandes[jeu.Grandes];
    FJeux.push_back(std::move(jeu));
  }
  FDebutPrecedent = std::move(nom);
  FJeuPrecedent = place->second;
  return FJeuPrecedent;
}

std::optional<std::string> TResume::Compter(std::string_view ligne) {
  std::array<std::string_view, MaxChamps + 1> champs;
  const std::size_t nbChamps = Champs(ligne, champs);
  if (nbChamps < MinChamps || nbChamps > MaxChamps) {
    return std::to_string(nbChamps) + (nbChamps == 1 ? " field" : " fields") + ", expected " +
           std::to_string(MinChamps) + " to " + std::to_string(MaxChamps);
  }
  const auto pasUnNombre = [&champs](std::size_t i, std::string_view quoi) {
    return "field " + std::to_string(i + 1) + " (" + std::string(quoi) + ") " + Citer(champs[i]) +
           " is not a whole number";
  };
  TJeuDeSix valeurs{};
  for (std::size_t i = 0; i < 6; ++i) {
    if (!LireDecimal(champs[i], valeurs[i])) {
      return pasUnNombre(i, "tile " + std::to_string(i + 1));
    }
  }
  std::int64_t cible = 0;
  if (!LireDecimal(champs[6], cible)) {
    return pasUnNombre(6, "the target");
  }
  std::uint64_t compte = 0;
  if (!LireDecimal(champs[7], compte)) {
    return pasUnNombre(7, "the states visited");
  }
  if (!LireDecimal(champs[8], compte)) {
    return pasUnNombre(8, "the solutions kept");
  }
  // The best value's column: see the header.
  std::int64_t meilleure = 0;
  const bool avecDistinctes =
      nbChamps == MaxChamps || (nbChamps == MaxChamps - 1 && LireDecimal(champs[10], meilleure));
  // Read as signed: when the line is ambiguous, this may be a best value that is negative.
  std::int64_t calculs = 0;
  if (avecDistinctes && !LireDecimal(champs[9], calculs)) {
    return pasUnNombre(9, "the distinct calculations");
  }
  const std::size_t colonneMeilleure = avecDistinctes ? 10 : 9;
  if (!LireDecimal(champs[colonneMeilleure], meilleure)) {
    return pasUnNombre(colonneMeilleure, "the best value");
  }

  const std::array<std::string_view, 6> plaquettes{champs[0], champs[1], champs[2],
                                                   champs[3], champs[4], champs[5]};
  TJeu& jeu = FJeux[JeuDeLaLigne(plaquettes, valeurs)];
  // The difference of two signed 64-bit values fits in 64 unsigned bits.
  const std::uint64_t distance = meilleure >= cible ? static_cast<std::uint64_t>(meilleure) - cible
                                                    : static_cast<std::uint64_t>(cible) - meilleure;
  ++FNbParties;
  ++FPartiesParGrandes[jeu.Grandes];
  ++FParDistance[jeu.Grandes][std::min<std::uint64_t>(distance, NbDistances - 1)];
  TCible& parCible = FCibles[cible];
  ++parCible.Parties[jeu.Grandes];
  ++jeu.Parties;
  jeu.Distance += distance;
  jeu.PlusLoin = std::max(jeu.PlusLoin, distance);
  if (distance == 0) {
    ++parCible.Exactes[jeu.Grandes];
    ++jeu.Exactes;
  }
  return std::nullopt;
}

TResume::TRedaction TResume::Rediger() const {
  TRedaction redaction;
  std::string& texte = redaction.Texte;
  texte = std::to_string(FNbParties) + " games: " + std::to_string(FJeux.size()) +
          " tile sets, targets " + PlageDeCibles(FCibles.begin()->first, FCibles.rbegin()->first) +
          "; large tiles:";
  for (const std::int64_t grande : FGrandes) {
    texte += ' ' + std::to_string(grande);
  }
  texte += "\n\n";
  redaction.Distances = Distances(texte);
  texte += '\n';
  redaction.Jeux = Jeux(texte);
  texte += '\n';
  redaction.Cibles = Cibles(texte);
  return redaction;
}

// How far the best answers are, by number of large tiles: the columns are the numbers of large
// tiles seen, fewest first, then all.
std::string TResume::Distances(std::string& texte) const {
  std::vector<int> colonnes;
  for (int n = 0; n <= 6; ++n) {
    if (FJeuxParGrandes[n] > 0) {
      colonnes.push_back(n);
    }
  }
  std::string tsv = "distance of the best answer";
  texte += "Distance of the best answer from the target, by number of large tiles:\n";
  texte += std::string(18, ' ');
  for (const int n : colonnes) {
    texte += ' ' + ADroite(std::to_string(n) + " large", 10);
    tsv += '\t' + std::to_string(n) + " large";
  }
  texte += ' ' + ADroite("all", 10) + '\n';
  tsv += "\tall\n";

  const auto ligne = [&](std::string_view titre, const auto& valeurDe) {
    texte += "  " + AGauche(titre, 16);
    tsv += titre;
    std::uint64_t total = 0;
    for (const int n : colonnes) {
      const std::uint64_t valeur = valeurDe(n);
      total += valeur;
      texte += ' ' + ADroite(std::to_string(valeur), 10);
      tsv += '\t' + std::to_string(valeur);
    }
    texte += ' ' + ADroite(std::to_string(total), 10) + '\n';
    tsv += '\t' + std::to_string(total) + '\n';
  };
  ligne("tile sets", [this](int n) { return FJeuxParGrandes[n]; });
  ligne("games", [this](int n) { return FPartiesParGrandes[n]; });
  for (int d = 0; d < NbDistances; ++d) {
    ligne(d == NbDistances - 1 ? std::to_string(d) + " or more away" : std::to_string(d) + " away",
          [this, d](int n) { return FParDistance[n][d]; });
  }

  // Each tile set counted once.
  texte += "  " + AGauche("share exact", 16);
  tsv += "share exact (%)";
  std::uint64_t exactes = 0;
  for (const int n : colonnes) {
    const std::string part = Pourcentage(FParDistance[n][0], FPartiesParGrandes[n]);
    texte += ' ' + ADroite(part, 9) + '%';
    tsv += '\t' + part;
    exactes += FParDistance[n][0];
  }
  const std::string part = Pourcentage(exactes, FNbParties);
  texte += ' ' + ADroite(part, 9) + "%\n";
  tsv += '\t' + part + '\n';
  return tsv;
}

// Per tile set: how many of its targets it reaches and how far it stays from them.
std::string TResume::Jeux(std::string& texte) const {
  std::string tsv =
      "tile set\tlarge tiles\ttargets\treached exactly\tmean distance\tlargest distance\n";
  const TJeu* pire = nullptr;
  std::uint64_t nbToutes = 0;
  std::array<std::uint64_t, 7> toutesParGrandes{};
  for (const TJeu& jeu : FJeux) {
    if (!pire || Inferieur(pire->Distance, pire->Parties, jeu.Distance, jeu.Parties)) {
      pire = &jeu;
    }
    if (jeu.Exactes == jeu.Parties) {
      ++nbToutes;
      ++toutesParGrandes[jeu.Grandes];
    }
    tsv += jeu.Nom + '\t' + std::to_string(jeu.Grandes) + '\t' + std::to_string(jeu.Parties) +
           '\t' + std::to_string(jeu.Exactes) + '\t' + Decimales(jeu.Distance, jeu.Parties, 2) +
           '\t' + std::to_string(jeu.PlusLoin) + '\n';
  }
  texte += "Tile sets that reach every one of their targets (" +
           PlageDeCibles(FCibles.begin()->first, FCibles.rbegin()->first) +
           "): " + std::to_string(nbToutes) + " of " + std::to_string(FJeux.size()) + " (" +
           Pourcentage(nbToutes, FJeux.size()) + "%)\n";
  texte += "  by number of large tiles:";
  const char* separateur = " ";
  for (int n = 0; n <= 6; ++n) {
    if (FJeuxParGrandes[n] > 0) {
      texte += separateur + std::to_string(n) + ": " + std::to_string(toutesParGrandes[n]) +
               " of " + std::to_string(FJeuxParGrandes[n]);
      separateur = "; ";
    }
  }
  texte += "\nFurthest overall: " + pire->Nom + ": mean distance " +
           Decimales(pire->Distance, pire->Parties, 2) + ", at most " +
           std::to_string(pire->PlusLoin) + ", " + std::to_string(pire->Exactes) + " of " +
           std::to_string(pire->Parties) + " targets exact\n";
  return tsv;
}

// Per target, hardest first (the smallest share of tile sets that reach it exactly, then the
// smallest target): how many tile sets reach it, in all and by number of large tiles.
std::string TResume::Cibles(std::string& texte) const {
  std::vector<int> colonnes;
  for (int n = 0; n <= 6; ++n) {
    if (FJeuxParGrandes[n] > 0) {
      colonnes.push_back(n);
    }
  }
  std::string tsv = "target\ttile sets that reach it exactly\ttile sets\tshare exact (%)";
  for (const int n : colonnes) {
    tsv += "\tshare exact with " + std::to_string(n) + " large (%)";
  }
  tsv += '\n';

  struct TLigne {
    std::int64_t Cible;
    std::uint64_t Exactes = 0;
    std::uint64_t Parties = 0;
    const TCible* ParGrandes;
  };
  std::vector<TLigne> lignes;
  for (const auto& [cible, parGrandes] : FCibles) {
    TLigne ligne{cible, 0, 0, &parGrandes};
    for (int n = 0; n <= 6; ++n) {
      ligne.Exactes += parGrandes.Exactes[n];
      ligne.Parties += parGrandes.Parties[n];
    }
    lignes.push_back(ligne);
  }
  // Already in increasing order of target: a stable sort keeps it among equal shares.
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigne& a, const TLigne& b) {
    return Inferieur(a.Exactes, a.Parties, b.Exactes, b.Parties);
  });

  texte += "Targets by the number of tile sets that reach them exactly, hardest first:\n";
  texte += "  " + ADroite("target", 8) + ' ' + ADroite("tile sets", 10) + ' ' + ADroite("of", 10) +
           ' ' + ADroite("share", 8) + '\n';
  for (const TLigne& ligne : lignes) {
    const std::string part = Pourcentage(ligne.Exactes, ligne.Parties);
    tsv += std::to_string(ligne.Cible) + '\t' + std::to_string(ligne.Exactes) + '\t' +
           std::to_string(ligne.Parties) + '\t' + part;
    for (const int n : colonnes) {
      tsv += '\t' + Pourcentage(ligne.ParGrandes->Exactes[n], ligne.ParGrandes->Parties[n]);
    }
    tsv += '\n';
    texte += "  " + ADroite(std::to_string(ligne.Cible), 8) + ' ' +
             ADroite(std::to_string(ligne.Exactes), 10) + ' ' +
             ADroite(std::to_string(ligne.Parties), 10) + ' ' + ADroite(part, 7) + "%\n";
  }
  return tsv;
}

}  // namespace torvanel
