/*
 * Sends synthetic key, mouse, menu and drop events to the input field of the main window, then
 * compares the field's text and the results computed from it. QtTest calls init before and cleanup
 * after each test function and each data row, so every run starts on a new form with its own text
 * and undo history. The data-driven test crosses five ways of pasting with three texts and hands
 * each pair to Paste; the other tests type keys or call PasteIntoInput. The clipboard outlives the
 * forms, so the ways that use it fill it right before they paste.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QtTest>

#include "tests/window/shown_form.h"
#include "window/Unit1.h"

// The ways a desktop pastes text into a field.
enum class TWay { Keys, ShiftInsert, ContextMenu, MiddleButton, Drop };
// Lets a TWay travel in a QVariant, which addColumn and QFETCH need for the "way" column.
Q_DECLARE_METATYPE(TWay)

// Pasted line breaks and Unicode spaces arrive in the input field as
// blanks, whichever way the text is pasted; typed text arrives as it is.
class PasteTest : public QObject {
    Q_OBJECT

private:
    TShownForm form_;

    // A failed QVERIFY in here marks the test as failed but returns from Paste alone; the caller's
    // comparisons still run.
    static void Paste(TWay way, const QString& text)
    {
        SourceLineEdit* field = Form1->EditPermutazione;
        switch (way) {
        case TWay::Keys:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            break;
        case TWay::ShiftInsert:
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
            break;
        case TWay::ContextMenu: {
            QGuiApplication::clipboard()->setText(text);
            QMenu* shown = nullptr;
            // sendEvent returns only after the field has handled the event, so a menu announced
            // while handling it is already in shown at the check below.
            QObject::connect(field, &SourceLineEdit::contextMenuAboutToShow, field,
                             [&shown](QMenu* menu) { shown = menu; });
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(field, &event);
            QVERIFY(shown != nullptr);
            QAction* paste = StandardPasteAction(*shown);
            QVERIFY(paste != nullptr);
            paste->trigger();
            shown->close();
            // The lambda holds a reference to the local shown, so the connection must be gone
            // before this case ends.
            QObject::disconnect(field, &SourceLineEdit::contextMenuAboutToShow, field, nullptr);
            break;
        }
        case TWay::MiddleButton:
            // A middle click pastes from the selection clipboard, which is separate from the one
            // that Ctrl+V reads.
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(field, Qt::MiddleButton, Qt::NoModifier, QPoint(field->width() - 5, 10));
            break;
        case TWay::Drop: {
            // Qt hands a drop only to the widget that accepted the drag's entry.
            QMimeData data;
            data.setText(text);
            const QPoint at(field->width() - 5, 10);
            // The events only point to data, which therefore has to outlive both of them.
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
            break;
        }
        }
    }

private slots:
    void init() { QVERIFY(form_.Show()); }
    void cleanup() { form_.Close(); }

    void pastedBreaksAndNoBreakSpacesBecomeBlanks_data()
    {
        QTest::addColumn<TWay>("way");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("disjoint");
        const struct {
            const char* name;
            TWay way;
        } ways[] = {
            {"keys", TWay::Keys},
            {"shift+insert", TWay::ShiftInsert},
            {"context menu", TWay::ContextMenu},
            {"middle button", TWay::MiddleButton},
            {"drop", TWay::Drop},
        };
        // Five ways times three texts make 15 rows. The values streamed into a row must follow the
        // order and types of the columns above.
        for (const auto& way : ways) {
            // Without the blank, "3" and "1" would be one invisible element.
            QTest::addRow("%s: no-break space", way.name)
                << way.way << QString("(1 2 3)(3\u00a01)") << "(1 2 3)(3 1)"
                << "(1) (3 2) ";
            // "\r\n" turns into two blanks, a lone "\n" or "\r" into one. The product applies the
            // right factor first: b goes to c, c to b and on to a, which gives (a b c).
            QTest::addRow("%s: line breaks", way.name) << way.way << "(a b)\r\n(b\nc)\r"
                                                       << "(a b)  (b c) "
                                                       << "(a b c) ";
            QTest::addRow("%s: other spaces blanks, zero-width ones gone", way.name)
                << way.way << QString("(x\u2007y\u3000z\u200bw\ufeff)(\u00adv)")
                << QString("(x y zw)(\u00adv)") << QString("(x y zw) (\u00adv) ");
        }
    }

    void pastedBreaksAndNoBreakSpacesBecomeBlanks()
    {
        QFETCH(TWay, way);
        QFETCH(QString, pasted);
        QFETCH(QString, field);
        QFETCH(QString, disjoint);
        // Must come before Paste: without a selection clipboard nothing would be set, and the row
        // would fail instead of being skipped.
        if (way == TWay::MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no selection clipboard");
        Paste(way, pasted);
        QCOMPARE(Form1->EditPermutazione->text(), field);
        QCOMPARE(Form1->EditStato->text(), "Nessun errore");
        QCOMPARE(Form1->EditPermutazioneCicliDisgiunti->text(), disjoint);
    }

    // A no-break space typed on the keyboard is the user's own choice.
    void aTypedNoBreakSpaceIsKept()
    {
        QTest::keyClicks(Form1->EditPermutazione, "(3");
        QTest::sendKeyEvent(QTest::Click, Form1->EditPermutazione, Qt::Key_unknown, QChar(0xa0),
                            Qt::NoModifier);
        QTest::keyClicks(Form1->EditPermutazione, "1)");
        QCOMPARE(Form1->EditPermutazione->text(), QString("(3\u00a01)"));
        // One element in a 1-cycle, where the same characters pasted give the two elements 3 and
        // 1.
        QCOMPARE(Form1->EditPermutazioneCicliDisgiunti->text(), QString("(3\u00a01) "));
    }

    // The paste replaces the selection and is one undo step of its own, as
    // the standard paste is.
    void aPasteIsOneUndoStep()
    {
        QTest::keyClicks(Form1->EditPermutazione, "(1 2)(9)");
        // Position 5, length 3 is "(9)", the part that the paste replaces.
        Form1->EditPermutazione->setSelection(5, 3);
        PasteIntoInput("(2\u00a03)");
        QCOMPARE(Form1->EditPermutazione->text(), "(1 2)(2 3)");
        QTest::keyClicks(Form1->EditPermutazione, "(4)");
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form1->EditPermutazione->text(), "(1 2)(2 3)");
        // The first undo took back only the typed "(4)"; this one takes back the paste and
        // restores the replaced "(9)".
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Form1->EditPermutazione->text(), "(1 2)(9)");
        QCOMPARE(Form1->EditPermutazioneCicliDisgiunti->text(), "(1 2) (9) ");
    }
};

QTEST_MAIN(PasteTest)
#include "paste_test.moc"
