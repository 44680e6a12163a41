#include "ui/qt/FFenetreJeuQt.h"

#include <QClipboard>
#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSignalBlocker>
#include <QStyle>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace torvanel {

namespace {

// The clock is read four times a second, so that the seconds shown change within a quarter of a
// second of the true ones.
constexpr int IntervalleChrono = 250;

constexpr int HauteurPlaquette = 24;
constexpr int HauteurResultat = 18;
constexpr int HauteurCible = 30;
constexpr int HauteurHorloge = 20;
// The answer box holds the five steps of the longest simplest calculation and the empty line
// after them from which Enter answers. The verdict holds its nine lines at most (the answer's,
// the hints taken, the best possible, the simplest on one line and its five steps) in the place
// where the hints, two lines at first and seven at most, show during the game; it grows for
// wrapped lines. Where the screen is too short for it all, it scrolls within no fewer than three.
constexpr int LignesReponse = 6;
constexpr int LignesIndices = 2;
constexpr int LignesVerdict = 9;
constexpr int LignesVerdictAuMoins = 3;

// The record's keys under the settings of the application, and where they were kept when it named
// no organisation: under Qt's name for none.
constexpr const char* ClesDuRecord[] = {"jeu/parties", "jeu/points", "jeu/exacts", "jeu/secondes"};
constexpr const char* OrganisationInconnue = "Unknown Organization";
// The clock chosen, in seconds (0: none), and the longest that can be chosen.
constexpr const char* CleHorloge = "jeu/horloge";
constexpr int SecondesAuPlus = 3600;

// The height of a box that shows that many lines of its font with nothing to scroll: the box
// offers to scroll unless a margin and a pixel more are left below the last line and its own
// margin.
int HauteurDeLignes(const QPlainTextEdit& boite, int lignes) {
  const qreal marge = boite.document()->documentMargin();
  return static_cast<int>(
             std::ceil(QFontMetricsF(boite.font()).lineSpacing() * lignes + 3 * marge)) +
         1 + 2 * boite.frameWidth();
}

// How many lines the box shows its text on at that width, each wrapped as the box wraps it.
int LignesAffichees(const QPlainTextEdit& boite, int largeur) {
  const qreal place = largeur - 2 * boite.frameWidth() - 2 * boite.document()->documentMargin();
  int lignes = 0;
  for (QTextBlock bloc = boite.document()->begin(); bloc.isValid(); bloc = bloc.next()) {
    QTextLayout mise(bloc.text(), boite.font());
    mise.setTextOption(boite.document()->defaultTextOption());
    mise.beginLayout();
    int lignesDuBloc = 0;
    for (QTextLine ligne = mise.createLine(); ligne.isValid(); ligne = mise.createLine()) {
      ligne.setLineWidth(place);
      ++lignesDuBloc;
    }
    mise.endLayout();
    lignes += std::max(lignesDuBloc, 1);
  }
  return lignes;
}

// The frame that the window manager puts around a window, once it has.
QMargins Cadre(const QWidget& fenetre) {
  const QRect dehors = fenetre.frameGeometry();
  const QRect dedans = fenetre.geometry();
  return {dedans.left() - dehors.left(), dedans.top() - dehors.top(),
          dehors.right() - dedans.right(), dehors.bottom() - dedans.bottom()};
}

}  // namespace

std::string TChoixQt::Texte() const {
  return std::to_string(FChoix->value());
}

void TChoixQt::DefinirTexte(const std::string& texte) {
  FChoix->setValue(QString::fromStdString(texte).toInt());
}

std::string TChoixJeuQt::Texte() const {
  return FChoix->currentData().toString().toStdString();
}

// The game a draw was made of is shown, not chosen: its clock stays as it is.
void TChoixJeuQt::DefinirTexte(const std::string& texte) {
  const QSignalBlocker sansChoix(FChoix);
  const int rang = FChoix->findData(QString::fromStdString(texte));
  if (rang >= 0) {
    FChoix->setCurrentIndex(rang);
  }
}

