#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "tests/window/recorded_painting.h"
#include "window/Unit1.h"
#include "window/cycle_colours.h"
#include "window/cycle_diagram.h"
#include "window/details_window.h"
#include "window/guide_window.h"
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

// A control with text in it, as the user knows it, and how to find it in
// its window.
struct TControl {
    QString name;
    std::function<QWidget*(QWidget& window)> find;
};

TControl Named(const char* objectName)
{
    return {objectName,
            [name = QString(objectName)](QWidget& window) { return window.findChild<QWidget*>(name); }};
}

// A field, by its accessible name: its label's caption.
TControl Field(const char* caption)
{
    return {caption, [caption = QString(caption)](QWidget& window) -> QWidget* {
                for (QWidget* widget : window.findChildren<QWidget*>())
                    if (widget->accessibleName() == caption)
                        return widget;
                return nullptr;
            }};
}

// The label of the field with that caption.
TControl LabelOf(const char* caption)
{
    return {QString("label %1").arg(caption), [caption = QString(caption)](QWidget& window) -> QWidget* {
                for (QLabel* label : window.findChildren<QLabel*>())
                    if (label->buddy() != nullptr && label->buddy()->accessibleName() == caption)
                        return label;
                return nullptr;
            }};
}

TControl Button(const char* text)
{
    return {text, [text = QString(text)](QWidget& window) -> QWidget* {
                for (QPushButton* button : window.findChildren<QPushButton*>())
                    if (button->text() == text)
                        return button;
                return nullptr;
            }};
}

// The drawing of the cycles, once given these cycles to show.
TControl Drawing(const char* what, const CycleLabels& cycles)
{
    return {QString("drawing, %1").arg(what), [cycles](QWidget& window) {
                auto* diagram = window.findChild<CycleDiagram*>();
                if (diagram != nullptr)
                    diagram->SetCycles(cycles);
                return diagram;
            }};
}

std::vector<TControl> MainControls()
{
    std::vector<TControl> controls;
    for (const char* name :
         {"LabelTitolo", "LabelAutore", "LabelPermutazione", "LabelPassaggi",
          "LabelPermutazioneCicliDisgiunti", "LabelParita", "LabelOrdine", "LabelStato", "EditPermutazione",
          "MemoPassaggi", "EditPermutazioneCicliDisgiunti", "EditParita", "EditOrdine", "EditStato"})
        controls.push_back(Named(name));
    return controls;
}

// Every label and field, the two buttons, and the drawing empty and with a
// cycle of each of the 30 colours the largest product can show.
std::vector<TControl> DetailsControls()
{
    std::vector<TControl> controls;
    for (const char* caption :
         {"Stato", "Permutazione", "Forma canonica", "Inversa", "Esponente", "Potenza", "Tipo ciclico",
          "Elementi mossi", "Elementi fissi", "Trasposizioni", "Numero di trasposizioni",
          "Notazione a due righe", "Inversioni", "Da sinistra a destra", "Ordine da sinistra a destra"}) {
        controls.push_back(LabelOf(caption));
        controls.push_back(Field(caption));
    }
    controls.push_back(Button("Salva immagine..."));
    controls.push_back(Button("Copia immagine"));
    controls.push_back(Drawing("empty", {}));
    CycleLabels fixedPoints;
    for (int element = 1; element <= 30; ++element)
        fixedPoints.push_back({QString::number(element)});
    controls.push_back(Drawing("30 cycles", fixedPoints));
    return controls;
}

// The windows and the controls with text in them. Another window's
// controls are checked by adding it here.
struct TWindowControls {
    const char* window;
    std::function<std::unique_ptr<QWidget>()> make;
    std::vector<TControl> controls;
};

const TWindowControls Windows[] = {
    {"main", [] { return std::make_unique<TForm1>(); }, MainControls()},
    {"details", [] { return std::make_unique<DetailsWindow>(); }, DetailsControls()},
    {"guide", [] { return std::make_unique<GuideWindow>(); }, {Field("Guida")}},
};

// One text of a control: the colour it is drawn in, the colour it is drawn
// on, and where that background shows as painted, clear of text: a point of
// the widget that paints it (none where the background is taken from the
// painting itself, or from a colour group not being painted).
struct TDrawnText {
    QString what;
    QColor text;
    QColor background;
    QWidget* painter = nullptr;
    QPoint at;
};

