/*
 * Judges an answer by putting it back into its equation, not by comparing it with a solution
 * worked out beforehand, so that any solution is accepted. Each check reads its fields together
 * through CheckFields, hands back a fault if one cannot be read, and compares tables of images.
 * Only after a mismatch does it look for the mistake, trying the specific ones before the general
 * one. The numbers passed to Value are positions in the list given to Read, so the two must change
 * together.
 */
#include "verification/equation_answers.h"

#include <algorithm>
#include <functional>

#include "algebra/permutation_details.h"
#include "algebra/permutation_text.h"
#include "verification/answer_verdict.h"
#include "verification/catalogue.h"
#include "verification/check_fields.h"
#include "workbench/equations.h"

using namespace algebra;
using workbench::ProductIn;

namespace verification {

namespace {

// Non-increasing order makes the lists comparable: two permutations of the same points are
// conjugate exactly when these are equal.
std::vector<std::uint32_t> SortedType(const Permutation& p)
{
    std::vector<std::uint32_t> lengths = p.CycleLengths();
    std::sort(lengths.begin(), lengths.end(), std::greater<>());
    return lengths;
}

std::string TypeText(const std::vector<std::uint32_t>& lengths)
{
    return CycleTypeText(std::vector<std::int32_t>(lengths.begin(), lengths.end()));
}

// Compares what the permutations do, not how they were written; both must live on the same points.
bool Same(const Permutation& a, const Permutation& b)
{
    return a.Images() == b.Images();
}

bool SaysNoSolution(std::string_view answer)
{
    const std::size_t start = answer.find_first_not_of(" \t\r\n");
    // A blank answer is not a claim that there is no solution; it goes on to be read as cycles.
    if (start == std::string_view::npos)
        return false;
    // Both ends exist, as a character that is not blank was found. For two blanks, "nessuna" and
    // one blank, start is 2 and the last letter is at 8, so the length is 8 + 1 - 2 = 7.
    const std::string_view trimmed = answer.substr(start, answer.find_last_not_of(" \t\r\n") + 1 - start);
    std::string lower(trimmed);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return lower == NoSolutionAnswer || lower == std::string(NoSolutionAnswer) + " soluzione";
}

// FindRoots's reason, "q ha ... .", as the end of a sentence: "q ha ...".
std::string_view WhyNoRoot(std::string_view reason)
{
    if (!reason.empty() && reason.back() == '.')
        reason.remove_suffix(1);
    return reason;
}

}  // namespace

base::Outcome<AnswerVerdict> CheckConjugator(std::string_view x, std::string_view y, std::string_view answer,
                                             const Setting& setting)
{
    base::Outcome<CheckFields> read =
        CheckFields::Read(setting, {{workbench::field::X, x, FieldKind::Expression},
                                    {workbench::field::Y, y, FieldKind::Expression},
                                    {field::Answer, answer, FieldKind::Cycles}});
    if (!read)
        return std::move(read).Error();
    const Permutation::Reading reading = setting.ProductReading();
    base::Outcome<Permutation> xValue = read->Value(0, reading);
    if (!xValue)
        return std::move(xValue).Error();
    base::Outcome<Permutation> yValue = read->Value(1, reading);
    if (!yValue)
        return std::move(yValue).Error();
    const Permutation sigma = *read->Value(2, reading);
    // Written as σ x σ⁻¹ in either reading, but the result depends on it: with x = (1 2) and σ =
    // (1 2 3) it is (2 3) read right to left and (1 3) read left to right.
    const Permutation conjugate = ProductIn(reading, ProductIn(reading, sigma, *xValue), sigma.Inverse());
    if (Same(conjugate, *yValue))
        return RightAnswer();
    // Tested before anything is said about σ: with different types no answer could be right, while
    // with equal types some conjugator exists and the mistake lies in σ.
    const std::vector<std::uint32_t> xType = SortedType(*xValue), yType = SortedType(*yValue);
    if (xType != yType)
        return WrongAnswer(AnswerMistake::NotConjugate, {TypeText(xType), TypeText(yType)});
    // The same as σ y σ⁻¹ = x: the answer carries y to x instead of x to y.
    if (Same(ProductIn(reading, ProductIn(reading, sigma.Inverse(), *xValue), sigma), *yValue))
        return WrongAnswer(AnswerMistake::InverseConjugator);
    return WrongAnswer(AnswerMistake::NotConjugator, {CanonicalText(conjugate)});
}

base::Outcome<AnswerVerdict> CheckProductEquation(std::string_view p, std::string_view r, std::string_view q,
                                                  std::string_view answer, const Setting& setting)
{
    base::Outcome<CheckFields> read =
        CheckFields::Read(setting, {{workbench::field::P, p, FieldKind::OptionalExpression},
                                    {workbench::field::R, r, FieldKind::OptionalExpression},
                                    {workbench::field::Q, q, FieldKind::Expression},
                                    {field::Answer, answer, FieldKind::Cycles}});
    if (!read)
        return std::move(read).Error();
    // The answer is read once, in the setting's reading, and stays the same when the equation is
    // tried in the other one.
    const Permutation x = *read->Value(3, setting.ProductReading());
    // p x r in reading, with p, r and q read in it too; nothing for a fault.
    const auto product =
        [&](Permutation::Reading reading) -> base::Outcome<std::pair<Permutation, Permutation>> {
        std::vector<Permutation> values;
        // Fields 0, 1 and 2 are p, r and q, so values[1] is the factor to the right of x and
        // values[2] the side to compare with.
        for (std::size_t field = 0; field < 3; ++field) {
            base::Outcome<Permutation> value = read->Value(field, reading);
            if (!value)
                return std::move(value).Error();
            values.push_back(std::move(value).Value());
        }
        return std::pair{ProductIn(reading, ProductIn(reading, values[0], x), values[1]), values[2]};
    };
    base::Outcome<std::pair<Permutation, Permutation>> solved = product(setting.ProductReading());
    if (!solved)
        return std::move(solved).Error();
    if (Same(solved->first, solved->second))
        return RightAnswer();
    base::Outcome<std::pair<Permutation, Permutation>> other =
        product(OtherReading(setting.ProductReading()));
    // A fault in this second attempt is not reported: it only rules out the convention mistake.
    if (other && Same(other->first, other->second))
        return WrongConvention(setting.ProductReading());
    return WrongAnswer(AnswerMistake::NotSolution, {"p·x·r", CanonicalText(solved->first)});
}

base::Outcome<AnswerVerdict> CheckRoot(std::int64_t k, std::string_view q, std::string_view answer,
                                       const Setting& setting)
{
    // Settled before reading, because these words are not cycles. When it holds, the answer is not
    // among the fields and Value(1) must not be asked for.
    const bool none = SaysNoSolution(answer);
    base::Outcome<CheckFields> read =
        none ? CheckFields::Read(setting, {{workbench::field::Q, q, FieldKind::Expression}})
             : CheckFields::Read(setting, {{workbench::field::Q, q, FieldKind::Expression},
                                           {field::Answer, answer, FieldKind::Cycles}});
    if (!read)
        return std::move(read).Error();
    base::Outcome<Permutation> qValue = read->Value(0, setting.ProductReading());
    if (!qValue)
        return std::move(qValue).Error();
    // Used only for whether a root exists and, if not, why; the student's root is never compared
    // with one found here.
    const workbench::RootsResult root = workbench::FindRoots(*qValue, k, 1);
    const bool exists = root.Count > 0;
    if (none)
        return exists ? WrongAnswer(AnswerMistake::SolutionExists) : RightAnswer();
    // Any root passes: for k = 2 and q = (1 2 3), the answer (1 3 2) squared gives q.
    const Permutation power = read->Value(1, setting.ProductReading())->Power(k);
    if (Same(power, *qValue))
        return RightAnswer();
    // Comes before the convention test, so when q has no root in the setting's reading the student
    // is told that first.
    if (!exists)
        return WrongAnswer(AnswerMistake::NoSolution, {WhyNoRoot(root.Reason)});
    // Only q is read again: the powers of a single permutation are the same in both readings.
    if (Same(power, *read->Value(0, OtherReading(setting.ProductReading()))))
        return WrongConvention(setting.ProductReading());
    return WrongAnswer(AnswerMistake::NotSolution, {"x^" + std::to_string(k), CanonicalText(power)});
}

}  // namespace verification
