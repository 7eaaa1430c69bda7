#pragma once

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "algebra/permutation_details.h"

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class TCycleDiagram;
class TWrappingField;
class QFormLayout;

// "Dettagli della permutazione": more about the last accepted product than
// the main window shows, and a drawing of its cycles. A separate window
// that the main window tells about each run; it never reads the main
// window's controls. Every text comes from algebra/. Its colours are the
// theme's own, with no palette of its own to keep up to date, so that it
// follows a theme change while open; the drawing reads them at each paint.
class TDetailsWindow : public QWidget {
    Q_OBJECT

public:
    explicit TDetailsWindow(QWidget* parent = nullptr);
    ~TDetailsWindow() override;

    // Tells the window about a run: status is the main window's status
    // text; accepted the product read both ways when the run accepted the
    // text, nothing when it refused it, in which case the window keeps the
    // last accepted product (at first the empty one). While the window is
    // hidden the product is only kept, and shown when the window is shown.
    void ShowRun(const QString& status, std::optional<TProductReadings> accepted);

    // The field whose label, and accessible name, is caption; null when
    // there is none.
    QWidget* Field(const QString& caption) const;
    QSpinBox* Exponent() const { return exponent_; }
    QSpinBox* Degree() const { return degree_; }
    TCycleDiagram* Diagram() const { return diagram_; }

    // Saves the drawing to path, PNG or SVG by the name's extension. When
    // it cannot, says why in a message box and changes nothing else.
    // Gives whether the file was saved.
    bool SaveImage(const QString& path);

    // Puts the drawing on the clipboard, as an image.
    void CopyImage();

public slots:
    // "Salva immagine...": asks for the file's name, then saves.
    void ChooseFileAndSaveImage();

signals:
    // F1 was pressed in the window.
    void helpRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowProduct();
    void ShowPower();

    // Dims the fields that show the product and the drawing while the last
    // text was refused, as the status says.
    void ShowRefused(bool refused);

    TProductReadings product_;   // the last accepted product
    Permutation value_;          // what its details describe, for its powers
    bool productShown_ = false;  // whether the fields show product_

    QFormLayout* form_;
    std::vector<QWidget*> productFields_;  // dimmed after a refused text

    QLineEdit* status_;
    TWrappingField* warnings_;
    TWrappingField* disjoint_;
    QSpinBox* degree_;
    TWrappingField* canonical_;
    TWrappingField* inverse_;
    QSpinBox* exponent_;
    TWrappingField* power_;
    QLineEdit* cycleType_;
    QLineEdit* moved_;
    TWrappingField* fixed_;
    TWrappingField* transpositions_;
    QLineEdit* transpositionCount_;
    QPlainTextEdit* twoLine_;
    QLineEdit* inversions_;
    TWrappingField* leftToRight_;
    QLineEdit* leftToRightOrder_;
    TCycleDiagram* diagram_;
    QAction* saveImage_;
    QAction* copyImage_;
};