TRecordQSettings::TRecordQSettings() {
  QSettings reglages;
  const QSettings ancien(OrganisationInconnue, QCoreApplication::applicationName());
  if (reglages.contains(ClesDuRecord[0]) || !ancien.contains(ClesDuRecord[0])) {
    return;
  }
  for (const char* cle : ClesDuRecord) {
    if (ancien.contains(cle)) {
      reglages.setValue(cle, ancien.value(cle));
    }
  }
}

TRecord TRecordQSettings::Lire() const {
  const QSettings reglages;
  return {reglages.value(ClesDuRecord[0], 0).toInt(), reglages.value(ClesDuRecord[1], 0).toInt(),
          reglages.value(ClesDuRecord[2], 0).toInt(),
          reglages.value(ClesDuRecord[3], 0.0).toDouble()};
}

void TRecordQSettings::Ecrire(const TRecord& record) {
  QSettings reglages;
  reglages.setValue(ClesDuRecord[0], record.Parties);
  reglages.setValue(ClesDuRecord[1], record.Points);
  reglages.setValue(ClesDuRecord[2], record.Exacts);
  reglages.setValue(ClesDuRecord[3], record.Secondes);
}

TFenetreJeuQt::TFenetreJeuQt(TFormJeu::TVoirSolutions voir, QWidget* parent,
                             TFormJeu::THorloge horloge)
    : QWidget(parent, Qt::Window),
      Jeu(new QComboBox(this)),
      NbGrandes(new QSpinBox(this)),
      Secondes(new QSpinBox(this)),
      boutonTirer(Bouton("boutonTirer", tr("Tirer"), &TFormJeu::boutonTirerClick)),
      boutonPartieDuJour(new QPushButton(tr("Partie du jour"), this)),
      Nombres{BoutonATaper("plaquette_0", HauteurPlaquette),
              BoutonATaper("plaquette_1", HauteurPlaquette),
              BoutonATaper("plaquette_2", HauteurPlaquette),
              BoutonATaper("plaquette_3", HauteurPlaquette),
              BoutonATaper("plaquette_4", HauteurPlaquette),
              BoutonATaper("plaquette_5", HauteurPlaquette),
              BoutonATaper("resultat_0", HauteurResultat),
              BoutonATaper("resultat_1", HauteurResultat),
              BoutonATaper("resultat_2", HauteurResultat),
              BoutonATaper("resultat_3", HauteurResultat),
              BoutonATaper("resultat_4", HauteurResultat)},
      Operations{BoutonATaper("boutonPlus", HauteurResultat),
                 BoutonATaper("boutonMoins", HauteurResultat),
                 BoutonATaper("boutonFois", HauteurResultat),
                 BoutonATaper("boutonDivise", HauteurResultat)},
      boutonAnnulerEtape(
          Bouton("boutonAnnulerEtape", tr("Annuler"), &TFormJeu::boutonAnnulerEtapeClick)),
      boutonRecommencer(
          Bouton("boutonRecommencer", tr("Recommencer"), &TFormJeu::boutonRecommencerClick)),
      Cible(Grand("Cible", HauteurCible)),
      Graine(new QLabel(this)),
      Horloge(Grand("Horloge", HauteurHorloge)),
      Reponse(new QPlainTextEdit(this)),
      boutonRepondre(Bouton("boutonRepondre", tr("Répondre"), &TFormJeu::ReponseValidee)),
      boutonIndice(Bouton("boutonIndice", tr("Indice"), &TFormJeu::boutonIndiceClick)),
      IndicesOuVerdict(new QStackedWidget(this)),
      Indices(Texte("Indices", LignesIndices)),
      Verdict(Texte("Verdict", LignesVerdict)),
      boutonVoirSolutions(Bouton("boutonVoirSolutions", tr("Voir toutes les solutions"),
                                 &TFormJeu::boutonVoirSolutionsClick)),
      boutonPartager(new QPushButton(tr("Partager"), this)),
      Record(new QLabel(this)),
      boutonEffacerRecord(Bouton("boutonEffacerRecord", tr("Effacer le record"),
                                 &TFormJeu::boutonEffacerRecordClick)),
      Chrono(new QTimer(this)),
      FJeu(Jeu),
      FNbGrandes(NbGrandes),
      FSecondes(Secondes),
      FNombres(AdaptateursDesNombres()),
      FOperations(AdaptateursDesOperations()),
      FCible(Cible),
      FGraine(Graine),
      FHorloge(Horloge),
      FReponse(Reponse),
      FIndices(Indices),
      FVerdict(Verdict),
      FRecord(Record),
      FQuestion(this),
      FForm({.Jeu = &FJeu,
             .NbGrandes = &FNbGrandes,
             .Secondes = &FSecondes,
             .Plaquettes = {&FNombres[0], &FNombres[1], &FNombres[2], &FNombres[3], &FNombres[4],
                            &FNombres[5]},
             .Cible = &FCible,
             .Graine = &FGraine,
             .Horloge = &FHorloge,
             .Reponse = &FReponse,
             .Indices = &FIndices,
             .Verdict = &FVerdict,
             .Record = &FRecord,
             .Nombres = {&FNombres[0], &FNombres[1], &FNombres[2], &FNombres[3], &FNombres[4],
                         &FNombres[5], &FNombres[6], &FNombres[7], &FNombres[8], &FNombres[9],
                         &FNombres[10]},
             .Operations = {&FOperations[0], &FOperations[1], &FOperations[2], &FOperations[3]},
             .MemoireRecord = &FMemoireRecord,
             .Question = &FQuestion},
            std::move(voir), std::move(horloge)) {
  setWindowTitle(tr("Torvanel ! Jouer"));
  setObjectName("FenetreJeu");
  FForm.DefinirTraduction([](const char* texte) {
    return QCoreApplication::translate("TFormJeu", texte).toStdString();
  });
  Preparer();
  Actualiser();
}

