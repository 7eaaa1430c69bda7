#include "window/form_result_view.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

namespace {

QString FromAnalysis(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

FormResultView::FormResultView(QLineEdit& input, QLineEdit& status, QLineEdit& disjoint, QLineEdit& parity,
                               QLineEdit& order, QPlainTextEdit& steps)
    : input_(input), status_(status), disjoint_(disjoint), parity_(parity), order_(order), steps_(steps)
{
}

std::string FormResultView::GetSourceText()
{
    return input_.text().toUtf8().toStdString();
}

void FormResultView::SetStatus(const std::string& text)
{
    status_.setText(FromAnalysis(text));
}

void FormResultView::SetDisjointText(const std::string& text)
{
    disjoint_.setText(FromAnalysis(text));
}

void FormResultView::SetParityText(const std::string& text)
{
    parity_.setText(FromAnalysis(text));
}

void FormResultView::SetOrderText(const std::string& text)
{
    order_.setText(FromAnalysis(text));
}

void FormResultView::ClearSteps()
{
    steps_.clear();
}

void FormResultView::AddStepLine(const std::string& line)
{
    steps_.appendPlainText(FromAnalysis(line));
}
