// The analysis's result view, carried out on the controls of Form1. Texts
// cross as UTF-8: the analysis counts and compares bytes.

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include "analysis/result_view.h"
#include "window/Unit1.h"

namespace {

QString FromAnalysis(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::string GetSourceText()
{
    return Form1->EditPermutazione->text().toUtf8().toStdString();
}

void SetStatus(const std::string& text)
{
    Form1->EditStato->setText(FromAnalysis(text));
}

void SetDisjointText(const std::string& text)
{
    Form1->EditPermutazioneCicliDisgiunti->setText(FromAnalysis(text));
}

void SetParityText(const std::string& text)
{
    Form1->EditParita->setText(FromAnalysis(text));
}

void SetOrderText(const std::string& text)
{
    Form1->EditOrdine->setText(FromAnalysis(text));
}

void ClearSteps()
{
    Form1->MemoPassaggi->clear();
}

void AddStepLine(const std::string& line)
{
    Form1->MemoPassaggi->appendPlainText(FromAnalysis(line));
}
