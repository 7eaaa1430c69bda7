#pragma once

// The check of a permutation answered to a task: is it the task's value,
// written as the textbooks write it; if not, which usual mistake it is and
// where it first goes wrong; and, when the student gives them, are their
// steps right. One call, one check. Plain C++, no state.

#include <string>
#include <vector>

#include "base/outcome.h"
#include "verification/setting.h"
#include "verification/verdict.h"

namespace verification {

struct PermutationTask {
    // An expression in the bench's notation (workbench/notation.h), read in
    // the setting's reading; it may name the setting's rows.
    std::string Task;
    // Cycles, disjoint or not, each from any of its points, 1-cycles
    // allowed; "id" or "()" for the identity. Their product is read in the
    // setting's reading too.
    std::string Answer;
    // The student's steps, one element a line (verification/trace_check.h);
    // none to check no steps.
    std::vector<std::string> Trace;
};

// The verdict on task.Answer, on the points of the setting, the task and
// the answer together:
// - Right when the answer is the task's value, written in the textbooks'
//   form; RightBut when it is written otherwise, with the notes
//   (FormNotes) and the textbooks' form in the message;
// - Wrong otherwise, with the first diagnosis that holds (Diagnose), the
//   first element in natural order the answer sends wrong, its two images
//   and its way through the task's top-level factors (TopLevelFactors).
// Steps holds a check for each line of task.Trace that is not blank
// (CheckTrace), whatever the verdict.
// A fault, with its Field, for a task that does not parse or names a row
// the setting does not have or refused (compito), an answer that does not
// parse or holds more than cycles (risposta), more points than
// workbench::MaxBenchPoints (where the first one past lies), and a line of
// steps that cannot be read (passaggi, with its Line).
// O(factors × points + text lengths + trace lines × factors); 30 factors
// on 30 points with 30 lines of steps take well under a millisecond.
base::Outcome<PermutationVerdict> CheckPermutation(const PermutationTask& task, const Setting& setting);

}  // namespace verification