void TFenetreJeuQt::Preparer() {
  // The games offered, each named in the window's language, its draw's name as its data; each
  // chosen sets the clock to its own, and only the British ones let the large tiles be chosen.
  Jeu->setObjectName("Jeu");
  for (const TJeu jeu : JeuxOfferts) {
    Jeu->addItem(QCoreApplication::translate("TFormJeu", NomsDesJeux[static_cast<int>(jeu)]),
                 QString(DescriptionDuJeu(jeu).Nom));
  }
  connect(Jeu, &QComboBox::currentIndexChanged, this,
          [this] { Executer([this] { FForm.JeuChoisi(); }); });
  NbGrandes->setObjectName("NbGrandes");
  NbGrandes->setRange(0, MaxGrandesPlaquettes);
  NbGrandes->setValue(2);
  // Steps of 15 s, "sans limite" below the shortest; any number typed in.
  Secondes->setObjectName("Secondes");
  Secondes->setRange(0, SecondesAuPlus);
  Secondes->setSingleStep(15);
  Secondes->setSuffix(
      QCoreApplication::translate("TFormJeu", TexteSecondesRestantes).arg(QString()));
  Secondes->setSpecialValueText(QCoreApplication::translate("TFormJeu", TexteSansLimite));
  Secondes->setValue(QSettings().value(CleHorloge, SecondesParDefaut).toInt());
  connect(Secondes, &QSpinBox::valueChanged, this,
          [](int secondes) { QSettings().setValue(CleHorloge, secondes); });
  boutonPartager->setObjectName("boutonPartager");
  boutonPartager->setAutoDefault(true);
  connect(boutonPartager, &QPushButton::clicked, this, [this] {
    QGuiApplication::clipboard()->setText(QString::fromStdString(FForm.TexteDuPartage()));
    const QString copie = QCoreApplication::translate("TFormJeu", TexteCopie);
    boutonPartager->setAccessibleDescription(copie);
    QToolTip::showText(boutonPartager->mapToGlobal(QPoint(0, boutonPartager->height())), copie,
                       boutonPartager);
  });
  boutonPartieDuJour->setObjectName("boutonPartieDuJour");
  boutonPartieDuJour->setAutoDefault(true);
  connect(boutonPartieDuJour, &QPushButton::clicked, this,
          [this] { CommencerPartieDuJour(QDate::currentDate()); });
  Graine->setObjectName("Graine");
  Reponse->setObjectName("Reponse");
  Record->setObjectName("Record");
  // Room for the longest seed of each game, or the last daily game, so that a new game never has
  // to widen the window.
  const QString plusGrande = "18446744073709551615";
  int titre = std::max(Graine->fontMetrics().horizontalAdvance(
                           QCoreApplication::translate("TFormJeu", TexteGraine).arg(plusGrande)),
                       Graine->fontMetrics().horizontalAdvance(
                           QCoreApplication::translate("TFormJeu", TextePartieDuJour)
                               .arg(QString::number(*NumeroDuJour(DernierJour)), "9999-12-31")));
  for (const TJeu jeu : JeuxOfferts) {
    titre = std::max(
        titre,
        Graine->fontMetrics().horizontalAdvance(
            QCoreApplication::translate("TFormJeu", TexteGraineDuJeu)
                .arg(QCoreApplication::translate("TFormJeu", NomsDesJeux[static_cast<int>(jeu)]),
                     plusGrande)));
  }
  Graine->setMinimumWidth(titre);
  Graine->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  const QFontMetrics chiffresHorloge(Horloge->font());
  Horloge->setMinimumWidth(std::max(
      {chiffresHorloge.horizontalAdvance(QCoreApplication::translate("TFormJeu", TexteTempsEcoule)),
       chiffresHorloge.horizontalAdvance(QCoreApplication::translate("TFormJeu", TexteSansLimite)),
       chiffresHorloge.horizontalAdvance(
           QCoreApplication::translate("TFormJeu", TexteSecondesRestantes).arg(SecondesAuPlus))}));
  Cible->setStyleSheet("color: rgb(0, 128, 128)");
  // Steps one a line: Tab leaves the box, Enter is read by eventFilter.
  Reponse->setTabChangesFocus(true);
  Reponse->setMinimumHeight(HauteurDeLignes(*Reponse, LignesReponse));
  Reponse->installEventFilter(this);
  boutonRepondre->setToolTip(tr("Ctrl+Entrée"));
  connect(Chrono, &QTimer::timeout, this, [this] { Executer([this] { FForm.Tic(); }); });
  // A new game: the answer box takes the keyboard.
  connect(boutonTirer, &QPushButton::clicked, Reponse, [this] { Reponse->setFocus(); });
  connect(boutonPartieDuJour, &QPushButton::clicked, Reponse, [this] { Reponse->setFocus(); });
  Chrono->setInterval(IntervalleChrono);

  // Row by row: the game, the large tiles, "Tirer" and "Partie du jour"; the tiles; the results
  // and the operations; the game's title, the target and the clock; the answer beside
  // "Répondre", "Indice" and the clock's choice; the hints or the verdict; "Voir toutes les
  // solutions" and "Partager"; the record.
  auto* choix = new QHBoxLayout;
  auto* etiquetteJeu = new QLabel(tr("Jeu :"), this);
  etiquetteJeu->setBuddy(Jeu);
  choix->addWidget(etiquetteJeu);
  choix->addWidget(Jeu);
  auto* etiquetteGrandes = new QLabel(tr("Grandes plaquettes :"), this);
  etiquetteGrandes->setBuddy(NbGrandes);
  choix->addWidget(etiquetteGrandes);
  choix->addWidget(NbGrandes);
  choix->addWidget(boutonTirer);
  choix->addWidget(boutonPartieDuJour);
  choix->addStretch();
  auto* tuiles = new QHBoxLayout;
  for (int i = 0; i < MaxPlaquettes; ++i) {
    tuiles->addWidget(Nombres[i]);
  }
  // Below the tiles, one row: the results, the operations, "Annuler" and "Recommencer". The
  // game's title beside the target, which leaves the window no taller than its verdict needs.
  auto* calcul = new QHBoxLayout;
  for (std::size_t i = MaxPlaquettes; i < Nombres.size(); ++i) {
    // As wide as three digits need, whatever its text: a longer result is written smaller
    // (AjusterAuBouton), so that none moves the row under the finger.
    Nombres[i]->setFixedWidth(Nombres[i]->minimumWidth());
    calcul->addWidget(Nombres[i]);
  }
  calcul->addStretch();
  for (QAbstractButton* operation : Operations) {
    // A sign needs no room for digits.
    operation->setMinimumWidth(operation->fontMetrics().height() * 3 / 2);
    calcul->addWidget(operation);
  }
  calcul->addStretch();
  calcul->addWidget(boutonAnnulerEtape);
  calcul->addWidget(boutonRecommencer);
  auto* cible = new QHBoxLayout;
  cible->addWidget(Graine);
  cible->addWidget(Cible, 1);
  cible->addWidget(Horloge);
  auto* boutonsReponse = new QVBoxLayout;
  boutonsReponse->addWidget(boutonRepondre);
  boutonsReponse->addWidget(boutonIndice);
  boutonsReponse->addStretch();
  auto* etiquetteSecondes = new QLabel(tr("Temps :"), this);
  etiquetteSecondes->setBuddy(Secondes);
  boutonsReponse->addWidget(etiquetteSecondes);
  boutonsReponse->addWidget(Secondes);
  auto* reponse = new QHBoxLayout;
  reponse->addWidget(Reponse, 1);
  reponse->addLayout(boutonsReponse);
  IndicesOuVerdict->addWidget(Indices);
  IndicesOuVerdict->addWidget(Verdict);
  auto* record = new QHBoxLayout;
  record->addWidget(Record, 1);
  record->addWidget(boutonEffacerRecord);
  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(choix);
  colonne->addLayout(tuiles);
  colonne->addLayout(calcul);
  colonne->addLayout(cible);
  colonne->addLayout(reponse);
  colonne->addWidget(IndicesOuVerdict, 1);
  auto* apres = new QHBoxLayout;
  apres->addWidget(boutonVoirSolutions, 1);
  apres->addWidget(boutonPartager);
  colonne->addLayout(apres);
  colonne->addLayout(record);

  resize(sizeHint().width(), minimumSizeHint().height());

  Reponse->setPlaceholderText(
      tr("(100 + 6) × 3 − 75, ou une étape par ligne : 100 + 6 = 106") + '\n' +
      tr("Entrée après une étape : ligne suivante · Ctrl+Entrée : répondre"));
  // What a screen reader says of each control.
  Jeu->setAccessibleName(tr("Jeu"));
  NbGrandes->setAccessibleName(tr("Nombre de grandes plaquettes"));
  Secondes->setAccessibleName(tr("Temps pour répondre"));
  Cible->setAccessibleName(tr("Résultat à atteindre"));
  Graine->setAccessibleName(tr("Numéro de la partie"));
  boutonPartager->setToolTip(
      tr("Copie votre résultat de la partie du jour, sans la partie elle-même"));
  Horloge->setAccessibleName(tr("Temps restant"));
  Reponse->setAccessibleName(tr("Votre réponse"));
  Indices->setAccessibleName(tr("Indices"));
  Verdict->setAccessibleName(tr("Verdict"));
  Record->setAccessibleName(tr("Record"));
  for (QPushButton* bouton : {boutonTirer, boutonPartieDuJour, boutonRepondre, boutonIndice,
                              boutonVoirSolutions, boutonPartager, boutonEffacerRecord}) {
    bouton->setAccessibleName(bouton->text());
  }
  boutonAnnulerEtape->setAccessibleName(tr("Annuler la dernière étape"));
  boutonRecommencer->setAccessibleName(tr("Recommencer toutes les étapes"));
  // The numbers and the operations to tap, in the order of the rows, before the answer box.
  setTabOrder(Jeu, NbGrandes);
  setTabOrder(NbGrandes, Secondes);
  setTabOrder(Secondes, boutonTirer);
  setTabOrder(boutonTirer, boutonPartieDuJour);
  QWidget* precedent = boutonPartieDuJour;
  for (QWidget* bouton : Nombres) {
    setTabOrder(precedent, bouton);
    precedent = bouton;
  }
  for (QWidget* bouton : Operations) {
    setTabOrder(precedent, bouton);
    precedent = bouton;
  }
  setTabOrder(precedent, boutonAnnulerEtape);
  setTabOrder(boutonAnnulerEtape, boutonRecommencer);
  setTabOrder(boutonRecommencer, Reponse);
  setTabOrder(Reponse, boutonRepondre);
  setTabOrder(boutonRepondre, boutonIndice);
  setTabOrder(boutonIndice, boutonVoirSolutions);
  setTabOrder(boutonVoirSolutions, boutonPartager);
  setTabOrder(boutonPartager, boutonEffacerRecord);
}

