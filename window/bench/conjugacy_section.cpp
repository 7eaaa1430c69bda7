/*
 * Turns a list of x, y texts into the bench's conjugacy questions and shows each answer under its
 * pair. Describe appends the filled pairs to the bench and records in placed_ where each went.
 * Show uses those places to find the results, so it needs the bench that the last Describe filled.
 * Load rebuilds the list from a bench, and edits to a text or to the list raise edited.
 */
#include "window/bench/conjugacy_section.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>

#include "presentation/bench_fields.h"
#include "window/bench/entry_list.h"
#include "window/bench/field_panel.h"
#include "window/form_fields.h"

namespace bench = presentation::bench;

namespace {

class PairEntry : public QWidget {
public:
    PairEntry()
    {
        auto* form = new QFormLayout;
        form->setContentsMargins(0, 0, 0, 0);
        X = new QLineEdit;
        Y = new QLineEdit;
        for (QLineEdit* input : {X, Y})
            input->setClearButtonEnabled(true);
        AddLabelledField(*form, bench::X, X);
        AddLabelledField(*form, bench::Y, Y);
        static constexpr std::array monospace{bench::Alignment.Key};
        Answer = new FieldPanel(bench::ConjugacyPanel(), monospace);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 6);
        layout->addLayout(form);
        layout->addWidget(Answer);
    }

    QLineEdit* X;
    QLineEdit* Y;
    FieldPanel* Answer;
};

// The static cast holds because the factory given to the list makes nothing but PairEntry widgets.
PairEntry* EntryAt(EntryList& list, int index)
{
    return static_cast<PairEntry*>(list.Entry(index));
}

}  // namespace

ConjugacySection::ConjugacySection(QWidget* parent) : BenchSection(parent)
{
    list_ = new EntryList(
        [this] {
            auto* entry = new PairEntry;
            // Connected as each entry is made, so pairs added later report their edits too.
            for (QLineEdit* input : {entry->X, entry->Y})
                connect(input, &QLineEdit::textChanged, this, &ConjugacySection::edited);
            return entry;
        },
        "Aggiungi coppia", "Aggiunge una coppia x, y vuota in fondo");
    connect(list_, &EntryList::changed, this, &ConjugacySection::edited);
    list_->Add();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list_);
}

void ConjugacySection::Describe(workbench::Bench& bench)
{
    placed_.clear();
    for (int i = 0; i < list_->Count(); ++i) {
        const PairEntry* entry = EntryAt(*list_, i);
        // Only a pair blank on both sides is left out; one with a single side filled still goes to
        // the bench. Starting from no pairs, the entries blank, (a, b), (c, blank) give placed_ =
        // -1, 0, 1.
        if (entry->X->text().isEmpty() && entry->Y->text().isEmpty()) {
            placed_.push_back(-1);
            continue;
        }
        placed_.push_back(static_cast<int>(bench.Conjugacy.size()));
        bench.Conjugacy.push_back({entry->X->text().toStdString(), entry->Y->text().toStdString()});
    }
}

void ConjugacySection::Show(const workbench::Bench& bench, const workbench::BenchResults& results)
{
    // Bounded by both sizes, since an entry added after the last Describe has no place yet.
    for (int i = 0; i < list_->Count() && i < static_cast<int>(placed_.size()); ++i) {
        const int at = placed_[static_cast<std::size_t>(i)];
        // For -1 this wraps to a huge number, which the conditional below leaves unused.
        const auto index = static_cast<std::size_t>(at);
        EntryAt(*list_, i)->Answer->Show(
            at < 0 ? presentation::FieldList()
                   : bench::ConjugacyFields(bench.Conjugacy[index], results.Conjugacy[index]));
    }
}

void ConjugacySection::Load(const workbench::Bench& bench)
{
    // Blocks this section's own signals, so edited is not raised for each pair removed, added or
    // filled in. The caller has to evaluate once afterwards.
    const QSignalBlocker quiet(this);
    list_->Clear();
    for (const workbench::ConjugacyPair& pair : bench.Conjugacy) {
        auto* entry = static_cast<PairEntry*>(list_->Add());
        entry->X->setText(FromUtf8(pair.X));
        entry->Y->setText(FromUtf8(pair.Y));
    }
    // A bench without pairs still leaves one blank pair to type in.
    if (list_->Count() == 0)
        list_->Add();
}
