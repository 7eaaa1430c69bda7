#pragma once

// The JSON output: JSON Lines, one object per text.

#include <cstdint>
#include <string>

#include "algebra/result_capture.h"
#include "analysis/analysis.h"

// Appends to out one JSON object and "\n" for one analysed text. Refused
// (no product): "testo" and "stato". Accepted: those, the main window's
// fields ("cicli_disgiunti", "parita", "ordine", "passaggi") and every
// detail, the power taken with exponent. Strings hold the window's texts;
// bytes that are not valid UTF-8 are written as U+FFFD, so the line always
// parses.
void AppendJsonReport(std::string& out, const std::string& text, const ResultCapture& shown,
                      const TProduct* product, std::int64_t exponent);

// Analyses text through shown (a view reused from text to text, so that its
// storage is kept) and appends its JSON object and "\n" as AppendJsonReport
// writes it: one line of `ciclomastro-cli --json`. True when the text was
// accepted.
bool AppendJsonAnalysis(std::string& out, const std::string& text, ResultCapture& shown,
                        std::int64_t exponent);
