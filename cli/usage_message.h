#pragma once

// Every usage error of ciclomastro-cli in Italian: CLI11 says what went
// wrong in English.

#include <CLI/Error.hpp>

#include <string>

namespace cli {

// The one line that tells the user what was wrong, for any error CLI11 can
// meet while reading the arguments: each kind has its own message, and a
// kind CLI11 may add later gets a general one.
std::string UsageMessage(const CLI::ParseError& error);

}  // namespace cli
