#include <QApplication>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QWindow>
#include <QtTest>

#include <functional>

#include "tests/window/shown_form.h"
#include "window/Unit1.h"
#include "window/companion_placement.h"
#include "window/companion_windows.h"
#include "window/cycle_diagram.h"
#include "window/details_window.h"
#include "window/guide_window.h"
#include "window/italian_translation.h"

// The two companion windows.
enum class TCompanion { Details, Guide };
Q_DECLARE_METATYPE(TCompanion)

// The ways the user opens the details window from the main window.
enum class TOpening {
    CtrlD,
    InputMenu,
    DisjointMenu,
    ParityMenu,
    OrderMenu,
    StatusMenu,
    StepsMenu,
    DoubleClick
};
Q_DECLARE_METATYPE(TOpening)

// The details window beside the real main window, driven as a user would.
class DetailsWindowTest : public QObject {
    Q_OBJECT

private:
    TShownForm form_;

    // The captions of the fields, top to bottom.
    static QStringList Captions()
    {
        return {"Stato",
                "Avviso",
                "Permutazione",
                "Grado n",
                "Forma canonica",
                "Inversa",
                "Esponente",
                "Potenza",
                "Tipo ciclico",
                "Elementi mossi",
                "Elementi fissi",
                "Trasposizioni",
                "Numero di trasposizioni",
                "Notazione a due righe",
                "Inversioni",
                "Da sinistra a destra",
                "Ordine da sinistra a destra"};
    }

    static DetailsWindow* Details() { return Form1->Companions().Details(); }

    static QString FieldText(const QString& caption)
    {
        QWidget* field = Details()->Field(caption);
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            return edit->text();
        if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
            return memo->toPlainText();
        if (auto* spin = qobject_cast<QSpinBox*>(field))
            return QString::number(spin->value());
        return "<" + caption + " missing>";
    }

    // Every field of the details window, in order, in one string, so that a
    // comparison shows them all at once; the drawing's cycles last.
    static QString Shown()
    {
        QStringList texts;
        for (const QString& caption : Captions())
            texts << FieldText(caption);
        QStringList cycles;
        for (const std::vector<QString>& cycle : Details()->Diagram()->Cycles())
            cycles << QStringList(cycle.begin(), cycle.end()).join(' ');
        texts << "[" + cycles.join("|") + "]";
        return texts.join(" ; ");
    }

    // A window's shortcuts fire only while it is the active window. A
    // headless Wayland compositor makes no window active, so there the
    // windows are opened through what the shortcuts call, and the rows that
    // test a shortcut itself are skipped.
    static bool ShortcutsFire() { return QApplication::activeWindow() != nullptr; }

    // Ctrl+D in the input field; gives whether the window came up.
    [[nodiscard]] static bool OpenDetails()
    {
        if (ShortcutsFire())
            QTest::keyClick(Form1->EditPermutazione, Qt::Key_D, Qt::ControlModifier);
        else
            Form1->Companions().OpenDetails();
        return Details() != nullptr && QTest::qWaitForWindowExposed(Details());
    }

    // F1 in where.
    static void PressF1(QWidget* where)
    {
        if (ShortcutsFire())
            QTest::keyClick(where, Qt::Key_F1);
        else
            Form1->Companions().OpenGuide();
    }

    // Closes the details window and gives the main window the focus back,
    // as the desktop does.
    [[nodiscard]] static bool CloseDetails()
    {
        Details()->close();
        return Activate(Form1);
    }

    // Gives window the focus, as the desktop does when the user clicks it.
    [[nodiscard]] static bool Activate(QWidget* window)
    {
        window->activateWindow();
        return QTest::qWaitForWindowActive(window);
    }

    // Right-clicks the widget and gives the menu that comes up.
    static QMenu* ContextMenu(QWidget* widget)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    static QStringList Captions(const QMenu& menu)
    {
        QStringList captions;
        for (const QAction* action : menu.actions())
            if (!action->isSeparator())
                captions << action->text().section('\t', 0, 0).remove('&');
        return captions;
    }

    // Chooses the first entry of the widget's context menu, after checking
    // that it is the details window's.
    [[nodiscard]] static bool OpenByMenu(QWidget* widget)
    {
        QMenu* menu = ContextMenu(widget);
        if (menu == nullptr || Captions(*menu).value(0) != "Dettagli della permutazione...")
            return false;
        menu->actions().constFirst()->trigger();
        menu->close();
        return true;
    }

