/*
 * Fills two tables from a degree and a tick that restricts the count to the alternating group: one
 * row per cycle type, and the number of elements per order with a total at the foot. A change in
 * either control recomputes both tables through ShowTypes. The constructor does not fill them, so
 * they stay without rows until ShowTypes is called or a control changes.
 */
#include "window/bench/cycle_types_section.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>

#include "base/integer.h"
#include "presentation/cycle_types_report.h"
#include "window/form_fields.h"

namespace types = presentation::cycle_types;

namespace {

QTableWidget* Table(std::initializer_list<const presentation::Label*> columns)
{
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()));
    QStringList captions;
    for (const presentation::Label* column : columns)
        captions << FromUtf8(column->Caption);
    table->setHorizontalHeaderLabels(captions);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->setVisible(false);
    return table;
}

// The table owns its items and deletes the one being replaced, so refilling a cell does not leak
// the old item.
void SetCell(QTableWidget& table, int row, int column, const std::string& text)
{
    table.setItem(row, column, new QTableWidgetItem(FromUtf8(text)));
}

}  // namespace

CycleTypesSection::CycleTypesSection(QWidget* parent) : BenchSection(parent)
{
    auto* form = new QFormLayout(this);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    degree_ = new QSpinBox;
    degree_->setRange(static_cast<int>(groups::MinCycleTypeDegree),
                      static_cast<int>(groups::MaxCycleTypeDegree));
    // Set before the signals are connected below, so the starting value does not trigger a
    // computation.
    degree_->setValue(4);
    AddLabelledField(*form, types::Degree(), degree_);
    onlyAlternating_ = new QCheckBox(FromUtf8(types::OnlyAlternating.Caption));
    DescribeField(*onlyAlternating_, types::OnlyAlternating);
    form->addRow(onlyAlternating_);
    types_ = Table({&types::Type, &types::Count, &types::Order, &types::Parity});
    types_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    AddLabelledField(*form, types::Types, types_);
    perOrder_ = Table({&types::Order, &types::Count});
    AddLabelledField(*form, types::PerOrder, perOrder_);
    connect(degree_, &QSpinBox::valueChanged, this, [this] { ShowTypes(); });
    connect(onlyAlternating_, &QCheckBox::toggled, this, [this] { ShowTypes(); });
}

void CycleTypesSection::ShowTypes()
{
    const groups::CycleTypeTable table = groups::CycleTypesOfSymmetric(
        static_cast<std::uint32_t>(degree_->value()), onlyAlternating_->isChecked());
    const auto rows = types::RowTexts(table);
    // Shrinking drops the surplus rows; the cells that remain are overwritten below. The four
    // columns follow the order of the headings given in the constructor.
    types_->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < types_->rowCount(); ++row)
        for (int column = 0; column < 4; ++column)
            SetCell(*types_, row, column,
                    rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    // One row more than there are orders, for the total. After the loop, row equals
    // PerOrder.size(), which is that last row. For S_4 the orders 1, 2, 3, 4 have 1, 9, 8, 6
    // elements in rows 0 to 3, and the total 24 goes in row 4.
    perOrder_->setRowCount(static_cast<int>(table.PerOrder.size()) + 1);
    int row = 0;
    for (const auto& [order, count] : table.PerOrder) {
        SetCell(*perOrder_, row, 0, std::to_string(order));
        SetCell(*perOrder_, row, 1, base::DecimalText(count));
        ++row;
    }
    SetCell(*perOrder_, row, 0, std::string(types::InAll));
    SetCell(*perOrder_, row, 1, base::DecimalText(table.Total));
}
