#pragma once

// Fields as lines of plain text, for the terminal and for files: the one
// way the command line writes a field.

#include <string>
#include <string_view>

#include "presentation/field.h"

namespace presentation {

// "Caption: text\n", or "Caption:\n" for an empty text, so that no line ends
// in a blank the field does not hold. A text of several lines comes below
// "Caption:", each of its lines indented by two blanks. indent blanks go
// before the caption.
void AppendFieldLines(std::string& out, std::string_view caption, std::string_view text, int indent = 0);

// Every field of list in its order.
void AppendFieldLines(std::string& out, const FieldList& list, int indent = 0);

}  // namespace presentation
