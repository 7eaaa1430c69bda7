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
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <string>

#include "algebra/permutation_details.h"
#include "analysis/messages.h"
#include "window/cycle_diagram.h"
#include "window/cycle_picture.h"
#include "window/form_fields.h"
#include "window/monospace_font.h"
#include "window/program_icon.h"
#include "window/wrapping_field.h"

using namespace analysis;
using namespace algebra;

namespace {

QString FromAnalysis(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The elements of each disjoint cycle, as the drawing labels its nodes.
CycleLabels LabelsOfCycles(const Permutation& product)
{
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

void SetText(QLineEdit& field, const QString& text)
{
    SetFieldText(field, text);
}

void SetText(WrappingField& field, const QString& text)
{
    field.SetText(text);
}

// For texts that may run longer than the field is wide.
WrappingField* AddWrappingOutput(QFormLayout& form, const QString& caption, const QString& hint)
{
    auto* field = new WrappingField;
    AddLabelledField(form, caption, field, hint);
    return field;
}

}  // namespace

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
    status_ = AddOutputField(
        *form, "Stato",
        "Lo stato dell'ultima analisi: se il testo è stato rifiutato, i dettagli restano quelli "
        "dell'ultimo testo accettato");
    warnings_ = AddWrappingOutput(*form, "Avviso",
                                  "Che cosa il testo forse non dice come si crede: un elemento che sembra "
                                  "più elementi, un grado che non si può applicare");
    disjoint_ = AddWrappingOutput(
        *form, "Permutazione",
        "La permutazione in cicli disgiunti, come nella finestra principale: il ciclo più a "
        "destra agisce per primo");
    degree_ = new QSpinBox;
    degree_->setRange(0, MaxDegree);
    degree_->setSpecialValueText("solo gli elementi del testo");
    AddLabelledField(*form, "Grado n", degree_,
                     "Con n da 1 a 256 e ogni elemento un intero da 1 a n, i dettagli sono quelli della "
                     "permutazione di 1, ..., n, che fissa gli interi che il testo non nomina");
    canonical_ =
        AddWrappingOutput(*form, "Forma canonica",
                          "La forma dei libri di testo: ogni ciclo comincia dal suo elemento minore, i cicli "
                          "sono ordinati per primo elemento e quelli di un solo elemento sono omessi");
    inverse_ = AddWrappingOutput(
        *form, "Inversa", "La permutazione inversa: ogni ciclo percorso all'indietro, in forma canonica");
    exponent_ = new QSpinBox;
    exponent_->setRange(-999999999, 999999999);
    exponent_->setValue(2);
    AddLabelledField(*form, "Esponente", exponent_, "L'esponente della potenza, anche negativo");
    power_ = AddWrappingOutput(*form, "Potenza",
                               "La permutazione elevata all'esponente scelto, in forma canonica");
    cycleType_ =
        AddOutputField(*form, "Tipo ciclico",
                       "Le lunghezze dei cicli disgiunti, compresi quelli di un solo elemento, dalla "
                       "maggiore alla minore");
    moved_ = AddOutputField(*form, "Elementi mossi", "Quanti elementi la permutazione sposta");
    fixed_ =
        AddWrappingOutput(*form, "Elementi fissi", "Gli elementi che la permutazione lascia al loro posto");
    transpositions_ =
        AddWrappingOutput(*form, "Trasposizioni",
                          "La permutazione come prodotto di trasposizioni, da leggere da destra "
                          "verso sinistra come il testo digitato, ciclo per ciclo della forma "
                          "canonica");
    transpositionCount_ = AddOutputField(*form, "Numero di trasposizioni",
                                         "Quante trasposizioni compongono il prodotto qui sopra");

    twoLine_ = new QPlainTextEdit;
    twoLine_->setReadOnly(true);
    twoLine_->setLineWrapMode(QPlainTextEdit::NoWrap);
    twoLine_->setTabChangesFocus(true);
    twoLine_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    twoLine_->setFrameShape(QFrame::NoFrame);  // as the line edits
    twoLine_->setFont(MonospaceFont());
    // Two lines and the scroll bar that a long row brings up.
    twoLine_->setFixedHeight(2 * twoLine_->fontMetrics().lineSpacing() + 2 * twoLine_->frameWidth() +
                             2 * static_cast<int>(twoLine_->document()->documentMargin()) +
                             twoLine_->horizontalScrollBar()->sizeHint().height());
    AddLabelledField(*form, "Notazione a due righe", twoLine_,
                     "Sopra gli elementi, sotto l'immagine di ciascuno, in colonne allineate");
    inversions_ =
        AddOutputField(*form, "Inversioni",
                       "Le coppie di colonne le cui immagini stanno nell'ordine opposto: la loro parità è la "
                       "parità della permutazione");
    leftToRight_ =
        AddWrappingOutput(*form, "Da sinistra a destra",
                          "Gli stessi cicli composti da sinistra a destra, con il ciclo più a sinistra che "
                          "agisce per primo, come fanno GAP e SymPy, in forma canonica");
    leftToRightOrder_ = AddOutputField(*form, "Ordine da sinistra a destra",
                                       "L'ordine della permutazione letta da sinistra a destra");

    auto* fieldsArea = new QScrollArea;
    fieldsArea->setWidget(fields);
    fieldsArea->setWidgetResizable(true);
    fieldsArea->setFrameShape(QFrame::NoFrame);

    diagram_ = new CycleDiagram;
    diagram_->setAccessibleName("Diagramma dei cicli");
    diagram_->setToolTip("Ogni ciclo disgiunto è un anello di elementi: una freccia va da ogni elemento alla "
                         "sua immagine. Passando sopra un elemento lo si legge per intero");
    diagram_->setAccessibleDescription(diagram_->toolTip());

    saveImage_ = new QAction("Salva immagine...", this);
    saveImage_->setToolTip(CanSaveSvg() ? "Salva il diagramma in un file PNG o SVG"
                                        : "Salva il diagramma in un file PNG");
    connect(saveImage_, &QAction::triggered, this, &DetailsWindow::ChooseFileAndSaveImage);
    copyImage_ = new QAction("Copia immagine", this);
    copyImage_->setToolTip("Copia il diagramma negli appunti, come immagine");
    connect(copyImage_, &QAction::triggered, this, &DetailsWindow::CopyImage);
    diagram_->addAction(saveImage_);
    diagram_->addAction(copyImage_);
    diagram_->setContextMenuPolicy(Qt::ActionsContextMenu);

    auto* buttons = new QHBoxLayout;
    for (QAction* action : {saveImage_, copyImage_}) {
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
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({480, 520});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    productFields_ = {disjoint_,           canonical_, inverse_,    power_,
                      cycleType_,          moved_,     fixed_,      transpositions_,
                      transpositionCount_, twoLine_,   inversions_, leftToRight_,
                      leftToRightOrder_,   diagram_};

    connect(exponent_, &QSpinBox::valueChanged, this, [this] { ShowPower(); });
    connect(degree_, &QSpinBox::valueChanged, this, [this] {
        productShown_ = false;
        if (isVisible())
            ShowProduct();
    });
    auto* help = new QShortcut(Qt::Key_F1, this);
    connect(help, &QShortcut::activated, this, &DetailsWindow::helpRequested);

    status_->setText("Nessun errore");
    ShowProduct();
}

DetailsWindow::~DetailsWindow() = default;

void DetailsWindow::ShowRun(const QString& status, std::optional<ProductReadings> accepted)
{
    SetText(*status_, status);
    ShowRefused(!accepted && status != QString::fromUtf8(Messages::NoError.data(),
                                                         static_cast<qsizetype>(Messages::NoError.size())));
    if (accepted) {
        product_ = std::move(*accepted);
        productShown_ = false;
    }
    if (!productShown_ && isVisible())
        ShowProduct();
}

QWidget* DetailsWindow::Field(const QString& caption) const
{
    for (QWidget* widget : findChildren<QWidget*>())
        if (widget->accessibleName() == caption)
            return widget;
    return nullptr;
}

void DetailsWindow::showEvent(QShowEvent* event)
{
    if (!productShown_)
        ShowProduct();
    QWidget::showEvent(event);
}

void DetailsWindow::ShowProduct()
{
    const PermutationDetails details = ComputeDetails(product_, degree_->value());
    QStringList warnings;
    for (const std::string& warning : details.Warnings)
        warnings << FromAnalysis(warning);
    SetText(*warnings_, warnings.join(u'\n'));
    form_->setRowVisible(warnings_, !warnings.isEmpty());
    SetText(*disjoint_, FromAnalysis(details.DisjointText));
    SetText(*canonical_, FromAnalysis(details.CanonicalText));
    SetText(*inverse_, FromAnalysis(details.InverseText));
    SetText(*cycleType_, FromAnalysis(CycleTypeText(details.CycleType)));
    SetText(*moved_, QString::number(details.MovedCount));
    SetText(*fixed_, FromAnalysis(JoinedText(details.FixedPoints)));
    SetText(*transpositions_, FromAnalysis(details.TranspositionsText));
    SetText(*transpositionCount_, QString::number(details.TranspositionCount));
    const AlignedRows rows = TwoLineRows(details.TwoLineTop, details.TwoLineBottom);
    const QString twoLine = rows.Top.empty() ? QString() : FromAnalysis(rows.Top + "\n" + rows.Bottom);
    if (twoLine_->toPlainText() != twoLine)
        twoLine_->setPlainText(twoLine);
    SetText(*inversions_, QString::number(details.Inversions));
    SetText(*leftToRight_, FromAnalysis(details.LeftToRightText));
    SetText(*leftToRightOrder_, QString::number(details.LeftToRightOrder));
    value_ = details.Value;
    ShowPower();
    diagram_->SetCycles(LabelsOfCycles(product_.RightToLeft));
    productShown_ = true;
}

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
    QGuiApplication::clipboard()->setImage(CyclePicture(diagram_->PictureSource()));
}

void DetailsWindow::ChooseFileAndSaveImage()
{
    QFileDialog dialog(this, "Salva immagine");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters{"Immagine PNG (*.png)"};
    if (CanSaveSvg())
        filters << "Immagine SVG (*.svg)";
    dialog.setNameFilters(filters);
    // A name typed without an extension takes the chosen filter's.
    dialog.setDefaultSuffix("png");
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains("*.svg") ? "svg" : "png");
    });
    dialog.selectFile("cicli.png");
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        SaveImage(dialog.selectedFiles().constFirst());
}
