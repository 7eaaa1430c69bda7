#include <vector>

#include "presentation/details_fields.h"
#include "presentation/field.h"
#include "presentation/main_window_labels.h"

namespace presentation {

std::span<const Label* const> AllLabels()
{
    static const std::vector<const Label*> labels = [] {
        std::vector<const Label*> all(std::begin(main_window::All), std::end(main_window::All));
        for (const auto& catalogue : {details::Labels()})
            all.insert(all.end(), catalogue.begin(), catalogue.end());
        return all;
    }();
    return labels;
}

}  // namespace presentation
