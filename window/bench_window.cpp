/*
 * Lets the user edit named permutations and see what they, an expression, a conjugacy pair, two
 * equations and the generated group come to. Evaluate reads the widgets into a bench through
 * Bench(), has it evaluated and passes the results to the Show methods, which find their answers
 * by position; the order in which Bench() lists its entries is therefore a contract between them.
 * ShowBench goes the other way, from a loaded bench to the widgets. The flag showing_ is set while
 * answers are written, so that these writes do not start another evaluation. The table of cycle
 * types stands apart and depends only on its own two controls.
 */
#include "window/bench_window.h"

#include <QCheckBox>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <charconv>
#include <string>

#include "algebra/natural_order.h"
#include "algebra/permutation_details.h"
#include "algebra/permutation_text.h"
#include "groups/cycle_types.h"
#include "presentation/fault_text.h"
#include "window/form_fields.h"
#include "window/monospace_font.h"
#include "window/program_icon.h"
#include "workbench/bench_file.h"
#include "workbench/bench_group.h"

using namespace algebra;
using namespace workbench;
using namespace groups;

namespace {

// The order must match the header captions set in the constructor. The first three columns are the
// user's input, read by Bench(); the other four are written by ShowRowResults.
enum Column {
    GeneratorColumn,
    NameColumn,
    DefinitionColumn,
    CanonicalColumn,
    OrderColumn,
    ParityColumn,
    CycleTypeColumn
};

QString FromUtf8(const std::string& text)
{
    // The size is passed along, so a null character inside the text does not cut it short.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

// The fault's message and where it lies, in fieldText.
QString ErrorText(const base::Fault& fault, const std::string& fieldText)
{
    return FromUtf8(presentation::FaultText(fault, fieldText));
}

// A table cell's editor that hands every keystroke to the table, so that
// the results follow the typing rather than the end of the edit.
class LiveDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The base delegate chooses the editor, and only a line edit is hooked. textEdited reports
        // the user's typing and not text set by code. The const_cast is there because createEditor
        // is const while the signal commitData is not.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            connect(line, &QLineEdit::textEdited, this,
                    [this, line] { const_cast<LiveDelegate*>(this)->commitData(line); });
        return editor;
    }
};

QLineEdit* AddInput(QFormLayout& form, const QString& caption, const QString& hint)
{
    auto* field = new QLineEdit;
    field->setClearButtonEnabled(true);
    AddLabelledField(form, caption, field, hint);
    return field;
}

QPushButton* Button(const QString& caption, const QString& hint)
{
    auto* button = new QPushButton(caption);
    // Field finds widgets by their accessible name, which Qt leaves empty unless it is set, so the
    // caption is stored there as well.
    button->setAccessibleName(caption);
    button->setToolTip(hint);
    return button;
}

// Hands back the box and points form at its new layout. The constructor passes the same pointer
// each time, so the fields added after a call go into the section made last.
QGroupBox* Section(const QString& title, QFormLayout*& form)
{
    auto* box = new QGroupBox(title);
    box->setAccessibleName(title);
    form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    return box;
}

QTableWidgetItem* ResultItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Without ItemIsEditable the cell can be selected and copied from, but typing on it opens no
    // editor.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    return item;
}

// A row's tick in the column "Generatore".
QTableWidgetItem* GeneratorItem(bool ticked)
{
    auto* item = new QTableWidgetItem;
    // The item can be ticked but not edited as text. A change of the tick raises itemChanged like
    // any other cell, and so leads to a new evaluation.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    item->setToolTip("Spuntata, la permutazione della riga è un generatore del gruppo generato");
    return item;
}

QString Joined(const std::vector<std::string>& texts, const QString& separator)
{
    QStringList list;
    for (const std::string& text : texts)
        list << FromUtf8(text);
    return list.join(separator);
}

// The first of a, b, c, ..., z, then a1, b1, ... that no row names.
QString FreeName(const QTableWidget& table)
{
    // With a and c taken the answer is b; with all of a to z taken it is a1. The comparison is
    // case-sensitive, so a row named A leaves a free. A row without a name item takes no name.
    QStringList taken;
    for (int row = 0; row < table.rowCount(); ++row)
        if (const QTableWidgetItem* item = table.item(row, NameColumn))
            taken << item->text();
    for (int round = 0;; ++round)
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            QString name(QChar::fromLatin1(letter));
            if (round > 0)
                name += QString::number(round);
            if (!taken.contains(name))
                return name;
        }
}

std::optional<std::int64_t> ReadExponent(const QString& text)
{
    // Spaces around the number are dropped, so " -3 " reads as -3.
    const std::string bytes = ToUtf8(text.trimmed());
    std::int64_t value = 0;
    const char* first = bytes.data();
    // from_chars does not accept a leading plus sign, so it is stepped over: "+5" is read from the
    // 5.
    if (!bytes.empty() && bytes.front() == '+')
        ++first;
    // The whole text must be a number that fits 64 bits. "2x" fails because reading stops before
    // the end, and 9223372036854775808 fails because it is one above the largest value.
    const auto [end, error] = std::from_chars(first, bytes.data() + bytes.size(), value);
    if (bytes.empty() || error != std::errc() || end != bytes.data() + bytes.size())
        return std::nullopt;
    return value;
}

QString ValueText(const BenchValue& value)
{
    return FromUtf8(value.CanonicalText);
}

}  // namespace

