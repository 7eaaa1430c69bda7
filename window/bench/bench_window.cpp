/*
 * Builds the bench window and keeps its answers in step with its entries. An edit leads to
 * Evaluate, which gathers the rows, the convention, the degree and the sections' entries into a
 * fresh bench, has it answered as a whole, and hands bench and results back to the same widgets
 * for display. Loading a file goes the other way: ShowBench spreads a bench over the widgets with
 * loading_ set, then evaluates once. Describe must come before Show, because the sections find
 * their answers by the positions they noted while describing.
 */
#include "window/bench/bench_window.h"

#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include "algebra/permutation_details.h"
#include "presentation/bench_fields.h"
#include "presentation/cycle_types_report.h"
#include "presentation/fault_text.h"
#include "presentation/group_fields.h"
#include "presentation/window_labels.h"
#include "window/bench/conjugacy_section.h"
#include "window/bench/cycle_types_section.h"
#include "window/bench/equations_section.h"
#include "window/bench/expressions_section.h"
#include "window/bench/group_section.h"
#include "window/bench/rows_table.h"
#include "window/file_dialogs.h"
#include "window/form_fields.h"
#include "window/program_icon.h"
#include "workbench/bench_file.h"

namespace bench = presentation::bench;

namespace {

QPushButton* Button(const presentation::Label& label)
{
    auto* button = new QPushButton(FromUtf8(label.Caption));
    DescribeField(*button, label);
    return button;
}

}  // namespace

