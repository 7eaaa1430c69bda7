#pragma once

// A sheet in any of its formats: the one call the command line, the page
// and the windows make once they have the options. In the target
// exercises_output.

#include <array>
#include <string>
#include <string_view>

#include "base/outcome.h"
#include "exercises/exercise.h"

namespace exercises {

enum class Format : std::uint8_t { Text, Json, Markdown, Latex, Moodle };

inline constexpr std::array<Format, 5> AllFormats = {Format::Text, Format::Json, Format::Markdown,
                                                     Format::Latex, Format::Moodle};

// "testo", "json", "markdown", "latex", "moodle".
std::string_view FormatName(Format format);

// The format of that name; a fault at --formato naming the formats
// otherwise.
base::Outcome<Format> ReadFormat(std::string_view name);

// The sheet in format: WriteText, WriteMarkdown or WriteLatex of its
// SheetDocument, WriteJson, WriteMoodle.
std::string WriteSheet(const Sheet& sheet, Format format);

// MakeSheet(options) written in format, or the options' fault.
base::Outcome<std::string> WriteSheet(const Options& options, Format format);

}  // namespace exercises
