#include "window/guide_window.h"

#include <QFile>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "window/program_icon.h"

GuideWindow::GuideWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle("Guida di Ciclomastro");
    setWindowIcon(ProgramIcon());
    setObjectName("GuideWindow");
    // Closing the guide never ends the program, whatever else is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(640, 600);

    browser_ = new QTextBrowser(this);
    browser_->setAccessibleName("Guida");
    browser_->setOpenExternalLinks(true);
    QFile guide(":/guida.md");
    // A resource compiled into the program: it opens.
    guide.open(QIODevice::ReadOnly);
    browser_->setMarkdown(QString::fromUtf8(guide.readAll()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void GuideWindow::ShowSection(const QString& title)
{
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() == 0 || block.text() != title)
            continue;
        // To the end first, so that the heading can come up to the top.
        browser_->verticalScrollBar()->setValue(browser_->verticalScrollBar()->maximum());
        QTextCursor cursor(block);
        browser_->setTextCursor(cursor);
        browser_->ensureCursorVisible();
        return;
    }
}