    [[nodiscard]] static bool Open(TOpening way)
    {
        switch (way) {
        case TOpening::CtrlD:
            return OpenDetails();
        case TOpening::InputMenu:
            return OpenByMenu(Form1->EditPermutazione);
        case TOpening::DisjointMenu:
            return OpenByMenu(Form1->EditPermutazioneCicliDisgiunti);
        case TOpening::ParityMenu:
            return OpenByMenu(Form1->EditParita);
        case TOpening::OrderMenu:
            return OpenByMenu(Form1->EditOrdine);
        case TOpening::StatusMenu:
            return OpenByMenu(Form1->EditStato);
        case TOpening::StepsMenu:
            return OpenByMenu(Form1->MemoPassaggi->viewport());
        case TOpening::DoubleClick:
            QTest::mouseDClick(Form1->Image1, Qt::LeftButton);
            return true;
        }
        return false;
    }

    // What every field of the main window shows.
    static QString MainWindowShows()
    {
        return QStringList{Form1->EditPermutazione->text(),
                           Form1->EditStato->text(),
                           Form1->EditPermutazioneCicliDisgiunti->text(),
                           Form1->EditParita->text(),
                           Form1->EditOrdine->text(),
                           Form1->MemoPassaggi->toPlainText()}
            .join(" | ");
    }

    // Opens the details window or the guide as its key does; gives it once
    // shown, null when it did not come up.
    static QWidget* OpenCompanion(TCompanion which)
    {
        if (which == TCompanion::Details)
            return OpenDetails() ? Details() : nullptr;
        PressF1(Form1->EditPermutazione);
        QWidget* guide = Form1->Companions().Guide();
        return guide != nullptr && QTest::qWaitForWindowExposed(guide) ? guide : nullptr;
    }

    static qint64 Covered(const QRect& a, const QRect& b)
    {
        const QRect common = a.intersected(b);
        return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
    }

private slots:
    void initTestCase() { QVERIFY(InstallItalianTranslation(*qApp)); }
    void init()
    {
        QVERIFY(form_.Show());
        QVERIFY(Activate(Form1));
    }
    void cleanup() { form_.Close(); }

    void opens_data()
    {
        QTest::addColumn<TOpening>("way");
        QTest::newRow("Ctrl+D") << TOpening::CtrlD;
        QTest::newRow("input field's menu") << TOpening::InputMenu;
        QTest::newRow("disjoint cycles' menu") << TOpening::DisjointMenu;
        QTest::newRow("parity's menu") << TOpening::ParityMenu;
        QTest::newRow("order's menu") << TOpening::OrderMenu;
        QTest::newRow("status's menu") << TOpening::StatusMenu;
        QTest::newRow("steps memo's menu") << TOpening::StepsMenu;
        QTest::newRow("double-click on the picture") << TOpening::DoubleClick;
    }

    // Each way opens the one details window, a separate, non-modal,
    // resizable window with the program's icon; again, it comes back.
    void opens()
    {
        QFETCH(TOpening, way);
        if (way == TOpening::CtrlD && !ShortcutsFire())
            QSKIP("no window is active on this platform, so no shortcut can fire");
        TypeIntoInput("(1 2)");
        const QString mainWindow = MainWindowShows();
        QVERIFY(Open(way));
        DetailsWindow* details = Details();
        QVERIFY(details != nullptr);
        QTRY_VERIFY(details->isVisible());
        QVERIFY(details->isWindow());
        QCOMPARE(details->parentWidget(), nullptr);
        QCOMPARE(details->windowModality(), Qt::NonModal);
        QCOMPARE(details->windowTitle(), "Dettagli della permutazione");
        QVERIFY(!details->windowIcon().isNull());
        QVERIFY(details->minimumSize() != details->maximumSize());
        QCOMPARE(FieldText("Permutazione"), "(1 2) ");

        QVERIFY(CloseDetails());
        QVERIFY(!details->isVisible());
        QVERIFY(Form1->isVisible());
        QCOMPARE(MainWindowShows(), mainWindow);
        TypeIntoInput("(3 4)");
        QVERIFY(Open(way));
        QCOMPARE(Details(), details);
        QTRY_VERIFY(details->isVisible());
        QCOMPARE(FieldText("Permutazione"), Form1->EditPermutazioneCicliDisgiunti->text());
    }

