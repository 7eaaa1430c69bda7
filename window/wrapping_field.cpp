#include "window/wrapping_field.h"

#include <QTextBlock>
#include <QtMath>

WrappingField::WrappingField(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTabChangesFocus(true);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    FitHeight();
}

void WrappingField::SetText(const QString& text)
{
    if (toPlainText() == text)
        return;
    setPlainText(text);
    FitHeight();
}

void WrappingField::resizeEvent(QResizeEvent* event)
{
    QPlainTextEdit::resizeEvent(event);
    FitHeight();
}

void WrappingField::FitHeight()
{
    // The lines as the field itself lays them out at its width; the one
    // pixel more is what its scroll range keeps below the last line.
    qreal lines = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines += blockBoundingRect(block).height();
    const int height = qCeil(lines + 2 * document()->documentMargin()) + 2 * frameWidth() + 1;
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}