BenchWindow::BenchWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle("Banco delle permutazioni");
    setWindowIcon(ProgramIcon());
    setObjectName("BenchWindow");
    // With this off, Qt leaves the window out when it decides whether the last one has closed, so
    // a bench still open does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(900, 760);

    // Permutazioni.
    auto* rowsBox = new QGroupBox("Permutazioni");
    rowsBox->setAccessibleName("Permutazioni");
    // Seven columns, one for each value of Column. It starts with no rows; they come from AddRow
    // and ShowBench.
    table_ = new QTableWidget(0, 7);
    table_->setAccessibleName("Permutazioni");
    table_->setHorizontalHeaderLabels(
        {"Generatore", "Nome", "Definizione", "Forma canonica", "Ordine", "Parità", "Tipo ciclico"});
    table_->setToolTip(
        "Ogni riga dà un nome a una permutazione; una definizione può usare i nomi delle altre "
        "righe");
    // The table does not take ownership of a delegate, so it is given the table as parent.
    table_->setItemDelegate(new LiveDelegate(table_));
    table_->horizontalHeader()->setSectionResizeMode(DefinitionColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(CanonicalColumn, QHeaderView::Stretch);
    table_->verticalHeader()->setVisible(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    add_ = Button("Aggiungi", "Aggiunge una riga con il primo nome libero");
    remove_ = Button("Rimuovi", "Rimuove le righe selezionate");
    fromMain_ = Button("Dalla finestra principale",
                       "Aggiunge come nuova riga l'ultimo prodotto accettato nella finestra principale");
    auto* rowButtons = new QHBoxLayout;
    rowButtons->addWidget(add_);
    rowButtons->addWidget(remove_);
    rowButtons->addWidget(fromMain_);
    rowButtons->addStretch();
    auto* rowsLayout = new QVBoxLayout(rowsBox);
    rowsLayout->addWidget(table_);
    rowsLayout->addLayout(rowButtons);

    // Convenzione and the bench's degree.
    QFormLayout* form = nullptr;
    QGroupBox* conventionBox = Section("Convenzione", form);
    leftToRight_ = new QCheckBox("Componi da sinistra a destra (come GAP e SymPy)");
    leftToRight_->setAccessibleName(leftToRight_->text());
    leftToRight_->setToolTip("Spento, in ogni prodotto il fattore più a destra agisce per primo, come nella "
                             "finestra principale; acceso, agisce per primo quello più a sinistra");
    form->addRow(leftToRight_);
    reading_ = AddOutputField(*form, "Lettura", "Come sono letti i prodotti del banco");
    degree_ = new QSpinBox;
    // A spin box shows its special text at its minimum, so 0 appears as "solo gli elementi del
    // banco" and goes into the bench as degree 0.
    degree_->setRange(0, MaxDegree);
    degree_->setSpecialValueText("solo gli elementi del banco");
    AddLabelledField(*form, "Grado n", degree_,
                     "Con n da 1 a 256 anche 1, ..., n sono punti del banco, fissati da chi non li nomina");

    // Espressione.
    QGroupBox* expressionBox = Section("Espressione", form);
    expression_ =
        AddInput(*form, "Espressione",
                 "Un prodotto di nomi, cicli, potenze (a^-1), parentesi quadre e commutatori [a, b]");
    expressionStatus_ = AddOutputField(*form, "Stato", "Nessun errore, o perché l'espressione è rifiutata");
    expressionCanonical_ =
        AddOutputField(*form, "Forma canonica", "Il valore dell'espressione in forma canonica");
    expressionOrder_ = AddOutputField(*form, "Ordine", "L'ordine del valore");
    expressionParity_ = AddOutputField(*form, "Parità", "La parità del valore");
    expressionCycleType_ = AddOutputField(
        *form, "Tipo ciclico", "Le lunghezze dei cicli sui punti del banco, dalla maggiore alla minore");
    copyToMain_ = Button("Copia nella finestra principale",
                         "Scrive i cicli del valore nella finestra principale, che ne mostra i passaggi");
    form->addRow(copyToMain_);

    // Coniugio.
    QGroupBox* conjugacyBox = Section("Coniugio", form);
    conjugateX_ = AddInput(*form, "x", "Un'espressione");
    conjugateY_ = AddInput(*form, "y", "Un'espressione");
    conjugateAnswer_ =
        AddOutputField(*form, "Coniugate",
                       "Se x e y hanno lo stesso tipo ciclico sui punti del banco, e quindi sono "
                       "coniugate nel gruppo simmetrico");
    conjugator_ = AddOutputField(*form, "Coniugante σ", "Una σ con σ x σ⁻¹ = y");
    alignment_ = new QPlainTextEdit;
    alignment_->setReadOnly(true);
    alignment_->setLineWrapMode(QPlainTextEdit::NoWrap);
    alignment_->setTabChangesFocus(true);
    alignment_->setFont(MonospaceFont());
    // Two lines of text are shown here and do not wrap; the height of four leaves room for the
    // frame and a horizontal scroll bar.
    alignment_->setFixedHeight(4 * alignment_->fontMetrics().lineSpacing());
    AddLabelledField(
        *form, "Allineamento", alignment_,
        "I cicli di x sopra quelli di y, dai più lunghi: σ manda ogni punto nell'altro della sua colonna");
    classSize_ = AddOutputField(*form, "Classe di coniugio",
                                "Quante permutazioni dei punti del banco hanno il tipo di x");
    centraliser_ =
        AddOutputField(*form, "Centralizzante",
                       "L'ordine del centralizzante di x nel gruppo simmetrico dei punti del banco");

    // Equazioni.
    QGroupBox* productBox = Section("p x r = q", form);
    productP_ = AddInput(*form, "p", "Un'espressione; vuota è l'identità");
    productR_ = AddInput(*form, "r", "Un'espressione; vuota è l'identità");
    productQ_ = AddInput(*form, "q", "Un'espressione");
    productSolution_ = AddOutputField(*form, "x", "La soluzione x");
    QGroupBox* rootBox = Section("x^k = q", form);
    rootK_ = AddInput(*form, "k", "Un intero, anche negativo");
    // The exponent starts at 2, the same value ShowBench goes back to before it fills in a loaded
    // equation.
    rootK_->setText("2");
    rootQ_ = AddInput(*form, "q", "Un'espressione");
    rootSolution_ = AddOutputField(*form, "x", "Una soluzione x, o perché non ce n'è");
    auto* equationsBox = new QGroupBox("Equazioni");
    equationsBox->setAccessibleName("Equazioni");
    auto* equations = new QHBoxLayout(equationsBox);
    equations->addWidget(productBox);
    equations->addWidget(rootBox);

    // File.
    auto* save = Button("Salva banco...", "Scrive il banco in un file");
    auto* open = Button("Apri banco...", "Legge un banco da un file");
    auto* fileButtons = new QHBoxLayout;
    fileButtons->addWidget(save);
    fileButtons->addWidget(open);
    fileButtons->addStretch();

    // Gruppo generato.
    auto* groupPage = new QWidget;
    auto* groupForm = new QFormLayout(groupPage);
    groupForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    groupGenerators_ = AddOutputField(*groupForm, "Generatori", "Le righe spuntate nella colonna Generatore");
    groupOrder_ =
        AddOutputField(*groupForm, "Ordine del gruppo", "Quanti elementi ha il gruppo G generato, esatto");
    groupExplanation_ =
        AddOutputField(*groupForm, "Spiegazione",
                       "I punti base b1, b2, ... e la lunghezza dell'orbita di ciascuno sotto lo "
                       "stabilizzatore dei precedenti: "
                       "il loro prodotto è l'ordine");
    groupOrbits_ =
        AddOutputField(*groupForm, "Orbite", "Le orbite di G sui punti del banco, in ordine naturale");
    groupRecognition_ = AddOutputField(*groupForm, "Riconoscimento",
                                       "Se G è tutto il gruppo simmetrico o alternante dei punti che muove");
    groupMembership_ = AddOutputField(*groupForm, "Appartenenza", "Se il valore dell'espressione sta in G");
    groupElements_ = new QPlainTextEdit;
    groupElements_->setReadOnly(true);
    groupElements_->setTabChangesFocus(true);
    AddLabelledField(
        *groupForm, "Elementi", groupElements_,
        "Gli elementi di G in forma canonica, numerati, l'identità per prima; solo fino a 120 elementi");
    cayley_ = new QTableWidget;
    cayley_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AddLabelledField(*groupForm, "Tavola di Cayley", cayley_,
                     "Riga i, colonna j: il numero dell'elemento i · j, nella lettura del banco");
    copyCayley_ = Button("Copia tavola CSV", "Copia la tavola di Cayley negli appunti, come CSV");
    groupForm->addRow(copyCayley_);

    // Tipi ciclici di S_n.
    auto* typesPage = new QWidget;
    auto* typesForm = new QFormLayout(typesPage);
    typesForm->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    // The degree here is separate from the bench's own degree above: changing it rebuilds the list
    // of cycle types and leaves the bench as it is.
    typesDegree_ = new QSpinBox;
    typesDegree_->setRange(static_cast<int>(MinCycleTypeDegree), static_cast<int>(MaxCycleTypeDegree));
    typesDegree_->setValue(4);
    AddLabelledField(*typesForm, "n", typesDegree_, "Il grado del gruppo simmetrico, da 1 a 30");
    onlyAlternating_ = new QCheckBox("solo Aₙ");
    onlyAlternating_->setAccessibleName(onlyAlternating_->text());
    onlyAlternating_->setToolTip("Solo i tipi delle permutazioni pari, quelli del gruppo alternante");
    typesForm->addRow(onlyAlternating_);
    cycleTypes_ = new QTableWidget(0, 4);
    cycleTypes_->setHorizontalHeaderLabels({"Tipo", "Numero", "Ordine", "Parità"});
    cycleTypes_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cycleTypes_->verticalHeader()->setVisible(false);
    cycleTypes_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    AddLabelledField(*typesForm, "Tipi ciclici", cycleTypes_,
                     "Ogni tipo ciclico, quante permutazioni lo hanno, il loro ordine e la loro parità");
    perOrder_ = new QTableWidget(0, 2);
    perOrder_->setHorizontalHeaderLabels({"Ordine", "Numero"});
    perOrder_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    perOrder_->verticalHeader()->setVisible(false);
    AddLabelledField(*typesForm, "Per ordine", perOrder_, "Quanti elementi hanno ciascun ordine, e in tutto");

    auto* expressionPage = new QWidget;
    (new QVBoxLayout(expressionPage))->addWidget(expressionBox);
    auto* conjugacyPage = new QWidget;
    (new QVBoxLayout(conjugacyPage))->addWidget(conjugacyBox);
    sections_ = new QTabWidget;
    sections_->setAccessibleName("Sezioni");
    sections_->addTab(expressionPage, "Espressione");
    sections_->addTab(conjugacyPage, "Coniugio");
    sections_->addTab(equationsBox, "Equazioni");
    // addTab returns the page's index. It is kept so that Evaluate and the tab handler can tell
    // which page is in front; the stored numbers hold only as long as no tab is inserted before
    // them or moved.
    groupTab_ = sections_->addTab(groupPage, "Gruppo generato");
    typesTab_ = sections_->addTab(typesPage, "Tipi ciclici di Sₙ");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rowsBox, 2);
    layout->addWidget(conventionBox);
    layout->addWidget(sections_, 3);
    layout->addLayout(fileButtons);

    connect(add_, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(remove_, &QPushButton::clicked, this, [this] {
        QList<int> rows;
        for (const QModelIndex& index : table_->selectionModel()->selectedRows())
            rows << index.row();
        // Rows are removed from the bottom up, because each removal shifts the rows below it. With
        // 0 and 2 selected, 2 goes first and 0 keeps its index.
        std::sort(rows.rbegin(), rows.rend());
        for (int row : rows)
            table_->removeRow(row);
        // removeRow does not raise itemChanged, so the evaluation has to be asked for here; it
        // runs once, however many rows went.
        Evaluate();
    });
    connect(fromMain_, &QPushButton::clicked, this, [this] {
        if (mainProduct_)
            AddRow(FromUtf8(CanonicalText(InNaturalOrder(*mainProduct_))));
    });
    // The text sent is the one ShowExpression stored at the last evaluation. It is unset when
    // there is no valid expression, and then nothing is sent.
    connect(copyToMain_, &QPushButton::clicked, this, [this] {
        if (expressionCycles_)
            emit copyToMainRequested(*expressionCycles_);
    });
    connect(save, &QPushButton::clicked, this, &BenchWindow::ChooseFileAndSave);
    connect(open, &QPushButton::clicked, this, &BenchWindow::ChooseFileAndOpen);
    // Unlike the handlers of the buttons, this one also fires for cells the window writes itself.
    // Without the test of showing_, writing a row's answer would start an evaluation from inside
    // the one in progress.
    connect(table_, &QTableWidget::itemChanged, this, [this] {
        if (!showing_)
            Evaluate();
    });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });
    connect(leftToRight_, &QCheckBox::toggled, this, [this] { Evaluate(); });
    // Connected after the tabs were added, since adding the first one already changes the current
    // index. The group is not computed while its page is hidden, so coming to it needs a fresh
    // evaluation; the cycle types are likewise first filled when their page is opened.
    connect(sections_, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == groupTab_)
            Evaluate();
        else if (tab == typesTab_)
            ShowCycleTypes();
    });
    connect(typesDegree_, &QSpinBox::valueChanged, this, [this] { ShowCycleTypes(); });
    connect(onlyAlternating_, &QCheckBox::toggled, this, [this] { ShowCycleTypes(); });
    // The text is read at the time of the click, so the copy is of the table last shown.
    connect(copyCayley_, &QPushButton::clicked, this,
            [this] { QGuiApplication::clipboard()->setText(cayleyCsv_); });
    connect(degree_, &QSpinBox::valueChanged, this, [this] { Evaluate(); });
    for (QLineEdit* input :
         {expression_, conjugateX_, conjugateY_, productP_, productR_, productQ_, rootK_, rootQ_})
        connect(input, &QLineEdit::textChanged, this, [this] {
            if (!showing_)
                Evaluate();
        });
    auto* help = new QShortcut(Qt::Key_F1, this);
    connect(help, &QShortcut::activated, this, &BenchWindow::helpRequested);

    // Fills the output fields and sets the buttons for the empty bench. It has to come last,
    // because it uses the widgets and tab indexes created above.
    Evaluate();
}

