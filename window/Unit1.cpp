#include "window/Unit1.h"
#include "algebra/product_reading.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QVBoxLayout>
#include <initializer_list>
#include <limits>
#include <utility>
#include <vector>

#include "analysis/analysis.h"
#include "analysis/messages.h"
#include "analysis/result_display.h"
#include "presentation/details_fields.h"
#include "presentation/main_window_labels.h"
#include "version.h"
#include "window/companion_windows.h"
#include "window/form_fields.h"
#include "window/form_result_view.h"
#include "window/program_icon.h"
#include "window/readable_palette.h"
#include "window/source_line_edit.h"
#include "window/window_fonts.h"

using namespace algebra;

using namespace analysis;
using namespace presentation;

TForm1* Form1 = nullptr;

namespace {

// A label sized to its caption. Where the caption would run past the client
// area in the window's font, a narrower face is used so that it stays whole.
QLabel* MakeLabel(QWidget* parent, const presentation::Label& text, int left, int top)
{
    auto* label = new QLabel(FromUtf8(text.Caption), parent);
    label->setFont(parent->font());
    label->adjustSize();
    if (left + label->width() > TForm1::ClientWidth) {
        label->setFont(NarrowWindowFont());
        label->adjustSize();
    }
    label->move(left, top);
    label->setToolTip(FromUtf8(text.Hint));
    return label;
}

QLineEdit* MakeOutputEdit(QWidget* parent, const QRect& geometry, std::string_view text,
                          const presentation::Label& label)
{
    auto* edit = new QLineEdit(FromUtf8(text), parent);
    edit->setGeometry(geometry);
    edit->setToolTip(FromUtf8(label.Hint));
    edit->setReadOnly(true);
    return edit;
}

// Lets a screen reader name and describe the field, and the label's
// mnemonic reach it.
void Describe(QLabel* label, QWidget* field)
{
    label->setBuddy(field);
    field->setAccessibleName(label->text());
    field->setAccessibleDescription(field->toolTip());
}

}  // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle("C.M.   " CICLOMASTRO_VERSION);
    setWindowIcon(ProgramIcon());
    setFont(WindowFont());
    move(218, 73);
    resize(ClientWidth, ClientHeight);

    // The controls keep their places in a content area of fixed size; the
    // scroll area around it brings up scroll bars when the window is smaller.
    auto* content = new QWidget;
    content->setFixedSize(ClientWidth, ClientHeight);
    content->setAutoFillBackground(true);

    scrollArea_ = new QScrollArea(this);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidget(content);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->addWidget(scrollArea_);

    LabelTitolo = new QLabel(FromUtf8(main_window::Title.Caption), content);
    LabelTitolo->setFont(SerifFont(40));
    LabelTitolo->adjustSize();
    LabelTitolo->move(97, 0);
    LabelTitolo->setToolTip(FromUtf8(main_window::Title.Hint));

    LabelAutore = MakeLabel(content, main_window::Author, 177, 42);
    LabelPermutazione = MakeLabel(content, main_window::SourceCaption, 15, 69);
    LabelPassaggi = MakeLabel(content, main_window::Steps, 21, 208);
    LabelPermutazioneCicliDisgiunti = MakeLabel(content, main_window::Disjoint, 309, 69);
    LabelParita = MakeLabel(content, main_window::Parity, 297, 168);
    LabelOrdine = MakeLabel(content, main_window::Order, 297, 204);
    LabelStato = MakeLabel(content, main_window::Status, 18, 148);

    Image1 = new QLabel(content);
    Image1->setGeometry(350, 245, 187, 148);
    Image1->setPixmap(QPixmap(":/picture.bmp"));
    Image1->setScaledContents(true);  // stretched, proportions not kept

    EditPermutazione = new SourceLineEdit(content);
    EditPermutazione->setGeometry(18, 99, 255, 28);
    EditPermutazione->setToolTip(FromUtf8(main_window::Source.Hint));
    EditPermutazione->setMaxLength(std::numeric_limits<int>::max());

    MemoPassaggi = new QPlainTextEdit(content);
    MemoPassaggi->setGeometry(18, 235, 311, 165);
    MemoPassaggi->setFont(SerifFont(12));
    MemoPassaggi->setReadOnly(true);
    MemoPassaggi->setTextInteractionFlags(MemoPassaggi->textInteractionFlags() |
                                          Qt::TextSelectableByKeyboard);
    MemoPassaggi->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoPassaggi->setTabChangesFocus(true);
    MemoPassaggi->setToolTip(FromUtf8(main_window::Steps.Hint));

    // The texts a run on the empty text leaves.
    EditPermutazioneCicliDisgiunti = MakeOutputEdit(content, {312, 99, 216, 28}, "", main_window::Disjoint);
    EditParita = MakeOutputEdit(content, {351, 162, 132, 28}, ParityText(true), main_window::Parity);
    EditOrdine = MakeOutputEdit(content, {351, 198, 132, 28}, "1", main_window::Order);
    EditStato = MakeOutputEdit(content, {21, 169, 210, 28}, Messages::NoError, main_window::Status);

    // The strip below the memo and the picture, the last of the client
    // area, holds one line of a smaller font.
    warning_ = new QLabel(content);
    QFont small = font();
    small.setPixelSize(12);
    warning_->setFont(small);
    warning_->setGeometry(18, 401, ClientWidth - 18 - 5, ClientHeight - 401);
    warning_->setObjectName("Avviso");
    warning_->setAccessibleName(FromUtf8(presentation::details::Warnings.Caption));
    warning_->hide();

    const std::pair<QWidget*, const char*> names[] = {
        {LabelTitolo, "LabelTitolo"},
        {LabelAutore, "LabelAutore"},
        {LabelPermutazione, "LabelPermutazione"},
        {LabelPassaggi, "LabelPassaggi"},
        {EditPermutazione, "EditPermutazione"},
        {MemoPassaggi, "MemoPassaggi"},
        {LabelPermutazioneCicliDisgiunti, "LabelPermutazioneCicliDisgiunti"},
        {EditPermutazioneCicliDisgiunti, "EditPermutazioneCicliDisgiunti"},
        {LabelParita, "LabelParita"},
        {EditParita, "EditParita"},
        {LabelOrdine, "LabelOrdine"},
        {EditOrdine, "EditOrdine"},
        {LabelStato, "LabelStato"},
        {EditStato, "EditStato"},
        {Image1, "Image1"},
    };
    for (const auto& [control, name] : names)
        control->setObjectName(name);

    Describe(LabelPermutazione, EditPermutazione);
    Describe(LabelPassaggi, MemoPassaggi);
    Describe(LabelPermutazioneCicliDisgiunti, EditPermutazioneCicliDisgiunti);
    Describe(LabelParita, EditParita);
    Describe(LabelOrdine, EditOrdine);
    Describe(LabelStato, EditStato);

    setTabOrder(EditPermutazione, MemoPassaggi);
    setTabOrder(MemoPassaggi, EditPermutazioneCicliDisgiunti);
    setTabOrder(EditPermutazioneCicliDisgiunti, EditParita);
    setTabOrder(EditParita, EditOrdine);
    setTabOrder(EditOrdine, EditStato);
    EditPermutazione->setFocus();
    ApplyPalettes();

    resultView_ =
        std::make_unique<FormResultView>(*EditPermutazione, *EditStato, *EditPermutazioneCicliDisgiunti,
                                         *EditParita, *EditOrdine, *MemoPassaggi);

    companions_ = std::make_unique<CompanionWindows>(
        *this, *EditPermutazione,
        std::vector<QLineEdit*>{EditPermutazioneCicliDisgiunti, EditParita, EditOrdine, EditStato},
        *MemoPassaggi, *Image1);
    // No run yet: the start-up texts and the empty product.
    companions_->ShowRun(EditStato->text(), std::nullopt);

    // Connected last: building the window runs no analysis.
    connect(EditPermutazione, &QLineEdit::textChanged, this,
            [this] { EditPermutazioneChange(EditPermutazione); });
}

