/*
 * Checks one answer against its task and turns the verdict into output and an exit status. The
 * options become a task and a setting, and the same verdict then feeds either the JSON object or
 * the text fields.
 */
#include "cli/check_run.h"

#include "presentation/text_lines.h"
#include "presentation/verification_fields.h"
#include "verification/trace_check.h"
#include "verification/verdict_json.h"

namespace cli {

CheckRun RunCheck(const CliOptions& options)
{
    verification::PermutationTask task{options.Check->first, options.Check->second, {}};
    // One argument may hold several lines; all are flattened into one list in the order given.
    for (const std::string& given : options.Trace)
        for (std::string& line : verification::TraceLines(given))
            task.Trace.push_back(std::move(line));
    const verification::Setting setting(options.LeftToRight ? algebra::Permutation::Reading::LeftToRight
                                                            : algebra::Permutation::Reading::RightToLeft,
                                        options.Degree.value_or(0));
    const base::Outcome<verification::PermutationVerdict> verdict =
        verification::CheckPermutation(task, setting);
    CheckRun run;
    // Only a fault in the task's own field gives 2; a fault in the answer or the steps counts as
    // 1.
    if (!verdict)
        run.Status = verdict.Error().Field == verification::field::Task ? 2 : 1;
    else
        run.Status = verdict->Verdict == verification::Verdict::Wrong ? 1 : 0;
    if (options.Json) {
        // Invalid UTF-8 in the typed texts is replaced, where the default handler would throw.
        run.Output = verification::PermutationVerdictJson(task, verdict)
                         .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
                     "\n";
    } else {
        presentation::AppendFieldLines(
            run.Output, presentation::verification_texts::PermutationVerdictFields(task, verdict));
        // Status 2 arises only without a verdict, so Error() is there to read.
        if (run.Status == 2)
            run.Error = presentation::verification_texts::PermutationFaultText(task, verdict.Error());
    }
    return run;
}

}  // namespace cli