QLabel* TFenetreJeuQt::Grand(const char* nom, int hauteur) {
  auto* etiquette = new QLabel(this);
  etiquette->setObjectName(nom);
  QFont police = etiquette->font();
  police.setPixelSize(hauteur);
  police.setBold(true);
  etiquette->setFont(police);
  etiquette->setAlignment(Qt::AlignCenter);
  etiquette->setMinimumWidth(QFontMetrics(police).horizontalAdvance("0000"));
  etiquette->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return etiquette;
}

QAbstractButton* TFenetreJeuQt::BoutonATaper(const QString& nom, int hauteur) {
  QFont police = font();
  police.setPixelSize(hauteur);
  police.setBold(true);
  QAbstractButton* bouton = nullptr;
  if (hauteur == HauteurPlaquette) {
    auto* plaquette = new QPushButton(this);
    plaquette->setAutoDefault(true);
    bouton = plaquette;
  } else {
    auto* petit = new QToolButton(this);
    petit->setFocusPolicy(Qt::StrongFocus);
    petit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    bouton = petit;
  }
  bouton->setObjectName(nom);
  bouton->setFont(police);
  // Room for a tile's four digits, and for a result's three with the button's margins.
  bouton->setMinimumWidth(
      QFontMetrics(police).horizontalAdvance(hauteur == HauteurPlaquette ? "0000" : "000 "));
  return bouton;
}

