/*
 * Compares the whole JSON line written for a labelled game with the expected text, so that key
 * order, number or string form and separators all count. Each case labels a small draw with
 * Etiqueter through one helper, then passes the record to PartieEnJson.
 */
#include "common/UPartieEnJson.h"

#include <gtest/gtest.h>

#include <string>

namespace torvanel {
namespace {

// The tile count is set from the draw before labelling, so the rules kept in the record are the
// very ones its labels came from.
TPartieEtiquetee Partie(const TTirage& tirage, const TRegles& regles, std::uint64_t graine) {
  TRegles reglesDuTirage = regles;
  reglesDuTirage.NbPlaquettes = static_cast<int>(tirage.Plaquettes.size());
  return {tirage, reglesDuTirage, graine, 1, Etiqueter(tirage, reglesDuTirage)};
}

// Whole values are numbers, fractions strings, nothing kept a null distance; texts escaped.
TEST(PartieEnJsonTest, WritesTheRecordsFieldsInOrder) {
  TRegles fractions;
  fractions.Arithmetique = TArithmetique::Fractions;
  TRegles toutes;
  toutes.Usage = TUsagePlaquettes::Toutes;
  const struct {
    const char* Nom;
    TPartieEtiquetee Partie;
    std::string Json;
  } cas[] = {
      {"two best, whole", Partie({{8, 4, 3, 7, 10, 4}, 895}, {}, 7),
       R"({"nums":[8,4,3,7,10,4],"target":895,"exact":false,"best":[894,896],"distance":1,)"
       R"("solutions":412,"distinct":14,"steps":3,"difficulty":90,"simplest":"8 * 4 * 7 * 4",)"
       R"("simplest_steps":["8 * 4 = 32","32 * 7 = 224","224 * 4 = 896"],"seed":7})"},
      // 2/3 is closer to 0 than any whole value 2 and 3 make.
      {"a fraction", Partie({{2, 3}, 0}, fractions, 3),
       R"({"nums":[2,3],"target":0,"exact":false,"best":["2/3"],"distance":"2/3",)"
       R"("solutions":1,"distinct":1,"steps":1,"difficulty":)" +
           std::to_string(*Etiqueter({{2, 3}, 0},
                                     [&] {
                                       // The helper sets the tile count on its own copy, so the
                                       // expected difficulty needs the same 2 set by hand here;
                                       // otherwise the two labellings could run under different
                                       // rules.
                                       TRegles r = fractions;
                                       r.NbPlaquettes = 2;
                                       return r;
                                     }())
                               .Difficulte) +
           R"(,"simplest":"2 / 3","simplest_steps":["2 / 3 = 2/3"],"seed":3})"},
      {"a lone tile", Partie({{5}, 5}, toutes, 0),
       R"({"nums":[5],"target":5,"exact":true,"best":[5],"distance":0,"solutions":1,)"
       R"("distinct":1,"steps":0,"difficulty":0,"simplest":"5","simplest_steps":[],"seed":0})"},
  };
  // One string comparison per record; the trace names the case that differs.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(PartieEnJson(c.Partie), c.Json);
  }
}

}  // namespace
}  // namespace torvanel
