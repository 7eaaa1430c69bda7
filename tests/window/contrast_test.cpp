#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "window/Unit1.h"
#include "window/readable_palette.h"

namespace {

// A theme's palette: the Fusion style's light one with the given roles set
// in every colour group.
QPalette ThemePalette(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles)
{
    QPalette palette = QApplication::style()->standardPalette();
    for (const auto& [role, colour] : roles)
        palette.setColor(role, colour);
    return palette;
}

QPalette LightTheme()
{
    return QApplication::style()->standardPalette();
}

QPalette DarkTheme()
{
    const QColor grey(0x35, 0x35, 0x35);
    return ThemePalette({{QPalette::Window, grey},
                         {QPalette::WindowText, Qt::white},
                         {QPalette::Base, QColor(0x2a, 0x2a, 0x2a)},
                         {QPalette::AlternateBase, grey},
                         {QPalette::Text, Qt::white},
                         {QPalette::Button, grey},
                         {QPalette::ButtonText, Qt::white},
                         {QPalette::Highlight, QColor(0x2a, 0x82, 0xda)},
                         {QPalette::HighlightedText, Qt::black}});
}

// White on black everywhere: Button is Base.
QPalette HighContrastBlackTheme()
{
    return ThemePalette({{QPalette::Window, Qt::black},
                         {QPalette::WindowText, Qt::white},
                         {QPalette::Base, Qt::black},
                         {QPalette::Text, Qt::white},
                         {QPalette::Button, Qt::black},
                         {QPalette::ButtonText, Qt::white},
                         {QPalette::Highlight, QColor(0x1a, 0xeb, 0xff)},
                         {QPalette::HighlightedText, Qt::black}});
}

QPalette HighContrastWhiteTheme()
{
    return ThemePalette({{QPalette::Window, Qt::white},
                         {QPalette::WindowText, Qt::black},
                         {QPalette::Base, Qt::white},
                         {QPalette::Text, Qt::black},
                         {QPalette::Button, Qt::white},
                         {QPalette::ButtonText, Qt::black},
                         {QPalette::Highlight, QColor(0x37, 0x00, 0x6e)},
                         {QPalette::HighlightedText, Qt::white}});
}

// Dark windows and buttons, light fields: WindowText is unreadable on Base,
// Text on Button.
QPalette DarkWindowLightFieldsTheme()
{
    const QColor dark(0x2d, 0x2d, 0x2d);
    return ThemePalette({{QPalette::Window, dark},
                         {QPalette::WindowText, Qt::white},
                         {QPalette::Base, Qt::white},
                         {QPalette::Text, Qt::black},
                         {QPalette::Button, dark},
                         {QPalette::ButtonText, Qt::white}});
}

const std::pair<const char*, std::function<QPalette()>> Themes[] = {
    {"light", LightTheme},
    {"dark", DarkTheme},
    {"high contrast black", HighContrastBlackTheme},
    {"high contrast white", HighContrastWhiteTheme},
    {"dark window, light fields", DarkWindowLightFieldsTheme},
};

// The windows and the controls with text in them, by name. Another window's
// controls are checked by adding it here.
struct TWindowControls {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
    QStringList controls;
};

const TWindowControls Windows[] = {
    {"main",
     [] { return std::make_unique<TForm1>(); },
     {"LabelTitolo", "LabelAutore", "LabelPermutazione", "LabelPassaggi", "LabelPermutazioneCicliDisgiunti",
      "LabelParita", "LabelOrdine", "LabelStato", "EditPermutazione", "MemoPassaggi",
      "EditPermutazioneCicliDisgiunti", "EditParita", "EditOrdine", "EditStato"}},
};

// The colours a control's text is drawn with and on, as the Fusion style
// paints it: a label draws WindowText on whatever fills the background
// behind it; a field draws Text on Base, a memo in its viewport.
struct TDrawnColours {
    QColor text;
    QColor background;
    QWidget* backgroundWidget;
};

QWidget* BackgroundWidget(QWidget* control)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(control))
        return area->viewport();
    if (qobject_cast<QLineEdit*>(control))
        return control;
    QWidget* filler = control;
    while (!filler->autoFillBackground() && !filler->isWindow())
        filler = filler->parentWidget();
    return filler;
}

TDrawnColours DrawnColours(QWidget* control, QPalette::ColorGroup group)
{
    QWidget* filler = BackgroundWidget(control);
    const bool field = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractScrollArea*>(control);
    const QPalette::ColorRole text = field ? QPalette::Text : control->foregroundRole();
    const QPalette::ColorRole background = field ? QPalette::Base : filler->backgroundRole();
    return {control->palette().color(group, text), filler->palette().color(group, background), filler};
}

