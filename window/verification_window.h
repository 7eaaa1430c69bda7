#pragma once

#include <QWidget>
#include <functional>

#include "workbench/bench.h"

class FieldPanel;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;

// "Verifica": a task, the student's answer and, if they like, their steps;
// answered on every keystroke with the verdict, the usual mistake it is,
// the first element the answer sends wrong and its way through the task,
// and each line of steps checked. The task may name the bench's rows, read
// in the bench's convention, when the bench window is open.
class VerificationWindow : public QWidget {
    Q_OBJECT

public:
    explicit VerificationWindow(QWidget* parent = nullptr);

    // Where the window takes the bench whose rows and convention a task
    // uses; none: no rows, read right to left.
    void SetBenchSource(std::function<workbench::Bench()> bench);

    // The field whose caption, and accessible name, is caption; null when
    // there is none.
    QWidget* Field(const QString& caption) const;

    // Checks the answer again, as a keystroke does.
    void Check();

signals:
    // F1 was pressed in the window.
    void helpRequested();

private:
    std::function<workbench::Bench()> bench_;
    QComboBox* kind_;
    QLineEdit* task_;
    QLineEdit* answer_;
    QPlainTextEdit* trace_;
    QLineEdit* reading_;
    FieldPanel* verdict_;
};
