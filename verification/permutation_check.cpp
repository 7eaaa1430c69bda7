/*
 * Multiplies the task's top-level factors into its value, compares that with the answer image by
 * image and builds the verdict from the outcome. If the images agree only the way of writing is
 * judged; if not, the mistake is diagnosed and the first point sent wrong is traced. The factors
 * serve twice, in written order for the product and in acting order for the trace and the
 * student's steps. A fault at any stage replaces the whole verdict, even one in the steps, which
 * are checked last.
 */
#include "verification/permutation_check.h"

#include <algorithm>

#include "algebra/permutation_text.h"
#include "base/contract.h"
#include "verification/answer_form.h"
#include "verification/answer_verdict.h"
#include "verification/catalogue.h"
#include "verification/check_fields.h"
#include "verification/diagnosis.h"
#include "verification/element_trace.h"
#include "verification/task_factors.h"
#include "verification/trace_check.h"

using namespace algebra;

namespace verification {

namespace {

// These two are positions in the list handed to CheckFields::Read below and must follow its order.
constexpr std::size_t TaskField = 0;
constexpr std::size_t AnswerField = 1;

std::string Description(const TaskFactor& factor, std::string_view text)
{
    switch (factor.Kind) {
    case FactorKind::Cycle:
        return Say(Text::FactorCycle, {text});
    case FactorKind::Name:
        return Say(Text::FactorName, {text});
    case FactorKind::Identity:
        return Say(Text::FactorIdentity);
    case FactorKind::Other:
        // Leaves the switch, so that the last return also covers a value outside the enumerators.
        break;
    }
    return Say(Text::FactorOther, {text});
}

// The factors' values, texts and descriptions in the order they act, from
// their values in written order.
ActingFactors InActingOrder(const workbench::ParsedExpression& task, const std::vector<TaskFactor>& factors,
                            std::vector<Permutation> values, Permutation::Reading reading)
{
    ActingFactors acting;
    acting.Values = std::move(values);
    for (const TaskFactor& factor : factors) {
        const std::string_view text = task.Span(factor.Text);
        acting.Texts.emplace_back(text);
        acting.Descriptions.push_back(Description(factor, text));
    }
    // The three lists are turned round together, so that one index means the same factor in each.
    // A task a b c read right to left becomes c, b, a.
    if (reading == Permutation::Reading::RightToLeft) {
        std::reverse(acting.Values.begin(), acting.Values.end());
        std::reverse(acting.Texts.begin(), acting.Texts.end());
        std::reverse(acting.Descriptions.begin(), acting.Descriptions.end());
    }
    return acting;
}

std::string Joined(const std::vector<Note>& notes)
{
    std::string text;
    for (const Note& note : notes) {
        if (!text.empty())
            text += "; ";
        text += note.Message;
    }
    return text;
}

}  // namespace

base::Outcome<PermutationVerdict> CheckPermutation(const PermutationTask& task, const Setting& setting)
{
    base::Outcome<CheckFields> read =
        CheckFields::Read(setting, {{field::Task, task.Task, FieldKind::Expression},
                                    {field::Answer, task.Answer, FieldKind::Cycles}});
    if (!read)
        return std::move(read).Error();
    const CheckFields& fields = *read;
    const Permutation::Reading reading = setting.ProductReading();
    const workbench::ParsedExpression& parsed = *fields.Parsed(TaskField);

    const std::vector<TaskFactor> factors = TopLevelFactors(parsed);
    base::Outcome<std::vector<Permutation>> values =
        FactorValues(parsed, factors, fields.Points(), reading, fields.Lookup());
    if (!values) {
        base::Fault fault = std::move(values).Error();
        // FactorValues is not told which field the expression came from, so the fault gets its key
        // here.
        fault.Field = field::Task;
        return fault;
    }
    PermutationVerdict verdict;
    // Starts from the first factor, so there must be at least one. The rest are multiplied on in
    // written order, a b c as (a b) c, and ProductIn alone applies the reading.
    verdict.Expected = values->front();
    for (std::size_t i = 1; i < values->size(); ++i)
        verdict.Expected = workbench::ProductIn(reading, verdict.Expected, (*values)[i]);
    verdict.ExpectedText = CanonicalText(verdict.Expected);
    base::Outcome<Permutation> given = fields.Value(AnswerField, reading);
    if (!given)
        return std::move(given).Error();
    verdict.Given = std::move(given).Value();
    // Takes the values away, so it has to follow the product above; from here on they are reached
    // through acting.
    const ActingFactors acting = InActingOrder(parsed, factors, std::move(values).Value(), reading);

    if (verdict.Given.Images() == verdict.Expected.Images()) {
        verdict.Notes = FormNotes(fields.WrittenCycles(AnswerField), *fields.Points());
        if (verdict.Notes.empty()) {
            verdict.Verdict = Verdict::Right;
            verdict.Message = Say(Text::Right);
        } else {
            // Notes on the form do not make the answer wrong; the message joins them and ends with
            // the textbooks' form.
            verdict.Verdict = Verdict::RightBut;
            verdict.Message = Say(Text::RightBut, {Joined(verdict.Notes) + "; " +
                                                   Say(Text::TextbookForm, {verdict.ExpectedText})});
        }
    } else {
        verdict.Verdict = Verdict::Wrong;
        // The whole expression is evaluated again, so that products inside a factor change reading
        // too, which reversing the top-level factors would not do.
        base::Outcome<Permutation> other = fields.Value(TaskField, OtherReading(reading));
        CICLOMASTRO_EXPECT(other.Ok(), "the task read once already");
        Diagnosed diagnosed = Diagnose(verdict.Expected, *other, verdict.Given, reading);
        verdict.Diagnosis = diagnosed.Kind;
        PointSet::Index first = 0;
        // Needs no bound, because in this branch the images differ somewhere. With (1 2 3)
        // expected and (1 2) given, both send 1 to 2, but 2 goes to 3 in one and to 1 in the
        // other, so it stops at 2.
        while (verdict.Expected.Image(first) == verdict.Given.Image(first))
            ++first;
        // The trace follows the task's own factors, not the answer, so its last value is the
        // expected image.
        WrongElement wrong{std::string(verdict.Expected.Name(first)),
                           std::string(verdict.Given.Name(verdict.Given.Image(first))),
                           std::string(verdict.Expected.Name(verdict.Expected.Image(first))),
                           TraceElement(first, acting.Values)};
        verdict.Message =
            Say(Text::Wrong,
                {diagnosed.Message + "; " +
                 Say(Text::FirstWrongElement, {wrong.Element, wrong.GivenImage, wrong.ExpectedImage})});
        // Moved only now, because the message above still reads its names.
        verdict.FirstWrong = std::move(wrong);
    }

    if (!task.Trace.empty()) {
        // The steps are compared with the factors in acting order, whether the answer was right or
        // wrong.
        base::Outcome<std::vector<StepCheck>> steps = CheckTrace(task.Trace, acting, *fields.Points());
        if (!steps)
            return std::move(steps).Error();
        verdict.Steps = std::move(steps).Value();
    }
    return verdict;
}

}  // namespace verification