// Each button tapped hands its rank to the handlers; the names say which tile, result or
// operation it is.
std::vector<TBoutonQt> TFenetreJeuQt::AdaptateursDesNombres() {
  std::vector<TBoutonQt> adaptateurs;
  adaptateurs.reserve(Nombres.size());
  for (std::size_t i = 0; i < Nombres.size(); ++i) {
    const bool plaquette = i < MaxPlaquettes;
    const int rang = static_cast<int>(plaquette ? i : i - MaxPlaquettes) + 1;
    const QString nom = plaquette ? tr("Plaquette %1").arg(rang) : tr("Résultat %1").arg(rang);
    adaptateurs.emplace_back(Nombres[i], nom + " : %1", nom);
    connect(Nombres[i], &QAbstractButton::clicked, this,
            [this, i] { Executer([this, i] { FForm.NombreTape(static_cast<int>(i)); }); });
  }
  return adaptateurs;
}

std::vector<TBoutonQt> TFenetreJeuQt::AdaptateursDesOperations() {
  const QString symboles[] = {"+", "\u2212", "\u00d7", "\u00f7"};
  const QString noms[] = {tr("Plus"), tr("Moins"), tr("Multiplié par"), tr("Divisé par")};
  std::vector<TBoutonQt> adaptateurs;
  adaptateurs.reserve(Operations.size());
  for (std::size_t i = 0; i < Operations.size(); ++i) {
    Operations[i]->setText(symboles[i]);
    adaptateurs.emplace_back(Operations[i], QString(), noms[i]);
    const TOperation operation = OperationsTapees[i];
    connect(Operations[i], &QAbstractButton::clicked, this, [this, operation] {
      Executer([this, operation] { FForm.OperationTapee(operation); });
    });
  }
  return adaptateurs;
}

