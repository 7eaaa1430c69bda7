#pragma once

#include <string>

#include "analysis/analysis.h"

// The product the analysis gives for text. A text it refuses fails the
// calling test and gives the empty product.
analysis::Product AcceptedProduct(const std::string& text);
