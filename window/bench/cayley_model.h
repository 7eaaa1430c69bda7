#pragma once

#include <QAbstractTableModel>
#include <optional>

#include "presentation/group_fields.h"

// The Cayley table of a small group for a table view: each entry and each
// header the element's name, its canonical form as the tooltip, a colour
// per element as the background. Setting a new table resets the model
// once, instead of building a widget item per entry.
class CayleyModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The table to show; nothing empties the view.
    void SetTable(std::optional<presentation::group::CayleyView> view);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    // The index of name among the elements.
    int IndexOf(const std::string& name) const;

    std::optional<presentation::group::CayleyView> view_;
};