BenchWindow::~BenchWindow() = default;

// Collects the widgets into a bench, with the entries typed in the window ahead of those kept from
// an opened file. The Show methods depend on that order: ShowExpression and ShowConjugacy take the
// first result, and ShowEquations counts from the start. Blank entries are left out rather than
// added as empty ones.
workbench::Bench BenchWindow::Bench() const
{
    workbench::Bench bench;
    bench.Reading =
        leftToRight_->isChecked() ? Permutation::Reading::LeftToRight : Permutation::Reading::RightToLeft;
    bench.Degree = degree_->value();
    // Each table row goes in, even a blank one, so the bench's row i is the table's row i.
    // ShowRowResults and ShowGroup index by that.
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QTableWidgetItem* name = table_->item(row, NameColumn);
        const QTableWidgetItem* definition = table_->item(row, DefinitionColumn);
        bench.Rows.push_back(
            {ToUtf8(name ? name->text() : QString()), ToUtf8(definition ? definition->text() : QString())});
    }
    if (!expression_->text().isEmpty())
        bench.Expressions.push_back(ToUtf8(expression_->text()));
    // One filled field is enough to make a pair, so a lone x is evaluated with an empty y.
    // ShowConjugacy tests the same condition.
    if (!conjugateX_->text().isEmpty() || !conjugateY_->text().isEmpty())
        bench.Conjugacy.push_back({ToUtf8(conjugateX_->text()), ToUtf8(conjugateY_->text())});
    // The product equation must come before the root one, because ShowEquations takes their
    // results in that order. Its condition there has to stay the same as this one.
    if (!productQ_->text().isEmpty() || !productP_->text().isEmpty() || !productR_->text().isEmpty())
        bench.Equations.push_back({BenchEquation::Kind::Product, ToUtf8(productP_->text()),
                                   ToUtf8(productR_->text()), ToUtf8(productQ_->text())});
    // The root goes in only when q is filled and k can be read; otherwise there is no result for
    // it, and ShowEquations writes the field without looking for one.
    if (!rootQ_->text().isEmpty()) {
        if (const std::optional<std::int64_t> k = ReadExponent(rootK_->text())) {
            BenchEquation root;
            root.Kind = BenchEquation::Kind::Root;
            root.K = *k;
            root.Q = ToUtf8(rootQ_->text());
            bench.Equations.push_back(root);
        }
    }
    // Entries the window has no field for follow its own. They are evaluated and saved with the
    // rest, though no output field shows them.
    bench.Expressions.insert(bench.Expressions.end(), opened_.Expressions.begin(), opened_.Expressions.end());
    bench.Conjugacy.insert(bench.Conjugacy.end(), opened_.Conjugacy.begin(), opened_.Conjugacy.end());
    bench.Equations.insert(bench.Equations.end(), opened_.Equations.begin(), opened_.Equations.end());
    // Every row ticked, the file needs no list: that is its default.
    bool all = true;
    // The names are taken from the rows just collected. With rows a, b, c and only a and b ticked
    // the list is a, b; with all three ticked it ends up cleared.
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QTableWidgetItem* tick = table_->item(row, GeneratorColumn);
        if (tick && tick->checkState() == Qt::Checked)
            bench.Generators.push_back(bench.Rows[static_cast<std::size_t>(row)].Name);
        else
            all = false;
    }
    if (all)
        bench.Generators.clear();
    return bench;
}