    // The main window's own keys and menus keep working beside the entry.
    void theMenusAreInItalian()
    {
        TypeIntoInput("(1 2)");
        QMenu* menu = ContextMenu(Form1->EditPermutazione);
        QVERIFY(menu != nullptr);
        QCOMPARE(Captions(*menu),
                 QStringList({"Dettagli della permutazione...", "Banco delle permutazioni...", "Verifica...",
                              "Esercitati...", "Annulla", "Rifai", "Taglia", "Copia", "Incolla", "Elimina",
                              "Seleziona tutto"}));
        menu->close();
        menu = ContextMenu(Form1->MemoPassaggi->viewport());
        QVERIFY(menu != nullptr);
        QCOMPARE(Captions(*menu),
                 QStringList({"Dettagli della permutazione...", "Banco delle permutazioni...", "Verifica...",
                              "Esercitati...", "Copia", "Seleziona tutto"}));
        menu->close();
        menu = ContextMenu(Form1->EditParita);
        QVERIFY(menu != nullptr);
        QVERIFY2(Captions(*menu).contains("Seleziona tutto"), qPrintable(Captions(*menu).join(", ")));
        menu->close();

        QVERIFY(OpenDetails());
        menu = ContextMenu(qobject_cast<QPlainTextEdit*>(Details()->Field("Inversa"))->viewport());
        QVERIFY(menu != nullptr);
        QVERIFY2(Captions(*menu).contains("Copia"), qPrintable(Captions(*menu).join(", ")));
        menu->close();
    }

    void f1OpensTheGuide_data()
    {
        QTest::addColumn<bool>("inDetails");
        QTest::newRow("main window") << false;
        QTest::newRow("details window") << true;
    }

    void f1OpensTheGuide()
    {
        QFETCH(bool, inDetails);
        if (!ShortcutsFire())
            QSKIP("no window is active on this platform, so no shortcut can fire");
        QWidget* where = Form1->EditPermutazione;
        if (inDetails) {
            QVERIFY(OpenDetails());
            QVERIFY(Activate(Details()));
            where = Details()->Field("Esponente");
        }
        QTest::keyClick(where, Qt::Key_F1);
        GuideWindow* guide = Form1->Companions().Guide();
        QVERIFY(guide != nullptr);
        QTRY_VERIFY(guide->isVisible());
        QVERIFY(guide->isWindow());
        const QString text = guide->Browser()->toPlainText();
        for (const char* part : {"Come si legge un prodotto", "1 1   1 2   >  1 2",
                                 "Troppi elementi distinti", "Da sinistra a destra"})
            QVERIFY2(text.contains(part), part);
    }

    static QString Where(const QRect& frame)
    {
        return QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
    }

    void opensBesideTheMainWindow_data()
    {
        QTest::addColumn<TCompanion>("which");
        QTest::newRow("details") << TCompanion::Details;
        QTest::newRow("guide") << TCompanion::Guide;
    }

