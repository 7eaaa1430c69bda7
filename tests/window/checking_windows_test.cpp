/*
 * Drives the answer-checking window and the practice window through their captioned fields, next
 * to a main form that is shown before each test and closed after it. Input goes in as single key
 * clicks or button clicks, and results are read back as the text the fields display. Both tests
 * reach their window through Form1's companions, so the form must be up first. The steps inside a
 * test build on each other: a task typed early is still in place when later answers are judged.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

#include "exercises/exercise.h"
#include "tests/window/shown_form.h"
#include "window/Unit1.h"
#include "window/bench/bench_window.h"
#include "window/companion_windows.h"
#include "window/practice_window.h"
#include "window/verification_window.h"

// "Verifica" and "Esercitati" beside the real main window, typed into as a
// student would.
class CheckingWindowsTest : public QObject {
    Q_OBJECT

private:
    TShownForm form_;

    // Clears the field first, so the text replaces what was there, then sends one key per
    // character. The window therefore also sees every unfinished prefix. A missing field fails the
    // test here, but QVERIFY2 returns only from this helper and the caller goes on.
    template <typename Window> static void Type(Window* window, const QString& caption, const QString& text)
    {
        QWidget* field = window->Field(caption);
        QVERIFY2(field != nullptr, qPrintable(caption));
        if (auto* line = qobject_cast<QLineEdit*>(field)) {
            line->clear();
            QTest::keyClicks(line, text);
        } else if (auto* lines = qobject_cast<QPlainTextEdit*>(field)) {
            lines->clear();
            QTest::keyClicks(lines, text);
        }
    }

    template <typename Window> static QString Text(Window* window, const QString& caption)
    {
        QWidget* field = window->Field(caption);
        if (auto* line = qobject_cast<QLineEdit*>(field))
            return line->text();
        if (auto* lines = qobject_cast<QPlainTextEdit*>(field))
            return lines->toPlainText();
        // The marker text makes a comparison fail with the caption in its message, where an empty
        // string could pass for an empty field.
        return "<no field " + caption + ">";
    }

private slots:
    void init() { QVERIFY(form_.Show()); }
    void cleanup() { form_.Close(); }

    // The verdict follows the typing; the bench's rows may be named; each
    // line of steps is checked.
    void verification()
    {
        Form1->Companions().OpenVerification();
        VerificationWindow* window = Form1->Companions().Verification();
        QVERIFY(window != nullptr && QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->windowTitle(), QString("Verifica"));
        Type(window, "Compito", "(1 2)(2 3)");
        Type(window, "Risposta", "(1 2 3)");
        QCOMPARE(Text(window, "Esito"), QString("Risposta corretta"));
        // The cycles compose right to left here: (2 3) leaves 1 at 1, then (1 2) sends it to 2.
        // Left to right, 1 goes to 2 and then to 3, which gives (1 3 2), the wrong answer that the
        // diagnosis has to recognise.
        Type(window, "Risposta", "(1 3 2)");
        QVERIFY2(Text(window, "Esito").startsWith("Risposta sbagliata: hai composto da sinistra a destra"),
                 qPrintable(Text(window, "Esito")));
        QCOMPARE(Text(window, "Diagnosi"), QString("convenzione"));
        QCOMPARE(Text(window, "Percorso nel compito"), QString("1 1   1 2   >  1 2"));
        Type(window, "Passaggi", "1 2 2");
        QCOMPARE(Text(window, "Controllo dei passaggi"),
                 QString("riga 1: passo 1: il ciclo (2 3) manda 1 in 1, non in 2"));
        Type(window, "Risposta", "(1 2");
        QVERIFY2(Text(window, "Esito").contains("(risposta, carattere"), qPrintable(Text(window, "Esito")));

        // A name of the bench's rows, read in the bench's convention.
        Form1->Companions().OpenBench();
        BenchWindow* bench = Form1->Companions().Bench();
        bench->AddRow("(1 2 3)");
        // The order matters for this task: left to right a (1 2) is (2 3), right to left it would
        // be (1 3).
        qobject_cast<QCheckBox*>(bench->Field("Componi da sinistra a destra (come GAP e SymPy)"))->click();
        Type(window, "Compito", "a (1 2)");
        Type(window, "Risposta", "(2 3)");
        QCOMPARE(Text(window, "Esito"), QString("Risposta corretta"));
        QVERIFY(Text(window, "Lettura").startsWith("da sinistra a destra"));

        // The task stays a (1 2); only the question changes, so the right answer is now a number
        // and no longer a permutation.
        qobject_cast<QComboBox*>(window->Field("Che cosa si verifica"))->setCurrentIndex(1);
        Type(window, "Risposta", "2");
        QCOMPARE(Text(window, "Esito"), QString("Risposta corretta"));
    }

    // An exercise, a right answer counted, a wrong one with its diagnosis,
    // the working shown, a new exercise.
    void practice()
    {
        Form1->Companions().OpenPractice();
        PracticeWindow* window = Form1->Companions().Practice();
        QVERIFY(window != nullptr && QTest::qWaitForWindowExposed(window));
        // setChecked leaves the box ticked whatever its state was, where a click would toggle it.
        qobject_cast<QCheckBox*>(window->Field("prodotto"))->setChecked(true);
        qobject_cast<QPushButton*>(window->Field("Nuovo esercizio"))->click();
        QVERIFY(Text(window, "Esercizio").contains("prodotto di cicli disgiunti"));
        QCOMPARE(Text(window, "Risposte giuste"), QString("0 su 0"));
        // The answer is taken from the current exercise, so the test does not depend on which one
        // was drawn.
        const QString right = QString::fromStdString(exercises::AnswerText(window->Current()));
        Type(window, "Risposta", right);
        qobject_cast<QPushButton*>(window->Field("Verifica"))->click();
        QCOMPARE(Text(window, "Esito"), QString("Risposta corretta"));
        QCOMPARE(Text(window, "Risposte giuste"), QString("1 su 1"));

        qobject_cast<QPushButton*>(window->Field("Nuovo esercizio"))->click();
        Type(window, "Risposta", "(1 2)(2 3)(3 4)(4 5)(5 6)(6 1)");
        // Return in the answer field has to submit it just as the button did above.
        QTest::keyClick(window->Field("Risposta"), Qt::Key_Return);
        QVERIFY2(Text(window, "Esito").startsWith("Risposta sbagliata"), qPrintable(Text(window, "Esito")));
        QVERIFY(!Text(window, "Diagnosi").isEmpty());
        QCOMPARE(Text(window, "Risposte giuste"), QString("1 su 2"));
        QVERIFY(!window->Field("Svolgimento")->isVisible());
        qobject_cast<QPushButton*>(window->Field("Mostra lo svolgimento"))->click();
        QVERIFY(window->Field("Svolgimento")->isVisible());
        QVERIFY(Text(window, "Svolgimento").startsWith("Risposta: "));
    }
};

QTEST_MAIN(CheckingWindowsTest)
#include "checking_windows_test.moc"
