#pragma once

// What the page shows, kept between keystrokes as the desktop's two windows
// keep it: the last accepted product stays shown while a refused text
// changes only the status. Plain C++, no Qt; the module (page_module.cpp)
// hands its texts to the page's script as JSON.

#include <cstdint>
#include <string>

#include "algebra/permutation.h"
#include "algebra/result_capture.h"
#include "analysis/analysis.h"
#include "diagram/colour.h"

namespace web {

class PageState {
public:
    PageState();

    // Analyses text. The JSON object holds "stato" and "accettato"; when
    // the text was accepted (or on the first call, so that the page starts
    // from the texts the windows start with), also "campi", each field's
    // text by the id of its element, "passaggi", the steps lines, and
    // "avviso", the warnings' line (empty when there is none). The
    // power is taken with exponent.
    std::string Analyse(const std::string& text, std::int64_t exponent);

    // The last accepted product to the power exponent, as the details
    // window's field Potenza shows it.
    std::string Power(std::int64_t exponent) const;

    // The drawing of the last accepted product's cycles in an area of
    // width by height pixels on background, with the theme's text colour:
    // JSON for the page's script, which writes the SVG and fits the labels
    // (see web/diagram_json.h).
    std::string Drawing(double width, double height, const diagram::Colour& background,
                        const diagram::Colour& text) const;

private:
    algebra::ResultCapture shown_;  // reused, so that its steps keep their storage
    analysis::Product product_;     // the last accepted product; empty at first
    algebra::Permutation value_;    // what its details describe, for its powers
    bool started_ = false;
};

}  // namespace web
