#pragma once

// The check Verifica's benchmarks time: the largest task a student is
// given, 30 factors over the points 1..30, with 30 lines of steps, shared
// by verification_bench (time) and verification_runs (instructions).

#include <string>
#include <vector>

#include "algebra/permutation_text.h"
#include "verification/permutation_check.h"
#include "workbench/bench.h"

struct VerificationInput {
    verification::PermutationTask Task;
    verification::Setting Setting;
};

// 30 factors, transpositions to 5-cycles over 1..30, one of them a power,
// and one line of steps for each point, right but for one value. right:
// the answer is the task's value as the textbooks write it; otherwise it
// is that value times a transposition, a mistake no diagnosis names, so
// that every diagnosis is tried.
inline VerificationInput LargestCheck(bool right)
{
    std::vector<std::string> factors;
    for (int factor = 0; factor < 30; ++factor) {
        const int length = 2 + factor % 4;
        std::string cycle = "(";
        for (int i = 0; i < length; ++i)
            cycle += std::to_string((factor * 7 + i * 11) % 30 + 1) + (i + 1 < length ? " " : ")");
        factors.push_back(factor == 17 ? cycle + "^2" : cycle);
    }
    std::string task;
    for (const std::string& factor : factors)
        task += factor;

    // The task's value and each factor's, from the bench, to write the
    // answer and the steps.
    workbench::Bench bench;
    bench.Expressions = factors;
    bench.Expressions.insert(bench.Expressions.begin(), task);
    bench.Degree = 30;
    const workbench::BenchResults results = workbench::EvaluateBench(bench);
    const algebra::Permutation& value = results.Expressions[0]->Value;
    const algebra::PointSet::Index one = *value.Points()->Find("1"), two = *value.Points()->Find("2");
    const algebra::Permutation swap = *algebra::Permutation::FromCycles(value.Points(), {{one, two}});
    const std::string answer = algebra::CanonicalText(right ? value : algebra::Compose(value, swap));

    std::vector<std::string> trace;
    for (int point = 1; point <= 30; ++point) {
        algebra::PointSet::Index at = *value.Points()->Find(std::to_string(point));
        std::string line = std::to_string(point);
        for (std::size_t factor = factors.size(); factor >= 1; --factor) {  // the rightmost acts first
            const algebra::Permutation& acting = results.Expressions[factor]->Value;
            at = acting.Image(at);
            // One value wrong, on the middle line, halfway.
            const bool wrong = point == 15 && factor == 15;
            line += " → " + std::string(acting.Name(wrong ? acting.Image(at) : at));
        }
        trace.push_back(line);
    }
    return {{task, answer, trace}, verification::Setting(bench.Reading, bench.Degree)};
}
