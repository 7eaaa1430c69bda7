/*
 * Maps formats to their names and back, and sends a sheet to the writer of its format. Json and
 * Moodle are written from the sheet itself, while the other formats first pass through
 * SheetDocument and so share one layout.
 */
#include "exercises/sheet_output.h"

#include "exercises/json_writer.h"
#include "exercises/moodle_writer.h"
#include "exercises/options.h"
#include "exercises/sheet.h"
#include "exercises/sheet_document.h"

namespace exercises {

namespace {

// Indexed by the value of Format, so the order must follow its enumerators: Markdown has value 2
// and finds "markdown" there.
constexpr std::array<std::string_view, AllFormats.size()> Names = {"testo", "json", "markdown", "latex",
                                                                   "moodle"};

}  // namespace

std::string_view FormatName(Format format)
{
    return Names[static_cast<std::size_t>(format)];
}

base::Outcome<Format> ReadFormat(std::string_view name)
{
    // The match is exact, case included: "JSON" gives the fault.
    for (const Format format : AllFormats)
        if (FormatName(format) == name)
            return format;
    std::string known;
    for (const std::string_view known_name : Names)
        known += (known.empty() ? "" : ", ") + std::string(known_name);
    return base::Fault{"Formato sconosciuto: " + std::string(name) + "; i formati sono " + known,
                       "--formato"};
}

std::string WriteSheet(const Sheet& sheet, Format format)
{
    switch (format) {
    case Format::Json:
        return WriteJson(sheet);
    case Format::Moodle:
        return WriteMoodle(sheet);
    case Format::Markdown:
        return WriteMarkdown(SheetDocument(sheet));
    case Format::Latex:
        return WriteLatex(SheetDocument(sheet));
    // Text leaves the switch for the return below it, which also gives the function a result on
    // every path.
    case Format::Text:
        break;
    }
    return WriteText(SheetDocument(sheet));
}

base::Outcome<std::string> WriteSheet(const Options& options, Format format)
{
    base::Outcome<Sheet> sheet = MakeSheet(options);
    if (!sheet)
        return std::move(sheet).Error();
    return WriteSheet(*sheet, format);
}

}  // namespace exercises