QPushButton* TFenetreJeuQt::Bouton(const char* nom, const QString& texte,
                                   void (TFormJeu::*gestionnaire)()) {
  auto* bouton = new QPushButton(texte, this);
  bouton->setObjectName(nom);
  bouton->setAutoDefault(true);
  connect(bouton, &QPushButton::clicked, this,
          [this, gestionnaire] { Executer([this, gestionnaire] { (FForm.*gestionnaire)(); }); });
  return bouton;
}

QPlainTextEdit* TFenetreJeuQt::Texte(const char* nom, int lignes) {
  auto* texte = new QPlainTextEdit(this);
  texte->setObjectName(nom);
  texte->setReadOnly(true);
  texte->setFocusPolicy(Qt::ClickFocus);
  texte->setMinimumHeight(HauteurDeLignes(*texte, lignes));
  return texte;
}

void TFenetreJeuQt::Commencer(int nbGrandes, std::uint64_t graine) {
  Executer([this, nbGrandes, graine] { FForm.Commencer(nbGrandes, graine); });
  Reponse->setFocus();
}

void TFenetreJeuQt::CommencerPartieDuJour(QDate date) {
  Executer([this, date] {
    FForm.boutonPartieDuJourClick({date.year(), date.month(), date.day()});
  });
  Reponse->setFocus();
}

