#include "cli/UFeuilleDeJeux.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <thread>

#include "cli/UGenerationDeParties.h"
#include "cli/UMessages.h"
#include "cli/UStatutsSortie.h"
#include "common/UReglagesRegionaux.h"
#include "common/UTraduction.h"
#include "jeu/UTirageAuSort.h"
#include "jeu/UTirageParDifficulte.h"
#include "search/ODifficulte.h"

namespace torvanel {

namespace {

std::string EnHtml(std::string_view texte) {
  std::string html;
  for (const char c : texte) {
    switch (c) {
      case '&':
        html += "&amp;";
        break;
      case '<':
        html += "&lt;";
        break;
      case '>':
        html += "&gt;";
        break;
      case '"':
        html += "&quot;";
        break;
      default:
        html += c;
    }
  }
  return html;
}

// The print style. Both paper sizes are served by one layout: it stays within the narrower
// width (A4's 210 mm) and the shorter height (Letter's 279 mm), less the margins, so that each
// part fills its own page whatever the printer's paper. The rows of games share the page's
// height, set per sheet (--rangees), which leaves each game room to write.
constexpr const char* Style = R"(
@page { margin: 12mm; }
* { box-sizing: border-box; }
html { font-family: "Liberation Sans", "DejaVu Sans", Arial, sans-serif; color: #000;
  background: #fff; }
body { margin: 0 auto; max-width: 186mm; }
.partie-de-la-feuille { break-after: page; page-break-after: always; }
.partie-de-la-feuille:last-child { break-after: auto; page-break-after: auto; }
h1 { font-size: 15pt; margin: 0 0 1mm; }
.choix { font-size: 9pt; margin: 0 0 4mm; color: #333; }
ol { list-style: none; margin: 0; padding: 0; display: grid;
  grid-template-columns: repeat(var(--colonnes), 1fr); column-gap: 5mm; }
.jeux li { height: calc(225mm / var(--rangees)); break-inside: avoid; page-break-inside: avoid;
  overflow: hidden; }
.tete { display: flex; justify-content: space-between; align-items: center;
  margin-bottom: 1.2mm; max-width: 110mm; }
.numero { font-weight: bold; margin-right: 1.5mm; }
.plaquettes { display: flex; gap: 1mm; max-width: 110mm; }
.plaquette { flex: 1 1 0; min-width: 0; padding: 0.6mm 0; border: 0.3mm solid #000;
  border-radius: 1mm; text-align: center; font-size: var(--police); }
.cible { padding: 0.4mm 2mm; border: 0.6mm solid #000; border-radius: 1mm; font-weight: bold;
  font-size: calc(var(--police) + 1pt); }
.reponses li { font-size: 9.5pt; margin-bottom: 2.2mm; break-inside: avoid;
  page-break-inside: avoid; }
.reponses .calcul { display: block; margin-left: 5mm; }
@media screen { body { padding: 8mm; } .partie-de-la-feuille { margin-bottom: 12mm; } }
)";

// Columns, rows and the tiles' size of the games for a count: a few games get wide rows, forty
// get small boxes.
struct TGrille {
  int Colonnes;
  int Rangees;
  const char* Police;
};
TGrille Grille(int nbParties) {
  const int colonnes = nbParties <= 8 ? 1 : nbParties <= 20 ? 2 : nbParties <= 30 ? 3 : 4;
  const int rangees = std::max(4, (nbParties + colonnes - 1) / colonnes);
  return {colonnes, rangees, colonnes <= 2 ? "12pt" : colonnes == 3 ? "10.5pt" : "8.5pt"};
}

std::string Plaquettes(const TTirage& tirage) {
  std::string html = "<div class=\"plaquettes\">";
  for (const std::int64_t plaquette : tirage.Plaquettes) {
    html += "<span class=\"plaquette\">" + std::to_string(plaquette) + "</span> ";
  }
  return html + "</div>";
}

std::string TexteDesMeilleures(const TEtiquettes& etiquettes) {
  std::string texte;
  for (const TRationnel& valeur : etiquettes.Meilleures) {
    texte = texte.empty() ? valeur.Texte() : Completer(_("%1 ou %2"), {texte, valeur.Texte()});
  }
  return texte;
}

std::string TexteDuChoix(const TChoixDeLaFeuille& choix) {
  std::string texte = Completer(_("Graine %1"), {std::to_string(choix.Graine)});
  if (choix.Jeu != TJeu::Britannique) {
    texte += " · " + Completer(_("jeu %1"), {DescriptionDuJeu(choix.Jeu).Nom});
  }
  if (choix.Jeu == TJeu::Britannique || choix.Jeu == TJeu::AutresGrandes) {
    texte += " · " + Completer(_n("%1 grande plaquette", "%1 grandes plaquettes",
                                  static_cast<std::uint64_t>(choix.Grandes)),
                               {std::to_string(choix.Grandes)});
  }
  const TRegles& regles = DescriptionDuJeu(choix.Jeu).Regles;
  if (regles.Usage == TUsagePlaquettes::Toutes) {
    texte += std::string(" · ") + _("chaque plaquette une fois");
  }
  if (regles.Arithmetique == TArithmetique::Fractions) {
    texte += std::string(" · ") + _("fractions permises");
  }
  if (choix.Difficulte) {
    texte +=
        " · " + Completer(_("difficulté de %1 à %2"), {std::to_string(choix.Difficulte->first),
                                                       std::to_string(choix.Difficulte->second)});
  }
  if (choix.Exactes) {
    texte += std::string(" · ") + _("toutes atteignables");
  }
  return texte;
}

}  // namespace

std::string AvecSignesImprimes(const std::string& expression) {
  std::string texte;
  for (const char c : expression) {
    texte += c == '*' ? "×" : c == '/' ? "÷" : c == '-' ? "−" : std::string(1, c);
  }
  return texte;
}

std::string FeuilleHtml(const std::vector<TPartieEtiquetee>& parties,
                        const TChoixDeLaFeuille& choix) {
  assert(!parties.empty() && parties.size() <= 40);
  const auto nb = static_cast<int>(parties.size());
  const TGrille grille = Grille(nb);
  const std::string titre = Completer(_n("%1 partie", "%1 parties", static_cast<std::uint64_t>(nb)),
                                      {std::to_string(nb)});
  const std::string details = EnHtml(TexteDuChoix(choix));
  std::string html = "<!DOCTYPE html>\n<html lang=\"" + LangueDesMessages() +
                     "\">\n<head>\n<meta charset=\"utf-8\">\n<title>Torvanel · " + EnHtml(titre) +
                     " · " + details + "</title>\n<style>" + Style + "</style>\n</head>\n<body>\n";

  // Page 1: the games.
  html += "<section class=\"partie-de-la-feuille jeux\" style=\"--colonnes: " +
          std::to_string(grille.Colonnes) + "; --rangees: " + std::to_string(grille.Rangees) +
          "; --police: " + grille.Police + "\">\n";
  html += "<h1>" + EnHtml(Completer(_("Torvanel : %1"), {titre})) + "</h1>\n";
  html += "<p class=\"choix\">" + details + "</p>\n<ol>\n";
  for (int i = 0; i < nb; ++i) {
    const TPartieEtiquetee& partie = parties[static_cast<std::size_t>(i)];
    html += "<li><div class=\"tete\"><span class=\"numero\">" + std::to_string(i + 1) +
            ".</span> <span class=\"cible\">" + std::to_string(partie.Tirage.Cible) +
            "</span></div>" + Plaquettes(partie.Tirage) + "</li>\n";
  }
  html += "</ol>\n</section>\n";

  // Page 2: the answers.
  html += "<section class=\"partie-de-la-feuille reponses\" style=\"--colonnes: " +
          std::to_string(nb <= 16 ? 1 : 2) + "\">\n";
  html += "<h1>" + EnHtml(_("Réponses")) + "</h1>\n";
  html += "<p class=\"choix\">" + details + "</p>\n<ol>\n";
  for (int i = 0; i < nb; ++i) {
    const TPartieEtiquetee& partie = parties[static_cast<std::size_t>(i)];
    const TEtiquettes& etiquettes = partie.Etiquettes;
    html += "<li><span class=\"numero\">" + std::to_string(i + 1) + ".</span>";
    html +=
        etiquettes.Exacte
            ? EnHtml(Completer(_("%1 : le compte est bon"), {std::to_string(partie.Tirage.Cible)}))
            : EnHtml(Completer(_("%1 : au mieux %2, à %3 près"),
                               {std::to_string(partie.Tirage.Cible), TexteDesMeilleures(etiquettes),
                                etiquettes.Distance.Texte()}));
    html += "<span class=\"calcul\">" + EnHtml(AvecSignesImprimes(etiquettes.Expression)) + " = " +
            etiquettes.Valeur.Texte() + "</span></li>\n";
  }
  html += "</ol>\n</section>\n</body>\n</html>\n";
  return html;
}

int EcrireFeuille(const TLigneDeCommande& ligne, std::ostream& sortie, std::ostream& erreurs) {
  TDemandeDeParties demande;
  if (const std::optional<std::string> faute = LireJeuDeLaLigne(ligne, demande.Jeu)) {
    return SignalerFautes({*faute}, ligne.Mode(), erreurs);
  }
  if (!demande.Jeu) {
    demande.Jeu.emplace();  // british, two large tiles
  }
  TChoixDeLaFeuille choix;
  choix.Jeu = demande.Jeu->Jeu;
  choix.Grandes = demande.Jeu->NbGrandes;
  choix.Exactes = ligne.Donnee("--exact");
  demande.ExactesSeulement = choix.Exactes;
  if (const auto difficulte = ligne.Intervalle("--difficulty")) {
    choix.Difficulte = {static_cast<int>(difficulte->first), static_cast<int>(difficulte->second)};
    demande.DifficulteMin = choix.Difficulte->first;
    demande.DifficulteMax = choix.Difficulte->second;
  }
  // A range that no british game has is told before any search, as --draw tells it.
  TFourchetteDifficulte fourchette;
  fourchette.Min = demande.DifficulteMin.value_or(0);
  fourchette.Max = demande.DifficulteMax.value_or(DifficulteMax);
  if (choix.Exactes) {
    fourchette.Exacte = true;
  }
  if (choix.Jeu == TJeu::Britannique && !FourchettePossible(fourchette, choix.Grandes)) {
    erreurs << "torvanel-cli: "
            << Completer(_("no game with %1 large tiles meets these filters"),
                         {std::to_string(choix.Grandes)})
            << '\n';
    return SortieFourchetteImpossible;
  }
  const std::optional<std::uint64_t> graineDonnee = ligne.Naturel("--seed");
  choix.Graine = graineDonnee ? *graineDonnee : GraineDuSysteme();

  // Each game is its seed's: they are searched for on every core, each in its place.
  const auto nb = static_cast<std::size_t>(*ligne.Entier("--sheet"));
  std::vector<std::optional<TPartieEtiquetee>> parties(nb);
  std::atomic<std::size_t> suivante = 0;
  const auto chercher = [&] {
    for (std::size_t i; (i = suivante++) < nb;) {
      parties[i] = PartieEtiquetee(demande, GraineDuRang(choix.Graine, i));
    }
  };
  {
    std::vector<std::jthread> travailleurs;
    const std::size_t nbTaches = std::min<std::size_t>(nb, std::thread::hardware_concurrency());
    for (std::size_t i = 1; i < nbTaches; ++i) {
      try {
        travailleurs.emplace_back(chercher);
      } catch (const std::system_error&) {
        break;  // the calling thread does the rest
      }
    }
    chercher();
  }
  std::vector<TPartieEtiquetee> trouvees;
  for (std::size_t i = 0; i < nb; ++i) {
    if (!parties[i]) {
      erreurs << "torvanel-cli: "
              << Completer(_("game %1 of the sheet: none of %2 draws of seed %3 met the filters"),
                           {std::to_string(i + 1), std::to_string(MaxEssaisParPartie),
                            std::to_string(GraineDuRang(choix.Graine, i))})
              << '\n';
      return SortieFourchetteImpossible;
    }
    trouvees.push_back(std::move(*parties[i]));
  }
  sortie << FeuilleHtml(trouvees, choix);
  return 0;
}

}  // namespace torvanel
