#pragma once

// One's own product, as typed in the main window, written out with its
// working for handing in: the same document, and so the same writers, as
// the sheets'.

#include <cstdint>
#include <string>
#include <string_view>

#include "algebra/permutation_details.h"
#include "base/outcome.h"
#include "exercises/document.h"

namespace exercises {

// The field of a fault in the degree.
inline constexpr std::string_view DegreeField = "grado";

// text read by the main window's analysis, "(1 2)(2 3)", as a document:
// the product and its reading (the rightmost cycle acts first), the steps
// ("Passaggi"), the disjoint cycles with parity and order, then the
// details of algebra/permutation_details.h in S_degree (0: on the text's
// own elements; the details' rules for a degree): canonical form, inverse,
// order, parity, cycle type, moved and fixed elements, transpositions,
// two-line notation with its inversions, the left-to-right reading.
// A text the analysis refuses gives its status message as the fault, at
// the position 0 of the whole input; a degree outside 0..MaxDegree a fault
// at DegreeField. O(text) besides the details.
base::Outcome<Document> ProductWork(std::string_view text, std::int32_t degree = 0);

enum class WorkFormat { Markdown, Latex, Text };

// ProductWork written in format.
base::Outcome<std::string> WriteProductWork(std::string_view text, WorkFormat format,
                                            std::int32_t degree = 0);

}  // namespace exercises
