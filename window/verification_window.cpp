/*
 * Builds a form that checks an answer as it is typed. An edit to any input, or a new choice of
 * kind, runs Check, which fetches the bench afresh, evaluates it, packs the inputs into a
 * BenchCheck and hands the resulting fields to the verdict panel. Nothing is kept between runs:
 * the widgets hold the inputs, and the bench is pulled through a callback.
 */
#include "window/verification_window.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <array>

#include "presentation/bench_fields.h"
#include "presentation/verification_fields.h"
#include "presentation/window_labels.h"
#include "verification/bench_checks.h"
#include "verification/trace_check.h"
#include "window/bench/field_panel.h"
#include "window/form_fields.h"
#include "window/monospace_font.h"
#include "window/program_icon.h"

namespace texts = presentation::verification_texts;

namespace {

// What is checked, in the order of the choices: the task's value, or one
// of its properties.
constexpr std::array Kinds{workbench::CheckKind::Permutation, workbench::CheckKind::Order,
                           workbench::CheckKind::Parity, workbench::CheckKind::CycleType};

}  // namespace

VerificationWindow::VerificationWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(FromUtf8(presentation::windows::Verification.Caption));
    setWindowIcon(ProgramIcon());
    setObjectName("VerificationWindow");
    // Leaving this window open does not keep the application running once its other windows are
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    kind_ = new QComboBox;
    // Same order as Kinds, which Check indexes by the chosen position: "la parità" is at 2, and
    // Kinds[2] is Parity.
    kind_->addItems({"la permutazione", "l'ordine", "la parità", "il tipo ciclico"});
    AddLabelledField(*form, texts::Kind, kind_);
    task_ = new QLineEdit;
    answer_ = new QLineEdit;
    for (QLineEdit* input : {task_, answer_})
        input->setClearButtonEnabled(true);
    AddLabelledField(*form, texts::Task, task_);
    AddLabelledField(*form, texts::Answer, answer_);
    trace_ = new QPlainTextEdit;
    trace_->setTabChangesFocus(true);
    trace_->setFont(MonospaceFont());
    // Needs the font set first, since the height comes from its metrics: a line spacing of 16
    // pixels gives 80.
    trace_->setFixedHeight(5 * trace_->fontMetrics().lineSpacing());
    AddLabelledField(*form, texts::Trace, trace_);
    reading_ = AddOutputField(*form, presentation::bench::Reading);

    static constexpr std::array monospace{texts::Way.Key};
    verdict_ = new FieldPanel(texts::VerdictPanel().Labels, monospace);
    auto* area = new QScrollArea;
    area->setWidget(verdict_);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(area, 1);

    // Connected after addItems, which already changes the index from -1 to 0: Check would then run
    // before the other fields exist.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        trace_->setEnabled(kind_->currentIndex() == 0);
        Check();
    });
    for (QLineEdit* input : {task_, answer_})
        connect(input, &QLineEdit::textChanged, this, &VerificationWindow::Check);
    connect(trace_, &QPlainTextEdit::textChanged, this, &VerificationWindow::Check);
    auto* help = new QShortcut(Qt::Key_F1, this);
    connect(help, &QShortcut::activated, this, &VerificationWindow::helpRequested);
    resize(760, 560);
    Check();
}

// The callback runs at each Check, so whatever it captures must outlive its use here. A later
// change to the bench shows only at the next Check.
void VerificationWindow::SetBenchSource(std::function<workbench::Bench()> bench)
{
    bench_ = std::move(bench);
    Check();
}

// Searches nested widgets too and takes the first exact match. An empty caption matches any widget
// without an accessible name.
QWidget* VerificationWindow::Field(const QString& caption) const
{
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->accessibleName() == caption)
            return widget;
    return nullptr;
}

void VerificationWindow::Check()
{
    const workbench::Bench bench = bench_ ? bench_() : workbench::Bench();
    SetFieldText(*reading_, FromUtf8(presentation::bench::ReadingText(bench.Reading)));
    // The reading is already refreshed by now, so it stays current even with nothing to check.
    if (task_->text().isEmpty() || answer_->text().isEmpty()) {
        verdict_->Show({});
        return;
    }
    const verification::Setting setting(bench, workbench::EvaluateBench(bench));
    workbench::BenchCheck check;
    // With no choice the index is -1, which the cast would turn into a huge subscript; max makes
    // it 0, Permutation.
    check.Kind = Kinds[static_cast<std::size_t>(std::max(kind_->currentIndex(), 0))];
    check.Task = task_->text().toStdString();
    check.Answer = answer_->text().toStdString();
    // For other kinds the steps stay in the disabled box but are left out of the check.
    if (check.Kind == workbench::CheckKind::Permutation)
        check.Trace = verification::TraceLines(trace_->toPlainText().toStdString());
    const presentation::FieldList fields =
        texts::CheckVerdictFields(check, verification::CheckBenchEntry(check, setting));
    verdict_->Show(fields);
}
