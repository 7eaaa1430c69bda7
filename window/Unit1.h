#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "window/source_line_edit.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class FormResultView;
class CompanionWindows;

// The program's main window: the input field, the four read-only result
// fields, the steps memo, their labels and a picture. Every change of the
// input field runs the analysis; the analysis writes back through the
// result view defined on these controls, and the window tells its details
// window the outcome.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    QLabel* LabelTitolo;
    QLabel* LabelAutore;
    QLabel* LabelPermutazione;
    QLabel* LabelPassaggi;
    SourceLineEdit* EditPermutazione;
    QPlainTextEdit* MemoPassaggi;
    QLabel* LabelPermutazioneCicliDisgiunti;
    QLineEdit* EditPermutazioneCicliDisgiunti;
    QLabel* LabelParita;
    QLineEdit* EditParita;
    QLabel* LabelOrdine;
    QLineEdit* EditOrdine;
    QLabel* LabelStato;
    QLineEdit* EditStato;
    QLabel* Image1;

    // The size of the client area the controls are laid out in.
    static constexpr int ClientWidth = 542;
    static constexpr int ClientHeight = 419;

    // The details window and the guide that go with this window.
    CompanionWindows& Companions() const { return *companions_; }

public slots:
    void EditPermutazioneChange(QObject* Sender);

protected:
    bool event(QEvent* event) override;

private:
    // Shows, below the fields, what the last accepted text holds that looks
    // like more than one element or like an operator; nothing when it holds
    // nothing of the kind.
    void ShowWarning(const std::vector<std::string>& warnings);

    // The window's colours and the output controls' from the theme's,
    // readable whatever the theme (window/readable_palette.h).
    void ApplyPalettes();

    QScrollArea* scrollArea_;
    // Beside the controls above, in the free strip below the memo and the
    // picture: the warning, when there is one. Not focusable, as the labels.
    QLabel* warning_;
    std::unique_ptr<FormResultView> resultView_;  // the analysis's view on these controls
    std::unique_ptr<CompanionWindows> companions_;
};

// The program's main window, set at start-up. Nothing in the window reaches
// its controls through it: each TForm1 runs the analysis on its own view.
extern TForm1* Form1;
