/*
 * Writes a finished table of cycle types, either as one JSON line or as aligned columns. Both
 * forms give a row per type and then the element counts per order, reading the table without
 * computing any group theory. The text form goes over the rows twice, first to measure the columns
 * and then to write them.
 */
#include "cli/cycle_types_output.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "algebra/permutation_details.h"
#include "algebra/permutation_text.h"

using namespace groups;

using namespace algebra;

namespace cli {

namespace {

// Keeps the keys in the order written, the order the manual lists them in.
using Json = nlohmann::ordered_json;

// text with blanks in front up to width bytes (the texts aligned this way
// are ASCII).
std::string RightAligned(const std::string& text, std::size_t width)
{
    // The sizes are unsigned, so without the comparison a text longer than width would wrap round
    // to a huge count of blanks.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string LeftAligned(const std::string& text, std::size_t width)
{
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

// Counts are written as decimal strings because they can outgrow 64 bits: S_30 has 29! cycles of
// length 30, about 8.8e30.
std::string CycleTypesJson(const CycleTypeTable& table)
{
    Json rows = Json::array();
    for (const CycleTypeRow& row : table.Rows)
        rows.push_back({{"tipo", row.Type},
                        {"numero", base::DecimalText(row.Count)},
                        {"ordine", row.Order},
                        {"parita", std::string(ParityText(row.Even))}});
    Json perOrder = Json::object();
    // JSON keys must be strings, so for S_3 this gives {"1":"1","2":"3","3":"2"}.
    for (const auto& [order, count] : table.PerOrder)
        perOrder[std::to_string(order)] = base::DecimalText(count);
    Json object;
    object["n"] = table.N;
    object["righe"] = std::move(rows);
    object["per_ordine"] = std::move(perOrder);
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string CycleTypesText(const CycleTypeTable& table, bool onlyAlternating)
{
    struct Line {
        std::string type, count, order;
        // A view, so the text behind ParityText must outlive lines.
        std::string_view parity;
    };
    std::vector<Line> lines;
    // "Parità" takes more bytes than it shows characters; as the last column it needs no width.
    Line header{"Tipo", "Numero", "Ordine", "Parità"};
    // Starting from the headers keeps each column at least as wide as its title.
    std::size_t typeWidth = header.type.size(), countWidth = header.count.size(),
                orderWidth = header.order.size();
    for (const CycleTypeRow& row : table.Rows) {
        Line line{CycleTypeText(row.Type), base::DecimalText(row.Count), std::to_string(row.Order),
                  ParityText(row.Even)};
        typeWidth = std::max(typeWidth, line.type.size());
        countWidth = std::max(countWidth, line.count.size());
        orderWidth = std::max(orderWidth, line.order.size());
        // Comes after the measuring, since the move may empty the strings.
        lines.push_back(std::move(line));
    }

    // The flag changes only the letter; table must already hold the types of that group.
    std::string out = std::string("Tipi ciclici di ") + (onlyAlternating ? "A" : "S") +
                      std::to_string(table.N) + ": " + std::to_string(table.Rows.size()) + " tipi, " +
                      base::DecimalText(table.Total) + " elementi\n";
    const auto append = [&](const Line& line) {
        out += LeftAligned(line.type, typeWidth) + "  " + RightAligned(line.count, countWidth) + "  " +
               RightAligned(line.order, orderWidth) + "  " + std::string(line.parity) + "\n";
    };
    append(header);
    for (const Line& line : lines)
        append(line);

    std::size_t perOrderWidth = std::string("Ordine").size();
    for (const auto& [order, count] : table.PerOrder)
        perOrderWidth = std::max(perOrderWidth, std::to_string(order).size());
    out += "\nElementi per ordine:\n" + RightAligned("Ordine", perOrderWidth) + "  Numero\n";
    for (const auto& [order, count] : table.PerOrder)
        out += RightAligned(std::to_string(order), perOrderWidth) + "  " + base::DecimalText(count) + "\n";
    return out;
}

}  // namespace cli
