#pragma once

#include <string>

#include "analysis/result_view.h"

class QLineEdit;
class QPlainTextEdit;

// The analysis's result view on the controls of one main window. Texts
// cross as UTF-8: the analysis counts and compares bytes.
class FormResultView : public ResultView {
public:
    // The controls must outlive the view; the window that owns both sees
    // to it.
    FormResultView(QLineEdit& input, QLineEdit& status, QLineEdit& disjoint, QLineEdit& parity,
                   QLineEdit& order, QPlainTextEdit& steps);

    std::string GetSourceText() override;
    void SetStatus(const std::string& text) override;
    void SetDisjointText(const std::string& text) override;
    void SetParityText(const std::string& text) override;
    void SetOrderText(const std::string& text) override;
    void ClearSteps() override;
    void AddStepLine(const std::string& line) override;

private:
    QLineEdit& input_;
    QLineEdit& status_;
    QLineEdit& disjoint_;
    QLineEdit& parity_;
    QLineEdit& order_;
    QPlainTextEdit& steps_;
};
