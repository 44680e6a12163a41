#include "ui/qt/FFenetreQt.h"

#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QPalette>
#include <QScreen>

#include <exception>
#include <limits>

#include "common/UReglagesRegionaux.h"
#include "ui/qt/FFenetreJeuQt.h"

namespace torvanel {

namespace {

// The form was designed for a 365 x 470 window including the frame of Windows (8-pixel borders
// and a 31-pixel caption); the controls are placed in the area inside it. Its place on the
// screen is left to the window manager, or to Qt, which centres it: a place fixed in pixels
// would put part of it off a small or scaled screen.
constexpr QSize TailleInterieure(365 - 2 * 8, 470 - 31 - 8);

// The band below the pager row, which ends at 341: the expression of the solution shown, the
// two check boxes side by side, then the best result, in bold, with room for a second line
// should huge values need one. The band's texts are the size of the target's label.
constexpr QRect PlaceExpression(16, 347, 321, 23);
constexpr QPoint PlaceCases(16, 375);
constexpr int EcartCases = 16;
// The best result leaves the end of its row to "Jouer"; it wraps to its second line sooner.
constexpr QRect PlaceMeilleurResultat(16, 398, 241, 30);
constexpr QRect PlaceJouer(264, 398, 73, 23);
constexpr int HauteurBande = 13;

// A label ends at least this far before the box it names, and is condensed no further than this
// percentage of its font's width to do so.
constexpr int EcartEtiquette = 2;
constexpr int EtirementMinimal = 85;

// "MS Sans Serif" is a Windows font; where it is missing, Liberation Sans stands in for it, at the
// same metrics as the Arial family that Windows itself substitutes. Each font names both, so
// that it never depends on when it first resolves its family.
const QStringList Familles = {"MS Sans Serif", "Liberation Sans"};

const QColor Sarcelle(0, 128, 128);

// Qt keeps 2 pixels of its own inside each side of a box's frame, which leaves the 41-pixel
// counters room for five digits of their font. Three of those pixels given back make room for
// six (181650 solutions for 2 2 2 2 2 2 -> 4), the text still a pixel clear of the frame.
constexpr QMargins MargesCompteur(-1, 0, -2, 0);

}  // namespace

TFenetreQt::TFenetreQt(TForm1::THorloge horloge)
    : plaquette(Plaquettes()),
      Label1(Etiquette("Label1", {16, 56, 115, 16}, tr("Résultat à atteindre"), {13, false}, 144)),
      Cible(Boite("Cible", {144, 48, 57, 28}, "101", {16, true})),
      boutonResoudre(Bouton("boutonResoudre", {16, 96, 321, 33}, tr("Rechercher les solutions"),
                            {16, true}, &TForm1::boutonResoudreClick)),
      Memo1(Memo("Memo1", {16, 136, 321, 177}, {19, true})),
      boutonPrecedent(Bouton("boutonPrecedent", {16, 320, 33, 17}, "<", {11, true},
                             &TForm1::boutonPrecedentClick)),
      boutonSuivant(
          Bouton("boutonSuivant", {56, 320, 33, 17}, ">", {11, true}, &TForm1::boutonSuivantClick)),
      Label3(Etiquette("Label3", {96, 320, 49, 13}, tr("solution n°"), {11, false}, 152)),
      NumSolution(Boite("NumSolution", {152, 320, 41, 21}, "0", {11, false})),
      Label2(Etiquette("Label2", {200, 320, 14, 13}, tr("sur"), {11, false}, 216)),
      TotalSolutions(Boite("TotalSolutions", {216, 320, 41, 21}, "0", {11, false})),
      Expression(LigneExpression()),
      caseCalculsDistincts(CaseACocher("caseCalculsDistincts", PlaceCases, tr("Calculs distincts"),
                                       &TForm1::caseCalculsDistinctsClick)),
      casePlusSimples(
          CaseACocher("casePlusSimples",
                      {caseCalculsDistincts->geometry().right() + 1 + EcartCases, PlaceCases.y()},
                      tr("Les plus simples d'abord"), &TForm1::casePlusSimplesClick)),
      MeilleurResultat(LigneMeilleurResultat()),
      boutonJouer(new QPushButton(tr("Jouer"), this)),
      actionReglesParDefaut(new QAction(tr("Revenir aux règles par défaut"), this)),
      FPlaquettes(Adaptateurs()),
      FCible(Cible),
      FNumSolution(NumSolution),
      FTotalSolutions(TotalSolutions),
      FMemo(Memo1),
      FAvertissement(this),
      FMeilleurResultat(MeilleurResultat),
      FCalculsDistincts(caseCalculsDistincts),
      FPlusSimples(casePlusSimples),
      FExpression(Expression),
      FForm1({.plaquette = {&FPlaquettes[0], &FPlaquettes[1], &FPlaquettes[2], &FPlaquettes[3],
                            &FPlaquettes[4], &FPlaquettes[5]},
              .Cible = &FCible,
              .NumSolution = &FNumSolution,
              .TotalSolutions = &FTotalSolutions,
              .Memo1 = &FMemo,
              .Avertissement = &FAvertissement,
              .MeilleurResultat = &FMeilleurResultat,
              .caseCalculsDistincts = &FCalculsDistincts,
              .casePlusSimples = &FPlusSimples,
              .Expression = &FExpression},
             std::move(horloge)) {
  setWindowTitle(tr("Torvanel !"));
  setWindowIcon(QIcon(":/torvanel.png"));
  setFont(Police({16, true}));
  setFixedSize(TailleInterieure);

  Memo1->setPlainText(Accueil().join('\n'));
  for (QLineEdit* boite : {NumSolution, TotalSolutions}) {
    boite->setReadOnly(true);
    boite->setFocusPolicy(Qt::ClickFocus);
    boite->setTextMargins(MargesCompteur);
  }
  // Enter in any of the seven boxes asks for the search, the window's one action.
  for (QLineEdit* boite : {plaquette[0], plaquette[1], plaquette[2], plaquette[3], plaquette[4],
                           plaquette[5], Cible}) {
    connect(boite, &QLineEdit::returnPressed, this,
            [this] { Executer(&TForm1::boutonResoudreClick); });
  }
  boutonJouer->setObjectName("boutonJouer");
  boutonJouer->setGeometry(PlaceJouer);
  boutonJouer->setFont(Police({HauteurBande, true}));
  boutonJouer->setAutoDefault(true);
  connect(boutonJouer, &QPushButton::clicked, this, &TFenetreQt::OuvrirJeu);
  actionReglesParDefaut->setObjectName("actionReglesParDefaut");
  actionReglesParDefaut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  actionReglesParDefaut->setEnabled(false);
  connect(actionReglesParDefaut, &QAction::triggered, this, &TFenetreQt::RevenirAuxReglesParDefaut);
  addAction(actionReglesParDefaut);
  setContextMenuPolicy(Qt::ActionsContextMenu);
  NommerPourLesLecteursDEcran();
  OrdonnerLaTabulation();
  plaquette[0]->setFocus();
  // The context the behaviour's texts are marked with.
  FForm1.DefinirTraduction(
      [](const char* texte) { return QCoreApplication::translate("TForm1", texte).toStdString(); });
  LireSeparateurDecimal();
}

// The memo's first lines, each exactly as written: several end with a space, and the sentence is
// wrapped to the memo, in the translation as in the original.
QStringList TFenetreQt::Accueil() {
  const QString phrase =
      tr("Entrez ci-dessus six valeurs (les \n"
         "plaquettes), choisissez une \n"
         "valeur cible et appuyez sur le \n"
         "bouton de recherche des \n"
         "solutions.");
  return QStringList{tr("Torvanel !"), QString(32, '-')} + phrase.split('\n');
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

// What a screen reader says of each control that takes input or shows a value: the boxes are
// named after what they hold, the buttons and check boxes by their own texts.
void TFenetreQt::NommerPourLesLecteursDEcran() {
  for (int i = 0; i < MaxPlaquettes; ++i) {
    plaquette[i]->setAccessibleName(tr("Plaquette %1").arg(i + 1));
  }
  Cible->setAccessibleName(Label1->text());
  NumSolution->setAccessibleName(tr("Solution affichée"));
  TotalSolutions->setAccessibleName(tr("Nombre de solutions"));
  Memo1->setAccessibleName(tr("Rapport et étapes"));
  Expression->setAccessibleName(tr("Expression de la solution affichée"));
  for (QAbstractButton* bouton : std::initializer_list<QAbstractButton*>{
           boutonResoudre, boutonPrecedent, boutonSuivant, caseCalculsDistincts, casePlusSimples,
           boutonJouer}) {
    bouton->setAccessibleName(bouton->text());
  }
}

// The tiles, the target, the search button, "<" and ">", the check boxes, the expression, which
// the keyboard reaches to read or copy, then "Jouer".
void TFenetreQt::OrdonnerLaTabulation() {
  QWidget* ordre[] = {
      plaquette[0],         plaquette[1],    plaquette[2],   plaquette[3],    plaquette[4],
      plaquette[5],         Cible,           boutonResoudre, boutonPrecedent, boutonSuivant,
      caseCalculsDistincts, casePlusSimples, Expression,     boutonJouer};
  for (std::size_t i = 1; i < std::size(ordre); ++i) {
    setTabOrder(ordre[i - 1], ordre[i]);
  }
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

QPushButton* TFenetreQt::Bouton(const char* nom, QRect place, const QString& texte, TPolice police,
                                void (TForm1::*gestionnaire)()) {
  auto* bouton = new QPushButton(texte, this);
  bouton->setObjectName(nom);
  bouton->setGeometry(place);
  bouton->setFont(Police(police));
  bouton->setAutoDefault(true);  // Enter presses the focused button, as Space does
  connect(bouton, &QPushButton::clicked, this, [this, gestionnaire] { Executer(gestionnaire); });
  return bouton;
}

// Sized to its text, which the translation may lengthen.
QCheckBox* TFenetreQt::CaseACocher(const char* nom, QPoint place, const QString& texte,
                                   void (TForm1::*gestionnaire)()) {
  auto* caseACocher = new QCheckBox(texte, this);
  caseACocher->setObjectName(nom);
  caseACocher->setFont(Police({HauteurBande, false}));
  caseACocher->adjustSize();
  caseACocher->move(place);
  connect(caseACocher, &QCheckBox::toggled, this, [this, gestionnaire] { Executer(gestionnaire); });
  return caseACocher;
}

// Sized to its text from its place, since the stand-in font is a little wider than the one the
// form was drawn with. A translation too long for the room before the box it names is set a
// little narrower rather than run into it ("solution no." is a pixel too wide at 1x).
QLabel* TFenetreQt::Etiquette(const char* nom, QRect place, const QString& texte, TPolice police,
                              int boiteSuivante) {
  auto* etiquette = new QLabel(texte, this);
  etiquette->setObjectName(nom);
  etiquette->setGeometry(place);
  etiquette->setFont(Police(police));
  etiquette->adjustSize();
  const int placeLibre = boiteSuivante - EcartEtiquette - place.x();
  for (int etirement = 99; etiquette->width() > placeLibre && etirement >= EtirementMinimal;
       --etirement) {
    QFont etroite = etiquette->font();
    etroite.setStretch(etirement);
    etiquette->setFont(etroite);
    etiquette->adjustSize();
  }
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

// Read-only, but its text can be selected and copied, with the mouse or from the keyboard.
QLineEdit* TFenetreQt::LigneExpression() {
  QLineEdit* ligne = Boite("Expression", PlaceExpression, "", {HauteurBande, false});
  ligne->setReadOnly(true);
  ligne->setFocusPolicy(Qt::StrongFocus);
  return ligne;
}

QLabel* TFenetreQt::LigneMeilleurResultat() {
  auto* ligne = new QLabel(this);
  ligne->setObjectName("MeilleurResultat");
  ligne->setGeometry(PlaceMeilleurResultat);
  ligne->setFont(Police({HauteurBande, true}));
  ligne->setTextFormat(Qt::PlainText);
  ligne->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ligne->setWordWrap(true);
  ligne->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return ligne;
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

TFenetreQt::~TFenetreQt() = default;

void TFenetreQt::OuvrirJeu() {
  if (!FenetreJeu) {
    // A window of its own, with no parent for the window manager to hand the focus back to; the
    // main window owns it and closes it with itself.
    FenetreJeu = std::make_unique<TFenetreJeuQt>(
        [this](const TTirage& tirage, const TRegles& regles) { VoirSolutions(tirage, regles); });
    FenetreJeu->Placer(*this);
  }
  FenetreJeu->show();
  FenetreJeu->raise();
  FenetreJeu->activateWindow();
}

void TFenetreQt::Jouer(int nbGrandes, std::uint64_t graine) {
  OuvrirJeu();
  FenetreJeu->Commencer(nbGrandes, graine);
}

void TFenetreQt::VoirSolutions(const TTirage& tirage, const TRegles& regles) {
  // The rules' tiles fill the first boxes; the others, which the search does not read, are left
  // empty and greyed out, in their places.
  FForm1.DefinirRegles(regles);
  for (std::size_t i = 0; i < plaquette.size(); ++i) {
    const bool lue = static_cast<int>(i) < regles.NbPlaquettes;
    plaquette[i]->setText(
        lue && i < tirage.Plaquettes.size() ? QString::number(tirage.Plaquettes[i]) : QString());
    plaquette[i]->setEnabled(lue);
  }
  Cible->setText(QString::number(tirage.Cible));
  actionReglesParDefaut->setEnabled(regles != TRegles{});
  Executer(&TForm1::boutonResoudreClick);
  raise();
  activateWindow();
}

void TFenetreQt::RevenirAuxReglesParDefaut() {
  FForm1.DefinirRegles(TRegles{});
  QLineEdit* vide = nullptr;
  for (QLineEdit* boite : plaquette) {
    boite->setEnabled(true);
    if (vide == nullptr && boite->text().isEmpty()) {
      vide = boite;
    }
  }
  actionReglesParDefaut->setEnabled(false);
  if (vide != nullptr) {
    vide->setFocus();
  }
}

void TFenetreQt::closeEvent(QCloseEvent* evenement) {
  if (FenetreJeu) {
    FenetreJeu->Fermer();
  }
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
