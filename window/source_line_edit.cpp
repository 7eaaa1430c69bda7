#include "window/source_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "algebra/plain_blanks.h"

using namespace algebra;

namespace {

// QLineEdit starts a new undo step whenever its cursor moves; its own paste
// asks for one before and after the insertion. This is the public way to get
// the same: move the cursor away and back, keeping the selection.
void SeparateUndoSteps(QLineEdit& edit)
{
    if (edit.text().isEmpty())
        return;  // nothing typed yet that the paste could be merged with
    const int cursor = edit.cursorPosition();
    const int start = edit.selectionStart();
    const int length = static_cast<int>(edit.selectedText().size());
    edit.setCursorPosition(cursor == 0 ? 1 : 0);
    if (length == 0)
        edit.setCursorPosition(cursor);
    else if (cursor == start)
        edit.setSelection(start + length, -length);
    else
        edit.setSelection(start, length);
}

}  // namespace

QAction* StandardPasteAction(const QMenu& menu)
{
    // The entries have no names; their captions are QLineEdit's own
    // translated texts, each followed by a tab and its shortcut.
    const QString caption = QLineEdit::tr("&Paste");
    for (QAction* action : menu.actions())
        if (action->text().section(u'\t', 0, 0) == caption)
            return action;
    return nullptr;
}

QString CleanedPastedText(QString text)
{
    // Character by character, so that anything else, a lone surrogate
    // included, stays as it is; every character that changes lies in the
    // basic plane.
    QString cleaned;
    cleaned.reserve(text.size());
    for (const QChar character : text) {
        if (character == u'\r' || character == u'\n') {
            cleaned += u' ';
            continue;
        }
        switch (BlankKindOf(character.unicode())) {
        case BlankKind::Blank:
            cleaned += u' ';
            break;
        case BlankKind::Dropped:
            break;
        case BlankKind::Kept:
            cleaned += character;
            break;
        }
    }
    return cleaned;
}

void SourceLineEdit::PasteCleaned(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (text.isEmpty() && !hasSelectedText())
        return;
    SeparateUndoSteps(*this);
    insert(CleanedPastedText(text));
    SeparateUndoSteps(*this);
}

void SourceLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste)) {
        PasteCleaned();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SourceLineEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // Where the desktop has a selection clipboard (X11), the middle button
    // pastes it.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() &&
        !isReadOnly()) {
        deselect();
        setCursorPosition(cursorPositionAt(event->position().toPoint()));
        PasteCleaned(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void SourceLineEdit::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasText()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData cleaned;
    cleaned.setText(CleanedPastedText(event->mimeData()->text()));
    QDropEvent cleanedEvent(event->position(), event->possibleActions(), &cleaned, event->buttons(),
                            event->modifiers(), event->type());
    cleanedEvent.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cleanedEvent);
    event->setDropAction(cleanedEvent.dropAction());
    event->setAccepted(cleanedEvent.isAccepted());
}

void SourceLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (QAction* paste = StandardPasteAction(*menu)) {
        disconnect(paste, nullptr, this, nullptr);  // the standard paste
        connect(paste, &QAction::triggered, this, [this] { PasteCleaned(); });
    }
    emit contextMenuAboutToShow(menu);
    menu->popup(event->globalPos());
}
