/*
 * Keeps the bench's named permutations in a table whose first three columns are input and whose
 * last four show answers. A user's change emits edited; the owner is then expected to read the
 * rows with Describe, evaluate them and hand the results back to Show, which matches them to table
 * rows by position. The loading_ flag silences edited while the class itself fills cells. Adding,
 * removing and loading rows also refresh the buttons, whose state depends on the row count, the
 * selection and the stored main product.
 */
#include "window/bench/rows_table.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "algebra/natural_order.h"
#include "algebra/permutation_text.h"
#include "presentation/bench_fields.h"
#include "window/form_fields.h"

namespace bench = presentation::bench;

namespace {

// The order must match the captions set in the constructor. The itemChanged handler also relies on
// it: columns up to DefinitionColumn are input, the later ones are answers.
enum Column {
    GeneratorColumn,
    NameColumn,
    DefinitionColumn,
    CanonicalColumn,
    OrderColumn,
    ParityColumn,
    TypeColumn
};

// A cell's editor that hands every keystroke to the table, so that the
// results follow the typing rather than the end of the edit.
class LiveDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        // The base delegate chooses the editor, and only a line edit is hooked. textEdited fires
        // for the user's typing and not when code sets the text. The const_cast is there because
        // createEditor is const while the signal commitData is not.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            connect(line, &QLineEdit::textEdited, this,
                    [this, line] { const_cast<LiveDelegate*>(this)->commitData(line); });
        return editor;
    }
};

QPushButton* Button(const presentation::Label& label)
{
    auto* button = new QPushButton(FromUtf8(label.Caption));
    DescribeField(*button, label);
    return button;
}

QTableWidgetItem* GeneratorItem(bool ticked)
{
    auto* item = new QTableWidgetItem;
    // Without ItemIsEditable the tick can be toggled, but the cell opens no text editor.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    item->setToolTip(FromUtf8(bench::Generator.Hint));
    return item;
}

QString CellText(const QTableWidget& table, int row, int column)
{
    // A cell without an item reads as empty text, which is the state of a row just inserted.
    const QTableWidgetItem* item = table.item(row, column);
    return item ? item->text() : QString();
}

// The first of a, b, c, ..., z, then a1, b1, ... that no row names.
QString FreeName(const QTableWidget& table)
{
    // With a, b and d taken the answer is c; with all of a to z taken it is a1. The search ends
    // because the table has finitely many rows.
    QStringList taken;
    for (int row = 0; row < table.rowCount(); ++row)
        taken << CellText(table, row, NameColumn);
    for (int round = 0;; ++round)
        for (char letter = 'a'; letter <= 'z'; ++letter) {
            QString name(QChar::fromLatin1(letter));
            if (round > 0)
                name += QString::number(round);
            if (!taken.contains(name))
                return name;
        }
}

}  // namespace

RowsTable::RowsTable(QWidget* parent) : QWidget(parent)
{
    // Seven columns, one for each value of Column.
    table_ = new QTableWidget(0, 7);
    DescribeField(*table_, bench::RowsSection);
    QStringList captions;
    for (const presentation::Label* column :
         {&bench::Generator, &bench::Name, &bench::Definition, &bench::Canonical, &bench::Order,
          &bench::Parity, &bench::CycleType})
        captions << FromUtf8(column->Caption);
    table_->setHorizontalHeaderLabels(captions);
    // The table does not take ownership of a delegate, so it is given the table as parent.
    table_->setItemDelegate(new LiveDelegate(table_));
    table_->horizontalHeader()->setSectionResizeMode(DefinitionColumn, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(CanonicalColumn, QHeaderView::Stretch);
    table_->verticalHeader()->setVisible(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    add_ = Button(bench::Add);
    remove_ = Button(bench::Remove);
    fromMain_ = Button(bench::FromMain);
    buttons_ = new QHBoxLayout;
    for (QPushButton* button : {add_, remove_, fromMain_})
        buttons_->addWidget(button);
    buttons_->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_, 1);
    layout->addLayout(buttons_);

    connect(add_, &QPushButton::clicked, this, [this] { AddRow(); });
    connect(remove_, &QPushButton::clicked, this, [this] {
        QList<int> rows;
        for (const QModelIndex& index : table_->selectionModel()->selectedRows())
            rows << index.row();
        // Rows are removed from the bottom up, because each removal shifts the rows below it. With
        // 1 and 3 selected, 3 goes first and 1 keeps its index.
        std::sort(rows.rbegin(), rows.rend());
        for (int row : rows)
            table_->removeRow(row);
        // removeRow does not raise itemChanged, so the change is announced here, once for the
        // whole selection.
        UpdateButtons();
        emit edited();
    });
    connect(fromMain_, &QPushButton::clicked, this, [this] {
        if (mainProduct_)
            AddRow(FromUtf8(algebra::CanonicalText(algebra::InNaturalOrder(*mainProduct_))));
    });
    // itemChanged fires for colours and tooltips as well as for text, hence the test on the column
    // besides the flag.
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // The answers' own cells change as they are shown.
        if (!loading_ && item->column() <= DefinitionColumn)
            emit edited();
    });
    connect(table_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { UpdateButtons(); });
    UpdateButtons();
}

