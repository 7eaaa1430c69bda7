// A result view that hands out one text and discards every result, for
// measuring the analysis alone.

#include "bench/null_view.h"

std::string NullViewInput;

namespace {
// Every result goes through here, so that none of it can be optimised away.
volatile std::size_t Sink;
}  // namespace

std::string GetSourceText()
{
    return NullViewInput;
}

void SetStatus(const std::string& text)
{
    Sink = text.size();
}

void SetDisjointText(const std::string& text)
{
    Sink = text.size();
}

void SetParityText(const std::string& text)
{
    Sink = text.size();
}

void SetOrderText(const std::string& text)
{
    Sink = text.size();
}

void ClearSteps() {}

void AddStepLine(const std::string& line)
{
    Sink = line.size();
}
