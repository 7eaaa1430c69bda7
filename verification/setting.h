#pragma once

// What a check's texts mean beyond themselves: which factor of a product
// acts first, the names of the bench's rows, and the points every value
// lives on besides those the texts write. Built once, shared by any number
// of checks. Plain C++.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "algebra/permutation.h"
#include "base/outcome.h"
#include "workbench/bench.h"

namespace verification {

class Setting {
public:
    // No rows: a task naming one is refused. The points 1..degree join
    // every check's points (degree clamped to 0..algebra::MaxDegree).
    explicit Setting(algebra::Permutation::Reading reading = algebra::Permutation::Reading::RightToLeft,
                     std::int32_t degree = 0);

    // A bench's reading, degree and rows, results being EvaluateBench(bench):
    // a task may name any row, whose points join the check's (CheckFields),
    // so that a check counts the points its texts name, through the rows
    // they use, and 1..n, as the bench's own answers do. A row the bench
    // refused is known by name but has no value. O(rows + points).
    Setting(const workbench::Bench& bench, const workbench::BenchResults& results);

    // Which factor of a product acts first.
    algebra::Permutation::Reading ProductReading() const { return reading_; }

    // The points every check starts from, in their natural order.
    const std::vector<std::string>& Points() const { return points_; }

    // The row called name, on its own points and 1..n; a fault (its Message
    // alone counts) when no row has that name or the bench refused it.
    base::Outcome<const algebra::Permutation*> Row(std::string_view name) const;

private:
    algebra::Permutation::Reading reading_;
    std::vector<std::string> points_;
    // By name; nothing for a row the bench refused.
    std::map<std::string, std::optional<algebra::Permutation>, std::less<>> rows_;
};

}  // namespace verification
