#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include <optional>

#include "algebra/permutation_details.h"

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QWidget;
class SourceLineEdit;
class BenchWindow;
class DetailsWindow;
class GuideWindow;
class PracticeWindow;
class VerificationWindow;

// The windows that go with one main window: the details window, the bench
// and the guide. Each is made when first opened, and closes with the main
// window.
//
// The details window opens (or comes to the front) on Ctrl+D, on the entry
// "Dettagli della permutazione..." at the top of the right-click menus of
// the input field, the output fields and the steps memo, and on a
// double-click on the picture. The bench opens on Ctrl+B and on the entry
// "Banco delle permutazioni..." right below that one, "Verifica" on Ctrl+R
// and "Esercitati" on Ctrl+T, each on its entry below the bench's. The guide opens on
// F1 in the main window or in the details window, and at its section on
// the bench on F1 in the bench. Each opens beside the main window, inside the
// screen (window/companion_placement.h), and closes on Esc.
class CompanionWindows : public QObject {
    Q_OBJECT

public:
    // Adds the keys, menu entries and double-click to the main window's
    // controls, which must outlive this object.
    CompanionWindows(QWidget& form, SourceLineEdit& input, const std::vector<QLineEdit*>& outputs,
                     QPlainTextEdit& steps, QWidget& picture);
    ~CompanionWindows() override;

    // Tells the details window about a run (see DetailsWindow::ShowRun);
    // until it exists, keeps what it will show first.
    void ShowRun(const QString& status, std::optional<algebra::ProductReadings> accepted);

    // Null until first opened.
    DetailsWindow* Details() const { return details_.get(); }
    BenchWindow* Bench() const { return bench_.get(); }
    GuideWindow* Guide() const { return guide_.get(); }
    VerificationWindow* Verification() const { return verification_.get(); }
    PracticeWindow* Practice() const { return practice_.get(); }

public slots:
    void OpenDetails();
    void OpenBench();
    void OpenGuide();
    void OpenVerification();
    void OpenPractice();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Puts "Dettagli della permutazione..." and "Banco delle
    // permutazioni..." at the top of a context menu.
    void AddDetailsEntry(QMenu& menu);

    QWidget& form_;
    QWidget& picture_;
    SourceLineEdit& input_;
    std::unique_ptr<DetailsWindow> details_;
    std::unique_ptr<BenchWindow> bench_;
    std::unique_ptr<GuideWindow> guide_;
    std::unique_ptr<VerificationWindow> verification_;
    std::unique_ptr<PracticeWindow> practice_;
    // What the details window shows first, until it exists.
    QString status_;
    std::optional<algebra::ProductReadings> accepted_;
    // The last accepted product as typed, for the details' export.
    QString acceptedText_;
    // The last accepted product, for the bench, until it exists.
    std::optional<algebra::Permutation> lastAccepted_;
};
