#pragma once

// The text output: for each text the main window's fields, captioned as
// there, and with --dettagli the details window's fields too.

#include <cstdint>
#include <string>

#include "presentation/analysed_text.h"

namespace cli {

using presentation::Answered;
using presentation::ReportOptions;

// Analyses line (AnalyseText) and appends to out its lines: "Stato: ..."
// and, when the text is accepted, the disjoint cycles, parity, order and
// "Passaggi:" with each steps line indented by two blanks. With details,
// also every field of the details window in its order ("Grado n" when
// options give a degree), the power taken with options' exponent. Each
// line ends in "\n"; element bytes pass through unchanged.
Answered AppendTextAnalysis(std::string& out, std::string_view line, algebra::ResultCapture& shown,
                            bool details, const ReportOptions& options);

}  // namespace cli
