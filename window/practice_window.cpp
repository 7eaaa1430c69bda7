/*
 * Runs a practice session in one window. NextExercise takes a snapshot of the controls through
 * Options, makes the exercise from it and resets the answer area; Check judges the typed answer
 * against that exercise and that same snapshot, then updates the score. The seed and the running
 * number together determine which exercise comes next, so both live as long as the window. The
 * constructor builds the controls first and ends by asking for the first exercise.
 */
#include "window/practice_window.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>
#include <array>

#include "exercises/kinds.h"
#include "exercises/practice_check.h"
#include "exercises/sheet.h"
#include "presentation/practice_fields.h"
#include "presentation/verification_fields.h"
#include "presentation/window_labels.h"
#include "window/bench/field_panel.h"
#include "window/form_fields.h"
#include "window/monospace_font.h"
#include "window/program_icon.h"
#include "window/wrapping_field.h"

namespace practice = presentation::practice;
namespace texts = presentation::verification_texts;

// The clock in milliseconds seeds the session, so that windows opened at different times start
// from different seeds.
PracticeWindow::PracticeWindow(QWidget* parent)
    : QWidget(parent, Qt::Window), seed_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()))
{
    setWindowTitle(FromUtf8(presentation::windows::Practice.Caption));
    setWindowIcon(ProgramIcon());
    setObjectName("PracticeWindow");
    setAttribute(Qt::WA_QuitOnClose, false);

    // What to practise: the kinds, four to a line, then level, degree and
    // convention.
    auto* kindsBox = new QGroupBox(FromUtf8(practice::Kinds.Caption));
    kindsBox->setToolTip(FromUtf8(practice::Kinds.Hint));
    auto* grid = new QGridLayout(kindsBox);
    for (std::size_t i = 0; i < exercises::AllKinds.size(); ++i) {
        const exercises::Kind kind = exercises::AllKinds[i];
        auto* tick = new QCheckBox(FromUtf8(exercises::KindName(kind)));
        tick->setAccessibleName(tick->text());
        // Row and column follow from the index: the sixth kind, i = 5, lands in row 1, column 1.
        grid->addWidget(tick, static_cast<int>(i / 4), static_cast<int>(i % 4));
        // Options reads the ticks back from these pairs, so the chosen kinds keep the order of
        // AllKinds.
        kinds_.emplace_back(kind, tick);
    }
    auto* settings = new QFormLayout;
    level_ = new QSpinBox;
    level_->setRange(exercises::MinLevel, exercises::MaxLevel);
    level_->setValue(exercises::DefaultLevel);
    AddLabelledField(*settings, practice::Level, level_);
    degree_ = new QSpinBox;
    degree_->setRange(exercises::MinDegree, exercises::MaxDegree);
    degree_->setValue(exercises::DefaultDegree);
    AddLabelledField(*settings, practice::Degree, degree_);
    leftToRight_ = new QCheckBox(FromUtf8(practice::LeftToRight.Caption));
    DescribeField(*leftToRight_, practice::LeftToRight);
    settings->addRow(leftToRight_);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    text_ = new WrappingField;
    AddLabelledField(*form, practice::Exercise, text_);
    answer_ = new QLineEdit;
    answer_->setClearButtonEnabled(true);
    AddLabelledField(*form, practice::Answer, answer_);
    auto* check = new QPushButton(FromUtf8(practice::Check.Caption));
    DescribeField(*check, practice::Check);
    check->setDefault(true);
    showWorking_ = new QPushButton(FromUtf8(practice::ShowWorking.Caption));
    DescribeField(*showWorking_, practice::ShowWorking);
    auto* next = new QPushButton(FromUtf8(practice::Next.Caption));
    DescribeField(*next, practice::Next);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {check, showWorking_, next})
        buttons->addWidget(button);
    buttons->addStretch();
    score_ = AddOutputField(*form, practice::Score);

    static constexpr std::array monospace{texts::Way.Key};
    verdict_ = new FieldPanel(texts::PracticeVerdictPanel().Labels, monospace);
    working_ = new WrappingField;
    working_->setFont(MonospaceFont());
    DescribeField(*working_, practice::Working);
    // Hidden until it is asked for; NextExercise hides it again, so that one exercise's working is
    // not left showing under the next.
    working_->hide();
    auto* answers = new QWidget;
    auto* answersLayout = new QVBoxLayout(answers);
    answersLayout->setContentsMargins(0, 0, 0, 0);
    answersLayout->addWidget(verdict_);
    answersLayout->addWidget(working_);
    // Takes the spare height, keeping the verdict and the working together at the top of the
    // scroll area.
    answersLayout->addStretch();
    auto* area = new QScrollArea;
    area->setWidget(answers);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(kindsBox);
    layout->addLayout(settings);
    layout->addLayout(form);
    layout->addLayout(buttons);
    // The only item with a stretch factor: extra window height goes to the verdict and working.
    layout->addWidget(area, 1);

    connect(check, &QPushButton::clicked, this, &PracticeWindow::Check);
    connect(answer_, &QLineEdit::returnPressed, this, &PracticeWindow::Check);
    connect(showWorking_, &QPushButton::clicked, this, [this] {
        // Needs exercise_ to be set. Asking for the working touches neither answered_ nor the
        // counts, so an answer given afterwards still counts.
        working_->SetText(FromUtf8(practice::WorkingText(*exercise_)));
        working_->show();
    });
    connect(next, &QPushButton::clicked, this, &PracticeWindow::NextExercise);
    auto* help = new QShortcut(Qt::Key_F1, this);
    connect(help, &QShortcut::activated, this, &PracticeWindow::helpRequested);
    resize(820, 640);
    // Must come last: it writes to the exercise, answer, verdict, working and score controls,
    // whose pointers have no value until they are made above.
    NextExercise();
}

