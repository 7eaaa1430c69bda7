/*
 * Builds the form and the drawing once, then refills them from the last accepted product. ShowRun
 * stores the product and clears productShown_; ShowProduct, called at once when the window is
 * visible and otherwise from showEvent, computes the details, fills the fields and sets value_ for
 * ShowPower. A new degree takes the same route, while a new exponent recomputes the power alone.
 * Saving and copying the image read their source from the diagram, but the export works from the
 * typed text and the degree, so SetProductText has to be called in step with ShowRun for the two
 * to agree.
 */
#include "window/details_window.h"
#include "algebra/product_reading.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <string>

#include "algebra/permutation_details.h"
#include "analysis/messages.h"
#include "exercises/product_work.h"
#include "presentation/details_fields.h"
#include "window/cycle_diagram.h"
#include "window/cycle_picture.h"
#include "window/file_dialogs.h"
#include "window/form_fields.h"
#include "window/monospace_font.h"
#include "window/program_icon.h"
#include "window/wrapping_field.h"

using namespace analysis;
using namespace algebra;
using namespace presentation;

namespace {

QString FromAnalysis(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The elements of each disjoint cycle, as the drawing labels its nodes.
CycleLabels LabelsOfCycles(const Permutation& product)
{
    // Cycles and their elements keep the order of the product, because DrawNodes pairs labels with
    // nodes by index.
    CycleLabels cycles;
    const CycleList disjoint = product.Cycles();
    cycles.reserve(disjoint.Count());
    for (const auto cycle : disjoint) {
        std::vector<QString>& labels = cycles.emplace_back();
        labels.reserve(cycle.size());
        for (const Permutation::Index point : cycle) {
            const std::string_view text = product.Name(point);
            labels.push_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        }
    }
    return cycles;
}

// Overloaded for both kinds of field, so that the generic lambda in ShowProduct can fill either
// with the same call.
void SetText(QLineEdit& field, const QString& text)
{
    SetFieldText(field, text);
}

void SetText(WrappingField& field, const QString& text)
{
    field.SetText(text);
}

// For texts that may run longer than the field is wide.
WrappingField* AddWrappingOutput(QFormLayout& form, const Label& label)
{
    auto* field = new WrappingField;
    AddLabelledField(form, label, field);
    return field;
}

}  // namespace

// Rows appear in the form in the order they are added here. The spin boxes are connected near the
// end, once the fields that their handlers write to exist.
DetailsWindow::DetailsWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle("Dettagli della permutazione");
    setWindowIcon(ProgramIcon());
    setObjectName("DetailsWindow");
    // Closing the details never ends the program, whatever else is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(1000, 620);
    // Latin text needs no shaping; skipping it makes filling the fields at
    // each keystroke several times cheaper. Other scripts are still shaped.
    QFont unshaped = font();
    unshaped.setStyleStrategy(QFont::PreferNoShaping);
    setFont(unshaped);

    auto* fields = new QWidget;
    auto* form = new QFormLayout(fields);
    form_ = form;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    status_ = AddOutputField(*form, details::Status);
    warnings_ = AddWrappingOutput(*form, details::Warnings);
    disjoint_ = AddWrappingOutput(*form, details::Disjoint);
    degree_ = new QSpinBox;
    degree_->setRange(0, MaxDegree);
    // Qt shows this text in place of the minimum, so 0 reads as no degree chosen, while value()
    // still gives 0 to ComputeDetails.
    degree_->setSpecialValueText(FromAnalysis(std::string(details::NoDegree)));
    AddLabelledField(*form, details::Degree(), degree_);
    canonical_ = AddWrappingOutput(*form, details::Canonical);
    inverse_ = AddWrappingOutput(*form, details::Inverse);
    exponent_ = new QSpinBox;
    exponent_->setRange(static_cast<int>(details::MinExponent), static_cast<int>(details::MaxExponent));
    // Not connected yet, so this does not reach ShowPower, whose power_ is created just below.
    exponent_->setValue(2);
    AddLabelledField(*form, details::Exponent, exponent_);
    power_ = AddWrappingOutput(*form, details::Power);
    cycleType_ = AddOutputField(*form, details::CycleType);
    moved_ = AddOutputField(*form, details::Moved);
    fixed_ = AddWrappingOutput(*form, details::Fixed);
    transpositions_ = AddWrappingOutput(*form, details::Transpositions);
    transpositionCount_ = AddOutputField(*form, details::TranspositionCount);

