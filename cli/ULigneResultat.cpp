/*
 * Turns one solved draw into a tab-separated line of text and reads such a line back with checks.
 * Both directions walk the same constant table of columns, keeping those that Presente finds in
 * the given TColonnesResultat, so a line can be read only with the column choices it was written
 * with. LigneResultat appends the present fields in table order. LireResultat splits the line,
 * compares the number of fields with the number of present columns, then parses each field by its
 * TNature and stores by its TChamp those a summary needs. Apart from the constant table, the two
 * share no state.
 */
#include "cli/ULigneResultat.h"

#include <array>
#include <charconv>
#include <iterator>
#include <vector>

#include "cli/UMessages.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"
#include "search/ODifficulte.h"
#include "trees/OTorvanel.h"
#include "trees/UExpression.h"
#include "trees/UTexteEtapes.h"

namespace torvanel {

namespace {

// Says which value a column holds, whereas TNature says how its text is checked. A new value needs
// its case in the switches of both LigneResultat and LireResultat.
enum class TChamp {
  Plaquette,
  Cible,
  Noeuds,
  Solutions,
  Distinctes,
  Meilleure,
  Etapes,
  Expression,
  Difficulte,
  Regles
};

// How a field is written and read back.
enum class TNature {
  Entier,  // a signed whole number, in decimal
  Compte,  // a count, from 0
  Note,    // a difficulty, 0 to 100
  Texte,
  Regles,  // the rules' text, which must be those of the columns
};

// Option is a pointer to a bool member of TColonnesResultat, so one table entry can name the
// switch that governs it without holding any state.
struct TColonne {
  TChamp Champ;
  TNature Nature;
  const char* Nom;                  // what the field is, in the faults; "%1": the tile's number
  bool TColonnesResultat::*Option;  // the option that adds it; none: every line has it
};

// The columns, in order: the one definition of the result line.
constexpr TColonne Colonnes[] = {
    {TChamp::Plaquette, TNature::Entier, N_("tile %1"), nullptr},
    {TChamp::Plaquette, TNature::Entier, N_("tile %1"), nullptr},
    {TChamp::Plaquette, TNature::Entier, N_("tile %1"), nullptr},
    {TChamp::Plaquette, TNature::Entier, N_("tile %1"), nullptr},
    {TChamp::Plaquette, TNature::Entier, N_("tile %1"), nullptr},
    {TChamp::Plaquette, TNature::Entier, N_("tile %1"), nullptr},
    {TChamp::Cible, TNature::Entier, N_("the target"), nullptr},
    {TChamp::Noeuds, TNature::Compte, N_("the states visited"), nullptr},
    {TChamp::Solutions, TNature::Compte, N_("the solutions kept"), nullptr},
    {TChamp::Distinctes, TNature::Compte, N_("the distinct calculations"),
     &TColonnesResultat::Distinctes},
    {TChamp::Meilleure, TNature::Entier, N_("the best value"), nullptr},
    {TChamp::Etapes, TNature::Texte, N_("the steps"), nullptr},
    {TChamp::Expression, TNature::Texte, N_("the expression"), &TColonnesResultat::Expression},
    {TChamp::Difficulte, TNature::Note, N_("the difficulty"), &TColonnesResultat::Difficulte},
    {TChamp::Regles, TNature::Regles, N_("the rules"), nullptr},
};

// The column must be an element of Colonnes itself, not a copy, since its address gives its rank.
bool Presente(const TColonne& colonne, const TColonnesResultat& colonnes) {
  if (colonne.Champ == TChamp::Plaquette) {
    // The tiles come first in the table, so a column's rank there is also the tile's. With 4
    // tiles, ranks 0 to 3 are present and 4 and 5 are left out.
    return &colonne - Colonnes < colonnes.NbPlaquettes;
  }
  if (colonne.Champ == TChamp::Regles) {
    return !colonnes.Regles.empty();
  }
  return !colonne.Option || colonnes.*colonne.Option;
}

// A whole number as the batch writes one: decimal digits, a minus sign for a negative one.
template <typename Entier>
bool LireDecimal(std::string_view texte, Entier& valeur) {
  const char* fin = texte.data() + texte.size();
  const auto [suite, erreur] = std::from_chars(texte.data(), fin, valeur);
  // from_chars stops at the first character it cannot use, so "12x" converts but leaves suite
  // short of fin and is refused. A number too large for the type sets erreur, as does a minus sign
  // when the type is unsigned.
  return erreur == std::errc() && suite == fin && !texte.empty();
}

}  // namespace

std::string LigneResultat(const TTirage& tirage, const TResultat& resultat,
                          const TColonnesResultat& colonnes) {
  // Room for most lines at once: a batch writes millions.
  constexpr std::size_t LongueurCourante = 160;
  std::string ligne;
  ligne.reserve(LongueurCourante);
  std::size_t plaquette = 0;
  for (const TColonne& colonne : Colonnes) {
    if (!Presente(colonne, colonnes)) {
      continue;
    }
    // An empty line means that no field has been written yet. This holds because the first present
    // column is a number, never empty text; a later empty field still gets its tab.
    if (!ligne.empty()) {
      ligne += '\t';
    }
    switch (colonne.Champ) {
      case TChamp::Plaquette:
        ligne += std::to_string(tirage.Plaquettes[plaquette++]);
        break;
      case TChamp::Cible:
        ligne += std::to_string(tirage.Cible);
        break;
      case TChamp::Noeuds:
        ligne += std::to_string(resultat.NbNoeuds);
        break;
      case TChamp::Solutions:
        ligne += std::to_string(resultat.NbSolutions);
        break;
      case TChamp::Distinctes:
        // The count must have been filled in whenever its column is asked for; the difficulty
        // below has the same precondition.
        ligne += std::to_string(resultat.NbDistinctes.value());
        break;
      case TChamp::Meilleure:
        ligne += resultat.MeilleureExacte ? resultat.MeilleureExacte->Texte()
                                          : std::to_string(resultat.MeilleureValeur);
        break;
      case TChamp::Etapes:
        // The solution under rules comes first when there is one, here and for the expression.
        // With neither solution the field stays empty but keeps its place, so the number of fields
        // does not change.
        if (resultat.MontreeSousRegles) {
          const std::vector<std::string> etapes = resultat.MontreeSousRegles->Etapes();
          for (std::size_t i = 0; i < etapes.size(); ++i) {
            ligne += (i == 0 ? "" : "; ") + etapes[i];
          }
        } else if (resultat.Montree) {
          AjouterEtapes(resultat.Montree->Prefixe(), "; ", ligne);
        }
        break;
      case TChamp::Expression:
        if (resultat.MontreeSousRegles) {
          ligne += resultat.MontreeSousRegles->Expression();
        } else if (resultat.Montree) {
          ligne += Expression(TArbreSolution(resultat.Montree->Prefixe()));
        }
        break;
      case TChamp::Difficulte:
        ligne += std::to_string(resultat.Difficulte.value());
        break;
      case TChamp::Regles:
        ligne += colonnes.Regles;
        break;
    }
  }
  return ligne;
}

// Returns nothing when the line is accepted. A refusal carries the field's number from 1, or 0
// when the count of fields is at fault. Fields are stored as they are checked, so after a refusal
// lu may hold the values of the fields before it.
std::optional<TLigneRefusee> LireResultat(std::string_view ligne, const TColonnesResultat& colonnes,
                                          TResultatLu& lu) {
  // A summary reads millions of lines: nothing here takes memory or asks the catalog until a
  // line is refused.
  constexpr std::size_t NbColonnes = std::size(Colonnes);
  std::array<const TColonne*, NbColonnes> attendues{};
  std::size_t nbAttendues = 0;
  for (const TColonne& colonne : Colonnes) {
    if (Presente(colonne, colonnes)) {
      attendues[nbAttendues++] = &colonne;
    }
  }
  std::array<std::string_view, NbColonnes> champs;
  std::size_t nbChamps = 0;
  // Without a further tab, find gives npos, which min brings down to the line's size to end the
  // last field. "7", tab, tab, "5" gives three fields, the second empty; an empty line gives one
  // empty field.
  for (std::size_t debut = 0;;) {
    const std::size_t fin = std::min(ligne.find('\t', debut), ligne.size());
    // Fields beyond the array's size are counted but not kept, so the message can give the true
    // count without writing past the end.
    if (nbChamps < NbColonnes) {
      champs[nbChamps] = ligne.substr(debut, fin - debut);
    }
    ++nbChamps;
    if (fin == ligne.size()) {
      break;
    }
    debut = fin + 1;
  }
  // Past this check, every index below nbChamps is valid in both attendues and champs.
  if (nbChamps != nbAttendues) {
    return TLigneRefusee{
        0, Completer(_n("%1 field, expected %2 (--summary takes the options --distinct, "
                        "--expression and --rate that the batch had)",
                        "%1 fields, expected %2 (--summary takes the options --distinct, "
                        "--expression and --rate that the batch had)",
                        nbChamps),
                     {std::to_string(nbChamps), std::to_string(nbAttendues)})};
  }
  std::size_t plaquette = 0;
  for (std::size_t i = 0; i < nbChamps; ++i) {
    const TColonne& colonne = *attendues[i];
    const std::string_view champ = champs[i];
    // Captures the tile's index by value before the switch below advances it, so the third tile,
    // index 2, is named as tile 3. The text is built only when a fault calls for it.
    const auto nom = [&colonne, plaquette] {
      return colonne.Champ == TChamp::Plaquette
                 ? Completer(_(colonne.Nom), {std::to_string(plaquette + 1)})
                 : std::string(_(colonne.Nom));
    };
    std::int64_t entier = 0;
    std::uint64_t compte = 0;
    int note = 0;
    bool lisible = true;
    switch (colonne.Nature) {
      case TNature::Entier:
        lisible = LireDecimal(champ, entier);
        break;
      case TNature::Compte:
        lisible = LireDecimal(champ, compte);
        break;
      case TNature::Note:
        lisible = LireDecimal(champ, note) && note >= 0 && note <= DifficulteMax;
        break;
      case TNature::Texte:
        break;
      case TNature::Regles:
        // Compared byte for byte, so the same rules spelled otherwise are refused.
        if (champ != colonnes.Regles) {
          return TLigneRefusee{i + 1, Completer(_("field %1 (%2) %3 is not %4, the rules given"),
                                                {std::to_string(i + 1), nom(), Citer(champ),
                                                 Citer(colonnes.Regles)})};
        }
        break;
    }
    if (!lisible) {
      return TLigneRefusee{i + 1,
                           Completer(colonne.Nature == TNature::Note
                                         ? _("field %1 (%2) %3 is not a whole number from 0 to 100")
                                         : _("field %1 (%2) %3 is not a whole number"),
                                     {std::to_string(i + 1), nom(), Citer(champ)})};
    }
    switch (colonne.Champ) {
      case TChamp::Plaquette:
        // Both lines use the same index, which advances only once the number and its text are
        // stored.
        lu.Plaquettes[plaquette] = entier;
        lu.TextesPlaquettes[plaquette++] = champ;
        break;
      case TChamp::Cible:
        lu.Cible = entier;
        break;
      case TChamp::Meilleure:
        lu.MeilleureValeur = entier;
        break;
      case TChamp::Difficulte:
        lu.Difficulte = note;
        break;
      case TChamp::Noeuds:
      case TChamp::Solutions:
      case TChamp::Distinctes:
      case TChamp::Etapes:
      case TChamp::Expression:
      case TChamp::Regles:
        break;  // read to check them, not summarised
    }
  }
  return std::nullopt;
}

}  // namespace torvanel