QWidget* PracticeWindow::Field(const QString& caption) const
{
    // The search goes through nested children too, such as those inside the scroll area; where
    // several share a name, the first one found is given.
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->accessibleName() == caption)
            return widget;
    return nullptr;
}

// Reads the controls as they stand now. NextExercise stores the result in options_, and Check uses
// that copy, so changing a control affects the next exercise and not the one on show.
exercises::Options PracticeWindow::Options() const
{
    exercises::Options options;
    for (const auto& [kind, tick] : kinds_)
        if (tick->isChecked())
            options.Kinds.push_back(kind);
    options.Level = level_->value();
    options.Degree = degree_->value();
    options.Convention = leftToRight_->isChecked() ? algebra::Permutation::Reading::LeftToRight
                                                   : algebra::Permutation::Reading::RightToLeft;
    options.Seed = seed_;
    // Exercise i of a sheet as long as the session: each number once.
    options.Count = exercises::MaxExercises;
    return options;
}

void PracticeWindow::NextExercise()
{
    options_ = Options();
    // The session's stream goes on; past the longest sheet it starts a new
    // one.
    if (++number_ > exercises::MaxExercises) {
        number_ = 1;
        // options_ was filled before the seed moved, so the new seed has to be written there as
        // well. After exercise MaxExercises of seed s comes exercise 1 of seed s + 1.
        options_.Seed = ++seed_;
    }
    base::Outcome<exercises::Exercise> made = exercises::MakeExercise(options_, number_);
    if (!made)  // the controls keep every option within its limits
        return;
    exercise_ = std::move(made).Value();
    text_->SetText(FromUtf8(practice::ExerciseText(*exercise_)));
    answer_->clear();
    verdict_->Show({});
    working_->hide();
    answered_ = false;
    // The counts have not changed here, but the constructor's call relies on this to fill the
    // score for the first time.
    SetFieldText(*score_, FromUtf8(practice::ScoreText(rightCount_, asked_)));
    answer_->setFocus();
}

void PracticeWindow::Check()
{
    // A blank answer is not judged, so pressing Enter too early does not use up the first answer.
    if (!exercise_ || answer_->text().trimmed().isEmpty())
        return;
    const exercises::PracticeCheck check =
        exercises::CheckPracticeAnswer(*exercise_, options_, answer_->text().toStdString());
    verdict_->Show(practice::CheckFields(check));
    // An exercise counts once, at its first answer.
    if (!answered_) {
        // A wrong answer followed by the right one leaves asked_ at 1 and rightCount_ at 0: the
        // second check renews the verdict but not the score.
        answered_ = true;
        ++asked_;
        if (check.Right())
            ++rightCount_;
        SetFieldText(*score_, FromUtf8(practice::ScoreText(rightCount_, asked_)));
    }
}
