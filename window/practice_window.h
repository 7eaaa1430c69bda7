#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "exercises/exercise.h"
#include "exercises/options.h"

class FieldPanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class WrappingField;

// "Esercitati": one exercise at a time of the kinds, level and degree
// chosen, the student's answer checked as "Verifica" checks it, the working
// on request, a new exercise on request, and a count of the right answers
// of the session. Nothing is kept between runs.
class PracticeWindow : public QWidget {
    Q_OBJECT

public:
    explicit PracticeWindow(QWidget* parent = nullptr);

    // The field whose caption, and accessible name, is caption; null when
    // there is none.
    QWidget* Field(const QString& caption) const;

    // The exercise shown.
    const exercises::Exercise& Current() const { return *exercise_; }

    // Shows the next exercise of the options the controls describe.
    void NextExercise();

signals:
    // F1 was pressed in the window.
    void helpRequested();

private:
    exercises::Options Options() const;
    void Check();

    std::vector<std::pair<exercises::Kind, QCheckBox*>> kinds_;
    QSpinBox* level_;
    QSpinBox* degree_;
    QCheckBox* leftToRight_;
    WrappingField* text_;
    QLineEdit* answer_;
    FieldPanel* verdict_;
    QPushButton* showWorking_;
    WrappingField* working_;
    QLineEdit* score_;

    std::uint64_t seed_;
    std::size_t number_ = 0;  // of the exercise shown, in the session's stream
    std::optional<exercises::Exercise> exercise_;
    exercises::Options options_;  // those the exercise shown was made with
    bool answered_ = false;       // whether it counted already
    std::size_t asked_ = 0;       // the exercises answered
    std::size_t rightCount_ = 0;
};
