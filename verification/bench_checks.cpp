/*
 * Sends each check of a bench to the function for its kind and gathers the verdicts in order. The
 * two types of verdict share one variant, so callers can hold them in one list and ask Refused
 * without knowing the kind.
 */
#include "verification/bench_checks.h"

#include "verification/equation_answers.h"
#include "verification/property_answers.h"

namespace verification {

PermutationTask TaskOf(const workbench::BenchCheck& check)
{
    return {check.Task, check.Answer, check.Trace};
}

CheckVerdict CheckBenchEntry(const workbench::BenchCheck& check, const Setting& setting)
{
    using Kind = workbench::CheckKind;
    switch (check.Kind) {
    case Kind::Permutation:
        return CheckPermutation(TaskOf(check), setting);
    case Kind::Order:
        return CheckOrder(check.Task, check.Answer, setting);
    case Kind::Parity:
        return CheckParity(check.Task, check.Answer, setting);
    case Kind::CycleType:
        return CheckCycleType(check.Task, check.Answer, setting);
    case Kind::Conjugator:
        return CheckConjugator(check.X, check.Y, check.Answer, setting);
    case Kind::ProductEquation:
        return CheckProductEquation(check.P, check.R, check.Q, check.Answer, setting);
    case Kind::Root:
        return CheckRoot(check.K, check.Q, check.Answer, setting);
    }
    // The switch has no default, so a compiler that warns about unhandled enumerators will point
    // at a new kind. A value outside the cases is answered as a permutation.
    return CheckPermutation(TaskOf(check), setting);
}

std::vector<CheckVerdict> CheckBench(const workbench::Bench& bench, const workbench::BenchResults& results)
{
    std::vector<CheckVerdict> verdicts;
    if (bench.Checks.empty())
        return verdicts;
    // One setting serves all the checks, and none is built for a bench without any.
    const Setting setting(bench, results);
    for (const workbench::BenchCheck& check : bench.Checks)
        verdicts.push_back(CheckBenchEntry(check, setting));
    return verdicts;
}

bool Refused(const CheckVerdict& verdict)
{
    // The generic lambda fits both alternatives, since each is an Outcome with Ok().
    return std::visit([](const auto& outcome) { return !outcome.Ok(); }, verdict);
}

}  // namespace verification
