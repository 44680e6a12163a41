#include "jeu/ULectureReponse.h"

#include <algorithm>
#include <array>
#include <cassert>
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

// Without initialisers, so that the reader's buffer of them costs nothing until written.
struct TJeton {
  TGenreJeton Genre;
  TOperation Operation;  // an operator's, else opAucune
  bool TropGrand;        // a number beyond 2^63
  bool Colle;            // an operator written against the number after it
  bool ColleAvant;       // an operator written against the number before it
  int Position;
  std::uint64_t Magnitude;  // a number's
};

// The tokens of a text: the readers stop at the first that cannot be read, so the text is cut
// into tokens up to it only. Every token before it starts on a character of its own, so there
// are at most MaxCaracteresReponse of them, then that one and the end.
constexpr std::size_t MaxJetons = MaxCaracteresReponse + 2;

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

bool EstChiffre(char c) {
  return c >= '0' && c <= '9';
}

// What a byte starts, read from a table: one branch per byte, where a chain of tests takes several.
enum class TClasse : std::uint8_t {
  Blanc,
  SautDeLigne,   // a blank in an expression, a step's end in steps
  PointVirgule,  // a step's end in steps, else unreadable
  Chiffre,
  Operateur,
  Ouvrante,
  Fermante,
  Egal,
  Autre,  // beyond ASCII, or unreadable
};

struct TOctet {
  TClasse Classe;
  TOperation Operation;  // an operator's
};

constexpr std::array<TOctet, 256> Octets = [] {
  std::array<TOctet, 256> octets;
  octets.fill({TClasse::Autre, opAucune});
  for (const char c : {' ', '\t', '\r'}) {
    octets[static_cast<unsigned char>(c)].Classe = TClasse::Blanc;
  }
  octets['\n'].Classe = TClasse::SautDeLigne;
  octets[';'].Classe = TClasse::PointVirgule;
  for (char c = '0'; c <= '9'; ++c) {
    octets[static_cast<unsigned char>(c)].Classe = TClasse::Chiffre;
  }
  for (const auto& [c, operation] : {std::pair{'+', opAddition},
                                     {'-', opSoustraction},
                                     {'*', opMultiplication},
                                     {'x', opMultiplication},
                                     {'X', opMultiplication},
                                     {'/', opDivision}}) {
    octets[static_cast<unsigned char>(c)] = {TClasse::Operateur, operation};
  }
  octets['('].Classe = TClasse::Ouvrante;
  octets[')'].Classe = TClasse::Fermante;
  octets['='].Classe = TClasse::Egal;
  return octets;
}();

// The length in bytes of the UTF-8 character that starts with that byte; 1 for a stray byte.
std::size_t LongueurCaractere(unsigned char octet) {
  return octet >= 0xF0 ? 4 : octet >= 0xE0 ? 3 : octet >= 0xC0 ? 2 : 1;
}