    twoLine_ = new QPlainTextEdit;
    twoLine_->setReadOnly(true);
    twoLine_->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next field instead of being kept by the editor.
    twoLine_->setTabChangesFocus(true);
    twoLine_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    twoLine_->setFrameShape(QFrame::NoFrame);  // as the line edits
    twoLine_->setFont(MonospaceFont());
    // Two lines and the scroll bar that a long row brings up.
    twoLine_->setFixedHeight(2 * twoLine_->fontMetrics().lineSpacing() + 2 * twoLine_->frameWidth() +
                             2 * static_cast<int>(twoLine_->document()->documentMargin()) +
                             twoLine_->horizontalScrollBar()->sizeHint().height());
    AddLabelledField(*form, details::TwoLine, twoLine_);
    inversions_ = AddOutputField(*form, details::Inversions);
    leftToRight_ = AddWrappingOutput(*form, details::LeftToRight);
    leftToRightOrder_ = AddOutputField(*form, details::LeftToRightOrder);

    auto* fieldsArea = new QScrollArea;
    fieldsArea->setWidget(fields);
    // Lets the form widen with the area; otherwise it would keep its own preferred size.
    fieldsArea->setWidgetResizable(true);
    fieldsArea->setFrameShape(QFrame::NoFrame);

    diagram_ = new CycleDiagram;
    DescribeField(*diagram_, details::Diagram);

    saveImage_ = new QAction("Salva immagine...", this);
    saveImage_->setToolTip(CanSaveSvg() ? "Salva il diagramma in un file PNG o SVG"
                                        : "Salva il diagramma in un file PNG");
    connect(saveImage_, &QAction::triggered, this, &DetailsWindow::ChooseFileAndSaveImage);
    copyImage_ = new QAction("Copia immagine", this);
    copyImage_->setToolTip("Copia il diagramma negli appunti, come immagine");
    connect(copyImage_, &QAction::triggered, this, &DetailsWindow::CopyImage);
    diagram_->addAction(saveImage_);
    diagram_->addAction(copyImage_);
    // Makes a right click on the diagram list the actions added to it, here the two for the image.
    diagram_->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* exportWorking = new QAction("Esporta lo svolgimento...", this);
    exportWorking->setToolTip(
        "Scrive il prodotto con i passaggi e i dettagli in un file Markdown o LaTeX, da "
        "consegnare");
    connect(exportWorking, &QAction::triggered, this, &DetailsWindow::ChooseFileAndExportWorking);
    auto* buttons = new QHBoxLayout;
    // The buttons only trigger the actions, so a button and the menu entry of the same action run
    // the same slot.
    for (QAction* action : {saveImage_, copyImage_, exportWorking}) {
        auto* button = new QPushButton(action->text());
        button->setToolTip(action->toolTip());
        connect(button, &QPushButton::clicked, action, &QAction::trigger);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* drawing = new QWidget;
    auto* drawingLayout = new QVBoxLayout(drawing);
    drawingLayout->setContentsMargins(0, 0, 0, 0);
    drawingLayout->addWidget(diagram_, 1);
    drawingLayout->addLayout(buttons);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(fieldsArea);
    splitter->addWidget(drawing);
    // Extra width goes to the drawing, and the fields keep theirs when the window grows.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({480, 520});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    // The status, the warnings and the two spin boxes are left out, so they stay enabled after a
    // refused text.
    productFields_ = {disjoint_,           canonical_, inverse_,    power_,
                      cycleType_,          moved_,     fixed_,      transpositions_,
                      transpositionCount_, twoLine_,   inversions_, leftToRight_,
                      leftToRightOrder_,   diagram_};

    connect(exponent_, &QSpinBox::valueChanged, this, [this] { ShowPower(); });
    connect(degree_, &QSpinBox::valueChanged, this, [this] {
        // Cleared even when hidden: showEvent then recomputes with the new degree, and several
        // changes made meanwhile cost one computation.
        productShown_ = false;
        if (isVisible())
            ShowProduct();
    });
    auto* help = new QShortcut(Qt::Key_F1, this);
    connect(help, &QShortcut::activated, this, &DetailsWindow::helpRequested);

    status_->setText("Nessun errore");
    // Fills the fields for the starting product and sets value_, so a change of exponent has
    // something to work on even before the first run.
    ShowProduct();
}

DetailsWindow::~DetailsWindow() = default;

void DetailsWindow::ShowRun(const QString& status, std::optional<ProductReadings> accepted)
{
    SetText(*status_, status);
    // A missing product alone does not dim the fields: the status must also differ from the
    // no-error text. With no product and that very text, they stay enabled.
    ShowRefused(!accepted && status != QString::fromUtf8(Messages::NoError.data(),
                                                         static_cast<qsizetype>(Messages::NoError.size())));
    // A refusal skips this block, so product_ and what the fields show stay as they were.
    if (accepted) {
        product_ = std::move(*accepted);
        productShown_ = false;
    }
    // While hidden, the flag stays false and showEvent does the work later.
    if (!productShown_ && isVisible())
        ShowProduct();
}

QWidget* DetailsWindow::Field(const QString& caption) const
{
    // The first match among all descendants wins, so captions need to be unique. An empty caption
    // would match the first child without an accessible name.
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->accessibleName() == caption)
            return widget;
    return nullptr;
}

