#pragma once

#include "analysis/element.h"

// Empties Pool into Disjoint, cycle by cycle. Each cycle starts with the
// element in Pool's first slot when it is opened and follows the product
// from there; every element gets its steps line, in the order placed.
void BuildDisjointCycles();

// Adds an empty cycle to Disjoint.
void OpenDisjointCycle();

// Appends value to the last cycle of Disjoint.
void AddDisjointElement(const TElement& value);
