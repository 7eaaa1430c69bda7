#pragma once

#include <vector>

#include "window/bench/bench_section.h"

class EntryList;

// "Equazioni": a list of equations p x r = q and a list of x^k = q, each
// answered with its solution, or why there is none.
class EquationsSection : public BenchSection {
    Q_OBJECT

public:
    explicit EquationsSection(QWidget* parent = nullptr);

    void Describe(workbench::Bench& bench) override;
    void Show(const workbench::Bench& bench, const workbench::BenchResults& results) override;
    void Load(const workbench::Bench& bench) override;

private:
    EntryList* products_;
    EntryList* roots_;
    // Each entry's place in the bench's equations; -1 when the entry is
    // empty, or its k is no integer, so that the bench does not hold it.
    std::vector<int> productsPlaced_;
    std::vector<int> rootsPlaced_;
};