    // The window fits the screen. Without a window manager too (Xvfb),
    // where a window left alone opens at the screen's corner, over the main
    // window: at its own size, the window stays inside the screen and covers
    // as little of the main window as it can; made as small as it goes, it
    // covers none of it and touches it; opened again after the main window
    // moved, it follows.
    void opensBesideTheMainWindow()
    {
        QFETCH(TCompanion, which);
        const QRect available = Form1->screen()->availableGeometry();
        QWidget* window = OpenCompanion(which);
        QVERIFY(window != nullptr);
        QRect frame = window->frameGeometry();
        QVERIFY(frame.width() <= available.width() && frame.height() <= available.height());
        if (QGuiApplication::platformName() == "wayland")
            QSKIP("a Wayland compositor places windows itself, and tells no client where");
        QVERIFY2(
            available.contains(frame),
            qPrintable(
                QString("%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())));
        const QRect least = CompanionPlace(Form1->frameGeometry(), frame.size(), available);
        QCOMPARE(Covered(frame, Form1->frameGeometry()), Covered(least, Form1->frameGeometry()));

        if (qEnvironmentVariableIsSet("CICLOMASTRO_WINDOW_MANAGER"))
            QSKIP("under openbox on Xvfb a window closed and shown again at once is now and then never "
                  "mapped; the place it first opens at is checked above");
        for (const QPoint mainAt : {Form1->pos(), available.topLeft()}) {
            window->close();
            Form1->move(mainAt);
            QTRY_COMPARE(Form1->pos(), mainAt);
            window->resize(150, 100);
            window->move(available.topLeft());
            QVERIFY(OpenCompanion(which) == window);
            // A window manager frames and moves both windows in its own time,
            // and Qt may learn a new frame's size late: until then the
            // window's frame is taken to be as wide as the main window's,
            // as the placement itself takes it.
            const auto frameOf = [window] {
                if (window->frameGeometry() != window->geometry())
                    return window->frameGeometry();
                const QRect main = Form1->frameGeometry();
                const QRect client = Form1->geometry();
                return window->geometry().marginsAdded(
                    QMargins(client.left() - main.left(), client.top() - main.top(),
                             main.right() - client.right(), main.bottom() - client.bottom()));
            };
            const auto placed = [&] {
                const QRect frame = frameOf();
                return !frame.intersects(Form1->frameGeometry()) &&
                       frame.adjusted(-1, -1, 1, 1).intersects(Form1->frameGeometry()) &&
                       available.contains(frame);
            };
            // Generously: a loaded machine under a sanitizer maps slowly.
            QTRY_VERIFY2_WITH_TIMEOUT(
                placed(),
                qPrintable("main " + Where(Form1->frameGeometry()) + ", window " + Where(frameOf())), 30000);
        }
    }

    void escCloses_data()
    {
        QTest::addColumn<TCompanion>("which");
        QTest::addColumn<QString>("from");  // the control that has the focus
        QTest::newRow("details, from a field") << TCompanion::Details << "Inversa";
        QTest::newRow("details, from the exponent") << TCompanion::Details << "Esponente";
        QTest::newRow("details, from the two-line notation")
            << TCompanion::Details << "Notazione a due righe";
        QTest::newRow("details, from the drawing") << TCompanion::Details << "Diagramma dei cicli";
        QTest::newRow("guide, from its text") << TCompanion::Guide << "Guida";
    }

    // Esc closes the window as it closes a dialog; the main window stays as
    // it was, and opens it again as before.
    void escCloses()
    {
        QFETCH(TCompanion, which);
        QFETCH(QString, from);
        TypeIntoInput("(1 2)(2 3)");
        const QString mainWindow = MainWindowShows();
        QWidget* window = OpenCompanion(which);
        QVERIFY(window != nullptr);
        QWidget* control = nullptr;
        for (QWidget* widget : window->findChildren<QWidget*>())
            if (widget->accessibleName() == from)
                control = widget;
        QVERIFY(control != nullptr);
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Escape);
        QTRY_VERIFY(!window->isVisible());
        QVERIFY(Form1->isVisible());
        QCOMPARE(MainWindowShows(), mainWindow);
        QCOMPARE(OpenCompanion(which), window);
    }

    // Esc in the main window leaves every window open.
    void escInTheMainWindowClosesNothing()
    {
        QVERIFY(OpenDetails());
        PressF1(Form1->EditPermutazione);
        QVERIFY(Form1->Companions().Guide() != nullptr);
        TypeIntoInput("(1 2)");
        const QString mainWindow = MainWindowShows();
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Escape);
        QTest::keyClick(Form1->MemoPassaggi, Qt::Key_Escape);
        QVERIFY(Form1->isVisible());
        QVERIFY(Details()->isVisible());
        QVERIFY(Form1->Companions().Guide()->isVisible());
        QCOMPARE(MainWindowShows(), mainWindow);
    }

    // The program ends with its main window: closing it leaves no window
    // open, which is when Qt ends the program.
    void closingTheMainWindowClosesTheOthers()
    {
        QVERIFY(OpenDetails());
        PressF1(Form1->EditPermutazione);
        QVERIFY(Form1->Companions().Guide()->isVisible());
        QVERIFY(Form1->close());
        for (QWidget* window : QApplication::topLevelWidgets())
            QVERIFY2(!window->isVisible(), qPrintable(window->windowTitle()));
    }

    void startsWithTheEmptyProduct()
    {
        QVERIFY(OpenDetails());
        QCOMPARE(Shown(),
                 "Nessun errore ;  ;  ; 0 ; () ; () ; 2 ; () ; [] ; 0 ;  ; () ; 0 ;  ; 0 ; () ; 1 ; []");
    }

    void followsTyping_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("right to left") << "(1 2)(2 3)"
                                       << "Nessun errore ;  ; (1 2 3)  ; 0 ; (1 2 3) ; (1 3 2) ; 2 ; (1 3 2) "
                                          "; [3] ; 3 ;  ; (1 3)(1 2) ; 2 ; "
                                          "1 2 3\n2 3 1 ; 2 ; (1 3 2) ; 3 ; [1 2 3]";
        QTest::newRow("fixed point and words")
            << "(a b c d)(x)"
            << "Nessun errore ;  ; (a b c d) (x)  ; 0 ; (a b c d) ; (a d c b) ; 2 ; (a c)(b d) ; [4, 1] ; 4 "
               "; x ; "
               "(a d)(a c)(a b) ; 3 ; a b c d x\nb c d a x ; 3 ; (a b c d) ; 4 ; [a b c d|x]";
        QTest::newRow("01 beside 1")
            << "(1 01)(2 1)"
            << "Nessun errore ;  ; (1 2 01)  ; 0 ; (01 1 2) ; (01 2 1) ; 2 ; (01 2 1) ; "
               "[3] ; 3 ;  ; (01 2)(01 1) ; 2 ; "
               "01 1 2\n1  2 01 ; 2 ; (01 2 1) ; 3 ; [1 2 01]";
        QTest::newRow("non-ASCII")
            << "(α β)(β γ)"
            << "Nessun errore ;  ; (α β γ)  ; 0 ; (α β γ) ; (α γ β) ; 2 ; (α γ β) ; [3] ; 3 ;  ; "
               "(α γ)(α β) ; 2 ; α β γ\nβ γ α ; 2 ; (α γ β) ; 3 ; [α β γ]";
        QTest::newRow("words in natural order")
            << "(c b a)(e d)"
            << "Nessun errore ;  ; (c b a) (d e)  ; 0 ; (a c b)(d e) ; (a b c)(d e) ; 2 ; (a b c) ; [3, 2] ; "
               "5 ;  ; "
               "(a b)(a c)(d e) ; 3 ; a b c d e\nc a b e d ; 3 ; (a c b)(d e) ; 6 ; [c b a|d e]";
    }

