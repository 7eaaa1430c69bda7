/*
 * Serves a group's multiplication table to a Qt view straight from the stored names, entries and
 * forms. SetTable swaps the whole table inside a model reset, after which the view asks for size,
 * cells and headers again. An entry holds an element's name, and that name's position in Names
 * selects both its form and its colour.
 */
#include "window/bench/cayley_model.h"

#include <QColor>
#include <algorithm>

#include "window/form_fields.h"

void CayleyModel::SetTable(std::optional<presentation::group::CayleyView> view)
{
    // Comparing has_value first means view_ is dereferenced only when both tables are present; two
    // absent tables also count as the same.
    if (view_.has_value() == view.has_value() &&
        (!view ||
         (view_->Names == view->Names && view_->Entries == view->Entries && view_->Forms == view->Forms)))
        return;  // the same table: nothing to lay out again
    beginResetModel();
    view_ = std::move(view);
    endResetModel();
}

int CayleyModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !view_ ? 0 : static_cast<int>(view_->Names.size());
}

int CayleyModel::columnCount(const QModelIndex& parent) const
{
    return rowCount(parent);
}

// Needs a table in view_. A name not in Names would give Names.size(), so data relies on entries
// being listed names before it indexes Forms.
int CayleyModel::IndexOf(const std::string& name) const
{
    return static_cast<int>(std::find(view_->Names.begin(), view_->Names.end(), name) - view_->Names.begin());
}

QVariant CayleyModel::data(const QModelIndex& index, int role) const
{
    if (!view_ || !index.isValid())
        return {};
    const std::string& name =
        view_->Entries[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return FromUtf8(name);
    case Qt::ToolTipRole:
        return FromUtf8(name + " = " + view_->Forms[static_cast<std::size_t>(IndexOf(name))]);
    case Qt::TextAlignmentRole:
        return Qt::AlignCenter;
    case Qt::BackgroundRole: {
        // A light tint per element, so that a row or column's pattern shows;
        // the identity stays plain.
        const int element = IndexOf(name);
        if (element == 0)
            return {};
        // Steps of 137 degrees keep consecutive elements' hues apart: element 1 gets 137, element
        // 2 gets 274, element 3 gets 411 % 360 = 51.
        return QColor::fromHsv((element * 137) % 360, 40, 255);
    }
    case Qt::ForegroundRole:
        // The tints are light whatever the palette, so text on them is fixed to black; the
        // untinted identity keeps the view's own colour.
        return IndexOf(name) == 0 ? QVariant() : QVariant(QColor(Qt::black));
    default:
        return {};
    }
}

QVariant CayleyModel::headerData(int section, Qt::Orientation, int role) const
{
    if (!view_ || section < 0 || section >= static_cast<int>(view_->Names.size()))
        return {};
    const auto element = static_cast<std::size_t>(section);
    if (role == Qt::DisplayRole)
        return FromUtf8(view_->Names[element]);
    if (role == Qt::ToolTipRole)
        return FromUtf8(view_->Names[element] + " = " + view_->Forms[element]);
    return {};
}
