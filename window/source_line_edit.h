#pragma once

#include <QClipboard>
#include <QLineEdit>

class QAction;
class QMenu;

// The input field. Text pasted into it, by any of the ways a desktop offers
// (the paste keys, the context menu, the middle button, dropping), has its
// line breaks (CR, LF) and Unicode spaces (no-break, thin, ideographic...)
// turned into blanks, and its zero-width spaces left out, before it reaches
// the field: copied from a web page or a PDF, such a space would otherwise
// join two elements into one invisible element, and a line break would
// give a refusal whose cause cannot be seen. Typed text is kept exactly as
// it comes.
class SourceLineEdit : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    // Pastes from the clipboard (or the selection), as the standard paste
    // does, with the text cleaned. One undo step, as the standard paste.
    void PasteCleaned(QClipboard::Mode mode = QClipboard::Clipboard);

signals:
    // The standard context menu, its "Incolla" already cleaning, just before
    // it is shown: a place to add entries of one's own.
    void contextMenuAboutToShow(QMenu* menu);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// The text with CR, LF and the spaces WithPlainBlanks (algebra/plain_blanks.h)
// makes plain turned into blanks, the zero-width ones left out; nothing
// else changes.
QString CleanedPastedText(QString text);

// The "Incolla" entry of a line edit's standard context menu; null when the
// menu has none.
QAction* StandardPasteAction(const QMenu& menu);
