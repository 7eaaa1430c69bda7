#pragma once

// One text as the command line analyses it: its blanks made plain, the
// main window's results and, when accepted, every detail.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/permutation_details.h"
#include "algebra/result_capture.h"

namespace presentation {

// How the details are taken, from the command line's options.
struct ReportOptions {
    std::int64_t Exponent = 2;           // --potenza K
    std::optional<std::int32_t> Degree;  // --grado N, when given
};

struct AnalysedText {
    std::string Text;                                    // the line as analysed: WithPlainBlanks
    std::optional<algebra::PermutationDetails> Details;  // when the text was accepted
};

// What the report writer needs of a text once its report is written.
struct Answered {
    bool Accepted = false;
    std::vector<std::string> Warnings;  // the details' warnings, for standard error
};

// Makes line's spaces plain, analyses it through shown (a view reused from
// text to text, so that its storage is kept; afterwards it holds what the
// main window would show) and, when the text is accepted, computes its
// details with options' degree.
AnalysedText AnalyseText(std::string_view line, algebra::ResultCapture& shown, const ReportOptions& options);

}  // namespace presentation
