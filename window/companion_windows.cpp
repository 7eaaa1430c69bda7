/*
 * Ties the main window's keys, context menus and events to five companion windows, each built at
 * its first opening and then reused. Results of a run enter through ShowRun, which passes them to
 * the windows that exist and stores them for the details window and the bench while these do not;
 * opening either one hands over what was stored. A single event filter, installed on the main
 * window, the picture and each companion as it is made, handles the double-click, Esc and the
 * closing of everything together.
 */
#include "window/companion_windows.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QShortcut>

#include "window/bench/bench_window.h"
#include "window/companion_placement.h"
#include "window/details_window.h"
#include "window/guide_window.h"
#include "window/practice_window.h"
#include "window/source_line_edit.h"
#include "window/verification_window.h"

using namespace algebra;

namespace {

// Shows window beside the main window, or brings it to the front where it
// already is.
void Open(QWidget& window, const QWidget& form)
{
    // A window already on screen stays where the user has put it; one that was closed is placed
    // anew.
    if (!window.isVisible())
        PlaceBeside(window, form);
    window.show();
    window.raise();
    window.activateWindow();
}

// Shows a context menu built on demand, deleted once closed.
void Popup(QMenu* menu, const QPoint& globalPosition)
{
    // popup() returns at once while the menu is still open, so the menu cannot be deleted by the
    // caller and has to delete itself.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPosition);
}

}  // namespace

CompanionWindows::CompanionWindows(QWidget& form, SourceLineEdit& input,
                                   const std::vector<QLineEdit*>& outputs, QPlainTextEdit& steps,
                                   QWidget& picture)
    : form_(form), picture_(picture), input_(input)
{
    // The shortcuts are children of the main window and, with the default context, work while that
    // window is active. The connections name this object as receiver, so they end with it.
    auto* details = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_D), &form);
    connect(details, &QShortcut::activated, this, &CompanionWindows::OpenDetails);
    auto* bench = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_B), &form);
    connect(bench, &QShortcut::activated, this, &CompanionWindows::OpenBench);
    auto* verification = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), &form);
    connect(verification, &QShortcut::activated, this, &CompanionWindows::OpenVerification);
    auto* practice = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_T), &form);
    connect(practice, &QShortcut::activated, this, &CompanionWindows::OpenPractice);
    auto* help = new QShortcut(Qt::Key_F1, &form);
    connect(help, &QShortcut::activated, this, &CompanionWindows::OpenGuide);

    connect(&input, &SourceLineEdit::contextMenuAboutToShow, this,
            [this](QMenu* menu) { AddDetailsEntry(*menu); });
    // The output fields keep their standard menus, with the entry on top.
    for (QLineEdit* output : outputs) {
        // With this policy the field emits a signal instead of showing its own menu. The standard
        // menu created in answer belongs to the caller, and Popup sees to its deletion.
        output->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(output, &QWidget::customContextMenuRequested, this, [this, output](const QPoint& position) {
            QMenu* menu = output->createStandardContextMenu();
            AddDetailsEntry(*menu);
            Popup(menu, output->mapToGlobal(position));
        });
    }
    steps.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&steps, &QWidget::customContextMenuRequested, this, [this, &steps](const QPoint& position) {
        // The position, in the viewport, only decides the entries for links,
        // which plain text has none of.
        QMenu* menu = steps.createStandardContextMenu(position);
        AddDetailsEntry(*menu);
        // A scroll area reports the position in its viewport's coordinates, so it is the viewport
        // that maps it; mapping from the widget would be off by its frame.
        Popup(menu, steps.viewport()->mapToGlobal(position));
    });

    picture.installEventFilter(this);
    form.installEventFilter(this);
}

// Defined here, where the window classes are complete: the header only declares them, and
// unique_ptr needs the full type to delete them.
CompanionWindows::~CompanionWindows() = default;

void CompanionWindows::ShowRun(const QString& status, std::optional<ProductReadings> accepted)
{
    if (accepted) {
        // The text is read from the field now, not passed in, so ShowRun must be called while the
        // field still holds what the run analysed.
        acceptedText_ = input_.text();
        if (details_)
            details_->SetProductText(acceptedText_);
        // The bench takes its permutation before accepted is moved from further down; the order of
        // the two steps matters.
        if (bench_)
            bench_->SetMainProduct(accepted->RightToLeft);
        else
            lastAccepted_ = accepted->RightToLeft;
    }
    if (details_) {
        details_->ShowRun(status, std::move(accepted));
        return;
    }
    // The status is replaced at each run, the product only by a newly accepted one. After a good
    // run and then a refused one, the details window opens with the latest status and the earlier
    // product.
    status_ = status;
    if (accepted)
        accepted_ = std::move(accepted);
}

void CompanionWindows::OpenDetails()
{
    if (!details_) {
        details_ = std::make_unique<DetailsWindow>();
        details_->installEventFilter(this);
        connect(details_.get(), &DetailsWindow::helpRequested, this, &CompanionWindows::OpenGuide);
        details_->ShowRun(status_, std::move(accepted_));
        details_->SetProductText(acceptedText_);
        // Moving from an optional does not empty it, hence the explicit reset. From here on
        // ShowRun passes runs straight to the window.
        accepted_.reset();
    }
    Open(*details_, form_);
}