void TFenetreJeuQt::DefinirHorloge(int secondes) {
  const QSignalBlocker sansGarder(Secondes);
  Secondes->setValue(secondes);
}

void TFenetreJeuQt::Fermer() {
  Executer([this] { FForm.FormClose(); });
  close();
}

bool TFenetreJeuQt::eventFilter(QObject* objet, QEvent* evenement) {
  if (objet != Reponse || evenement->type() != QEvent::KeyPress) {
    return QWidget::eventFilter(objet, evenement);
  }
  const auto* touche = static_cast<const QKeyEvent*>(evenement);
  if (touche->key() != Qt::Key_Return && touche->key() != Qt::Key_Enter) {
    return false;
  }
  if (touche->modifiers() & Qt::ControlModifier) {
    Executer([this] { FForm.ReponseValidee(); });
    return true;
  }
  const std::string ligne = Reponse->textCursor().block().text().toStdString();
  bool repondu = true;
  Executer([this, &ligne, &repondu] { repondu = FForm.EntreeDansLaReponse(ligne); });
  if (!repondu) {
    Reponse->insertPlainText("\n");
  }
  return true;
}

void TFenetreJeuQt::Executer(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& echec) {
    MontrerMessage(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                   QString::fromLocal8Bit(echec.what()), font());
  }
  Actualiser();
}

void TFenetreJeuQt::AjusterAuBouton(QAbstractButton* resultat) {
  QFont police = resultat->font();
  police.setPixelSize(HauteurResultat);
  const QFontMetrics mesure(police);
  const int texte = mesure.horizontalAdvance(resultat->text());
  // The room of three digits, which are written at full height.
  const int place = mesure.horizontalAdvance("000");
  if (texte > place) {
    police.setPixelSize(std::max(1, HauteurResultat * place / texte));
  }
  resultat->setFont(police);
}

void TFenetreJeuQt::Actualiser() {
  for (std::size_t i = MaxPlaquettes; i < Nombres.size(); ++i) {
    AjusterAuBouton(Nombres[i]);
  }
  const bool enCours = FForm.EnCours();
  NbGrandes->setEnabled(FForm.GrandesAuChoix());
  Reponse->setReadOnly(!enCours);
  boutonRepondre->setEnabled(enCours);
  boutonIndice->setEnabled(enCours);
  boutonVoirSolutions->setEnabled(FForm.Partie() != nullptr);
  // A daily game's, once answered.
  boutonPartager->setEnabled(!FForm.TexteDuPartage().empty());
  IndicesOuVerdict->setCurrentWidget(enCours || FForm.Partie() == nullptr ? Indices : Verdict);
  MontrerToutLeVerdict();
  // The verdict is read from its first line, whatever its length.
  Verdict->verticalScrollBar()->setValue(0);
  if (enCours && !Chrono->isActive()) {
    Chrono->start();
  } else if (!enCours) {
    Chrono->stop();
  }
}

