#pragma once

// The JSON output: JSON Lines, one object per text.

#include <string>
#include <string_view>

#include "presentation/analysed_text.h"

namespace presentation {

// Appends to out one JSON object and "\n" for one analysed text. Refused
// (no details): "testo", "stato" and, when options give a degree, "grado".
// Accepted: those, the main window's fields ("cicli_disgiunti", "parita",
// "ordine", "passaggi"), every detail, the power taken with options'
// exponent, and "avvisi". Strings hold the window's texts; bytes that are
// not valid UTF-8 are written as U+FFFD, so the line always parses. shown
// holds what the text's run wrote through its view.
void AppendJsonReport(std::string& out, AnalysedText analysed, const algebra::ResultCapture& shown,
                      const ReportOptions& options);

// Analyses line (AnalyseText) and appends its JSON object and "\n": one
// line of `ciclomastro-cli --json`.
Answered AppendJsonAnalysis(std::string& out, std::string_view line, algebra::ResultCapture& shown,
                            const ReportOptions& options);

}  // namespace presentation