// Widgets made here without a parent get one when a layout, the tab widget or the splitter takes
// them in, and Qt then deletes them with their parent. The signals are connected after the widgets
// are built and filled, so the only evaluation during construction is the explicit one at the end.
BenchWindow::BenchWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(FromUtf8(presentation::windows::Bench.Caption));
    setWindowIcon(ProgramIcon());
    setObjectName("BenchWindow");
    // An open bench does not keep the program running once the windows that count for quitting are
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    rows_ = new RowsTable;
    auto* rowsBox = new QGroupBox(FromUtf8(bench::RowsSection.Caption));
    rowsBox->setAccessibleName(rowsBox->title());
    (new QVBoxLayout(rowsBox))->addWidget(rows_);

    // The convention and the degree, on one line.
    leftToRight_ = new QCheckBox(FromUtf8(bench::LeftToRight.Caption));
    DescribeField(*leftToRight_, bench::LeftToRight);
    reading_ = new QLineEdit;
    reading_->setReadOnly(true);
    reading_->setFrame(false);
    DescribeField(*reading_, bench::Reading);
    degree_ = new QSpinBox;
    degree_->setRange(0, algebra::MaxDegree);
    // Qt shows this text in place of the number at the range's minimum, so 0 reads as no degree
    // chosen.
    degree_->setSpecialValueText(FromUtf8(bench::NoDegree));
    // No frame of its own: the window's height goes to the rows.
    auto* conventionBox = new QWidget;
    conventionBox->setAccessibleName(FromUtf8(bench::ConventionSection.Caption));
    // Two lines: the switch and the degree, then how products read.
    auto* degreeLabel = new QLabel(FromUtf8(bench::Degree().Caption));
    degreeLabel->setBuddy(degree_);
    degreeLabel->setToolTip(FromUtf8(bench::Degree().Hint));
    DescribeField(*degree_, bench::Degree());
    auto* switches = new QHBoxLayout;
    switches->addWidget(leftToRight_);
    switches->addStretch();
    switches->addWidget(degreeLabel);
    switches->addWidget(degree_);
    auto* readingLabel = new QLabel(FromUtf8(bench::Reading.Caption));
    readingLabel->setBuddy(reading_);
    readingLabel->setToolTip(FromUtf8(bench::Reading.Hint));
    auto* readingLine = new QHBoxLayout;
    readingLine->addWidget(readingLabel);
    readingLine->addWidget(reading_, 1);
    auto* convention = new QVBoxLayout(conventionBox);
    convention->setContentsMargins(0, 0, 0, 0);
    convention->addLayout(switches);
    convention->addLayout(readingLine);

    auto* expressions = new ExpressionsSection;
    auto* conjugacy = new ConjugacySection;
    auto* equations = new EquationsSection;
    group_ = new GroupSection;
    cycleTypes_ = new CycleTypesSection;
    // These three add entries to the bench, in this order. The group and cycle types tabs stay out
    // of the list because they add none: the group only shows results, and the cycle types are
    // refreshed through ShowTypes.
    entrySections_ = {expressions, conjugacy, equations};
    sections_ = new QTabWidget;
    sections_->setAccessibleName("Sezioni");
    sections_->addTab(expressions, FromUtf8(bench::ExpressionsSection.Caption));
    sections_->addTab(conjugacy, FromUtf8(bench::ConjugacySection.Caption));
    sections_->addTab(equations, FromUtf8(bench::EquationsSection.Caption));
    sections_->addTab(group_, FromUtf8(presentation::group::Section.Caption));
    sections_->addTab(cycleTypes_, FromUtf8(presentation::cycle_types::Section.Caption));

    // The file's buttons at the end of the rows' line of buttons.
    auto* save = Button(bench::Save);
    auto* open = Button(bench::Open);
    rows_->AddToButtonLine(save);
    rows_->AddToButtonLine(open);

    // The rows above the sections, the line between them movable.
    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(rowsBox, 1);
    topLayout->addWidget(conventionBox);
    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(top);
    splitter->addWidget(sections_);
    // Dragging the divider stops at a part's minimum size instead of hiding it.
    splitter->setChildrenCollapsible(false);
    // At first, room for six rows above and a section's answers below.
    splitter->setSizes({340, 300});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);

    for (BenchSection* section : entrySections_)
        connect(section, &BenchSection::edited, this, [this] {
            // While ShowBench loads, some sections hold the new entries and others still the old
            // ones, so an evaluation here would answer a mixture.
            if (!loading_)
                Evaluate();
        });
    connect(expressions, &ExpressionsSection::copyToMainRequested, this, &BenchWindow::copyToMainRequested);
    // The section gets a function rather than a bench, so what it receives reflects the entries at
    // the moment it asks.
    expressions->SetBenchSource([this] { return Bench(); });
    connect(rows_, &RowsTable::edited, this, [this] {
        if (!loading_)
            Evaluate();
    });
    // No loading_ test here or for the degree: ShowBench blocks the signals of these two controls
    // instead.
    connect(leftToRight_, &QCheckBox::toggled, this, [this] { Evaluate(); });
    // Keyboard tracking is on by default, so typing a number of several digits can evaluate at its
    // first digits too.
    connect(degree_, &QSpinBox::valueChanged, this, [this] { Evaluate(); });
    connect(sections_, &QTabWidget::currentChanged, this, [this](int tab) {
        // Evaluate leaves the group alone while its tab is hidden, so its contents may be out of
        // date until this catches up.
        if (sections_->widget(tab) == group_)
            Evaluate();
        else if (sections_->widget(tab) == cycleTypes_)
            cycleTypes_->ShowTypes();
    });
    connect(save, &QPushButton::clicked, this, &BenchWindow::ChooseFileAndSave);
    connect(open, &QPushButton::clicked, this, &BenchWindow::ChooseFileAndOpen);
    auto* help = new QShortcut(Qt::Key_F1, this);
    connect(help, &QShortcut::activated, this, &BenchWindow::helpRequested);

    resize(1000, 690);
    Evaluate();
}

BenchWindow::~BenchWindow() = default;

QTableWidget* BenchWindow::Table() const
{
    return rows_->Table();
}

// Though const, this changes what the sections remember: each notes where its entries landed. The
// rows go in first, then the sections in the order of entrySections_.
void BenchWindow::Describe(workbench::Bench& bench) const
{
    bench.Reading = leftToRight_->isChecked() ? algebra::Permutation::Reading::LeftToRight
                                              : algebra::Permutation::Reading::RightToLeft;
    bench.Degree = degree_->value();
    rows_->Describe(bench);
    for (BenchSection* section : entrySections_)
        section->Describe(bench);
    // No control edits the checks; they come from the last bench given to ShowBench and are passed
    // on, so Bench() does not lose them.
    bench.Checks = checks_;
}

workbench::Bench BenchWindow::Bench() const
{
    workbench::Bench bench;
    Describe(bench);
    return bench;
}