void TFenetreJeuQt::MontrerToutLeVerdict(std::optional<QMargins> cadre) {
  const QMargins marges = cadre.value_or(Cadre(*this));
  const QRect ecran = screen()->availableGeometry();
  const int lignes =
      std::max(LignesVerdict, LignesAffichees(*Verdict, IndicesOuVerdict->contentsRect().width()));
  // What the rest of the window needs stays; the verdict takes what the screen has left.
  const int reste = layout()->totalMinimumSize().height() - Verdict->minimumHeight();
  const int permise = ecran.height() - marges.top() - marges.bottom() - reste;
  const int hauteur = std::max(std::min(HauteurDeLignes(*Verdict, lignes), permise),
                               HauteurDeLignes(*Verdict, LignesVerdictAuMoins));
  if (hauteur == Verdict->minimumHeight()) {
    return;
  }
  Verdict->setMinimumHeight(hauteur);
  if (!isVisible()) {
    return;
  }
  // The window grows downwards to take it in; should it then run past the screen, up it goes.
  layout()->activate();
  const QRect dehors = frameGeometry();
  if (dehors.bottom() > ecran.bottom()) {
    move(dehors.left(), std::max(ecran.top(), ecran.bottom() + 1 - dehors.height()));
  }
}

void TFenetreJeuQt::moveEvent(QMoveEvent* evenement) {
  QWidget::moveEvent(evenement);
  if (FCadreVu || Cadre(*this).isNull()) {
    return;
  }
  FCadreVu = true;
  const QRect ecran = screen()->availableGeometry();
  const QRect dehors = frameGeometry();
  move(std::clamp(dehors.left(), ecran.left(),
                  std::max(ecran.left(), ecran.right() + 1 - dehors.width())),
       std::clamp(dehors.top(), ecran.top(),
                  std::max(ecran.top(), ecran.bottom() + 1 - dehors.height())));
}

void TFenetreJeuQt::resizeEvent(QResizeEvent* evenement) {
  QWidget::resizeEvent(evenement);
  if (!isVisible() || Cadre(*this).isNull()) {
    return;
  }
  const QRect ecran = screen()->availableGeometry();
  const QRect dehors = frameGeometry();
  if (dehors.bottom() > ecran.bottom()) {
    move(dehors.left(), std::max(ecran.top(), ecran.bottom() + 1 - dehors.height()));
  }
}

void TFenetreJeuQt::Placer(const QWidget& principale) {
  const QRect ecran = principale.screen()->availableGeometry();
  // This window will have the main window's frame, once framed itself. A main window not framed
  // yet has no place of its own yet either (torvanel --play): it is centred, this one too, with
  // a title bar's height guessed for its frame.
  const QMargins cadrePrincipal = Cadre(principale);
  const bool voisinePlacee = !cadrePrincipal.isNull();
  const QMargins cadre = voisinePlacee
                             ? cadrePrincipal
                             : QMargins(0, style()->pixelMetric(QStyle::PM_TitleBarHeight), 0, 0);
  MontrerToutLeVerdict(cadre);
  resize(width(), minimumSizeHint().height());
  const QSize taille = size().grownBy(cadre);
  QPoint place = ecran.center() + QPoint(1, 1) - QPoint(taille.width() / 2, taille.height() / 2);
  if (voisinePlacee) {
    const QRect voisine = principale.frameGeometry();
    if (voisine.right() + taille.width() <= ecran.right()) {
      place.setX(voisine.right() + 1);
    } else if (voisine.left() - taille.width() >= ecran.left()) {
      place.setX(voisine.left() - taille.width());
    }
    place.setY(voisine.top());
  }
  move(std::clamp(place.x(), ecran.left(),
                  std::max(ecran.left(), ecran.right() + 1 - taille.width())),
       std::clamp(place.y(), ecran.top(),
                  std::max(ecran.top(), ecran.bottom() + 1 - taille.height())));
}

}  // namespace torvanel
