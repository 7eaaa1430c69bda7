#pragma once

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <QSize>
#include <QString>

#include <cstddef>
#include <vector>

// A paint device that keeps what is painted on it instead of pixels: every
// filled shape and every text with its colour, in the order painted, in
// device coordinates. For checking the colours a painting really uses.
class TRecordedPainting : public QPaintDevice {
public:
    struct TShape {
        QPainterPath Outline;
        QColor Colour;
    };
    struct TText {
        QString Text;
        QRectF Bounds;  // from the ascent to the descent, along the advance
        QColor Colour;
        std::size_t ShapesBefore;  // how many shapes were painted before it
    };

    explicit TRecordedPainting(const QSize& size) : engine_(*this), size_(size) {}

    QPaintEngine* paintEngine() const override { return &engine_; }

    const std::vector<TShape>& Shapes() const { return shapes_; }
    const std::vector<TText>& Texts() const { return texts_; }

    // The last shape painted before text under the middle of its bounds;
    // null when there is none.
    const TShape* ShapeUnder(const TText& text) const
    {
        for (std::size_t i = text.ShapesBefore; i-- > 0;)
            if (shapes_[i].Outline.contains(text.Bounds.center()))
                return &shapes_[i];
        return nullptr;
    }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return size_.width();
        case PdmHeight:
            return size_.height();
        case PdmWidthMM:
            return size_.width() * 254 / 960;
        case PdmHeightMM:
            return size_.height() * 254 / 960;
        case PdmNumColors:
            return 0x7fffffff;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:  // the dots per inch
            return 96;
        }
    }

private:
    class TEngine : public QPaintEngine {
    public:
        explicit TEngine(TRecordedPainting& painting) : QPaintEngine(AllFeatures), painting_(painting) {}

        bool begin(QPaintDevice* /*device*/) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& /*state*/) override {}
        Type type() const override { return User; }

        void drawPath(const QPainterPath& path) override { Fill(path); }
        void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
        {
            if (mode == PolylineMode)
                return;
            QPainterPath path;
            path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
            path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            Fill(path);
        }
        void drawRects(const QRectF* rects, int count) override
        {
            QPainterPath path;
            for (int i = 0; i < count; ++i)
                path.addRect(rects[i]);
            Fill(path);
        }
        // Pictures hold no text that is checked.
        void drawPixmap(const QRectF& /*r*/, const QPixmap& /*pixmap*/, const QRectF& /*source*/) override {}
        void drawImage(const QRectF& /*r*/, const QImage& /*image*/, const QRectF& /*source*/,
                       Qt::ImageConversionFlags /*flags*/) override
        {
        }

        void drawTextItem(const QPointF& origin, const QTextItem& item) override
        {
            const QRectF bounds(origin.x(), origin.y() - item.ascent(), item.width(),
                                item.ascent() + item.descent());
            painting_.texts_.push_back({item.text(), state->transform().mapRect(bounds), state->pen().color(),
                                        painting_.shapes_.size()});
        }

    private:
        void Fill(const QPainterPath& path)
        {
            if (state->brush().style() != Qt::NoBrush)
                painting_.shapes_.push_back({state->transform().map(path), state->brush().color()});
        }

        TRecordedPainting& painting_;
    };

    mutable TEngine engine_;
    QSize size_;
    std::vector<TShape> shapes_;
    std::vector<TText> texts_;
};
