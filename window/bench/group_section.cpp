/*
 * Shows the group generated by the bench's rows: a panel of answers on the left, its Cayley table
 * on the right. The widgets are built once; each later call evaluates the group from the bench and
 * its results, then refills the panel, the rule above the table, the model and the CSV text. The
 * copy button only reads that stored text, so it gives the table last shown.
 */
#include "window/bench/group_section.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>
#include <array>

#include "presentation/group_fields.h"
#include "window/bench/cayley_model.h"
#include "window/bench/field_panel.h"
#include "window/form_fields.h"

namespace group = presentation::group;

GroupSection::GroupSection(QWidget* parent) : BenchSection(parent)
{
    fields_ = new FieldPanel(group::AnswerPanel());
    auto* fieldsArea = new QScrollArea;
    fieldsArea->setWidget(fields_);
    fieldsArea->setWidgetResizable(true);
    fieldsArea->setFrameShape(QFrame::NoFrame);

    rule_ = new QLabel;
    rule_->setWordWrap(true);
    // A view does not own its model, so the section is made its parent.
    model_ = new CayleyModel(this);
    cayley_ = new QTableView;
    cayley_->setModel(model_);
    DescribeField(*cayley_, group::Cayley);
    cayley_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Entries are short names: narrow columns show more of the table.
    for (QHeaderView* header : {cayley_->horizontalHeader(), cayley_->verticalHeader()}) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        // Room for a three-character name plus 12 pixels of margin.
        header->setDefaultSectionSize(cayley_->fontMetrics().horizontalAdvance("a12") + 12);
        // Zero lifts the style's own lower bound on the section size.
        header->setMinimumSectionSize(0);
    }
    // The loop gave both headers a column's width, but on the vertical header a section's size is
    // a row's height, so it is set again here.
    cayley_->verticalHeader()->setDefaultSectionSize(cayley_->fontMetrics().height() + 6);
    rule_->setBuddy(cayley_);
    copyCsv_ = new QPushButton(FromUtf8(group::CopyCsv.Caption));
    DescribeField(*copyCsv_, group::CopyCsv);
    connect(copyCsv_, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(csv_); });

    auto* table = new QWidget;
    auto* tableLayout = new QVBoxLayout(table);
    tableLayout->setContentsMargins(0, 0, 0, 0);
    auto* caption = new QLabel(FromUtf8(group::Cayley.Caption));
    caption->setToolTip(FromUtf8(group::Cayley.Hint));
    tableLayout->addWidget(caption);
    tableLayout->addWidget(rule_);
    tableLayout->addWidget(cayley_, 1);
    tableLayout->addWidget(copyCsv_, 0, Qt::AlignLeft);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(fieldsArea);
    splitter->addWidget(table);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
}

void GroupSection::Show(const workbench::Bench& bench, const workbench::BenchResults& results)
{
    const workbench::BenchGroup answer =
        workbench::EvaluateBenchGroup(bench, results, workbench::GeneratorNames(bench));
    fields_->Show(group::GroupFields(answer, bench.Expressions));
    // Without a view the rule and the CSV become empty and the button is disabled, so nothing of
    // an earlier group stays behind.
    std::optional<group::CayleyView> view = group::CayleyOf(answer, bench.Reading);
    rule_->setText(view ? FromUtf8(view->Rule) : QString());
    csv_ = view ? FromUtf8(group::CayleyCsv(*view)) : QString();
    copyCsv_->setEnabled(view.has_value());
    // The view is moved away last, after the rule, the CSV and the button's state have been taken
    // from it.
    model_->SetTable(std::move(view));
}
