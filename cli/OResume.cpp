#include "cli/OResume.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <limits>
#include <utility>

#include "cli/UMessages.h"
#include "common/UJson.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"
#include "search/UOperations.h"

namespace torvanel {

namespace {

// The kind of a line that stops before its end, beside those of cli/ULigneResultat.h.
constexpr std::size_t SansFinDeLigne = std::numeric_limits<std::size_t>::max();
constexpr std::size_t LargeurTitre = 20;  // the text table's first column, at least

// Whether the line's tiles, as written and joined by spaces, are that text.
bool MemeDebut(const TResultatLu& lu, std::string_view texte) {
  for (std::size_t i = 0; i < lu.TextesPlaquettes.size(); ++i) {
    const std::string_view plaquette = lu.TextesPlaquettes[i];
    if (i > 0) {
      if (texte.empty() || texte.front() != ' ') {
        return false;
      }
      texte.remove_prefix(1);
    }
    if (texte.substr(0, plaquette.size()) != plaquette) {
      return false;
    }
    texte.remove_prefix(plaquette.size());
  }
  return texte.empty();
}

// The exact fraction num / den, rounded to so many decimals, halves away from zero.
std::string Decimales(TNaturel128 num, TNaturel128 den, int decimales) {
  TNaturel128 echelle = 1;
  for (int i = 0; i < decimales; ++i) {
    echelle *= 10;
  }
  TNaturel128 reste = num % den;
  TNaturel128 arrondi = num / den * echelle;
  for (TNaturel128 chiffre = echelle / 10; chiffre > 0; chiffre /= 10) {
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
std::string Pourcentage(TNaturel128 part, TNaturel128 tout) {
  const TNaturel128 plusGrand = ~TNaturel128{0};
  if (tout == 0 || part > plusGrand / 100 || tout > plusGrand / 10) {
    return std::string();
  }
  return Decimales(part * 100, tout, 2);
}

// Adds b to a; false if the sum passes 2^128 - 1.
bool AjouterTirages(TNaturel128& a, TNaturel128 b) {
  return !__builtin_add_overflow(a, b, &a);
}

// a / b < c / d, exactly, for b and d from 1 to 2^64 - 1 and a and c of any size.
bool Inferieur(TNaturel128 a, std::uint64_t b, TNaturel128 c, std::uint64_t d) {
  if (a / b != c / d) {
    return a / b < c / d;
  }
  // The remainders are below 2^64: their cross products fit.
  return a % b * d < c % d * b;
}

// The columns a terminal gives a text: its UTF-8 characters.
std::size_t Largeur(std::string_view texte) {
  return static_cast<std::size_t>(std::count_if(texte.begin(), texte.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string ADroite(std::string_view texte, std::size_t largeur) {
  return std::string(largeur - std::min(largeur, Largeur(texte)), ' ') + std::string(texte);
}

std::string AGauche(std::string_view texte, std::size_t largeur) {
  return std::string(texte) + std::string(largeur - std::min(largeur, Largeur(texte)), ' ');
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

bool EstBlancheOuCommentaire(std::string_view ligne) {
  const std::size_t debut = ligne.find_first_not_of(" \t\r");
  return debut == std::string_view::npos || ligne[debut] == '#';
}

// A table by number of large tiles has a column per number seen, then all; each of its rows has
// a title in the tables (English, data) and one in the text (in the language spoken).
struct TRangee {
  std::string Titre;
  std::string Libelle;
  std::vector<std::string> Cellules;  // numbers as written, or nothing
  std::string_view Unite = "";        // "%": the tables put it in the title, the text after each
};

}  // namespace

// A table as data: its header, then rows of cells, each a number as written, nothing (an empty
// cell, null in JSON), or a text. The tab-separated file and the JSON are both written from it.
struct TTableResume {
  struct TCellule {
    std::string Texte;
    bool Nombre = true;
  };

  std::vector<std::string> Colonnes;
  std::vector<std::vector<TCellule>> Lignes;

  std::string Tsv() const {
    std::string tsv;
    for (std::size_t i = 0; i < Colonnes.size(); ++i) {
      tsv += (i == 0 ? "" : "\t") + Colonnes[i];
    }
    tsv += '\n';
    for (const std::vector<TCellule>& ligne : Lignes) {
      for (std::size_t i = 0; i < ligne.size(); ++i) {
        tsv += (i == 0 ? "" : "\t") + ligne[i].Texte;
      }
      tsv += '\n';
    }
    return tsv;
  }

  // {"columns": [...], "rows": [[...], ...]}.
  std::string Json() const {
    std::string json = "{\"columns\": [";
    for (std::size_t i = 0; i < Colonnes.size(); ++i) {
      json += (i == 0 ? "" : ", ") + ChaineJson(Colonnes[i]);
    }
    json += "],\n   \"rows\": [";
    for (std::size_t j = 0; j < Lignes.size(); ++j) {
      json += j == 0 ? "\n    [" : ",\n    [";
      for (std::size_t i = 0; i < Lignes[j].size(); ++i) {
        const TCellule& cellule = Lignes[j][i];
        json += (i == 0 ? "" : ", ") + (!cellule.Nombre         ? ChaineJson(cellule.Texte)
                                        : cellule.Texte.empty() ? std::string("null")
                                                                : cellule.Texte);
      }
      json += ']';
    }
    return json + "]}";
  }
};

namespace {

// The header of a table by number of large tiles, and its rows, in the text and as a table.
TTableResume ParGrandes(std::string& texte, std::string_view titreTable,
                        const std::vector<int>& colonnes, const std::vector<TRangee>& rangees) {
  std::size_t largeurTitre = LargeurTitre;
  for (const TRangee& rangee : rangees) {
    largeurTitre = std::max(largeurTitre, Largeur(rangee.Libelle));
  }
  TTableResume table;
  table.Colonnes.emplace_back(titreTable);
  texte += std::string(2 + largeurTitre, ' ');
  for (const int n : colonnes) {
    table.Colonnes.push_back(std::to_string(n) + " large");
    texte += ' ' + ADroite(Completer(_n("%1 large", "%1 large", static_cast<std::uint64_t>(n)),
                                     {std::to_string(n)}),
                           10);
  }
  table.Colonnes.emplace_back("all");
  texte += ' ' + ADroite(_("all"), 10) + '\n';
  for (const TRangee& rangee : rangees) {
    std::vector<TTableResume::TCellule> ligne{
        {rangee.Unite.empty() ? rangee.Titre
                              : rangee.Titre + " (" + std::string(rangee.Unite) + ')',
         false}};
    texte += "  " + AGauche(rangee.Libelle, largeurTitre);
    for (const std::string& cellule : rangee.Cellules) {
      ligne.push_back({cellule});
      texte += ' ' + ADroite(cellule, 10 - rangee.Unite.size()) + std::string(rangee.Unite);
    }
    texte += '\n';
    table.Lignes.push_back(std::move(ligne));
  }
  return table;
}

}  // namespace

TResume::TResume(std::vector<std::int64_t> grandes, TReserve reserve, std::string nomReserve,
                 TColonnesResultat colonnes)
    : FGrandes(std::move(grandes)),
      FReserve(std::move(reserve)),
      FNomReserve(std::move(nomReserve)),
      FColonnes(colonnes),
      FNotees(colonnes.Difficulte) {}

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
  const TNaturel128 tirages = jeu.Tirages.value_or(0);
  if (!AjouterTirages(parties.Tirages, tirages) ||
      (exacte && !AjouterTirages(parties.TiragesExacts, tirages))) {
    FTiragesDebordent = true;
  }
}

std::string TResume::PartTiree(const TParties& parties) const {
  return FTiragesDebordent ? std::string() : Pourcentage(parties.TiragesExacts, parties.Tirages);
}

std::vector<std::string> TResume::Remarques() const {
  std::vector<std::pair<std::size_t, const TRemarque*>> refusees;
  for (const auto& [genre, remarque] : FRefusees) {
    refusees.emplace_back(genre, &remarque);
  }
  std::sort(refusees.begin(), refusees.end(), [](const auto& a, const auto& b) {
    return a.second->PremiereLigne < b.second->PremiereLigne;
  });
  std::vector<std::string> remarques;
  for (const auto& [genre, remarque] : refusees) {
    const std::string premiere = std::to_string(remarque->PremiereLigne);
    remarques.push_back(
        remarque->Nombre == 1
            ? Completer(_("line %1: not a result line of torvanel-cli --batch: %2"),
                        {premiere, remarque->Raison})
            : Completer(_n("%1 line is not a result line of torvanel-cli --batch, the first at "
                           "line %2: %3",
                           "%1 lines are not result lines of torvanel-cli --batch, the first at "
                           "line %2: %3",
                           remarque->Nombre),
                        {std::to_string(remarque->Nombre), premiere, remarque->Raison}));
  }
  if (FRepetees.Nombre == 1) {
    remarques.push_back(Completer(_("line %1 gives a game already read (%2): it is counted once"),
                                  {std::to_string(FRepetees.PremiereLigne), FRepetees.Raison}));
  } else if (FRepetees.Nombre > 1) {
    remarques.push_back(Completer(
        _n("%1 line gives a game already read, the first at line %2 (%3): each game is counted "
           "once",
           "%1 lines give a game already read, the first at line %2 (%3): each game is counted "
           "once",
           FRepetees.Nombre),
        {std::to_string(FRepetees.Nombre), std::to_string(FRepetees.PremiereLigne),
         FRepetees.Raison}));
  }
  if (FTiragesDebordent) {
    remarques.push_back(Completer(_("the chances of drawing the tile sets from the pool %1 pass "
                                    "2^128 - 1: no share as drawn"),
                                  {Citer(FNomReserve)}));
  } else if (FJeuxHorsReserve > 0) {
    remarques.push_back(Completer(
        _n("%1 tile set cannot be drawn from the pool %2 (the first: %3): they count for nothing "
           "in the shares as drawn; give the run's pool with --pool",
           "%1 tile sets cannot be drawn from the pool %2 (the first: %3): they count for nothing "
           "in the shares as drawn; give the run's pool with --pool",
           FJeuxHorsReserve),
        {std::to_string(FJeuxHorsReserve), Citer(FNomReserve), FPremierHorsReserve}));
  }
  return remarques;
}

TResume::TJeu& TResume::JeuDeLaLigne(const TResultatLu& lu) {
  // Most lines are of the tile set of the line before, as written: told without making its name.
  if (!FJeux.empty() && MemeDebut(lu, FDebutPrecedent)) {
    return FJeux[FJeuPrecedent];
  }
  std::string nom(lu.TextesPlaquettes[0]);
  for (int i = 1; i < 6; ++i) {
    nom += ' ';
    nom += lu.TextesPlaquettes[i];
  }
  TJeuDeSix cle = lu.Plaquettes;
  std::sort(cle.begin(), cle.end());
  const auto [place, nouveau] = FNumeroDuJeu.emplace(cle, FJeux.size());
  if (nouveau) {
    TJeu jeu;
    for (const std::int64_t valeur : lu.Plaquettes) {
      jeu.Grandes += std::binary_search(FGrandes.begin(), FGrandes.end(), valeur);
    }
    jeu.Nom = nom;
    jeu.Tirages = NbTirages(FReserve, lu.Plaquettes);
    FTiragesDebordent = FTiragesDebordent || !jeu.Tirages;
    if (jeu.Tirages == TNaturel128{0} && FJeuxHorsReserve++ == 0) {
      FPremierHorsReserve = nom;
    }
    ++FJeuxParGrandes[jeu.Grandes];
    FJeux.push_back(std::move(jeu));
  }
  FDebutPrecedent = std::move(nom);
  FJeuPrecedent = place->second;
  return FJeux[FJeuPrecedent];
}

namespace {

// Notes the target among the tile set's: false if it is there already. The runs of targets
// that touch are joined, so that a tile set's targets in order take one entry.
bool NoterCible(std::map<std::int64_t, std::int64_t>& cibles, std::int64_t cible) {
  auto suivante = cibles.upper_bound(cible);
  if (suivante != cibles.begin()) {
    const auto precedente = std::prev(suivante);
    if (precedente->second >= cible) {
      return false;
    }
    if (precedente->second == cible - 1) {  // cible > precedente->second >= minimum
      precedente->second = cible;
      if (suivante != cibles.end() && suivante->first == cible + 1) {
        precedente->second = suivante->second;
        cibles.erase(suivante);
      }
      return true;
    }
  }
  if (suivante != cibles.end() && suivante->first == cible + 1) {  // cible < maximum
    const std::int64_t fin = suivante->second;
    cibles.erase(suivante);
    cibles.emplace(cible, fin);
    return true;
  }
  cibles.emplace(cible, cible);
  return true;
}

}  // namespace

void TResume::Compter(TJeu& jeu, const TResultatLu& lu) {
  const std::uint64_t distance = Distance(lu.MeilleureValeur, lu.Cible);
  ++FNbParties;
  Compter(FPartiesParGrandes[jeu.Grandes], jeu, distance == 0);
  Compter(FCibles[lu.Cible].ParGrandes[jeu.Grandes], jeu, distance == 0);
  ++FParDistance[jeu.Grandes][std::min<std::uint64_t>(distance, NbDistances - 1)];
  ++jeu.Parties;
  jeu.Distance += distance;
  jeu.PlusLoin = std::max(jeu.PlusLoin, distance);
  jeu.Exactes += distance == 0;
  if (FNotees) {
    const int difficulte = *lu.Difficulte;
    ++FParDifficulte[jeu.Grandes][Tranche(difficulte)];
    FDifficulteParGrandes[jeu.Grandes] += difficulte;
    FCibles[lu.Cible].Difficulte += difficulte;
  }
}

TResume::TLecture TResume::Lire(std::string_view ligne, std::uint64_t numero, bool terminee) {
  if (EstBlancheOuCommentaire(ligne)) {
    return TLecture::Passee;
  }
  TResultatLu lu;
  std::optional<TLigneRefusee> refus;
  if (!terminee) {
    // A last line without its end was cut short: its fields cannot be trusted.
    refus = TLigneRefusee{SansFinDeLigne, _("it has no line end: the input stops inside it")};
  } else {
    refus = LireResultat(ligne, FColonnes, lu);
  }
  if (refus) {
    TRemarque& remarque = FRefusees[refus->Genre];
    if (remarque.Nombre++ == 0) {
      remarque.PremiereLigne = numero;
      remarque.Raison = std::move(refus->Raison);
    }
    return TLecture::Refusee;
  }
  TJeu& jeu = JeuDeLaLigne(lu);
  if (!NoterCible(jeu.Cibles, lu.Cible)) {
    if (FRepetees.Nombre++ == 0) {
      FRepetees.PremiereLigne = numero;
      FRepetees.Raison = jeu.Nom + " → " + std::to_string(lu.Cible);
    }
    return TLecture::Repetee;
  }
  Compter(jeu, lu);
  return TLecture::Comptee;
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
      Completer(_n("%1 game: %2, targets %3; large tiles:%4",
                   "%1 games: %2, targets %3; large tiles:%4", FNbParties),
                {std::to_string(FNbParties),
                 Completer(_n("%1 tile set", "%1 tile sets", FJeux.size()),
                           {std::to_string(FJeux.size())}),
                 PlageDeCibles(FCibles.begin()->first, FCibles.rbegin()->first), valeursGrandes}) +
      "\n\n";
  const TTableResume distances = Distances(texte);
  texte += '\n';
  std::optional<TTableResume> difficultes;
  if (FNotees) {
    difficultes = Difficultes(texte);
    texte += '\n';
  }
  const TTableResume jeux = Jeux(texte);
  texte += '\n';
  const TTableResume cibles = Cibles(texte);

  redaction.Distances = distances.Tsv();
  redaction.Jeux = jeux.Tsv();
  redaction.Cibles = cibles.Tsv();
  if (difficultes) {
    redaction.Difficultes = difficultes->Tsv();
  }
  std::string grandes;
  for (const std::int64_t grande : FGrandes) {
    grandes += (grandes.empty() ? "" : ", ") + std::to_string(grande);
  }
  redaction.Json =
      "{\"games\": " + std::to_string(FNbParties) +
      ",\n \"tile sets\": " + std::to_string(FJeux.size()) +
      ",\n \"targets\": {\"from\": " + std::to_string(FCibles.begin()->first) +
      ", \"to\": " + std::to_string(FCibles.rbegin()->first) + "},\n \"large tiles\": [" + grandes +
      "],\n \"pool\": " + ChaineJson(FNomReserve) + ",\n \"distances\": " + distances.Json() +
      (difficultes ? ",\n \"difficulty\": " + difficultes->Json() : std::string()) +
      ",\n \"targets by share exact\": " + cibles.Json() +
      ",\n \"tile sets by first appearance\": " + jeux.Json() + "}\n";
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
TTableResume TResume::Distances(std::string& texte) const {
  const std::vector<int> colonnes = ColonnesParGrandes();
  std::vector<TRangee> rangees;
  const auto compte = [&](std::string titre, std::string libelle, const auto& valeurDe) {
    TRangee rangee{std::move(titre), std::move(libelle), {}};
    std::uint64_t total = 0;
    for (const int n : colonnes) {
      const std::uint64_t valeur = valeurDe(n);
      total += valeur;
      rangee.Cellules.push_back(std::to_string(valeur));
    }
    rangee.Cellules.push_back(std::to_string(total));
    rangees.push_back(std::move(rangee));
  };
  compte("tile sets", _("tile sets"), [this](int n) { return FJeuxParGrandes[n]; });
  compte("games", _("games"), [this](int n) { return FPartiesParGrandes[n].Parties; });
  for (int d = 0; d < NbDistances; ++d) {
    const std::string nombre = std::to_string(d);
    const bool dernier = d == NbDistances - 1;
    compte(dernier ? nombre + " or more away" : nombre + " away",
           Completer(dernier ? _("%1 or more away") : _("%1 away"), {nombre}),
           [this, d](int n) { return FParDistance[n][d]; });
  }
  // Each tile set counted once, then weighed by its chance of being drawn.
  const auto parts = [&](std::string titre, std::string libelle, const auto& partDe) {
    TRangee rangee{std::move(titre), std::move(libelle), {}, "%"};
    TParties toutes;
    for (const int n : colonnes) {
      const TParties& parGrandes = FPartiesParGrandes[n];
      rangee.Cellules.push_back(partDe(parGrandes));
      Ajouter(toutes, parGrandes);
    }
    rangee.Cellules.push_back(partDe(toutes));
    rangees.push_back(std::move(rangee));
  };
  parts("share exact", _("share exact"),
        [](const TParties& parties) { return Pourcentage(parties.Exactes, parties.Parties); });
  parts("share exact as drawn", _("share exact as drawn"),
        [this](const TParties& parties) { return PartTiree(parties); });

  texte +=
      std::string(_("Distance of the best answer from the target, by number of large tiles:")) +
      '\n';
  return ParGrandes(texte, "distance of the best answer", colonnes, rangees);
}

// How hard the games are, by number of large tiles: how many in each band of difficulty, and
// their mean, each tile set counted once.
TTableResume TResume::Difficultes(std::string& texte) const {
  const std::vector<int> colonnes = ColonnesParGrandes();
  std::vector<TRangee> rangees;
  for (int tranche = 0; tranche < NbTranches; ++tranche) {
    TRangee rangee{NomDeTranche(tranche), NomDeTranche(tranche), {}};
    std::uint64_t total = 0;
    for (const int n : colonnes) {
      total += FParDifficulte[n][tranche];
      rangee.Cellules.push_back(std::to_string(FParDifficulte[n][tranche]));
    }
    rangee.Cellules.push_back(std::to_string(total));
    rangees.push_back(std::move(rangee));
  }
  TRangee moyennes{"mean", _("mean"), {}};
  TNaturel128 somme = 0;
  for (const int n : colonnes) {
    somme += FDifficulteParGrandes[n];
    moyennes.Cellules.push_back(
        Decimales(FDifficulteParGrandes[n], FPartiesParGrandes[n].Parties, 2));
  }
  moyennes.Cellules.push_back(Decimales(somme, FNbParties, 2));
  rangees.push_back(std::move(moyennes));

  texte += std::string(_("Difficulty of the games, by number of large tiles (0: a tile; 80 and "
                         "over: not reached):")) +
           '\n';
  return ParGrandes(texte, "difficulty", colonnes, rangees);
}

// Per tile set: how many of its targets it reaches and how far it stays from them.
TTableResume TResume::Jeux(std::string& texte) const {
  TTableResume table;
  table.Colonnes = {"tile set",        "large tiles",   "targets",
                    "reached exactly", "mean distance", "largest distance"};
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
    table.Lignes.push_back({{jeu.Nom, false},
                            {std::to_string(jeu.Grandes)},
                            {std::to_string(jeu.Parties)},
                            {std::to_string(jeu.Exactes)},
                            {Decimales(jeu.Distance, jeu.Parties, 2)},
                            {std::to_string(jeu.PlusLoin)}});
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
  return table;
}

// Per target, hardest first (the smallest share of tile sets that reach it exactly, then the
// smallest target): how many tile sets reach it, in all and by number of large tiles.
TTableResume TResume::Cibles(std::string& texte) const {
  const std::vector<int> colonnes = ColonnesParGrandes();
  // The columns as drawn come after those that count each tile set once, so that a reader of
  // the earlier tables finds every column where it was.
  TTableResume table;
  table.Colonnes = {"target", "tile sets that reach it exactly", "tile sets", "share exact (%)"};
  for (const int n : colonnes) {
    table.Colonnes.push_back("share exact with " + std::to_string(n) + " large (%)");
  }
  table.Colonnes.emplace_back("share exact as drawn (%)");
  for (const int n : colonnes) {
    table.Colonnes.push_back("share exact as drawn with " + std::to_string(n) + " large (%)");
  }
  if (FNotees) {
    table.Colonnes.emplace_back("mean difficulty");
  }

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
  texte += "  " + ADroite(_("target"), 8) + ' ' + ADroite(_("tile sets"), 10) + ' ' +
           ADroite(_("of"), 10) + ' ' + ADroite(_("share"), 8) + ' ' + ADroite(_("as drawn"), 9) +
           (FNotees ? ' ' + ADroite(_("difficulty"), 10) : std::string()) + '\n';
  for (const TLigne& ligne : lignes) {
    const std::string part = Pourcentage(ligne.Toutes.Exactes, ligne.Toutes.Parties);
    const std::string partTiree = PartTiree(ligne.Toutes);
    std::vector<TTableResume::TCellule> cellules{{std::to_string(ligne.Cible)},
                                                 {std::to_string(ligne.Toutes.Exactes)},
                                                 {std::to_string(ligne.Toutes.Parties)},
                                                 {part}};
    for (const int n : colonnes) {
      const TParties& parties = ligne.ParGrandes->ParGrandes[n];
      cellules.push_back({Pourcentage(parties.Exactes, parties.Parties)});
    }
    cellules.push_back({partTiree});
    for (const int n : colonnes) {
      cellules.push_back({PartTiree(ligne.ParGrandes->ParGrandes[n])});
    }
    texte += "  " + ADroite(std::to_string(ligne.Cible), 8) + ' ' +
             ADroite(std::to_string(ligne.Toutes.Exactes), 10) + ' ' +
             ADroite(std::to_string(ligne.Toutes.Parties), 10) + ' ' + ADroite(part, 7) + "% " +
             ADroite(partTiree, 8) + '%';
    if (FNotees) {
      const std::string difficulte =
          Decimales(ligne.ParGrandes->Difficulte, ligne.Toutes.Parties, 2);
      cellules.push_back({difficulte});
      texte += ' ' + ADroite(difficulte, 10);
    }
    texte += '\n';
    table.Lignes.push_back(std::move(cellules));
  }
  return table;
}

}  // namespace torvanel
