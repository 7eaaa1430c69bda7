#pragma once

// The text output: for each text the main window's fields, captioned as
// there, and with --dettagli the details window's fields too.

#include <cstdint>
#include <string>

#include "algebra/result_capture.h"
#include "analysis/analysis.h"

// Appends to out the lines for one analysed text: "Stato: ..." and, when
// product is given (the text was accepted), the disjoint cycles, parity,
// order and "Passaggi:" with each steps line indented by two blanks. With
// details, also every field of the details window in its order, the power
// taken with exponent. Each line ends in "\n"; element bytes pass through
// unchanged. shown holds what the run wrote through its view.
void AppendTextReport(std::string& out, const ResultCapture& shown, const TProduct* product, bool details,
                      std::int64_t exponent);
