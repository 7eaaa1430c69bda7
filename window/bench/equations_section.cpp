/*
 * Collects equations p x r = q and x^k = q in two lists side by side and shows each one's solution
 * or fault beneath it. Both kinds share the bench's single Equations vector: Describe appends the
 * products first and the roots after them, noting each entry's index there. Show finds the answers
 * through those indexes, so it needs the bench that Describe last filled. Load splits the vector
 * back into the two lists by kind.
 */
#include "window/bench/equations_section.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <array>

#include "presentation/bench_fields.h"
#include "window/bench/entry_list.h"
#include "window/bench/field_panel.h"
#include "window/form_fields.h"

namespace bench = presentation::bench;

namespace {

// One equation's inputs, captioned by labels, and its answer.
class EquationEntry : public QWidget {
public:
    explicit EquationEntry(std::initializer_list<const presentation::Label*> inputs)
    {
        auto* form = new QFormLayout;
        form->setContentsMargins(0, 0, 0, 0);
        // Inputs keeps the order of the labels, and the section reads fields by position: 0, 1, 2
        // are p, r, q in a product, and 0, 1 are k and q in a root.
        for (const presentation::Label* label : inputs) {
            auto* input = new QLineEdit;
            input->setClearButtonEnabled(true);
            AddLabelledField(*form, *label, input);
            Inputs.push_back(input);
        }
        Answer = new FieldPanel(bench::EquationPanel());
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 6);
        layout->addLayout(form);
        layout->addWidget(Answer);
    }

    std::string Text(std::size_t input) const { return Inputs[input]->text().toStdString(); }

    std::vector<QLineEdit*> Inputs;
    FieldPanel* Answer;
};

// Both factories make EquationEntry widgets, so the static cast holds for either list.
EquationEntry* EntryAt(EntryList& list, int index)
{
    return static_cast<EquationEntry*>(list.Entry(index));
}

// Frames a list under its label's caption. The layout is installed on the box, so the list becomes
// the box's child.
QGroupBox* Box(const presentation::Label& label, EntryList* list)
{
    auto* box = new QGroupBox(FromUtf8(label.Caption));
    box->setAccessibleName(FromUtf8(label.Caption));
    box->setToolTip(FromUtf8(label.Hint));
    (new QVBoxLayout(box))->addWidget(list);
    return box;
}

}  // namespace

EquationsSection::EquationsSection(QWidget* parent) : BenchSection(parent)
{
    const auto make = [this](std::initializer_list<const presentation::Label*> inputs) {
        auto* entry = new EquationEntry(inputs);
        for (QLineEdit* input : entry->Inputs)
            connect(input, &QLineEdit::textChanged, this, &EquationsSection::edited);
        return entry;
    };
    // The factories copy make, because the lists keep them and call them after this constructor,
    // and its local variables, are gone.
    products_ = new EntryList(
        [make] {
            return make({&bench::P, &bench::R, &bench::Q});
        },
        "Aggiungi equazione", "Aggiunge un'equazione p x r = q vuota in fondo");
    roots_ = new EntryList(
        [make] {
            EquationEntry* entry = make({&bench::K, &bench::Q});
            // The inputs are already connected, so this raises edited before the entry is in the
            // list; the changed signal from Add raises it again once the entry is there.
            entry->Inputs[0]->setText("2");
            return entry;
        },
        "Aggiungi equazione", "Aggiunge un'equazione x^k = q in fondo, con k = 2");
    for (EntryList* list : {products_, roots_}) {
        connect(list, &EntryList::changed, this, &EquationsSection::edited);
        list->Add();
    }
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(Box(bench::ProductEquation, products_));
    layout->addWidget(Box(bench::RootEquation, roots_));
}

