#include "jeu/ULectureReponse.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "search/UOperations.h"
#include "trees/UTexteEtapes.h"

namespace torvanel {

namespace {

// Step 1. The text as tokens, each with the character where it starts.

enum class TGenreJeton : std::uint8_t {
  Nombre,
  Operateur,
  Ouvrante,
  Fermante,
  Egal,
  FinDeLigne,  // a line's end or ";", in steps only
  Inconnu,
  Fin,
};

struct TJeton {
  TGenreJeton Genre;
  int Position;
  TOperation Operation = opAucune;
  std::uint64_t Magnitude = 0;  // a number's
  bool TropGrand = false;       // a number beyond 2^63
  bool Colle = false;           // an operator written against the number after it
};

// The operators beyond ASCII, in UTF-8.
struct TSigneUnicode {
  std::string_view Octets;
  TOperation Operation;
};
constexpr TSigneUnicode SignesUnicode[] = {
    {"\xC3\x97", opMultiplication},   // ×
    {"\xC3\xB7", opDivision},         // ÷
    {"\xE2\x88\x92", opSoustraction}  // −
};

TOperation OperationAscii(char c) {
  switch (c) {
    case '+':
      return opAddition;
    case '-':
      return opSoustraction;
    case '*':
    case 'x':
    case 'X':
      return opMultiplication;
    case '/':
      return opDivision;
    default:
      return opAucune;
  }
}

bool EstChiffre(char c) {
  return c >= '0' && c <= '9';
}

// The length in bytes of the UTF-8 character that starts with that byte; 1 for a stray byte.
std::size_t LongueurCaractere(unsigned char octet) {
  return octet >= 0xF0 ? 4 : octet >= 0xE0 ? 3 : octet >= 0xC0 ? 2 : 1;
}

std::vector<TJeton> Decouper(std::string_view texte, bool etapes) {
  std::vector<TJeton> jetons;
  int position = 1;
  std::size_t i = 0;
  while (i < texte.size()) {
    const char c = texte[i];
    std::size_t longueur = 1;
    TJeton jeton{TGenreJeton::Inconnu, position};
    if (c == ' ' || c == '\t' || c == '\r' || (!etapes && c == '\n')) {
      ++i;
      ++position;
      continue;
    }
    if (EstChiffre(c)) {
      jeton.Genre = TGenreJeton::Nombre;
      constexpr std::uint64_t Limite = std::uint64_t{1} << 63;  // the magnitude of INT64_MIN
      std::size_t j = i;
      for (; j < texte.size() && EstChiffre(texte[j]); ++j) {
        const auto chiffre = static_cast<std::uint64_t>(texte[j] - '0');
        if (jeton.TropGrand || jeton.Magnitude > (Limite - chiffre) / 10) {
          jeton.TropGrand = true;
        } else {
          jeton.Magnitude = jeton.Magnitude * 10 + chiffre;
        }
      }
      longueur = j - i;
    } else if (const TOperation operation = OperationAscii(c); operation != opAucune) {
      jeton.Genre = TGenreJeton::Operateur;
      jeton.Operation = operation;
    } else if (c == '(' || c == ')' || c == '=') {
      jeton.Genre = c == '('   ? TGenreJeton::Ouvrante
                    : c == ')' ? TGenreJeton::Fermante
                               : TGenreJeton::Egal;
    } else if (etapes && (c == '\n' || c == ';')) {
      jeton.Genre = TGenreJeton::FinDeLigne;
    } else {
      longueur = LongueurCaractere(static_cast<unsigned char>(c));
      for (const TSigneUnicode& signe : SignesUnicode) {
        if (texte.substr(i).starts_with(signe.Octets)) {
          jeton.Genre = TGenreJeton::Operateur;
          jeton.Operation = signe.Operation;
        }
      }
      longueur = std::min(longueur, texte.size() - i);
    }
    jeton.Colle = i + longueur < texte.size() && EstChiffre(texte[i + longueur]);
    jetons.push_back(jeton);
    i += longueur;
    position += jeton.Genre == TGenreJeton::Nombre ? static_cast<int>(longueur) : 1;
  }
  jetons.push_back({TGenreJeton::Fin, position});
  return jetons;
}

// Step 2. One step under the rules.

// The value of a op b as written, or why the rules refuse it (TRefus::Aucun: accepted).
TEtapeSelonLesRegles Appliquer(std::int64_t a, TOperation operation, std::int64_t b) {
  // A product or quotient by 1 changes nothing: accepted, though the solver never makes one.
  if ((operation == opMultiplication && (a == 1 || b == 1)) ||
      (operation == opDivision && b == 1)) {
    return {TRefus::Aucun, operation == opMultiplication && a == 1 ? b : a};
  }
  return EtapeSelonLesRegles(a, operation, b);
}

// Step 3. The readers: an expression with a stack of the operations pending (no recursion, so no
// nesting can exhaust the call stack), steps line by line.

class TLecteur {
 public:
  TLecteur(std::string_view texte, const TTirage& tirage, bool etapes)
      : FJetons(Decouper(texte, etapes)), FPlaquettes(tirage.Plaquettes), FEtapes(etapes) {
    FDisponibles = FPlaquettes;
  }

