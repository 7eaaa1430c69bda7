#pragma once

// The permutation analysis: its tables, its result view and its one entry.

#include "analysis/cycle_tables.h"
#include "analysis/result_view.h"

// Reads the input through the result view, analyses it from scratch and
// writes either one refusal message to the status, or "Nessun errore" with
// the steps lines and the three results.
void RunAnalysis();
