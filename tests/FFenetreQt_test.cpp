// The real window, driven headless through its widgets.
#include "ui/qt/FFenetreQt.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <new>

#include "tests/EnvironnementRegional.h"
#include "ui/qt/FFenetreJeuQt.h"
#include "ui/qt/UDemarrage.h"

namespace torvanel {

// Qt Test runs the private slots in the order they are declared: initTestCase once, then init and
// cleanup around each test, and around each row when a slot ending in _data supplies rows. Helpers
// sit in plain private sections so that they are not taken for tests. Tests work on the current
// fenetre and on the settings in reglages, which outlast a single test.
class FenetreQtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TFenetreQt> fenetre;
  // Raised by init, and read by the first test to prove that it really has the first window.
  int fenetresFaites = 0;
  // The translation the environment asks for, as the program installs it.
  std::unique_ptr<QTranslator> traduction;
  // Where the game's record is kept during the run: never the user's own settings.
  QTemporaryDir reglages;

  // Looks a control up by object name and type. Callers use the result without a check, so a
  // missing name or wrong type ends the whole run through qFatal.
  template <typename T>
  T* Controle(const char* nom) {
    T* controle = fenetre->findChild<T*>(nom);
    if (controle == nullptr) {
      qFatal("no control %s", nom);
    }
    return controle;
  }
  QLineEdit* Boite(const char* nom) { return Controle<QLineEdit>(nom); }
  QCheckBox* Case(const char* nom) { return Controle<QCheckBox>(nom); }
  QString Bande() { return Controle<QLabel>("MeilleurResultat")->text(); }
  // An empty memo gives a list of one empty string, not an empty list, so index 0 can be read in
  // either case.
  QStringList LignesDuMemo() {
    return Controle<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
  }
  // The click is delivered before the call returns. If the handler opens a modal box, the call
  // blocks until that box is closed, so whatever is to close it must be arranged beforehand.
  void Cliquer(const char* bouton) {
    QTest::mouseClick(Controle<QAbstractButton>(bouton), Qt::LeftButton);
  }
  // Takes seven texts, six tiles and then the target, types them as a user would and presses the
  // search button.
  void Chercher(const QStringList& valeurs) {
    for (int i = 0; i < 6; ++i) {
      Saisir(qPrintable(QString("plaquette_%1").arg(i)), valeurs[i]);
    }
    Saisir("Cible", valeurs[6]);
    Cliquer("boutonResoudre");
  }
  // A text of the window in the language the run speaks.
  static QString Texte(const char* contexte, const char* francais) {
    // Returns the French source itself when no translation is installed, so the same expectation
    // holds in every language the tests run in. Context and text have to match the program's
    // exactly.
    return QCoreApplication::translate(contexte, francais);
  }
  static QString NomAccessible(QWidget* controle) {
    return QAccessible::queryAccessibleInterface(controle)->text(QAccessible::Name);
  }
  // Goes through key events, so the box's own limits and signals take part, unlike a call to
  // setText. Passing an empty text just clears the box.
  void Saisir(const char* nom, const QString& texte) {
    QLineEdit* boite = Boite(nom);
    boite->selectAll();
    QTest::keyClick(boite, Qt::Key_Delete);
    QTest::keyClicks(boite, texte);
  }

  // Whether the box shows all of its text: with the cursor at the end, where a new text leaves
  // it, it draws the same as with the cursor at the start, so nothing has scrolled out.
  static bool MontreToutSonTexte(QLineEdit* boite) {
    // The false argument moves the cursor without selecting; a selection would be drawn
    // highlighted and make the two images differ even when nothing had scrolled.
    boite->end(false);
    const QImage finVisible = boite->grab().toImage();
    boite->home(false);
    return boite->grab().toImage() == finVisible;
  }

  // Whether the control shows its whole text at its size, in its font.
  static bool MontreToutSonTexteFixe(QWidget* controle) {
    // Each kind of control is measured in its own way, the casts returning null for the other
    // kinds. A wrapping label has to fit in height at its width; a plain one has to fit in width.
    if (auto* etiquette = qobject_cast<QLabel*>(controle)) {
      return etiquette->wordWrap()
                 ? etiquette->heightForWidth(etiquette->width()) <= etiquette->height()
                 : etiquette->sizeHint().width() <= etiquette->width();
    }
    if (auto* caseACocher = qobject_cast<QCheckBox*>(controle)) {
      return caseACocher->sizeHint().width() <= caseACocher->width();
    }
    if (auto* bouton = qobject_cast<QPushButton*>(controle)) {
      // The text must be narrower than the button by more than 4 pixels, and no taller than the
      // button.
      return bouton->fontMetrics().horizontalAdvance(bouton->text()) < bouton->width() - 4 &&
             bouton->fontMetrics().height() <= bouton->height();
    }
    // The boxes the program writes; what the user types is the user's.
    if (auto* boite = qobject_cast<QLineEdit*>(controle); boite && boite->isReadOnly()) {
      return MontreToutSonTexte(boite);
    }
    // Editable boxes, the memo and other kinds are accepted unmeasured, since they can scroll or
    // hold text that is not the program's.
    return true;
  }

