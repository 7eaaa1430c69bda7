/*
 * Renders an exercise's answer as one line of text, tells which kinds have a permutation as answer
 * or depend on the convention, and finds a datum by its key. The text is chosen by the type the
 * answer holds, not by the exercise's kind. Both tests on kinds fall back to false, so a new kind
 * must be added to them by hand where it belongs.
 */
#include "exercises/exercise.h"

#include "base/contract.h"

namespace exercises {

namespace {

std::string Joined(const std::vector<std::string>& items, std::string_view separator)
{
    std::string text;
    for (const std::string& item : items) {
        if (!text.empty())
            text += separator;
        text += item;
    }
    return text;
}

}  // namespace

std::string AnswerText(const Exercise& exercise)
{
    const Value& answer = exercise.Answer;
    if (const auto* text = std::get_if<std::string>(&answer))
        return *text;
    if (const auto* number = std::get_if<std::int64_t>(&answer))
        return std::to_string(*number);
    if (const auto* truth = std::get_if<bool>(&answer))
        return *truth ? "Sì" : "No";
    if (const auto* texts = std::get_if<std::vector<std::string>>(&answer))
        return texts->empty() ? "Nessuna soluzione" : Joined(*texts, ", ");
    std::vector<std::string> numbers;
    for (const std::int64_t number : std::get<std::vector<std::int64_t>>(answer))
        numbers.push_back(std::to_string(number));
    // Unlike a list of texts, an empty list of numbers has no words of its own and comes out as
    // "[]".
    return "[" + Joined(numbers, ", ") + "]";
}

bool AnswerIsPermutation(Kind kind)
{
    switch (kind) {
    case Kind::Product:
    case Kind::Inverse:
    case Kind::Power:
    case Kind::Conjugate:
    case Kind::Conjugator:
    case Kind::Equation:
    case Kind::Root:
    case Kind::Commutator:
        return true;
    default:
        return false;
    }
}

// Inverse, Power and Root are left out because inverses and powers of a single permutation are the
// same in both readings.
bool UsesConvention(Kind kind)
{
    switch (kind) {
    case Kind::Product:
    case Kind::Conjugate:
    case Kind::Conjugator:
    case Kind::Equation:
    case Kind::Commutator:
        return true;
    default:
        return false;
    }
}

const Value& DatumOf(const Exercise& exercise, std::string_view key)
{
    for (const Datum& datum : exercise.Data)
        if (datum.Key == key)
            return datum.Value;
    // The key is the caller's duty. The static value only gives the reference something that
    // outlives the call.
    CICLOMASTRO_EXPECT(false, "a datum the exercise does not hold");
    static const Value none;
    return none;
}

}  // namespace exercises