// Replaces what the window holds with the given bench, then evaluates it once all widgets are
// filled. What does not fit the fields goes to opened_, from which Bench() takes it again.
void BenchWindow::ShowBench(const workbench::Bench& bench)
{
    showing_ = true;
    leftToRight_->setChecked(bench.Reading == Permutation::Reading::LeftToRight);
    degree_->setValue(bench.Degree);
    table_->setRowCount(0);
    for (const BenchRow& row : bench.Rows) {
        const int index = table_->rowCount();
        table_->insertRow(index);
        // An empty list ticks every row. Otherwise the match is by name, so rows sharing a listed
        // name are all ticked.
        const bool generator =
            bench.Generators.empty() ||
            std::find(bench.Generators.begin(), bench.Generators.end(), row.Name) != bench.Generators.end();
        table_->setItem(index, GeneratorColumn, GeneratorItem(generator));
        table_->setItem(index, NameColumn, new QTableWidgetItem(FromUtf8(row.Name)));
        table_->setItem(index, DefinitionColumn, new QTableWidgetItem(FromUtf8(row.Definition)));
    }
    // The window shows the first expression, pair and equation of each
    // kind; the rest stay as the file had them.
    opened_ = workbench::Bench();
    expression_->setText(bench.Expressions.empty() ? QString() : FromUtf8(bench.Expressions.front()));
    // Of three expressions the first goes into the field and the other two into opened_; Bench()
    // then lists them in their old order again. Pairs are divided the same way below.
    if (bench.Expressions.size() > 1)
        opened_.Expressions.assign(bench.Expressions.begin() + 1, bench.Expressions.end());
    conjugateX_->setText(bench.Conjugacy.empty() ? QString() : FromUtf8(bench.Conjugacy.front().X));
    conjugateY_->setText(bench.Conjugacy.empty() ? QString() : FromUtf8(bench.Conjugacy.front().Y));
    if (bench.Conjugacy.size() > 1)
        opened_.Conjugacy.assign(bench.Conjugacy.begin() + 1, bench.Conjugacy.end());
    // Equations of both kinds share one list, so the first of each kind has to be picked out. For
    // a product, a root and a second product, the first two fill the fields and the third goes to
    // opened_.
    bool productShown = false;
    bool rootShown = false;
    // A bench may lack either kind of equation, and the fields of the earlier bench would then
    // keep their text, so they are cleared before the loop.
    for (QLineEdit* field : {productP_, productR_, productQ_, rootQ_})
        field->clear();
    rootK_->setText("2");
    for (const BenchEquation& equation : bench.Equations) {
        if (equation.Kind == BenchEquation::Kind::Product && !productShown) {
            productP_->setText(FromUtf8(equation.P));
            productR_->setText(FromUtf8(equation.R));
            productQ_->setText(FromUtf8(equation.Q));
            // From here on further products go to opened_. A root with an empty q goes there as
            // well even when it is the first, since Bench() adds no root from the fields while q
            // is blank, and the entry would be lost on saving.
            productShown = true;
        } else if (equation.Kind == BenchEquation::Kind::Root && !rootShown && !equation.Q.empty()) {
            rootK_->setText(QString::number(equation.K));
            rootQ_->setText(FromUtf8(equation.Q));
            rootShown = true;
        } else {
            opened_.Equations.push_back(equation);
        }
    }
    showing_ = false;
    Evaluate();
}

