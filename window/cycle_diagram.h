#pragma once

#include <QWidget>

#include "window/cycle_painting.h"
#include "window/cycle_picture.h"

// The drawing of the disjoint cycles in the details window: it paints what
// it was last given at whatever size the window gives it. Hovering over a
// node shows its whole element, which the node may show cut short.
class CycleDiagram : public QWidget {
    Q_OBJECT

public:
    explicit CycleDiagram(QWidget* parent = nullptr);

    // Shows these cycles from the next repaint on.
    void SetCycles(CycleLabels cycles);
    const CycleLabels& Cycles() const { return cycles_; }

    // What the widget shows, to be kept as a picture.
    CyclePictureSource PictureSource() const;

    // The whole element whose node lies under point (widget coordinates);
    // empty where there is no node.
    QString ElementAt(const QPointF& point) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    CycleLabels cycles_;
};
