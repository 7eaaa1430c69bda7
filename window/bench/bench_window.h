#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "algebra/permutation.h"
#include "workbench/bench.h"

class BenchSection;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class QTabWidget;
class QTableWidget;
class CycleTypesSection;
class GroupSection;
class RowsTable;

// "Banco delle permutazioni": named permutations and, below them, one tab
// per section (expressions, conjugacy, equations, the generated group, the
// cycle types of S_n), all answered on every keystroke by
// workbench/bench.h and worded by presentation/. The window only edits a
// bench, hands it to EvaluateBench and gives each part the answers; each
// part lives in its own file beside this one.
class BenchWindow : public QWidget {
    Q_OBJECT

public:
    explicit BenchWindow(QWidget* parent = nullptr);
    ~BenchWindow() override;

    // The bench as the window's controls describe it: every row, every
    // entry that is not empty, the convention, the degree and the ticks.
    workbench::Bench Bench() const;

    // Shows bench in the controls, replacing what they held, and answers it.
    void ShowBench(const workbench::Bench& bench);

    // Tells the window the main window's last accepted product, which
    // "Dalla finestra principale" adds as a row, in canonical form.
    void SetMainProduct(const algebra::Permutation& product);

    // Adds a row named with the first free letter among a, b, c, ...
    // defined by definition. Nothing when the table is full.
    void AddRow(const QString& definition = QString());

    // The first control whose caption, and accessible name, is caption; null
    // when there is none. Captions that repeat in two sections are told
    // apart by the section's title and a slash: "x^k = q/q".
    QWidget* Field(const QString& caption) const;
    QTableWidget* Table() const;
    QTabWidget* Sections() const { return sections_; }

    // Writes the bench to path through QSaveFile. When it cannot, says why
    // in a message box. Gives whether the file was written.
    bool SaveBench(const QString& path);

    // Reads the bench file at path and shows it. When the file cannot be
    // read or is not a bench file, says why in a message box and changes
    // nothing. Gives whether the bench was opened.
    bool OpenBench(const QString& path);

public slots:
    // "Salva banco..." and "Apri banco...": ask for the file, then act.
    void ChooseFileAndSave();
    void ChooseFileAndOpen();

signals:
    // F1 was pressed in the window.
    void helpRequested();
    // "Copia nella finestra principale": cycles in the main window's
    // notation.
    void copyToMainRequested(const QString& cycles);

private:
    // Describes the bench with every part, answers it and shows the
    // answers; the group only while its tab is open.
    void Evaluate();
    // Every part's entries into bench, in the parts' order.
    void Describe(workbench::Bench& bench) const;

    RowsTable* rows_;
    QCheckBox* leftToRight_;
    QLineEdit* reading_;
    QSpinBox* degree_;
    QTabWidget* sections_;
    // The sections that add entries, in the order they add them.
    std::vector<BenchSection*> entrySections_;
    GroupSection* group_;
    CycleTypesSection* cycleTypes_;
    bool loading_ = false;
    // The opened file's answers to check, which Verifica checks and the
    // window only saves back.
    std::vector<workbench::BenchCheck> checks_;
};
