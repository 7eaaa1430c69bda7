/*
 * Words the verdicts on checked answers as fields, and a check itself as one line.
 * CheckVerdictFields looks at which verdict it holds and passes it to PermutationVerdictFields or
 * AnswerVerdictFields. Both give a single Outcome field with the fault's text when the check could
 * not be made; otherwise they start with the verdict's message and add what else it holds. A fault
 * names its input by key, and that key picks the text handed to FaultText.
 */
#include "presentation/verification_fields.h"

#include <array>

#include "presentation/bench_fields.h"
#include "presentation/fault_text.h"
#include "verification/catalogue.h"

namespace presentation::verification_texts {

std::string PermutationFaultText(const verification::PermutationTask& task, const base::Fault& fault)
{
    // The task's text is the default, used for any field other than the answer or the trace.
    std::string_view text = task.Task;
    if (fault.Field == Answer.Key)
        text = task.Answer;
    else if (fault.Field == Trace.Key)
        text = fault.Line >= 1 && fault.Line <= task.Trace.size()
                   ? std::string_view(task.Trace[fault.Line - 1])
                   : std::string_view();
    return FaultText(fault, text);
}

std::span<const Label* const> Labels()
{
    static const std::array labels{&Task,       &Answer, &Trace, &Kind,  &Outcome,      &Diagnosis,
                                   &FirstWrong, &Way,    &Steps, &Check, &ChecksSection};
    return labels;
}

const Panel& VerdictPanel()
{
    static constexpr std::array labels{&Outcome, &Diagnosis, &FirstWrong, &Way, &Steps};
    // Outcome is not optional, as both the verdict and the fault give it a text.
    static constexpr std::array optional{Diagnosis.Key, FirstWrong.Key, Way.Key, Steps.Key};
    static const Panel panel{labels, optional};
    return panel;
}

const Panel& PracticeVerdictPanel()
{
    // The same as VerdictPanel without Steps.
    static constexpr std::array labels{&Outcome, &Diagnosis, &FirstWrong, &Way};
    static constexpr std::array optional{Diagnosis.Key, FirstWrong.Key, Way.Key};
    static const Panel panel{labels, optional};
    return panel;
}

FieldList PermutationVerdictFields(const verification::PermutationTask& task,
                                   const base::Outcome<verification::PermutationVerdict>& verdict)
{
    FieldList fields;
    if (!verdict) {
        fields.emplace_back(Outcome, PermutationFaultText(task, verdict.Error()));
        return fields;
    }
    fields.emplace_back(Outcome, verdict->Message);
    if (verdict->Diagnosis)
        fields.emplace_back(Diagnosis, std::string(verification::CodeOf(*verdict->Diagnosis)));
    // The wrong element and its way come together or not at all.
    if (const auto& wrong = verdict->FirstWrong) {
        fields.emplace_back(FirstWrong, wrong->Element + ": la risposta lo manda in " + wrong->GivenImage +
                                            ", il compito in " + wrong->ExpectedImage);
        fields.emplace_back(Way, wrong->Trace.Text);
    }
    if (!verdict->Steps.empty()) {
        std::string steps;
        // One line for each step, with no newline after the last. The std::string around "riga "
        // is needed, as two string literals cannot be added.
        for (const verification::StepCheck& step : verdict->Steps)
            steps += (steps.empty() ? "" : "\n") + std::string("riga ") + std::to_string(step.Line) + ": " +
                     step.Message;
        fields.emplace_back(Steps, std::move(steps));
    }
    return fields;
}

FieldList AnswerVerdictFields(const base::Outcome<verification::AnswerVerdict>& verdict,
                              const CheckInputs& inputs)
{
    FieldList fields;
    if (!verdict) {
        std::string_view text;
        // When no input has the fault's key, text stays empty; if several had it, the last would
        // win.
        for (const auto& [key, given] : inputs)
            if (key == verdict.Error().Field)
                text = given;
        fields.emplace_back(Outcome, FaultText(verdict.Error(), text));
        return fields;
    }
    fields.emplace_back(Outcome, verdict->Message);
    if (verdict->Mistake)
        fields.emplace_back(Diagnosis, std::string(verification::CodeOf(*verdict->Mistake)));
    return fields;
}

std::string CheckLine(const workbench::BenchCheck& check)
{
    using Kind = workbench::CheckKind;
    const std::string answer = ": " + check.Answer;
    switch (check.Kind) {
    case Kind::Permutation:
        return check.Task + answer;
    case Kind::Order:
        return "ordine di " + check.Task + answer;
    case Kind::Parity:
        return "parità di " + check.Task + answer;
    case Kind::CycleType:
        return "tipo ciclico di " + check.Task + answer;
    case Kind::Conjugator:
        return "σ con σ x σ⁻¹ = y, x = " + check.X + ", y = " + check.Y + answer;
    case Kind::ProductEquation:
        // The braces fill BenchEquation by position, so P, R, Q must stay in this order.
        return bench::EquationText({workbench::BenchEquation::Kind::Product, check.P, check.R, check.Q}) +
               answer;
    case Kind::Root:
        // The two empty braces hold the places that the product equation fills with P and R.
        return bench::EquationText({workbench::BenchEquation::Kind::Root, {}, {}, check.Q, check.K}) + answer;
    }
    // Reached only by a kind that has no case above; it is worded like a permutation check.
    return check.Task + answer;
}

FieldList CheckVerdictFields(const workbench::BenchCheck& check, const verification::CheckVerdict& verdict)
{
    if (const auto* permutation = std::get_if<base::Outcome<verification::PermutationVerdict>>(&verdict))
        return PermutationVerdictFields(verification::TaskOf(check), *permutation);
    // K is a number, so it is made into text for a fault that names it.
    const std::string k = std::to_string(check.K);
    // Every input of the check is listed, whatever its kind, so that AnswerVerdictFields can find
    // the one a fault names.
    const CheckInputs inputs{{Task.Key, check.Task},         {Answer.Key, check.Answer},
                             {workbench::field::X, check.X}, {workbench::field::Y, check.Y},
                             {workbench::field::P, check.P}, {workbench::field::R, check.R},
                             {workbench::field::Q, check.Q}, {workbench::field::K, k}};
    // std::get throws if the verdict holds neither of the two outcomes handled here.
    return AnswerVerdictFields(std::get<base::Outcome<verification::AnswerVerdict>>(verdict), inputs);
}

}  // namespace presentation::verification_texts