  // Operators by priority, then left to right: each operation is made as soon as what follows
  // its right operand binds no tighter, so the steps, and the first fault, come in the order
  // they would by precedence climbing.
  TReponseLue Expression() {
    if (Courant().Genre == TGenreJeton::Fin) {
      Illisible(TIllisible::ReponseVide);
      return FReponse;
    }
    std::vector<std::int64_t> valeurs;
    std::vector<TEnAttente> pile;  // operations, and open parentheses (opAucune), innermost last
    for (;;) {
      // An operand: open parentheses, then a number.
      while (Courant().Genre == TGenreJeton::Ouvrante) {
        pile.push_back({opAucune, Courant().Position});
        ++FIndex;
      }
      const int position = Courant().Position;
      const std::optional<std::int64_t> nombre = Nombre();
      if (!nombre || !Prendre(*nombre, position)) {
        return FReponse;
      }
      valeurs.push_back(*nombre);
      // Then closing parentheses, until an operator or the end.
      for (;;) {
        const bool operateur = Courant().Genre == TGenreJeton::Operateur;
        const int priorite = operateur ? Priorite(Courant().Operation) : 0;
        while (!pile.empty() && pile.back().Operation != opAucune &&
               Priorite(pile.back().Operation) >= priorite) {
          const TEnAttente enAttente = pile.back();
          pile.pop_back();
          const std::int64_t droite = valeurs.back();
          valeurs.pop_back();
          const std::optional<std::int64_t> valeur =
              Faire(valeurs.back(), enAttente.Operation, droite, enAttente.Position);
          if (!valeur) {
            return FReponse;
          }
          valeurs.back() = *valeur;
        }
        if (operateur) {
          pile.push_back({Courant().Operation, Courant().Position});
          ++FIndex;
          break;
        }
        const bool ouverte = !pile.empty();  // an open parenthesis, all above it made
        if (ouverte && Courant().Genre == TGenreJeton::Fermante) {
          pile.pop_back();
          ++FIndex;
        } else if (!ouverte && Courant().Genre == TGenreJeton::Fin) {
          FReponse.Valeur = valeurs.back();
          return FReponse;
        } else {
          Illisible(Courant().Genre == TGenreJeton::Inconnu ? TIllisible::CaractereInconnu
                    : ouverte                               ? TIllisible::ParentheseAttendue
                                                            : TIllisible::OperateurAttendu);
          return FReponse;
        }
      }
    }
  }

  TReponseLue Etapes() {
    bool uneEtape = false;
    while (Courant().Genre != TGenreJeton::Fin) {
      if (Courant().Genre == TGenreJeton::FinDeLigne) {
        ++FIndex;
        continue;
      }
      if (!Etape()) {
        return FReponse;
      }
      uneEtape = true;
    }
    if (!uneEtape) {
      Illisible(TIllisible::ReponseVide);
    }
    return FReponse;
  }