void EquationsSection::Describe(workbench::Bench& bench)
{
    productsPlaced_.clear();
    for (int i = 0; i < products_->Count(); ++i) {
        const EquationEntry* entry = EntryAt(*products_, i);
        workbench::BenchEquation equation{.Kind = workbench::BenchEquation::Kind::Product,
                                          .P = entry->Text(0),
                                          .R = entry->Text(1),
                                          .Q = entry->Text(2)};
        // A product with any field filled is sent to the bench, so that an incomplete one gets an
        // answer too; only a wholly blank one is skipped.
        const bool empty = equation.P.empty() && equation.R.empty() && equation.Q.empty();
        // Taken before the push, when the size is the index the equation is about to get. On a
        // bench without equations, the entries filled, blank, filled get 0, -1, 1.
        productsPlaced_.push_back(empty ? -1 : static_cast<int>(bench.Equations.size()));
        if (!empty)
            bench.Equations.push_back(std::move(equation));
    }
    // Roots go on counting in the same vector: after two products, the first root held gets place
    // 2.
    rootsPlaced_.clear();
    for (int i = 0; i < roots_->Count(); ++i) {
        const EquationEntry* entry = EntryAt(*roots_, i);
        const std::optional<std::int64_t> k = bench::ReadExponent(entry->Text(0));
        // A new root already has k = 2, so k alone does not show that an entry is in use; q must
        // be filled as well, and k must read as an integer.
        const bool held = k && !entry->Text(1).empty();
        rootsPlaced_.push_back(held ? static_cast<int>(bench.Equations.size()) : -1);
        if (held)
            bench.Equations.push_back({.Kind = workbench::BenchEquation::Kind::Root,
                                       .P = {},
                                       .R = {},
                                       .Q = entry->Text(1),
                                       .K = *k});
    }
}

void EquationsSection::Show(const workbench::Bench& bench, const workbench::BenchResults& results)
{
    const auto show = [&](EntryList& list, const std::vector<int>& placed) {
        // An entry added since the last Describe has no place yet and is passed over.
        for (int i = 0; i < list.Count() && i < static_cast<int>(placed.size()); ++i) {
            EquationEntry* entry = EntryAt(list, i);
            const int at = placed[static_cast<std::size_t>(i)];
            presentation::FieldList answer;
            if (at >= 0) {
                const auto index = static_cast<std::size_t>(at);
                answer = bench::EquationFields(bench.Equations[index], results.Equations[index]);
            } else if (&list == roots_ && !entry->Text(1).empty()) {
                // A root with q filled is left out of the bench only when its k cannot be read, so
                // the fault is worded here instead of coming from the results. Other entries
                // without a place get an empty answer, which replaces the earlier one.
                answer.emplace_back(bench::Fault, bench::ExponentFault());
            }
            entry->Answer->Show(answer);
        }
    };
    show(*products_, productsPlaced_);
    show(*roots_, rootsPlaced_);
}

void EquationsSection::Load(const workbench::Bench& bench)
{
    // Keeps edited quiet while both lists are rebuilt, so listeners do not evaluate a half-loaded
    // bench; evaluating is left to the caller.
    const QSignalBlocker quiet(this);
    products_->Clear();
    roots_->Clear();
    for (const workbench::BenchEquation& equation : bench.Equations) {
        // Order is kept within each kind but not between kinds: a bench holding a root and then a
        // product is described back as the product and then the root.
        if (equation.Kind == workbench::BenchEquation::Kind::Product) {
            auto* entry = static_cast<EquationEntry*>(products_->Add());
            entry->Inputs[0]->setText(FromUtf8(equation.P));
            entry->Inputs[1]->setText(FromUtf8(equation.R));
            entry->Inputs[2]->setText(FromUtf8(equation.Q));
        } else {
            auto* entry = static_cast<EquationEntry*>(roots_->Add());
            // Replaces the 2 that the factory put in.
            entry->Inputs[0]->setText(QString::number(equation.K));
            entry->Inputs[1]->setText(FromUtf8(equation.Q));
        }
    }
    // Each list keeps at least one entry: a blank product, or a root with k = 2.
    for (EntryList* list : {products_, roots_})
        if (list->Count() == 0)
            list->Add();
}
