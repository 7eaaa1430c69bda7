#pragma once

#include <QWidget>

#include "workbench/bench.h"

// One section of the bench window below its rows. The window describes
// its bench by asking each section in turn to add its entries, and shows
// the answers by handing each section the results; each section remembers
// where its own entries went, so none depends on another's.
class BenchSection : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Appends this section's entries to bench, remembering where they went.
    virtual void Describe(workbench::Bench& bench) = 0;

    // Shows the answers to the bench Describe last added to.
    virtual void Show(const workbench::Bench& bench, const workbench::BenchResults& results) = 0;

    // Replaces the entries with bench's own, as an opened file holds them.
    virtual void Load(const workbench::Bench& bench) = 0;

signals:
    // The user changed an entry: the bench must be answered again.
    void edited();
};