 private:
  struct TEnAttente {
    TOperation Operation;  // opAucune: an open parenthesis
    int Position;
  };

  const TJeton& Courant() const { return FJetons[FIndex]; }

  void Illisible(TIllisible lecture) {
    FReponse.Faute.Genre = TGenreFaute::Illisible;
    FReponse.Faute.Position = Courant().Position;
    FReponse.Faute.Lecture = lecture;
  }

  // Where a step has something other than what it is written with ("a + b = c"): a parenthesis,
  // a character that cannot be read, or else what was expected.
  void IllisibleDansEtape(TIllisible attendu) {
    const TGenreJeton genre = Courant().Genre;
    Illisible(genre == TGenreJeton::Ouvrante || genre == TGenreJeton::Fermante
                  ? TIllisible::ParentheseDansEtape
              : genre == TGenreJeton::Inconnu ? TIllisible::CaractereInconnu
                                              : attendu);
  }

  // A number as written, a minus sign against it included; none if the text has none there.
  std::optional<std::int64_t> Nombre() {
    bool negatif = false;
    if (Courant().Genre == TGenreJeton::Operateur && Courant().Operation == opSoustraction &&
        Courant().Colle) {
      negatif = true;
      ++FIndex;
    }
    if (Courant().Genre != TGenreJeton::Nombre) {
      if (negatif) {
        --FIndex;
      }
      if (FEtapes) {
        IllisibleDansEtape(TIllisible::NombreDEtapeAttendu);
      } else {
        Illisible(Courant().Genre == TGenreJeton::Inconnu ? TIllisible::CaractereInconnu
                                                          : TIllisible::NombreAttendu);
      }
      return std::nullopt;
    }
    const TJeton& nombre = Courant();
    constexpr std::uint64_t Limite = std::uint64_t{1} << 63;
    if (nombre.TropGrand || (!negatif && nombre.Magnitude == Limite)) {
      if (negatif) {
        --FIndex;
      }
      Illisible(TIllisible::NombreTropGrand);
      return std::nullopt;
    }
    ++FIndex;
    return negatif ? static_cast<std::int64_t>(0 - nombre.Magnitude)
                   : static_cast<std::int64_t>(nombre.Magnitude);
  }

  // Takes one of the numbers still available; a fault at that position if there is none, saying
  // whether the number was drawn, made by an earlier step (in steps only) or both.
  bool Prendre(std::int64_t valeur, int position) {
    const auto trouve = std::find(FDisponibles.begin(), FDisponibles.end(), valeur);
    if (trouve != FDisponibles.end()) {
      FDisponibles.erase(trouve);
      return true;
    }
    const bool tiree =
        std::find(FPlaquettes.begin(), FPlaquettes.end(), valeur) != FPlaquettes.end();
    const bool faite =
        FEtapes && std::any_of(FReponse.Etapes.begin(), FReponse.Etapes.end(),
                               [&](const TPasJoue& pas) { return pas.Resultat == valeur; });
    FReponse.Faute.Genre = tiree && faite ? TGenreFaute::TropUtiliseeOuFaite
                           : tiree        ? TGenreFaute::TropUtilisee
                           : faite        ? TGenreFaute::ResultatDejaUtilise
                                          : TGenreFaute::PasUnePlaquette;
    FReponse.Faute.Position = position;
    FReponse.Faute.Nombre = valeur;
    return false;
  }

  // The step, added to the answer's if the rules accept it.
  std::optional<std::int64_t> Faire(std::int64_t a, TOperation operation, std::int64_t b,
                                    int position) {
    const TEtapeSelonLesRegles etape = Appliquer(a, operation, b);
    const TPasJoue pas{a, operation, b, etape.Valeur};
    if (etape.Refus != TRefus::Aucun) {
      FReponse.Faute.Genre = TGenreFaute::EtapeRefusee;
      FReponse.Faute.Position = position;
      FReponse.Faute.Refus = etape.Refus;
      FReponse.Faute.Etape = pas;
      return std::nullopt;
    }
    FReponse.Etapes.push_back(pas);
    return etape.Valeur;
  }

