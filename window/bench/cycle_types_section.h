#pragma once

#include "window/bench/bench_section.h"

class QCheckBox;
class QSpinBox;
class QTableWidget;

// "Tipi ciclici di Sₙ": the cycle types of S_n, or of A_n, with how many
// elements have each, their order and parity, and the count per order.
// Depends on nothing of the bench: it answers its own n.
class CycleTypesSection : public BenchSection {
    Q_OBJECT

public:
    explicit CycleTypesSection(QWidget* parent = nullptr);

    void Describe(workbench::Bench&) override {}
    void Show(const workbench::Bench&, const workbench::BenchResults&) override {}
    void Load(const workbench::Bench&) override {}

    // Fills the tables for the n and the group chosen.
    void ShowTypes();

private:
    QSpinBox* degree_;
    QCheckBox* onlyAlternating_;
    QTableWidget* types_;
    QTableWidget* perOrder_;
};
