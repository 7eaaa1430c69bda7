/*
 * Turns one exercise and a typed answer into a PracticeCheck. CheckPracticeAnswer chooses by the
 * exercise's kind: where one permutation is asked for, it builds the expected value as an
 * expression in text and fills Task and Permutation; otherwise it fills Other, from a verification
 * check or from Compared. Right() then reads whichever of the two was filled. The exercise's data
 * are found by string key, and each datum must hold the type its case asks for.
 */
#include "exercises/practice_check.h"

#include <algorithm>
#include <cctype>

#include "verification/answer_verdict.h"
#include "verification/equation_answers.h"
#include "verification/property_answers.h"

namespace exercises {

namespace {

// std::get throws std::bad_variant_access when the datum under key is not a string, so this serves
// the textual data only; the integers "esponente" and "k" are read separately.
const std::string& Text(const Exercise& exercise, std::string_view key)
{
    return std::get<std::string>(DatumOf(exercise, key));
}

std::string Trimmed(std::string_view text)
{
    const std::size_t start = text.find_first_not_of(" \t");
    const std::size_t end = text.find_last_not_of(" \t");
    // Blank input has no first character to keep, so npos is tested before the subtraction. For "
    // 12 ", start is 1 and end is 2, which keeps 2 characters.
    return start == std::string_view::npos ? std::string() : std::string(text.substr(start, end - start + 1));
}

std::string Lowered(std::string text)
{
    // std::tolower is undefined for negative values, which a plain char can hold for the bytes of
    // "ì"; hence the unsigned char parameter.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A number or a yes-or-no compared with the exercise's answer.
verification::AnswerVerdict Compared(const Exercise& exercise, std::string_view answer)
{
    const std::string given = Lowered(Trimmed(answer));
    bool right = false;
    // A truth value accepts several spellings, with or without the accent. Any other answer is
    // compared as text, both sides in lower case.
    if (const auto* truth = std::get_if<bool>(&exercise.Answer))
        right = *truth ? (given == "sì" || given == "si" || given == "vero" || given == "true")
                       : (given == "no" || given == "falso" || given == "false");
    else
        right = given == Lowered(AnswerText(exercise));
    if (right)
        return verification::RightAnswer();
    verification::AnswerVerdict wrong;
    wrong.Verdict = verification::Verdict::Wrong;
    wrong.Message = "Risposta sbagliata";
    return wrong;
}

}  // namespace

// A fault in the outcome counts as not right, and any verdict other than Wrong counts as right.
// With neither outcome filled the result is false.
bool PracticeCheck::Right() const
{
    if (Permutation)
        return *Permutation && (*Permutation)->Verdict != verification::Verdict::Wrong;
    return Other && *Other && (*Other)->Verdict != verification::Verdict::Wrong;
}

PracticeCheck CheckPracticeAnswer(const Exercise& exercise, const Options& options, std::string_view answer)
{
    const verification::Setting setting(options.Convention, options.Degree);
    PracticeCheck check;
    const auto permutation = [&](std::string task) {
        check.Task = verification::PermutationTask{std::move(task), std::string(answer), {}};
        check.Permutation = verification::CheckPermutation(*check.Task, setting);
    };
    check.Answer = std::string(answer);
    const auto other = [&](base::Outcome<verification::AnswerVerdict> verdict) {
        check.Other = std::move(verdict);
    };
    // A kind without a case here would leave Permutation and Other both empty, and Right() would
    // then be false for every answer.
    switch (exercise.Kind) {
    case Kind::Product:
        permutation(Text(exercise, "prodotto"));
        break;
    case Kind::Inverse:
        // The brackets put the whole permutation under the exponent: "(1 2)(2 3)" becomes "[(1
        // 2)(2 3)]^-1", not the inverse of its last cycle alone.
        permutation("[" + Text(exercise, "permutazione") + "]^-1");
        break;
    case Kind::Power:
        permutation("[" + Text(exercise, "permutazione") + "]^" +
                    std::to_string(std::get<std::int64_t>(DatumOf(exercise, "esponente"))));
        break;
    case Kind::Conjugate:
        permutation("[" + Text(exercise, "sigma") + "] [" + Text(exercise, "x") + "] [" +
                    Text(exercise, "sigma") + "]^-1");
        break;
    case Kind::Commutator:
        permutation("[" + Text(exercise, "a") + ", " + Text(exercise, "b") + "]");
        break;
    case Kind::Order:
        other(verification::CheckOrder(Text(exercise, "permutazione"), answer, setting));
        break;
    case Kind::Parity:
        other(verification::CheckParity(Text(exercise, "permutazione"), answer, setting));
        break;
    case Kind::CycleType:
        other(verification::CheckCycleType(Text(exercise, "permutazione"), answer, setting));
        break;
    case Kind::Conjugator:
        other(verification::CheckConjugator(Text(exercise, "x"), Text(exercise, "y"), answer, setting));
        break;
    case Kind::Equation:
        other(verification::CheckProductEquation(Text(exercise, "p"), Text(exercise, "r"),
                                                 Text(exercise, "q"), answer, setting));
        break;
    case Kind::Root:
        other(verification::CheckRoot(std::get<std::int64_t>(DatumOf(exercise, "k")), Text(exercise, "q"),
                                      answer, setting));
        break;
    case Kind::GroupOrder:
    case Kind::Membership:
    case Kind::CountOfOrder:
        other(Compared(exercise, answer));
        break;
    }
    return check;
}

}  // namespace exercises