  static int Priorite(TOperation operation) {
    return operation == opMultiplication || operation == opDivision ? 2 : 1;
  }

  // An operand of a step: a tile or an earlier result.
  std::optional<std::int64_t> OperandeDEtape() {
    const int position = Courant().Position;
    const std::optional<std::int64_t> valeur = Nombre();
    if (!valeur || !Prendre(*valeur, position)) {
      return std::nullopt;
    }
    return valeur;
  }

  // "a op b = c", then the line's end.
  bool Etape() {
    const std::optional<std::int64_t> a = OperandeDEtape();
    if (!a) {
      return false;
    }
    if (Courant().Genre != TGenreJeton::Operateur) {
      IllisibleDansEtape(TIllisible::OperateurAttendu);
      return false;
    }
    const TJeton operateur = Courant();
    ++FIndex;
    const std::optional<std::int64_t> b = OperandeDEtape();
    if (!b) {
      return false;
    }
    if (Courant().Genre != TGenreJeton::Egal) {
      IllisibleDansEtape(Courant().Genre == TGenreJeton::Operateur
                             ? TIllisible::UneOperationParEtape
                             : TIllisible::EgalAttendu);
      return false;
    }
    ++FIndex;
    const int positionResultat = Courant().Position;
    const std::optional<std::int64_t> annonce = Nombre();
    if (!annonce) {
      return false;
    }
    if (Courant().Genre != TGenreJeton::FinDeLigne && Courant().Genre != TGenreJeton::Fin) {
      IllisibleDansEtape(TIllisible::FinDeLigneAttendue);
      return false;
    }
    const std::optional<std::int64_t> valeur =
        Faire(*a, operateur.Operation, *b, operateur.Position);
    if (!valeur) {
      return false;
    }
    if (*valeur != *annonce) {
      FReponse.Faute.Genre = TGenreFaute::ResultatFaux;
      FReponse.Faute.Position = positionResultat;
      FReponse.Faute.Nombre = *annonce;
      FReponse.Faute.Etape = FReponse.Etapes.back();
      FReponse.Etapes.pop_back();
      return false;
    }
    FDisponibles.push_back(*valeur);
    FReponse.Valeur = *valeur;
    return true;
  }

  std::vector<TJeton> FJetons;
  std::size_t FIndex = 0;
  const TPlaquettes& FPlaquettes;
  bool FEtapes;
  std::vector<std::int64_t> FDisponibles;  // the tiles not yet used, and in steps the results
  TReponseLue FReponse;
};

// Whether the text has more than MaxCaracteresReponse characters, counting at most one more.
bool TropLongue(std::string_view texte) {
  int nb = 0;
  for (const char c : texte) {
    // A character starts at every byte but UTF-8's continuation bytes.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++nb > MaxCaracteresReponse) {
      return true;
    }
  }
  return false;
}

std::string Entier(std::int64_t valeur) {
  char texte[20];
  return std::string(texte, EcrireEntier(valeur, texte));
}

}  // namespace

TReponseLue LireReponse(std::string_view reponse, const TTirage& tirage) {
  if (TropLongue(reponse)) {
    TReponseLue lue;
    lue.Faute.Genre = TGenreFaute::Illisible;
    lue.Faute.Position = MaxCaracteresReponse + 1;
    lue.Faute.Lecture = TIllisible::ReponseTropLongue;
    return lue;
  }
  const bool etapes = reponse.find('=') != std::string_view::npos;
  TLecteur lecteur(reponse, tirage, etapes);
  return etapes ? lecteur.Etapes() : lecteur.Expression();
}

std::string TexteOperation(const TPasJoue& pas) {
  return Entier(pas.Gauche) + Symbole(pas.Operation) + Entier(pas.Droite);
}

}  // namespace torvanel
