#pragma once

#include <QWidget>
#include <functional>
#include <vector>

class QPushButton;
class QVBoxLayout;

// A list of entries of one kind (expressions, conjugacy pairs, equations),
// each its own widget with a button that removes it, and a button at the
// foot that adds one. The list says when its entries change; what an entry
// holds is its own widget's business.
class EntryList : public QWidget {
    Q_OBJECT

public:
    // make builds one entry's widget; addCaption and addHint name the add
    // button.
    EntryList(std::function<QWidget*()> make, const QString& addCaption, const QString& addHint,
              QWidget* parent = nullptr);

    int Count() const { return static_cast<int>(entries_.size()); }
    QWidget* Entry(int index) const { return entries_[static_cast<std::size_t>(index)]; }

    // Appends an entry and gives it.
    QWidget* Add();
    // Removes every entry.
    void Clear();

signals:
    // An entry was added or removed.
    void changed();

private:
    void Remove(QWidget* entry);

    std::function<QWidget*()> make_;
    std::vector<QWidget*> entries_;
    QVBoxLayout* column_;
};
