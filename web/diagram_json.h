#pragma once

// The drawing of the disjoint cycles for the page's script, which writes it
// as SVG: the desktop's layout, arrows and colours (diagram/), with the
// arrows already as SVG path data. The nodes are sized for an estimate of
// the labels' widths; the script fits each label into its node, which needs
// the browser's font metrics.

#include <nlohmann/json.hpp>

#include "analysis/cycle_tables.h"
#include "diagram/colour.h"
#include "diagram/geometry.h"

namespace web {

// {"raggio": node radius, "bordo": width of the ring round a node,
//  "carattere": label pixel size, "larghezza": widest label,
//  "riquadro": [x, y, width, height], what a picture keeps: the cycles and
//              a margin,
//  "cicli": [{"anello", "riempimento", "etichetta": colours "#rrggbb",
//             "frecce": path data, "nodi": [x, y, x, y, ...],
//             "elementi": [the elements, in the nodes' order]}]}
// "cicli" is empty for no cycles or an area too small for them.
nlohmann::ordered_json DiagramJson(const analysis::TCycleList& disjoint, const diagram::Size& area,
                                   const diagram::Colour& background, const diagram::Colour& text);

}  // namespace web
