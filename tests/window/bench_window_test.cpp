/*
 * Drives the bench window through real key presses, clicks and context menus, and reads the
 * results back from its controls by caption. The main window is shown before a test and closed
 * after it; the tests reach the bench through the main window's companions and have to open it
 * before using the helpers that look up its fields. Most results are read right after the input,
 * without waiting, so they depend on the bench recomputing while the input is handled. Waits are
 * kept for what the window system decides, such as showing, hiding and activation.
 */
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QtTest>

#include "tests/window/shown_form.h"
#include "window/Unit1.h"
#include "window/bench/bench_window.h"
#include "window/companion_windows.h"
#include "window/guide_window.h"
#include "window/italian_translation.h"

using namespace workbench;

// The ways the user opens the bench from the main window.
enum class TOpening { CtrlB, InputMenu, DisjointMenu, StepsMenu };
// The data table stores its values as QVariant, so addColumn and QFETCH need the enum registered
// as a metatype.
Q_DECLARE_METATYPE(TOpening)

// "Banco delle permutazioni" beside the real main window, driven as a user
// would.
class BenchWindowTest : public QObject {
    Q_OBJECT

private:
    TShownForm form_;
    static constexpr int Definition = 2;  // the table's column

    // Asks for the window anew at each call. It can be null until the bench has been opened, and
    // the helpers below use the result unchecked.
    static BenchWindow* Bench() { return Form1->Companions().Bench(); }

    static QLineEdit* Line(const QString& caption)
    {
        // The cast gives null both for an unknown caption and for a control of another type, which
        // Text uses to try the next type. A caption such as "x^k = q/q" puts the group before the
        // slash, since "p x r = q" has a field q too.
        return qobject_cast<QLineEdit*>(Bench()->Field(caption));
    }

    // An input's text, or an answer's (the answers are whole, wrapping texts).
    static QString Text(const QString& caption)
    {
        if (const QLineEdit* field = Line(caption))
            return field->text();
        if (const auto* field = qobject_cast<QPlainTextEdit*>(Bench()->Field(caption)))
            return field->toPlainText();
        // A visible marker instead of an empty string: some tests expect an empty answer, and a
        // mistyped caption would otherwise pass there.
        return "<no field " + caption + ">";
    }

    // The QVERIFY macros return from the function they stand in, so this helper has to be void,
    // and a failure here is recorded without stopping the calling test at once. The same holds for
    // Click and TypeInCell.
    static void Type(const QString& caption, const QString& text)
    {
        QLineEdit* field = Line(caption);
        QVERIFY2(field != nullptr, qPrintable(caption));
        field->clear();
        // Keys are sent one at a time, so the bench also passes through the unfinished texts a
        // user would produce, such as "(1 " on the way to "(1 2)".
        QTest::keyClicks(field, text);
    }

    static void Click(const QString& caption)
    {
        auto* button = qobject_cast<QPushButton*>(Bench()->Field(caption));
        QVERIFY2(button != nullptr, qPrintable(caption));
        // Clicking a disabled button does nothing and reports nothing, so its state is checked
        // first.
        QVERIFY2(button->isEnabled(), qPrintable(caption));
        button->click();
    }

    // Types text into a table cell key by key, as a user edits in place.
    static void TypeInCell(int row, int column, const QString& text)
    {
        QTableWidget* table = Bench()->Table();
        table->setCurrentCell(row, column);
        table->editItem(table->item(row, column));
        // The editor just opened: closed ones linger, hidden, until deleted.
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        QVERIFY(editor != nullptr);
        // Selecting everything makes the first key replace the old text. No Return follows: the
        // editor stays open, and tests that read the row next rely on the table following the
        // keys.
        editor->selectAll();
        QTest::keyClicks(editor, text);
    }

    // The list begins at the name, so its indexes are one less than the table's columns: the
    // definition is column 2 in the table but entry 1 here.
    static QStringList RowTexts(int row)
    {
        QStringList texts;
        // From "Nome" on: the first column holds the generator's tick.
        for (int column = 1; column < Bench()->Table()->columnCount(); ++column) {
            const QTableWidgetItem* item = Bench()->Table()->item(row, column);
            // A cell without an item still adds an empty text, which keeps the later entries at
            // their indexes.
            texts << (item ? item->text() : QString());
        }
        return texts;
    }