// The colour the background is actually painted in, at a point of the
// control that holds no text (its bottom right, inside a field's frame), by
// the widget that paints it, without what its children paint over it.
QColor PaintedBackground(QWidget* control)
{
    QWidget* filler = BackgroundWidget(control);
    const QPoint inside(4, 4);
    const QPoint corner = filler->isAncestorOf(control)
                              ? control->mapTo(filler, control->rect().bottomRight() - inside)
                              : filler->rect().bottomRight() - inside;  // the field itself, or its viewport
    QImage image(filler->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    filler->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image.pixelColor(corner);
}

QString Describe(const QColor& text, const QColor& background)
{
    return QString("%1 on %2: %3").arg(text.name(), background.name()).arg(ContrastRatio(text, background));
}

}  // namespace

// Every text of the windows against the background it is drawn on, in
// light, dark and high-contrast themes: at least 4.5:1 (WCAG AA), in a
// window opened before the theme is set and in one opened after; and the
// output fields stand apart from the input field.
class ContrastTest : public QObject {
    Q_OBJECT

private:
    // Sets the theme for the whole program, as a desktop does.
    static void SetTheme(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase() { QApplication::setStyle(QStyleFactory::create("Fusion")); }
    void cleanup() { SetTheme(LightTheme()); }

    void contrastRatioFollowsWcag_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("same colour") << QColor("#2a82da") << QColor("#2a82da") << 1.0;
        QTest::newRow("#767676 on white") << QColor("#767676") << QColor(Qt::white) << 4.54;
        QTest::newRow("#777777 on white") << QColor("#777777") << QColor(Qt::white) << 4.48;
        QTest::newRow("pure red on white") << QColor(Qt::red) << QColor(Qt::white) << 4.0;
        QTest::newRow("pure green on black") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
        QTest::newRow("light grey on white") << QColor("#efefef") << QColor(Qt::white) << 1.15;
    }

    void contrastRatioFollowsWcag()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QCOMPARE(qRound(ContrastRatio(a, b) * 100) / 100.0, ratio);
    }

    void textsAreReadable_data()
    {
        QTest::addColumn<QPalette>("theme");
        QTest::addColumn<int>("window");
        QTest::addColumn<QString>("control");
        for (const auto& [theme, palette] : Themes)
            for (int window = 0; window < int(std::size(Windows)); ++window)
                for (const QString& control : Windows[window].controls)
                    QTest::addRow("%s: %s %s", theme, Windows[window].window, qPrintable(control))
                        << palette() << window << control;
    }

    void textsAreReadable()
    {
        QFETCH(QPalette, theme);
        QFETCH(int, window);
        QFETCH(QString, control);
        const std::unique_ptr<QWidget> before = Windows[window].make();
        before->show();
        QVERIFY(QTest::qWaitForWindowExposed(before.get()));
        SetTheme(theme);
        const std::unique_ptr<QWidget> after = Windows[window].make();
        after->show();
        QVERIFY(QTest::qWaitForWindowExposed(after.get()));

        for (QWidget* shown : {before.get(), after.get()}) {
            QWidget* widget = shown->findChild<QWidget*>(control);
            QVERIFY(widget);
            for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
                const TDrawnColours drawn = DrawnColours(widget, group);
                QVERIFY2(ContrastRatio(drawn.text, drawn.background) >= 4.5,
                         qPrintable(Describe(drawn.text, drawn.background)));
            }
            // The background role taken above is the one actually painted.
            const QPalette::ColorGroup current =
                shown->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
            QCOMPARE(PaintedBackground(widget).name(), DrawnColours(widget, current).background.name());
        }
    }

    void outputFieldsStandApartFromTheInput_data()
    {
        QTest::addColumn<QPalette>("theme");
        QTest::addColumn<QString>("output");
        for (const auto& [theme, palette] : Themes)
            for (const char* output :
                 {"EditPermutazioneCicliDisgiunti", "EditParita", "EditOrdine", "EditStato", "MemoPassaggi"})
                QTest::addRow("%s: %s", theme, output) << palette() << QString(output);
    }

    void outputFieldsStandApartFromTheInput()
    {
        QFETCH(QPalette, theme);
        QFETCH(QString, output);
        SetTheme(theme);
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const QColor input = DrawnColours(form.EditPermutazione, group).background;
            const QColor shown = DrawnColours(form.findChild<QWidget*>(output), group).background;
            QVERIFY2(ContrastRatio(input, shown) >= 1.1, qPrintable(Describe(shown, input)));
        }
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
