#include "analysis/analysis.h"

#include "analysis/cycle_check.h"
#include "analysis/disjoint_builder.h"
#include "analysis/element_pool.h"
#include "analysis/result_display.h"
#include "analysis/source_reader.h"

void RunAnalysis()
{
    Source.Count = 0;
    SetStatus("Nessun errore");
    const std::string text = GetSourceText();
    if (!ParseSource(text))
        return;  // the reader has written its message
    if (!CheckCycles()) {
        SetStatus("Una delle permutazioni e' scorretta");
        return;
    }
    if (!CollectElements()) {
        SetStatus("Troppi elementi distinti");
        return;
    }
    ClearSteps();
    BuildDisjointCycles();
    ShowResults(Disjoint);
}
