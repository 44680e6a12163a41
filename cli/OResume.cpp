#include "cli/OResume.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <charconv>
#include <utility>

#include "cli/UMessages.h"
#include "common/UJson.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"

namespace torvanel {

namespace {

constexpr std::size_t MinChamps = 11;
constexpr std::size_t LargeurTitre = 20;  // the text table's first column
constexpr std::size_t MaxChamps = 13;

// The fields of a line, split at tabs; none past MaxChamps + 2 (a difficulty, then one too many)
// are kept, but all are counted.
std::size_t Champs(std::string_view ligne, std::array<std::string_view, MaxChamps + 2>& champs) {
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

// The share in percent with two decimals; nothing when there is nothing to share, or when the
// counts are too large to work it out in 128 bits.
std::string Pourcentage(TEntier128 part, TEntier128 tout) {
  const TEntier128 plusGrand = ~TEntier128{0};
  if (tout == 0 || part > plusGrand / 100 || tout > plusGrand / 10) {
    return std::string();
  }
  return Decimales(part * 100, tout, 2);
}

// Adds b to a; false if the sum passes 2^128 - 1.
bool AjouterTirages(TEntier128& a, TEntier128 b) {
  return !__builtin_add_overflow(a, b, &a);
}

// A cell of a table as JSON: a number as it is written, nothing as null, any other text as a
// string.
std::string CelluleJson(std::string_view cellule) {
  if (cellule.empty()) {
    return "null";
  }
  std::size_t i = cellule.starts_with('-') ? 1 : 0;
  const std::size_t chiffres = i;
  while (i < cellule.size() && std::isdigit(static_cast<unsigned char>(cellule[i]))) {
    ++i;
  }
  bool nombre = i > chiffres && (cellule[chiffres] != '0' || i == chiffres + 1);
  if (nombre && i < cellule.size() && cellule[i] == '.') {
    const std::size_t decimales = ++i;
    while (i < cellule.size() && std::isdigit(static_cast<unsigned char>(cellule[i]))) {
      ++i;
    }
    nombre = i > decimales;
  }
  return nombre && i == cellule.size() ? std::string(cellule) : ChaineJson(cellule);
}

// A tab-separated table with its header line as JSON: {"columns": [...], "rows": [[...], ...]}.
std::string TableJson(std::string_view tsv) {
  std::string json;
  bool entete = true;
  while (!tsv.empty()) {
    const std::size_t finLigne = tsv.find('\n');
    std::string_view ligne = tsv.substr(0, finLigne);
    tsv.remove_prefix(std::min(finLigne + 1, tsv.size()));
    json += entete ? "{\"columns\": [" : json.ends_with('[') ? "\n    [" : ",\n    [";
    const char* separateur = "";
    while (true) {
      const std::size_t finCellule = ligne.find('\t');
      const std::string_view cellule = ligne.substr(0, finCellule);
      json += separateur + (entete ? ChaineJson(cellule) : CelluleJson(cellule));
      separateur = ", ";
      if (finCellule == std::string_view::npos) {
        break;
      }
      ligne.remove_prefix(finCellule + 1);
    }
    json += entete ? "],\n   \"rows\": [" : "]";
    entete = false;
  }
  return json + "]}";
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

// The header of a table by number of large tiles: a column per number seen, then all.
void EnteteParGrandes(std::string& texte, std::string& tsv, std::string_view titreTsv,
                      const std::vector<int>& colonnes) {
  texte += std::string(2 + LargeurTitre, ' ');
  tsv += titreTsv;
  for (const int n : colonnes) {
    texte += ' ' + ADroite(std::to_string(n) + " large", 10);
    tsv += '\t' + std::to_string(n) + " large";
  }
  texte += ' ' + ADroite("all", 10) + '\n';
  tsv += "\tall\n";
}

// A row of such a table: a cell per column then the one for all, each right-aligned in ten
// characters with its unit, which the tab-separated row names after its title instead.
void LigneParGrandes(std::string& texte, std::string& tsv, std::string_view titre,
                     const std::vector<std::string>& cellules, std::string_view unite = "") {
  texte += "  " + AGauche(titre, LargeurTitre);
  tsv += titre;
  if (!unite.empty()) {
    tsv += " (" + std::string(unite) + ')';
  }
  for (const std::string& cellule : cellules) {
    texte += ' ' + ADroite(cellule, 10 - unite.size()) + std::string(unite);
    tsv += '\t' + cellule;
  }
  texte += '\n';
  tsv += '\n';
}

// The difficulties' bands: 0 (the target is a tile), then tens, the last one up to 100.
int Tranche(int difficulte) {
  return difficulte == 0 ? 0 : std::min(difficulte / 10 + 1, 10);
}

std::string NomDeTranche(int tranche) {
  if (tranche == 0) {
    return "0";
  }
  const int debut = std::max(1, 10 * (tranche - 1));
  return std::to_string(debut) + '-' +
         std::to_string(tranche == 10 ? 100 : debut + 9 - (tranche == 1));
}

std::string PlageDeCibles(std::int64_t min, std::int64_t max) {
  return min == max ? std::to_string(min)
                    : Completer(_("%1 to %2"), {std::to_string(min), std::to_string(max)});
}

}  // namespace

TResume::TResume(std::vector<std::int64_t> grandes, TReserve reserve, std::string nomReserve,
                 bool notees)
    : FGrandes(std::move(grandes)),
      FReserve(std::move(reserve)),
      FNomReserve(std::move(nomReserve)),
      FNotees(notees) {}

// Adds b's games to a's; a sum of draws past 2^128 - 1 leaves no draws, and so no share as drawn.
void TResume::Ajouter(TParties& a, const TParties& b) {
  a.Parties += b.Parties;
  a.Exactes += b.Exactes;
  if (!AjouterTirages(a.Tirages, b.Tirages) || !AjouterTirages(a.TiragesExacts, b.TiragesExacts)) {
    a.Tirages = 0;
  }
}

void TResume::Compter(TParties& parties, const TJeu& jeu, bool exacte) {
  ++parties.Parties;
  parties.Exactes += exacte;
  const TEntier128 tirages = jeu.Tirages.value_or(0);
  if (!AjouterTirages(parties.Tirages, tirages) ||
      (exacte && !AjouterTirages(parties.TiragesExacts, tirages))) {
    FTiragesDebordent = true;
  }
}

std::string TResume::PartTiree(const TParties& parties) const {
  return FTiragesDebordent ? std::string() : Pourcentage(parties.TiragesExacts, parties.Tirages);
}

std::optional<std::string> TResume::Avertissement() const {
  if (FTiragesDebordent) {
    return Completer(_("the chances of drawing the tile sets from the pool %1 pass 2^128 - 1: no "
                       "share as drawn"),
                     {Citer(FNomReserve)});
  }
  if (FJeuxHorsReserve > 0) {
    return Completer(_n("%1 tile set cannot be drawn from the pool %2 (the first: %3): they count "
                        "for nothing in the shares as drawn; give the run's pool with --pool",
                        "%1 tile sets cannot be drawn from the pool %2 (the first: %3): they "
                        "count for nothing in the shares as drawn; give the run's pool with --pool",
                        FJeuxHorsReserve),
                     {std::to_string(FJeuxHorsReserve), Citer(FNomReserve), FPremierHorsReserve});
  }
  return std::nullopt;
}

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
    jeu.Tirages = NbTirages(FReserve, valeurs);
    FTiragesDebordent = FTiragesDebordent || !jeu.Tirages;
    if (jeu.Tirages == TEntier128{0} && FJeuxHorsReserve++ == 0) {
      FPremierHorsReserve = nom;
    }
    ++FJeuxParGrandes[jeu.Grandes];
    FJeux.push_back(std::move(jeu));
  }
  FDebutPrecedent = std::move(nom);
  FJeuPrecedent = place->second;
  return FJeuPrecedent;
}

std::optional<std::string> TResume::Compter(std::string_view ligne) {
  std::array<std::string_view, MaxChamps + 2> champs;
  std::size_t nbChamps = Champs(ligne, champs);
  const std::size_t minimum = MinChamps + FNotees;
  const std::size_t maximum = MaxChamps + FNotees;
  if (nbChamps < minimum || nbChamps > maximum) {
    return Completer(_n("%1 field, expected %2 to %3", "%1 fields, expected %2 to %3", nbChamps),
                     {std::to_string(nbChamps), std::to_string(minimum), std::to_string(maximum)});
  }
  int difficulte = 0;
  if (FNotees) {
    --nbChamps;
    if (!LireDecimal(champs[nbChamps], difficulte) || difficulte < 0 || difficulte > 100) {
      return Completer(_("field %1 (the difficulty) %2 is not a whole number from 0 to 100"),
                       {std::to_string(nbChamps + 1), Citer(champs[nbChamps])});
    }
  }
  const auto pasUnNombre = [&champs](std::size_t i, std::string_view quoi) {
    return Completer(_("field %1 (%2) %3 is not a whole number"),
                     {std::to_string(i + 1), quoi, Citer(champs[i])});
  };
  TJeuDeSix valeurs{};
  for (std::size_t i = 0; i < 6; ++i) {
    if (!LireDecimal(champs[i], valeurs[i])) {
      return pasUnNombre(i, Completer(_("tile %1"), {std::to_string(i + 1)}));
    }
  }
  std::int64_t cible = 0;
  if (!LireDecimal(champs[6], cible)) {
    return pasUnNombre(6, _("the target"));
  }
  std::uint64_t compte = 0;
  if (!LireDecimal(champs[7], compte)) {
    return pasUnNombre(7, _("the states visited"));
  }
  if (!LireDecimal(champs[8], compte)) {
    return pasUnNombre(8, _("the solutions kept"));
  }
  // The best value's column: see the header.
  std::int64_t meilleure = 0;
  const bool avecDistinctes =
      nbChamps == MaxChamps || (nbChamps == MaxChamps - 1 && LireDecimal(champs[10], meilleure));
  // Read as signed: when the line is ambiguous, this may be a best value that is negative.
  std::int64_t calculs = 0;
  if (avecDistinctes && !LireDecimal(champs[9], calculs)) {
    return pasUnNombre(9, _("the distinct calculations"));
  }
  const std::size_t colonneMeilleure = avecDistinctes ? 10 : 9;
  if (!LireDecimal(champs[colonneMeilleure], meilleure)) {
    return pasUnNombre(colonneMeilleure, _("the best value"));
  }

  const std::array<std::string_view, 6> plaquettes{champs[0], champs[1], champs[2],
                                                   champs[3], champs[4], champs[5]};
  TJeu& jeu = FJeux[JeuDeLaLigne(plaquettes, valeurs)];
  // The difference of two signed 64-bit values fits in 64 unsigned bits.
  const std::uint64_t distance = meilleure >= cible ? static_cast<std::uint64_t>(meilleure) - cible
                                                    : static_cast<std::uint64_t>(cible) - meilleure;
  ++FNbParties;
  Compter(FPartiesParGrandes[jeu.Grandes], jeu, distance == 0);
  Compter(FCibles[cible].ParGrandes[jeu.Grandes], jeu, distance == 0);
  ++FParDistance[jeu.Grandes][std::min<std::uint64_t>(distance, NbDistances - 1)];
  ++jeu.Parties;
  jeu.Distance += distance;
  jeu.PlusLoin = std::max(jeu.PlusLoin, distance);
  jeu.Exactes += distance == 0;
  if (FNotees) {
    ++FParDifficulte[jeu.Grandes][Tranche(difficulte)];
    FDifficulteParGrandes[jeu.Grandes] += difficulte;
    FCibles[cible].Difficulte += difficulte;
  }
  return std::nullopt;
}

TResume::TRedaction TResume::Rediger() const {
  assert(FNbParties > 0);
  TRedaction redaction;
  std::string& texte = redaction.Texte;
  std::string valeursGrandes;
  for (const std::int64_t grande : FGrandes) {
    valeursGrandes += ' ' + std::to_string(grande);
  }
  texte =
      Completer(_("%1 games: %2 tile sets, targets %3; large tiles:%4"),
                {std::to_string(FNbParties), std::to_string(FJeux.size()),
                 PlageDeCibles(FCibles.begin()->first, FCibles.rbegin()->first), valeursGrandes}) +
      "\n\n";
  redaction.Distances = Distances(texte);
  texte += '\n';
  if (FNotees) {
    redaction.Difficultes = Difficultes(texte);
    texte += '\n';
  }
  redaction.Jeux = Jeux(texte);
  texte += '\n';
  redaction.Cibles = Cibles(texte);

  std::string grandes;
  for (const std::int64_t grande : FGrandes) {
    grandes += (grandes.empty() ? "" : ", ") + std::to_string(grande);
  }
  redaction.Json =
      "{\"games\": " + std::to_string(FNbParties) +
      ",\n \"tile sets\": " + std::to_string(FJeux.size()) +
      ",\n \"targets\": {\"from\": " + std::to_string(FCibles.begin()->first) +
      ", \"to\": " + std::to_string(FCibles.rbegin()->first) + "},\n \"large tiles\": [" + grandes +
      "],\n \"pool\": " + ChaineJson(FNomReserve) +
      ",\n \"distances\": " + TableJson(redaction.Distances) +
      (FNotees ? ",\n \"difficulty\": " + TableJson(redaction.Difficultes) : std::string()) +
      ",\n \"targets by share exact\": " + TableJson(redaction.Cibles) +
      ",\n \"tile sets by first appearance\": " + TableJson(redaction.Jeux) + "}\n";
  return redaction;
}

std::vector<int> TResume::ColonnesParGrandes() const {
  std::vector<int> colonnes;
  for (int n = 0; n <= 6; ++n) {
    if (FJeuxParGrandes[n] > 0) {
      colonnes.push_back(n);
    }
  }
  return colonnes;
}

// How far the best answers are, by number of large tiles: the columns are the numbers of large
// tiles seen, fewest first, then all.
std::string TResume::Distances(std::string& texte) const {
  const std::vector<int> colonnes = ColonnesParGrandes();
  std::string tsv;
  texte +=
      std::string(_("Distance of the best answer from the target, by number of large tiles:")) +
      '\n';
  EnteteParGrandes(texte, tsv, "distance of the best answer", colonnes);

  const auto ligne = [&](std::string_view titre, const auto& valeurDe) {
    std::vector<std::string> cellules;
    std::uint64_t total = 0;
    for (const int n : colonnes) {
      const std::uint64_t valeur = valeurDe(n);
      total += valeur;
      cellules.push_back(std::to_string(valeur));
    }
    cellules.push_back(std::to_string(total));
    LigneParGrandes(texte, tsv, titre, cellules);
  };
  ligne("tile sets", [this](int n) { return FJeuxParGrandes[n]; });
  ligne("games", [this](int n) { return FPartiesParGrandes[n].Parties; });
  for (int d = 0; d < NbDistances; ++d) {
    ligne(d == NbDistances - 1 ? std::to_string(d) + " or more away" : std::to_string(d) + " away",
          [this, d](int n) { return FParDistance[n][d]; });
  }

  // Each tile set counted once, then weighed by its chance of being drawn.
  const auto parts = [&](std::string_view titre, const auto& partDe) {
    std::vector<std::string> cellules;
    TParties toutes;
    for (const int n : colonnes) {
      const TParties& parGrandes = FPartiesParGrandes[n];
      cellules.push_back(partDe(parGrandes));
      Ajouter(toutes, parGrandes);
    }
    cellules.push_back(partDe(toutes));
    LigneParGrandes(texte, tsv, titre, cellules, "%");
  };
  parts("share exact",
        [](const TParties& parties) { return Pourcentage(parties.Exactes, parties.Parties); });
  parts("share exact as drawn", [this](const TParties& parties) { return PartTiree(parties); });
  return tsv;
}

// How hard the games are, by number of large tiles: how many in each band of difficulty, and
// their mean, each tile set counted once.
std::string TResume::Difficultes(std::string& texte) const {
  const std::vector<int> colonnes = ColonnesParGrandes();
  std::string tsv;
  texte += std::string(_("Difficulty of the games, by number of large tiles (0: a tile; 80 and "
                         "over: not reached):")) +
           '\n';
  EnteteParGrandes(texte, tsv, "difficulty", colonnes);
  for (int tranche = 0; tranche < NbTranches; ++tranche) {
    std::vector<std::string> cellules;
    std::uint64_t total = 0;
    for (const int n : colonnes) {
      total += FParDifficulte[n][tranche];
      cellules.push_back(std::to_string(FParDifficulte[n][tranche]));
    }
    cellules.push_back(std::to_string(total));
    LigneParGrandes(texte, tsv, NomDeTranche(tranche), cellules);
  }
  std::vector<std::string> moyennes;
  TEntier128 somme = 0;
  for (const int n : colonnes) {
    somme += FDifficulteParGrandes[n];
    moyennes.push_back(Decimales(FDifficulteParGrandes[n], FPartiesParGrandes[n].Parties, 2));
  }
  moyennes.push_back(Decimales(somme, FNbParties, 2));
  LigneParGrandes(texte, tsv, "mean", moyennes);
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
  texte += Completer(_("Tile sets that reach every one of their targets (%1): %2 of %3 (%4%)"),
                     {PlageDeCibles(FCibles.begin()->first, FCibles.rbegin()->first),
                      std::to_string(nbToutes), std::to_string(FJeux.size()),
                      Pourcentage(nbToutes, FJeux.size())}) +
           '\n';
  std::string parGrandes;
  for (int n = 0; n <= 6; ++n) {
    if (FJeuxParGrandes[n] > 0) {
      const std::string compte =
          Completer(_("%1: %2 of %3"), {std::to_string(n), std::to_string(toutesParGrandes[n]),
                                        std::to_string(FJeuxParGrandes[n])});
      parGrandes = parGrandes.empty() ? compte : Completer(_("%1; %2"), {parGrandes, compte});
    }
  }
  texte += "  " + Completer(_("by number of large tiles: %1"), {parGrandes}) + '\n';
  texte +=
      Completer(
          _("Furthest overall: %1: mean distance %2, at most %3, %4 of %5 targets exact"),
          {pire->Nom, Decimales(pire->Distance, pire->Parties, 2), std::to_string(pire->PlusLoin),
           std::to_string(pire->Exactes), std::to_string(pire->Parties)}) +
      '\n';
  return tsv;
}

// Per target, hardest first (the smallest share of tile sets that reach it exactly, then the
// smallest target): how many tile sets reach it, in all and by number of large tiles.
std::string TResume::Cibles(std::string& texte) const {
  const std::vector<int> colonnes = ColonnesParGrandes();
  // The columns as drawn come after those that count each tile set once, so that a reader of
  // the earlier tables finds every column where it was.
  std::string tsv = "target\ttile sets that reach it exactly\ttile sets\tshare exact (%)";
  for (const int n : colonnes) {
    tsv += "\tshare exact with " + std::to_string(n) + " large (%)";
  }
  tsv += "\tshare exact as drawn (%)";
  for (const int n : colonnes) {
    tsv += "\tshare exact as drawn with " + std::to_string(n) + " large (%)";
  }
  tsv += FNotees ? "\tmean difficulty\n" : "\n";

  struct TLigne {
    std::int64_t Cible;
    TParties Toutes;
    const TCible* ParGrandes;
  };
  std::vector<TLigne> lignes;
  for (const auto& [cible, parCible] : FCibles) {
    TLigne ligne{cible, {}, &parCible};
    for (const TParties& parties : parCible.ParGrandes) {
      Ajouter(ligne.Toutes, parties);
    }
    lignes.push_back(ligne);
  }
  // By share, then by target. (Not std::stable_sort: libstdc++ 12's uses
  // std::get_temporary_buffer, which newer clangs warn of.)
  std::sort(lignes.begin(), lignes.end(), [](const TLigne& a, const TLigne& b) {
    if (Inferieur(a.Toutes.Exactes, a.Toutes.Parties, b.Toutes.Exactes, b.Toutes.Parties)) {
      return true;
    }
    return !Inferieur(b.Toutes.Exactes, b.Toutes.Parties, a.Toutes.Exactes, a.Toutes.Parties) &&
           a.Cible < b.Cible;
  });

  texte +=
      std::string(_("Targets by the number of tile sets that reach them exactly, hardest first:")) +
      '\n';
  texte += "  " + ADroite("target", 8) + ' ' + ADroite("tile sets", 10) + ' ' + ADroite("of", 10) +
           ' ' + ADroite("share", 8) + ' ' + ADroite("as drawn", 9) +
           (FNotees ? ' ' + ADroite("difficulty", 10) : std::string()) + '\n';
  for (const TLigne& ligne : lignes) {
    const std::string part = Pourcentage(ligne.Toutes.Exactes, ligne.Toutes.Parties);
    const std::string partTiree = PartTiree(ligne.Toutes);
    tsv += std::to_string(ligne.Cible) + '\t' + std::to_string(ligne.Toutes.Exactes) + '\t' +
           std::to_string(ligne.Toutes.Parties) + '\t' + part;
    for (const int n : colonnes) {
      const TParties& parties = ligne.ParGrandes->ParGrandes[n];
      tsv += '\t' + Pourcentage(parties.Exactes, parties.Parties);
    }
    tsv += '\t' + partTiree;
    for (const int n : colonnes) {
      tsv += '\t' + PartTiree(ligne.ParGrandes->ParGrandes[n]);
    }
    texte += "  " + ADroite(std::to_string(ligne.Cible), 8) + ' ' +
             ADroite(std::to_string(ligne.Toutes.Exactes), 10) + ' ' +
             ADroite(std::to_string(ligne.Toutes.Parties), 10) + ' ' + ADroite(part, 7) + "% " +
             ADroite(partTiree, 8) + '%';
    if (FNotees) {
      const std::string difficulte =
          Decimales(ligne.ParGrandes->Difficulte, ligne.Toutes.Parties, 2);
      tsv += '\t' + difficulte;
      texte += ' ' + ADroite(difficulte, 10);
    }
    tsv += '\n';
    texte += '\n';
  }
  return tsv;
}

}  // namespace torvanel