TForm1::~TForm1() = default;

bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    // A new theme, or a palette set for the whole program, while the window
    // is open: its own colours follow.
    if (event->type() == QEvent::ApplicationPaletteChange)
        ApplyPalettes();
    return handled;
}

void TForm1::ApplyPalettes()
{
    setPalette(FormPalette(QApplication::palette(this)));
    const QPalette output = OutputPalette(palette());
    for (QWidget* control : std::initializer_list<QWidget*>{MemoPassaggi, EditPermutazioneCicliDisgiunti,
                                                            EditParita, EditOrdine, EditStato})
        control->setPalette(output);
}

void TForm1::EditPermutazioneChange(QObject* /*Sender*/)
{
    const std::optional<Product> product = RunAnalysis(*resultView_);
    resultView_->ShowRun();
    // The companions get the product read both ways, a few small values,
    // rather than a copy of the analysis's tables.
    std::optional<ProductReadings> readings;
    if (product) {
        readings = ReadProduct(*product);
        ShowWarning(ElementWarnings(*readings->RightToLeft.Points()));
    }
    companions_->ShowRun(EditStato->text(), std::move(readings));
}

void TForm1::ShowWarning(const std::vector<std::string>& warnings)
{
    const QString line = FromUtf8(presentation::details::WarningLine(warnings));
    // Cut to the strip's width where it is longer; the tooltip holds it whole.
    warning_->setText(warning_->fontMetrics().elidedText(line, Qt::ElideRight, warning_->width()));
    warning_->setToolTip(line);
    warning_->setAccessibleDescription(line);
    warning_->setVisible(!line.isEmpty());
}
