/*
 * Checks the window from outside: text is typed or pasted into the input field, and the tests read
 * back what the other controls show. Results are mostly compared as one joined string, either
 * whole or without the status, because a refused text may change the status but must leave the
 * other fields as the last accepted run wrote them. The remaining tests cover hints,
 * accessibility, keyboard focus, geometry, the picture and scrolling. Each test, and each row of a
 * data-driven one, runs between init() and cleanup(), so none depends on text left by another.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QtTest>

#include <memory>

#include "tests/window/shown_form.h"
#include "version.h"
#include "window/Unit1.h"

// The real window, driven through its widgets as a user would.
class MainWindowTest : public QObject {
    Q_OBJECT

private:
    TShownForm form_;

    // Status, disjoint text, parity, order and memo, in one string, so that
    // a comparison shows every field at once.
    static QString Shown()
    {
        // The status has to come first, since Results() drops everything up to the first
        // separator. Empty fields still get their separators: the start-up state reads "Nessun
        // errore |  | Pari | 1 | ", with nothing between the first two bars for the disjoint
        // cycles and nothing after the last for the memo.
        return QStringList{Form1->EditStato->text(), Form1->EditPermutazioneCicliDisgiunti->text(),
                           Form1->EditParita->text(), Form1->EditOrdine->text(),
                           Form1->MemoPassaggi->toPlainText()}
            .join(" | ");
    }

    // A control by its name; the window itself for an empty name.
    static QWidget* Control(const QString& name)
    {
        // findChild() goes by object name and gives null when no child has it. The callers use the
        // result unchecked, so a name misspelt in a data row crashes the test instead of failing
        // it.
        return name.isEmpty() ? Form1 : Form1->findChild<QWidget*>(name);
    }

    // Matches Results() for an empty text: no cycles, even parity, order 1 and an empty memo. The
    // leading separator is there because the cycles field before it is empty.
    static QString StartUpResults() { return " | Pari | 1 | "; }

    // "(a1 a2 ... an)": one group of n distinct elements.
    static QString Group(int n)
    {
        // The elements form a single cycle, so the order equals n and the disjoint form is the
        // group itself with a blank behind it. The tests use 30 as the largest accepted group and
        // 31 as the smallest refused one.
        QStringList elements;
        for (int i = 1; i <= n; ++i)
            elements << QString("a%1").arg(i);
        return "(" + elements.join(' ') + ")";
    }

    // What the fields besides the status show.
    static QString Results() { return Shown().section(" | ", 1); }

private slots:
    // Qt calls this before every test function and again before every data row. If the check
    // fails, the test function is not run, so the tests may use Form1 without looking at it first.
    void init() { QVERIFY(form_.Show()); }
    void cleanup() { form_.Close(); }

    void startsEmptyWithTheFocusInTheInputField()
    {
        // The two literals are joined by the compiler, so CICLOMASTRO_VERSION has to be a string
        // literal.
        QCOMPARE(Form1->windowTitle(), "C.M.   " CICLOMASTRO_VERSION);
        QCOMPARE(Form1->EditPermutazione->text(), "");
        QCOMPARE(Shown(), "Nessun errore |  | Pari | 1 | ");
        // Asks the window for its own focus child, which does not depend on the window being the
        // active one on the desktop.
        QCOMPARE(Form1->focusWidget(), Form1->EditPermutazione);
    }

    void acceptedTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The disjoint text ends in a blank of its own, hence two blanks before the bar. Each memo
        // line takes one element: a from-to pair for each group, then behind the > the pair for
        // the whole product.
        QTest::newRow("transposition") << "(1 2)"
                                       << "Nessun errore | (1 2)  | Dispari | 2 | 1 2   >  1 2\n2 1   >  2 1";
        // Groups are applied from the right. 1 stays 1 under (2 3) and goes to 2 under (1 2), so
        // the line ends in 1 2; 2 goes to 3 and stays; 3 goes to 2 and then to 1. Together that is
        // the cycle (1 2 3): order 3, and even, being two swaps.
        QTest::newRow("right to left") << "(1 2)(2 3)"
                                       << "Nessun errore | (1 2 3)  | Pari | 3 | 1 1   1 2   >  1 2\n2 3   3 "
                                          "3   >  2 3\n3 2   2 1   >  3 1";
        QTest::newRow("words") << "(a b)(b c)"
                               << "Nessun errore | (a b c)  | Pari | 3 | a a   a b   >  a b\n"
                                  "b c   c c   >  b c\nc b   b a   >  c a";
        // The swap undoes itself: 1 goes to 2 and back to 1. Elements that end where they began
        // are still listed, each in a group of its own, and the order is 1.
        QTest::newRow("fixed points") << "(1 2)(1 2)"
                                      << "Nessun errore | (1) (2)  | Pari | 1 | 1 2   2 1   >  1 1\n"
                                         "2 1   1 2   >  2 2";
        QTest::newRow("non-ASCII") << "(α β)"
                                   << "Nessun errore | (α β)  | Dispari | 2 | α β   >  α β\nβ α   >  β α";
        // Counts as the empty text does: accepted, with the start-up results.
        QTest::newRow("blanks only") << "   "
                                     << "Nessun errore |  | Pari | 1 | ";
    }

    void acceptedTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        TypeIntoInput(typed);
        QCOMPARE(Form1->EditPermutazione->text(), typed);
        QCOMPARE(Shown(), shown);
    }

    // Typing runs the analysis at every keystroke, so no shorter beginning of a row's text may be
    // acceptable by itself. A row such as "(1 2)(" would be accepted at its fifth character, and
    // the results would no longer be the ones refusedTexts() expects.
    void refusedTexts_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("status");
        QTest::newRow("no opening") << "1 2)"
                                    << "Manca una parentesi aperta";
        QTest::newRow("no closing") << "(1 2"
                                    << "Manca una parentesi chiusa";
        QTest::newRow("nested") << "(("
                                << "Esiste una parentesi nidificata";
        // One character over the limit: an element of 30 is accepted in
        // longStepsLinesAreNotWrapped().
        QTest::newRow("too long") << "(" + QString(31, 'x') + ")"
                                  << "Gli elementi sono troppo lunghi";
        // α is two bytes: 16 of them are 32 characters for the analysis.
        QTest::newRow("too long in bytes") << "(" + QString(16, QChar(0x3b1)) + ")"
                                           << "Gli elementi sono troppo lunghi";
        // 1 stands twice in the same group, so the group gives no single image for it.
        QTest::newRow("inconsistent") << "(1 2 1)"
                                      << "Una delle permutazioni e' scorretta";
    }

    // A refused text changes the status only.
    void refusedTexts()
    {
        QFETCH(QString, typed);
        QFETCH(QString, status);
        // The first half shows that a refused text leaves the start-up results alone, the second
        // that it leaves the results of an accepted text alone. Both are needed: a run that reset
        // the fields on every error would pass the first half and fail only the second.
        TypeIntoInput("(x y)");
        const QString accepted = Results();
        Form1->EditPermutazione->clear();  // runs on the empty text
        TypeIntoInput(typed);
        QCOMPARE(Form1->EditStato->text(), status);
        QCOMPARE(Results(), StartUpResults());

        Form1->EditPermutazione->clear();
        TypeIntoInput("(x y)");
        QCOMPARE(Results(), accepted);
        // Typed behind the accepted "(x y)". The blank makes a text that is still accepted with
        // the same results, so they must stay unchanged through every keystroke that follows.
        TypeIntoInput(" " + typed);
        QCOMPARE(Form1->EditStato->text(), status);
        QCOMPARE(Results(), accepted);
    }

    void typingFollowsEveryKeystroke()
    {
        // Each prefix is the text the field holds after the key; only its last character is sent,
        // as the earlier ones are already there.
        for (const QString prefix : {"(", "(1", "(1 ", "(1 2"}) {
            QTest::keyClick(Form1->EditPermutazione, prefix.back().toLatin1());
            QCOMPARE(Shown(), "Manca una parentesi chiusa |  | Pari | 1 | ");
        }
        QTest::keyClick(Form1->EditPermutazione, ')');
        QCOMPARE(Shown(), "Nessun errore | (1 2)  | Dispari | 2 | 1 2   >  1 2\n2 1   >  2 1");
    }

    // Each window runs the analysis on its own controls: typing into a
    // second window beside the first changes only the second.
    void twoWindowsShowTheirOwnResults()
    {
        // Lives on the stack beside the window that init() has shown, and goes away at the end of
        // the test. Its keys are sent straight to its own field, while TypeIntoInput() and Shown()
        // work on the first window.
        TForm1 second;
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        TypeIntoInput("(1 2)(2 3)");
        QTest::keyClicks(second.EditPermutazione, "(a b");
        QCOMPARE(second.EditStato->text(), "Manca una parentesi chiusa");
        QTest::keyClick(second.EditPermutazione, ')');
        QCOMPARE(second.EditPermutazioneCicliDisgiunti->text(), "(a b) ");
        QCOMPARE(second.EditParita->text(), "Dispari");
        QCOMPARE(second.MemoPassaggi->toPlainText(), "a b   >  a b\nb a   >  b a");
        // The first window still shows its own product after the runs in the second, one of which
        // was refused and one accepted.
        QCOMPARE(Shown(), "Nessun errore | (1 2 3)  | Pari | 3 | 1 1   1 2   >  1 2\n2 3   3 3   >  2 3\n"
                          "3 2   2 1   >  3 1");
        // The other direction: the text becomes "(1 2)(2 3)(", which the first window refuses
        // while the second keeps its verdict.
        TypeIntoInput("(");
        QCOMPARE(Form1->EditStato->text(), "Manca una parentesi chiusa");
        QCOMPARE(second.EditStato->text(), "Nessun errore");
    }

    // An empty text is not treated as a refused one: it is accepted as the identity and overwrites
    // the earlier results, where an error would have kept them.
    void deletingEverythingShowsTheStartUpTexts()
    {
        TypeIntoInput("(1 2)(2 3)");
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Delete);
        QCOMPARE(Form1->EditPermutazione->text(), "");
        QCOMPARE(Shown(), "Nessun errore |  | Pari | 1 | ");
    }

    // Passes through a refused state and back. "(1 2)(2 3" changes only the status, and putting
    // the parenthesis back must give the same string as before, status included.
    void deletingAClosingParenthesisKeepsTheResults()
    {
        TypeIntoInput("(1 2)(2 3)");
        const QString accepted = Shown();
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Backspace);
        QCOMPARE(Form1->EditStato->text(), "Manca una parentesi chiusa");
        QCOMPARE(Results(), accepted.section(" | ", 1));
        QTest::keyClick(Form1->EditPermutazione, ')');
        QCOMPARE(Shown(), accepted);
    }

    void pasteAndUndoRunTheAnalysis()
    {
        PasteIntoInput("(a b c)");
        QCOMPARE(Form1->EditPermutazione->text(), "(a b c)");
        QCOMPARE(Form1->EditPermutazioneCicliDisgiunti->text(), "(a b c) ");
        // The whole paste is a single undo step, so one Ctrl+Z leads back to the empty field, and
        // the undo starts a run just as typing does.
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form1->EditPermutazione->text(), "");
        QCOMPARE(Shown(), "Nessun errore |  | Pari | 1 | ");
    }

    void aLongPasteIsKeptWhole()
    {
        // 40,002 characters, more than the 32,767 a QLineEdit takes by default. With that default
        // the end of the text, closing parenthesis included, would be cut off.
        const QString text = "(" + QString(40000, 'x') + ")";
        PasteIntoInput(text);
        QCOMPARE(Form1->EditPermutazione->text(), text);
        QCOMPARE(Form1->EditStato->text(), "Gli elementi sono troppo lunghi");
    }

    // Typing into a read-only field changes nothing and runs nothing: a run
    // would write the status, which the test has set by hand.
    void readOnlyFieldsStartNoRun()
    {
        TypeIntoInput("(1 2)");
        Form1->EditStato->setText("untouched");
        // Taken after the status has been overwritten by hand, so that the comparison at the end
        // also covers the word "untouched".
        const QString before = Shown();
        // The list type is spelled out because the memo and the line edits are pointers to
        // different classes, from which no common type would be deduced.
        for (QWidget* field :
             std::initializer_list<QWidget*>{Form1->MemoPassaggi, Form1->EditPermutazioneCicliDisgiunti,
                                             Form1->EditParita, Form1->EditOrdine, Form1->EditStato}) {
            QTest::keyClicks(field, "(3 4)");
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(Shown(), before);
        QCOMPARE(Form1->EditPermutazione->text(), "(1 2)");
    }

    // Each run shows the fields it writes from the start of their text, also
    // where the text is longer than the field.
    void outputFieldsShowTheStartOfTheirText_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("status") << Group(31) << "EditStato"
                                << "Una o piu' permutazioni contiene troppi elementi";
        // 112 characters and a blank, far more than the 216 pixels of the field can show, so this
        // row would reveal a field left scrolled to its end. The parity and order rows are short
        // and check mainly the cursor.
        QTest::newRow("disjoint cycles") << Group(30) << "EditPermutazioneCicliDisgiunti" << Group(30) + " ";
        QTest::newRow("parity") << "(1 2)"
                                << "EditParita"
                                << "Dispari";
        QTest::newRow("order") << Group(12) << "EditOrdine"
                               << "12";
    }

    void outputFieldsShowTheStartOfTheirText()
    {
        QFETCH(QString, typed);
        QFETCH(QString, field);
        QFETCH(QString, text);
        TypeIntoInput(typed);
        auto* edit = Form1->findChild<QLineEdit*>(field);
        QCOMPARE(edit->text(), text);
        // QLineEdit::setText() leaves the cursor behind the last character, so a run has to move
        // it back to the start after writing.
        QCOMPARE(edit->cursorPosition(), 0);
        edit->repaint();  // the field scrolls its text as it paints
        // The rectangle is in the field's own coordinates. With the cursor at position 0 it marks
        // where the text begins, and 8 pixels leave room for the frame and the margin.
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        QVERIFY2(cursor.left() < edit->contentsRect().left() + 8, qPrintable(QString::number(cursor.left())));
    }

    // After each accepted run the memo shows its first line, wherever it
    // had been scrolled to.
    void theMemoShowsItsFirstLineAfterEachAcceptedRun()
    {
        QPlainTextEdit* memo = Form1->MemoPassaggi;
        const QString x(30, 'X');
        // Five groups over 30 different elements: the long X, a, and a1 to a28. The memo gets one
        // line for each, enough to scroll downwards, and the 30-character element makes its line
        // wide enough to scroll sideways.
        TypeIntoInput("(" + x + ")(a)(a)(a)" + Group(28));
        QCOMPARE(memo->document()->blockCount(), 30);
        QVERIFY(memo->verticalScrollBar()->maximum() > 0);
        // The first pass checks the memo after the typed text, then scrolls it to the far corner
        // and types a blank. That blank is accepted and gives the same results, so the second pass
        // shows that the memo returns to its start even when its text has not changed.
        for (int run = 0; run < 2; ++run) {
            QCOMPARE(memo->verticalScrollBar()->value(), 0);
            QCOMPARE(memo->horizontalScrollBar()->value(), 0);
            QCOMPARE(memo->cursorForPosition(QPoint(0, 0)).blockNumber(), 0);
            QCOMPARE(memo->textCursor().position(), 0);
            QVERIFY(!memo->textCursor().hasSelection());
            memo->verticalScrollBar()->setValue(memo->verticalScrollBar()->maximum());
            memo->horizontalScrollBar()->setValue(memo->horizontalScrollBar()->maximum());
            TypeIntoInput(" ");
        }
    }

    void hints_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint");
        // Shared by a caption and its field, which must carry the same hint. Hints are compared
        // letter for letter, spelling and punctuation included.
        const QString passaggi = "Passaggi intermedi per il caclolo della permutazione in cicli disgiunti";
        const QString cicli =
            "Finestra contenente la trasformazione della permutazione sorgente in cicli disgiunti";
        const QString stato =
            "Finestra di segnalazione di eventuali errori presenti nella permutazione sorgente";
        QTest::newRow("LabelTitolo") << "LabelTitolo"
                                     << "Detto anche C.M. e' il programma di cui tutti sentivano il bisogno";
        QTest::newRow("LabelAutore")
            << "LabelAutore"
            << "Ebbene si ancora lui. Se avete da protestare scrivete a: t.brenvi@example.org";
        QTest::newRow("LabelPermutazione") << "LabelPermutazione"
                                           << "Inserire qui la permutazione da studiare";
        QTest::newRow("EditPermutazione") << "EditPermutazione"
                                          << "Questa e' l'unica finestra di input del programma. "
                                             "Inserire qui la permutazione da studiare";
        QTest::newRow("LabelPassaggi") << "LabelPassaggi" << passaggi;
        QTest::newRow("MemoPassaggi") << "MemoPassaggi" << passaggi;
        QTest::newRow("LabelPermutazioneCicliDisgiunti") << "LabelPermutazioneCicliDisgiunti" << cicli;
        QTest::newRow("EditPermutazioneCicliDisgiunti") << "EditPermutazioneCicliDisgiunti" << cicli;
        // The accented letter is read as UTF-8, so the source has to stay in that encoding.
        QTest::newRow("LabelParita") << "LabelParita"
                                     << "Parità della permutazione";
        QTest::newRow("EditParita") << "EditParita"
                                    << "Parità della permutazione";
        QTest::newRow("LabelOrdine") << "LabelOrdine"
                                     << "Ordine della permutazione";
        QTest::newRow("EditOrdine") << "EditOrdine"
                                    << "Ordine della permutazione";
        QTest::newRow("LabelStato") << "LabelStato" << stato;
        QTest::newRow("EditStato") << "EditStato" << stato;
        QTest::newRow("Image1") << "Image1"
                                << "";
        // The empty name makes Control() return the window itself, which must have no hint of its
        // own, like the picture above.
        QTest::newRow("window") << ""
                                << "";
    }

    void hints()
    {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QCOMPARE(Control(control)->toolTip(), hint);
    }

    void fieldsAreNamedForScreenReaders_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("field");
        QTest::newRow("input") << "LabelPermutazione"
                               << "EditPermutazione";
        QTest::newRow("steps") << "LabelPassaggi"
                               << "MemoPassaggi";
        QTest::newRow("cycles") << "LabelPermutazioneCicliDisgiunti"
                                << "EditPermutazioneCicliDisgiunti";
        QTest::newRow("parity") << "LabelParita"
                                << "EditParita";
        QTest::newRow("order") << "LabelOrdine"
                               << "EditOrdine";
        QTest::newRow("status") << "LabelStato"
                                << "EditStato";
    }

    void fieldsAreNamedForScreenReaders()
    {
        QFETCH(QString, label);
        QFETCH(QString, field);
        QLabel* caption = Form1->findChild<QLabel*>(label);
        // The buddy link ties the caption to its field. The accessible name must repeat the
        // caption's text and the description the field's hint, so a change to either has to be
        // made in both places.
        QCOMPARE(caption->buddy(), Control(field));
        QCOMPARE(Control(field)->accessibleName(), caption->text());
        QCOMPARE(Control(field)->accessibleDescription(), Control(field)->toolTip());
    }

    void tabWalksTheSixFieldsInOrder()
    {
        const QList<QWidget*> order = {
            Form1->EditPermutazione, Form1->MemoPassaggi, Form1->EditPermutazioneCicliDisgiunti,
            Form1->EditParita,       Form1->EditOrdine,   Form1->EditStato};
        Form1->EditPermutazione->setFocus();
        // The remainder closes the circle: after the sixth Tab, 6 % 6 is 0 and the focus must be
        // back in the input field. The second step also shows that the memo passes Tab on instead
        // of keeping it.
        for (int step = 1; step <= order.size(); ++step) {
            QTest::keyClick(Form1->focusWidget(), Qt::Key_Tab);
            QCOMPARE(Form1->focusWidget(), order[step % order.size()]);
        }
        for (QLabel* label : Form1->findChildren<QLabel*>())
            QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }

    // The three copied texts differ, so a copy that did nothing would leave the previous one on
    // the clipboard and fail the next comparison.
    void outputTextCanBeSelectedAndCopied()
    {
        TypeIntoInput("(1 2)");
        Form1->MemoPassaggi->setFocus();
        QTest::keyClick(Form1->MemoPassaggi, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Form1->MemoPassaggi, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "1 2   >  1 2\n2 1   >  2 1");
        // Ctrl+Home drops the selection of the whole text and goes to its start, Down goes to the
        // start of the second line, and Shift+End selects from there to the end of that line.
        QTest::keyClick(Form1->MemoPassaggi, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(Form1->MemoPassaggi, Qt::Key_Down);
        QTest::keyClick(Form1->MemoPassaggi, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(Form1->MemoPassaggi, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "2 1   >  2 1");
        QTest::keyClick(Form1->EditParita, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Form1->EditParita, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), "Dispari");
    }

    void hasNoMaximiseButton()
    {
        const Qt::WindowFlags flags = Form1->windowFlags();
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(flags & Qt::WindowSystemMenuHint);
    }

    // The window opens where the original did, on X11 (and offscreen). A
    // Wayland compositor places the windows itself.
    void opensAtItsPlace()
    {
        if (QGuiApplication::platformName() == "wayland")
            QSKIP("a Wayland client cannot place its window; the compositor does");
        // For a window pos() includes the frame, so this is the corner of the title bar and not of
        // the area inside it.
        QCOMPARE(Form1->pos(), QPoint(218, 73));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("geometry");
        // Left, top, width and height relative to the parent widget, so the numbers hold wherever
        // the window stands. EditPermutazione, for instance, covers columns 18 to 272, and the
        // cycles field beside it begins at 312.
        QTest::newRow("Image1") << "Image1" << QRect(350, 245, 187, 148);
        QTest::newRow("EditPermutazione") << "EditPermutazione" << QRect(18, 99, 255, 28);
        QTest::newRow("MemoPassaggi") << "MemoPassaggi" << QRect(18, 235, 311, 165);
        QTest::newRow("EditPermutazioneCicliDisgiunti")
            << "EditPermutazioneCicliDisgiunti" << QRect(312, 99, 216, 28);
        QTest::newRow("EditParita") << "EditParita" << QRect(351, 162, 132, 28);
        QTest::newRow("EditOrdine") << "EditOrdine" << QRect(351, 198, 132, 28);
        QTest::newRow("EditStato") << "EditStato" << QRect(21, 169, 210, 28);
    }

    void layout()
    {
        QFETCH(QString, control);
        QFETCH(QRect, geometry);
        QCOMPARE(Control(control)->geometry(), geometry);
    }

    // Labels size themselves to their caption, and no caption is cut.
    void captionsStandWholeInsideTheWindow_data()
    {
        // Only the corner is fixed here. Width and height follow from font and caption, so
        // captionsStandWholeInsideTheWindow() checks them against the text and the window instead
        // of against numbers.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("LabelTitolo") << "LabelTitolo" << QPoint(97, 0);
        QTest::newRow("LabelAutore") << "LabelAutore" << QPoint(177, 42);
        QTest::newRow("LabelPermutazione") << "LabelPermutazione" << QPoint(15, 69);
        QTest::newRow("LabelPassaggi") << "LabelPassaggi" << QPoint(21, 208);
        QTest::newRow("LabelPermutazioneCicliDisgiunti")
            << "LabelPermutazioneCicliDisgiunti" << QPoint(309, 69);
        QTest::newRow("LabelParita") << "LabelParita" << QPoint(297, 168);
        QTest::newRow("LabelOrdine") << "LabelOrdine" << QPoint(297, 204);
        QTest::newRow("LabelStato") << "LabelStato" << QPoint(18, 148);
    }

    void captionsStandWholeInsideTheWindow()
    {
        QFETCH(QString, name);
        QFETCH(QPoint, position);
        QLabel* label = Form1->findChild<QLabel*>(name);
        QCOMPARE(label->pos(), position);
        const int captionWidth = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(label->contentsRect().width() >= captionWidth, qPrintable(label->text()));
        // right() is the last column the label covers, left + width - 1, so being less than
        // ClientWidth means that this column is still inside.
        QVERIFY2(label->geometry().right() < TForm1::ClientWidth, qPrintable(label->text()));
        QVERIFY(label->geometry().bottom() < TForm1::ClientHeight);
    }

    // Field texts stand whole inside their fields: the font's full height
    // fits inside the frame, and a short result fits its width.
    void fieldTextsStandWhole_data()
    {
        // The texts are only measured in the field's font, never typed, so they need not come from
        // one and the same permutation.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::newRow("input") << "EditPermutazione"
                               << "(1 2)(2 3)";
        QTest::newRow("cycles") << "EditPermutazioneCicliDisgiunti"
                                << "(1 2 3) ";
        QTest::newRow("parity") << "EditParita"
                                << "Dispari";
        QTest::newRow("order") << "EditOrdine"
                               << "420";
        QTest::newRow("status") << "EditStato"
                                << "Nessun errore";
    }

    void fieldTextsStandWhole()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        auto* edit = Form1->findChild<QLineEdit*>(field);
        // The frame's width depends on the style. With 2 pixels, a field 28 high leaves 24 for the
        // font, and the status field, 210 wide, leaves 202 for its text.
        const int frame = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
        const QFontMetrics metrics = edit->fontMetrics();
        QVERIFY(metrics.height() <= edit->height() - 2 * frame);
        QVERIFY(metrics.horizontalAdvance(text) <=
                edit->width() - 2 * frame - 4);  // 2 pixels of margin each side
    }

    // The picture fills its frame, stretched without keeping its
    // proportions, at the screen's full resolution: what is shown, brought to
    // the frame's size, is the picture brought to that size.
    void thePictureIsStretchedOverItsFrame()
    {
        const QSize frame = Form1->Image1->size();
        const QImage shown = Form1->Image1->grab().toImage();
        // grab() renders in device pixels. At a ratio of 2 the 187 by 148 frame must give an image
        // of 374 by 296; a smaller one would mean that the picture had been scaled at the lower
        // resolution.
        QCOMPARE(shown.size(), frame * Form1->Image1->devicePixelRatio());
        // Both images take the same way to the same size and pixel format, so that they can be
        // compared pixel by pixel whatever the screen's ratio.
        const auto atFrameSize = [frame](const QImage& image) {
            return image.scaled(frame, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
        };
        const QImage expected = atFrameSize(QImage(":/picture.bmp"));
        const QImage actual = atFrameSize(shown);
        qint64 difference = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb a = expected.pixel(x, y), b = actual.pixel(x, y);
                difference +=
                    qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
            }
        // The mean difference for one colour channel. 187 by 148 pixels have 83,028 channels, so
        // the sum must stay below 332,112. An average tolerates the small deviations of two
        // different scalings, while a picture that is shifted or keeps its proportions differs
        // over whole areas.
        const double perChannel = double(difference) / (3.0 * frame.width() * frame.height());
        QVERIFY2(perChannel < 4, qPrintable(QString::number(perChannel)));
    }

    void shrinkingBringsUpScrollBarsAndMovesNothing()
    {
        QCOMPARE(Form1->size(), QSize(TForm1::ClientWidth, TForm1::ClientHeight));
        const QRect memo = Form1->MemoPassaggi->geometry();
        // The memo does not match here: QPlainTextEdit derives from QAbstractScrollArea, not from
        // QScrollArea, so the search finds the area around the window's contents.
        auto* scrollArea = Form1->findChild<QScrollArea*>();
        QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());

        Form1->resize(300, 200);
        // The bars appear once the resize has been processed, so the check is repeated while
        // events run. The memo is compared only after that, when a layout that moved it would have
        // taken effect.
        QTRY_VERIFY(scrollArea->horizontalScrollBar()->isVisible());
        QTRY_VERIFY(scrollArea->verticalScrollBar()->isVisible());
        QCOMPARE(Form1->MemoPassaggi->geometry(), memo);

        Form1->resize(800, 600);
        QTRY_VERIFY(!scrollArea->horizontalScrollBar()->isVisible());
        QCOMPARE(Form1->MemoPassaggi->geometry(), memo);
        // The same size as in the memo's row of layout_data(); the two have to be changed
        // together.
        QCOMPARE(Form1->MemoPassaggi->size(), QSize(311, 165));
    }

    void longStepsLinesAreNotWrapped()
    {
        QCOMPARE(Form1->MemoPassaggi->lineWrapMode(), QPlainTextEdit::NoWrap);
        const QString x(30, 'X');
        TypeIntoInput("(" + x + ")(a)(a)(a)");
        // One block for each of the two elements, X and a. blockCount() counts lines of text and
        // not rows on the screen, so wrapping would not show here; the check of the wrap mode
        // covers that.
        QCOMPARE(Form1->MemoPassaggi->document()->blockCount(), 2);
        QCOMPARE(Form1->MemoPassaggi->document()->firstBlock().text().size(), 316);
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
