#pragma once

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

#include "window/Unit1.h"

// A fresh window for each test function, shown and set as Form1, as the
// program's start-up does; closed again afterwards.
class TShownForm {
public:
    bool Show()
    {
        form_ = std::make_unique<TForm1>();
        Form1 = form_.get();
        form_->show();
        return QTest::qWaitForWindowExposed(form_.get());
    }

    void Close()
    {
        Form1 = nullptr;
        form_.reset();
    }

private:
    std::unique_ptr<TForm1> form_;
};

// Pastes text into the input field from the clipboard, as a user would.
inline void PasteIntoInput(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    QTest::keyClick(Form1->EditPermutazione, Qt::Key_V, Qt::ControlModifier);
}

// Types text into the input field key by key; a character without a key of
// its own arrives as the text of an unnamed key, as an input method
// delivers it.
inline void TypeIntoInput(const QString& text)
{
    for (const QChar character : text) {
        if (character.unicode() < 0x80)
            QTest::keyClick(Form1->EditPermutazione, character.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, Form1->EditPermutazione, Qt::Key_unknown, character,
                                Qt::NoModifier);
    }
}

// Takes the text of the next message box and closes it.
inline void AnswerTheNextMessageBox(QString& message)
{
    QTimer::singleShot(0, qApp, [&message] {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box != nullptr && box->isVisible()) {
                message = box->text();
                box->accept();
            }
    });
}
