#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "workbench/bench.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// "Banco delle permutazioni": named permutations, an expression, a
// conjugacy pair and two equations, all answered on every keystroke by
// workbench/bench.h. The window only edits a bench and shows its results;
// every text it shows of a permutation comes from workbench/.
class BenchWindow : public QWidget {
    Q_OBJECT

public:
    explicit BenchWindow(QWidget* parent = nullptr);
    ~BenchWindow() override;

    // The bench as the window's controls describe it.
    workbench::Bench Bench() const;

    // Shows bench in the controls, replacing what they held, and answers it.
    void ShowBench(const workbench::Bench& bench);

    // Tells the window the main window's last accepted product, which
    // "Dalla finestra principale" adds as a row, in canonical form.
    void SetMainProduct(const algebra::Permutation& product);

    // Adds a row named with the first free letter among a, b, c, ...
    // defined by definition. Nothing when the table is full.
    void AddRow(const QString& definition = QString());

    // The control whose caption, and accessible name, is caption; null when
    // there is none. Captions that repeat in two sections are told apart by
    // the section's title and a slash: "x^k = q/q".
    QWidget* Field(const QString& caption) const;
    QTableWidget* Table() const { return table_; }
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
    // Answers the bench the controls describe and shows every result.
    void Evaluate();
    void ShowRowResults(const workbench::BenchResults& results);
    void ShowExpression(const workbench::BenchResults& results);
    void ShowConjugacy(const workbench::BenchResults& results);
    void ShowEquations(const workbench::BenchResults& results);
    void ShowGroup(const workbench::Bench& bench, const workbench::BenchResults& results);
    void ShowCycleTypes();
    void UpdateButtons();

    bool showing_ = false;  // while the window writes its own controls
    std::optional<algebra::Permutation> mainProduct_;
    // What the controls do not show of an opened bench file (its second and
    // later expressions, pairs and equations, its generators), kept so that
    // saving loses none of it.
    workbench::Bench opened_;
    // The expression's last value, for "Copia nella finestra principale".
    std::optional<QString> expressionCycles_;

    QTableWidget* table_;
    QPushButton* add_;
    QPushButton* remove_;
    QPushButton* fromMain_;
    QCheckBox* leftToRight_;
    QSpinBox* degree_;
    QLineEdit* reading_;
    QLineEdit* expression_;
    QLineEdit* expressionStatus_;
    QLineEdit* expressionCanonical_;
    QLineEdit* expressionOrder_;
    QLineEdit* expressionParity_;
    QLineEdit* expressionCycleType_;
    QPushButton* copyToMain_;
    QLineEdit* conjugateX_;
    QLineEdit* conjugateY_;
    QLineEdit* conjugateAnswer_;
    QLineEdit* conjugator_;
    QPlainTextEdit* alignment_;
    QLineEdit* classSize_;
    QLineEdit* centraliser_;
    QLineEdit* productP_;
    QLineEdit* productR_;
    QLineEdit* productQ_;
    QLineEdit* productSolution_;
    QLineEdit* rootK_;
    QLineEdit* rootQ_;
    QLineEdit* rootSolution_;
    QTabWidget* sections_;
    int groupTab_ = 0;
    int typesTab_ = 0;
    QLineEdit* groupGenerators_;
    QLineEdit* groupOrder_;
    QLineEdit* groupExplanation_;
    QLineEdit* groupOrbits_;
    QLineEdit* groupRecognition_;
    QLineEdit* groupMembership_;
    QPlainTextEdit* groupElements_;
    QTableWidget* cayley_;
    QPushButton* copyCayley_;
    QString cayleyCsv_;
    QSpinBox* typesDegree_;
    QCheckBox* onlyAlternating_;
    QTableWidget* cycleTypes_;
    QTableWidget* perOrder_;
};
