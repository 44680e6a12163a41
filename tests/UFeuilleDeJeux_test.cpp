/*
 * Renders two labelled draws with FeuilleHtml, then cuts the text at the answers heading so that
 * each half is checked apart: the games must not carry the success wording, and the answers must
 * show the expected calculations. Partie pairs a draw with its labels; Compter counts repeated
 * markup.
 */
#include "cli/UFeuilleDeJeux.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace torvanel {
namespace {

TPartieEtiquetee Partie(const TTirage& tirage) {
  TRegles regles;
  return {tirage, regles, 0, 1, Etiqueter(tirage, regles)};
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Compter(const std::string& texte, const std::string& motif) {
  std::size_t n = 0;
  for (std::size_t i = texte.find(motif); i != std::string::npos; i = texte.find(motif, i + 1)) {
    ++n;
  }
  return n;
}

// Page 1 the games, page 2 the answers, each the search's: of two best values, the one the
// calculation shown makes.
TEST(FeuilleDeJeuxTest, GamesThenTheSearchsAnswers) {
  const std::vector<TPartieEtiquetee> parties = {Partie({{25, 50, 75, 100, 3, 6}, 952}),
                                                 Partie({{8, 4, 3, 7, 10, 4}, 895})};
  TChoixDeLaFeuille choix;
  choix.Graine = 123;
  const std::string html = FeuilleHtml(parties, choix);
  const std::size_t reponses = html.find("<h1>Réponses</h1>");
  // Stops the test when the heading is missing, since substr(npos) below would throw.
  ASSERT_NE(reponses, std::string::npos);
  const std::string jeux = html.substr(0, reponses);
  EXPECT_NE(jeux.find("<span class=\"cible\">952</span></div><div class=\"plaquettes\">"
                      "<span class=\"plaquette\">25</span> <span class=\"plaquette\">50</span> "),
            std::string::npos);
  // Two games of six tiles. The closing quote in the pattern keeps the enclosing "plaquettes"
  // element out of the count.
  EXPECT_EQ(Compter(jeux, "class=\"plaquette\""), 12u);
  EXPECT_EQ(jeux.find("le compte est bon"), std::string::npos);
  const std::string fin = html.substr(reponses);
  EXPECT_NE(fin.find("952 : le compte est bon<span class=\"calcul\">" +
                     AvecSignesImprimes(parties[0].Etiquettes.Expression) + " = 952</span>"),
            std::string::npos)
      << fin;
  EXPECT_NE(fin.find("895 : au mieux 894 ou 896, à 1 près<span class=\"calcul\">8 × 4 × 7 × 4 = "
                     "896</span>"),
            std::string::npos)
      << fin;
  EXPECT_EQ(Compter(html, "Graine 123 · 2 grandes plaquettes"), 3u);  // the title and both pages
  EXPECT_EQ(AvecSignesImprimes("(6 - 2) / 3 * 1"), "(6 − 2) ÷ 3 × 1");
}

}  // namespace
}  // namespace torvanel
