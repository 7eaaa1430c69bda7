/*
 * Pastes oversized and odd texts into the window's input field and checks the field, the verdict
 * and the answer to the next keystroke. Each data row gets a window shown by init() and closed by
 * cleanup(). The field is compared before the status, since a verdict means little if the field
 * has altered the text. The last test pastes one character code after another into a single
 * window, emptying the field in between.
 */
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <memory>

#include "tests/window/shown_form.h"
#include "window/Unit1.h"

// Texts no one would type, pasted into the real window: the field keeps
// every character but line breaks and no-break spaces, which arrive as
// blanks; the status gives the analysis's verdict, and the window goes on
// answering keystrokes.
class HostileInputTest : public QObject {
    Q_OBJECT

private:
    TShownForm form_;

    static QString Repeat(const QString& piece, int times)
    {
        QString text;
        // One allocation for the whole text: 209,715 copies of "(a b)" make 1,048,575 characters.
        text.reserve(piece.size() * times);
        for (int i = 0; i < times; ++i)
            text += piece;
        return text;
    }

    // What a paste leaves in the field.
    static QString PastedAsBlanks(QString text)
    {
        // One blank for each character, so the length stays: a CR LF pair gives two blanks.
        return text.replace('\r', ' ').replace('\n', ' ').replace(QChar(0xa0), ' ');
    }

private slots:
    void init() { QVERIFY(form_.Show()); }
    void cleanup() { form_.Close(); }

    void pastedTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("status");

        QString everyCharacter;
        for (int code = 1; code <= 255; ++code)
            everyCharacter += QChar(code);

        QTest::newRow("1 MB of groups") << Repeat("(a b)", (1 << 20) / 5) << "Troppe permutazioni";
        QTest::newRow("1 MB element") << "(" + QString(1 << 20, 'x') + ")"
                                      << "Gli elementi sono troppo lunghi";
        QTest::newRow("100,000-character element") << "(" + QString(100000, 'y') + ")"
                                                   << "Gli elementi sono troppo lunghi";
        QTest::newRow("codes 1 to 255") << everyCharacter << "Manca una parentesi aperta";
        // remove() changes everyCharacter itself, so the row above must be added first. Codes 33
        // to 159 still follow each other without a blank, 125 characters in one element.
        QTest::newRow("codes 1 to 255 in a group") << "(" + everyCharacter.remove('(').remove(')') + ")"
                                                   << "Gli elementi sono troppo lunghi";
        // The literal is cut after \x01 because the escape would otherwise take the a that follows
        // as a hex digit.
        QTest::newRow("control characters") << QString("(\x01"
                                                       "a \x1b[0m \x7f\x08 \x0a\x0d)")
                                            << "Nessun errore";
        QTest::newRow("lone high surrogate") << "(a " + QString(QChar(0xd800)) + ")"
                                             << "Nessun errore";
        QTest::newRow("lone low surrogate") << "(" + QString(QChar(0xdc00)) + " b)(b c)"
                                            << "Nessun errore";
        QTest::newRow("right to left") << QString("(שלום עולם)(עולם \u200fسلام)") << "Nessun errore";
        QTest::newRow("10,000 groups") << Repeat("(1)", 10000) << "Troppe permutazioni";
        // One element repeated: the count is refused ahead of the repetition.
        QTest::newRow("10,000 elements") << "(" + Repeat("e ", 10000) + ")"
                                         << "Una o piu' permutazioni contiene troppi elementi";
    }

    void pastedTexts()
    {
        QFETCH(QString, text);
        QFETCH(QString, status);
        // A lone surrogate does not survive the way to UTF-8 and back, so just those rows are
        // skipped.
        if (QGuiApplication::platformName() == "wayland" && QString::fromUtf8(text.toUtf8()) != text)
            QSKIP("the Wayland clipboard carries text as UTF-8, which cannot hold a lone surrogate");
        PasteIntoInput(text);
        QCOMPARE(Form1->EditPermutazione->text(), PastedAsBlanks(text));
        QCOMPARE(Form1->EditStato->text(), status);

        // The next keystroke is answered at once with a new run.
        Form1->EditStato->setText("waiting");
        // End puts the cursor behind the last character, so that Backspace takes the one
        // chopped(1) drops.
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_End);
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Backspace);
        QCOMPARE(Form1->EditPermutazione->text(), PastedAsBlanks(text).chopped(1));
        QVERIFY(Form1->EditStato->text() != "waiting");
    }

    // Every code from 1 to 255 as an element of its own, or as what the
    // reader makes of it.
    void everyCodeAsAnElement()
    {
        for (int code = 1; code <= 255; ++code) {
            const QString character(QChar{code});
            // Without this the paste would join the previous code's text.
            Form1->EditPermutazione->clear();
            // ζ lies outside 1 to 255, so it never equals the character beside it.
            PasteIntoInput("(" + character + " ζ)");
            QCOMPARE(Form1->EditPermutazione->text(), PastedAsBlanks("(" + character + " ζ)"));
            if (code == '(') {
                QCOMPARE(Form1->EditStato->text(), "Esiste una parentesi nidificata");
            } else if (code == ')') {
                QCOMPARE(Form1->EditStato->text(), "Manca una parentesi aperta");
            } else if (code == ' ' || code == '\t' || code == '\n' || code == '\r' || code == 0xa0) {
                // The character only parts elements here, which leaves ζ alone. A tab does so too,
                // though the field keeps it as a tab.
                QCOMPARE(Form1->EditPermutazioneCicliDisgiunti->text(), "(ζ) ");
            } else {
                QCOMPARE(Form1->EditStato->text(), "Nessun errore");
                QCOMPARE(Form1->EditPermutazioneCicliDisgiunti->text(), "(" + character + " ζ) ");
                QCOMPARE(Form1->EditOrdine->text(), "2");
            }
        }
    }
};

QTEST_MAIN(HostileInputTest)
#include "hostile_input_test.moc"