void BenchWindow::SetMainProduct(const Permutation& product)
{
    // Only the button depends on the stored product; it enters the bench when the user adds it as
    // a row, so no evaluation is needed.
    mainProduct_ = product;
    UpdateButtons();
}

// Appends a ticked row under a free name and evaluates once. The bound is tested here as well as
// in UpdateButtons, as the method can be called without the button.
void BenchWindow::AddRow(const QString& definition)
{
    if (table_->rowCount() >= static_cast<int>(MaxBenchRows))
        return;
    // Each setItem below raises itemChanged. With the flag set they are passed over, and the
    // single Evaluate that follows sees the finished row.
    showing_ = true;
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, GeneratorColumn, GeneratorItem(true));
    // The row is already inserted but has no name item yet, so FreeName passes over it.
    table_->setItem(row, NameColumn, new QTableWidgetItem(FreeName(*table_)));
    table_->setItem(row, DefinitionColumn, new QTableWidgetItem(definition));
    showing_ = false;
    Evaluate();
    // The new definition becomes the current cell, and since any key starts an edit the user can
    // type at once.
    table_->setCurrentCell(row, DefinitionColumn);
}

// Finds a widget by its accessible name. Several sections have a field called x or q, so a caption
// may carry the title of its box before a slash: "x^k = q/k" looks for k inside the box titled
// "x^k = q". Without a slash the whole window is searched and the first match is returned. The
// result is null when no such box or widget exists.
QWidget* BenchWindow::Field(const QString& caption) const
{
    const qsizetype slash = caption.indexOf(u'/');
    const QWidget* within = this;
    QString name = caption;
    if (slash > 0) {
        within = nullptr;
        // The loop does not stop at a match, so of two boxes with the same title the later one
        // would count.
        for (QGroupBox* box : findChildren<QGroupBox*>())
            if (box->title() == caption.left(slash))
                within = box;
        if (!within)
            return nullptr;
        name = caption.mid(slash + 1);
    }
    // Boxes are passed over because they carry their title as accessible name: "Permutazioni"
    // names both the table and the box around it, and the table is the one wanted.
    for (QWidget* widget : within->findChildren<QWidget*>())
        if (widget->accessibleName() == name && !qobject_cast<QGroupBox*>(widget))
            return widget;
    return nullptr;
}

