/*
 * Keeps a scrolling column of widgets built by a supplied factory, with an add button below. Each
 * made widget is wrapped in a row with its own remove button; entries_ holds the made widgets, not
 * the rows, and a row is found as its content's parent. Adding, removing and clearing emit changed
 * once entries_ is up to date, so a slot may read the list at once.
 */
#include "window/bench/entry_list.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

EntryList::EntryList(std::function<QWidget*()> make, const QString& addCaption, const QString& addHint,
                     QWidget* parent)
    : QWidget(parent), make_(std::move(make))
{
    auto* inner = new QWidget;
    column_ = new QVBoxLayout(inner);
    // Stays the column's last item: with two entries count() is 3, so Add inserts at index 2, just
    // before it.
    column_->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setWidget(inner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    auto* add = new QPushButton(addCaption);
    add->setAccessibleName(addCaption);
    add->setToolTip(addHint);
    connect(add, &QPushButton::clicked, this, [this] { Add(); });
    auto* foot = new QHBoxLayout;
    foot->addWidget(add);
    foot->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll, 1);
    layout->addLayout(foot);
}

QWidget* EntryList::Add()
{
    QWidget* content = make_();
    auto* entry = new QWidget;
    auto* row = new QHBoxLayout(entry);
    row->setContentsMargins(0, 0, 0, 0);
    // The layout is installed on entry, so this makes entry the parent of content, the link Clear
    // and Remove depend on.
    row->addWidget(content, 1);
    auto* remove = new QPushButton("Togli");
    remove->setAccessibleName("Togli");
    remove->setToolTip("Toglie questa voce");
    row->addWidget(remove, 0, Qt::AlignTop);
    connect(remove, &QPushButton::clicked, this, [this, entry] { Remove(entry); });
    // Separated by a line, above the stretch that keeps them at the top.
    column_->insertWidget(column_->count() - 1, entry);
    entries_.push_back(content);
    emit changed();
    return content;
}

void EntryList::Clear()
{
    for (QWidget* content : entries_)
        delete content->parentWidget();
    entries_.clear();
    emit changed();
}

void EntryList::Remove(QWidget* entry)
{
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [entry](QWidget* content) { return content->parentWidget() == entry; });
    if (found == entries_.end())
        return;
    entries_.erase(found);
    // Deferred because this runs inside the clicked signal of a button that entry owns, and
    // deleting at once would destroy the sender while it is still emitting. Hiding takes the row
    // out of view meanwhile.
    entry->deleteLater();
    entry->hide();
    emit changed();
}
