// The time of keystrokes in the bench window, from the key event until
// every result is shown again: a digit typed at the end of the expression
// and deleted again, each a whole new answer of the bench (rows,
// expression, conjugacy, both equations, and the group when its section is
// open). One keystroke is half the figure. Run with
// QT_QPA_PLATFORM=offscreen.

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>

#include "algebra/permutation_text.h"
#include "bench/group_inputs.h"
#include "tests/window/shown_form.h"
#include "window/bench/bench_window.h"
#include "window/companion_windows.h"

using namespace algebra;
using namespace workbench;

class BenchWindowKeystroke : public QObject {
    Q_OBJECT

private:
    TShownForm form_;

    static BenchWindow* Bench() { return Form1->Companions().Bench(); }

    // The expression field, which lies in the window's own "Espressione".
    static QLineEdit* Expression() { return qobject_cast<QLineEdit*>(Bench()->Field("Espressione")); }

    Q_NEVER_INLINE static void Type(char character)
    {
        QTest::keyClick(Expression(), character);
        QCoreApplication::processEvents();
    }

    Q_NEVER_INLINE static void Delete()
    {
        QTest::keyClick(Expression(), Qt::Key_Backspace);
        QCoreApplication::processEvents();
    }

    // Eight rows a..h defined by definitions, an expression naming all of
    // them, a conjugacy pair and both equations.
    static workbench::Bench EightRows(const std::vector<std::string>& definitions)
    {
        workbench::Bench bench;
        for (std::size_t row = 0; row < definitions.size(); ++row)
            bench.Rows.push_back({std::string(1, static_cast<char>('a' + row)), definitions[row]});
        bench.Expressions = {"a b c d e f g h^2"};
        bench.Conjugacy = {{"a", "b c b^-1"}};
        BenchEquation product;
        product.P = "a";
        product.R = "b";
        product.Q = "c";
        BenchEquation root;
        root.Kind = BenchEquation::Kind::Root;
        root.K = 3;
        root.Q = "d";
        bench.Equations = {product, root};
        return bench;
    }

    void Measure(const workbench::Bench& bench, bool groupOpen)
    {
        Form1->Companions().OpenBench();
        QVERIFY(QTest::qWaitForWindowExposed(Bench()));
        Bench()->ShowBench(bench);
        if (groupOpen)
            Bench()->Sections()->setCurrentIndex(3);
        Expression()->setFocus();
        Expression()->end(false);
        QBENCHMARK
        {
            Type('1');
            Delete();
        }
        QCOMPARE(Expression()->text(), QString("a b c d e f g h^2"));
    }

private slots:
    void initTestCase() { QApplication::setCursorFlashTime(0); }
    void init() { QVERIFY(form_.Show()); }
    void cleanup() { form_.Close(); }

    // Eight seeded random permutations of 1..30 in one-line notation.
    void eightRowsOnThirtyPoints()
    {
        std::mt19937 random(30);
        std::vector<std::string> definitions;
        for (int row = 0; row < 8; ++row) {
            std::vector<int> images(30);
            std::iota(images.begin(), images.end(), 1);
            std::shuffle(images.begin(), images.end(), random);
            std::string text = "[";
            for (const int image : images)
                text += std::to_string(image) + " ";
            text.back() = ']';
            definitions.push_back(text);
        }
        Measure(EightRows(definitions), false);
    }

    // The cube's group from 8 generators on its 48 facelets, with the
    // group's section open.
    void groupOfEightOnFortyEightPoints()
    {
        std::vector<std::string> definitions;
        for (const Permutation& generator : BenchGroups::EightOnCube())
            definitions.push_back(CanonicalText(generator));
        Measure(EightRows(definitions), true);
    }
};

QTEST_MAIN(BenchWindowKeystroke)
#include "bench_window_keystroke.moc"
