/*
 * Holds the reading, the starting points and the value of each named row for the checks to
 * consult; the bench constructor first delegates to the other for reading and points, and Row only
 * looks up what was stored.
 */
#include "verification/setting.h"

#include <algorithm>

#include "algebra/permutation_details.h"
#include "verification/catalogue.h"

namespace verification {

Setting::Setting(algebra::Permutation::Reading reading, std::int32_t degree) : reading_(reading)
{
    const std::int32_t n = std::clamp(degree, 0, algebra::MaxDegree);
    for (std::int32_t point = 1; point <= n; ++point)
        points_.push_back(std::to_string(point));
}

Setting::Setting(const workbench::Bench& bench, const workbench::BenchResults& results)
    : Setting(bench.Reading, bench.Degree)
{
    // Rows and results are paired by index below, so the sizes must agree before results.Rows[row]
    // is read.
    CICLOMASTRO_EXPECT(results.Rows.size() == bench.Rows.size(), "the results of this bench");
    for (std::size_t row = 0; row < bench.Rows.size(); ++row) {
        std::optional<algebra::Permutation> value;
        if (results.Rows[row])
            value = results.Rows[row]->Value;
        // An earlier row keeps its name, as in the bench.
        rows_.emplace(bench.Rows[row].Name, std::move(value));
    }
}

base::Outcome<const algebra::Permutation*> Setting::Row(std::string_view name) const
{
    const auto found = rows_.find(name);
    if (found == rows_.end())
        return base::Fault{Say(Text::NoSuchName, {name})};
    if (!found->second)
        return base::Fault{Say(Text::NameRefused, {name})};
    // The pointer leads into rows_, so it must not outlive this Setting.
    return &*found->second;
}

}  // namespace verification
