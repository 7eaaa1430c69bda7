#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "algebra/permutation.h"
#include "workbench/bench.h"

class QPushButton;
class QHBoxLayout;
class QTableWidget;

// "Permutazioni": the bench's named permutations, edited in place, each
// answered in its own row; its buttons add, remove, and add the main
// window's last accepted product.
class RowsTable : public QWidget {
    Q_OBJECT

public:
    explicit RowsTable(QWidget* parent = nullptr);

    // The rows as the table holds them, and the names ticked as generators
    // (none listed when every row is ticked, the bench file's default).
    void Describe(workbench::Bench& bench) const;

    // Shows the answers to the rows Describe gave.
    void Show(const workbench::Bench& bench, const workbench::BenchResults& results);

    // Replaces the rows with bench's own.
    void Load(const workbench::Bench& bench);

    // Adds a row named with the first free letter among a, b, c, ...,
    // defined by definition. Nothing when the table is full.
    void AddRow(const QString& definition = QString());

    // The main window's last accepted product, which "Dalla finestra
    // principale" adds as a row in canonical form.
    void SetMainProduct(const algebra::Permutation& product);

    // Puts widget at the right end of the line of the table's buttons.
    void AddToButtonLine(QWidget* widget);

    QTableWidget* Table() const { return table_; }

signals:
    // A row, a tick or the rows themselves changed.
    void edited();

private:
    void UpdateButtons();

    QTableWidget* table_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* fromMain_;
    QHBoxLayout* buttons_;
    std::optional<algebra::Permutation> mainProduct_;
    bool loading_ = false;  // while the table writes its own cells
};
