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
class CycleDiagram;
class WrappingField;
class QFormLayout;

// "Dettagli della permutazione": more about the last accepted product than
// the main window shows, and a drawing of its cycles. A separate window
// that the main window tells about each run; it never reads the main
// window's controls. Every text comes from algebra/. Its colours are the
// theme's own, with no palette of its own to keep up to date, so that it
// follows a theme change while open; the drawing reads them at each paint.
class DetailsWindow : public QWidget {
    Q_OBJECT

public:
    explicit DetailsWindow(QWidget* parent = nullptr);
    ~DetailsWindow() override;

    // Tells the window about a run: status is the main window's status
    // text; accepted the product read both ways when the run accepted the
    // text, nothing when it refused it, in which case the window keeps the
    // last accepted product (at first the empty one). While the window is
    // hidden the product is only kept, and shown when the window is shown.
    void ShowRun(const QString& status, std::optional<algebra::ProductReadings> accepted);

    // The field whose label, and accessible name, is caption; null when
    // there is none.
    QWidget* Field(const QString& caption) const;
    QSpinBox* Exponent() const { return exponent_; }
    QSpinBox* Degree() const { return degree_; }
    CycleDiagram* Diagram() const { return diagram_; }

    // Saves the drawing to path, PNG or SVG by the name's extension. When
    // it cannot, says why in a message box and changes nothing else.
    // Gives whether the file was saved.
    bool SaveImage(const QString& path);

    // Puts the drawing on the clipboard, as an image.
    void CopyImage();

    // The text of the last accepted product as typed in the main window,
    // which "Esporta lo svolgimento..." writes out with its working.
    void SetProductText(const QString& typed) { typed_ = typed; }

    // Writes the last accepted product with its steps and details to path,
    // as Markdown, or LaTeX for a name ending in .tex. When it cannot, says
    // why in a message box. Gives whether the file was written.
    bool ExportWorking(const QString& path);

public slots:
    // "Salva immagine...": asks for the file's name, then saves.
    void ChooseFileAndSaveImage();
    // "Esporta lo svolgimento...": asks for the file's name, then writes.
    void ChooseFileAndExportWorking();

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

    algebra::ProductReadings product_;  // the last accepted product
    algebra::Permutation value_;        // what its details describe, for its powers
    bool productShown_ = false;         // whether the fields show product_
    QString typed_;                     // product_ as typed in the main window

    QFormLayout* form_;
    std::vector<QWidget*> productFields_;  // dimmed after a refused text

    QLineEdit* status_;
    WrappingField* warnings_;
    WrappingField* disjoint_;
    QSpinBox* degree_;
    WrappingField* canonical_;
    WrappingField* inverse_;
    QSpinBox* exponent_;
    WrappingField* power_;
    QLineEdit* cycleType_;
    QLineEdit* moved_;
    WrappingField* fixed_;
    WrappingField* transpositions_;
    QLineEdit* transpositionCount_;
    QPlainTextEdit* twoLine_;
    QLineEdit* inversions_;
    WrappingField* leftToRight_;
    QLineEdit* leftToRightOrder_;
    CycleDiagram* diagram_;
    QAction* saveImage_;
    QAction* copyImage_;
};
