#include "ui/qt/FFenetreQt.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>

#include <exception>
#include <limits>

#include "ui/UReglagesRegionaux.h"

namespace torvanel {

namespace {

// The form was designed for a 365 x 470 window including the frame of Windows (8-pixel borders
// and a 31-pixel caption); the controls are placed in the area inside it.
constexpr QSize TailleInterieure(365 - 2 * 8, 470 - 31 - 8);
constexpr QPoint PositionFenetre(321, 151);

// "MS Sans Serif" is a Windows font; where it is missing, Liberation Sans stands in for it, at the
// same metrics as the Arial family that Windows itself substitutes. Each font names both, so
// that it never depends on when it first resolves its family.
const QStringList Familles = {"MS Sans Serif", "Liberation Sans"};

const QColor Sarcelle(0, 128, 128);

// Qt keeps 2 pixels of its own inside each side of a box's frame, which leaves the 41-pixel
// counters room for five digits of their font. Three of those pixels given back make room for
// six (181650 solutions for 2 2 2 2 2 2 -> 4), the text still a pixel clear of the frame.
constexpr QMargins MargesCompteur(-1, 0, -2, 0);

const char* const Accueil[] = {
    "Torvanel !",
    "--------------------------------",
    "Entrez ci-dessus six valeurs (les ",
    "plaquettes), choisissez une ",
    "valeur cible et appuyez sur le ",
    "bouton de recherche des ",
    "solutions.",
};

}  // namespace

TFenetreQt::TFenetreQt(TForm1::THorloge horloge)
    : plaquette(Plaquettes()),
      Label1(Etiquette("Label1", {16, 56, 115, 16}, "Résultat à atteindre", {13, false})),
      Cible(Boite("Cible", {144, 48, 57, 28}, "101", {16, true})),
      boutonResoudre(Bouton("boutonResoudre", {16, 96, 321, 33}, "Rechercher les solutions",
                            {16, true}, &TForm1::boutonResoudreClick)),
      Memo1(Memo("Memo1", {16, 136, 321, 177}, {19, true})),
      boutonPrecedent(Bouton("boutonPrecedent", {16, 320, 33, 17}, "<", {11, true},
                             &TForm1::boutonPrecedentClick)),
      boutonSuivant(
          Bouton("boutonSuivant", {56, 320, 33, 17}, ">", {11, true}, &TForm1::boutonSuivantClick)),
      Label3(Etiquette("Label3", {96, 320, 49, 13}, "solution n°", {11, false})),
      NumSolution(Boite("NumSolution", {152, 320, 41, 21}, "0", {11, false})),
      Label2(Etiquette("Label2", {200, 320, 14, 13}, "sur", {11, false})),
      TotalSolutions(Boite("TotalSolutions", {216, 320, 41, 21}, "0", {11, false})),
      FPlaquettes(Adaptateurs()),
      FCible(Cible),
      FNumSolution(NumSolution),
      FTotalSolutions(TotalSolutions),
      FMemo(Memo1),
      FAvertissement(this),
      FForm1({{&FPlaquettes[0], &FPlaquettes[1], &FPlaquettes[2], &FPlaquettes[3], &FPlaquettes[4],
               &FPlaquettes[5]},
              &FCible,
              &FNumSolution,
              &FTotalSolutions,
              &FMemo,
              &FAvertissement},
             std::move(horloge)) {
  setWindowTitle("Torvanel !");
  setWindowIcon(QIcon(":/torvanel.png"));
  setFont(Police({16, true}));
  setFixedSize(TailleInterieure);
  move(PositionFenetre);

  for (const char* ligne : Accueil) {
    Memo1->appendPlainText(ligne);
  }
  for (QLineEdit* boite : {NumSolution, TotalSolutions}) {
    boite->setReadOnly(true);
    boite->setFocusPolicy(Qt::ClickFocus);
    boite->setTextMargins(MargesCompteur);
  }

  // Tab order: the tiles, the target, the search button, then "<" and ">".
  QWidget* ordre[] = {plaquette[0], plaquette[1], plaquette[2],   plaquette[3],    plaquette[4],
                      plaquette[5], Cible,        boutonResoudre, boutonPrecedent, boutonSuivant};
  for (std::size_t i = 1; i < std::size(ordre); ++i) {
    setTabOrder(ordre[i - 1], ordre[i]);
  }
  plaquette[0]->setFocus();
  LireSeparateurDecimal();
}

std::array<QLineEdit*, MaxPlaquettes> TFenetreQt::Plaquettes() {
  std::array<QLineEdit*, MaxPlaquettes> boites;
  for (int i = 0; i < MaxPlaquettes; ++i) {
    const QString nom = QString("plaquette_%1").arg(i);
    boites[i] =
        Boite(nom.toUtf8().constData(), {16 + 48 * i, 16, 41, 28}, QString::number(i), {16, true});
  }
  return boites;
}

std::array<TEditQt, MaxPlaquettes> TFenetreQt::Adaptateurs() {
  return {TEditQt(plaquette[0]), TEditQt(plaquette[1]), TEditQt(plaquette[2]),
          TEditQt(plaquette[3]), TEditQt(plaquette[4]), TEditQt(plaquette[5])};
}

QFont TFenetreQt::Police(TPolice police) {
  QFont resultat;
  resultat.setFamilies(Familles);
  resultat.setPixelSize(police.hauteur);
  resultat.setBold(police.gras);
  return resultat;
}

QLineEdit* TFenetreQt::Boite(const char* nom, QRect place, const QString& texte, TPolice police) {
  auto* boite = new QLineEdit(texte, this);
  boite->setObjectName(nom);
  boite->setMaxLength(std::numeric_limits<int>::max());  // a long paste is read whole, not cut
  boite->setGeometry(place);
  boite->setFont(Police(police));
  return boite;
}

QPushButton* TFenetreQt::Bouton(const char* nom, QRect place, const char* texte, TPolice police,
                                void (TForm1::*gestionnaire)()) {
  auto* bouton = new QPushButton(texte, this);
  bouton->setObjectName(nom);
  bouton->setGeometry(place);
  bouton->setFont(Police(police));
  bouton->setAutoDefault(true);  // Enter presses the focused button, as Space does
  connect(bouton, &QPushButton::clicked, this, [this, gestionnaire] { Executer(gestionnaire); });
  return bouton;
}

QLabel* TFenetreQt::Etiquette(const char* nom, QRect place, const char* texte, TPolice police) {
  auto* etiquette = new QLabel(texte, this);
  etiquette->setObjectName(nom);
  etiquette->setGeometry(place);
  etiquette->setFont(Police(police));
  // Sized to its text from its place, since the stand-in font is a little wider than the one
  // the form was drawn with.
  etiquette->adjustSize();
  etiquette->move(place.topLeft());
  return etiquette;
}

QPlainTextEdit* TFenetreQt::Memo(const char* nom, QRect place, TPolice police) {
  auto* memo = new QPlainTextEdit(this);
  memo->setObjectName(nom);
  memo->setGeometry(place);
  memo->setFont(Police(police));
  memo->setFocusPolicy(Qt::ClickFocus);
  QPalette couleurs = memo->palette();
  couleurs.setColor(QPalette::Text, Sarcelle);
  memo->setPalette(couleurs);
  return memo;
}

void TFenetreQt::Executer(void (TForm1::*gestionnaire)()) {
  try {
    (FForm1.*gestionnaire)();
  } catch (const std::exception& echec) {
    MontrerMessage(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                   QString::fromLocal8Bit(echec.what()), font());
  }
}

void TFenetreQt::LireSeparateurDecimal() {
  FForm1.DefinirSeparateurDecimal(SeparateurDecimalRegional());
}

void TFenetreQt::closeEvent(QCloseEvent* evenement) {
  FForm1.FormClose();
  QWidget::closeEvent(evenement);
}

void TFenetreQt::changeEvent(QEvent* evenement) {
  // The system announces a change of the regional settings.
  if (evenement->type() == QEvent::LocaleChange) {
    LireSeparateurDecimal();
  }
  QWidget::changeEvent(evenement);
}

}  // namespace torvanel