    static QMenu* ContextMenu(QWidget* widget)
    {
        // sendEvent delivers the event before it returns and does not take ownership, so the event
        // can live on the stack. The menu has to be open by then, and null comes back if no popup
        // is.
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    [[nodiscard]] static bool OpenByMenu(QWidget* widget)
    {
        QMenu* menu = ContextMenu(widget);
        if (menu == nullptr)
            return false;
        // Separators are actions too; leaving them out makes the indexes below count only what the
        // user can choose.
        QList<QAction*> entries;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                entries << action;
        // Right below the details window's entry.
        const bool found = entries.size() > 1 && entries[0]->text() == "Dettagli della permutazione..." &&
                           entries[1]->text() == "Banco delle permutazioni...";
        if (found)
            entries[1]->trigger();
        // The menu is closed even when the entries did not match, or it could remain the active
        // popup that the next call finds.
        menu->close();
        return found;
    }

    // True means only that the key was sent or the entry triggered. The caller still has to wait
    // for the bench to appear, above all for Ctrl+B, whose effect is not checked here.
    [[nodiscard]] static bool Open(TOpening way)
    {
        switch (way) {
        case TOpening::CtrlB:
            QTest::keyClick(Form1->EditPermutazione, Qt::Key_B, Qt::ControlModifier);
            return true;
        case TOpening::InputMenu:
            return OpenByMenu(Form1->EditPermutazione);
        case TOpening::DisjointMenu:
            return OpenByMenu(Form1->EditPermutazioneCicliDisgiunti);
        case TOpening::StepsMenu:
            // A scroll area receives its context menu events through the viewport, so the event
            // goes there and not to the memo itself.
            return OpenByMenu(Form1->MemoPassaggi->viewport());
        }
        return false;
    }

    // A shortcut fires only in the active window; a headless Wayland
    // compositor makes no window active.
    static bool ShortcutsFire() { return QApplication::activeWindow() != nullptr; }

    // Goes straight to the companions, so tests that are not about opening also run where no
    // shortcut can fire. BenchWindow has an OpenBench of its own, which reads a bench from a file.
    [[nodiscard]] static bool OpenBench()
    {
        Form1->Companions().OpenBench();
        return Bench() != nullptr && QTest::qWaitForWindowExposed(Bench());
    }

    // a = (1 2), b = (2 3), as rows typed in.
    static void TwoRows()
    {
        // The bench names new rows itself, a and then b, and later tests use those names in their
        // expressions.
        Click("Aggiungi");
        TypeInCell(0, Definition, "(1 2)");
        Click("Aggiungi");
        TypeInCell(1, Definition, "(2 3)");
    }

private slots:
    // Runs once before the tests. The translation has to be installed before the file dialog is
    // created, since its column titles are compared in Italian.
    void initTestCase() { QVERIFY(InstallItalianTranslation(*qApp)); }
    void init() { QVERIFY(form_.Show()); }
    void cleanup() { form_.Close(); }

    void opens_data()
    {
        // The column's name has to match the variable in QFETCH, which looks it up by that name.
        QTest::addColumn<TOpening>("way");
        QTest::newRow("Ctrl+B") << TOpening::CtrlB;
        QTest::newRow("input field's menu") << TOpening::InputMenu;
        QTest::newRow("disjoint cycles' menu") << TOpening::DisjointMenu;
        QTest::newRow("steps' menu") << TOpening::StepsMenu;
    }

    // Each way opens the one bench, then brings it back after Esc closed it.
    void opens()
    {
        QFETCH(TOpening, way);
        if (way == TOpening::CtrlB && !ShortcutsFire())
            QSKIP("no window is active on this platform, so no shortcut can fire");
        QVERIFY(Open(way));
        QTRY_VERIFY(Bench() != nullptr && Bench()->isVisible());
        // The first window is remembered, so that the last comparison can show that reopening
        // brought back the same object and not a second bench.
        BenchWindow* bench = Bench();
        QCOMPARE(bench->windowTitle(), QString("Banco delle permutazioni"));
        QVERIFY(!bench->windowIcon().isNull());
        QTest::keyClick(bench, Qt::Key_Escape);
        QTRY_VERIFY(!bench->isVisible());
        // After the bench closes, the main window is not sure to be active again, and without that
        // Ctrl+B would not fire the second time.
        if (ShortcutsFire()) {
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
        }
        QVERIFY(Open(way));
        QTRY_VERIFY(bench->isVisible());
        QCOMPARE(Bench(), bench);
    }

    // F1 opens the guide at its section on the bench; closing the main
    // window closes the bench.
    void helpAndClosing()
    {
        QVERIFY(OpenBench());
        // Where a window manager, or its absence, decides which window is
        // active, F1 may reach the main window first: the key itself is
        // checked where activation is the program's alone.
        if (QGuiApplication::platformName() == "offscreen") {
            // The spy has to be connected before the key is pressed, as it records only later
            // signals.
            QSignalSpy help(Bench(), &BenchWindow::helpRequested);
            QTest::keyClick(Bench(), Qt::Key_F1);
            QCOMPARE(help.count(), 1);
        } else {
            // Emitting the signal directly skips the key but still tests that the request leads to
            // the guide.
            emit Bench()->helpRequested();
        }
        GuideWindow* guide = Form1->Companions().Guide();
        QVERIFY(guide != nullptr);
        QTRY_VERIFY(guide->isVisible());
        QCOMPARE(guide->Browser()->textCursor().block().text(), QString("Il banco delle permutazioni"));
        // The cursor alone could be at the heading while the page still showed its top; a scrolled
        // bar shows that the view moved as well.
        QVERIFY(guide->Browser()->verticalScrollBar()->value() > 0);
        // The pointer is taken before the main window closes and used afterwards, so closing has
        // to hide the bench without deleting it at once.
        BenchWindow* bench = Bench();
        Form1->close();
        QTRY_VERIFY(!bench->isVisible());
    }

    // Every control is named for the screen reader as it is captioned.
    void controlsHaveNames()
    {
        QVERIFY(OpenBench());
        // The captions are looked up with nothing typed in. Some change with the input: once x and
        // y are given, the conjugacy test finds the class under "Classe in S₃" instead of "Classe
        // di coniugio".
        for (const char* caption : {"Aggiungi",
                                    "Rimuovi",
                                    "Dalla finestra principale",
                                    "Componi da sinistra a destra (come GAP e SymPy)",
                                    "Grado n",
                                    "Espressione",
                                    "Forma canonica",
                                    "Ordine",
                                    "Parità",
                                    "Tipo ciclico",
                                    "Copia nella finestra principale",
                                    "Coniugio/x",
                                    "Coniugio/y",
                                    "Coniugate",
                                    "Coniugante σ",
                                    "Allineamento",
                                    "Classe di coniugio",
                                    "Centralizzante",
                                    "p x r = q/p",
                                    "p x r = q/q",
                                    "x^k = q/k",
                                    "x^k = q/q",
                                    "Salva banco...",
                                    "Apri banco...",
                                    "Generatori",
                                    "Ordine del gruppo",
                                    "Spiegazione",
                                    "Orbite",
                                    "Riconoscimento",
                                    "Appartenenza",
                                    "Elementi",
                                    "Tavola di Cayley",
                                    "Copia tavola CSV",
                                    "n",
                                    "solo Aₙ",
                                    "Tipi ciclici",
                                    "Per ordine"})
            QVERIFY2(Bench()->Field(caption) != nullptr, qPrintable(caption));
    }

    // Rows answer as they are typed; a wrong row says why in its own row
    // and the others keep working; the convention reverses products.
    // On a laptop of 1366 x 768 with a panel of 32 pixels the window fits,
    // frame included, at its size and at its least; its table shows six
    // rows and a long cycle type whole.
    void fitsALaptop()
    {
        QVERIFY(OpenBench());
        const QSize laptop(1366, 768 - 32);
        QTRY_VERIFY(Bench()->isVisible());
        const QRect frame = Bench()->frameGeometry();
        // What the window frame adds around the content. The least size below is that of the
        // content alone, so this is added before comparing it with the screen.
        const QSize margins = frame.size() - Bench()->size();
        QVERIFY2(frame.width() <= laptop.width() && frame.height() <= laptop.height(),
                 qPrintable(QString("%1x%2").arg(frame.width()).arg(frame.height())));
        // A window can have both a layout's hint and an explicit minimum; the larger of the two in
        // each direction is what limits shrinking.
        const QSize least = Bench()->minimumSizeHint().expandedTo(Bench()->minimumSize()) + margins;
        QVERIFY2(least.width() <= laptop.width() && least.height() <= laptop.height(),
                 qPrintable(QString("%1x%2").arg(least.width()).arg(least.height())));
        QTableWidget* table = Bench()->Table();
        // Where the screen is as tall as the laptop's, the window is not cut.
        if (Bench()->screen()->availableGeometry().height() >= laptop.height()) {
            QVERIFY(table->viewport()->height() >= 6 * table->verticalHeader()->defaultSectionSize());
            // And 8 x 8 entries of the Cayley table.
            Bench()->Sections()->setCurrentIndex(3);
            auto* cayley = qobject_cast<QTableView*>(Bench()->Field("Tavola di Cayley"));
            // The table gets its final size only once its section is shown, so the viewport is
            // measured after this wait.
            QTRY_VERIFY(cayley->isVisible());
            QVERIFY(cayley->viewport()->height() >= 8 * cayley->verticalHeader()->defaultSectionSize());
            QVERIFY(cayley->viewport()->width() >= 8 * cayley->horizontalHeader()->defaultSectionSize());
            Bench()->Sections()->setCurrentIndex(0);
        }
        // With degree 6 the four points that (1 2) leaves fixed count as cycles of length 1, which
        // gives [2, 1, 1, 1, 1], a type long enough to try the column.
        qobject_cast<QSpinBox*>(Bench()->Field("Grado n"))->setValue(6);
        Click("Aggiungi");
        TypeInCell(0, Definition, "(1 2)");
        const int typeColumn = table->columnCount() - 1;
        QCOMPARE(table->item(0, typeColumn)->text(), QString("[2, 1, 1, 1, 1]"));
        // The width is checked against a longer type than the one shown, plus the margin on both
        // sides of the text, so the column cannot pass merely by fitting its present content.
        QVERIFY(table->columnWidth(typeColumn) >=
                table->fontMetrics().horizontalAdvance("[3, 2, 1, 1, 1, 1]") +
                    2 * table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin));
    }

