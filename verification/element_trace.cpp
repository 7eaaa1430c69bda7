/*
 * Carries one index through the factors from front to back, the image under each being the input
 * of the next, and records the names met as a list and as a line of text.
 */
#include "verification/element_trace.h"

namespace verification {

ElementTrace TraceElement(algebra::PointSet::Index element, const std::vector<algebra::Permutation>& acting)
{
    ElementTrace trace;
    trace.Values.reserve(acting.size() + 1);
    algebra::PointSet::Index value = element;
    // With no factors there is no permutation to ask for a name, yet front() and back() below
    // still need one entry.
    trace.Values.emplace_back(acting.empty() ? std::string_view() : acting.front().Name(value));
    for (const algebra::Permutation& factor : acting) {
        trace.Text.append(factor.Name(value));
        trace.Text.push_back(' ');
        value = factor.Image(value);
        trace.Values.emplace_back(factor.Name(value));
        trace.Text.append(factor.Name(value));
        trace.Text.append("   ");
    }
    trace.Text.append(">  ");
    trace.Text.append(trace.Values.front());
    trace.Text.push_back(' ');
    trace.Text.append(trace.Values.back());
    return trace;
}

}  // namespace verification
