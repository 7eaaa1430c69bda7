#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "window/bench/bench_section.h"

class EntryList;

// "Espressioni": a list of expressions, each with its value, its status and
// the buttons that copy the value, or the expression written out as cycles,
// into the main window.
class ExpressionsSection : public BenchSection {
    Q_OBJECT

public:
    explicit ExpressionsSection(QWidget* parent = nullptr);

    void Describe(workbench::Bench& bench) override;
    void Show(const workbench::Bench& bench, const workbench::BenchResults& results) override;
    void Load(const workbench::Bench& bench) override;

    // Where "Espandi nella finestra principale" takes the bench whose rows an
    // expression names.
    void SetBenchSource(std::function<workbench::Bench()> bench) { bench_ = std::move(bench); }

signals:
    // "Copia nella finestra principale" and "Espandi nella finestra
    // principale": cycles in the main window's notation.
    void copyToMainRequested(const QString& cycles);

private:
    std::function<workbench::Bench()> bench_;
    EntryList* list_;
    // Where each entry's expression went in the bench's list, or -1 for an
    // empty entry, which the bench does not hold.
    std::vector<int> placed_;
};
