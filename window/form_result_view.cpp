#include "window/form_result_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

QString FromAnalysis(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets a field's text and puts its cursor at 0, so that a text longer than
// the field shows its beginning; QLineEdit::setText leaves the cursor at the
// end. A field whose text does not change is not set again: that would cost
// a layout and a repaint for nothing.
void ShowFromStart(QLineEdit& field, std::optional<std::string>& text)
{
    if (!text)
        return;
    const QString shown = FromAnalysis(*text);
    if (field.text() != shown)
        field.setText(shown);
    field.setCursorPosition(0);
    text.reset();
}

// Replaces the memo's lines with the given ones, all at once, and leaves
// its cursor at the start. The memo's own setPlainText also selects the
// whole document to reset its format, which lays out lines that are not
// shown. Writing straight into the document would carry the memo's cursor
// along to the end of the new lines, and bringing it back would lay out
// every line to find where it had been; so the new lines go in behind the
// old ones, and the old ones then go, taking the cursor to the start.
void ReplaceLines(QPlainTextEdit& memo, const QString& lines)
{
    QTextDocument& document = *memo.document();
    const int oldEnd = document.characterCount() - 1;
    if (oldEnd == 0) {
        memo.setPlainText(lines);  // an empty memo: no lines behind which to write
    } else {
        QTextCursor edit(&document);
        edit.beginEditBlock();
        edit.setPosition(oldEnd);
        edit.insertText(QChar(QChar::ParagraphSeparator) + lines);
        edit.setPosition(0);
        edit.setPosition(oldEnd + 1, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
        edit.endEditBlock();
    }
    // Each line keeps its shaped glyphs from its layout to its painting,
    // instead of shaping them again to paint them.
    for (QTextBlock block = document.firstBlock(); block.isValid(); block = block.next())
        block.layout()->setCacheEnabled(true);
}

}  // namespace

FormResultView::FormResultView(QLineEdit& input, QLineEdit& status, QLineEdit& disjoint, QLineEdit& parity,
                               QLineEdit& order, QPlainTextEdit& steps)
    : input_(input), status_(status), disjoint_(disjoint), parity_(parity), order_(order), steps_(steps)
{
    steps_.document()->setUndoRedoEnabled(false);  // read-only: nothing to undo
}

std::string FormResultView::GetSourceText()
{
    return input_.text().toUtf8().toStdString();
}

void FormResultView::SetStatus(const std::string& text)
{
    statusText_ = text;
}

void FormResultView::SetDisjointText(const std::string& text)
{
    disjointText_ = text;
}

void FormResultView::SetParityText(const std::string& text)
{
    parityText_ = text;
}

void FormResultView::SetOrderText(const std::string& text)
{
    orderText_ = text;
}

void FormResultView::ClearSteps()
{
    stepsCleared_ = true;
    stepLines_.clear();
}

void FormResultView::AddStepLine(const std::string& line)
{
    if (!stepLines_.empty())
        stepLines_.push_back('\n');
    stepLines_.append(line);
}

void FormResultView::ShowRun()
{
    ShowFromStart(status_, statusText_);
    ShowFromStart(disjoint_, disjointText_);
    ShowFromStart(parity_, parityText_);
    ShowFromStart(order_, orderText_);
    if (stepsCleared_) {
        ReplaceLines(steps_, FromAnalysis(stepLines_));
        steps_.verticalScrollBar()->setValue(0);
        steps_.horizontalScrollBar()->setValue(0);
    } else if (!stepLines_.empty()) {
        steps_.appendPlainText(FromAnalysis(stepLines_));
    }
    stepsCleared_ = false;
    stepLines_.clear();
}