// The tokens of the text, up to the first that cannot be read, then the end; their number.
std::size_t Decouper(std::string_view texte, bool etapes, std::array<TJeton, MaxJetons>& jetons) {
  std::size_t nbJetons = 0;
  int position = 1;
  std::size_t i = 0;
  while (i < texte.size()) {
    const char c = texte[i];
    const TOctet octet = Octets[static_cast<unsigned char>(c)];
    TClasse classe = octet.Classe;
    if (classe == TClasse::SautDeLigne || classe == TClasse::PointVirgule) {
      classe = etapes                           ? TClasse::PointVirgule
               : classe == TClasse::SautDeLigne ? TClasse::Blanc
                                                : TClasse::Autre;
    }
    if (classe == TClasse::Blanc) {
      ++i;
      ++position;
      continue;
    }
    TJeton& jeton = jetons[nbJetons++];
    jeton = {TGenreJeton::Inconnu, opAucune, false, false, false, position, 0};
    std::size_t longueur = 1;
    switch (classe) {
      case TClasse::Chiffre: {
        jeton.Genre = TGenreJeton::Nombre;
        constexpr std::uint64_t Limite = std::uint64_t{1} << 63;  // the magnitude of INT64_MIN
        std::size_t j = i;
        for (; j < texte.size() && EstChiffre(texte[j]); ++j) {
          const auto chiffre = static_cast<std::uint64_t>(texte[j] - '0');
          std::uint64_t suite = 0;
          if (jeton.TropGrand || __builtin_mul_overflow(jeton.Magnitude, 10, &suite) ||
              __builtin_add_overflow(suite, chiffre, &suite) || suite > Limite) {
            jeton.TropGrand = true;
          } else {
            jeton.Magnitude = suite;
          }
        }
        longueur = j - i;
        break;
      }
      case TClasse::Operateur:
        jeton.Genre = TGenreJeton::Operateur;
        jeton.Operation = octet.Operation;
        break;
      case TClasse::Ouvrante:
        jeton.Genre = TGenreJeton::Ouvrante;
        break;
      case TClasse::Fermante:
        jeton.Genre = TGenreJeton::Fermante;
        break;
      case TClasse::Egal:
        jeton.Genre = TGenreJeton::Egal;
        break;
      case TClasse::PointVirgule:
        jeton.Genre = TGenreJeton::FinDeLigne;
        break;
      case TClasse::Autre:
      case TClasse::Blanc:
      case TClasse::SautDeLigne:
        longueur = LongueurCaractere(static_cast<unsigned char>(c));
        for (const TSigneUnicode& signe : SignesUnicode) {
          if (texte.substr(i).starts_with(signe.Octets)) {
            jeton.Genre = TGenreJeton::Operateur;
            jeton.Operation = signe.Operation;
          }
        }
        longueur = std::min(longueur, texte.size() - i);
        break;
    }
    // Only an operator's are read.
    if (jeton.Genre == TGenreJeton::Operateur) {
      jeton.Colle = i + longueur < texte.size() && EstChiffre(texte[i + longueur]);
      jeton.ColleAvant = i > 0 && EstChiffre(texte[i - 1]);
    }
    i += longueur;
    position += jeton.Genre == TGenreJeton::Nombre ? static_cast<int>(longueur) : 1;
    if (jeton.Genre == TGenreJeton::Inconnu) {
      // What follows is never read: a look ahead past it sees the end, where it would see no
      // more than what a fault there stops.
      break;
    }
  }
  jetons[nbJetons++] = {TGenreJeton::Fin, opAucune, false, false, false, position, 0};
  return nbJetons;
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

// A step under other rules: its exact value, or why they refuse it.
struct TEtapeSousRegles {
  TRefus Refus = TRefus::Aucun;
  TRationnel Valeur{};
};

// Why the rules refuse a division by zero: under every tile zero takes part (0 / x uses x up), so
// the fault is the divisor, not zero.
TRefus RefusDeLaDivisionParZero(const TRegles& regles) {
  return regles.Usage == TUsagePlaquettes::Toutes ? TRefus::ParZero : TRefus::Zero;
}

// The child of URegles' table that writes "a op b" as the player did, with the same allowance;
// when the table refuses it, the reason, read from the same rules.
TEtapeSousRegles AppliquerSousRegles(const TRegles& regles, const TRationnel& a,
                                     TOperation operation, const TRationnel& b) {
  if ((operation == opMultiplication && (a == 1 || b == 1)) ||
      (operation == opDivision && b == 1)) {
    return {TRefus::Aucun, operation == opMultiplication && a == 1 ? b : a};
  }
  TVariante variante{operation, TSens::Direct};
  if (NbVariantes(regles, operation) == 1 &&
      (operation == opSoustraction || operation == opDivision)) {
    // The table writes only the larger first (but 0 / x): another order is a step it never
    // makes.
    variante.Sens = TSens::LePlusGrandDabord;
    if (a != b && EstInversee(variante, a, b)) {
      if (operation == opDivision && b != 0) {
        const std::optional<TRationnel> quotient = Quotient(a, b);
        if (quotient && !quotient->EstEntier()) {
          return {TRefus::Inexacte};
        }
      }
      return {operation == opDivision && b == 0 ? RefusDeLaDivisionParZero(regles) : TRefus::Ordre};
    }
  }
  if (const std::optional<TCombinaisonSousRegles> enfant =
          CombinaisonSousRegles(regles, variante, a, b)) {
    return {TRefus::Aucun, enfant->Valeur};
  }
  if (operation == opDivision && b == 0) {
    return {RefusDeLaDivisionParZero(regles)};
  }
  if (SansValeurNouvelle(regles, operation, a == 0, false, b == 0, false)) {
    return {TRefus::Zero};
  }
  if (SansValeurNouvelle(regles, operation, a == 0, a == 1, b == 0, b == 1)) {
    return {TRefus::Un};
  }
  if (operation == opDivision) {
    const std::optional<TRationnel> quotient = Quotient(a, b);
    if (quotient && !quotient->EstEntier()) {
      return {TRefus::Inexacte};
    }
  }
  return {TRefus::Depassement};
}

// Step 3. The readers: an expression with a stack of the operations pending (no recursion, so no
// nesting can exhaust the call stack), steps line by line.

class TLecteur {
 public:
  // The answer read is written in `reponse`.
  TLecteur(std::string_view texte, const TTirage& tirage, const TRegles& regles, bool etapes,
           TReponseLue& reponse)
      : FNbJetons(Decouper(texte, etapes, FJetons)),
        FPlaquettes(tirage.Plaquettes),
        FRegles(regles),
        FParDefaut(regles.RechercheParDefaut()),
        FEtapes(etapes),
        FReponse(reponse) {
    assert(FPlaquettes.size() <= static_cast<std::size_t>(MaxPlaquettes));
    for (std::size_t i = 0; i < FPlaquettes.size(); ++i) {
      FDisponibles[i] = {FPlaquettes[i], std::uint64_t{1} << i, true};
    }
    FNbDisponibles = FPlaquettes.size();
  }

  // Operators by priority, then left to right: each operation is made as soon as what follows
  // its right operand binds no tighter, so the steps, and the first fault, come in the order
  // they would by precedence climbing.
  void Expression() {
    if (Courant().Genre == TGenreJeton::Fin) {
      Illisible(TIllisible::ReponseVide);
      return;
    }
    // The numbers read, each a tile taken; the operations, and open parentheses (opAucune),
    // innermost last, each a token read.
    TPile<TTerme, MaxPlaquettes> valeurs;
    TPile<TEnAttente, MaxCaracteresReponse> pile;
    for (;;) {
      // An operand: open parentheses and signs, then a number.
      bool negation = false;
      for (;;) {
        if (Courant().Genre == TGenreJeton::Ouvrante) {
          pile.push_back({opAucune, Courant().Position, negation});
          negation = false;
          ++FIndex;
        } else if (EstUnSigne()) {
          if (FPositionDuSigne == 0) {
            FPositionDuSigne = Courant().Position;
          }
          negation = !negation;
          ++FIndex;
        } else {
          break;
        }
      }
      const int position = Courant().Position;
      const std::optional<TRationnel> nombre = Nombre(false);
      if (!nombre || Prendre(*nombre, position) == 0) {
        return;
      }
      valeurs.push_back({*nombre, false, -1});
      if (negation) {
        Nier(valeurs.back());
      }
      // Then closing parentheses, until an operator or the end.
      for (;;) {
        const bool operateur = Courant().Genre == TGenreJeton::Operateur;
        const int priorite = operateur ? Priorite(Courant().Operation) : 0;
        while (!pile.empty() && pile.back().Operation != opAucune &&
               Priorite(pile.back().Operation) >= priorite) {
          const TEnAttente enAttente = pile.back();
          pile.pop_back();
          const TTerme droite = valeurs.back();
          valeurs.pop_back();
          if (!Combiner(valeurs.back(), enAttente.Operation, droite, enAttente.Position)) {
            return;
          }
        }
        if (operateur) {
          pile.push_back({Courant().Operation, Courant().Position, false});
          ++FIndex;
          break;
        }
        const bool ouverte = !pile.empty();  // an open parenthesis, all above it made
        if (ouverte && Courant().Genre == TGenreJeton::Fermante) {
          if (pile.back().Negation) {
            Nier(valeurs.back());
          }
          pile.pop_back();
          ++FIndex;
        } else if (!ouverte && Courant().Genre == TGenreJeton::Fin) {
          TTerme& resultat = valeurs.back();
          if (resultat.Negatif && !Retourner(resultat)) {
            FReponse.Faute.Genre = TGenreFaute::Illisible;
            FReponse.Faute.Position = FPositionDuSigne;
            FReponse.Faute.Lecture = TIllisible::SigneSansEtape;
            return;
          }
          Conclure(resultat.Valeur);
          return;
        } else {
          Illisible(Courant().Genre == TGenreJeton::Inconnu ? TIllisible::CaractereInconnu
                    : ouverte                               ? TIllisible::ParentheseAttendue
                                                            : TIllisible::OperateurAttendu);
          return;
        }
      }
    }
  }

  void Etapes() {
    bool uneEtape = false;
    while (Courant().Genre != TGenreJeton::Fin) {
      if (Courant().Genre == TGenreJeton::FinDeLigne) {
        ++FIndex;
        continue;
      }
      if (!Etape()) {
        return;
      }
      uneEtape = true;
    }
    if (!uneEtape) {
      Illisible(TIllisible::ReponseVide);
      return;
    }
    // The last step's result is the answer; anything else left is left out of it.
    --FNbDisponibles;
    Conclure(FReponse.ValeurExacte);
    return;
  }

 private:
  // A stack of at most N, in place.
  template <typename T, std::size_t N>
  class TPile {
   public:
    bool empty() const { return FNombre == 0; }
    T& back() { return FElements[FNombre - 1]; }
    void push_back(const T& element) {
      assert(FNombre < N);
      FElements[FNombre++] = element;
    }
    void pop_back() { --FNombre; }

   private:
    std::array<T, N> FElements;
    std::size_t FNombre = 0;
  };

  struct TEnAttente {
    TOperation Operation;  // opAucune: an open parenthesis
    int Position;
    bool Negation;  // an open parenthesis with a sign before it
  };

  // A number of an expression: its value, whether a sign before it is still to apply (its true
  // value is then -Valeur), and the step that made it (-1: a tile).
  struct TTerme {
    TRationnel Valeur;
    bool Negatif;
    int Pas;
  };

  // A number still available: a tile, or in steps an earlier result, with the tiles it is made
  // of (bit i for tile i).
  struct TDisponible {
    TRationnel Valeur;
    std::uint64_t Plaquettes;
    bool EstPlaquette;
  };

  const TJeton& Courant() const { return FJetons[FIndex]; }
  const TJeton& Suivant(std::size_t decalage) const {
    return FJetons[std::min(FIndex + decalage, FNbJetons - 1)];
  }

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

  // Under negative steps, a minus in place of an operand that does not write a drawn negative
  // tile: the operand's sign.
  bool EstUnSigne() const {
    if (!FRegles.EtapesNegatives || Courant().Genre != TGenreJeton::Operateur ||
        Courant().Operation != opSoustraction) {
      return false;
    }
    const TJeton& nombre = Suivant(1);
    if (!Courant().Colle || nombre.Genre != TGenreJeton::Nombre || nombre.TropGrand) {
      return true;
    }
    const std::int64_t negatif = static_cast<std::int64_t>(0 - nombre.Magnitude);
    return std::find(FPlaquettes.begin(), FPlaquettes.end(), negatif) == FPlaquettes.end();
  }

  // A number as written, a minus sign against it included; under fractions, in steps, "n/d"
  // written without blanks when `fraction` allows it. None if the text has none there.
  std::optional<TRationnel> Nombre(bool fraction) {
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
    const std::int64_t entier = negatif ? static_cast<std::int64_t>(0 - nombre.Magnitude)
                                        : static_cast<std::int64_t>(nombre.Magnitude);
    const TJeton& barre = Courant();
    const TJeton& denominateur = Suivant(1);
    if (fraction && FEtapes && FRegles.Arithmetique == TArithmetique::Fractions &&
        barre.Genre == TGenreJeton::Operateur && barre.Operation == opDivision &&
        barre.ColleAvant && barre.Colle && denominateur.Genre == TGenreJeton::Nombre &&
        !denominateur.TropGrand && denominateur.Magnitude != 0 && denominateur.Magnitude < Limite) {
      FIndex += 2;
      return TRationnel::Fraction(entier, static_cast<std::int64_t>(denominateur.Magnitude));
    }
    return TRationnel(entier);
  }

  // Takes one of the numbers still available and returns the tiles it is made of (never none);
  // none (0) and a fault at that position if there is no such number, saying whether the number
  // was drawn, made by an earlier step (in steps only) or both.
  std::uint64_t Prendre(const TRationnel& valeur, int position) {
    for (std::size_t i = 0; i < FNbDisponibles; ++i) {
      if (FDisponibles[i].Valeur == valeur) {
        const std::uint64_t plaquettes = FDisponibles[i].Plaquettes;
        for (--FNbDisponibles; i < FNbDisponibles; ++i) {
          FDisponibles[i] = FDisponibles[i + 1];
        }
        return plaquettes;
      }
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
    return 0;
  }

  // The step, added to the answer's if the rules accept it.
  std::optional<TRationnel> Faire(const TRationnel& a, TOperation operation, const TRationnel& b,
                                  int position) {
    TEtapeSousRegles etape;
    if (FParDefaut) {
      const TEtapeSelonLesRegles entiere = Appliquer(a.Numerateur(), operation, b.Numerateur());
      etape = {entiere.Refus, entiere.Valeur};
    } else {
      etape = AppliquerSousRegles(FRegles, a, operation, b);
    }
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

  // Two numbers of an expression combined: the step their signs make of the operation (the signs
  // of a sum become a subtraction, those of a product the sign of its result), then judged; the
  // left one becomes the result, if the rules accept it.
  bool Combiner(TTerme& gauche, TOperation operation, const TTerme& droite, int position) {
    TRationnel x = gauche.Valeur;
    TRationnel y = droite.Valeur;
    TOperation faite = operation;
    bool negatif = false;
    if (gauche.Negatif || droite.Negatif) {
      if (operation == opAddition || operation == opSoustraction) {
        const bool droiteNegative = droite.Negatif != (operation == opSoustraction);
        if (gauche.Negatif == droiteNegative) {
          faite = opAddition;  // -(x + y) or x + y
          negatif = gauche.Negatif;
        } else {
          faite = opSoustraction;  // x - y, or -x + y as y - x
          if (gauche.Negatif) {
            std::swap(x, y);
          }
        }
      } else {
        negatif = gauche.Negatif != droite.Negatif;
      }
    }
    const std::optional<TRationnel> valeur = Faire(x, faite, y, position);
    if (!valeur) {
      return false;
    }
    gauche.Valeur = *valeur;
    gauche.Negatif = negatif;
    gauche.Pas = static_cast<int>(FReponse.Etapes.size()) - 1;
    return true;
  }

  // Whether the number's last step, a subtraction, could be taken the other way round, which
  // changes its sign; it then is.
  bool Retourner(TTerme& terme) {
    if (terme.Pas < 0) {
      return false;
    }
    TPasJoue& pas = FReponse.Etapes[static_cast<std::size_t>(terme.Pas)];
    if (pas.Operation != opSoustraction) {
      return false;
    }
    const TEtapeSousRegles inverse =
        AppliquerSousRegles(FRegles, pas.Droite, opSoustraction, pas.Gauche);
    if (inverse.Refus != TRefus::Aucun) {
      return false;
    }
    pas = {pas.Droite, opSoustraction, pas.Gauche, inverse.Valeur};
    terme.Valeur = inverse.Valeur;
    return true;
  }

  // The sign before a number or a parenthesis.
  void Nier(TTerme& terme) {
    if (terme.Negatif) {
      terme.Negatif = false;
    } else if (!Retourner(terme)) {
      terme.Negatif = true;
    }
  }

  static int Priorite(TOperation operation) {
    return operation == opMultiplication || operation == opDivision ? 2 : 1;
  }

  // An operand of a step: a tile or an earlier result, and the tiles it is made of.
  std::optional<TDisponible> OperandeDEtape(bool fraction) {
    const int position = Courant().Position;
    const std::optional<TRationnel> valeur = Nombre(fraction);
    if (!valeur) {
      return std::nullopt;
    }
    const std::uint64_t plaquettes = Prendre(*valeur, position);
    if (plaquettes == 0) {
      return std::nullopt;
    }
    return TDisponible{*valeur, plaquettes, false};
  }

  // "a op b = c", then the line's end. A first operand "n/d" followed by "=" is the step n / d.
  bool Etape() {
    const bool signe = Courant().Genre == TGenreJeton::Operateur;  // "-6/3 = -2"
    const std::optional<TDisponible> a =
        OperandeDEtape(Suivant(signe ? 4 : 3).Genre != TGenreJeton::Egal);
    if (!a) {
      return false;
    }
    if (Courant().Genre != TGenreJeton::Operateur) {
      IllisibleDansEtape(TIllisible::OperateurAttendu);
      return false;
    }
    const TJeton operateur = Courant();
    ++FIndex;
    const std::optional<TDisponible> b = OperandeDEtape(true);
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
    const std::optional<TRationnel> annonce = Nombre(true);
    if (!annonce) {
      return false;
    }
    if (Courant().Genre != TGenreJeton::FinDeLigne && Courant().Genre != TGenreJeton::Fin) {
      IllisibleDansEtape(TIllisible::FinDeLigneAttendue);
      return false;
    }
    const std::optional<TRationnel> valeur =
        Faire(a->Valeur, operateur.Operation, b->Valeur, operateur.Position);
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
    FDisponibles[FNbDisponibles++] = {*valeur, a->Plaquettes | b->Plaquettes, false};
    Conclure(*valeur);
    return true;
  }

  void Conclure(const TRationnel& valeur) {
    FReponse.ValeurExacte = valeur;
    FReponse.Valeur = valeur.EstEntier() ? valeur.Numerateur() : 0;
  }

 public:
  // Under every tile, once the answer is read: the first tile it leaves out, in the draw's
  // order, or the first tile of a result it leaves out.
  void VerifierToutesUtilisees() {
    if (!FReponse.Valide() || FRegles.Usage != TUsagePlaquettes::Toutes || FNbDisponibles == 0) {
      return;
    }
    const auto fin = FDisponibles.begin() + static_cast<std::ptrdiff_t>(FNbDisponibles);
    const auto plaquette = std::find_if(FDisponibles.begin(), fin,
                                        [](const TDisponible& d) { return d.EstPlaquette; });
    TRationnel oubliee = plaquette != fin ? plaquette->Valeur : TRationnel();
    const TDisponible& reste = FDisponibles.front();
    if (plaquette == fin &&
        std::find(FPlaquettes.begin(), FPlaquettes.end(), reste.Valeur) != FPlaquettes.end()) {
      // A result of a tile's value, used in its place where the steps name it: the tile is what
      // the answer leaves out.
      oubliee = reste.Valeur;
    } else if (plaquette == fin) {
      const std::uint64_t tuiles = reste.Plaquettes;
      for (std::size_t i = 0; i < FPlaquettes.size(); ++i) {
        if ((tuiles >> i) & 1) {
          oubliee = FPlaquettes[i];
          break;
        }
      }
    }
    FReponse.Faute.Genre = TGenreFaute::PlaquetteInutilisee;
    FReponse.Faute.Position = FJetons[FNbJetons - 1].Position;
    FReponse.Faute.Nombre = oubliee;
  }

 private:
  std::array<TJeton, MaxJetons> FJetons;  // the first FNbJetons, the last the end
  std::size_t FNbJetons;
  std::size_t FIndex = 0;
  const TPlaquettes& FPlaquettes;
  const TRegles& FRegles;
  bool FParDefaut;
  bool FEtapes;
  // The tiles not yet used, and in steps the results: each step takes two and makes one.
  std::array<TDisponible, MaxPlaquettes> FDisponibles;
  std::size_t FNbDisponibles = 0;
  int FPositionDuSigne = 0;  // the first sign read, under negative steps
  TReponseLue& FReponse;     // the caller's, written in place
};

// Whether the text has more than MaxCaracteresReponse characters, counting at most one more.
bool TropLongue(std::string_view texte) {
  if (texte.size() <= static_cast<std::size_t>(MaxCaracteresReponse)) {
    return false;  // no more characters than bytes
  }
  int nb = 0;
  for (const char c : texte) {
    // A character starts at every byte but UTF-8's continuation bytes.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++nb > MaxCaracteresReponse) {
      return true;
    }
  }
  return false;
}

}  // namespace

TReponseLue LireReponse(std::string_view reponse, const TTirage& tirage) {
  return LireReponse(reponse, tirage, TRegles{});
}

TReponseLue LireReponse(std::string_view reponse, const TTirage& tirage, const TRegles& regles) {
  TReponseLue lue;
  if (TropLongue(reponse)) {
    lue.Faute.Genre = TGenreFaute::Illisible;
    lue.Faute.Position = MaxCaracteresReponse + 1;
    lue.Faute.Lecture = TIllisible::ReponseTropLongue;
    return lue;
  }
  const bool etapes = reponse.find('=') != std::string_view::npos;
  TLecteur lecteur(reponse, tirage, regles, etapes, lue);
  if (etapes) {
    lecteur.Etapes();
  } else {
    lecteur.Expression();
  }
  lecteur.VerifierToutesUtilisees();
  return lue;
}

std::string TexteOperation(const TPasJoue& pas) {
  return pas.Gauche.Texte() + Symbole(pas.Operation) + pas.Droite.Texte();
}

}  // namespace torvanel
