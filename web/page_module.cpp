// The WebAssembly module's entry points, through embind. The page's script
// (web/ciclomastro.js) validates what it passes: texts come as UTF-8,
// exponents as integers from -999999999 to 999999999.

#include <emscripten/bind.h>

#include <string>

#include "algebra/result_capture.h"
#include "presentation/details_json.h"
#include "web/page_state.h"

using namespace analysis;
using namespace algebra;
using namespace presentation;
using namespace web;

namespace {

// The page has one state: one input field, one set of fields.
PageState& Page()
{
    static PageState page;
    return page;
}

// One line of `ciclomastro-cli --json --potenza K` for text, without its
// line break.
std::string Analizza(const std::string& text, int exponent)
{
    static ResultCapture shown;
    std::string line;
    AppendJsonAnalysis(line, text, shown, ReportOptions{exponent, std::nullopt});
    line.pop_back();
    return line;
}

std::string Mostra(const std::string& text, int exponent)
{
    return Page().Analyse(text, exponent);
}

std::string Potenza(int exponent)
{
    return Page().Power(exponent);
}

// Colours come as 0xrrggbb.
diagram::Colour ColourFromRgb(unsigned rgb)
{
    return diagram::FromRgb8(static_cast<int>(rgb >> 16 & 0xff), static_cast<int>(rgb >> 8 & 0xff),
                             static_cast<int>(rgb & 0xff));
}

std::string Disegno(double width, double height, unsigned background, unsigned text)
{
    return Page().Drawing(width, height, ColourFromRgb(background), ColourFromRgb(text));
}

}  // namespace

EMSCRIPTEN_BINDINGS(ciclomastro)
{
    emscripten::function("analizza", &Analizza);
    emscripten::function("mostra", &Mostra);
    emscripten::function("potenza", &Potenza);
    emscripten::function("disegno", &Disegno);
}
