/*
 * Turns a CLI11 parse error into one Italian line by testing its type. For a missing value and a
 * failed conversion the option's name is also cut out of the English text; when that text does not
 * have the expected form, a message without the name is used.
 */
#include "cli/usage_message.h"

#include <string>
#include <string_view>

#include "algebra/permutation_details.h"
#include "groups/cycle_types.h"

namespace cli {

namespace {

// "--json" and "maybe" from CLI11's "Could not convert: --json = maybe", the
// error of a flag given a value it cannot read as true or false.
std::string ConversionMessage(std::string_view english)
{
    constexpr std::string_view Lead = "Could not convert: ";
    const std::size_t equals = english.find(" = ");
    // substr stops at the end of the text, so one shorter than Lead just fails the comparison.
    // With "--json = maybe" after the 19 characters of Lead, equals is 25, the option is the 6
    // characters from 19 and the value starts at 28.
    if (english.substr(0, Lead.size()) != Lead || equals == std::string_view::npos)
        return "un'opzione ha un valore che non si può leggere";
    const std::string_view option = english.substr(Lead.size(), equals - Lead.size());
    const std::string_view value = english.substr(equals + 3);
    return std::string(option) + " non vuole un valore (o solo true o false), non \"" + std::string(value) +
           "\"";
}

// "--potenza" from CLI11's "--potenza: 1 required K missing", the error of an
// option given without its value; then what the value should be.
std::string MissingValueMessage(std::string_view english)
{
    // Without a colon find gives npos and the whole text is taken; the test for the two dashes
    // then decides whether it can pass as an option name.
    const std::string_view option = english.substr(0, english.find(':'));
    if (option.substr(0, 2) != "--")
        return "manca il valore di un'opzione";
    std::string message = "manca il valore di " + std::string(option);
    // The ranges are built from the constants, so the hints follow a change of limits; an option
    // not listed here gets no hint.
    if (option == "--potenza")
        message += " (un intero)";
    else if (option == "--grado")
        message += " (un intero da 0 a " + std::to_string(algebra::MaxDegree) + ")";
    else if (option == "--tipi-ciclici")
        message += " (un intero da " + std::to_string(groups::MinCycleTypeDegree) + " a " +
                   std::to_string(groups::MaxCycleTypeDegree) + ")";
    return message;
}

}  // namespace

std::string UsageMessage(const CLI::ParseError& error)
{
    // On a pointer dynamic_cast gives null for another type instead of throwing, so an unmatched
    // error falls through to the general message at the end.
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr)
        return MissingValueMessage(error.what());
    if (dynamic_cast<const CLI::ConversionError*>(&error) != nullptr)
        return ConversionMessage(error.what());
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr)
        return "argomenti che il programma non conosce";
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr)
        return "manca un argomento obbligatorio";
    if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr)
        return "un argomento non ha un valore ammesso";
    if (dynamic_cast<const CLI::RequiresError*>(&error) != nullptr ||
        dynamic_cast<const CLI::ExcludesError*>(&error) != nullptr)
        return "queste opzioni non si possono usare insieme così";
    if (dynamic_cast<const CLI::FileError*>(&error) != nullptr)
        return "impossibile leggere un file indicato negli argomenti";
    if (dynamic_cast<const CLI::ConfigError*>(&error) != nullptr)
        return "impossibile leggere il file di configurazione";
    return "argomenti non validi";
}

}  // namespace cli