void CompanionWindows::OpenBench()
{
    if (!bench_) {
        bench_ = std::make_unique<BenchWindow>();
        bench_->installEventFilter(this);
        connect(bench_.get(), &BenchWindow::helpRequested, this, [this] {
            // OpenGuide comes first because it creates guide_, which is null until then and is
            // dereferenced on the next line.
            OpenGuide();
            guide_->ShowSection("Il banco delle permutazioni");
        });
        connect(bench_.get(), &BenchWindow::copyToMainRequested, this, [this](const QString& cycles) {
            input_.setText(cycles);
            form_.raise();
            form_.activateWindow();
        });
        if (lastAccepted_)
            bench_->SetMainProduct(*lastAccepted_);
        // No longer needed: with bench_ set, ShowRun gives it later products directly.
        lastAccepted_.reset();
    }
    Open(*bench_, form_);
}

// The bench source looks at bench_ each time it is called, so the two windows can be opened in
// either order; before the bench is made, it yields an empty-constructed Bench.
void CompanionWindows::OpenVerification()
{
    if (!verification_) {
        verification_ = std::make_unique<VerificationWindow>();
        verification_->installEventFilter(this);
        connect(verification_.get(), &VerificationWindow::helpRequested, this, [this] {
            OpenGuide();
            guide_->ShowSection("Verifica");
        });
        // The task may name the bench's rows, while the bench is open.
        verification_->SetBenchSource([this] { return bench_ ? bench_->Bench() : workbench::Bench(); });
    }
    Open(*verification_, form_);
}

void CompanionWindows::OpenPractice()
{
    if (!practice_) {
        practice_ = std::make_unique<PracticeWindow>();
        practice_->installEventFilter(this);
        connect(practice_.get(), &PracticeWindow::helpRequested, this, [this] {
            OpenGuide();
            guide_->ShowSection("Esercizi");
        });
    }
    Open(*practice_, form_);
}

void CompanionWindows::OpenGuide()
{
    if (!guide_) {
        guide_ = std::make_unique<GuideWindow>();
        guide_->installEventFilter(this);
    }
    Open(*guide_, form_);
}

bool CompanionWindows::eventFilter(QObject* watched, QEvent* event)
{
    // The double-click is not consumed: the method goes on to return false and the picture still
    // receives it.
    if (watched == &picture_ && event->type() == QEvent::MouseButtonDblClick)
        OpenDetails();
    // Esc closes a companion window, as it closes a dialog. It reaches the
    // window when the control that has the focus leaves it alone.
    if ((watched == details_.get() || watched == bench_.get() || watched == guide_.get() ||
         watched == verification_.get() || watched == practice_.get()) &&
        event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Esc with a modifier is left to the window. Returning true below stops the event there,
        // as the window has already been closed.
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            static_cast<QWidget*>(watched)->close();
            return true;
        }
    }
    if (watched == &form_ && event->type() == QEvent::Close) {
        // The program ends with its main window: nothing else stays open.
        if (details_)
            details_->close();
        if (bench_)
            bench_->close();
        if (guide_)
            guide_->close();
        if (verification_)
            verification_->close();
        if (practice_)
            practice_->close();
    }
    // Returning false lets the event continue, so the main window still gets its own Close after
    // the companions are closed.
    return false;
}

void CompanionWindows::AddDetailsEntry(QMenu& menu)
{
    auto* entry = new QAction("Dettagli della permutazione...", &menu);
    // Shown beside the entry, as the standard entries show theirs; the key
    // itself is the main window's.
    entry->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // Limits the key to the menu itself. With a window-wide context it would clash with the main
    // window's QShortcut for the same key, and Qt activates neither of two ambiguous shortcuts.
    entry->setShortcutContext(Qt::WidgetShortcut);
    connect(entry, &QAction::triggered, this, &CompanionWindows::OpenDetails);
    auto* bench = new QAction("Banco delle permutazioni...", &menu);
    bench->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    bench->setShortcutContext(Qt::WidgetShortcut);
    connect(bench, &QAction::triggered, this, &CompanionWindows::OpenBench);
    auto* verification = new QAction("Verifica...", &menu);
    verification->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    verification->setShortcutContext(Qt::WidgetShortcut);
    connect(verification, &QAction::triggered, this, &CompanionWindows::OpenVerification);
    auto* practice = new QAction("Esercitati...", &menu);
    practice->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    practice->setShortcutContext(Qt::WidgetShortcut);
    connect(practice, &QAction::triggered, this, &CompanionWindows::OpenPractice);
    // In an empty menu this is null, and inserting before null appends. As first stays the same,
    // the entries keep the order of the calls, followed by the separator.
    QAction* first = menu.actions().value(0);
    menu.insertAction(first, entry);
    menu.insertAction(first, bench);
    menu.insertAction(first, verification);
    menu.insertAction(first, practice);
    menu.insertSeparator(first);
}