    // Open while the user types: every accepted keystroke shows its product.
    void followsTyping()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QVERIFY(OpenDetails());
        TypeIntoInput(typed);
        QCOMPARE(Shown(), shown);
    }

    // Typed before the window is first opened, or while it is closed.
    void showsTheLastRunWhenOpened()
    {
        TypeIntoInput("(1 2)(2 3)");
        QVERIFY(OpenDetails());
        const QString accepted = Shown();
        QVERIFY(CloseDetails());
        Form1->EditPermutazione->clear();
        TypeIntoInput("(a b)(a b");
        QVERIFY(OpenDetails());
        QCOMPARE(FieldText("Stato"), "Manca una parentesi chiusa");
        QCOMPARE(FieldText("Permutazione"), "(a b) ");
        QVERIFY(CloseDetails());
        TypeIntoInput(")");
        QVERIFY(OpenDetails());
        QCOMPARE(FieldText("Permutazione"), "(a) (b) ");
        QVERIFY(Shown() != accepted);
    }

    // After a refusal everything but the status stays as it was, so the
    // status tells that the details are of the earlier text.
    void keepsTheLastAcceptedProductAfterARefusal()
    {
        QVERIFY(OpenDetails());
        TypeIntoInput("(1 2)(2 3)");
        const QString accepted = Shown();
        TypeIntoInput(" (");
        QCOMPARE(FieldText("Stato"), "Manca una parentesi chiusa");
        QCOMPARE(Shown().section(" ; ", 1), accepted.section(" ; ", 1));
        TypeIntoInput("1 2 1)");
        QCOMPARE(FieldText("Stato"), "Una delle permutazioni e' scorretta");
        QCOMPARE(Shown().section(" ; ", 1), accepted.section(" ; ", 1));
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Delete);
        QCOMPARE(Shown(),
                 "Nessun errore ;  ;  ; 0 ; () ; () ; 2 ; () ; [] ; 0 ;  ; () ; 0 ;  ; 0 ; () ; 1 ; []");
    }

    void theExponentChangesThePowerOnly_data()
    {
        QTest::addColumn<int>("exponent");
        QTest::addColumn<QString>("power");
        QTest::newRow("0") << 0 << "()";
        QTest::newRow("1") << 1 << "(1 2 3 4 5 6)";
        QTest::newRow("-1") << -1 << "(1 6 5 4 3 2)";
        QTest::newRow("3") << 3 << "(1 4)(2 5)(3 6)";
        QTest::newRow("the order") << 6 << "()";
        QTest::newRow("largest") << 999999999 << "(1 4)(2 5)(3 6)";
        QTest::newRow("least") << -999999999 << "(1 4)(2 5)(3 6)";
        QTest::newRow("-4") << -4 << "(1 3 5)(2 4 6)";
    }

    void theExponentChangesThePowerOnly()
    {
        QFETCH(int, exponent);
        QFETCH(QString, power);
        QVERIFY(OpenDetails());
        QSpinBox* spin = Details()->Exponent();
        QCOMPARE(spin->minimum(), -999999999);
        QCOMPARE(spin->maximum(), 999999999);
        QCOMPARE(spin->value(), 2);
        TypeIntoInput("(1 2 3 4 5 6)(x)");
        QCOMPARE(FieldText("Potenza"), "(1 3 5)(2 4 6)");
        const QString before = Shown();
        const QString mainWindow = MainWindowShows();

        // Typed into the spin box, as a user would.
        spin->setFocus();
        QTest::keyClick(spin, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(spin, QString::number(exponent));
        QCOMPARE(spin->value(), exponent);
        QCOMPARE(FieldText("Potenza"), power);
        QStringList expected = before.split(" ; ");
        expected[Captions().indexOf("Esponente")] = QString::number(exponent);
        expected[Captions().indexOf("Potenza")] = power;
        QCOMPARE(Shown(), expected.join(" ; "));
        QCOMPARE(MainWindowShows(), mainWindow);

        // The next product takes the same exponent.
        Form1->EditPermutazione->clear();
        TypeIntoInput("(1 2)");
        QCOMPARE(FieldText("Potenza"), PowerOfTransposition(exponent));
    }

    // Each field under its label, in order; the caption is the field's
    // accessible name; every field explains itself; only the exponent can
    // be changed.
    void fieldsAreLabelledNamedAndReadOnly()
    {
        QVERIFY(OpenDetails());
        auto* form = Details()->findChild<QFormLayout*>();
        QVERIFY(form != nullptr);
        QStringList captions;
        for (int row = 0; row < form->rowCount(); ++row) {
            auto* label = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
            QWidget* field = form->itemAt(row, QFormLayout::FieldRole)->widget();
            captions << label->text();
            QCOMPARE(label->buddy(), field);
            QCOMPARE(field->accessibleName(), label->text());
            QVERIFY2(!field->toolTip().isEmpty(), qPrintable(label->text()));
            QCOMPARE(field->accessibleDescription(), field->toolTip());
            if (auto* edit = qobject_cast<QLineEdit*>(field))
                QVERIFY2(edit->isReadOnly(), qPrintable(label->text()));
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(field))
                QVERIFY2(memo->isReadOnly(), qPrintable(label->text()));
            else
                QVERIFY2(label->text() == "Esponente" || label->text() == "Grado n",
                         qPrintable(label->text()));
        }
        QCOMPARE(captions, Captions());
        QCOMPARE(Details()->Diagram()->accessibleName(), "Diagramma dei cicli");
        QVERIFY(!Details()->Diagram()->toolTip().isEmpty());
    }

    // With a degree the details are those of a permutation of 1..n; an
    // element that is not such an integer keeps them to the text's
    // elements, and the warning says why.
    void theDegreeMakesAPermutationOfOneToN()
    {
        QVERIFY(OpenDetails());
        TypeIntoInput("(1 4)(2 5)");
        QCOMPARE(FieldText("Inversioni"), "4");
        QSpinBox* degree = Details()->Degree();
        QCOMPARE(degree->minimum(), 0);
        QCOMPARE(degree->maximum(), 256);
        QCOMPARE(degree->text(), "solo gli elementi del testo");
        const QString mainWindow = MainWindowShows();
        degree->setValue(5);
        QCOMPARE(FieldText("Inversioni"), "8");
        QCOMPARE(FieldText("Elementi fissi"), "3");
        QCOMPARE(FieldText("Tipo ciclico"), "[2, 2, 1]");
        QCOMPARE(FieldText("Permutazione"), "(1 4) (5 2) ");
        QVERIFY(!Details()->Field("Avviso")->isVisible());
        QCOMPARE(MainWindowShows(), mainWindow);

        TypeIntoInput("(6 1)");
        QVERIFY(Details()->Field("Avviso")->isVisible());
        QVERIFY2(FieldText("Avviso").startsWith("Grado 5 non applicato: «6»"),
                 qPrintable(FieldText("Avviso")));
        QCOMPARE(FieldText("Elementi fissi"), "");
        degree->setValue(0);
        QVERIFY(!Details()->Field("Avviso")->isVisible());
    }

    void elementsWithCommasAreWarnedOf()
    {
        QVERIFY(OpenDetails());
        TypeIntoInput("(1,2,3)(3,4)");
        QCOMPARE(Form1->EditPermutazioneCicliDisgiunti->text(), "(1,2,3) (3,4) ");
        QVERIFY(Details()->Field("Avviso")->isVisible());
        QCOMPARE(FieldText("Avviso"), "«1,2,3» è un solo elemento: separa gli elementi con spazi\n"
                                      "«3,4» è un solo elemento: separa gli elementi con spazi");
        Form1->EditPermutazione->clear();
        TypeIntoInput("(1 2 3)");
        QVERIFY(!Details()->Field("Avviso")->isVisible());
    }

    // The longest texts are shown whole: they wrap and their fields grow.
    void longTextsAreShownWhole()
    {
        QVERIFY(OpenDetails());
        QString text = "(";
        for (int i = 0; i < 30; ++i)
            text += (i > 0 ? " " : "") + QString("elemento%1").arg(i, 2, 10, QChar('0'));
        TypeIntoInput(text + ")");
        for (const char* caption :
             {"Permutazione", "Forma canonica", "Inversa", "Trasposizioni", "Da sinistra a destra"}) {
            auto* field = qobject_cast<QPlainTextEdit*>(Details()->Field(caption));
            QVERIFY2(field != nullptr, caption);
            QVERIFY2(field->toPlainText().contains("elemento29"), caption);
            // The text's end lies inside the field, the field starting at
            // its first line.
            QTextCursor end(field->document());
            end.movePosition(QTextCursor::End);
            QVERIFY2(field->cursorRect(end).bottom() <= field->viewport()->height(), caption);
            QVERIFY2(field->cursorRect(end).top() > field->fontMetrics().height(), caption);
            QCOMPARE(field->verticalScrollBar()->maximum(), 0);
        }
    }

    // After a refused text the fields that show the last accepted product
    // look disabled, until the next accepted one.
    void aRefusedTextDimsTheDetails()
    {
        QVERIFY(OpenDetails());
        TypeIntoInput("(1 2)");
        QVERIFY(Details()->Field("Forma canonica")->isEnabled());
        TypeIntoInput("(");
        for (const QString& caption : Captions()) {
            const bool changeable = caption == "Stato" || caption == "Esponente" || caption == "Grado n";
            QCOMPARE(Details()->Field(caption)->isEnabled(), changeable || caption == "Avviso");
        }
        QVERIFY(!Details()->Diagram()->isEnabled());
        TypeIntoInput(")");
        QVERIFY(Details()->Field("Forma canonica")->isEnabled());
        QVERIFY(Details()->Diagram()->isEnabled());
    }

    void theTwoLineNotationIsMonospace()
    {
        QVERIFY(OpenDetails());
        QVERIFY(QFontInfo(Details()->Field("Notazione a due righe")->font()).fixedPitch());
    }

    // The last accepted product written out with its working, Markdown or
    // LaTeX by the name; a refused text after it changes nothing.
    void exportsTheWorking()
    {
        TypeIntoInput("(1 2)(2 3)");
        QVERIFY(OpenDetails());
        TypeIntoInput("(");
        QTemporaryDir folder;
        const auto written = [&folder](const QString& name) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        };
        QVERIFY(Details()->ExportWorking(folder.filePath("svolgimento.md")));
        const QString markdown = written("svolgimento.md");
        QVERIFY2(markdown.contains("(1 2)(2 3)") && markdown.contains("1 1   1 2   >  1 2"),
                 qPrintable(markdown));
        QVERIFY(Details()->ExportWorking(folder.filePath("svolgimento.tex")));
        QVERIFY(written("svolgimento.tex").startsWith("\\documentclass"));
    }

private:
    static QString PowerOfTransposition(int exponent) { return exponent % 2 == 0 ? "()" : "(1 2)"; }
};

QTEST_MAIN(DetailsWindowTest)
#include "details_window_test.moc"