    // Apri banco... asks in Qt's own dialog, in Italian, every column's
    // title whole.
    void fileDialogInItalian()
    {
        QVERIFY(OpenBench());
        QStringList titles;
        bool whole = true;
        // The timer is set before the click because the dialog is modal: Click does not return
        // until it closes, and the timer fires inside the dialog's own event loop. For the same
        // reason the captured locals are still alive then.
        QTimer::singleShot(0, qApp, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            for (QHeaderView* header : dialog->findChildren<QHeaderView*>())
                for (int section = 0; section < header->count(); ++section) {
                    const QString title = header->model()->headerData(section, Qt::Horizontal).toString();
                    titles << title;
                    whole = whole &&
                            header->sectionSize(section) >= header->fontMetrics().horizontalAdvance(title);
                }
            // Cancels the dialog, which lets the pending click return without opening a file.
            dialog->reject();
        });
        Click("Apri banco...");
        // If the dialog was not found, titles is still empty and this comparison fails, so the
        // early return above cannot hide it.
        QCOMPARE(titles, QStringList({"Nome", "Dimensione", "Tipo", "Data di modifica"}));
        QVERIFY(whole);
    }

    // Checks that a faulty row stays a local matter, that the convention reverses a product, and
    // that a faulty expression leaves no old result behind.
    void rowsExpressionAndConvention()
    {
        QVERIFY(OpenBench());
        TwoRows();
        QCOMPARE(RowTexts(0), QStringList({"a", "(1 2)", "(1 2)", "2", "Dispari", "[2]"}));
        Click("Aggiungi");
        TypeInCell(2, Definition, "a b c");
        // The fault is shown in the column of the canonical form and points at c, the fifth
        // character of "a b c".
        QVERIFY2(RowTexts(2).value(2).contains("carattere 5"), qPrintable(RowTexts(2).join(" | ")));
        QCOMPARE(RowTexts(1).value(2), QString("(2 3)"));

        Type("Espressione", "a b");
        QCOMPARE(Text("Stato"), QString("Nessun errore"));
        // (2 3) acts first: 1 stays and then goes to 2, 2 goes to 3, and 3 goes to 2 and then to
        // 1. Left to right, 1 goes to 2 and then to 3, giving the inverse (1 3 2) expected after
        // the click.
        QCOMPARE(Text("Forma canonica"), QString("(1 2 3)"));
        QCOMPARE(Text("Ordine"), QString("3"));
        QCOMPARE(Text("Parità"), QString("Pari"));
        QVERIFY(Text("Lettura").startsWith("da destra a sinistra"));
        qobject_cast<QCheckBox*>(Bench()->Field("Componi da sinistra a destra (come GAP e SymPy)"))->click();
        QCOMPARE(Text("Forma canonica"), QString("(1 3 2)"));
        QVERIFY(Text("Lettura").startsWith("da sinistra a destra"));

        Type("Espressione", "a (");
        QVERIFY2(Text("Stato").contains("carattere"), qPrintable(Text("Stato")));
        QCOMPARE(Text("Forma canonica"), QString());
        // With no value there is nothing to copy, so the button has to be off while the expression
        // is faulty.
        QVERIFY(!Bench()->Field("Copia nella finestra principale")->isEnabled());
    }

    void conjugacyAndEquations()
    {
        QVERIFY(OpenBench());
        TwoRows();
        Type("Coniugio/x", "a");
        Type("Coniugio/y", "b");
        QVERIFY(Text("Coniugate").startsWith("Sì"));
        // Captioned by the group they are in: the points of x and y.
        QCOMPARE(Text("Classe in S₃"), QString("3"));
        QCOMPARE(Text("Centralizzante in S₃"), QString("2"));
        // Inside a cycle a and b are points, not the rows of those names. Together with 1 and 2
        // from x there are four points, and four points have six transpositions.
        Type("Coniugio/y", "(a b)");
        QCOMPARE(Text("Classe sui punti {1, 2, a, b}"), QString("6"));
        Type("p x r = q/p", "a");
        Type("p x r = q/q", "b");
        // r was left blank and acts as the identity, so x is p^-1 q = (1 2)(2 3) = (1 2 3), read
        // right to left.
        QCOMPARE(Text("p x r = q/x"), QString("(1 2 3)"));
        // k is still at its starting value, and the results are those of squares. Squaring splits
        // a cycle of even length into two of half the length, so a square has its even cycles in
        // equal pairs; a single 4-cycle beside a single 2-cycle has no root.
        Type("x^k = q/q", "(1 2 3 4)(5 6)");
        QVERIFY2(Text("x^k = q/x").startsWith("Nessuna soluzione"), qPrintable(Text("x^k = q/x")));
        Type("x^k = q/q", "(1 2 3)");
        QCOMPARE(Text("x^k = q/x"), QString("(1 3 2)"));
        QCOMPARE(Text("x^k = q/Soluzioni in S₃"), QString("1"));
        // One root takes each 3-cycle's own root; the other three interleave both cycles into a
        // 6-cycle. For example (1 4 2 5 3 6) sends 1 to 2 in two steps and 4 to 5.
        Type("x^k = q/q", "(1 2 3)(4 5 6)");
        QCOMPARE(Text("x^k = q/Soluzioni in S₆"), QString("4"));
        QCOMPARE(Text("x^k = q/Elenco delle soluzioni"),
                 QString("(1 3 2)(4 6 5)\n(1 4 2 5 3 6)\n(1 5 2 6 3 4)\n(1 6 2 4 3 5)"));
        Type("x^k = q/k", "tre");
        QVERIFY(Text("x^k = q/Errore").startsWith("k deve essere un intero"));
    }

    // The group of the ticked rows follows them; the cycle types of S_n
    // follow n.
    void groupAndCycleTypes()
    {
        QVERIFY(OpenBench());
        TwoRows();  // (1 2) and (2 3)
        Type("Espressione", "(1 3)");
        Bench()->Sections()->setCurrentIndex(3);
        QCOMPARE(Text("Ordine del gruppo"), QString("6"));
        // The orbit of 1 has three points; once 1 is fixed, 2 can still go to two. The order is
        // the product of these orbit sizes.
        QCOMPARE(Text("Spiegazione"), QString("base 1, 2; |G| = 3 · 2 = 6"));
        QCOMPARE(Text("Orbite"), QString("{1, 2, 3} (transitivo)"));
        QCOMPARE(Text("Riconoscimento"), QString("gruppo simmetrico su {1, 2, 3}"));
        QCOMPARE(Text("Nome"), QString("S₃, simmetrico su {1, 2, 3}"));
        QCOMPARE(Text("Appartenenza"), QString("(1 3) ∈ G"));
        // These letters are the Cayley table's names, not the rows': here a is (2 3), while the
        // row a is (1 2). The letter e is kept for the identity, so the name after d is f. The
        // class sizes 1, 3 and 2 add up to the group's order.
        QCOMPARE(Text("Classi di coniugio"), QString("e = (): 1 elemento, ordine 1, tipo ciclico [1, 1, 1]\n"
                                                     "a = (2 3): 3 elementi, ordine 2, tipo ciclico [2, 1]\n"
                                                     "c = (1 2 3): 2 elementi, ordine 3, tipo ciclico [3]"));
        // Each element by the name it has in the Cayley table.
        QCOMPARE(Text("Elementi"),
                 QString("e = ()\na = (2 3)\nb = (1 2)\nc = (1 2 3)\nd = (1 3 2)\nf = (1 3)"));
        auto* cayley = qobject_cast<QTableView*>(Bench()->Field("Tavola di Cayley"));
        QCOMPARE(cayley->model()->rowCount(), 6);
        const auto entry = [cayley](int row, int column) {
            return cayley->model()->index(row, column).data().toString();
        };
        QCOMPARE(entry(0, 4), QString("d"));  // the identity's row
        // Row times column, the column acting first: (2 3)(1 2) = (1 3 2).
        QCOMPARE(entry(1, 2), QString("d"));
        Click("Copia tavola CSV");
        // The corner cell is empty, so the heading line begins with a comma. The text copied ends
        // with a second table that gives the element behind each letter.
        QVERIFY(QGuiApplication::clipboard()->text().contains("\r\n,e,a,b,c,d,f\r\ne,e,a,b,c,d,f\r\n"));
        QVERIFY(QGuiApplication::clipboard()->text().endsWith(
            "nome,forma canonica\r\ne,()\r\na,(2 3)\r\n"
            "b,(1 2)\r\nc,(1 2 3)\r\nd,(1 3 2)\r\nf,(1 3)\r\n"));

        // Unticking b leaves only (1 2) as a generator. The group shrinks to two elements, 3 drops
        // out of the orbits, and (1 3) is no longer a member.
        Bench()->Table()->item(1, 0)->setCheckState(Qt::Unchecked);
        QCOMPARE(Text("Generatori"), QString("a"));
        QCOMPARE(Text("Ordine del gruppo"), QString("2"));
        QCOMPARE(Text("Orbite"), QString("{1, 2} (transitivo)"));
        QCOMPARE(Text("Appartenenza"), QString("(1 3) ∉ G"));
        QCOMPARE(Bench()->Bench().Generators, std::vector<std::string>{"a"});

        Bench()->Sections()->setCurrentIndex(4);
        qobject_cast<QSpinBox*>(Bench()->Field("n"))->setValue(6);
        auto* perOrder = qobject_cast<QTableWidget*>(Bench()->Field("Per ordine"));
        QStringList orders;
        for (int row = 0; row < perOrder->rowCount(); ++row)
            orders << perOrder->item(row, 0)->text() + "=" + perOrder->item(row, 1)->text();
        // The last row is the sum of those above, 6! = 720. With only even permutations the sum is
        // half of that, 360, which is why the next check reads the last row instead of a fixed
        // index.
        QCOMPARE(orders, QStringList({"1=1", "2=75", "3=80", "4=180", "5=144", "6=240", "in tutto=720"}));
        qobject_cast<QCheckBox*>(Bench()->Field("solo Aₙ"))->click();
        QCOMPARE(perOrder->item(perOrder->rowCount() - 1, 1)->text(), QString("360"));
    }

    // The main window's product comes in as a row; the expression's value
    // goes back to the main window's input.
    void withTheMainWindow()
    {
        TypeIntoInput("(1 2)(2 3)");
        QVERIFY(OpenBench());
        Click("Dalla finestra principale");
        // The row takes the product, (1 2 3), as its definition, not the text typed in the main
        // window. Likewise (5 4) arrives below as (4 5).
        QCOMPARE(RowTexts(0).mid(0, 3), QStringList({"a", "(1 2 3)", "(1 2 3)"}));
        Form1->EditPermutazione->clear();
        TypeIntoInput("(5 4)");
        Click("Dalla finestra principale");
        QCOMPARE(RowTexts(1).mid(0, 2), QStringList({"b", "(4 5)"}));

        Type("Espressione", "a^-1 b");
        Click("Copia nella finestra principale");
        // The inverse of (1 2 3) is (1 3 2), and (4 5) moves none of its points, so the two cycles
        // stand side by side.
        QCOMPARE(Form1->EditPermutazione->text(), QString("(1 3 2)(4 5)"));
        QCOMPARE(Form1->EditStato->text(), QString("Nessun errore"));
    }

    // What is saved opens again as it was; a file that is not a bench says
    // why and changes nothing.
    void saveAndOpen()
    {
        QVERIFY(OpenBench());
        TwoRows();
        Type("Espressione", "[a, b]");
        qobject_cast<QCheckBox*>(Bench()->Field("Componi da sinistra a destra (come GAP e SymPy)"))->click();
        // The inner Bench() returns the window's contents, the outer one the window. They are kept
        // by value, so the changes below do not touch what is compared later.
        const workbench::Bench saved = Bench()->Bench();
        QTemporaryDir directory;
        const QString path = directory.filePath("banco.json");
        QVERIFY(Bench()->SaveBench(path));

        // The window is changed in its rows and its expression first; otherwise opening the file
        // could do nothing and the comparison would still hold.
        Bench()->Table()->selectRow(0);
        Click("Rimuovi");
        Type("Espressione", "b");
        QCOMPARE(Bench()->Table()->rowCount(), 1);
        QVERIFY(Bench()->OpenBench(path));
        QVERIFY(Bench()->Bench() == saved);
        // a and b are their own inverses, so the commutator is the square of a b. Left to right
        // that is (1 3 2) squared, (1 2 3); right to left it would be (1 3 2). The value thus also
        // shows that the convention was restored.
        QCOMPARE(Text("Forma canonica"), QString("(1 2 3)"));
    }

    void openingKeepsWhatTheWindowDoesNotShow()
    {
        QVERIFY(OpenBench());
        QTemporaryDir directory;
        const QString path = directory.filePath("banco.json");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The file holds more than the window shows: a second expression and an answer to check.
        // It also names only a as a generator, so b has to come in unticked.
        file.write(R"json({"versione": 1, "permutazioni": [{"nome": "a", "definizione": "(1 2 3)"},
                       {"nome": "b", "definizione": "(1 2)"}], "espressioni": ["a", "a^2"], "generatori": ["a"],
                       "verifiche": [{"tipo": "ordine", "compito": "a", "risposta": "3"}]})json");
        file.close();
        QVERIFY(Bench()->OpenBench(path));
        // The answers to check go back into the file as they came.
        QCOMPARE(Bench()->Bench().Checks.size(), 1u);
        QCOMPARE(Bench()->Bench().Checks[0].Answer, std::string("3"));
        QCOMPARE(Text("Espressione"), QString("a"));
        // The window shows only the first expression, but the second has to survive so that saving
        // again does not lose it.
        QCOMPARE(Bench()->Bench().Expressions, (std::vector<std::string>{"a", "a^2"}));
        QCOMPARE(Bench()->Bench().Generators, std::vector<std::string>{"a"});
        QCOMPARE(Bench()->Table()->item(1, 0)->checkState(), Qt::Unchecked);

        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // This is valid JSON with a number where a name should be, so the refusal comes from the
        // bench's own reading of the contents, and its message has to mention the key.
        file.write(R"json({"versione": 1, "permutazioni": [{"nome": 3}]})json");
        file.close();
        const workbench::Bench before = Bench()->Bench();
        QString message;
        // Set up before opening, since a message box would hold up OpenBench until someone
        // answered it. The text it showed is left in message.
        AnswerTheNextMessageBox(message);
        QVERIFY(!Bench()->OpenBench(path));
        QVERIFY2(message.contains("nome"), qPrintable(message));
        QVERIFY(Bench()->Bench() == before);
    }
};

// Creates the QApplication the widgets need and runs the private slots as tests. The moc file is
// included below because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(BenchWindowTest)
#include "bench_window_test.moc"
