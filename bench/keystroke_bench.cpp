// The time of keystrokes in the real window, from the key event until every
// control holds its new text and the repaint it asked for is done. Each
// measured block types one character and deletes it again, so that every
// iteration starts from the same text: one keystroke is half the figure.
// Run with QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

#include <memory>
#include <optional>
#include <string>

#include "algebra/product_reading.h"
#include "bench/bench_inputs.h"
#include "bench/null_view.h"
#include "tests/window/shown_form.h"
#include "window/Unit1.h"
#include "window/companion_windows.h"
#include "window/details_window.h"

using namespace algebra;
using namespace analysis;

class KeystrokeBench : public QObject {
    Q_OBJECT

private:
    TShownForm form_;

    // Each keystroke on its own and not inlined, so that a profiler can be
    // told to count just one of them.
    Q_NEVER_INLINE static void Type(char character)
    {
        QTest::keyClick(Form1->EditPermutazione, character);
        QCoreApplication::processEvents();
    }

    Q_NEVER_INLINE static void Delete()
    {
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }

    static void TypeAndDelete(char character)
    {
        Type(character);
        Delete();
    }

    [[nodiscard]] static bool OpenDetailsWindow()
    {
        Form1->Companions().OpenDetails();
        return QTest::qWaitForWindowExposed(Form1->Companions().Details());
    }

    // The last ")" of the largest accepted text, and deleting it again.
    static void TypeAndDeleteTheLastParenthesis()
    {
        const QString text = QString::fromStdString(LargestAcceptedInput());
        PasteIntoInput(text.chopped(1));
        QBENCHMARK
        {
            TypeAndDelete(')');
        }
        QCOMPARE(Form1->EditStato->text(), "Manca una parentesi chiusa");
    }

    static void TypeAndDeleteChangingTheResults()
    {
        QString text = QString::fromStdString(LargestAcceptedInput());
        text.truncate(text.lastIndexOf('('));
        text += "(1 2)";
        PasteIntoInput(text);
        Form1->EditPermutazione->setCursorPosition(static_cast<int>(text.size()) - 1);
        QBENCHMARK
        {
            TypeAndDelete('3');
        }
        QCOMPARE(Form1->EditStato->text(), "Nessun errore");
        QCOMPARE(Form1->EditPermutazione->text(), text);
    }

private slots:
    // A blinking text cursor repaints its field twice a second; under
    // callgrind, which runs the program tens of times slower, such repaints
    // would fall inside the measured keystrokes.
    void initTestCase() { QApplication::setCursorFlashTime(0); }

    void init() { QVERIFY(form_.Show()); }
    void cleanup() { form_.Close(); }

    // The last ")" of the largest accepted text, and deleting it again: one
    // accepted and one refused run.
    void largestAcceptedTypeAndDelete() { TypeAndDeleteTheLastParenthesis(); }

    // The same with the details window open beside the main window: the
    // accepted run also fills every detail and redraws the cycles.
    void largestAcceptedTypeAndDeleteWithDetails()
    {
        QVERIFY(OpenDetailsWindow());
        TypeAndDeleteTheLastParenthesis();
    }

    // The details window alone, told about a new product of the largest
    // size at every run (the keystrokes above bring it the same product
    // each time, whose texts it need not set again): the details computed,
    // every field set and the cycles redrawn.
    void detailsWindowNewLargestProduct()
    {
        QVERIFY(OpenDetailsWindow());
        DetailsWindow* details = Form1->Companions().Details();
        const std::string text = LargestAcceptedInput();
        // The same groups in reverse order: another product on the same
        // 30 elements.
        std::string reversed;
        for (std::size_t end = text.size(); end > 0;) {
            const std::size_t start = text.rfind('(', end - 1);
            reversed += text.substr(start, end - start);
            end = start;
        }
        NullView first(text), second(reversed);
        const std::optional<Product> accepted[] = {RunAnalysis(first), RunAnalysis(second)};
        QVERIFY(accepted[0] && accepted[1]);
        const ProductReadings products[] = {ReadProduct(*accepted[0]), ReadProduct(*accepted[1])};
        int run = 0;
        QBENCHMARK
        {
            details->ShowRun("Nessun errore", products[run++ % 2]);
            QCoreApplication::processEvents();
        }
    }

    // Two refused runs on the largest text less its last ")".
    void largestRefusedTypeAndDelete()
    {
        const QString text = QString::fromStdString(LargestAcceptedInput());
        PasteIntoInput(text.chopped(1));
        QBENCHMARK
        {
            TypeAndDelete('x');
        }
        QCOMPARE(Form1->EditStato->text(), "Manca una parentesi chiusa");
    }

    // Two accepted runs that each change the results: the largest text with
    // its last group made (1 2), "3" typed after the 2, making (1 23), and
    // deleted again.
    void acceptedRunsThatChangeTheResults() { TypeAndDeleteChangingTheResults(); }

    // The same with the details window open: each run also fills every
    // detail anew and redraws the cycles.
    void acceptedRunsThatChangeTheResultsWithDetails()
    {
        QVERIFY(OpenDetailsWindow());
        TypeAndDeleteChangingTheResults();
    }

    void keystrokeAtTheEndOfALongText_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("4 KB") << 4 * 1024;
        QTest::newRow("32 KB") << 32 * 1024;
        QTest::newRow("256 KB") << 256 * 1024;
        QTest::newRow("1 MB") << 1024 * 1024;
    }

    // Two keystrokes at the end of a text of (a b) groups of the given size,
    // refused at its 31st group.
    void keystrokeAtTheEndOfALongText()
    {
        QFETCH(int, size);
        QString text;
        while (text.size() < size)
            text += "(a b)";
        PasteIntoInput(text);
        QBENCHMARK
        {
            TypeAndDelete('x');
        }
        QCOMPARE(Form1->EditStato->text(), "Troppe permutazioni");
    }
};

QTEST_MAIN(KeystrokeBench)
#include "keystroke_bench.moc"