void DetailsWindow::showEvent(QShowEvent* event)
{
    // Done before the base class handles the event, so the window does not come up with the
    // previous product's texts.
    if (!productShown_)
        ShowProduct();
    QWidget::showEvent(event);
}

// Recomputes everything from product_ and the degree. It can be called at any time after
// construction, and leaves productShown_ true.
void DetailsWindow::ShowProduct()
{
    const PermutationDetails computed = ComputeDetails(product_, degree_->value());
    const QString warnings = FromAnalysis(details::WarningsText(computed));
    SetText(*warnings_, warnings);
    // Hides the label together with the field, so that no empty row remains when there are no
    // warnings.
    form_->setRowVisible(warnings_, !warnings.isEmpty());
    SetText(*disjoint_, FromAnalysis(computed.DisjointText));
    const FieldList fields = details::ProductFields(computed, exponent_->value());
    // Finds each text by the label's key, so the order of these calls does not matter.
    const auto show = [&fields](auto& field, const Label& label) {
        SetText(field, FromAnalysis(std::string(TextOf(fields, label.Key))));
    };
    show(*canonical_, details::Canonical);
    show(*inverse_, details::Inverse);
    show(*cycleType_, details::CycleType);
    show(*moved_, details::Moved);
    show(*fixed_, details::Fixed);
    show(*transpositions_, details::Transpositions);
    show(*transpositionCount_, details::TranspositionCount);
    const QString twoLine = FromAnalysis(std::string(TextOf(fields, details::TwoLine.Key)));
    // setPlainText would reset the selection and the scroll position, so an unchanged text is left
    // alone.
    if (twoLine_->toPlainText() != twoLine)
        twoLine_->setPlainText(twoLine);
    show(*inversions_, details::Inversions);
    show(*leftToRight_, details::LeftToRight);
    show(*leftToRightOrder_, details::LeftToRightOrder);
    // Must come before ShowPower, which reads value_; the other way round it would show a power of
    // the previous product.
    value_ = computed.Value;
    ShowPower();
    // The drawing uses the right-to-left reading of the product itself, not the computed details.
    diagram_->SetCycles(LabelsOfCycles(product_.RightToLeft));
    productShown_ = true;
}

