#pragma once

#include <QPlainTextEdit>

// A read-only output field that shows its whole text: long texts wrap, at
// a blank where there is one, and the field grows to as many lines as they
// take, so that nothing is cut and all of it can be selected. Without a
// frame, as the details window's line edits.
class WrappingField : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit WrappingField(QWidget* parent = nullptr);

    // Shows text from its start; an unchanged text is left alone, since
    // laying it out again costs more than comparing.
    void SetText(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The height of the lines the text takes at the field's width.
    void FitHeight();
};