// Recomputes everything from the widgets and shows it. It runs on each keystroke in a cell or
// input field, so the methods it calls avoid rewriting cells and text areas that have not changed
// where that would be costly or would disturb the view.
void BenchWindow::Evaluate()
{
    const workbench::Bench bench = Bench();
    const BenchResults results = EvaluateBench(bench);
    // Set only after the bench has been read and evaluated: from here to the reset below, the
    // window writes its own widgets, and the changes to table cells must not lead back here.
    showing_ = true;
    SetFieldText(*reading_,
                 bench.Reading == Permutation::Reading::RightToLeft
                     ? "da destra a sinistra: in ogni prodotto il fattore più a destra agisce per primo"
                     : "da sinistra a destra: in ogni prodotto il fattore più a sinistra agisce per primo");
    ShowRowResults(results);
    ShowExpression(results);
    ShowConjugacy(results);
    ShowEquations(results);
    // The group is left out unless its page is in front. The tab handler calls Evaluate when the
    // page is opened, so it never shows an outdated group.
    if (sections_->currentIndex() == groupTab_)
        ShowGroup(bench, results);
    showing_ = false;
    // Comes after ShowExpression, which decides whether there are cycles for the copy button to
    // send.
    UpdateButtons();
}

// Writes each row's answers, or its fault across all four answer columns. The results are matched
// to the table by position, so they must come from a bench read from the table as it now stands.
void BenchWindow::ShowRowResults(const BenchResults& results)
{
    // Cells keep their items from one keystroke to the next: only a text
    // that changed is set, so the table lays out and repaints no more than
    // that.
    const auto set = [this](int row, int column, const QString& text, bool error) {
        QTableWidgetItem* item = table_->item(row, column);
        // ShowBench and AddRow create only the three input cells; an answer cell gets its item the
        // first time it is written.
        if (!item) {
            item = ResultItem(QString());
            table_->setItem(row, column, item);
        }
        if (item->text() != text) {
            item->setText(text);
            // A fault's message can be longer than its cell, so it is repeated as the tooltip. An
            // ordinary answer clears the tooltip a former fault left.
            item->setToolTip(error ? text : QString());
        }
        const QBrush colour = palette().brush(error ? QPalette::Disabled : QPalette::Active, QPalette::Text);
        if (item->foreground() != colour)
            item->setForeground(colour);
    };
    for (int row = 0; row < table_->rowCount(); ++row) {
        const RowResult& result = results.Rows[static_cast<std::size_t>(row)];
        // A message takes the place of all four answers, so its cell spans them; a row that is
        // valid again goes back to a span of 1.
        const int span = result ? 1 : 4;
        if (table_->columnSpan(row, CanonicalColumn) != span)
            table_->setSpan(row, CanonicalColumn, 1, span);
        if (!result) {
            const base::Fault& error = result.Error();
            // A fault tells where it lies within one text, so the message needs the text of the
            // cell it arose in: the name for a fault of the name, otherwise the definition.
            const QTableWidgetItem* source =
                table_->item(row, error.Field == field::Name ? NameColumn : DefinitionColumn);
            set(row, CanonicalColumn, ErrorText(error, ToUtf8(source ? source->text() : QString())), true);
            // The cells under the span are emptied, so that no old order, parity or type is left
            // in them.
            for (int column : {OrderColumn, ParityColumn, CycleTypeColumn})
                set(row, column, QString(), false);
            continue;
        }
        const BenchValue& value = *result;
        set(row, CanonicalColumn, ValueText(value), false);
        set(row, OrderColumn, QString::number(value.Order), false);
        set(row, ParityColumn, FromUtf8(value.Parity), false);
        set(row, CycleTypeColumn, FromUtf8(value.CycleTypeText), false);
    }
}

void BenchWindow::ShowExpression(const BenchResults& results)
{
    // Dropped before anything else, so that on every path but the valid one the copy button has
    // nothing to send and is disabled by UpdateButtons.
    expressionCycles_.reset();
    const bool shown = !expression_->text().isEmpty();
    // The first result is the window's own only when the field is filled. With the field blank,
    // the list is either empty or begins with an expression kept from an opened file, which must
    // not be shown here.
    const ExpressionResult* result = shown ? &results.Expressions.front() : nullptr;
    if (result && result->Ok()) {
        // The first star follows the pointer, the second takes the value out of the outcome.
        const BenchValue& value = **result;
        SetFieldText(*expressionStatus_, "Nessun errore");
        SetFieldText(*expressionCanonical_, ValueText(value));
        SetFieldText(*expressionOrder_, QString::number(value.Order));
        SetFieldText(*expressionParity_, FromUtf8(value.Parity));
        SetFieldText(*expressionCycleType_, FromUtf8(value.CycleTypeText));
        // The canonical form doubles as the cycles sent to the main window.
        expressionCycles_ = ValueText(value);
        return;
    }
    // A blank field clears the status and a rejected expression shows its fault; in both cases the
    // four value fields are emptied below.
    SetFieldText(*expressionStatus_,
                 result ? ErrorText(result->Error(), ToUtf8(expression_->text())) : QString());
    for (QLineEdit* field : {expressionCanonical_, expressionOrder_, expressionParity_, expressionCycleType_})
        SetFieldText(*field, QString());
}

