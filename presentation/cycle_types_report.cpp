/*
 * Turns a finished CycleTypeTable into output: JSON for programs, aligned text for people, and
 * bare rows for a front end that draws its own table. It computes no group theory; it formats the
 * table's rows, its count per order and its total. The text report builds its main table from
 * RowTexts, while the JSON takes types and orders as numbers straight from the table. Both read
 * keys or captions from the labels in the header, so a renamed label changes the output too.
 */
#include "presentation/cycle_types_report.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <vector>

#include "algebra/permutation_details.h"
#include "algebra/permutation_text.h"

using namespace groups;

using namespace algebra;

namespace presentation::cycle_types {

namespace {

// Keeps the keys in the order written, the order the manual lists them in.
using Json = nlohmann::ordered_json;

// text with blanks in front up to width bytes (the texts aligned this way
// are ASCII).
std::string RightAligned(const std::string& text, std::size_t width)
{
    // The sizes are unsigned, so without the test a text longer than width would wrap to a huge
    // count and the constructor would throw. "90" at width 6 gets four blanks; a longer text
    // passes through uncut.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string LeftAligned(const std::string& text, std::size_t width)
{
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

}  // namespace

const Label& Degree()
{
    // Both are static because callers keep a reference to label, and hint comes first because
    // label is built from it.
    static const std::string hint = "Il grado del gruppo simmetrico, da " +
                                    std::to_string(MinCycleTypeDegree) + " a " +
                                    std::to_string(MaxCycleTypeDegree);
    static const Label label{"n", "n", hint};
    return label;
}

std::span<const Label* const> Labels()
{
    // Static because the returned span points into the array, which has to outlive the call.
    static const std::array labels{&Section, &Degree(), &OnlyAlternating, &Types, &PerOrder,
                                   &Type,    &Count,    &Order,           &Parity};
    return labels;
}

std::vector<std::array<std::string, 4>> RowTexts(const CycleTypeTable& table)
{
    std::vector<std::array<std::string, 4>> rows;
    rows.reserve(table.Rows.size());
    for (const CycleTypeRow& row : table.Rows)
        rows.push_back({CycleTypeText(row.Type), base::DecimalText(row.Count), std::to_string(row.Order),
                        std::string(ParityText(row.Even))});
    return rows;
}

std::string CycleTypesJson(const CycleTypeTable& table)
{
    Json rows = Json::array();
    // Each inner pair starts with a string, so nlohmann reads the outer braces as an object, not
    // as an array of arrays.
    for (const CycleTypeRow& row : table.Rows)
        rows.push_back({{Type.Key, row.Type},
                        {Count.Key, base::DecimalText(row.Count)},
                        {Order.Key, row.Order},
                        {Parity.Key, std::string(ParityText(row.Even))}});
    Json perOrder = Json::object();
    // Insertion order is kept, so the orders stay as the table lists them; sorted string keys
    // would put "10" before "2".
    for (const auto& [order, count] : table.PerOrder)
        perOrder[std::to_string(order)] = base::DecimalText(count);
    Json object;
    object[Degree().Key] = table.N;
    object[Types.Key] = std::move(rows);
    object[PerOrder.Key] = std::move(perOrder);
    // Indent -1 keeps the object on one line, and the replace handler stops dump from throwing on
    // invalid UTF-8.
    return object.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::string CycleTypesText(const CycleTypeTable& table, bool onlyAlternating)
{
    using Line = std::array<std::string, 4>;
    const Line header{std::string(Type.Caption), std::string(Count.Caption), std::string(Order.Caption),
                      std::string(Parity.Caption)};
    const std::vector<Line> lines = RowTexts(table);
    // Columns as wide as their widest entry (the texts aligned are ASCII).
    std::array<std::size_t, 3> widths{};
    // The parity column gets no width: it comes last, so it needs no padding, and its "à" takes
    // two bytes, which a width in bytes would miscount.
    for (std::size_t column = 0; column < widths.size(); ++column) {
        widths[column] = header[column].size();
        for (const Line& line : lines)
            widths[column] = std::max(widths[column], line[column].size());
    }

    // onlyAlternating picks just the letter in the heading; no row is filtered here, so the table
    // has to be made for that group already.
    std::string out = std::string("Tipi ciclici di ") + (onlyAlternating ? "A" : "S") +
                      std::to_string(table.N) + ": " + std::to_string(table.Rows.size()) + " tipi, " +
                      base::DecimalText(table.Total) + " elementi\n";
    const auto append = [&](const Line& line) {
        out += LeftAligned(line[0], widths[0]) + "  " + RightAligned(line[1], widths[1]) + "  " +
               RightAligned(line[2], widths[2]) + "  " + line[3] + "\n";
    };
    append(header);
    for (const Line& line : lines)
        append(line);

    const std::string orderCaption(Order.Caption);
    // Starts from the caption's size so that the heading fits over short orders: "Ordine" gives at
    // least 6.
    std::size_t perOrderWidth = orderCaption.size();
    for (const auto& [order, count] : table.PerOrder)
        perOrderWidth = std::max(perOrderWidth, std::to_string(order).size());
    out += "\nElementi per ordine:\n" + RightAligned(orderCaption, perOrderWidth) + "  " +
           std::string(Count.Caption) + "\n";
    for (const auto& [order, count] : table.PerOrder)
        out += RightAligned(std::to_string(order), perOrderWidth) + "  " + base::DecimalText(count) + "\n";
    return out;
}

}  // namespace presentation::cycle_types
