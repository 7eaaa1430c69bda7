#pragma once

#include <optional>
#include <string>

#include "analysis/result_view.h"

class QLineEdit;
class QPlainTextEdit;

// The analysis's result view on the controls of one main window. Texts
// cross as UTF-8: the analysis counts and compares bytes.
//
// A run's writes are collected, not shown as they come: ShowRun, called by
// the window when the run ends, sets each control once. Laying out and
// painting the steps memo line by line cost more than the whole analysis.
class FormResultView : public analysis::ResultView {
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

    // Shows what the run since the last call wrote, each control once, and
    // each from its start: the fields written with the cursor at 0, the
    // memo, when the run cleared it, with all its lines and its first line
    // in view. Controls the run did not write keep what they show.
    void ShowRun();

private:
    QLineEdit& input_;
    QLineEdit& status_;
    QLineEdit& disjoint_;
    QLineEdit& parity_;
    QLineEdit& order_;
    QPlainTextEdit& steps_;

    // The run's writes not yet shown; the last write of a field counts.
    std::optional<std::string> statusText_;
    std::optional<std::string> disjointText_;
    std::optional<std::string> parityText_;
    std::optional<std::string> orderText_;
    bool stepsCleared_ = false;
    std::string stepLines_;  // each line but the last followed by a line break
};