// Covers four cases: nothing entered, a fault, a conjugate pair and a pair that is not conjugate.
// The texts start empty and each case fills in only what it has, so the common code at the end
// also clears what an earlier answer left.
void BenchWindow::ShowConjugacy(const BenchResults& results)
{
    // The same condition as in Bench(): only then is the first pair of the results the one typed
    // here.
    const bool shown = !conjugateX_->text().isEmpty() || !conjugateY_->text().isEmpty();
    const ConjugacyResult* result = shown ? &results.Conjugacy.front() : nullptr;
    QString answer, conjugator, alignment, classSize, centraliser;
    if (result && !result->Ok()) {
        // The fault names the side it lies in, and its position is explained in that side's text.
        const QLineEdit* source = result->Error().Field == field::X ? conjugateX_ : conjugateY_;
        answer = ErrorText(result->Error(), ToUtf8(source->text()));
    } else if (result && (*result)->Conjugate) {
        const ConjugacyAnswer& pair = **result;
        answer = QString("Sì: stesso tipo ciclico %1").arg(FromUtf8(pair.X.CycleTypeText));
        // Relies on a conjugator being present whenever the answer says the two are conjugate.
        conjugator = ValueText(*pair.Conjugator);
        alignment = FromUtf8(pair.AlignmentTop + "\n" + pair.AlignmentBottom);
        classSize = FromUtf8(pair.ClassSize);
        centraliser = FromUtf8(pair.CentraliserOrder);
    } else if (result) {
        const ConjugacyAnswer& pair = **result;
        answer = QString("No: tipi ciclici %1 e %2")
                     .arg(FromUtf8(pair.X.CycleTypeText), FromUtf8(pair.Y.CycleTypeText));
        // The class size and the centraliser's order concern x alone, so they are shown even
        // without a conjugator; the alignment and σ stay blank.
        classSize = FromUtf8(pair.ClassSize);
        centraliser = FromUtf8(pair.CentraliserOrder);
    }
    SetFieldText(*conjugateAnswer_, answer);
    SetFieldText(*conjugator_, conjugator);
    // Setting the text again would reset the scroll position and the selection, so an unchanged
    // alignment is left alone.
    if (alignment_->toPlainText() != alignment)
        alignment_->setPlainText(alignment);
    SetFieldText(*classSize_, classSize);
    SetFieldText(*centraliser_, centraliser);
}

void BenchWindow::ShowEquations(const BenchResults& results)
{
    // Index of the next result to take. Each call of answer uses up one, so it must be called
    // exactly for the equations Bench() put in, and in the same order: with both present the
    // product is 0 and the root 1, while a root alone is 0.
    std::size_t next = 0;
    const auto answer = [&results, &next](const std::initializer_list<const QLineEdit*> sources) {
        const EquationResult& result = results.Equations[next++];
        if (!result) {
            // The sources are given in the order p, r, q, so a fault in p picks 0, one in r picks
            // 1 and any other picks 2. The text chosen is the one the fault's position refers to.
            const QLineEdit* source = sources.begin()[result.Error().Field == field::P   ? 0
                                                      : result.Error().Field == field::R ? 1
                                                                                         : 2];
            return ErrorText(result.Error(), ToUtf8(source->text()));
        }
        if (result->Solution)
            return ValueText(*result->Solution);
        // No fault and no solution means that the equation was understood but cannot be solved;
        // the reason comes with the result.
        return QString("Nessuna soluzione: %1").arg(FromUtf8(result->Reason));
    };
    const bool product =
        !productQ_->text().isEmpty() || !productP_->text().isEmpty() || !productR_->text().isEmpty();
    SetFieldText(*productSolution_, product ? answer({productP_, productR_, productQ_}) : QString());
    // With q blank or k unreadable, Bench() added no root, so answer must not be called: it would
    // take the result of an equation kept from an opened file, or read past the end. A root has a
    // single text, so the same field is given for all three sources.
    if (rootQ_->text().isEmpty())
        SetFieldText(*rootSolution_, QString());
    else if (!ReadExponent(rootK_->text()))
        SetFieldText(*rootSolution_, "k deve essere un intero da -9223372036854775808 a 9223372036854775807");
    else
        SetFieldText(*rootSolution_, answer({rootQ_, rootQ_, rootQ_}));
}

void BenchWindow::UpdateButtons()
{
    // add_ must be set first, because the state of fromMain_ is derived from it: taking the main
    // product also needs room for one more row.
    add_->setEnabled(table_->rowCount() < static_cast<int>(MaxBenchRows));
    remove_->setEnabled(table_->selectionModel()->hasSelection());
    fromMain_->setEnabled(mainProduct_.has_value() && add_->isEnabled());
    copyToMain_->setEnabled(expressionCycles_.has_value());
}

// Writes the bench, with the entries kept from an opened file, and reports a failure to the user
// itself; the return value says whether the file was written.
bool BenchWindow::SaveBench(const QString& path)
{
    const std::string text = BenchFileText(Bench());
    // QSaveFile writes to a temporary file and puts it in place of the old one only on commit. If
    // opening, writing or committing fails, the chain stops and the former file stays as it was.
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
        file.commit())
        return true;
    QMessageBox::warning(this, "Salva banco",
                         QString("Impossibile scrivere il file «%1»: %2").arg(path, file.errorString()));
    return false;
}

// Loads a bench from a file. The window is changed only in the last step, after both the reading
// and the parsing have succeeded; on failure the user is told why and the bench in the window
// stays.
bool BenchWindow::OpenBench(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        QMessageBox::warning(this, "Apri banco",
                             QString("Impossibile leggere il file «%1»: %2").arg(path, file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    // The view refers to the bytes read above without copying them, so they have to stay alive
    // during the call.
    const base::Outcome<workbench::Bench> reading =
        ReadBenchFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading) {
        QMessageBox::warning(this, "Apri banco",
                             QString("Il file «%1» non è un banco: %2")
                                 .arg(path, FromUtf8(presentation::FileFaultText(reading.Error()))));
        return false;
    }
    ShowBench(*reading);
    return true;
}

void BenchWindow::ChooseFileAndSave()
{
    const QString path =
        QFileDialog::getSaveFileName(this, "Salva banco", "banco.json", "Banco di permutazioni (*.json)");
    // The path is empty when the dialog is cancelled. SaveBench reports its own failures, so its
    // result is not used.
    if (!path.isEmpty())
        SaveBench(path);
}

void BenchWindow::ChooseFileAndOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, "Apri banco", QString(),
                                                      "Banco di permutazioni (*.json);;Tutti i file (*)");
    // Here too an empty path means the dialog was cancelled, and the bench in the window is kept.
    if (!path.isEmpty())
        OpenBench(path);
}

