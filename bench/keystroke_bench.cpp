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

#include "bench/bench_inputs.h"
#include "tests/window/shown_form.h"
#include "window/Unit1.h"

class KeystrokeBench : public QObject {
    Q_OBJECT

private:
    TShownForm form_;

    static void TypeAndDelete(char character)
    {
        QTest::keyClick(Form1->EditPermutazione, character);
        QCoreApplication::processEvents();
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }

private slots:
    void init() { QVERIFY(form_.Show()); }
    void cleanup() { form_.Close(); }

    // The last ")" of the largest accepted text, and deleting it again: one
    // accepted and one refused run.
    void largestAcceptedTypeAndDelete()
    {
        const QString text = QString::fromStdString(LargestAcceptedInput());
        PasteIntoInput(text.chopped(1));
        QBENCHMARK
        {
            TypeAndDelete(')');
        }
        QCOMPARE(Form1->EditStato->text(), "Manca una parentesi chiusa");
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

    // Two keystrokes at the end of a text of 1 MB.
    void oneMegabyteTypeAndDelete()
    {
        QString text;
        while (text.size() < (1 << 20))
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
