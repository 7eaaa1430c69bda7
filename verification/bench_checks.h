#pragma once

// A bench file's checks ("verifiche"), each answered by the check of its
// kind. Plain C++, no state.

#include <variant>
#include <vector>

#include "base/outcome.h"
#include "verification/answer_verdict.h"
#include "verification/permutation_check.h"
#include "verification/setting.h"
#include "workbench/bench.h"

namespace verification {

// A permutation's verdict, or another answer's.
using CheckVerdict = std::variant<base::Outcome<PermutationVerdict>, base::Outcome<AnswerVerdict>>;

// The task of a permutation check: its task, answer and steps.
PermutationTask TaskOf(const workbench::BenchCheck& check);

// check answered in setting (Setting(bench, results) for a bench's own):
// CheckPermutation, CheckOrder, CheckParity, CheckCycleType,
// CheckConjugator, CheckProductEquation or CheckRoot, as its kind says.
CheckVerdict CheckBenchEntry(const workbench::BenchCheck& check, const Setting& setting);

// Every check of bench answered against its names and convention, results
// being EvaluateBench(bench), in the bench's order.
std::vector<CheckVerdict> CheckBench(const workbench::Bench& bench, const workbench::BenchResults& results);

// True when the check could not be read: a fault, not a wrong answer.
bool Refused(const CheckVerdict& verdict);

}  // namespace verification
