/*
 * Checks answers that state a property of the task's value: its order, its parity or its cycle
 * type. Each check reads the task first, so that its faults come before those of the answer, then
 * parses the answer by hand, as it is not an expression. The task is evaluated in both readings at
 * once, so that an answer fitting only the other one can be put down to the convention. Parity
 * makes no use of that, since reversing the order of a product leaves its parity unchanged.
 */
#include "verification/property_answers.h"

#include <algorithm>
#include <functional>
#include <numeric>

#include "algebra/permutation_details.h"
#include "base/contract.h"
#include "verification/answer_verdict.h"
#include "verification/catalogue.h"
#include "verification/check_fields.h"

using namespace algebra;

namespace verification {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The position counts from the start of the answer as written, so callers add back what trimming
// removed.
base::Fault AnswerFault(Text text, std::size_t position, std::initializer_list<std::string_view> args = {})
{
    return base::Fault{Say(text, args), std::string(field::Answer), position};
}

// The task's value in reading and in the other one; or the task's fault.
struct TaskValues {
    Permutation Value;
    Permutation OtherValue;
};

base::Outcome<TaskValues> ReadTask(std::string_view task, const Setting& setting)
{
    base::Outcome<CheckFields> read =
        CheckFields::Read(setting, {{field::Task, task, FieldKind::Expression}});
    if (!read)
        return std::move(read).Error();
    base::Outcome<Permutation> value = read->Value(0, setting.ProductReading());
    if (!value)
        return std::move(value).Error();
    base::Outcome<Permutation> other = read->Value(0, OtherReading(setting.ProductReading()));
    CICLOMASTRO_EXPECT(other.Ok(), "the task read once already");
    return TaskValues{std::move(value).Value(), std::move(other).Value()};
}

// The answer without the blanks around it, and where it starts.
std::pair<std::string_view, std::size_t> Trimmed(std::string_view answer)
{
    // With two blanks, "12" and one blank, start stops at 2 and end at 4, giving "12" and 2. An
    // answer of blanks alone gives an empty view, with start at its end.
    std::size_t start = 0, end = answer.size();
    while (start < end && IsBlank(answer[start]))
        ++start;
    while (end > start && IsBlank(answer[end - 1]))
        --end;
    return {answer.substr(start, end - start), start};
}

// The decimal digits of a positive integer without the zeros in front;
// or the fault at the first character that is not a digit.
base::Outcome<std::string_view> PositiveInteger(std::string_view answer)
{
    const auto [digits, start] = Trimmed(answer);
    for (std::size_t i = 0; i < digits.size(); ++i)
        if (!IsDigit(digits[i]))
            return AnswerFault(Text::OrderNotNumber, start + i);
    // When there is no digit but 0, or no digit at all, the search finds nothing and min turns
    // that into the size: "007" gives "7", while "000" is a fault. The digits are never converted,
    // so a number of any length is read without overflow.
    const std::size_t significant = std::min(digits.find_first_not_of('0'), digits.size());
    if (significant == digits.size())
        return AnswerFault(Text::OrderNotNumber, start);
    return digits.substr(significant);
}

std::uint64_t SumOfLengths(const Permutation& p, bool withFixedPoints)
{
    std::uint64_t sum = 0;
    // Lengths of 1 are fixed points and count only on request.
    for (const std::uint32_t length : p.CycleLengths())
        sum += length > 1 || withFixedPoints ? length : 0;
    return sum;
}

bool IsAsciiWord(std::string_view text, std::string_view word)
{
    // Sizes are compared first, so that equal cannot run past the end of word. Only text is
    // lowered; word must be given in lower case.
    return text.size() == word.size() &&
           std::equal(text.begin(), text.end(), word.begin(),
                      [](char a, char b) { return (a >= 'A' && a <= 'Z' ? a - 'A' + 'a' : a) == b; });
}

// The lengths of a cycle type written by the student, as written; or the
// fault. Lengths past the most points a check holds are kept as one past
// it: wrong all the same.
base::Outcome<std::vector<std::uint32_t>> CycleTypeOf(std::string_view answer)
{
    // Applied to the answer before trimming, so blanks count towards the limit.
    if (answer.size() > workbench::MaxExpressionBytes)
        return AnswerFault(Text::AnswerTooLong, workbench::MaxExpressionBytes,
                           {std::to_string(workbench::MaxExpressionBytes)});
    auto [text, start] = Trimmed(answer);
    if (text.empty())
        return AnswerFault(Text::AnswerEmpty, 0);
    // Brackets are optional but must come in pairs, and they alone let the list be empty.
    const bool bracketed = text.front() == '[';
    if (bracketed) {
        if (text.size() < 2 || text.back() != ']')
            return AnswerFault(Text::CycleTypeNotList, start + text.size());
        text = text.substr(1, text.size() - 2);
        // Keeps start at the place of text's first character in the answer, which the fault
        // positions below rely on.
        ++start;
    }
    constexpr std::uint32_t TooLong = workbench::MaxBenchPoints + 1;
    std::vector<std::uint32_t> lengths;
    bool separated = true;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // Blanks and commas are interchangeable and may repeat: "3 2", "3,2" and "3,,2" all give 3
        // and 2.
        if (IsBlank(c) || c == ',') {
            separated = true;
            ++at;
            continue;
        }
        if (!IsDigit(c) || !separated)
            return AnswerFault(Text::CycleTypeNotList, start + at);
        std::uint32_t length = 0;
        const std::size_t from = at;
        // Capped after each digit, so a long run of digits stays at TooLong instead of wrapping
        // round. This needs 10 * TooLong + 9 to fit in 32 bits.
        for (; at < text.size() && IsDigit(text[at]); ++at)
            length = std::min(TooLong, length * 10 + static_cast<std::uint32_t>(text[at] - '0'));
        // Catches "0" and "00", at their first digit; "03" is simply 3.
        if (length == 0)
            return AnswerFault(Text::CycleTypeNotPositive, start + from);
        lengths.push_back(length);
        separated = false;
    }
    // Without brackets, commas alone do not make a list. "[]" passes and stands for no long
    // cycles, which fits the identity with its fixed points left out.
    if (lengths.empty() && !bracketed)
        return AnswerFault(Text::CycleTypeNotList, start);
    return lengths;
}

