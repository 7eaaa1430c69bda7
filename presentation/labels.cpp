/*
 * Gathers the label lists of the separate front-end parts under one name each, and finds a label
 * by catalogue name and key. FindLabel walks what Catalogues returns, so a list added there can be
 * looked up at once.
 */
#include <array>

#include "presentation/bench_fields.h"
#include "presentation/cycle_types_report.h"
#include "presentation/details_fields.h"
#include "presentation/field.h"
#include "presentation/group_fields.h"
#include "presentation/main_window_labels.h"
#include "presentation/practice_fields.h"
#include "presentation/verification_fields.h"
#include "presentation/window_labels.h"

namespace presentation {

std::span<const Catalogue> Catalogues()
{
    // Built on the first call, since several lists come from functions; static, so the returned
    // span stays valid.
    static const std::array catalogues{
        Catalogue{"main", main_window::All},
        Catalogue{"windows", windows::All},
        Catalogue{"details", details::Labels()},
        Catalogue{"bench", bench::Labels()},
        Catalogue{"group", group::Labels()},
        Catalogue{"cycle_types", cycle_types::Labels()},
        Catalogue{"verification", verification_texts::Labels()},
        Catalogue{"practice", practice::All},
        Catalogue{"page_bench", bench::PageLabels()},
    };
    return catalogues;
}

const Label* FindLabel(std::string_view catalogue, std::string_view key)
{
    // An unknown catalogue and an unknown key both end in null, so a caller cannot tell them
    // apart.
    for (const Catalogue& each : Catalogues())
        if (each.Name == catalogue)
            for (const Label* label : each.Labels)
                if (label->Key == key)
                    return label;
    return nullptr;
}

}  // namespace presentation
