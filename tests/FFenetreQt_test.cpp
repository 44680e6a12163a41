// The real window, driven headless through its widgets.
#include "ui/qt/FFenetreQt.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <new>

#include "tests/EnvironnementRegional.h"

namespace torvanel {

class FenetreQtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFenetreQt> fenetre;
  int fenetresFaites = 0;

  template <typename T>
  T* Controle(const char* nom) {
    T* controle = fenetre->findChild<T*>(nom);
    if (controle == nullptr) {
      qFatal("no control %s", nom);
    }
    return controle;
  }
  QLineEdit* Boite(const char* nom) { return Controle<QLineEdit>(nom); }
  QStringList LignesDuMemo() {
    return Controle<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
  }
  void Cliquer(const char* bouton) {
    QTest::mouseClick(Controle<QPushButton>(bouton), Qt::LeftButton);
  }
  void Saisir(const char* nom, const QString& texte) {
    QLineEdit* boite = Boite(nom);
    boite->selectAll();
    QTest::keyClick(boite, Qt::Key_Delete);
    QTest::keyClicks(boite, texte);
  }

  // Whether the box shows all of its text: with the cursor at the end, where a new text leaves
  // it, it draws the same as with the cursor at the start, so nothing has scrolled out.
  static bool MontreToutSonTexte(QLineEdit* boite) {
    boite->end(false);
    const QImage finVisible = boite->grab().toImage();
    boite->home(false);
    return boite->grab().toImage() == finVisible;
  }