// The lengths of two or more, non-increasing, and the count of 1s.
struct TypeParts {
    std::vector<std::uint32_t> Long;
    std::size_t Ones = 0;
};

// Sorts its own copy: CheckCycleType still needs the student's order afterwards to see whether it
// was non-increasing.
TypeParts PartsOf(std::vector<std::uint32_t> lengths)
{
    TypeParts parts;
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    for (const std::uint32_t length : lengths)
        if (length == 1)
            ++parts.Ones;
        else
            parts.Long.push_back(length);
    return parts;
}

std::string TypeText(const Permutation& p)
{
    std::vector<std::uint32_t> lengths = p.CycleLengths();
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    return CycleTypeText(std::vector<std::int32_t>(lengths.begin(), lengths.end()));
}

// Given right for the value's type: the same long cycles and either its
// number of 1s or none.
bool SameLongCycles(const TypeParts& given, const Permutation& value)
{
    const TypeParts expected = PartsOf(value.CycleLengths());
    return given.Long == expected.Long && (given.Ones == 0 || given.Ones == expected.Ones);
}

}  // namespace

base::Outcome<AnswerVerdict> CheckOrder(std::string_view task, std::string_view answer,
                                        const Setting& setting)
{
    base::Outcome<TaskValues> values = ReadTask(task, setting);
    if (!values)
        return std::move(values).Error();
    base::Outcome<std::string_view> digits = PositiveInteger(answer);
    if (!digits)
        return std::move(digits).Error();
    // Compares decimal text, which works because PositiveInteger has removed the zeros in front.
    const auto is = [&](std::uint64_t order) { return *digits == std::to_string(order); };
    if (is(values->Value.Order()))
        return RightAnswer();
    if (is(values->OtherValue.Order()))
        return WrongConvention(setting.ProductReading());
    // For (1 2)(3 4 5) on seven points the order is 6, while the sums are 5 without fixed points
    // and 7 with them. The order is tested first, so a sum that happens to equal it counts as
    // right.
    if (is(SumOfLengths(values->Value, false)) || is(SumOfLengths(values->Value, true)))
        return WrongAnswer(AnswerMistake::SummedLengths);
    return WrongAnswer(AnswerMistake::WrongOrder);
}

base::Outcome<AnswerVerdict> CheckParity(std::string_view task, std::string_view answer,
                                         const Setting& setting)
{
    base::Outcome<TaskValues> values = ReadTask(task, setting);
    if (!values)
        return std::move(values).Error();
    const std::string_view word = Trimmed(answer).first;
    const bool even = IsAsciiWord(word, "pari");
    // Past this test, even being false can only mean "dispari".
    if (!even && !IsAsciiWord(word, "dispari"))
        return AnswerFault(Text::ParityNotWord, 0);
    return even == values->Value.IsEven() ? RightAnswer() : WrongAnswer(AnswerMistake::WrongParity);
}

base::Outcome<AnswerVerdict> CheckCycleType(std::string_view task, std::string_view answer,
                                            const Setting& setting)
{
    base::Outcome<TaskValues> values = ReadTask(task, setting);
    if (!values)
        return std::move(values).Error();
    base::Outcome<std::vector<std::uint32_t>> lengths = CycleTypeOf(answer);
    if (!lengths)
        return std::move(lengths).Error();
    const TypeParts given = PartsOf(*lengths);
    const TypeParts expected = PartsOf(values->Value.CycleLengths());
    // The long cycles decide first, and the other reading is tried only when they differ. For (1 2
    // 3)(4 5) on seven points, "3 2 1 1" is right, "3 2" is right with a note, and "3 2 1" is
    // wrong for its count of 1s.
    if (given.Long != expected.Long) {
        if (SameLongCycles(given, values->OtherValue))
            return WrongConvention(setting.ProductReading());
        return WrongAnswer(AnswerMistake::WrongCycleType);
    }
    // No 1s at all is let through here, as leaving fixed points out earns only a note.
    if (given.Ones != expected.Ones && given.Ones != 0)
        return WrongAnswer(AnswerMistake::FixedPointsCount, {std::to_string(expected.Ones)});
    std::vector<std::string> notes;
    if (!std::is_sorted(lengths->begin(), lengths->end(), std::greater<>()))
        notes.push_back(Say(Text::CycleTypeUnsorted));
    // A different count can only be zero by now, the others having returned above.
    if (given.Ones != expected.Ones)
        notes.push_back(Say(Text::CycleTypeWithoutFixedPoints));
    if (notes.empty())
        return RightAnswer();
    // Added only when something else was noted, so that an answer in the usual form gets no notes.
    notes.push_back(Say(Text::CycleTypeWritten, {TypeText(values->Value)}));
    return RightAnswerBut(std::move(notes));
}

}  // namespace verification