// What widget paints by itself, without its children.
QImage Painted(QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// A colour drawn with its alpha over an opaque background, as it shows.
QColor Blended(const QColor& colour, const QColor& background)
{
    const auto blend = [alpha = colour.alphaF()](float top, float bottom) {
        return top * alpha + bottom * (1 - alpha);
    };
    return QColor::fromRgbF(blend(colour.redF(), background.redF()),
                            blend(colour.greenF(), background.greenF()),
                            blend(colour.blueF(), background.blueF()));
}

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

// A widget's text in its palette's colours, as the Fusion style paints it:
// a label draws WindowText on whatever fills the background behind it; a
// field draws Text on Base, a memo in its viewport; in the active and the
// inactive colour group. The painted background is looked at in the
// control's bottom right, inside a field's frame.
std::vector<TDrawnText> PaletteTexts(QWidget* control)
{
    QWidget* filler = BackgroundWidget(control);
    const bool field = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractScrollArea*>(control);
    const QPalette::ColorRole text = field ? QPalette::Text : control->foregroundRole();
    const QPalette::ColorRole background = field ? QPalette::Base : filler->backgroundRole();
    const QPoint inside(4, 4);
    const QPoint corner = filler->isAncestorOf(control)
                              ? control->mapTo(filler, control->rect().bottomRight() - inside)
                              : filler->rect().bottomRight() - inside;  // the field itself, or its viewport
    const QPalette::ColorGroup current = control->isActiveWindow() ? QPalette::Active : QPalette::Inactive;
    std::vector<TDrawnText> texts;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        texts.push_back({group == QPalette::Active ? "active" : "inactive",
                         control->palette().color(group, text), filler->palette().color(group, background),
                         group == current ? filler : nullptr, corner});
    return texts;
}

// A push button draws ButtonText on the style's bevel, a gradient made from
// Button: checked against the bevel as painted at the top and the bottom of
// the text's line, beside the text.
std::vector<TDrawnText> ButtonTexts(QAbstractButton* button)
{
    const QImage bevel = Painted(button);
    const int half = button->fontMetrics().height() / 2;
    const int middle = button->height() / 2, beside = button->width() - 5;
    std::vector<TDrawnText> texts;
    for (const int y : {middle - half, middle + half})
        texts.push_back({QString("bevel at y %1").arg(y), button->palette().color(QPalette::ButtonText),
                         bevel.pixelColor(beside, y), nullptr, QPoint()});
    return texts;
}

// The drawing's texts as the widget paints them, each on the shape painted
// last under it; that shape is looked at just below the text.
std::vector<TDrawnText> DiagramTexts(CycleDiagram* diagram)
{
    TRecordedPainting painting(diagram->size());
    diagram->render(&painting);
    std::vector<TDrawnText> texts;
    for (const TRecordedPainting::TText& text : painting.Texts()) {
        const TRecordedPainting::TShape* under = painting.ShapeUnder(text);
        const QColor background = under != nullptr ? under->Colour : QColor();
        const QPoint below(qRound(text.Bounds.center().x()), qRound(text.Bounds.bottom()) + 2);
        texts.push_back({text.Text, Blended(text.Colour, background), background, diagram, below});
    }
    return texts;
}

std::vector<TDrawnText> DrawnTexts(QWidget* control)
{
    if (auto* diagram = qobject_cast<CycleDiagram*>(control))
        return DiagramTexts(diagram);
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return ButtonTexts(button);
    // A spin box's number is its line edit's text.
    if (auto* spinBox = qobject_cast<QAbstractSpinBox*>(control))
        return PaletteTexts(spinBox->findChild<QLineEdit*>());
    return PaletteTexts(control);
}

// Counts the paint events a widget gets.
class TPaintCounter : public QObject {
public:
    explicit TPaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        return false;
    }

private:
    int count_ = 0;
};

