/*
 * Edits a list of expressions, shows each one's answer and status, and offers the result to the
 * main window. Describe appends the texts that are not empty and records their places, which Show
 * uses to match entries with results, so Show must follow the Describe that filled its bench. Show
 * also stores the canonical form in the entry's Value, which enables both buttons and is what Copy
 * sends. Expand works instead from the text and the bench as they are when it is clicked.
 */
#include "window/bench/expressions_section.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "presentation/bench_fields.h"
#include "window/bench/entry_list.h"
#include "window/bench/field_panel.h"
#include "window/form_fields.h"

namespace bench = presentation::bench;

namespace {

// One expression: its text, its answer and the copy button.
class ExpressionEntry : public QWidget {
public:
    ExpressionEntry()
    {
        auto* form = new QFormLayout;
        form->setContentsMargins(0, 0, 0, 0);
        Input = new QLineEdit;
        Input->setClearButtonEnabled(true);
        AddLabelledField(*form, bench::Expression, Input);
        Answer = new FieldPanel(bench::ExpressionPanel());
        Copy = new QPushButton(FromUtf8(bench::CopyToMain.Caption));
        DescribeField(*Copy, bench::CopyToMain);
        Expand = new QPushButton(FromUtf8(bench::Expand.Caption));
        DescribeField(*Expand, bench::Expand);
        // Nothing can be copied or expanded until Show has stored a canonical form.
        for (QPushButton* button : {Copy, Expand})
            button->setEnabled(false);
        Note = new QLabel;
        Note->setWordWrap(true);
        Note->hide();
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(Copy);
        buttons->addWidget(Expand);
        buttons->addStretch();
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 6);
        layout->addLayout(form);
        layout->addWidget(Answer);
        layout->addLayout(buttons);
        layout->addWidget(Note);
    }

    QLineEdit* Input;
    FieldPanel* Answer;
    QPushButton* Copy;
    QPushButton* Expand;
    QLabel* Note;   // why the expression could not be written out
    QString Value;  // the canonical form, while the expression has one
};

// The static cast holds because the list's factory makes only ExpressionEntry widgets.
ExpressionEntry* EntryAt(EntryList& list, int index)
{
    return static_cast<ExpressionEntry*>(list.Entry(index));
}

}  // namespace

ExpressionsSection::ExpressionsSection(QWidget* parent) : BenchSection(parent)
{
    list_ = new EntryList(
        [this] {
            auto* entry = new ExpressionEntry;
            connect(entry->Input, &QLineEdit::textChanged, this, &ExpressionsSection::edited);
            // Capturing the bare entry pointer works because entry owns the button: when the entry
            // is deleted, the button and this connection go with it.
            connect(entry->Copy, &QPushButton::clicked, this, [this, entry] {
                if (!entry->Value.isEmpty())
                    emit copyToMainRequested(entry->Value);
            });
            connect(entry->Expand, &QPushButton::clicked, this, [this, entry] {
                // bench_ is a callable that may be unset, and then the click does nothing.
                if (!bench_)
                    return;
                const base::Outcome<std::string> cycles =
                    bench::ExpansionText(bench_(), entry->Input->text().toStdString());
                // Shown on failure and hidden on success, so an old message disappears once a
                // later attempt works.
                entry->Note->setVisible(!cycles);
                if (!cycles) {
                    entry->Note->setText(FromUtf8(cycles.Error().Message));
                    return;
                }
                emit copyToMainRequested(FromUtf8(*cycles));
            });
            return entry;
        },
        "Aggiungi espressione", "Aggiunge un'espressione vuota in fondo");
    connect(list_, &EntryList::changed, this, &ExpressionsSection::edited);
    list_->Add();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
}

void ExpressionsSection::Describe(workbench::Bench& bench)
{
    placed_.clear();
    for (int i = 0; i < list_->Count(); ++i) {
        const QString text = EntryAt(*list_, i)->Input->text();
        if (text.isEmpty()) {
            // Keeps placed_ in step with the list. For the texts a, blank, b and a bench without
            // expressions, placed_ becomes 0, -1, 1 while the bench holds two.
            placed_.push_back(-1);
            continue;
        }
        placed_.push_back(static_cast<int>(bench.Expressions.size()));
        bench.Expressions.push_back(text.toStdString());
    }
}

void ExpressionsSection::Show(const workbench::Bench& bench, const workbench::BenchResults& results)
{
    // Stops at the shorter of the two, since an entry added after the last Describe has no place
    // to look up.
    for (int i = 0; i < list_->Count() && i < static_cast<int>(placed_.size()); ++i) {
        ExpressionEntry* entry = EntryAt(*list_, i);
        const int at = placed_[static_cast<std::size_t>(i)];
        if (at < 0) {
            entry->Answer->Show({});
            // Clearing the old form also turns both buttons off below, so a blanked entry cannot
            // send its previous result.
            entry->Value.clear();
        } else {
            const auto index = static_cast<std::size_t>(at);
            presentation::FieldList answer =
                bench::ExpressionFields(bench.Expressions[index], results.Expressions[index]);
            // The status is worded from the fields already in answer, so it has to be added after
            // them.
            answer.emplace_back(bench::Status, bench::StatusText(answer));
            entry->Answer->Show(answer);
            // An empty text here leaves both buttons disabled.
            entry->Value = FromUtf8(presentation::TextOf(answer, bench::Canonical.Key));
        }
        entry->Copy->setEnabled(!entry->Value.isEmpty());
        entry->Expand->setEnabled(!entry->Value.isEmpty());
        // The note reports on an earlier click of Expand, and the expression or the rows it uses
        // may have changed since, so a new answer hides it.
        entry->Note->hide();
    }
}

void ExpressionsSection::Load(const workbench::Bench& bench)
{
    // Rebuilding the list would otherwise raise edited for each entry added and each text set; the
    // caller evaluates once when loading is done.
    const QSignalBlocker quiet(this);
    list_->Clear();
    for (const std::string& text : bench.Expressions)
        static_cast<ExpressionEntry*>(list_->Add())->Input->setText(FromUtf8(text));
    // A bench without expressions still leaves one blank entry to type in.
    if (list_->Count() == 0)
        list_->Add();
}