// Replaces the whole contents of the window, then evaluates once however many widgets changed.
void BenchWindow::ShowBench(const workbench::Bench& bench)
{
    loading_ = true;
    {
        // The blockers last only to the end of this block, so both controls signal again before
        // the rows are loaded.
        const QSignalBlocker quietConvention(leftToRight_);
        const QSignalBlocker quietDegree(degree_);
        leftToRight_->setChecked(bench.Reading == algebra::Permutation::Reading::LeftToRight);
        // The spin box clamps to its range: a negative degree becomes 0 and one above MaxDegree
        // becomes MaxDegree.
        degree_->setValue(bench.Degree);
    }
    rows_->Load(bench);
    for (BenchSection* section : entrySections_)
        section->Load(bench);
    checks_ = bench.Checks;
    // Cleared before evaluating, so that later edits by the user are answered again.
    loading_ = false;
    Evaluate();
}

void BenchWindow::SetMainProduct(const algebra::Permutation& product)
{
    rows_->SetMainProduct(product);
}

void BenchWindow::AddRow(const QString& definition)
{
    rows_->AddRow(definition);
}

// Finds a widget by accessible name, in the whole window or, with "section/name", inside one group
// box or tab. For "AB/C" the slash is at 2, so the title is "AB" and the name "C". Without a
// slash, or with one at the very start, the whole caption is the name. Gives null when the section
// or the widget is not found.
QWidget* BenchWindow::Field(const QString& caption) const
{
    const qsizetype slash = caption.indexOf(u'/');
    const QWidget* within = this;
    QString name = caption;
    if (slash > 0) {
        // Null stands for a section not found yet; group boxes are tried first, and tabs only if
        // no box has the title.
        within = nullptr;
        const QString title = caption.left(slash);
        for (QGroupBox* box : findChildren<QGroupBox*>())
            if (box->title() == title)
                within = box;
        for (int tab = 0; tab < sections_->count() && !within; ++tab)
            if (sections_->tabText(tab) == title)
                within = sections_->widget(tab);
        if (!within)
            return nullptr;
        name = caption.mid(slash + 1);
    }
    // Group boxes are passed over because one may carry the same accessible name as the field
    // wanted.
    for (QWidget* widget : within->findChildren<QWidget*>())
        if (widget->accessibleName() == name && !qobject_cast<QGroupBox*>(widget))
            return widget;
    return nullptr;
}

// Answers everything anew rather than only what changed. The same local bench goes to Describe,
// EvaluateBench and Show, so the positions the sections noted match the results they read.
void BenchWindow::Evaluate()
{
    workbench::Bench bench;
    Describe(bench);
    const workbench::BenchResults results = workbench::EvaluateBench(bench);
    SetFieldText(*reading_, FromUtf8(bench::ReadingText(bench.Reading)));
    rows_->Show(bench, results);
    for (BenchSection* section : entrySections_)
        section->Show(bench, results);
    // The group's answers are shown only while its tab is in front; switching to that tab calls
    // Evaluate again.
    if (sections_->currentWidget() == group_)
        group_->Show(bench, results);
}

bool BenchWindow::SaveBench(const QString& path)
{
    const std::string text = workbench::BenchFileText(Bench());
    QSaveFile file(path);
    // The order matters: QSaveFile writes to a temporary file and commit puts it in place of the
    // target. If opening, a short write or the commit fails, the file already at path keeps its
    // old contents.
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
        file.commit())
        return true;
    QMessageBox::warning(this, FromUtf8(bench::Save.Caption),
                         QString("Impossibile scrivere il file «%1»: %2").arg(path, file.errorString()));
    return false;
}

// The window is touched only after the file has been read and parsed, so a failure leaves the
// current bench as it was.
bool BenchWindow::OpenBench(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, FromUtf8(bench::Open.Caption),
                             QString("Impossibile leggere il file «%1»: %2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    const base::Outcome<workbench::Bench> reading =
        workbench::ReadBenchFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading) {
        QMessageBox::warning(this, FromUtf8(bench::Open.Caption),
                             QString("Il file «%1» non è un banco: %2")
                                 .arg(path, FromUtf8(presentation::FileFaultText(reading.Error()))));
        return false;
    }
    ShowBench(*reading);
    return true;
}

void BenchWindow::ChooseFileAndSave()
{
    const QString path = AskWhereToSave(this, "Salva banco", "banco.json", "Banco di permutazioni (*.json)");
    // An empty path ends the request without writing or warning.
    if (!path.isEmpty())
        SaveBench(path);
}

void BenchWindow::ChooseFileAndOpen()
{
    const QString path =
        AskWhatToOpen(this, "Apri banco", "Banco di permutazioni (*.json);;Tutti i file (*)");
    if (!path.isEmpty())
        OpenBench(path);
}
