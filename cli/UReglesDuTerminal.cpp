/*
 * Decides which rules a mode can run under, builds the request for a named draw, and writes rules
 * back as options. FauteDesRegles returns the first objection it meets, quoting the flags through
 * Drapeaux. DemandeDeLaLigne instead gathers faults in the caller's list: it settles the game,
 * refuses options foreign to it, reads the large values and the custom pool, and validates the
 * whole last. An empty result means either no named draw to make or a fault that stopped the
 * reading, so the caller needs the list to tell them apart.
 */
#include "cli/UReglesDuTerminal.h"

#include <algorithm>

#include "cli/UMessages.h"
#include "cli/UReserve.h"
#include "common/UTraduction.h"
#include "common/UValeurRefusee.h"

namespace torvanel {

namespace {

// The flags the line gave, as it gave them: "--every-tile --fractions".
std::string Drapeaux(const TRegles& regles) {
  std::string texte;
  const auto ajouter = [&texte](const char* nom) {
    // The separator depends on what is already there, so the first flag gets no leading space.
    texte += (texte.empty() ? "" : " ") + std::string(nom);
  };
  if (regles.Usage == TUsagePlaquettes::Toutes) {
    ajouter("--every-tile");
  }
  if (regles.Arithmetique == TArithmetique::Fractions) {
    ajouter("--fractions");
  }
  if (regles.EtapesNegatives) {
    ajouter("--negative-steps");
  }
  return texte;
}

// The most tiles a custom pool may hold: each deal copies it.
constexpr std::uint64_t MaxReserve = 1 << 20;

}  // namespace

std::optional<std::string> FauteDesRegles(const TLigneDeCommande& ligne, const TRegles& regles) {
  // Default rules suit every mode, so the tests below only see rules that depart from them.
  if (regles.RechercheParDefaut()) {
    return std::nullopt;
  }
  const TMode mode = ligne.Mode();
  // The difficulty is measured against the default search's walk (search/ODifficulte.h).
  if ((mode == TMode::Resoudre || mode == TMode::Lot) && ligne.Donnee("--rate")) {
    return Completer(_("--rate rates games under the default rules only, not with %1"),
                     {Drapeaux(regles)});
  }
  // The game judges and hints by the default rules (jeu/OPartie.h).
  if (mode == TMode::Verifier || mode == TMode::VerifierLot || mode == TMode::Indices) {
    return Completer(_("%1 judges and hints by the default rules only, not with %2"),
                     {mode == TMode::Indices ? "--hint" : "--check", Drapeaux(regles)});
  }
  return std::nullopt;
}

std::optional<TDemandeDeTirage> DemandeDeLaLigne(const TLigneDeCommande& ligne,
                                                 std::vector<std::string>& fautes) {
  const std::optional<std::string> nom = ligne.Texte("--game");
  const std::optional<std::string> grandes = ligne.Texte("--large-set");
  std::optional<TJeu> jeu = nom ? JeuNomme(*nom) : std::optional<TJeu>();
  // jeu is also empty when --game is absent, so nom is tested too: only a name that was given can
  // be unknown.
  if (nom && !jeu) {
    fautes.push_back(
        Completer(_("--game takes %1, got %2"),
                  {_("a game: british, french, large-set, 24, krypto or custom"), Citer(*nom)}));
    return std::nullopt;
  }
  // --large-set alone is enough to choose its game; a game named explicitly is kept.
  if (grandes && !jeu) {
    jeu = TJeu::AutresGrandes;
  }
  if (!jeu || *jeu == TJeu::Britannique) {
    for (const char* option :
         {"--tiles", "--pool", "--targets", "--every-tile", "--fractions", "--negative-steps"}) {
      if (ligne.Donnee(option)) {
        fautes.push_back(Completer(_("%1 goes with --game custom"), {option}));
      }
    }
    return std::nullopt;
  }
  TDemandeDeTirage demande;
  demande.Jeu = *jeu;
  demande.NbGrandes = static_cast<int>(ligne.Entier("--large").value_or(2));
  const std::string_view nomDuJeu = DescriptionDuJeu(*jeu).Nom;
  // Each option that this game has no use for is refused, rather than silently ignored.
  const auto refuser = [&](std::string_view option, bool donnee) {
    if (donnee) {
      fautes.push_back(Completer(_("%1 does not go with --game %2"), {option, nomDuJeu}));
    }
  };
  refuser("--large", ligne.Donnee("--large") && *jeu != TJeu::AutresGrandes);
  refuser("--large-set", grandes && *jeu != TJeu::AutresGrandes);
  refuser("--difficulty", ligne.Donnee("--difficulty"));
  refuser("--no-exact", ligne.Donnee("--no-exact"));
  refuser("--exact", ligne.Donnee("--exact") && *jeu != TJeu::Libre);
  const bool libre = *jeu == TJeu::Libre;
  for (const char* option :
       {"--tiles", "--pool", "--targets", "--every-tile", "--fractions", "--negative-steps"}) {
    refuser(option, ligne.Donnee(option) && !libre);
  }
  if (grandes) {
    // LireValeurs sorts and drops duplicates, so distinct values are counted: "25 25 50 75" yields
    // three and is refused. A word it cannot read adds its own fault and is left out of the count.
    const std::vector<std::int64_t> valeurs = LireValeurs(*grandes, "--large-set", fautes);
    if (valeurs.size() != demande.Grandes.size()) {
      fautes.push_back(
          Completer(_("--large-set takes four large values, got %1"), {Citer(*grandes)}));
    } else {
      std::copy(valeurs.begin(), valeurs.end(), demande.Grandes.begin());
    }
  }
  if (libre) {
    demande.Regles = ligne.Regles();
    demande.Exacte = ligne.Donnee("--exact");
    const auto [min, max] =
        ligne.Intervalle("--targets").value_or(std::pair<std::int64_t, std::int64_t>{101, 999});
    demande.CibleMin = min;
    demande.CibleMax = max;
    // In increasing order, as LireReserve searches it by halves. The split into large and small
    // does not outlast this block, since both lists end up in one sorted Reserve.
    const std::vector<std::int64_t> grandesStandard = {25, 50, 75, 100};
    const TReserve reserve = LireReserve(
        DefinitionReserve(ligne.Texte("--pool").value_or("standard")), grandesStandard, fautes);
    std::uint64_t taille = 0;
    for (const std::vector<TPlage>* plages : {&reserve.Petites, &reserve.Grandes}) {
      for (const TPlage& plage : *plages) {
        // Both ends count, hence the 1. It is added after the conversion to unsigned, so 0 to the
        // largest signed value gives 2^63 without overflow.
        const auto nbValeurs = static_cast<std::uint64_t>(plage.Fin - plage.Debut) + 1;
        // Each factor is bounded before they are multiplied, so the product is at most 2^40 and
        // cannot wrap. The total runs over both lists: "1-10x2 25 50 75 100" reaches 20 with the
        // small tiles, then 24. Testing before the insertion refuses a huge range before memory is
        // spent on it.
        if (nbValeurs > MaxReserve || plage.Exemplaires > MaxReserve ||
            (taille += nbValeurs * plage.Exemplaires) > MaxReserve) {
          fautes.push_back(
              Completer(_("--pool holds more than %1 tiles"), {std::to_string(MaxReserve)}));
          return std::nullopt;
        }
        for (std::int64_t v = plage.Debut; v <= plage.Fin; ++v) {
          demande.Reserve.insert(demande.Reserve.end(), plage.Exemplaires, v);
        }
      }
    }
    // The small tiles were added first, then the large ones from the largest down, so the whole is
    // not yet in order.
    std::sort(demande.Reserve.begin(), demande.Reserve.end());
    // Skipped after a fault: an unreadable word is missing from the pool, and the shortage it
    // causes would be reported as a second mistake.
    if (fautes.empty() &&
        demande.Reserve.size() < static_cast<std::size_t>(demande.Regles.NbPlaquettes)) {
      fautes.push_back(Completer(
          _("--pool holds %1 tiles, fewer than the %2 of a game"),
          {std::to_string(demande.Reserve.size()), std::to_string(demande.Regles.NbPlaquettes)}));
    }
  }
  if (fautes.empty() && !DemandeValide(demande)) {
    fautes.push_back(_("--game custom cannot draw that: see --help"));
  }
  // Returned even when faults were added, so fautes must be checked before the request is used.
  return demande;
}

std::string OptionsDuLot(const TRegles& regles) {
  std::string options;
  const auto ajouter = [&options](const std::string& mot) {
    options += (options.empty() ? "" : " ") + mot;
  };
  // A full set of tiles is left unsaid, which keeps the text empty for the default rules.
  if (regles.NbPlaquettes != MaxPlaquettes) {
    ajouter("--tiles " + std::to_string(regles.NbPlaquettes));
  }
  if (regles.Usage == TUsagePlaquettes::Toutes) {
    ajouter("--every-tile");
  }
  if (regles.Arithmetique == TArithmetique::Fractions) {
    ajouter("--fractions");
  }
  if (regles.EtapesNegatives) {
    ajouter("--negative-steps");
  }
  return options;
}

}  // namespace torvanel
