#pragma once

#include <vector>

#include "window/bench/bench_section.h"

class EntryList;

// "Coniugio": a list of pairs x, y, each answered whether they are
// conjugate, with a σ and its alignment, the class size and the
// centraliser's order.
class ConjugacySection : public BenchSection {
    Q_OBJECT

public:
    explicit ConjugacySection(QWidget* parent = nullptr);

    void Describe(workbench::Bench& bench) override;
    void Show(const workbench::Bench& bench, const workbench::BenchResults& results) override;
    void Load(const workbench::Bench& bench) override;

private:
    EntryList* list_;
    std::vector<int> placed_;  // each entry's place in the bench's pairs, -1 when empty
};