  // Every control inside the window, none over another, none with its text cut.
  void VerifierQueRienNeDeborde() {
    // Direct children only: the parts inside a control, such as a memo's viewport, overlap their
    // parent by nature and would fail the check.
    const QList<QWidget*> controles = fenetre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* controle : controles) {
      const QString nom = controle->objectName();
      // A failing QVERIFY2 returns from this helper alone. The test is marked as failed but its
      // remaining lines still run.
      QVERIFY2(fenetre->rect().contains(controle->geometry()), qPrintable(nom));
      QVERIFY2(MontreToutSonTexteFixe(controle), qPrintable("cut: " + nom));
      for (QWidget* autre : controles) {
        QVERIFY2(autre == controle || !autre->geometry().intersects(controle->geometry()),
                 qPrintable(nom + " over " + autre->objectName()));
      }
    }
  }

  // Runs the check on the modal box as soon as the event loop has shown it, then presses the key
  // (none: the check closes the box itself).
  static void QuandLaBoiteParait(std::function<void(QMessageBox*)> verifier, Qt::Key touche) {
    // The zero timer fires once an event loop runs, which is the modal box's own loop. It
    // therefore has to be set before the click that opens the box. The check may hold references
    // to the caller's locals, because that click does not return until the box is closed.
    QTimer::singleShot(0, [verifier, touche] {
      auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(boite != nullptr);
      verifier(boite);
      // Key_unknown stands for no key: by then the check has closed the box, and there is nothing
      // left to type into.
      if (touche != Qt::Key_unknown) {
        QTest::keyClick(boite, touche);
      }
    });
  }

 private slots:
  // What the program does before its window: its names, and the translation the environment
  // asks for (none, so French, in the runs that set no language).
  void initTestCase() {
    QVERIFY(reglages.isValid());
    // Has to come before any QSettings object is made, since the path is looked up when one is
    // constructed.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, reglages.path());
    NommerApplication();
    traduction = ChargerTraduction();
    // Null means French. The application does not take ownership of an installed translator, so
    // the member keeps it alive for the run.
    if (traduction) {
      QApplication::installTranslator(traduction.get());
    }
  }

  // Also called from inside tests that need a second window, for instance after a change of
  // language or locale.
  void init() {
    ++fenetresFaites;
    // The new window is complete before the assignment destroys the old one, so for a moment two
    // exist when a test calls this itself.
    fenetre = std::make_unique<TFenetreQt>();
    fenetre->show();
    // Active, so that focus and keys go where a user's would, and framed by the window manager.
    QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
  }

  // Destroys the window after every test, including a failed one, so no position, tick or typed
  // text reaches the next.
  void cleanup() { fenetre.reset(); }

  // Declared first so that its window is the first one the process makes: a font that resolved
  // before its family was known, or a place fixed before the screen's scale was, would show only
  // here. Written in the language the run speaks, so that it runs in each.
  void firstWindowAsAUserSeesIt() {
    QCOMPARE(fenetresFaites, 1);
    // QFontInfo reports the font actually used, where the widget's QFont would merely repeat the
    // family asked for.
    for (QWidget* controle : fenetre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      QVERIFY2(QFontInfo(controle->font()).family() == "Liberation Sans",
               qPrintable(controle->objectName() + ": " + QFontInfo(controle->font()).family()));
    }
    // The whole window, its frame included, on the screen it opened on.
    const QRect ecran = fenetre->screen()->availableGeometry();
    QVERIFY2(ecran.contains(fenetre->frameGeometry()),
             qPrintable(QString("window at %1,%2 %3x%4 on a screen of %5x%6")
                            .arg(fenetre->frameGeometry().x())
                            .arg(fenetre->frameGeometry().y())
                            .arg(fenetre->frameGeometry().width())
                            .arg(fenetre->frameGeometry().height())
                            .arg(ecran.width())
                            .arg(ecran.height())));

    auto* memo = Controle<QPlainTextEdit>("Memo1");
    QCOMPARE(memo->verticalScrollBar()->value(), 0);
    // One block is one line of the start-up text; a layout of more than one line would mean that
    // the memo is too narrow for it.
    for (QTextBlock ligne = memo->document()->begin(); ligne.isValid(); ligne = ligne.next()) {
      QVERIFY2(ligne.layout()->lineCount() == 1, qPrintable("wraps: " + ligne.text()));
    }
    const std::pair<const char*, const char*> voisins[] = {
        {"Label1", "Cible"}, {"Label3", "NumSolution"}, {"Label2", "TotalSolutions"}};
    for (const auto& [etiquette, boite] : voisins) {
      // The label's right edge has to stay left of its box, which a longer translation could
      // break.
      QVERIFY2(Controle<QLabel>(etiquette)->geometry().right() < Boite(boite)->x(), etiquette);
    }
    VerifierQueRienNeDeborde();

    // The band: the expression of the solution shown, the best result.
    Cliquer("boutonResoudre");
    Cliquer("boutonSuivant");
    QCOMPARE(Boite("Expression")->text(), QString("1 + (2 + 3) * 4 * 5"));
    QVERIFY(MontreToutSonTexte(Boite("Expression")));
    Chercher({"25", "50", "75", "100", "3", "6", "952"});
    QCOMPARE(Bande(), Texte("TForm1", "Le compte est bon"));
    Chercher({"1", "1", "2", "2", "3", "3", "999"});
    // The pattern is translated first and filled in after: 999 - 81 = 918.
    QCOMPARE(Bande(), Texte("TForm1", "Meilleur résultat : %1, à %2 près").arg(81).arg(918));
    VerifierQueRienNeDeborde();

    // The counters, with and without distinct calculations.
    Chercher({"2", "2", "2", "2", "2", "2", "4"});
    Cliquer("boutonSuivant");
    QCOMPARE(Boite("TotalSolutions")->text(), QString("181650"));
    QVERIFY(MontreToutSonTexte(Boite("TotalSolutions")));
    QVERIFY(MontreToutSonTexte(Boite("NumSolution")));
    Cliquer("caseCalculsDistincts");
    QCOMPARE(Boite("TotalSolutions")->text(), QString("102"));
    QCOMPARE(Boite("NumSolution")->text(), QString(""));
    // Clicking toggles the box, so the second click restores the full list from the solutions
    // already kept.
    Cliquer("caseCalculsDistincts");
    QCOMPARE(Boite("TotalSolutions")->text(), QString("181650"));

    // What a screen reader says of each control.
    const std::pair<const char*, QString> noms[] = {
        {"plaquette_0", Texte("TFenetreQt", "Plaquette %1").arg(1)},
        {"plaquette_5", Texte("TFenetreQt", "Plaquette %1").arg(6)},
        {"Cible", Texte("TFenetreQt", "Résultat à atteindre")},
        {"NumSolution", Texte("TFenetreQt", "Solution affichée")},
        {"TotalSolutions", Texte("TFenetreQt", "Nombre de solutions")},
        {"boutonResoudre", Texte("TFenetreQt", "Rechercher les solutions")},
        {"boutonPrecedent", "<"},
        {"boutonSuivant", ">"},
        {"caseCalculsDistincts", Texte("TFenetreQt", "Calculs distincts")},
        {"casePlusSimples", Texte("TFenetreQt", "Les plus simples d'abord")},
    };
    // Tiles are numbered from 0 in object names and from 1 in what is read aloud, so plaquette_5
    // is announced as 6. The two arrows are announced by their own text.
    for (const auto& [nom, attendu] : noms) {
      QCOMPARE(NomAccessible(Controle<QWidget>(nom)), attendu);
    }
    for (QWidget* controle : fenetre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Labels are let off; any other direct child needs a name, including controls that the table
      // above does not list.
      QVERIFY2(qobject_cast<QLabel*>(controle) || !NomAccessible(controle).isEmpty(),
               qPrintable("no accessible name: " + controle->objectName()));
    }
  }

  // The expected texts are the French sources written out, so this test holds in a run without a
  // translation.
  void startupState() {
    QCOMPARE(fenetre->windowTitle(), QString("Torvanel !"));
    QCOMPARE(fenetre->size(), QSize(349, 431));
    QVERIFY(!fenetre->windowIcon().isNull());
    for (int i = 0; i < 6; ++i) {
      QCOMPARE(Boite(qPrintable(QString("plaquette_%1").arg(i)))->text(), QString::number(i));
    }
    QCOMPARE(Boite("Cible")->text(), QString("101"));
    QCOMPARE(Boite("NumSolution")->text(), QString("0"));
    QCOMPARE(Boite("TotalSolutions")->text(), QString("0"));
    // The spaces at the ends of the lines belong to the text and have to be kept when it is
    // edited.
    QCOMPARE(LignesDuMemo(),
             (QStringList{"Torvanel !", QString(32, '-'), "Entrez ci-dessus six valeurs (les ",
                          "plaquettes), choisissez une ", "valeur cible et appuyez sur le ",
                          "bouton de recherche des ", "solutions."}));
    QCOMPARE(Controle<QLabel>("Label1")->text(), QString("Résultat à atteindre"));
    QCOMPARE(Controle<QLabel>("Label3")->text(), QString("solution n°"));
    QCOMPARE(Controle<QPushButton>("boutonResoudre")->text(), QString("Rechercher les solutions"));
    QCOMPARE(Bande(), QString(""));
    QCOMPARE(Boite("Expression")->text(), QString(""));
    QVERIFY(Boite("Expression")->isReadOnly());
    QCOMPARE(Case("caseCalculsDistincts")->text(), QString("Calculs distincts"));
    QCOMPARE(Case("casePlusSimples")->text(), QString("Les plus simples d'abord"));
    QVERIFY(!Case("caseCalculsDistincts")->isChecked());
    QVERIFY(!Case("casePlusSimples")->isChecked());
  }

  // Positions are compared to the pixel in the coordinates of the 349 by 431 window, so moving a
  // control means changing its rectangle here too.
  void startupLayout() {
    QCOMPARE(Boite("plaquette_5")->geometry(), QRect(256, 16, 41, 28));
    QCOMPARE(Boite("Cible")->geometry(), QRect(144, 48, 57, 28));
    QCOMPARE(Controle<QPushButton>("boutonResoudre")->geometry(), QRect(16, 96, 321, 33));
    QCOMPARE(Controle<QPlainTextEdit>("Memo1")->geometry(), QRect(16, 136, 321, 177));
    QCOMPARE(Controle<QPushButton>("boutonSuivant")->geometry(), QRect(56, 320, 33, 17));
    QCOMPARE(Boite("TotalSolutions")->geometry(), QRect(216, 320, 41, 21));
    // What the band adds lies below the pager row.
    for (const char* nom :
         {"Expression", "caseCalculsDistincts", "casePlusSimples", "MeilleurResultat"}) {
      // The tallest control of the pager row starts at 320 and is 21 high, so it ends at 341.
      QVERIFY2(Controle<QWidget>(nom)->y() > 341, nom);
    }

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
    // Click focus lets the mouse reach the memo and the counters while Tab passes them by, which
    // is why tabOrder does not list them.
    QCOMPARE(Controle<QPlainTextEdit>("Memo1")->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(Boite("TotalSolutions")->focusPolicy(), Qt::ClickFocus);
  }

  void tabOrder() {
    const char* ordre[] = {"plaquette_1",          "plaquette_2",     "plaquette_3",
                           "plaquette_4",          "plaquette_5",     "Cible",
                           "boutonResoudre",       "boutonPrecedent", "boutonSuivant",
                           "caseCalculsDistincts", "casePlusSimples", "Expression",
                           "boutonJouer"};
    // The walk starts on the first tile, so the list begins with the one that a first Tab reaches.
    // Each key goes to whichever control has the focus at that moment.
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
    // The window runs on the real clock here, so the duration varies and only its form is checked:
    // digits, a point, two decimals.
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
    // One press more than needed: the third finds the first solution already shown and stays on
    // it.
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
    // Only the end of the line is checked, not the number of states for these mixed values.
    QVERIFY(LignesDuMemo()[1].endsWith(" Noeuds visités"));
  }

  void aLongPasteIsReadWhole() {
    // Leaves the given target in the box and returns the total its search found.
    const auto totalPour = [this](const char* cible) {
      Saisir("Cible", cible);
      Cliquer("boutonResoudre");
      return Boite("TotalSolutions")->text();
    };
    const QString totalPourCinq = totalPour("5");
    // The two totals have to differ, or a paste cut short and read as 0 would pass for one read as
    // 5.
    QVERIFY(totalPour("0") != totalPourCinq);

    // 5 behind 39,999 zeros: cut to the line edit's default 32,767 characters, it would read 0.
    const QString colle = QString(39999, '0') + "5";
    QApplication::clipboard()->setText(colle);
    // With everything selected, the paste replaces the target instead of being added to it.
    Boite("Cible")->selectAll();
    QTest::keyClick(Boite("Cible"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Boite("Cible")->text(), colle);
    Cliquer("boutonResoudre");
    QCOMPARE(Boite("TotalSolutions")->text(), totalPourCinq);
  }

  // Return on the main keyboard and Enter on the keypad are two different keys to Qt, so both are
  // tried on a tile and on the target.
  void enterInABoxStartsTheSearch_data() {
    QTest::addColumn<QString>("boite");
    QTest::addColumn<int>("touche");
    QTest::newRow("first tile, Return") << "plaquette_0" << int(Qt::Key_Return);
    QTest::newRow("last tile, keypad Enter") << "plaquette_5" << int(Qt::Key_Enter);
    QTest::newRow("target, Return") << "Cible" << int(Qt::Key_Return);
    QTest::newRow("target, keypad Enter") << "Cible" << int(Qt::Key_Enter);
  }

  void enterInABoxStartsTheSearch() {
    QFETCH(QString, boite);
    QFETCH(int, touche);
    QTest::keyClick(Boite(qPrintable(boite)), static_cast<Qt::Key>(touche));
    // value(1) gives an empty string when the memo has a single line, so a search that did not
    // start fails the comparison instead of an index check.
    QCOMPARE(LignesDuMemo().value(1), QString("99865 Noeuds visités"));
    QCOMPARE(Boite("TotalSolutions")->text(), QString("4"));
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
    // Leaves solution 2 on show. From there a new search empties the number, next gives 3 and
    // previous gives 1, so a key that pressed the wrong button would be noticed.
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
    // A decimal is refused like any text that is not a whole number.
    Saisir("plaquette_3", "1.5");
    // Set inside the check, so that a search which opens no box cannot pass unnoticed.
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
          // Two pixels are allowed in total over both axes, as centres are rounded to whole
          // pixels.
          QVERIFY((boite->frameGeometry().center() - centre).manhattanLength() <= 2);
        },
        static_cast<Qt::Key>(touche));
    // Returns after the box has been checked and closed by the row's key.
    Cliquer("boutonResoudre");
    QVERIFY(vue);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QCOMPARE(LignesDuMemo().front(), QString("Torvanel !"));
    QCOMPARE(Boite("TotalSolutions")->text(), QString("0"));
  }

  void failureInAHandlerIsReportedAndTheWindowCarriesOn() {
    int lectures = 0;
    // Replaces the window made by init with one on a clock of the test's own. The second reading,
    // the one that follows the search, throws.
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
          // The box shows the exception's what() text under the application's name.
          QCOMPARE(boite->text(), QString("std::bad_alloc"));
        },
        Qt::Key_Return);
    Cliquer("boutonResoudre");
    QVERIFY(vue);
    Cliquer("boutonSuivant");
    // The failed search left no solutions, so the arrow does nothing and the start-up "0" stays.
    QCOMPARE(Boite("NumSolution")->text(), QString("0"));

    // These are readings 3 and 4, which succeed: the window is usable again without being rebuilt.
    Cliquer("boutonResoudre");
    QCOMPARE(Boite("TotalSolutions")->text(), QString("4"));
  }

  void timeLineFollowsTheRegionalSettings() {
    struct Cas {
      const char* nom;
      TReglages reglages;
      QString separateur;
    };
    // The first case sets number format and message language apart: a comma in the duration while
    // the words stay French. The second uses a separator outside ASCII, and the third falls back
    // to the point.
    const Cas cas[] = {
        {"French numbers, unusable messages",
         {.langue = "fr_FR.UTF-8", .messages = "xx_YY.UTF-8"},
         ","},
        {"Pashto, U+066B", {.tout = "ps_AF.UTF-8"}, QString(QChar(0x066B))},
        {"none set", {}, "."},
    };
    const auto verifierTemps = [this](const Cas& c) {
      Cliquer("boutonResoudre");
      // Escaped because a bare point in a pattern matches any character, and the last case would
      // then accept any separator.
      const QRegularExpression attendu("^\\d+" + QRegularExpression::escape(c.separateur) +
                                       "\\d\\d secondes$");
      QVERIFY2(attendu.match(LignesDuMemo()[0]).hasMatch(),
               qPrintable(QString(c.nom) + ": " + LignesDuMemo()[0]));
    };
    for (const Cas& c : cas) {
      // Lives for one turn of the loop, so the announcement and the new window below both meet
      // this case's settings.
      const TEnvironnementRegional environnement(c.reglages);
      // The running window reads them again when the system announces a change...
      QEvent annonce(QEvent::LocaleChange);
      // sendEvent delivers at once, so the window has handled the change before the next search.
      QApplication::sendEvent(fenetre.get(), &annonce);
      verifierTemps(c);
      // ... and a new one reads them as it starts.
      init();
      verifierTemps(c);
    }
  }

  void closingWithAndWithoutASearch() {
    // close() returns true when the window accepts. The first close has no search behind it, the
    // second has a solver to release.
    QVERIFY(fenetre->close());
    init();
    Cliquer("boutonResoudre");
    QVERIFY(fenetre->close());
    QVERIFY(!fenetre->isVisible());
  }

  void bandInFrench() {
    Chercher({"25", "50", "75", "100", "3", "6", "952"});
    QCOMPARE(Bande(), QString("Le compte est bon"));
    Chercher({"1", "1", "2", "2", "3", "3", "999"});
    QCOMPARE(Bande(), QString("Meilleur résultat : 81, à 918 près"));
    Cliquer("boutonSuivant");
    // Worked out, (1 + 2) * 3 * 3 * (1 + 2) is 81, the best value that the band names, made with
    // all six tiles.
    QCOMPARE(Boite("Expression")->text(), QString("(1 + 2) * 3 * 3 * (1 + 2)"));
    // The longest line there is takes a second line of its own.
    Chercher({"9223372036854775807", "0", "0", "0", "0", "0", "-9223372036854775808"});
    QCOMPARE(Bande(), QString("Meilleur résultat : 0, à 9223372036854775808 près"));
    VerifierQueRienNeDeborde();
  }

  // A solution longer than the memo or the expression line opens at its start: the first step,
  // the expression's first term.
  void longSolutionsOpenAtTheirStart() {
    // Six large tiles and a target close to 2^63 make for steps and an expression too wide for
    // their controls.
    Chercher({"2147483647", "2147483629", "65537", "65521", "257", "251", "9223372036854775000"});
    Cliquer("boutonSuivant");
    auto* memo = Controle<QPlainTextEdit>("Memo1");
    // There must be something to scroll, or the position 0 checked next would prove nothing.
    QVERIFY(memo->verticalScrollBar()->maximum() > 0);
    QCOMPARE(memo->verticalScrollBar()->value(), 0);
    QCOMPARE(memo->textCursor().position(), 0);
    QVERIFY(!MontreToutSonTexte(Boite("Expression")));
    QCOMPARE(Boite("Expression")->cursorPosition(), 0);
  }

  // Either box offers the kept solutions anew: the report again, nothing shown, and the pager
  // in the new order.
  void checkBoxesOfferTheSolutionsAnew() {
    Chercher({"2", "3", "4", "5", "0", "0", "14"});
    const QStringList rapport = LignesDuMemo();
    Cliquer("boutonSuivant");
    // In the search's own order the first solution has three steps; once the box is ticked, a
    // two-step one comes first.
    QCOMPARE(LignesDuMemo(), (QStringList{"2 + 3 = 5", "5 + 4 = 9", "9 + 5 = 14"}));
    Cliquer("casePlusSimples");
    QCOMPARE(LignesDuMemo(), rapport);
    QCOMPARE(Boite("NumSolution")->text(), QString(""));
    QCOMPARE(Boite("Expression")->text(), QString(""));
    QCOMPARE(Boite("TotalSolutions")->text(), QString("24"));
    Cliquer("boutonSuivant");
    QCOMPARE(LignesDuMemo(), (QStringList{"2 * 5 = 10", "10 + 4 = 14"}));
    QCOMPARE(Boite("Expression")->text(), QString("2 * 5 + 4"));
  }

  void translationFollowsTheMessageLocale() {
    struct Cas {
      const char* nom;
      TReglages reglages;
      bool anglais;
    };
    // The cases fix the order of precedence: LANGUAGE, then LC_ALL, then LC_MESSAGES, then LANG.
    // Within LANGUAGE the first usable entry decides, so "de:en" gives English, as there is no
    // German, while "fr:en" stays French.
    const Cas cas[] = {
        {"none set", {}, false},
        {"C", {.langue = "C"}, false},
        {"POSIX", {.tout = "POSIX"}, false},
        {"French", {.langue = "fr_FR.UTF-8"}, false},
        {"German, which has no translation", {.langue = "de_DE.UTF-8"}, false},
        {"LANGUAGE=en", {.langues = "en"}, true},
        {"LANG", {.langue = "en_GB.UTF-8"}, true},
        {"LC_MESSAGES over LANG", {.langue = "fr_FR.UTF-8", .messages = "en_US.UTF-8"}, true},
        {"LC_ALL over LC_MESSAGES", {.tout = "fr_FR.UTF-8", .messages = "en_US.UTF-8"}, false},
        {"LANGUAGE over LC_ALL", {.tout = "C", .langues = "en_US"}, true},
        {"LANGUAGE: German, then English", {.langues = "de:en"}, true},
        {"LANGUAGE: French, then English", {.langues = "fr:en"}, false},
    };
    for (const Cas& c : cas) {
      const TEnvironnementRegional environnement(c.reglages);
      // The translator is loaded but not installed, so the loop leaves the language of the run as
      // it is.
      QVERIFY2((ChargerTraduction() != nullptr) == c.anglais, c.nom);
    }
  }

  void speaksEnglishUnderAnEnglishLocale() {
    std::unique_ptr<QTranslator> anglais;
    {
      // The variables are needed for loading alone; the translator works without them afterwards,
      // so their scope ends here.
      const TEnvironnementRegional environnement({.langues = "en"});
      anglais = ChargerTraduction();
    }
    QVERIFY(anglais);
    // Qt asks the translator installed last first, so English wins over one installed at the start
    // of the run.
    QApplication::installTranslator(anglais.get());
    // A new window, because the one on screen was built with its texts before the translator was
    // installed.
    init();
    QCOMPARE(fenetre->windowTitle(), QString("Torvanel!"));
    QCOMPARE(Controle<QPushButton>("boutonResoudre")->text(), QString("Find the solutions"));
    QCOMPARE(Controle<QLabel>("Label1")->text(), QString("Target"));
    QCOMPARE(Controle<QLabel>("Label3")->text(), QString("solution no."));
    QCOMPARE(Controle<QLabel>("Label2")->text(), QString("of"));
    QCOMPARE(Case("caseCalculsDistincts")->text(), QString("Distinct calculations"));
    QCOMPARE(Case("casePlusSimples")->text(), QString("Simplest first"));
    QCOMPARE(LignesDuMemo(),
             (QStringList{"Torvanel!", QString(32, '-'), "Type six values above (the ",
                          "tiles), choose a target value ", "and press the search button."}));
    QCOMPARE(NomAccessible(Boite("plaquette_2")), QString("Tile 3"));
    QCOMPARE(NomAccessible(Boite("Cible")), QString("Target"));
    QCOMPARE(NomAccessible(Boite("NumSolution")), QString("Solution shown"));
    QCOMPARE(NomAccessible(Boite("TotalSolutions")), QString("Number of solutions"));
    VerifierQueRienNeDeborde();

    Cliquer("boutonResoudre");
    // The words are English but the separator is still a point, since it follows the number format
    // and not the messages.
    QVERIFY2(QRegularExpression("^\\d+\\.\\d\\d seconds$").match(LignesDuMemo()[0]).hasMatch(),
             qPrintable(LignesDuMemo()[0]));
    QCOMPARE(LignesDuMemo()[1], QString("99865 states visited"));
    QCOMPARE(Bande(), QString("Exact answer"));
    Chercher({"1", "1", "2", "2", "3", "3", "999"});
    QCOMPARE(Bande(), QString("Best result: 81, 918 away"));
    VerifierQueRienNeDeborde();

    Saisir("Cible", "x");
    // Copied out of the box, which is gone by the time the click returns.
    QString avertissement;
    QuandLaBoiteParait([&avertissement](QMessageBox* boite) { avertissement = boite->text(); },
                       Qt::Key_Return);
    Cliquer("boutonResoudre");
    QCOMPARE(avertissement, QString("ERROR! Enter numbers only"));

    TFenetreJeuQt* jeu = OuvrirJeu();
    QCOMPARE(DansLeJeu<QPushButton>(jeu, "boutonRepondre")->text(), QString("Answer"));
    QCOMPARE(DansLeJeu<QPlainTextEdit>(jeu, "Reponse")->placeholderText(),
             QString("(100 + 6) × 3 − 75, or one step a line: 100 + 6 = 106\n"
                     "Enter after a step: next line · Ctrl+Enter: answer"));
    QCOMPARE(Texte("TFormJeu", TexteEffacerLeRecord),
             QString("Reset the record? The games, points and times counted so far will be lost."));
    // Back to the run's own language, which the tests that follow expect in their texts.
    QApplication::removeTranslator(anglais.get());
  }

  // Docks tie the running window to its menu entry by the window's class.
  void windowClassMatchesTheDesktopEntry() {
    if (QGuiApplication::platformName() != "xcb") {
      // Ends the test as skipped on other platforms, where there is no X window to ask.
      QSKIP("the window's class is an X property");
    }
    QFile entree(TORVANEL_SOURCES "/resources/io.github.torvanel.torvanel.desktop");
    QVERIFY(entree.open(QIODevice::ReadOnly | QIODevice::Text));
    // The (?m) option lets ^ and $ match at each line of the entry, and the group holds what
    // follows the equals sign.
    const QString classe = QRegularExpression("(?m)^StartupWMClass=(.*)$")
                               .match(QString::fromUtf8(entree.readAll()))
                               .captured(1);
    QCOMPARE(classe, QString("torvanel"));
    QCOMPARE(QGuiApplication::desktopFileName(), QString("io.github.torvanel.torvanel"));

    QProcess xprop;
    // Asks the external xprop program about the native window that winId names, so the answer is
    // what the X server holds and not what Qt believes.
    xprop.start("xprop", {"-id", QString::number(fenetre->winId()), "WM_CLASS"});
    QVERIFY(xprop.waitForFinished());
    // WM_CLASS(STRING) = "instance", "class"
    const QString propriete = QString::fromUtf8(xprop.readAllStandardOutput()).trimmed();
    // WM_CLASS lists the instance and then the class; docks compare the second, so only the end of
    // the line is checked.
    QVERIFY2(propriete.endsWith(", \"" + classe + "\""), qPrintable(propriete));
  }

 private:
  // The game window, opened by "Jouer".
  TFenetreJeuQt* OuvrirJeu() {
    // Opens the window without dealing a known game; tests that need one call Jouer afterwards.
    Cliquer("boutonJouer");
    TFenetreJeuQt* jeu = nullptr;
    // The game is a window of its own, so it is looked for among the top-level widgets. The
    // visibility test passes over any that are hidden.
    for (QWidget* fenetreOuverte : QApplication::topLevelWidgets()) {
      if (fenetreOuverte->objectName() == "FenetreJeu" && fenetreOuverte->isVisible()) {
        jeu = dynamic_cast<TFenetreJeuQt*>(fenetreOuverte);
      }
    }
    // Waits until it is active, because the tests type into it straight away. Giving up ends the
    // run, since callers use the pointer unchecked.
    if (jeu == nullptr || !jeu->isVisible() || !QTest::qWaitForWindowActive(jeu)) {
      qFatal("no game window");
    }
    return jeu;
  }
  template <typename T>
  static T* DansLeJeu(TFenetreJeuQt* jeu, const char* nom) {
    // Searches under the game window alone: both windows have controls called plaquette_0 or
    // Cible, and Controle finds those of the main window.
    T* controle = jeu->findChild<T*>(nom);
    if (controle == nullptr) {
      qFatal("no control %s in the game", nom);
    }
    return controle;
  }
  // The whole game window, frame included, on the screen it opened on.
  static void VerifierQueLeJeuTientSurLEcran(TFenetreJeuQt* jeu) {
    // Lets pending resizes and moves take effect, so that the frame compared is the final one.
    QCoreApplication::processEvents();
    const QRect ecran = jeu->screen()->availableGeometry();
    const QRect cadre = jeu->frameGeometry();
    QVERIFY2(ecran.contains(cadre), qPrintable(QString("window at %1,%2 %3x%4 on a screen of %5x%6")
                                                   .arg(cadre.x())
                                                   .arg(cadre.y())
                                                   .arg(cadre.width())
                                                   .arg(cadre.height())
                                                   .arg(ecran.width())
                                                   .arg(ecran.height())));
  }
  // The window as the screen shows it, its frame included, saved beside the test program under
  // that name and the language and scale of the run.
  static void Capture(QWidget* fenetre, const QString& nom) {
    // A warning and not a failure: the picture is an aid for the eye and no test depends on it.
    if (!QTest::qWaitForWindowExposed(fenetre)) {
      qWarning("%s: not shown", qPrintable(nom));
    }
    QCoreApplication::processEvents();
    // The three texts go in with one call, so a percent sign in the folder's path cannot be taken
    // for a later mark. The scale then fills %4.
    const QString chemin = QString("%1/torvanel-jeu-%2-%3-%4.png")
                               .arg(QCoreApplication::applicationDirPath(), nom,
                                    QLocale().uiLanguages().value(0, "fr").left(2))
                               .arg(fenetre->devicePixelRatio());
    // Grabs the whole screen, because grabbing the widget would leave out the frame that the
    // window manager draws.
    const QPixmap ecran = fenetre->screen()->grabWindow(0);
    const qreal echelle = ecran.devicePixelRatio();
    const QRect cadre = fenetre->frameGeometry();
    // Window positions are in logical units and the grabbed image in physical pixels. At a scale
    // of 1.5, a frame at 100,40 is cut out from 150,60.
    ecran.copy(QRect(cadre.topLeft() * echelle, cadre.size() * echelle)).save(chemin);
  }

 private slots:
  // A game of a known seed, typed and answered from the keyboard, its verdict and record, then
  // its draw searched in the main window.
  void gameWindowPlaysAWholeGame() {
    // Starts from an empty record, which the counts of 1 game and 10 points further down depend
    // on.
    QSettings().remove("jeu");
    TFenetreJeuQt* jeu = OuvrirJeu();

    fenetre->Jouer(2, 1);  // 25 50 5 1 5 10 -> 524, as torvanel-cli --draw --seed 1 draws it
    QVERIFY(QTest::qWaitForWindowActive(jeu));
    QStringList tuiles;
    for (int i = 0; i < 6; ++i) {
      tuiles << DansLeJeu<QPushButton>(jeu, qPrintable(QString("plaquette_%1").arg(i)))->text();
    }
    QCOMPARE(tuiles, (QStringList{"25", "50", "5", "1", "5", "10"}));
    QCOMPARE(DansLeJeu<QLabel>(jeu, "Cible")->text(), QString("524"));
    QCOMPARE(DansLeJeu<QSpinBox>(jeu, "NbGrandes")->value(), 2);
    // Dropping the two characters of "%1" leaves the unit with its space, so the check holds
    // whatever the number of seconds left.
    QVERIFY(DansLeJeu<QLabel>(jeu, "Horloge")->text().endsWith(Texte("TFormJeu", "%1 s").mid(2)));
    auto* reponse = DansLeJeu<QPlainTextEdit>(jeu, "Reponse");
    // The answer box has the keyboard as soon as the game is dealt, which the typing below needs.
    QCOMPARE(QApplication::focusWidget(), reponse);
    Capture(jeu, "tirage");

    // (5 + 5) x 50 is 500, plus 25 less 1 is 524. The letter x is accepted as a multiplication
    // sign.
    QTest::keyClicks(reponse, "(5 + 5) x 50 + 25 - 1");
    Capture(jeu, "reponse");
    QTest::keyClick(reponse, Qt::Key_Return);
    const QStringList verdict =
        DansLeJeu<QPlainTextEdit>(jeu, "Verdict")->toPlainText().split('\n');
    QCOMPARE(verdict[0], Texte("TFormJeu", "Le compte est bon ! %1 points").arg(10));
    // Once judged, the game takes no more changes: the answer is locked and hints are no longer
    // offered.
    QVERIFY(reponse->isReadOnly());
    QVERIFY(!DansLeJeu<QPushButton>(jeu, "boutonIndice")->isEnabled());
    QCOMPARE(QSettings().value("jeu/parties").toInt(), 1);
    QCOMPARE(QSettings().value("jeu/points").toInt(), 10);
    // The average time depends on how fast the test ran, so the text is compared up to where %4
    // would stand.
    QVERIFY(
        DansLeJeu<QLabel>(jeu, "Record")
            ->text()
            .startsWith(Texte("TFormJeu",
                              "Parties : %1 · points : %2 · comptes bons : %3 · temps moyen : %4 s")
                            .arg(1)
                            .arg(10)
                            .arg(1)
                            .section("%4", 0, 0)));
    Capture(jeu, "verdict");

    // Every control of the game window named for screen readers, and none cut short once the
    // layout has taken the new texts in.
    QCoreApplication::processEvents();
    for (QWidget* controle : jeu->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // A control that can take the focus or has an object name needs a name for screen readers;
      // bare decorations do not.
      if (controle->focusPolicy() != Qt::NoFocus || !controle->objectName().isEmpty()) {
        QVERIFY2(!NomAccessible(controle).isEmpty(), qPrintable(controle->objectName()));
      }
      QVERIFY2(controle->width() >= controle->minimumSizeHint().width(),
               qPrintable("cut: " + controle->objectName()));
    }
    VerifierQueLeJeuTientSurLEcran(jeu);

    // This one click copies the draw into the main window and runs the search there, as the band
    // shows without any press on the search button.
    QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonVoirSolutions"), Qt::LeftButton);
    QCOMPARE(Boite("plaquette_0")->text(), QString("25"));
    QCOMPARE(Boite("Cible")->text(), QString("524"));
    QCOMPARE(Bande(), Texte("TForm1", "Le compte est bon"));
  }

  // "Partie du jour": today's daily game, its number and date, with the clock chosen in the window
  // and kept in the settings.
  void gameWindowPlaysTheDailyGameWithTheClockChosen() {
    QSettings().remove("jeu");
    TFenetreJeuQt* jeu = OuvrirJeu();
    auto* secondes = DansLeJeu<QSpinBox>(jeu, "Secondes");
    // 30 seconds is the clock when the settings hold none.
    QCOMPARE(secondes->value(), 30);
    secondes->setValue(0);
    // The choice is written as soon as it is changed, without waiting for a game or for the window
    // to close.
    QCOMPARE(QSettings().value("jeu/horloge").toInt(), 0);
    // Should midnight pass between reading the date and the click, the day read after it counts.
    QDate jour;
    do {
      jour = QDate::currentDate();
      QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonPartieDuJour"), Qt::LeftButton);
    } while (jour != QDate::currentDate());
    // The expected draw is worked out from the date by the same functions, so the test holds on
    // any day.
    const std::int64_t numero = *NumeroDuJour({jour.year(), jour.month(), jour.day()});
    const TPartieDuJour attendue = PartieDuJour(numero);
    QStringList tuiles;
    QStringList attendues;
    for (int i = 0; i < 6; ++i) {
      tuiles << DansLeJeu<QPushButton>(jeu, qPrintable(QString("plaquette_%1").arg(i)))->text();
      attendues << QString::number(attendue.Tirage.Plaquettes[i]);
    }
    QCOMPARE(tuiles, attendues);
    QCOMPARE(DansLeJeu<QLabel>(jeu, "Cible")->text(), QString::number(attendue.Tirage.Cible));
    QCOMPARE(DansLeJeu<QLabel>(jeu, "Graine")->text(),
             Texte("TFormJeu", "Partie du jour n° %1 · %2")
                 .arg(QString::number(numero), jour.toString(Qt::ISODate)));
    // A clock of 0 means no limit and is shown in words.
    QCOMPARE(DansLeJeu<QLabel>(jeu, "Horloge")->text(), Texte("TFormJeu", "sans limite"));
    QCOMPARE(QApplication::focusWidget(), DansLeJeu<QPlainTextEdit>(jeu, "Reponse"));
    Capture(jeu, "jour");
    VerifierQueLeJeuTientSurLEcran(jeu);

    // "Partager", once the day's game is answered: its lines to the clipboard, no tile or target.
    auto* partager = DansLeJeu<QPushButton>(jeu, "boutonPartager");
    // There is nothing to share until the day's game has been answered.
    QVERIFY(!partager->isEnabled());
    auto* reponse = DansLeJeu<QPlainTextEdit>(jeu, "Reponse");
    // Read here and compared by difference, since the loop above may have clicked more than once.
    const int parties = QSettings().value("jeu/parties").toInt();
    // A single tile is a complete answer, however far it is from the target, and it is enough to
    // finish the game.
    QTest::keyClicks(reponse, tuiles[0]);
    QTest::keyClick(reponse, Qt::Key_Return);
    QCOMPARE(QSettings().value("jeu/parties").toInt(), parties + 1);  // counted as any game
    QVERIFY(partager->isEnabled());
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(partager, Qt::LeftButton);
    const QStringList partage = QGuiApplication::clipboard()->text().split('\n');
    // The first line names the game and the last carries its tag; the middle one varies with the
    // result and is left unpinned.
    QCOMPARE(partage.size(), 3);
    QCOMPARE(partage[0], Texte("TFormJeu", "Torvanel, partie du jour n° %1").arg(numero));
    QCOMPARE(partage[2], QString("#jour-%1").arg(numero));
    // The shared text must not give the target away to someone who has yet to play.
    QVERIFY2(!partage.join(' ').contains(QString::number(attendue.Tirage.Cible)),
             qPrintable(partage.join(" / ")));
    QCOMPARE(partager->accessibleDescription(), Texte("TFormJeu", "Copié dans le presse-papiers"));
    Capture(jeu, "partage");

    // --clock S: for the session, the choice kept as it was.
    jeu->DefinirHorloge(45);
    jeu->Commencer(2, 1);
    QVERIFY(DansLeJeu<QLabel>(jeu, "Horloge")->text().startsWith("45"));
    QCOMPARE(QSettings().value("jeu/horloge").toInt(), 0);
    // Puts back the usual clock and clears the settings, so that later tests start from the
    // defaults.
    jeu->DefinirHorloge(30);
    QSettings().remove("jeu");
  }

  // Steps one a line, typed as a player types them: Enter (or the keypad's) after each step, then
  // Enter on the empty line after the last, Ctrl+Enter, or "Répondre".
  void gameWindowTakesStepsOneALine_data() {
    QTest::addColumn<int>("entree");
    QTest::addColumn<QString>("fin");
    QTest::newRow("Enter, then Enter on an empty line") << int(Qt::Key_Return) << "empty line";
    QTest::newRow("keypad Enter, then Ctrl+Enter") << int(Qt::Key_Enter) << "Ctrl+Enter";
    QTest::newRow("Enter, then the button") << int(Qt::Key_Return) << "button";
  }

  void gameWindowTakesStepsOneALine() {
    QFETCH(int, entree);
    QFETCH(QString, fin);
    TFenetreJeuQt* jeu = OuvrirJeu();
    fenetre->Jouer(2, 1);  // 25 50 5 1 5 10 -> 524
    QVERIFY(QTest::qWaitForWindowActive(jeu));
    auto* reponse = DansLeJeu<QPlainTextEdit>(jeu, "Reponse");
    QCOMPARE(QApplication::focusWidget(), reponse);
    const QStringList etapes = {"25 - 1 = 24", "50 * 10 = 500", "24 + 500 = 524"};
    for (int i = 0; i < etapes.size(); ++i) {
      // The key is pressed between steps and not after the last, so the text ends without a line
      // break and each ending starts from the same state.
      if (i > 0) {
        QTest::keyClick(reponse, static_cast<Qt::Key>(entree));
      }
      QTest::keyClicks(reponse, etapes[i]);
    }
    QCOMPARE(reponse->toPlainText(), etapes.join('\n'));
    QVERIFY(!reponse->isReadOnly());
    Capture(jeu, "etapes");
    if (fin == "empty line") {
      // The first press opens an empty line and must not answer yet; the second, on that empty
      // line, does.
      QTest::keyClick(reponse, Qt::Key_Return);
      QVERIFY(!reponse->isReadOnly());
      QTest::keyClick(reponse, Qt::Key_Return);
    } else if (fin == "Ctrl+Enter") {
      QTest::keyClick(reponse, Qt::Key_Return, Qt::ControlModifier);
    } else {
      QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonRepondre"), Qt::LeftButton);
    }
    // Whichever way was taken, the outcome has to be the same: 24 + 500 = 524, on the target, for
    // 10 points.
    QVERIFY(reponse->isReadOnly());
    auto* verdict = DansLeJeu<QPlainTextEdit>(jeu, "Verdict");
    QCOMPARE(verdict->toPlainText().section('\n', 0, 0),
             Texte("TFormJeu", "Le compte est bon ! %1 points").arg(10));
    // The verdict shows where the hints did.
    QVERIFY(verdict->isVisible());
    QVERIFY(!DansLeJeu<QPlainTextEdit>(jeu, "Indices")->isVisible());
    QVERIFY(!DansLeJeu<QPushButton>(jeu, "boutonRepondre")->isEnabled());
  }

  // An answer built by tapping, from the keyboard alone: Tab reaches the buttons, Space taps
  // them; the steps show in the answer box as they are built, "Annuler" undoes the last, and the
  // answer is judged as typed steps are.
  void gameWindowTakesAnAnswerByTapping() {
    TFenetreJeuQt* jeu = OuvrirJeu();
    fenetre->Jouer(2, 1);  // 25 50 5 1 5 10 -> 524
    QVERIFY(QTest::qWaitForWindowActive(jeu));
    auto* reponse = DansLeJeu<QPlainTextEdit>(jeu, "Reponse");
    // Taps one button from the keyboard. A disabled button fails the check, but that returns from
    // the lambda alone and the test goes on.
    const auto taper = [jeu](const char* nom) {
      auto* bouton = DansLeJeu<QAbstractButton>(jeu, nom);
      QVERIFY2(bouton->isEnabled(), nom);
      bouton->setFocus(Qt::TabFocusReason);
      QTest::keyClick(bouton, Qt::Key_Space);
    };
    auto* resultat = DansLeJeu<QAbstractButton>(jeu, "resultat_0");
    // A result button is blank and disabled until a step has filled it.
    QVERIFY(!resultat->isEnabled());
    QCOMPARE(resultat->text(), QString());
    QCOMPARE(NomAccessible(DansLeJeu<QPushButton>(jeu, "plaquette_0")),
             Texte("TFenetreJeuQt", "Plaquette %1").arg(1) + " : 25");
    QCOMPARE(NomAccessible(DansLeJeu<QAbstractButton>(jeu, "boutonFois")),
             Texte("TFenetreJeuQt", "Multiplié par"));

    // Tab goes from "Partie du jour" to the first tile.
    DansLeJeu<QPushButton>(jeu, "boutonPartieDuJour")->setFocus(Qt::TabFocusReason);
    // Tab is pressed once from the button before the tiles to prove that they can be reached
    // without a mouse.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("plaquette_0"));

    // Three taps make a step: left tile, operation, right tile. By position these are 25 - 1, 50 *
    // 10 and 5 + 5, and each step is written as its right side is tapped, with no key for the
    // equals sign.
    for (const char* nom :
         {"plaquette_0", "boutonMoins", "plaquette_3", "plaquette_1", "boutonFois", "plaquette_5",
          "plaquette_2", "boutonPlus", "plaquette_4"}) {
      taper(nom);
    }
    QCOMPARE(reponse->toPlainText(), QString("25 - 1 = 24\n50 * 10 = 500\n5 + 5 = 10"));
    QCOMPARE(resultat->text(), QString("24"));
    QCOMPARE(NomAccessible(resultat), Texte("TFenetreJeuQt", "Résultat %1").arg(1) + " : 24");
    // A tile used in a step cannot be tapped again, which keeps each tile to one use.
    QVERIFY(!DansLeJeu<QPushButton>(jeu, "plaquette_0")->isEnabled());
    // Undoing 5 + 5 removes its line and gives back the two tiles it used.
    taper("boutonAnnulerEtape");
    QCOMPARE(reponse->toPlainText(), QString("25 - 1 = 24\n50 * 10 = 500"));
    QVERIFY(DansLeJeu<QPushButton>(jeu, "plaquette_2")->isEnabled());
    // Results serve as tiles do: 24 from the first step plus 500 from the second reaches 524.
    taper("resultat_0");
    QVERIFY(DansLeJeu<QAbstractButton>(jeu, "resultat_0")->isChecked());
    taper("boutonPlus");
    taper("resultat_1");
    Capture(jeu, "tapee");
    QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonRepondre"), Qt::LeftButton);
    QCOMPARE(DansLeJeu<QPlainTextEdit>(jeu, "Verdict")->toPlainText().section('\n', 0, 0),
             Texte("TFormJeu", "Le compte est bon ! %1 points").arg(10));
    // After the verdict the buttons are off, even for operations, so the judged answer cannot be
    // altered.
    QVERIFY(!DansLeJeu<QPushButton>(jeu, "plaquette_5")->isEnabled());
    QVERIFY(!DansLeJeu<QAbstractButton>(jeu, "boutonPlus")->isEnabled());
  }

  // The operations, "Annuler" and "Recommencer" stay where they are under the finger whatever the
  // results' widths, up to the widest the game makes: 100 × 75 × 50 × 25 × 10 × 10, nine digits.
  void gameWindowKeepsItsButtonsInPlaceAsResultsWiden() {
    TFenetreJeuQt* jeu = OuvrirJeu();
    fenetre->Jouer(4, 151);  // 100 75 25 50 10 10 -> 168
    QVERIFY(QTest::qWaitForWindowActive(jeu));
    const char* boutons[] = {"boutonPlus",   "boutonMoins",        "boutonFois",
                             "boutonDivise", "boutonAnnulerEtape", "boutonRecommencer"};
    // Positions are mapped to the game window because a button's own coordinates are relative to
    // its parent, and would not show the parent moving.
    const auto places = [jeu, &boutons] {
      QList<QRect> rectangles;
      for (const char* nom : boutons) {
        auto* bouton = DansLeJeu<QAbstractButton>(jeu, nom);
        rectangles.append(QRect(bouton->mapTo(jeu, QPoint(0, 0)), bouton->size()));
      }
      return rectangles;
    };
    const QList<QRect> avant = places();
    const int largeur = jeu->width();
    const auto taper = [jeu](const char* nom) {
      QTest::mouseClick(DansLeJeu<QAbstractButton>(jeu, nom), Qt::LeftButton);
    };
    // Each result feeds the next step: 7500, 187500, 9375000, 93750000, then 937500000.
    const char* etapes[][2] = {{"plaquette_0", "plaquette_1"},
                               {"resultat_0", "plaquette_2"},
                               {"resultat_1", "plaquette_3"},
                               {"resultat_2", "plaquette_4"},
                               {"resultat_3", "plaquette_5"}};
    for (const auto& [gauche, droite] : etapes) {
      taper(gauche);
      taper("boutonFois");
      taper(droite);
      // A new result text reaches the layout through the event loop, so without this the positions
      // would be read before anything could move.
      QCoreApplication::processEvents();
      QCOMPARE(places(), avant);
      // The window must not widen either, which would keep the buttons in place inside it but push
      // its edge out.
      QCOMPARE(jeu->width(), largeur);
    }
    QCOMPARE(DansLeJeu<QAbstractButton>(jeu, "resultat_4")->text(), QString("937500000"));
    VerifierQueLeJeuTientSurLEcran(jeu);
    Capture(jeu, "resultats-larges");
  }

  // A 24-game deal: its clock is none, and "Voir toutes les solutions" puts its four cards into
  // the main window, whose last two tile boxes are emptied and greyed out where they stand; the
  // band states the rules. A British draw put in afterwards brings every box and the default rules
  // back.
  void gameWindowPlaysA24GameAndTheMainWindowSolvesItUnderItsRules() {
    QSettings().remove("jeu");
    TFenetreJeuQt* jeu = OuvrirJeu();
    auto* choix = DansLeJeu<QComboBox>(jeu, "Jeu");
    // The game is chosen by its data value, as the text shown in the list depends on the language.
    choix->setCurrentIndex(choix->findData("24"));
    QCOMPARE(DansLeJeu<QSpinBox>(jeu, "Secondes")->value(), 0);
    // Choosing the number of large tiles has no meaning with cards, so the box is disabled.
    QVERIFY(!DansLeJeu<QSpinBox>(jeu, "NbGrandes")->isEnabled());
    QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonTirer"), Qt::LeftButton);
    // Four cards leave the fifth and sixth places blank and disabled.
    QCOMPARE(DansLeJeu<QPushButton>(jeu, "plaquette_4")->text(), QString());
    QVERIFY(!DansLeJeu<QPushButton>(jeu, "plaquette_4")->isEnabled());
    QCOMPARE(DansLeJeu<QLabel>(jeu, "Cible")->text(), QString("24"));
    VerifierQueLeJeuTientSurLEcran(jeu);
    Capture(jeu, "vingt-quatre");

    // Noted before the boxes are greyed out, to show later that neither that nor the return to
    // default rules moves them.
    const QRect place = Boite("plaquette_5")->geometry();
    QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonVoirSolutions"), Qt::LeftButton);
    for (const char* nom : {"plaquette_4", "plaquette_5"}) {
      QCOMPARE(Boite(nom)->text(), QString());
      QVERIFY(!Boite(nom)->isEnabled());
    }
    QCOMPARE(Boite("plaquette_5")->geometry(), place);
    QCOMPARE(Boite("Cible")->text(), QString("24"));
    // The first line joins the translated rules with a comma; the result of the search follows on
    // a line of its own.
    QCOMPARE(Bande(), Texte("TForm1", "Règles : %1")
                              .arg(Texte("TForm1", "chaque plaquette") + ", " +
                                   Texte("TForm1", "fractions")) +
                          '\n' + Texte("TForm1", "Le compte est bon"));
    VerifierQueRienNeDeborde();
    Cliquer("boutonSuivant");
    // The deal is random, so the test asks for some expression and not for a given one.
    QVERIFY(!Controle<QLineEdit>("Expression")->text().isEmpty());
    Capture(fenetre.get(), "principale-24");

    // The main window's own way back to the default rules, where no control stands: its context
    // menu and Ctrl+R. Every box is read again, the first empty one takes the keyboard, and the
    // next search is the default one; the way is offered no longer.
    auto* reglesParDefaut = fenetre->findChild<QAction*>("actionReglesParDefaut");
    QVERIFY(reglesParDefaut != nullptr);
    QCOMPARE(fenetre->contextMenuPolicy(), Qt::ActionsContextMenu);
    QVERIFY(fenetre->actions().contains(reglesParDefaut));
    QCOMPARE(reglesParDefaut->text(), Texte("TFenetreQt", "Revenir aux règles par défaut"));
    QVERIFY(reglesParDefaut->isEnabled());
    // The shortcut belongs to the main window, which the game window has in front of it until now.
    fenetre->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(fenetre.get()));
    QTest::keyClick(fenetre.get(), Qt::Key_R, Qt::ControlModifier);
    QVERIFY(!reglesParDefaut->isEnabled());
    for (const char* nom : {"plaquette_4", "plaquette_5"}) {
      QVERIFY(Boite(nom)->isEnabled());
    }
    QCOMPARE(QApplication::focusWidget(), Boite("plaquette_4"));
    QCOMPARE(Boite("plaquette_5")->geometry(), place);
    // The boxes were emptied by the 24 deal; with two more numbers all six can be read again.
    QTest::keyClicks(Boite("plaquette_4"), "25");
    QTest::keyClicks(Boite("plaquette_5"), "100");
    Cliquer("boutonResoudre");
    // The part before the mark, "Règles : " in French, introduces the rules line and has to be
    // absent under the defaults.
    QVERIFY(!Bande().contains(Texte("TForm1", "Règles : %1").section('%', 0, 0)));

    // A six-tile draw sent after the change of rules has to fill the last box, 10 for this seed.
    fenetre->Jouer(2, 1);
    QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonVoirSolutions"), Qt::LeftButton);
    QVERIFY(Boite("plaquette_5")->isEnabled());
    QCOMPARE(Boite("plaquette_5")->text(), QString("10"));
    QCOMPARE(Bande(), Texte("TForm1", "Le compte est bon"));
  }

  // The longest verdicts (nine lines; one wrapped besides) read whole without scrolling, and the
  // window that grows to hold them stays on its screen.
  void gameWindowShowsTheWholeVerdict() {
    TFenetreJeuQt* jeu = OuvrirJeu();
    VerifierQueLeJeuTientSurLEcran(jeu);
    auto* reponse = DansLeJeu<QPlainTextEdit>(jeu, "Reponse");
    auto* verdict = DansLeJeu<QPlainTextEdit>(jeu, "Verdict");
    // The first makes 900 from two tiles of the draw, where the target is 849; the second starts
    // from the largest signed 64-bit value and is much wider.
    const char* reponses[] = {"100 * 9", "9223372036854775807 + 100 + 100 + 100 + 100"};
    for (const char* texte : reponses) {
      fenetre->Jouer(2, 7);  // 100 25 2 9 3 2 -> 849: five steps at the simplest
      QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonIndice"), Qt::LeftButton);
      QTest::keyClicks(reponse, texte);
      QTest::keyClick(reponse, Qt::Key_Return);
      // Counts paragraphs, not drawn lines: a wrapped one still counts once, so both answers give
      // 9.
      QCOMPARE(verdict->document()->blockCount(), 9);
      QCoreApplication::processEvents();
      QTextCursor fin(verdict->document());
      fin.movePosition(QTextCursor::End);
      // The window grows through later events, so the check is repeated until the last line is
      // inside the box or the time allowed runs out.
      QTRY_VERIFY2(verdict->cursorRect(fin).bottom() < verdict->viewport()->height(),
                   qPrintable(QString("%1: last line at %2 in a box of %3")
                                  .arg(texte)
                                  .arg(verdict->cursorRect(fin).bottom())
                                  .arg(verdict->viewport()->height())));
      // Nothing left to scroll, and the first line at the margin: the text is visible from its
      // first line to its last.
      QCOMPARE(verdict->verticalScrollBar()->maximum(), 0);
      QCOMPARE(verdict->cursorRect(QTextCursor(verdict->document())).top(),
               qRound(verdict->document()->documentMargin()));
      VerifierQueLeJeuTientSurLEcran(jeu);
    }
    Capture(jeu, "verdict-long");
  }

  // torvanel --play: the game window opens before the main window has its place on the screen,
  // and is whole on the screen all the same.
  void gameWindowAtStartUpIsWholeOnTheScreen() {
    fenetre = std::make_unique<TFenetreQt>();
    // Unlike init, this does not wait for the window to become active, so Jouer comes while its
    // place is still unsettled.
    fenetre->show();
    fenetre->Jouer(2, 1);
    TFenetreJeuQt* jeu = nullptr;
    // Looks for the window directly, since OuvrirJeu would press "Jouer" and so change the
    // sequence being tested.
    for (QWidget* fenetreOuverte : QApplication::topLevelWidgets()) {
      if (fenetreOuverte->objectName() == "FenetreJeu" && fenetreOuverte->isVisible()) {
        jeu = dynamic_cast<TFenetreJeuQt*>(fenetreOuverte);
      }
    }
    QVERIFY(jeu != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(jeu));
    VerifierQueLeJeuTientSurLEcran(jeu);
    Capture(jeu, "demarrage");
  }

  // A new draw before answering, and closing the program in a game, count it as played.
  void gameWindowCountsAnAbandonedGame() {
    QSettings().remove("jeu");
    TFenetreJeuQt* jeu = OuvrirJeu();
    fenetre->Jouer(2, 1);
    // The game dealt by Jouer has no answer yet, so drawing again counts it: 1 game, 0 points.
    QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonTirer"), Qt::LeftButton);
    QCOMPARE(QSettings().value("jeu/parties").toInt(), 1);
    QCOMPARE(QSettings().value("jeu/points").toInt(), 0);
    // The close goes to the main window, and the second unanswered game has to be counted on the
    // way: 2 in all.
    QVERIFY(fenetre->close());
    QCOMPARE(QSettings().value("jeu/parties").toInt(), 2);
  }

  // "Effacer le record" asks first: Enter and Escape keep the record, "Effacer" erases it.
  void gameWindowAsksBeforeErasingTheRecord() {
    QSettings().remove("jeu");
    TFenetreJeuQt* jeu = OuvrirJeu();
    fenetre->Jouer(2, 1);
    // Abandoning one game gives a record of 1, so that there is something to erase.
    QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonTirer"), Qt::LeftButton);
    const QString record = DansLeJeu<QLabel>(jeu, "Record")->text();
    struct Cas {
      const char* nom;
      Qt::Key touche;
      bool efface;
    };
    // The two refusals come first and rely on the same record still being there; the case that
    // erases it has to be last.
    for (const Cas& c : {Cas{"Enter", Qt::Key_Return, false}, Cas{"Escape", Qt::Key_Escape, false},
                         Cas{"Effacer", Qt::Key_unknown, true}}) {
      bool vue = false;
      QuandLaBoiteParait(
          [&](QMessageBox* boite) {
            vue = true;
            QCOMPARE(boite->icon(), QMessageBox::Question);
            QCOMPARE(boite->windowTitle(), jeu->windowTitle());
            QCOMPARE(boite->text(), Texte("TFormJeu", TexteEffacerLeRecord));
            QCOMPARE(boite->buttons().size(), 2);
            auto* annuler = qobject_cast<QPushButton*>(boite->escapeButton());
            QVERIFY(annuler != nullptr);
            // The cancelling button is both the default and the escape one, so neither Enter nor
            // Escape can erase anything by accident.
            QCOMPARE(boite->defaultButton(), annuler);
            QCOMPARE(annuler->text(), Texte("TFormJeu", "Annuler"));
            QAbstractButton* effacer = nullptr;
            for (QAbstractButton* bouton : boite->buttons()) {
              // Found by its role, because its text is translated and its place in the list is not
              // fixed.
              if (boite->buttonRole(bouton) == QMessageBox::AcceptRole) {
                effacer = bouton;
              }
            }
            QVERIFY(effacer != nullptr);
            QCOMPARE(effacer->text(), Texte("TFormJeu", "Effacer"));
            const QPoint centre = boite->screen()->availableGeometry().center();
            QVERIFY((boite->frameGeometry().center() - centre).manhattanLength() <= 2);
            if (c.efface) {
              // Closes the box from inside the check, which is why this case passes Key_unknown.
              QTest::mouseClick(effacer, Qt::LeftButton);
            } else {
              Capture(boite, "question");
            }
          },
          c.touche);
      QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonEffacerRecord"), Qt::LeftButton);
      QVERIFY2(vue, c.nom);
      // Still 1 after Enter and Escape, 0 after the confirmed erasure.
      QCOMPARE(QSettings().value("jeu/parties").toInt(), c.efface ? 0 : 1);
    }
    QVERIFY(DansLeJeu<QLabel>(jeu, "Record")->text() != record);
  }

  // The settings under the program's own name; a record that an earlier version kept under none
  // is taken over once.
  void recordKeptUnderTheProgramsName() {
    // The file is named after the organisation and the application, so this also proves that the
    // names and the temporary path took effect.
    QCOMPARE(QSettings().fileName(), reglages.path() + "/torvanel/torvanel.conf");
    QSettings().remove("jeu");
    {
      // Written in a scope of its own: the values are flushed to the file when the object is
      // destroyed, before a game window reads them.
      QSettings ancien(reglages.path() + "/Unknown Organization/torvanel.conf",
                       QSettings::NativeFormat);
      ancien.setValue("jeu/parties", 7);
      ancien.setValue("jeu/points", 40);
      ancien.setValue("jeu/exacts", 2);
      ancien.setValue("jeu/secondes", 140.0);
    }
    // Builds a game window without showing it and reads its record line, which makes each call a
    // fresh start of the game.
    const auto texteDuRecord = [] {
      const TFenetreJeuQt jeu([](const TTirage&, const TRegles&) {});
      return jeu.findChild<QLabel*>("Record")->text();
    };
    // 140 seconds over 7 games make the average of 20.
    const QString repris =
        Texte("TFormJeu", "Parties : %1 · points : %2 · comptes bons : %3 · temps moyen : %4 s")
            .arg(7)
            .arg(40)
            .arg(2)
            .arg(20);
    QCOMPARE(texteDuRecord(), repris);
    QCOMPARE(QSettings().value("jeu/parties").toInt(), 7);
    // Were the old record taken over again, the next window would bring back 7 and show the same
    // line as before.
    QSettings().setValue("jeu/parties", 8);
    QVERIFY(texteDuRecord() != repris);
    QCOMPARE(QSettings().value("jeu/parties").toInt(), 8);
    QSettings().remove("jeu");
  }

  void gameWindowGivesHintsInTurn() {
    TFenetreJeuQt* jeu = OuvrirJeu();
    fenetre->Jouer(2, 1);
    auto* indice = DansLeJeu<QPushButton>(jeu, "boutonIndice");
    QTest::mouseClick(indice, Qt::LeftButton);
    QTest::mouseClick(indice, Qt::LeftButton);
    // Hints add up, one line for each press. The second gives 3 steps, as in 25 - 1, 50 * 10 and
    // 24 + 500.
    QCOMPARE(
        DansLeJeu<QPlainTextEdit>(jeu, "Indices")->toPlainText().split('\n'),
        (QStringList{Texte("TFormJeu", "Indice 1 : le compte est bon est possible"),
                     Texte("TFormJeu", "Indice 2 : étapes d'une meilleure réponse : %1").arg(3)}));
    // A new draw empties the hints and gives the answer box the keyboard.
    QTest::mouseClick(DansLeJeu<QPushButton>(jeu, "boutonTirer"), Qt::LeftButton);
    QCOMPARE(DansLeJeu<QPlainTextEdit>(jeu, "Indices")->toPlainText(), QString());
    QCOMPARE(QApplication::focusWidget(), DansLeJeu<QPlainTextEdit>(jeu, "Reponse"));
  }

  // Checks that a picture can be taken and written, not what it looks like; the file stays beside
  // the test program for a person to view.
  void renderAfterSearch() {
    Cliquer("boutonResoudre");
    Cliquer("boutonSuivant");
    const QString chemin = QCoreApplication::applicationDirPath() + "/torvanel-apres-recherche.png";
    QVERIFY(fenetre->grab().save(chemin));
  }
};

}  // namespace torvanel

// Supplies main with a QApplication around the tests. The moc file is included because the class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(torvanel::FenetreQtTest)
#include "FFenetreQt_test.moc"