QColor FieldBackground(QWidget* field, QPalette::ColorGroup group)
{
    return BackgroundWidget(field)->palette().color(group, QPalette::Base);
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
        QTest::addColumn<int>("control");
        for (const auto& [theme, palette] : Themes)
            for (int window = 0; window < int(std::size(Windows)); ++window)
                for (int control = 0; control < int(Windows[window].controls.size()); ++control)
                    QTest::addRow("%s: %s %s", theme, Windows[window].window,
                                  qPrintable(Windows[window].controls[control].name))
                        << palette() << window << control;
    }

    void textsAreReadable()
    {
        QFETCH(QPalette, theme);
        QFETCH(int, window);
        QFETCH(int, control);
        const std::unique_ptr<QWidget> before = Windows[window].make();
        before->show();
        QVERIFY(QTest::qWaitForWindowExposed(before.get()));
        SetTheme(theme);
        const std::unique_ptr<QWidget> after = Windows[window].make();
        after->show();
        QVERIFY(QTest::qWaitForWindowExposed(after.get()));

        for (QWidget* shown : {before.get(), after.get()}) {
            QWidget* widget = Windows[window].controls[control].find(*shown);
            QVERIFY(widget);
            const std::vector<TDrawnText> texts = DrawnTexts(widget);
            QVERIFY(!texts.empty());
            for (const TDrawnText& drawn : texts) {
                QVERIFY2(drawn.background.isValid(), qPrintable(drawn.what + ": drawn on nothing"));
                QVERIFY2(ContrastRatio(drawn.text, drawn.background) >= 4.5,
                         qPrintable(drawn.what + ": " + Describe(drawn.text, drawn.background)));
                // The background taken is the one actually painted.
                if (drawn.painter != nullptr)
                    QCOMPARE(Painted(drawn.painter).pixelColor(drawn.at).name(), drawn.background.name());
            }
        }
    }

    void drawingColoursStandOut_data()
    {
        QTest::addColumn<QPalette>("palette");
        for (const auto& [theme, palette] : Themes)
            QTest::addRow("%s", theme) << palette();
        // Where the palette's own text colours do not read, and backgrounds
        // between light and dark.
        const auto colours = [](QColor base, QColor text, QColor placeholder) {
            QPalette palette;
            palette.setColor(QPalette::Base, base);
            palette.setColor(QPalette::Text, text);
            palette.setColor(QPalette::PlaceholderText, placeholder);
            return palette;
        };
        QTest::newRow("mid grey, grey texts") << colours("#777777", "#808080", "#7a7a7a");
        QTest::newRow("pure blue") << colours("#0000ff", "#000080", QColor(255, 255, 255, 60));
        QTest::newRow("yellow") << colours("#ffff00", Qt::black, "#e0e000");
        QTest::newRow("readable placeholder") << colours(Qt::white, Qt::black, "#595959");
    }

    // Whatever the palette, the drawing's rings and arrows stand out from
    // the background (3:1, the WCAG figure for graphics), each of the 30
    // cycles' labels reads on its nodes and the empty drawing's note on the
    // background; the note keeps the palette's placeholder colour where
    // that reads.
    void drawingColoursStandOut()
    {
        QFETCH(QPalette, palette);
        const QColor base = palette.color(QPalette::Base);
        for (int index = 0; index < 30; ++index) {
            const QtCycleColours colours = ColoursOfCycle(index, palette);
            const QString cycle = QString("cycle %1: ").arg(index);
            QVERIFY2(ContrastRatio(colours.Ring, base) >= 3,
                     qPrintable(cycle + Describe(colours.Ring, base)));
            QVERIFY2(ContrastRatio(colours.Label, colours.Fill) >= 4.5,
                     qPrintable(cycle + Describe(colours.Label, colours.Fill)));
        }
        const QColor note = NoteColour(palette);
        QVERIFY2(ContrastRatio(note, base) >= 4.5, qPrintable(Describe(note, base)));
        const QColor placeholder = Blended(palette.color(QPalette::PlaceholderText), base);
        if (ContrastRatio(placeholder, base) >= 4.5)
            QCOMPARE(note.name(), placeholder.name());
    }

    // A details window open when the theme changes repaints its drawing, in
    // the new colours.
    void drawingRepaintsWhenTheThemeChanges()
    {
        DetailsWindow details;
        details.Diagram()->SetCycles({{"1", "2", "3"}});
        details.show();
        QVERIFY(QTest::qWaitForWindowExposed(&details));
        TPaintCounter paints(*details.Diagram());
        SetTheme(DarkTheme());
        QTRY_VERIFY(paints.Count() > 0);
        QCOMPARE(Painted(details.Diagram()).pixelColor(1, 1).name(),
                 DarkTheme().color(QPalette::Base).name());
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
            const QColor input = FieldBackground(form.EditPermutazione, group);
            const QColor shown = FieldBackground(form.findChild<QWidget*>(output), group);
            QVERIFY2(ContrastRatio(input, shown) >= 1.1, qPrintable(Describe(shown, input)));
        }
    }
};

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
