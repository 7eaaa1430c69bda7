#pragma once

#include <string>

#include "analysis/result_view.h"

// The text GetSourceText gives.
extern std::string NullViewInput;
