#include "ui/qt/FFenetreJeuQt.h"

#include <QFont>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

namespace torvanel {

namespace {

// The clock is read four times a second, so that the seconds shown change within a quarter of a
// second of the true ones.
constexpr int IntervalleChrono = 250;

constexpr int HauteurPlaquette = 24;
constexpr int HauteurCible = 30;
constexpr int HauteurHorloge = 20;
// The window opens at its smallest height, which fits a 2x screen as the main window does; the
// verdict's nine lines at most scroll there, and the window can be made taller.
constexpr int LignesIndices = 2;
constexpr int LignesVerdict = 5;

}  // namespace

std::string TChoixQt::Texte() const {
  return std::to_string(FChoix->value());
}

void TChoixQt::DefinirTexte(const std::string& texte) {
  FChoix->setValue(QString::fromStdString(texte).toInt());
}

TRecord TRecordQSettings::Lire() const {
  const QSettings reglages;
  return {reglages.value("jeu/parties", 0).toInt(), reglages.value("jeu/points", 0).toInt(),
          reglages.value("jeu/exacts", 0).toInt(), reglages.value("jeu/secondes", 0.0).toDouble()};
}

void TRecordQSettings::Ecrire(const TRecord& record) {
  QSettings reglages;
  reglages.setValue("jeu/parties", record.Parties);
  reglages.setValue("jeu/points", record.Points);
  reglages.setValue("jeu/exacts", record.Exacts);
  reglages.setValue("jeu/secondes", record.Secondes);
}

TFenetreJeuQt::TFenetreJeuQt(TFormJeu::TVoirSolutions voir, QWidget* parent,
                             TFormJeu::THorloge horloge)
    : QWidget(parent, Qt::Window),
      NbGrandes(new QSpinBox(this)),
      boutonTirer(Bouton("boutonTirer", tr("Tirer"), &TFormJeu::boutonTirerClick)),
      Plaquettes{Grand("plaquette_0", HauteurPlaquette), Grand("plaquette_1", HauteurPlaquette),
                 Grand("plaquette_2", HauteurPlaquette), Grand("plaquette_3", HauteurPlaquette),
                 Grand("plaquette_4", HauteurPlaquette), Grand("plaquette_5", HauteurPlaquette)},
      Cible(Grand("Cible", HauteurCible)),
      Graine(new QLabel(this)),
      Horloge(Grand("Horloge", HauteurHorloge)),
      Reponse(new QLineEdit(this)),
      boutonIndice(Bouton("boutonIndice", tr("Indice"), &TFormJeu::boutonIndiceClick)),
      Indices(Texte("Indices", LignesIndices)),
      Verdict(Texte("Verdict", LignesVerdict)),
      boutonVoirSolutions(Bouton("boutonVoirSolutions", tr("Voir toutes les solutions"),
                                 &TFormJeu::boutonVoirSolutionsClick)),
      Record(new QLabel(this)),
      boutonEffacerRecord(Bouton("boutonEffacerRecord", tr("Effacer le record"),
                                 &TFormJeu::boutonEffacerRecordClick)),
      Chrono(new QTimer(this)),
      FNbGrandes(NbGrandes),
      FPlaquettes{TLabelQt(Plaquettes[0]), TLabelQt(Plaquettes[1]), TLabelQt(Plaquettes[2]),
                  TLabelQt(Plaquettes[3]), TLabelQt(Plaquettes[4]), TLabelQt(Plaquettes[5])},
      FCible(Cible),
      FGraine(Graine),
      FHorloge(Horloge),
      FReponse(Reponse),
      FIndices(Indices),
      FVerdict(Verdict),
      FRecord(Record),
      FForm({.NbGrandes = &FNbGrandes,
             .Plaquettes = {&FPlaquettes[0], &FPlaquettes[1], &FPlaquettes[2], &FPlaquettes[3],
                            &FPlaquettes[4], &FPlaquettes[5]},
             .Cible = &FCible,
             .Graine = &FGraine,
             .Horloge = &FHorloge,
             .Reponse = &FReponse,
             .Indices = &FIndices,
             .Verdict = &FVerdict,
             .Record = &FRecord,
             .MemoireRecord = &FMemoireRecord},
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
  NbGrandes->setObjectName("NbGrandes");
  NbGrandes->setRange(0, MaxGrandesPlaquettes);
  NbGrandes->setValue(2);
  Graine->setObjectName("Graine");
  Reponse->setObjectName("Reponse");
  Record->setObjectName("Record");
  // Room for the longest seed, so that a new game never has to widen the window.
  Graine->setMinimumWidth(Graine->fontMetrics().horizontalAdvance(
      QCoreApplication::translate("TFormJeu", TexteGraine).arg("18446744073709551615")));
  Graine->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  const QFontMetrics chiffresHorloge(Horloge->font());
  Horloge->setMinimumWidth(std::max(
      chiffresHorloge.horizontalAdvance(QCoreApplication::translate("TFormJeu", TexteTempsEcoule)),
      chiffresHorloge.horizontalAdvance(
          QCoreApplication::translate("TFormJeu", TexteSecondesRestantes).arg(999))));
  Cible->setStyleSheet("color: rgb(0, 128, 128)");
  connect(Reponse, &QLineEdit::returnPressed, this,
          [this] { Executer(&TFormJeu::ReponseValidee); });
  connect(Chrono, &QTimer::timeout, this, [this] { Executer(&TFormJeu::Tic); });
  // A new game: the answer box takes the keyboard.
  connect(boutonTirer, &QPushButton::clicked, Reponse, [this] { Reponse->setFocus(); });
  Chrono->setInterval(IntervalleChrono);

  // Row by row: the choice and "Tirer"; the tiles; the target and the clock; the answer and
  // "Indice"; the hints; the verdict; "Voir toutes les solutions"; the record.
  auto* choix = new QHBoxLayout;
  auto* etiquetteGrandes = new QLabel(tr("Grandes plaquettes :"), this);
  etiquetteGrandes->setBuddy(NbGrandes);
  choix->addWidget(etiquetteGrandes);
  choix->addWidget(NbGrandes);
  choix->addWidget(boutonTirer);
  choix->addStretch();
  choix->addWidget(Graine);
  auto* tuiles = new QHBoxLayout;
  for (QLabel* plaquette : Plaquettes) {
    plaquette->setFrameShape(QFrame::StyledPanel);
    tuiles->addWidget(plaquette);
  }
  auto* cible = new QHBoxLayout;
  cible->addWidget(Cible, 1);
  cible->addWidget(Horloge);
  auto* reponse = new QHBoxLayout;
  reponse->addWidget(Reponse, 1);
  reponse->addWidget(boutonIndice);
  auto* record = new QHBoxLayout;
  record->addWidget(Record, 1);
  record->addWidget(boutonEffacerRecord);
  auto* colonne = new QVBoxLayout(this);
  colonne->addLayout(choix);
  colonne->addLayout(tuiles);
  colonne->addLayout(cible);
  colonne->addLayout(reponse);
  colonne->addWidget(Indices, 2);
  colonne->addWidget(Verdict, 3);
  colonne->addWidget(boutonVoirSolutions);
  colonne->addLayout(record);

  resize(sizeHint().width(), minimumSizeHint().height());

  Reponse->setPlaceholderText(tr("(100 + 6) × 3 − 75, ou une étape par ligne : 100 + 6 = 106"));
  // What a screen reader says of each control.
  NbGrandes->setAccessibleName(tr("Nombre de grandes plaquettes"));
  for (std::size_t i = 0; i < Plaquettes.size(); ++i) {
    Plaquettes[i]->setAccessibleName(tr("Plaquette %1").arg(i + 1));
  }
  Cible->setAccessibleName(tr("Résultat à atteindre"));
  Graine->setAccessibleName(tr("Numéro de la partie"));
  Horloge->setAccessibleName(tr("Temps restant"));
  Reponse->setAccessibleName(tr("Votre réponse"));
  Indices->setAccessibleName(tr("Indices"));
  Verdict->setAccessibleName(tr("Verdict"));
  Record->setAccessibleName(tr("Record"));
  for (QPushButton* bouton :
       {boutonTirer, boutonIndice, boutonVoirSolutions, boutonEffacerRecord}) {
    bouton->setAccessibleName(bouton->text());
  }
  setTabOrder(NbGrandes, boutonTirer);
  setTabOrder(boutonTirer, Reponse);
  setTabOrder(Reponse, boutonIndice);
  setTabOrder(boutonIndice, boutonVoirSolutions);
  setTabOrder(boutonVoirSolutions, boutonEffacerRecord);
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

QPushButton* TFenetreJeuQt::Bouton(const char* nom, const QString& texte,
                                   void (TFormJeu::*gestionnaire)()) {
  auto* bouton = new QPushButton(texte, this);
  bouton->setObjectName(nom);
  bouton->setAutoDefault(true);
  connect(bouton, &QPushButton::clicked, this, [this, gestionnaire] { Executer(gestionnaire); });
  return bouton;
}

QPlainTextEdit* TFenetreJeuQt::Texte(const char* nom, int lignes) {
  auto* texte = new QPlainTextEdit(this);
  texte->setObjectName(nom);
  texte->setReadOnly(true);
  texte->setFocusPolicy(Qt::ClickFocus);
  texte->setMinimumHeight(texte->fontMetrics().lineSpacing() * lignes + 2 * texte->frameWidth() +
                          8);
  return texte;
}

void TFenetreJeuQt::Commencer(int nbGrandes, std::uint64_t graine) {
  FForm.Commencer(nbGrandes, graine);
  Actualiser();
  Reponse->setFocus();
}

void TFenetreJeuQt::Executer(void (TFormJeu::*gestionnaire)()) {
  try {
    (FForm.*gestionnaire)();
  } catch (const std::exception& echec) {
    MontrerMessage(QMessageBox::Critical, QGuiApplication::applicationDisplayName(),
                   QString::fromLocal8Bit(echec.what()), font());
  }
  Actualiser();
}

void TFenetreJeuQt::Actualiser() {
  const bool enCours = FForm.EnCours();
  Reponse->setReadOnly(!enCours);
  boutonIndice->setEnabled(enCours);
  boutonVoirSolutions->setEnabled(FForm.Partie() != nullptr);
  // The verdict is read from its first line, whatever its length.
  Verdict->verticalScrollBar()->setValue(0);
  if (enCours && !Chrono->isActive()) {
    Chrono->start();
  } else if (!enCours) {
    Chrono->stop();
  }
}

}  // namespace torvanel