void RowsTable::Describe(workbench::Bench& bench) const
{
    bool all = true;
    for (int row = 0; row < table_->rowCount(); ++row) {
        // Blank rows go in too, so that the bench's row i is the table's row i, as Show expects.
        // With rows a, b, c and only a and c ticked, Generators becomes a, c; with all three
        // ticked it is cleared.
        bench.Rows.push_back({CellText(*table_, row, NameColumn).toStdString(),
                              CellText(*table_, row, DefinitionColumn).toStdString()});
        const QTableWidgetItem* tick = table_->item(row, GeneratorColumn);
        if (tick && tick->checkState() == Qt::Checked)
            bench.Generators.push_back(bench.Rows.back().Name);
        else
            all = false;
    }
    if (all)
        bench.Generators.clear();
}

void RowsTable::Show(const workbench::Bench& bench, const workbench::BenchResults& results)
{
    loading_ = true;
    // Cells keep their items from one keystroke to the next: only a text
    // that changed is set, so the table lays out and repaints no more than
    // that.
    const auto set = [this](int row, int column, const QString& text, bool fault) {
        // Answer cells get their item the first time they are written, since Load and AddRow
        // create only the three input cells.
        QTableWidgetItem* item = table_->item(row, column);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            table_->setItem(row, column, item);
        }
        if (item->text() != text) {
            item->setText(text);
            // The tooltip repeats what a narrow column may cut off: a fault, or a text of more
            // than 40 characters.
            item->setToolTip(fault || text.size() > 40 ? text : QString());
        }
        const QBrush colour = palette().brush(fault ? QPalette::Disabled : QPalette::Active, QPalette::Text);
        if (item->foreground() != colour)
            item->setForeground(colour);
    };
    // Both bounds are needed, as the table and the results may differ in length; rows beyond the
    // results keep what they showed.
    for (int row = 0; row < table_->rowCount() && row < static_cast<int>(results.Rows.size()); ++row) {
        const auto index = static_cast<std::size_t>(row);
        const presentation::FieldList answer = bench::RowFields(bench.Rows[index], results.Rows[index]);
        const presentation::Field* fault = presentation::Find(answer, bench::Fault.Key);
        // A fault's message takes the place of all four answers, so its cell spans them; a row
        // that is valid again goes back to a span of 1.
        const int span = fault ? 4 : 1;
        if (table_->columnSpan(row, CanonicalColumn) != span)
            table_->setSpan(row, CanonicalColumn, 1, span);
        if (fault) {
            set(row, CanonicalColumn, FromUtf8(fault->Text), true);
            // The cells under the span are emptied, so that no old order, parity or type is left
            // in them.
            for (int column : {OrderColumn, ParityColumn, TypeColumn})
                set(row, column, QString(), false);
            continue;
        }
        const std::pair<int, const presentation::Label*> columns[] = {{CanonicalColumn, &bench::Canonical},
                                                                      {OrderColumn, &bench::Order},
                                                                      {ParityColumn, &bench::Parity},
                                                                      {TypeColumn, &bench::CycleType}};
        for (const auto& [column, label] : columns)
            set(row, column, FromUtf8(presentation::TextOf(answer, label->Key)), false);
    }
    loading_ = false;
}

void RowsTable::Load(const workbench::Bench& bench)
{
    loading_ = true;
    table_->setRowCount(0);
    for (const workbench::BenchRow& row : bench.Rows) {
        const int index = table_->rowCount();
        table_->insertRow(index);
        // An empty list of generators ticks every row. Otherwise the match is by name, so rows
        // sharing a listed name are all ticked.
        const bool generator =
            bench.Generators.empty() ||
            std::find(bench.Generators.begin(), bench.Generators.end(), row.Name) != bench.Generators.end();
        table_->setItem(index, GeneratorColumn, GeneratorItem(generator));
        table_->setItem(index, NameColumn, new QTableWidgetItem(FromUtf8(row.Name)));
        table_->setItem(index, DefinitionColumn, new QTableWidgetItem(FromUtf8(row.Definition)));
    }
    loading_ = false;
    // Unlike AddRow, Load does not emit edited; showing the answers to the new rows is left to the
    // caller.
    UpdateButtons();
}

void RowsTable::AddRow(const QString& definition)
{
    if (table_->rowCount() >= static_cast<int>(workbench::MaxBenchRows))
        return;
    // Without the flag, each input cell set below would emit edited while the row is still half
    // filled.
    loading_ = true;
    const int row = table_->rowCount();
    table_->insertRow(row);
    table_->setItem(row, GeneratorColumn, GeneratorItem(true));
    // The new row is already in the table but has no name item yet, so it reads as empty and takes
    // no letter.
    table_->setItem(row, NameColumn, new QTableWidgetItem(FreeName(*table_)));
    table_->setItem(row, DefinitionColumn, new QTableWidgetItem(definition));
    loading_ = false;
    UpdateButtons();
    emit edited();
    // The new definition becomes the current cell, and since any key starts an edit the user can
    // type at once.
    table_->setCurrentCell(row, DefinitionColumn);
}

void RowsTable::SetMainProduct(const algebra::Permutation& product)
{
    mainProduct_ = product;
    UpdateButtons();
}

void RowsTable::UpdateButtons()
{
    // add_ must be set first, because the state of fromMain_ is derived from it two lines below.
    add_->setEnabled(table_->rowCount() < static_cast<int>(workbench::MaxBenchRows));
    remove_->setEnabled(table_->selectionModel()->hasSelection());
    fromMain_->setEnabled(mainProduct_.has_value() && add_->isEnabled());
}

void RowsTable::AddToButtonLine(QWidget* widget)
{
    // The stretch was added after the three buttons, so whatever is appended now ends up to the
    // right of it.
    buttons_->addWidget(widget);
}
