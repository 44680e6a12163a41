#include "jeu/ULectureReponse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Tirages.h"
#include "common/UTextesDuJeu.h"
#include "search/OSolveurSousRegles.h"
#include "search/UOperations.h"
#include "trees/UExpression.h"

namespace torvanel {
namespace {

const TTirage Tirage952 = {{25, 50, 75, 100, 3, 6}, 952};

// A fault as the game words it, in its own French.
std::string Texte(const TFaute& faute) {
  return TexteFaute(faute, [](const char* texte) { return std::string(texte); });
}

// Valid answers in both forms, with every operator spelling, and their values.
TEST(LectureReponseTest, ReadsExpressionsAndStepsWithTheirUsualMeaning) {
  struct Cas {
    const char* reponse;
    TTirage tirage;
    std::int64_t valeur;
    int nbEtapes;
  };
  const Cas cas[] = {
      {"(100 + 6) * 75 * 3 / 50 - 25", Tirage952, 452, 5},
      {"100+6*3", Tirage952, 118, 2},
      {"100 − 6 × 50 ÷ 25", Tirage952, 88, 3},
      {"(75 x 3 + 25) X 6 / 50", Tirage952, 30, 4},
      {"((25))", Tirage952, 25, 0},
      {"100 * 1 / 1", {{100, 1, 1, 2, 3, 4}, 100}, 100, 2},
      {"1 * 100", {{100, 1, 1, 2, 3, 4}, 100}, 100, 1},
      {"7 - 7", {{7, 7, 1, 2, 3, 4}, 0}, 0, 1},
      {"6 / -3 - -3", {{6, -3, -3, 2}, 0}, 1, 2},
      {"-9223372036854775808 + 2", {{-9223372036854775807 - 1, 2}, 0}, -9223372036854775806, 1},
      {"100 + 6 = 106\n106 * 3 = 318\n318 * 75 = 23850\n23850 / 50 = 477\n477 - 25 = 452",
       Tirage952, 452, 5},
      {"3 + 3 = 6; 6 * 6 = 36", {{3, 3, 6, 1, 2, 4}, 36}, 36, 2},
      {"75 / 25 = 3\r\n3 * 3 = 9\n\n", Tirage952, 9, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    const TReponseLue lue = LireReponse(c.reponse, c.tirage);
    ASSERT_TRUE(lue.Valide()) << Texte(lue.Faute);
    EXPECT_EQ(lue.Valeur, c.valeur);
    EXPECT_EQ(static_cast<int>(lue.Etapes.size()), c.nbEtapes);
  }
}

// Every fault with the character where it lies and its line, first fault first.
TEST(LectureReponseTest, NamesTheFirstFaultAndWhereItLies) {
  struct Cas {
    const char* reponse;
    TGenreFaute genre;
    int position;
    const char* texte;
  };
  const Cas cas[] = {
      {"", TGenreFaute::Illisible, 1, "la réponse est vide"},
      {"  \t", TGenreFaute::Illisible, 4, "la réponse est vide"},
      {"100 +", TGenreFaute::Illisible, 6, "caractère 6 : un nombre ou « ( » est attendu"},
      {"100 6", TGenreFaute::Illisible, 5, "caractère 5 : un opérateur est attendu"},
      {"(100 + 6", TGenreFaute::Illisible, 9, "caractère 9 : « ) » est attendue"},
      {"100 + 6)", TGenreFaute::Illisible, 8, "caractère 8 : un opérateur est attendu"},
      {"100 + a", TGenreFaute::Illisible, 7, "caractère 7 : ce caractère ne peut pas être lu"},
      {"× 3", TGenreFaute::Illisible, 1, "caractère 1 : un nombre ou « ( » est attendu"},
      {"100 × 3 ÷ é", TGenreFaute::Illisible, 11,
       "caractère 11 : ce caractère ne peut pas être lu"},
      {"99999999999999999999 + 3", TGenreFaute::Illisible, 1,
       "caractère 1 : le nombre est trop grand"},
      {"9223372036854775808", TGenreFaute::Illisible, 1, "caractère 1 : le nombre est trop grand"},
      {"100 + 6 = 106; 106 3 = 318", TGenreFaute::Illisible, 20,
       "caractère 20 : un opérateur est attendu"},
      {"100 + 6 106", TGenreFaute::Illisible, 9, "caractère 9 : un opérateur est attendu"},
      {"100 + 6 = 106 3", TGenreFaute::Illisible, 15,
       "caractère 15 : l'étape devrait finir après son résultat"},
      {"100 + 6 ; 106 * 3 = 318", TGenreFaute::Illisible, 9, "caractère 9 : « = » est attendu"},
      // Steps take numbers only, one operation each.
      {"(100 + 6) * 3 = 318", TGenreFaute::Illisible, 1,
       "caractère 1 : une étape s'écrit sans parenthèses : 100 + 6 = 106"},
      {"(50 * 3) = 150", TGenreFaute::Illisible, 1,
       "caractère 1 : une étape s'écrit sans parenthèses : 100 + 6 = 106"},
      {"100 + 6) = 106", TGenreFaute::Illisible, 8,
       "caractère 8 : une étape s'écrit sans parenthèses : 100 + 6 = 106"},
      {"100 + 6 = (106)", TGenreFaute::Illisible, 11,
       "caractère 11 : une étape s'écrit sans parenthèses : 100 + 6 = 106"},
      {"100 + 75 + 50 + 25 = 250", TGenreFaute::Illisible, 10,
       "caractère 10 : une étape ne fait qu'une opération : 100 + 6 = 106"},
      {"6 * 50 + 25 - 3 =", TGenreFaute::Illisible, 8,
       "caractère 8 : une étape ne fait qu'une opération : 100 + 6 = 106"},
      {"100 + = 106", TGenreFaute::Illisible, 7, "caractère 7 : un nombre est attendu"},
      {"100 + 6 =", TGenreFaute::Illisible, 10, "caractère 10 : un nombre est attendu"},
      // In an expression, the fault of an operation comes before what follows its operands.
      {"75 / 6 )", TGenreFaute::EtapeRefusee, 4,
       "caractère 4 : 75 / 6 n'est pas une division exacte"},
      {"(3 - 6 ?", TGenreFaute::EtapeRefusee, 4,
       "caractère 4 : 3 - 6 : les règles ôtent le plus petit nombre du plus grand"},
      {"((100 + 6) * 3", TGenreFaute::Illisible, 15, "caractère 15 : « ) » est attendue"},
      {"(100 + 6)) * 3", TGenreFaute::Illisible, 10, "caractère 10 : un opérateur est attendu"},
      {"100 (6)", TGenreFaute::Illisible, 5, "caractère 5 : un opérateur est attendu"},
      {"; ;", TGenreFaute::Illisible, 1, "caractère 1 : ce caractère ne peut pas être lu"},
      {" ; = ;", TGenreFaute::Illisible, 4, "caractère 4 : un nombre est attendu"},
      {"100 + 7", TGenreFaute::PasUnePlaquette, 7,
       "caractère 7 : 7 n'est pas parmi les plaquettes"},
      {"100 + -6", TGenreFaute::PasUnePlaquette, 7,
       "caractère 7 : -6 n'est pas parmi les plaquettes"},
      {"3 * 3 + 1000", TGenreFaute::TropUtilisee, 5,
       "caractère 5 : 3 sert plus souvent qu'il n'a été tiré"},
      {"75 / 6", TGenreFaute::EtapeRefusee, 4,
       "caractère 4 : 75 / 6 n'est pas une division exacte"},
      {"3 / 6", TGenreFaute::EtapeRefusee, 3, "caractère 3 : 3 / 6 n'est pas une division exacte"},
      {"3 - 6 + 100", TGenreFaute::EtapeRefusee, 3,
       "caractère 3 : 3 - 6 : les règles ôtent le plus petit nombre du plus grand"},
      {"6 - 3 - 3 + 100 + 75 + 25 + 50 + 999", TGenreFaute::TropUtilisee, 9,
       "caractère 9 : 3 sert plus souvent qu'il n'a été tiré"},
      {"100 + 6 = 106\n106 + 3 = 108", TGenreFaute::ResultatFaux, 25,
       "caractère 25 : 106 + 3 vaut 109, pas 108"},
      // A number used too often: drawn, made by an earlier step, or both; an expression's
      // operations make no number it may name.
      {"100 + 6 = 106\n106 + 106 = 212", TGenreFaute::ResultatDejaUtilise, 21,
       "caractère 21 : le résultat 106 a déjà servi"},
      {"75 / 25 = 3; 3 * 3 = 9; 3 + 9 = 12", TGenreFaute::TropUtiliseeOuFaite, 25,
       "caractère 25 : 3 sert plus souvent qu'il n'a été tiré ou obtenu"},
      {"50 / 25 + 2", TGenreFaute::PasUnePlaquette, 11,
       "caractère 11 : 2 n'est pas parmi les plaquettes"},
      {"100 + 6 = 106\n107 + 3 = 110", TGenreFaute::PasUnePlaquette, 15,
       "caractère 15 : 107 n'est pas parmi les plaquettes"},
      {"6 − 25 = -19", TGenreFaute::EtapeRefusee, 3,
       "caractère 3 : 6 - 25 : les règles ôtent le plus petit nombre du plus grand"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    const TReponseLue lue = LireReponse(c.reponse, Tirage952);
    EXPECT_EQ(lue.Faute.Genre, c.genre);
    EXPECT_EQ(lue.Faute.Position, c.position);
    EXPECT_EQ(Texte(lue.Faute), c.texte);
  }
}

// No answer is too deep to read, and none too long to check at once: beyond the bound, refused
// before it is read.
TEST(LectureReponseTest, ReadsAnyNestingAndRefusesWhatIsTooLong) {
  const auto imbrique = [](int profondeur, const std::string& milieu) {
    return std::string(static_cast<std::size_t>(profondeur), '(') + milieu +
           std::string(static_cast<std::size_t>(profondeur), ')');
  };
  const std::string profond = imbrique(490, "100 + " + imbrique(4, "6")) + " * 3";
  ASSERT_LE(profond.size(), static_cast<std::size_t>(MaxCaracteresReponse));
  const TReponseLue lue = LireReponse(profond, Tirage952);
  ASSERT_TRUE(lue.Valide()) << Texte(lue.Faute);
  EXPECT_EQ(lue.Valeur, 318);
  const TReponseLue ouvert = LireReponse(std::string(999, '(') + "3", Tirage952);
  EXPECT_EQ(Texte(ouvert.Faute), "caractère 1001 : « ) » est attendue");
  // Stray UTF-8 continuation bytes start no character, so any number of them is within the
  // bound: read up to the first.
  const TReponseLue octets = LireReponse("3 + " + std::string(200000, '\x80'), Tirage952);
  EXPECT_EQ(Texte(octets.Faute), "caractère 5 : ce caractère ne peut pas être lu");

  // At the bound, counted in characters (× is one), then one beyond it.
  std::string juste = "100 × 3";
  juste += std::string(static_cast<std::size_t>(MaxCaracteresReponse) - 7, ' ');
  EXPECT_TRUE(LireReponse(juste, Tirage952).Valide());
  for (const std::string& longue :
       {juste + " ", std::string(60000, '(') + "25" + std::string(60000, ')'),
        std::string(1300000, '1'), std::string(5000, '\0')}) {
    const TReponseLue refusee = LireReponse(longue, Tirage952);
    EXPECT_EQ(refusee.Faute.Lecture, TIllisible::ReponseTropLongue);
    EXPECT_EQ(Texte(refusee.Faute), "la réponse dépasse 1000 caractères");
  }
}

// Steps the rules refuse though the arithmetic is sound: zero, a quotient the rules never take,
// a result beyond 64 bits.
TEST(LectureReponseTest, RefusesWhatTheSolverNeverMakes) {
  struct Cas {
    const char* reponse;
    TTirage tirage;
    TGenreFaute genre;
    const char* texte;
  };
  const TTirage septs = {{7, 7, 2, 3, 4, 5}, 10};
  const std::int64_t max = 9223372036854775807;
  const Cas cas[] = {
      {"7 - 7 + 2", septs, TGenreFaute::EtapeRefusee,
       "caractère 7 : 0 + 2 : zéro ne prend part à aucune étape"},
      {"7 - 7 = 0; 0 * 2 = 0", septs, TGenreFaute::EtapeRefusee,
       "caractère 14 : 0 * 2 : zéro ne prend part à aucune étape"},
      {"-6 / 3",
       {{-6, 3}, 0},
       TGenreFaute::EtapeRefusee,
       "caractère 4 : -6 / 3 : les règles divisent le plus grand nombre par le plus petit"},
      {"1 / -1",
       {{1, -1}, 0},
       TGenreFaute::EtapeRefusee,
       "caractère 3 : 1 / -1 : les règles ne font jamais cette étape"},
      {"9223372036854775807 + 2",
       {{max, 2}, 0},
       TGenreFaute::EtapeRefusee,
       "caractère 21 : 9223372036854775807 + 2 : le résultat dépasse 64 bits"},
      {"-2 - 9223372036854775807",
       {{max, -2}, 0},
       TGenreFaute::EtapeRefusee,
       "caractère 4 : -2 - 9223372036854775807 : le résultat dépasse 64 bits"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    const TReponseLue lue = LireReponse(c.reponse, c.tirage);
    EXPECT_EQ(lue.Faute.Genre, c.genre);
    EXPECT_EQ(Texte(lue.Faute), c.texte);
  }
}

// The judge words the rules' own answer: a step "a op b" of two tiles is accepted with the rules'
// value, or refused for the rules' reason, whatever the numbers; only a product or a quotient by
// 1 is accepted beside them. A change of a rule in search/UOperations.h changes the search and
// the judge together.
TEST(LectureReponseTest, JudgesEachStepByTheRulesOwnAnswer) {
  const std::int64_t max = 9223372036854775807;
  const std::int64_t valeurs[] = {1, -1, 2, -2, 3, 6, -6, 25, 3037000500, max, -max - 1};
  for (std::int64_t a : valeurs) {
    for (std::int64_t b : valeurs) {
      for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
        const std::string reponse = std::to_string(a) + Symbole(operation) + std::to_string(b);
        SCOPED_TRACE(reponse);
        const TReponseLue lue = LireReponse(reponse, {{a, b}, 0});
        const TEtapeSelonLesRegles etape = EtapeSelonLesRegles(a, operation, b);
        if ((operation == opMultiplication && (a == 1 || b == 1)) ||
            (operation == opDivision && b == 1)) {
          ASSERT_TRUE(lue.Valide());
          EXPECT_EQ(lue.Valeur, operation == opMultiplication && a == 1 ? b : a);
        } else if (etape.Refus == TRefus::Aucun) {
          ASSERT_TRUE(lue.Valide()) << Texte(lue.Faute);
          EXPECT_EQ(lue.Valeur, etape.Valeur);
        } else {
          EXPECT_EQ(lue.Faute.Genre, TGenreFaute::EtapeRefusee);
          EXPECT_EQ(lue.Faute.Refus, etape.Refus);
        }
      }
    }
  }
}

std::string EtapesJointes(const TArbreSolution& arbre) {
  if (arbre.Racine().EstFeuille()) {
    return Expression(arbre);
  }
  std::string texte;
  for (const std::string& etape : Etapes(arbre)) {
    texte += (texte.empty() ? "" : "; ") + etape;
  }
  return texte;
}

// Every expression the solver keeps reads back as valid with its value, on one line and as steps:
// the standard draws and odd ones (repeated tiles, zeros, ones, negatives, values near the
// 64-bit limits). A keep-heavy odd draw is read up to its first 5,000.
TEST(LectureReponseTest, AcceptsEveryExpressionTheSolverKeeps) {
  std::mt19937_64 alea(19);
  long nbLues = 0;
  for (int i = 0; i < 400; ++i) {
    const TTirage tirage = i % 4 == 3 ? TirageInsolite(alea) : TirageStandard(alea);
    TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    std::vector<TArbreSolution> arbres;
    solveur.Lire(TDemande::LesPremieres(5000), [&](const TSolutionLue& solution) {
      arbres.push_back(solution.Arbre());
      return true;
    });
    for (const TArbreSolution& arbre : arbres) {
      for (const std::string& reponse : {Expression(arbre), EtapesJointes(arbre)}) {
        const TReponseLue lue = LireReponse(reponse, tirage);
        ASSERT_TRUE(lue.Valide()) << reponse << ": " << Texte(lue.Faute);
        ASSERT_EQ(lue.Valeur, arbre.Valeur()) << reponse;
        ASSERT_EQ(Distance(lue.Valeur, tirage.Cible),
                  Distance(solveur.MeilleureValeur(), tirage.Cible));
        ++nbLues;
      }
    }
  }
  EXPECT_GT(nbLues, 100000);
}

// The character, from 1, where the n-th step line starts in steps joined by "; ".
int DebutDeLigne(const std::vector<std::string>& lignes, std::size_t n) {
  int debut = 1;
  for (std::size_t k = 0; k < n; ++k) {
    debut += static_cast<int>(lignes[k].size()) + 2;
  }
  return debut;
}

std::string Joindre(const std::vector<std::string>& lignes) {
  std::string texte;
  for (const std::string& ligne : lignes) {
    texte += (texte.empty() ? "" : "; ") + ligne;
  }
  return texte;
}

// The solver's answers to standard draws, each mutated once per kind of fault: each mutant is
// invalid with that fault, where the mutation lies.
TEST(LectureReponseTest, FindsTheFaultOfEachMutationOfTheSolversAnswers) {
  std::mt19937_64 alea(1914);
  int nbMutants[5] = {};
  for (int i = 0; i < 300; ++i) {
    const TTirage tirage = TirageStandard(alea);
    TSolutionDynamique solveur(tirage.Plaquettes, tirage.Cible);
    solveur.Resoudre();
    const TArbreSolution arbre = *solveur.Solution(0);
    const std::string expression = Expression(arbre);
    SCOPED_TRACE(expression);
    const auto compter = [&](std::int64_t v) {
      return std::count(tirage.Plaquettes.begin(), tirage.Plaquettes.end(), v);
    };

    // A tile swapped for a number not drawn: the first number of the line.
    const std::string absent = "1001";
    {
      const std::size_t debut = expression.find_first_of("0123456789");
      const std::size_t fin = expression.find_first_not_of("0123456789", debut);
      const std::string mutant = expression.substr(0, debut) + absent + expression.substr(fin);
      const TReponseLue lue = LireReponse(mutant, tirage);
      EXPECT_EQ(lue.Faute.Genre, TGenreFaute::PasUnePlaquette) << mutant;
      EXPECT_EQ(lue.Faute.Nombre, 1001);
      EXPECT_EQ(lue.Faute.Position, static_cast<int>(debut) + 1);
      ++nbMutants[0];
    }

    if (arbre.Racine().EstFeuille()) {
      continue;
    }
    const std::vector<std::string> lignes = Etapes(arbre);

    // A tile used once too often: the last line's left operand made the first line's, when the
    // draw has that tile once and no step makes its value. The first line's operands are tiles.
    const auto estUnResultat = [&](const std::string& nombre) {
      return std::any_of(lignes.begin(), lignes.end(),
                         [&](const std::string& ligne) { return ligne.ends_with(" = " + nombre); });
    };
    {
      const std::string premier = lignes[0].substr(0, lignes[0].find(' '));
      const std::int64_t tuile = std::stoll(premier);
      std::vector<std::string> mutant = lignes;
      std::string& derniere = mutant.back();
      const std::size_t espace = derniere.find(' ');
      const std::int64_t remplace = std::stoll(derniere.substr(0, espace));
      if (lignes.size() > 1 && compter(tuile) == 1 && remplace != tuile &&
          !estUnResultat(premier)) {
        derniere = premier + derniere.substr(espace);
        const TReponseLue lue = LireReponse(Joindre(mutant), tirage);
        EXPECT_EQ(lue.Faute.Genre, TGenreFaute::TropUtilisee) << Joindre(mutant);
        EXPECT_EQ(lue.Faute.Nombre, tuile);
        EXPECT_EQ(lue.Faute.Position, DebutDeLigne(mutant, mutant.size() - 1));
        ++nbMutants[1];
      }
    }

    // The operands of a division or a subtraction swapped: an inexact division, a negative step.
    for (std::size_t n = 0; n < lignes.size(); ++n) {
      const std::string& ligne = lignes[n];
      const std::size_t signe = ligne.find(' ');
      const char operateur = ligne[signe + 1];
      const std::size_t egal = ligne.find(" = ");
      const std::string a = ligne.substr(0, signe);
      const std::string b = ligne.substr(signe + 3, egal - signe - 3);
      if ((operateur != '/' && operateur != '-') || a == b) {
        continue;
      }
      std::vector<std::string> mutant = lignes;
      mutant[n] = b + " " + operateur + " " + a + ligne.substr(egal);
      const TReponseLue lue = LireReponse(Joindre(mutant), tirage);
      EXPECT_EQ(lue.Faute.Genre, TGenreFaute::EtapeRefusee) << Joindre(mutant);
      EXPECT_EQ(lue.Faute.Position, DebutDeLigne(mutant, n) + static_cast<int>(b.size()) + 1);
      EXPECT_EQ(lue.Faute.Refus, operateur == '/' ? TRefus::Inexacte : TRefus::Ordre);
      EXPECT_EQ(TexteOperation(lue.Faute.Etape), b + " " + operateur + " " + a);
      ++nbMutants[operateur == '/' ? 2 : 3];
    }

    // A wrong stated result on the last line.
    {
      std::vector<std::string> mutant = lignes;
      std::string& derniere = mutant.back();
      const std::size_t egal = derniere.find(" = ");
      const std::int64_t juste = std::stoll(derniere.substr(egal + 3));
      derniere = derniere.substr(0, egal + 3) + std::to_string(juste + 1);
      const TReponseLue lue = LireReponse(Joindre(mutant), tirage);
      EXPECT_EQ(lue.Faute.Genre, TGenreFaute::ResultatFaux) << Joindre(mutant);
      EXPECT_EQ(lue.Faute.Nombre, juste + 1);
      EXPECT_EQ(lue.Faute.Etape.Resultat, juste);
      EXPECT_EQ(lue.Faute.Position,
                DebutDeLigne(mutant, mutant.size() - 1) + static_cast<int>(egal) + 3);
      ++nbMutants[4];
    }
  }
  for (const int nb : nbMutants) {
    EXPECT_GT(nb, 20);
  }
}

// The rules of the games that are not the default one.
constexpr TRegles Toutes4Fractions{4, TUsagePlaquettes::Toutes, TArithmetique::Fractions};
constexpr TRegles Toutes4Entiers{4, TUsagePlaquettes::Toutes, TArithmetique::Entiers};
constexpr TRegles Fractions6{6, TUsagePlaquettes::AuPlusUneFois, TArithmetique::Fractions};
constexpr TRegles NegativesToutes{6, TUsagePlaquettes::Toutes, TArithmetique::Fractions, true};
constexpr TRegles NegativesEntiers{6, TUsagePlaquettes::AuPlusUneFois, TArithmetique::Entiers,
                                   true};

// Answers under each rules: a tile left out, exact fractions, steps below zero and the leading
// minus of the training sets, and what each rules refuse, with the character where it lies.
TEST(LectureReponseTest, ReadsAnswersUnderEachRules) {
  struct Cas {
    const char* reponse;
    TTirage tirage;
    TRegles regles;
    const char* valeur;  // a valid answer's, or its fault as worded
  };
  const TTirage t3388 = {{3, 3, 8, 8}, 24};
  const TTirage t1555 = {{1, 5, 5, 5}, 24};
  const TTirage t1346 = {{1, 3, 4, 6}, 24};
  const TTirage t460 = {{30, 44, 7, 57, 45, 84}, 460};
  const Cas cas[] = {
      // Fractions, exact.
      {"8 / (3 - 8 / 3)", t3388, Toutes4Fractions, "24"},
      {"(5 - 1 / 5) * 5", t1555, Toutes4Fractions, "24"},
      {"6 / (1 - 3 / 4)", t1346, Toutes4Fractions, "24"},
      {"3 / 4 = 3/4; 1 - 3/4 = 1/4; 6 / 1/4 = 24", t1346, Toutes4Fractions, "24"},
      {"8 / 3 + 8 - 3", t3388, Toutes4Fractions, "23/3"},
      {"8 / 3 - 3 + 8", t3388, Toutes4Fractions,
       "caractère 7 : 8/3 - 3 : les règles ôtent le plus petit nombre du plus grand"},
      {"3 / 8 = 3/8\n3/8 * 8 = 3\n3 * 3 = 9", t3388, Toutes4Fractions, "9"},
      {"6/3 = 2", {{6, 3}, 2}, Fractions6, "2"},
      {"-6/3 = -2", {{-6, 3}, 2}, Fractions6, "-2"},
      {"-6/3 * 3 = -6",
       {{-6, 3}, 2},
       Fractions6,
       "caractère 1 : -2 n'est pas parmi les plaquettes"},
      {"1 / 3 + 6", {{1, 3, 6}, 6}, Fractions6, "19/3"},
      {"100 * 1", {{100, 1}, 100}, Fractions6, "100"},
      // ... refused where the rules are whole numbers, at the step that makes one.
      {"8 / (3 - 8 / 3)", t3388, Toutes4Entiers,
       "caractère 12 : 8 / 3 n'est pas une division exacte"},
      {"(5 - 1 / 5) * 5", t1555, Toutes4Entiers,
       "caractère 8 : 1 / 5 n'est pas une division exacte"},
      {"3 / 8 * 8 * 3", t3388, Toutes4Entiers, "caractère 3 : 3 / 8 n'est pas une division exacte"},
      {"3 / 8 = 3/8", t3388, Toutes4Entiers,
       "caractère 10 : l'étape devrait finir après son résultat"},
      {"3 / 4 = 1", t1346, Fractions6, "caractère 9 : 3 / 4 vaut 3/4, pas 1"},
      // Every tile: one left out, several (the first drawn named), a step's result left out.
      {"8 * 3", t3388, Toutes4Fractions, "la plaquette 3 n'est pas utilisée"},
      {"8", t3388, Toutes4Fractions, "la plaquette 3 n'est pas utilisée"},
      {"3 * 8 * 3 / 3", t3388, Toutes4Fractions,
       "caractère 13 : 3 sert plus souvent qu'il n'a été tiré"},
      {"(3 + 3) * 8", t3388, Toutes4Fractions, "la plaquette 8 n'est pas utilisée"},
      {"8 + 8 = 16; 16 + 3 = 19", t3388, Toutes4Entiers, "la plaquette 3 n'est pas utilisée"},
      {"3 + 3 = 6; 8 + 8 = 16", t3388, Toutes4Entiers, "la plaquette 3 n'est pas utilisée"},
      {"8 + 8 = 16; 3 + 3 = 6", t3388, Toutes4Entiers, "la plaquette 8 n'est pas utilisée"},
      {"8 + 8 + 3 + 3", t3388, Toutes4Entiers, "22"},
      {"3 + 3 = 6; 6 * 4 = 24",
       {{3, 3, 6, 4}, 24},
       Toutes4Entiers,
       "la plaquette 6 n'est pas utilisée"},
      // ... where 0 and 1 use a tile up.
      {"(3 - 3) * 8 + 8", t3388, Toutes4Entiers, "8"},
      {"(8 - 8) / 3 + 3", t3388, Toutes4Fractions, "3"},
      // (whole numbers without negative steps divide the larger by the smaller, but 0 by the
      // other)
      {"(8 - 8) / 3 + 3", t3388, Toutes4Entiers, "3"},
      // ... so that a division by zero is the divisor's fault, not zero's, but where zero takes
      // part in nothing.
      {"3 / (8 - 8) + 3", t3388, Toutes4Entiers,
       "caractère 3 : 3 / 0 : les règles ne divisent jamais par zéro"},
      {"8 - 8 = 0; 3 - 3 = 0; 0 / 0 = 0", t3388, Toutes4Entiers,
       "caractère 25 : 0 / 0 : les règles ne divisent jamais par zéro"},
      {"8 - 8 = 0; 3 / 0 = 0", t3388, NegativesToutes,
       "caractère 14 : 3 / 0 : les règles ne divisent jamais par zéro"},
      {"3 / (8 - 8) + 3", t3388, Fractions6,
       "caractère 3 : 3 / 0 : zéro ne prend part à aucune étape"},
      {"8 / 3 * 3 + 3", t3388, Toutes4Entiers, "caractère 3 : 8 / 3 n'est pas une division exacte"},
      {"8 * 8 / (3 - 3)", t3388, Toutes4Fractions,
       "caractère 7 : 64 / 0 : les règles ne divisent jamais par zéro"},
      {"(3 - 3) * 8 + 8", t3388, Fractions6,
       "caractère 9 : 0 * 8 : zéro ne prend part à aucune étape"},
      {"4 - 6 + 3 * 1", t1346, Toutes4Entiers,
       "caractère 3 : 4 - 6 : les règles ôtent le plus petit nombre du plus grand"},
      // Negative steps: a - b whichever is larger.
      {"(2 - 9) * (5 - 10)", {{2, 9, 5, 10}, 35}, NegativesEntiers, "35"},
      {"2 - 9 = -7; 5 - 10 = -5; -7 * -5 = 35", {{2, 9, 5, 10}, 35}, NegativesEntiers, "35"},
      {"3 - 44", t460, NegativesEntiers, "caractère 1 : 3 n'est pas parmi les plaquettes"},
      {"30 - 44", t460, NegativesEntiers, "-14"},
      {"(2 - 9) * (5 - 10)",
       {{2, 9, 5, 10}, 35},
       TRegles{4},
       "caractère 4 : 2 - 9 : les règles ôtent le plus petit nombre du plus grand"},
      // ... and a leading minus as the training sets write it.
      {"-44 + 84 * (57 + 30 - 45) / 7", t460, NegativesToutes, "460"},
      {"- 44 + 84 * (57 + 30 - 45) / 7", t460, NegativesToutes, "460"},
      {"-44 + 84 * (57 + 30 - 45) / 7", t460, Fractions6,
       "caractère 1 : -44 n'est pas parmi les plaquettes"},
      {"-(3 - 5) * 2", {{3, 5, 2}, 4}, NegativesEntiers, "4"},
      {"-(4 - 3)", {{3, 4}, 4}, NegativesEntiers, "-1"},
      {"2 * -(3 - 5)", {{3, 5, 2}, 4}, NegativesEntiers, "4"},
      {"7 - -30 * 2", {{30, 7, 2}, 0}, NegativesEntiers, "67"},
      {"-7 - 30",
       {{30, 7}, 0},
       NegativesEntiers,
       "caractère 1 : ce signe moins ne se ramène à "
       "aucune étape"},
      {"-3 * 4",
       {{3, 4}, 0},
       NegativesEntiers,
       "caractère 1 : ce signe moins ne se ramène à aucune étape"},
      {"--3 + 4", {{3, 4}, 0}, NegativesEntiers, "7"},
      {"6 / -3",
       {{6, -3}, 0},
       TRegles{2, TUsagePlaquettes::Toutes, TArithmetique::Fractions, true},
       "-2"},
      {"-44 + 84 * 7", t460, NegativesToutes, "la plaquette 30 n'est pas utilisée"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.reponse);
    const TReponseLue lue = LireReponse(c.reponse, c.tirage, c.regles);
    EXPECT_EQ(lue.Valide() ? lue.ValeurExacte.Texte() : Texte(lue.Faute), c.valeur);
    if (lue.Valide()) {
      EXPECT_EQ(lue.Valeur, lue.ValeurExacte.EstEntier() ? lue.ValeurExacte.Numerateur() : 0);
    }
  }
  // The steps a leading minus makes: the sum 504 - 44, taken the other way round.
  const TReponseLue lue = LireReponse("-44 + 84 * (57 + 30 - 45) / 7", t460, NegativesToutes);
  ASSERT_EQ(lue.Etapes.size(), 5u);
  EXPECT_EQ(TexteOperation(lue.Etapes.back()), "504 - 44");
}

// Under every rules but the default search, a step "a op b" of two tiles is valid exactly when a
// child of URegles' table writes it so, with the table's value; else it is refused. Only a
// product or a quotient by 1 is accepted beside them.
TEST(LectureReponseTest, JudgesEachStepByTheTableUnderEachRules) {
  const std::int64_t max = 9223372036854775807;
  const std::int64_t valeurs[] = {0, 1, -1, 2, -2, 3, 6, -6, 25, 3037000500, max, -max - 1};
  for (int combinaison = 1; combinaison < 8; ++combinaison) {
    const TRegles regles{
        2, (combinaison & 1) ? TUsagePlaquettes::Toutes : TUsagePlaquettes::AuPlusUneFois,
        (combinaison & 2) ? TArithmetique::Fractions : TArithmetique::Entiers,
        (combinaison & 4) != 0};
    for (std::int64_t a : valeurs) {
      for (std::int64_t b : valeurs) {
        for (TOperation operation = opAddition; operation <= opDivision; ++operation) {
          const std::string reponse = std::to_string(a) + Symbole(operation) + std::to_string(b);
          SCOPED_TRACE(reponse + " under rules " + std::to_string(combinaison));
          std::optional<TRationnel> attendue;
          PourChaqueVariante(regles, [&](TVariante variante) {
            if (variante.Operation != operation) {
              return;
            }
            const auto enfant = CombinaisonSousRegles(regles, variante, a, b);
            if (enfant && (!enfant->Inversee || a == b)) {
              attendue = enfant->Valeur;
            }
          });
          if ((operation == opMultiplication && (a == 1 || b == 1)) ||
              (operation == opDivision && b == 1)) {
            attendue = operation == opMultiplication && a == 1 ? b : a;
          }
          const TReponseLue lue = LireReponse(reponse, {{a, b}, 0}, regles);
          if (attendue) {
            ASSERT_TRUE(lue.Valide()) << Texte(lue.Faute);
            EXPECT_EQ(lue.ValeurExacte, *attendue);
          } else {
            EXPECT_EQ(lue.Faute.Genre, TGenreFaute::EtapeRefusee) << Texte(lue.Faute);
            EXPECT_NE(lue.Faute.Refus, TRefus::Aucun);
          }
        }
      }
    }
  }
}

// Every expression the solver keeps under each rules reads back under them as valid with its
// value, on one line and as steps, on standard draws of two to five tiles and odd ones.
TEST(LectureReponseTest, AcceptsEveryExpressionTheSolverKeepsUnderEachRules) {
  std::mt19937_64 alea(31);
  long nbLues = 0;
  for (int i = 0; i < 160; ++i) {
    TTirage tirage = i % 4 == 3 ? TirageInsolite(alea) : TirageStandard(alea);
    tirage.Plaquettes.resize(std::min<std::size_t>(tirage.Plaquettes.size(), 2 + i % 4));
    const TRegles regles{static_cast<int>(tirage.Plaquettes.size()),
                         (i & 1) ? TUsagePlaquettes::Toutes : TUsagePlaquettes::AuPlusUneFois,
                         (i & 2) ? TArithmetique::Fractions : TArithmetique::Entiers, (i & 4) != 0};
    TSolveurSousRegles solveur(tirage.Plaquettes, tirage.Cible, regles);
    solveur.Resoudre();
    for (int k = 0; k < std::min(solveur.NbSolutions(), 2000); ++k) {
      const TSolutionSousRegles& solution = *solveur.Solution(k);
      std::string etapes;
      for (const std::string& ligne : solution.Etapes()) {
        etapes += (etapes.empty() ? "" : "; ") + ligne;
      }
      for (const std::string& reponse : {solution.Expression(), etapes}) {
        const TReponseLue lue = LireReponse(reponse, tirage, regles);
        ASSERT_TRUE(lue.Valide()) << reponse << ": " << Texte(lue.Faute);
        ASSERT_EQ(lue.ValeurExacte, solution.Valeur()) << reponse;
        ++nbLues;
      }
    }
  }
  EXPECT_GT(nbLues, 10000) << nbLues;
}

}  // namespace
}  // namespace torvanel
