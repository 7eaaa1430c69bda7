#pragma once

// A label's width when the font that draws it cannot be measured, as where
// the layout is computed apart from the painting.

#include <string_view>

namespace diagram {

// A width, in ems (pixels per pixel of font size), no narrower than common
// sans-serif fonts (DejaVu Sans, Liberation Sans, Noto Sans) draw the UTF-8
// text in: generous, so that a node grown for it holds the text whole.
double EstimatedLabelEms(std::string_view text);

}  // namespace diagram
