#pragma once

#include <QString>
#include <vector>

#include "window/bench/bench_section.h"

class EntryList;

// "Espressioni": a list of expressions, each with its value, its status and
// the button that copies the value into the main window.
class ExpressionsSection : public BenchSection {
    Q_OBJECT

public:
    explicit ExpressionsSection(QWidget* parent = nullptr);

    void Describe(workbench::Bench& bench) override;
    void Show(const workbench::Bench& bench, const workbench::BenchResults& results) override;
    void Load(const workbench::Bench& bench) override;

signals:
    // "Copia nella finestra principale": cycles in the main window's notation.
    void copyToMainRequested(const QString& cycles);

private:
    EntryList* list_;
    // Where each entry's expression went in the bench's list, or -1 for an
    // empty entry, which the bench does not hold.
    std::vector<int> placed_;
};
