#pragma once

#include <QWidget>

class QTextBrowser;

// The short guide in Italian, opened by F1: how a product and a steps line
// are read, the limits, the refusal messages and the details window. Its
// text is docs/guida.md, which the manual pages share, compiled in.
// Its colours are the theme's own, so that it follows a theme change while
// open.
class GuideWindow : public QWidget {
    Q_OBJECT

public:
    explicit GuideWindow(QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return browser_; }

    // Scrolls the guide so that the heading whose text is title is at the
    // top; nothing when there is no such heading.
    void ShowSection(const QString& title);

private:
    QTextBrowser* browser_;
};
