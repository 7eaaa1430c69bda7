#pragma once

#include <string>
#include <string_view>

#include "analysis/element.h"

// Reads a product of cycles such as "(1 2 3)(3 4)" into Source, which must
// be empty on entry. On the first fault writes its message with SetStatus
// and gives false; Source then holds what was read up to the fault.
bool ParseSource(const std::string& text);

// Adds an empty cycle to Source; false when Source is full.
bool OpenSourceCycle();

// Appends value to the last cycle of Source, cut to an element's 30
// characters; false when that cycle is full.
bool AddSourceElement(std::string_view value);