  // Runs the check on the modal box as soon as the event loop has shown it, then presses the key.
  static void QuandLaBoiteParait(std::function<void(QMessageBox*)> verifier, Qt::Key touche) {
    QTimer::singleShot(0, [verifier, touche] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(boite != nullptr);
      verifier(boite);
      QTest::keyClick(boite, touche);
    });
  }

 private slots:
  void init() {
    ++fenetresFaites;
    fenetre = std::make_unique<TFenetreQt>();
    fenetre->show();
    QVERIFY(QTest::qWaitForWindowExposed(fenetre.get()));
  }

  void cleanup() { fenetre.reset(); }

  // Declared first so that its window is the first one the process makes: a font that resolved
  // before its family was known would show only here.
  void firstWindowAsAUserSeesIt() {
    QCOMPARE(fenetresFaites, 1);
    for (QWidget* controle : fenetre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(QFontInfo(controle->font()).family() == "Liberation Sans",
               qPrintable(controle->objectName() + ": " + QFontInfo(controle->font()).family()));
    }

    auto* memo = Controle<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->verticalScrollBar()->value(), 0);
    for (QTextBlock ligne = memo->document()->begin(); ligne.isValid(); ligne = ligne.next()) {
      QVERIFY2(ligne.layout()->lineCount() == 1, qPrintable("wraps: " + ligne.text()));
    }

    const std::pair<const char*, const char*> voisins[] = {
        {"Label1", "Cible"}, {"Label3", "NumSolution"}, {"Label2", "TotalSolutions"}};
    for (const auto& [etiquette, boite] : voisins) {
      QVERIFY2(Controle<QLabel>(etiquette)->geometry().right() < Boite(boite)->x(), etiquette);
    }

    for (int i = 0; i < 6; ++i) {
      Saisir(qPrintable(QString("plaquette_%1").arg(i)), "2");
    }
    Saisir("Cible", "4");
    Cliquer("boutonResoudre");
    Cliquer("boutonSuivant");
    QCOMPARE(Boite("TotalSolutions")->text(), QString("181650"));
    QVERIFY(MontreToutSonTexte(Boite("TotalSolutions")));
    QVERIFY(MontreToutSonTexte(Boite("NumSolution")));
  }

  void startupState() {
    QCOMPARE(fenetre->windowTitle(), QString("Torvanel !"));
    QCOMPARE(fenetre->pos(), QPoint(321, 151));
    QCOMPARE(fenetre->size(), QSize(349, 431));
    QVERIFY(!fenetre->windowIcon().isNull());
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(Boite(qPrintable(QString("plaquette_%1").arg(i)))->text(), QString::number(i));
    }
    QCOMPARE(Boite("Cible")->text(), QString("101"));
    QCOMPARE(Boite("NumSolution")->text(), QString("0"));
    QCOMPARE(Boite("TotalSolutions")->text(), QString("0"));
    QCOMPARE(LignesDuMemo(),
             (QStringList{"Torvanel !", QString(32, '-'), "Entrez ci-dessus six valeurs (les ",
                          "plaquettes), choisissez une ", "valeur cible et appuyez sur le ",
                          "bouton de recherche des ", "solutions."}));
    QCOMPARE(Controle<QLabel>("Label1")->text(), QString("Résultat à atteindre"));
    QCOMPARE(Controle<QLabel>("Label3")->text(), QString("solution n°"));
    QCOMPARE(Controle<QPushButton>("boutonResoudre")->text(), QString("Rechercher les solutions"));
  }

  void startupLayout() {
    QCOMPARE(Boite("plaquette_5")->geometry(), QRect(256, 16, 41, 28));
    QCOMPARE(Boite("Cible")->geometry(), QRect(144, 48, 57, 28));
    QCOMPARE(Controle<QPushButton>("boutonResoudre")->geometry(), QRect(16, 96, 321, 33));
    QCOMPARE(Controle<QPlainTextEdit>("Memo1")->geometry(), QRect(16, 136, 321, 177));
    QCOMPARE(Controle<QPushButton>("boutonSuivant")->geometry(), QRect(56, 320, 33, 17));
    QCOMPARE(Boite("TotalSolutions")->geometry(), QRect(216, 320, 41, 21));

    const QFont tuile = Boite("plaquette_0")->font();
    QCOMPARE(tuile.pixelSize(), 16);
    QVERIFY(tuile.bold());
    QCOMPARE(QFontInfo(tuile).family(), QString("Liberation Sans"));
    const QFont memo = Controle<QPlainTextEdit>("Memo1")->font();
    QCOMPARE(memo.pixelSize(), 19);
    QVERIFY(memo.bold());
    QCOMPARE(Controle<QPlainTextEdit>("Memo1")->palette().color(QPalette::Text),
             QColor(0, 128, 128));
    QCOMPARE(Controle<QLabel>("Label1")->font().pixelSize(), 13);
    QVERIFY(!Controle<QLabel>("Label1")->font().bold());
    QCOMPARE(Boite("NumSolution")->font().pixelSize(), 11);

    QVERIFY(Boite("NumSolution")->isReadOnly());
    QVERIFY(!Controle<QPlainTextEdit>("Memo1")->isReadOnly());
    QCOMPARE(Controle<QPlainTextEdit>("Memo1")->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(Boite("TotalSolutions")->focusPolicy(), Qt::ClickFocus);
  }

  void tabOrder() {
    const char* ordre[] = {"plaquette_1",    "plaquette_2",     "plaquette_3",
                           "plaquette_4",    "plaquette_5",     "Cible",
                           "boutonResoudre", "boutonPrecedent", "boutonSuivant"};
    Boite("plaquette_0")->setFocus();
    for (const char* nom : ordre) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget()->objectName(), QString(nom));
    }
  }

  void searchOnDefaults() {
    Cliquer("boutonResoudre");
    const QStringList lignes = LignesDuMemo();
    QCOMPARE(lignes.size(), 2);
    QVERIFY2(QRegularExpression("^\\d+\\.\\d\\d secondes$").match(lignes[0]).hasMatch(),
             qPrintable(lignes[0]));
    QCOMPARE(lignes[1], QString("99865 Noeuds visités"));
    QCOMPARE(Boite("TotalSolutions")->text(), QString("4"));
    QCOMPARE(Boite("NumSolution")->text(), QString(""));
  }

  void typingAndPagingToBothEnds() {
    const char* valeurs[] = {"2", "3", "7", "0", "0", "0"};
    for (int i = 0; i < 6; ++i) {
      Saisir(qPrintable(QString("plaquette_%1").arg(i)), valeurs[i]);
    }
    Saisir("Cible", "5");
    Cliquer("boutonResoudre");
    QCOMPARE(Boite("TotalSolutions")->text(), QString("3"));

    const QStringList attendues[] = {{"2 + 3 = 5"}, {"7 - 2 = 5"}, {"3 + 7 = 10", "10 / 2 = 5"}};
    for (int k = 0; k < 3; ++k) {
      Cliquer("boutonSuivant");
      QCOMPARE(Boite("NumSolution")->text(), QString::number(k + 1));
      QCOMPARE(LignesDuMemo(), attendues[k]);
    }
    Cliquer("boutonSuivant");
    QCOMPARE(Boite("NumSolution")->text(), QString("3"));
    for (int k = 0; k < 3; ++k) {
      Cliquer("boutonPrecedent");
    }
    QCOMPARE(Boite("NumSolution")->text(), QString("1"));
    QCOMPARE(LignesDuMemo(), attendues[0]);
  }

  void newSearchAfterPaging() {
    Cliquer("boutonResoudre");
    Cliquer("boutonSuivant");
    Cliquer("boutonSuivant");
    Saisir("Cible", "952");
    Saisir("plaquette_0", "25");
    Cliquer("boutonResoudre");
    QCOMPARE(Boite("NumSolution")->text(), QString(""));
    QCOMPARE(LignesDuMemo().size(), 2);
    QVERIFY(LignesDuMemo()[1].endsWith(" Noeuds visités"));
  }

  void aLongPasteIsReadWhole() {
    const auto totalPour = [this](const char* cible) {
      Saisir("Cible", cible);
      Cliquer("boutonResoudre");
      return Boite("TotalSolutions")->text();
    };
    const QString totalPourCinq = totalPour("5");
    QVERIFY(totalPour("0") != totalPourCinq);

    // 5 behind 39,999 zeros: cut to the line edit's default 32,767 characters, it would read 0.
    const QString colle = QString(39999, '0') + "5";
    QApplication::clipboard()->setText(colle);
    Boite("Cible")->selectAll();
    QTest::keyClick(Boite("Cible"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Boite("Cible")->text(), colle);
    Cliquer("boutonResoudre");
    QCOMPARE(Boite("TotalSolutions")->text(), totalPourCinq);
  }

  void enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("bouton");
    QTest::addColumn<int>("touche");
    QTest::newRow("search, Return") << "boutonResoudre" << int(Qt::Key_Return);
    QTest::newRow("search, keypad Enter") << "boutonResoudre" << int(Qt::Key_Enter);
    QTest::newRow("next, Return") << "boutonSuivant" << int(Qt::Key_Return);
    QTest::newRow("previous, keypad Enter") << "boutonPrecedent" << int(Qt::Key_Enter);
  }

  void enterPressesTheFocusedButton() {
    QFETCH(QString, bouton);
    QFETCH(int, touche);
    Cliquer("boutonResoudre");
    Cliquer("boutonSuivant");
    Cliquer("boutonSuivant");
    // After the search and two clicks on ">", each button's own press leaves its own trace.
    const QMap<QString, QString> numeroApres = {
        {"boutonResoudre", ""}, {"boutonSuivant", "3"}, {"boutonPrecedent", "1"}};
    auto* focalise = Controle<QPushButton>(qPrintable(bouton));
    focalise->setFocus();
    QTest::keyClick(focalise, static_cast<Qt::Key>(touche));
    QCOMPARE(Boite("NumSolution")->text(), numeroApres[bouton]);
  }

  void badValueShowsTheWarningBox_data() {
    QTest::addColumn<int>("touche");
    QTest::newRow("closed with Escape") << int(Qt::Key_Escape);
    QTest::newRow("closed with Enter") << int(Qt::Key_Return);
  }

  void badValueShowsTheWarningBox() {
    QFETCH(int, touche);
    Saisir("plaquette_3", "1.5");
    bool vue = false;
    QuandLaBoiteParait(
        [&vue](QMessageBox* boite) {
          vue = true;
          QCOMPARE(boite->windowTitle(), QString("Warning"));
          QCOMPARE(boite->text(), QString("ERREUR ! Saisir des nombres uniquement"));
          QCOMPARE(boite->icon(), QMessageBox::Warning);
          QCOMPARE(boite->buttons().size(), 1);
          QCOMPARE(boite->buttons().front()->text(), QString("OK"));
          QCOMPARE(boite->defaultButton(), boite->buttons().front());
          QCOMPARE(boite->escapeButton(), boite->buttons().front());
          const QPoint centre = boite->screen()->availableGeometry().center();
          QVERIFY((boite->frameGeometry().center() - centre).manhattanLength() <= 2);
        },
        static_cast<Qt::Key>(touche));
    Cliquer("boutonResoudre");
    QVERIFY(vue);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(LignesDuMemo().front(), QString("Torvanel !"));
    QCOMPARE(Boite("TotalSolutions")->text(), QString("0"));
  }

  void failureInAHandlerIsReportedAndTheWindowCarriesOn() {
    int lectures = 0;
    fenetre = std::make_unique<TFenetreQt>([&lectures] {
      if (++lectures == 2) {
        throw std::bad_alloc();
      }
      return std::chrono::steady_clock::now();
    });
    fenetre->show();
    bool vue = false;
    QuandLaBoiteParait(
        [&vue](QMessageBox* boite) {
          vue = true;
          QCOMPARE(boite->icon(), QMessageBox::Critical);
          QCOMPARE(boite->windowTitle(), QGuiApplication::applicationDisplayName());
          QCOMPARE(boite->text(), QString("std::bad_alloc"));
        },
        Qt::Key_Return);
    Cliquer("boutonResoudre");
    QVERIFY(vue);
    Cliquer("boutonSuivant");
    QCOMPARE(Boite("NumSolution")->text(), QString("0"));

    Cliquer("boutonResoudre");
    QCOMPARE(Boite("TotalSolutions")->text(), QString("4"));
  }

  void timeLineFollowsTheRegionalSettings() {
    struct Cas {
      const char* nom;
      TReglages reglages;
      QString separateur;
    };
    const Cas cas[] = {
        {"French numbers, unusable messages",
         {.langue = "fr_FR.UTF-8", .messages = "xx_YY.UTF-8"},
         ","},
        {"Pashto, U+066B", {.tout = "ps_AF.UTF-8"}, QString(QChar(0x066B))},
        {"none set", {}, "."},
    };
    const auto verifierTemps = [this](const Cas& c) {
      Cliquer("boutonResoudre");
      const QRegularExpression attendu("^\\d+" + QRegularExpression::escape(c.separateur) +
                                       "\\d\\d secondes$");
      QVERIFY2(attendu.match(LignesDuMemo()[0]).hasMatch(),
               qPrintable(QString(c.nom) + ": " + LignesDuMemo()[0]));
    };
    for (const Cas& c : cas) {
      const TEnvironnementRegional environnement(c.reglages);
      // The running window reads them again when the system announces a change...
      QEvent annonce(QEvent::LocaleChange);
      QApplication::sendEvent(fenetre.get(), &annonce);
      verifierTemps(c);
      // ... and a new one reads them as it starts.
      init();
      verifierTemps(c);
    }
  }

  void closingWithAndWithoutASearch() {
    QVERIFY(fenetre->close());
    init();
    Cliquer("boutonResoudre");
    QVERIFY(fenetre->close());
    QVERIFY(!fenetre->isVisible());
  }

  void renderAfterSearch() {
    Cliquer("boutonResoudre");
    Cliquer("boutonSuivant");
    const QString chemin = QCoreApplication::applicationDirPath() + "/torvanel-apres-recherche.png";
    QVERIFY(fenetre->grab().save(chemin));
  }
};

}  // namespace torvanel

QTEST_MAIN(torvanel::FenetreQtTest)
#include "FFenetreQt_test.moc"