// Kept apart from ShowProduct so that stepping the exponent neither recomputes the other details
// nor redraws the diagram. It relies on value_ being up to date.
void DetailsWindow::ShowPower()
{
    SetText(*power_, FromAnalysis(PowerText(value_, exponent_->value())));
}

void DetailsWindow::ShowRefused(bool refused)
{
    for (QWidget* field : productFields_)
        field->setEnabled(!refused);
}

bool DetailsWindow::SaveImage(const QString& path)
{
    if (const std::optional<QString> failure = SaveCyclePicture(path, diagram_->PictureSource())) {
        QMessageBox::warning(this, "Salva immagine", *failure);
        return false;
    }
    return true;
}

void DetailsWindow::CopyImage()
{
    // Copies the whole drawing at its full size, whereas SaveImage keeps only SavedPart.
    QGuiApplication::clipboard()->setImage(CyclePicture(diagram_->PictureSource()));
}

bool DetailsWindow::ExportWorking(const QString& path)
{
    // Any name that does not end in .tex is written as Markdown, whatever its extension: "a.txt"
    // gives Markdown, "a.TEX" LaTeX.
    const exercises::WorkFormat format = path.endsWith(".tex", Qt::CaseInsensitive)
                                             ? exercises::WorkFormat::Latex
                                             : exercises::WorkFormat::Markdown;
    // Works the product out again from the typed text, so this can fail by itself; the error is
    // reported below.
    const base::Outcome<std::string> text =
        exercises::WriteProductWork(typed_.toStdString(), format, degree_->value());
    QSaveFile file(path);
    // The order matters: a failed text never opens the file, and a short write never reaches
    // commit. Without a commit QSaveFile discards its temporary file, and whatever was at path
    // stays.
    if (text && file.open(QIODevice::WriteOnly) &&
        file.write(text->data(), static_cast<qint64>(text->size())) == static_cast<qint64>(text->size()) &&
        file.commit())
        return true;
    // A present text means that the file failed; otherwise the message comes from the text's own
    // error. Both arguments go into one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    QMessageBox::warning(this, "Esporta lo svolgimento",
                         text ? QString("Impossibile scrivere il file «%1»: %2").arg(path, file.errorString())
                              : FromUtf8(text.Error().Message));
    return false;
}

void DetailsWindow::ChooseFileAndExportWorking()
{
    QFileDialog dialog(this, "Esporta lo svolgimento");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({"Markdown (*.md)", "LaTeX (*.tex)"});
    dialog.setDefaultSuffix("md");
    // Keeps the suffix in step with the filter, since ExportWorking picks the format by the name:
    // "compito" typed under the LaTeX filter becomes "compito.tex".
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains("*.tex") ? "tex" : "md");
    });
    dialog.selectFile("svolgimento.md");
    FitFileDialogColumns(dialog);
    // The result can be ignored, as ExportWorking tells the user about a failure itself.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        ExportWorking(dialog.selectedFiles().constFirst());
}

void DetailsWindow::ChooseFileAndSaveImage()
{
    QFileDialog dialog(this, "Salva immagine");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters{"Immagine PNG (*.png)"};
    // Offered only when SaveCyclePicture would accept the name.
    if (CanSaveSvg())
        filters << "Immagine SVG (*.svg)";
    dialog.setNameFilters(filters);
    // A name typed without an extension takes the chosen filter's.
    dialog.setDefaultSuffix("png");
    // The dialog is also the connection's context, so the lambda holding a reference to it cannot
    // outlive it.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains("*.svg") ? "svg" : "png");
    });
    dialog.selectFile("cicli.png");
    FitFileDialogColumns(dialog);
    // Cancelling the dialog saves nothing; a failure to save is shown by SaveImage.
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveImage(dialog.selectedFiles().constFirst());
}
