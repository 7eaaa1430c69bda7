#pragma once

// JSON values written straight into a line, byte for byte as nlohmann/json's
// compact dump writes them with invalid UTF-8 replaced: the command line
// writes its reports this way instead of building a json object for each.

#include <cstdint>
#include <string>
#include <string_view>

namespace presentation {

// Appends text as a JSON string: in quotes, with '"', '\' and the control
// characters escaped ("\n", "\u001f"), other characters as they are, and
// every byte that is not part of valid UTF-8 as U+FFFD, as nlohmann/json
// replaces it.
void AppendJsonString(std::string& out, std::string_view text);

// Appends value in decimal, "-" before a negative one.
void AppendJsonInteger(std::string& out, std::int64_t value);
void AppendJsonInteger(std::string& out, std::uint64_t value);

}  // namespace presentation
