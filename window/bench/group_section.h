#pragma once

#include <QString>

#include "window/bench/bench_section.h"

class CayleyModel;
class FieldPanel;
class QLabel;
class QPushButton;
class QTableView;

// "Gruppo generato": the group the ticked rows generate, its order with the
// chain that explains it, orbits, name and membership; up to 120 elements
// named as in its Cayley table, which takes the section's right side. Adds
// no entries to the bench.
class GroupSection : public BenchSection {
    Q_OBJECT

public:
    explicit GroupSection(QWidget* parent = nullptr);

    void Describe(workbench::Bench&) override {}
    void Show(const workbench::Bench& bench, const workbench::BenchResults& results) override;
    void Load(const workbench::Bench&) override {}

    QTableView* Cayley() const { return cayley_; }

private:
    FieldPanel* fields_;
    QLabel* rule_;
    QTableView* cayley_;
    CayleyModel* model_;
    QPushButton* copyCsv_;
    QString csv_;
};
