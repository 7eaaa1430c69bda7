/*
 * Checks the drawing of a permutation's cycles at two levels: pure calls that lay out nodes, pick
 * colours or render a picture, and a live details window opened over text pasted into the main
 * form. Tests of the second kind go through ShowDetailsOf and reach the window through the global
 * Form1, which init shows and cleanup closes around every run. Where a test needs to know where a
 * node or label lies, it repeats the layout with the widget's own size, so that has to happen
 * after the window is exposed. Saved files go into temporary folders and are read back from disk
 * to be compared with what the window holds.
 */
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QImageReader>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tests/window/shown_form.h"
#include "window/Unit1.h"
#include "window/companion_windows.h"
#include "window/cycle_colours.h"
#include "window/cycle_diagram.h"
#include "window/cycle_layout.h"
#include "window/cycle_picture.h"
#include "window/details_window.h"

using TLengths = QList<int>;

// The drawing of the cycles: where its nodes go, what it shows under the
// mouse, and the pictures it is kept as.
class CycleDiagramTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests. Qt Test runs init and cleanup around each data row too, so no row sees
    // text or windows left by the one before.
    TShownForm form_;

    // Looked up afresh on every call, so no pointer to the window is kept from one showing of the
    // form to the next.
    static DetailsWindow* Details() { return Form1->Companions().Details(); }

    // The details window over the product of text.
    static bool ShowDetailsOf(const QString& text)
    {
        PasteIntoInput(text);
        Form1->Companions().OpenDetails();
        // Handed back rather than verified here: QVERIFY leaves the function it stands in without
        // a value, so only the void test itself can use it.
        return QTest::qWaitForWindowExposed(Details());
    }

    static QtCycleLayout Layout(const TLengths& lengths, const QSizeF& area)
    {
        return LayOutCycles(std::vector<int>(lengths.begin(), lengths.end()), area);
    }

    // QList's constructor takes the count first, so Repeated(1, 30) becomes TLengths(30, 1),
    // thirty ones. Braces instead of parentheses would make a list of the two numbers 30 and 1.
    static TLengths Repeated(int length, int times) { return TLengths(times, length); }

    // The text of every <text> element of an SVG document; "<error>" when
    // it does not parse.
    static QStringList SvgTexts(QFile& file)
    {
        // Reads from the file's current position to its end; a caller that wants to read the file
        // again has to seek back first.
        QStringList texts;
        QXmlStreamReader reader(&file);
        while (!reader.atEnd()) {
            reader.readNext();
            // Including child elements collects text nested inside the element as well; the
            // default behaviour treats a nested element as an error. Trimming drops the white
            // space used for indentation.
            if (reader.isStartElement() && reader.name() == u"text")
                texts << reader.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
        // The message joins the texts already read, so a comparison with the expected labels fails
        // and shows the reason.
        if (reader.hasError())
            texts << "<error: " + reader.errorString() + ">";
        return texts;
    }

private slots:
    void init() { QVERIFY(form_.Show()); }
    void cleanup() { form_.Close(); }

    void layout_data()
    {
        QTest::addColumn<TLengths>("lengths");
        QTest::addColumn<QSizeF>("area");
        const QSizeF square(480, 480), small(200, 150), wide(900, 200);
        QTest::newRow("1 element") << TLengths{1} << square;
        QTest::newRow("2 elements") << TLengths{2} << square;
        QTest::newRow("2 fixed points") << TLengths{1, 1} << square;
        QTest::newRow("5 in a ring") << TLengths{5} << square;
        QTest::newRow("5 in three cycles") << TLengths{2, 2, 1} << square;
        QTest::newRow("30 in a ring") << TLengths{30} << square;
        QTest::newRow("30 fixed points") << Repeated(1, 30) << square;
        QTest::newRow("15 transpositions") << Repeated(2, 15) << square;
        QTest::newRow("three 10-cycles") << TLengths{10, 10, 10} << square;
        QTest::newRow("28 and 2 fixed points") << TLengths{28, 1, 1} << square;
        // 7 + 6 + 5 + 4 + 3 + 2 + 1 + 1 + 1 = 30, so this row mixes all lengths from 1 to 7 and
        // still has as many elements as the full ring.
        QTest::newRow("every length") << TLengths{7, 6, 5, 4, 3, 2, 1, 1, 1} << square;
        QTest::newRow("30 in a ring, small") << TLengths{30} << small;
        QTest::newRow("30 fixed points, small") << Repeated(1, 30) << small;
        QTest::newRow("every length, wide") << TLengths{7, 6, 5, 4, 3, 2, 1, 1, 1} << wide;
    }

    // Every element gets one node, inside the area, no two nodes and no
    // two cycles overlap, and the cycles follow each other left to right
    // and top to bottom.
    void layout()
    {
        QFETCH(TLengths, lengths);
        QFETCH(QSizeF, area);
        const QtCycleLayout layout = Layout(lengths, area);
        const double radius = layout.NodeRadius;
        QVERIFY(radius > 0);
        QCOMPARE(static_cast<int>(layout.Cycles.size()), lengths.size());
        const QRectF inside(QPointF(0, 0), area);
        std::vector<QPointF> nodes;
        for (std::size_t k = 0; k < layout.Cycles.size(); ++k) {
            const QtCyclePlace& place = layout.Cycles[k];
            QCOMPARE(static_cast<int>(place.Nodes.size()), lengths[static_cast<qsizetype>(k)]);
            QVERIFY2(inside.contains(place.Bounds), qPrintable(QString("cycle %1").arg(k)));
            for (const QPointF& node : place.Nodes) {
                const QRectF disc(node - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
                // Nodes touch their cycle's bounds; rounding may put them a
                // hair outside.
                QVERIFY(place.Bounds.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(disc));
                nodes.push_back(node);
            }
            // Checks against all earlier cycles, so every pair is covered. An intersection is
            // valid only with a positive width and height, so bounds that merely share an edge
            // pass.
            for (std::size_t other = 0; other < k; ++other)
                QVERIFY(!layout.Cycles[other].Bounds.intersected(place.Bounds).isValid());
            // Reading order: a cycle begins to the right of the one before it, or below it when a
            // new row starts.
            if (k > 0) {
                const QRectF& previous = layout.Cycles[k - 1].Bounds;
                QVERIFY2(place.Bounds.left() >= previous.right() || place.Bounds.top() >= previous.bottom(),
                         qPrintable(QString("cycle %1").arg(k)));
            }
        }
        // Two discs of equal radius overlap exactly when their centres are closer than twice that
        // radius; touching is allowed. With 30 nodes this compares 30 * 29 / 2 = 435 pairs.
        for (std::size_t a = 0; a < nodes.size(); ++a)
            for (std::size_t b = a + 1; b < nodes.size(); ++b)
                QVERIFY(QLineF(nodes[a], nodes[b]).length() >= 2 * radius);
    }

    // The drawing grows with the window up to its largest nodes, and in the
    // window's first size 30 elements still get labels of a readable size.
    void scalesAndStaysReadable()
    {
        QVERIFY(ShowDetailsOf("(1 2)"));
        // The window opens cut to a screen smaller than its first size, as the
        // offscreen platform's is.
        Details()->resize(1000, 620);
        QTRY_COMPARE(Details()->size(), QSize(1000, 620));
        // Taken only once the resize has arrived, since the drawing's share of the window follows
        // from the window's size.
        const QSizeF area = Details()->Diagram()->size();
        for (const TLengths& lengths : {TLengths{30}, Repeated(1, 30), Repeated(2, 15), TLengths{28, 1, 1}}) {
            const double radius = Layout(lengths, area).NodeRadius;
            QVERIFY2(LabelPixelSize(radius) >= 10, qPrintable(QString::number(radius)));
            const double larger = Layout(lengths, area * 1.5).NodeRadius;
            // Half as much again on each side must enlarge the nodes unless they are already at
            // the cap. The exact comparison of doubles expects a capped radius to be the constant
            // itself.
            QVERIFY(larger > radius || (radius == MaxNodeRadius && larger == radius));
        }
    }

    // A node shows as much of its element as fits; hovering gives it whole.
    void hoveringANodeShowsTheWholeElement()
    {
        const QString longElement = "abcdefghijklmnopqrstuvwxyz0123";
        QVERIFY(ShowDetailsOf("(x " + longElement + ")"));
        CycleDiagram* diagram = Details()->Diagram();
        // Repeats the layout for one cycle of two at the diagram's present size: x is node 0 and
        // the long element node 1. Resizing the window after this line would make these points
        // stale.
        const QtCycleLayout layout = Layout({2}, diagram->size());
        const QPoint node = layout.Cycles[0].Nodes[1].toPoint();
        QCOMPARE(diagram->ElementAt(node), longElement);
        QCOMPARE(diagram->ElementAt(layout.Cycles[0].Nodes[0].toPoint()), "x");
        QCOMPARE(diagram->ElementAt(QPointF(1, 1)), "");

        // The event is sent straight to the widget, so the test needs neither a real mouse nor the
        // hover delay.
        QHelpEvent onNode(QEvent::ToolTip, node, diagram->mapToGlobal(node));
        QApplication::sendEvent(diagram, &onNode);
        QTRY_COMPARE(QToolTip::text(), longElement);
        // Off the nodes the tip falls back to the diagram's general one.
        QHelpEvent elsewhere(QEvent::ToolTip, QPoint(1, 1), diagram->mapToGlobal(QPoint(1, 1)));
        QApplication::sendEvent(diagram, &elsewhere);
        QTRY_COMPARE(QToolTip::text(), diagram->toolTip());
        QToolTip::hideText();
    }

    void palettes_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("text");
        QTest::newRow("light") << QColor(Qt::white) << QColor(Qt::black);
        QTest::newRow("dark") << QColor(30, 30, 30) << QColor(230, 230, 230);
    }

    // The background is the palette's, and every cycle's colour stands out
    // against it, in a light theme as in a dark one.
    void palettes()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, text);
        QPalette palette;
        palette.setColor(QPalette::Base, base);
        palette.setColor(QPalette::Text, text);
        const QImage image = CyclePicture({{{"1", "2", "3"}, {"4"}}, QSize(200, 120), 1, palette, QFont()});
        QCOMPARE(image.pixelColor(0, 0), base);
        // The corner opposite the first: in a picture of 200 by 120, column 199 and row 119 are
        // the last.
        QCOMPARE(image.pixelColor(199, 119), base);
        // Lightness runs from 0 to 255. On white (255) a colour must be at 175 or below; on the
        // dark base (30) it must be at 110 or above, as nothing can be 80 darker.
        for (int index = 0; index < 30; ++index)
            QVERIFY2(std::abs(CycleColour(index, base).lightness() - base.lightness()) >= 80,
                     qPrintable(QString::number(index)));
    }

    void savesPng()
    {
        QVERIFY(ShowDetailsOf("(1 2 3)(4 5)(6)"));
        QTemporaryDir folder;
        // The upper-case extension checks that the format is chosen whatever the case of the name.
        const QString path = folder.filePath("cicli.PNG");
        QVERIFY(Details()->SaveImage(path));
        QImageReader reader(path);
        QCOMPARE(reader.format(), "png");
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        const qreal ratio = Details()->Diagram()->devicePixelRatioF();
        // The part is measured in the widget's units and the file in pixels: at a ratio of 2, a
        // part of 300 by 200 gives an image of 600 by 400.
        QCOMPARE(image.size(), SavedPart(Details()->Diagram()->PictureSource()).size() * ratio);
    }

    // Saved pictures hold the labels as whole as the window shows them, and
    // the drawing with a margin rather than the window's whole area.
    void savedPicturesKeepWholeLabelsAndOnlyTheDrawing()
    {
        QVERIFY(ShowDetailsOf("(Milano Roma)(Torino)"));
        const CycleDiagram* diagram = Details()->Diagram();
        const diagram::CycleLayout layout =
            LabelledLayout(diagram->size(), diagram->Cycles(), diagram->font());
        // Measures with the diagram's font at the size the layout chose, as the room for a label
        // means nothing at another size.
        QFont labelFont = diagram->font();
        labelFont.setPixelSize(layout.LabelPixelSize);
        QVERIFY2(QFontMetricsF(labelFont).horizontalAdvance("Milano") <= layout.LabelRoom,
                 qPrintable(QString::number(layout.LabelRoom)));
        QTemporaryDir folder;

        const QString png = folder.filePath("cicli.png");
        QVERIFY(Details()->SaveImage(png));
        QImage image(png);
        QVERIFY(!image.isNull());
        image.setDevicePixelRatio(1);
        const QSize whole = diagram->size() * diagram->devicePixelRatioF();
        // The picture must have less than half the pixels of the whole drawing area, which a save
        // of the full widget would fail.
        QVERIFY2(image.width() * image.height() * 2 < whole.width() * whole.height(),
                 qPrintable(QString("%1x%2").arg(image.width()).arg(image.height())));
        // Something drawn near each side, the margin away; only background
        // at the very edge.
        const QColor base = diagram->palette().color(QPalette::Base);
        // The margin plus 2 units, in image pixels; rounding up keeps a fractional ratio from
        // cutting the band short.
        const int near =
            static_cast<int>(std::ceil((diagram::PictureMargin + 2) * diagram->devicePixelRatioF()));
        // True at the first pixel that differs from the background. QRect's bottom and right are
        // the last row and column inside it, hence the inclusive loops.
        const auto drawnIn = [&image, &base](const QRect& band) {
            for (int y = band.top(); y <= band.bottom(); ++y)
                for (int x = band.left(); x <= band.right(); ++x)
                    if (image.pixelColor(x, y) != base)
                        return true;
            return false;
        };
        const int w = image.width(), h = image.height();
        QVERIFY(drawnIn(QRect(0, 0, near, h)));
        QVERIFY(drawnIn(QRect(w - near, 0, near, h)));
        QVERIFY(drawnIn(QRect(0, 0, w, near)));
        QVERIFY(drawnIn(QRect(0, h - near, w, near)));
        // With the bands above, this holds the margin from both sides: the drawing comes close to
        // each edge but never reaches the outermost pixels.
        QVERIFY(!drawnIn(QRect(0, 0, w, 1)) && !drawnIn(QRect(0, h - 1, w, 1)));
        QVERIFY(!drawnIn(QRect(0, 0, 1, h)) && !drawnIn(QRect(w - 1, 0, 1, h)));

        // Returns instead of skipping, because the PNG checks above have already run and should
        // count as a pass.
        if (!CanSaveSvg())
            return;
        const QString svg = folder.filePath("cicli.svg");
        QVERIFY(Details()->SaveImage(svg));
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList labels = SvgTexts(file);
        labels.sort();
        QCOMPARE(labels, QStringList({"Milano", "Roma", "Torino"}));
        // SvgTexts has read the file to its end, so a second reader needs it rewound.
        QVERIFY(file.seek(0));
        QXmlStreamReader reader(&file);
        // The condition does the reading and the body stays empty: it stops on the opening svg
        // tag, or at the end, where the missing viewBox fails the comparison.
        while (!reader.atEnd() &&
               !(reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"svg")) {
        }
        // In the widget's units, not multiplied by the pixel ratio as the PNG's size is: a part of
        // 300 by 200 gives "0 0 300 200".
        const QSize part = SavedPart(diagram->PictureSource()).size();
        QCOMPARE(reader.attributes().value("viewBox").toString(),
                 QString("0 0 %1 %2").arg(part.width()).arg(part.height()));
    }

    void savesSvg()
    {
        if (!CanSaveSvg())
            QSKIP("built without Qt SVG");
        QVERIFY(ShowDetailsOf("(1 2 3)(4 5)(6)(α β)"));
        QTemporaryDir folder;
        const QString path = folder.filePath("cicli.svg");
        QVERIFY(Details()->SaveImage(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList labels = SvgTexts(file);
        labels.sort();
        QCOMPARE(labels, QStringList({"1", "2", "3", "4", "5", "6", "α", "β"}));
    }

    void unwritablePaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        const QString cannot = "Impossibile salvare l'immagine nel file";
        QTest::newRow("missing folder") << "mancante/cicli.png" << cannot;
        const QString pngOnly = "Il nome del file deve finire in .png";
        // Without SVG support the extension itself is refused, before the missing folder matters,
        // so the expected message depends on the build.
        QTest::newRow("missing folder, SVG") << "mancante/cicli.svg" << (CanSaveSvg() ? cannot : pngOnly);
        // The extension is accepted, but unwritablePaths has made a folder of this name, so the
        // writing fails.
        QTest::newRow("a folder's name") << "cartella.png" << cannot;
        QTest::newRow("other extension") << "cicli.jpg" << pngOnly;
        QTest::newRow("no extension") << "cicli" << pngOnly;
    }

    // A file that cannot be written gives a message box, and nothing else
    // changes: no file appears and the window goes on.
    void unwritablePaths()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QVERIFY(ShowDetailsOf("(1 2)"));
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("cartella.png"));
        const QStringList before = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        QString shown;
        // Has to be set up before SaveImage, since the box appears during that call and its text
        // is read right after it.
        AnswerTheNextMessageBox(shown);
        QVERIFY(!Details()->SaveImage(folder.filePath(name)));
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // The listing compares names only, so this makes sure the folder was not replaced by a
        // file of the same name.
        QVERIFY(QFileInfo(folder.filePath("cartella.png")).isDir());
        QVERIFY(Details()->isVisible());
        // Deletes the closing parenthesis of "(1 2)"; the details window must still follow the
        // input and report it.
        QTest::keyClick(Form1->EditPermutazione, Qt::Key_Backspace);
        QCOMPARE(Details()->Field("Stato")->property("text").toString(), "Manca una parentesi chiusa");
    }

    void copyPutsAnImageOnTheClipboard()
    {
        QVERIFY(ShowDetailsOf("(a b c)"));
        // Emptied first, so an image left by something else cannot pass for the copy.
        QGuiApplication::clipboard()->clear();
        Details()->CopyImage();
        const QImage image = QGuiApplication::clipboard()->image();
        QVERIFY(!image.isNull());
        // A copy has the size of the whole drawing area, unlike a saved file, which is cut to
        // SavedPart.
        QCOMPARE(image.size(), Details()->Diagram()->size() * Details()->Diagram()->devicePixelRatioF());
    }
};

// The test class is declared in a source file, so the code moc generates for it has to be included
// here as well, or the definitions behind Q_OBJECT would be missing.
QTEST_MAIN(CycleDiagramTest)
#include "cycle_diagram_test.moc"