// Computes the generated group and fills its page. Evaluate calls it only while that page is in
// front, with a bench just read from the table, so that row numbers agree between the two.
void BenchWindow::ShowGroup(const workbench::Bench& bench, const BenchResults& results)
{
    // The ticks are read again instead of using the bench's own list, because Bench() clears that
    // list when every row is ticked.
    std::vector<std::string> generators;
    for (int row = 0; row < table_->rowCount(); ++row) {
        const QTableWidgetItem* tick = table_->item(row, GeneratorColumn);
        if (tick && tick->checkState() == Qt::Checked)
            generators.push_back(bench.Rows[static_cast<std::size_t>(row)].Name);
    }
    const BenchGroup group = EvaluateBenchGroup(bench, results, generators);
    SetFieldText(*groupGenerators_,
                 group.Generators.empty() ? "nessuno: G è il gruppo banale" : Joined(group.Generators, ", "));
    SetFieldText(*groupOrder_, FromUtf8(group.Order));
    SetFieldText(*groupExplanation_,
                 group.Base.empty()
                     ? FromUtf8(group.Explanation)
                     : QString("base %1; %2").arg(Joined(group.Base, ", "), FromUtf8(group.Explanation)));
    // Two orbits, one of 1 and 2 and one of 3 alone, are written as {1, 2} {3}.
    QStringList orbits;
    for (const std::vector<std::string>& orbit : group.Orbits)
        orbits << "{" + Joined(orbit, ", ") + "}";
    SetFieldText(*groupOrbits_,
                 orbits.join(' ') + (group.Transitive ? " (transitivo)" : " (non transitivo)"));
    SetFieldText(*groupRecognition_, FromUtf8(RecognitionText(group)));
    // Blank when no expression is typed, since the first membership would then belong to an
    // expression from an opened file, and blank also when the first entry holds no answer.
    QString membership;
    if (!expression_->text().isEmpty() && !group.Membership.empty() && group.Membership.front())
        membership = *group.Membership.front() ? "il valore dell'espressione sta in G"
                                               : "il valore dell'espressione non sta in G";
    SetFieldText(*groupMembership_, membership);

    QString elements;
    // The presence of the table decides whether the elements are listed; without it, a sentence
    // with the limit takes their place.
    if (group.Table) {
        QStringList lines;
        for (std::size_t i = 0; i < group.Elements.size(); ++i)
            lines << QString("%1: %2").arg(i + 1).arg(FromUtf8(group.Elements[i]));
        elements = lines.join('\n');
    } else {
        elements = QString("G ha più di %1 elementi: troppi da elencare").arg(MaxListedGroupOrder);
    }
    // An unchanged list is not set again, which keeps its scroll position while the user types
    // elsewhere.
    if (groupElements_->toPlainText() != elements)
        groupElements_->setPlainText(elements);
    // Without a table the size is 0, which removes the rows and columns of an earlier group.
    const int size = group.Table ? static_cast<int>(group.Table->size()) : 0;
    cayley_->setRowCount(size);
    cayley_->setColumnCount(size);
    for (int row = 0; row < size; ++row) {
        cayley_->setVerticalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
        cayley_->setHorizontalHeaderItem(row, new QTableWidgetItem(QString::number(row + 1)));
        // The table numbers elements from 0, while the list above and the headers count from 1, so
        // one is added: a stored 4 is shown as 5, the element listed as "5:".
        for (int column = 0; column < size; ++column)
            cayley_->setItem(
                row, column,
                new QTableWidgetItem(QString::number(
                    (*group.Table)[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] + 1)));
    }
    cayley_->resizeColumnsToContents();
    // Kept for the copy button, which is disabled when there is no table to copy.
    cayleyCsv_ = group.Table ? FromUtf8(CayleyCsv(*group.Table)) : QString();
    copyCayley_->setEnabled(group.Table.has_value());
}

// Rebuilds both tables from the chosen n and the box for even types. It uses nothing of the bench,
// so Evaluate does not call it; its two controls and the opening of its tab do.
void BenchWindow::ShowCycleTypes()
{
    const CycleTypeTable table = CycleTypesOfSymmetric(static_cast<std::uint32_t>(typesDegree_->value()),
                                                       onlyAlternating_->isChecked());
    // Setting the row count first drops surplus rows; in the rows that stay, each setItem replaces
    // the old item.
    cycleTypes_->setRowCount(static_cast<int>(table.Rows.size()));
    for (int row = 0; row < cycleTypes_->rowCount(); ++row) {
        const CycleTypeRow& type = table.Rows[static_cast<std::size_t>(row)];
        cycleTypes_->setItem(row, 0, new QTableWidgetItem(FromUtf8(CycleTypeText(type.Type))));
        cycleTypes_->setItem(row, 1, new QTableWidgetItem(FromUtf8(base::DecimalText(type.Count))));
        cycleTypes_->setItem(row, 2, new QTableWidgetItem(QString::number(type.Order)));
        cycleTypes_->setItem(row, 3, new QTableWidgetItem(FromUtf8(ParityText(type.Even))));
    }
    // One row more than there are orders, for the total. For n = 4 with the box off the orders are
    // 1, 2, 3 and 4 with 1, 9, 8 and 6 elements, so there are five rows.
    perOrder_->setRowCount(static_cast<int>(table.PerOrder.size()) + 1);
    int row = 0;
    for (const auto& [order, count] : table.PerOrder) {
        perOrder_->setItem(row, 0, new QTableWidgetItem(QString::number(order)));
        perOrder_->setItem(row, 1, new QTableWidgetItem(FromUtf8(base::DecimalText(count))));
        ++row;
    }
    // After the loop, row equals the number of orders and so is the extra last row: row 4 in that
    // example, with the total 24.
    perOrder_->setItem(row, 0, new QTableWidgetItem("in tutto"));
    perOrder_->setItem(row, 1, new QTableWidgetItem(FromUtf8(base::DecimalText(table.Total))));
}
