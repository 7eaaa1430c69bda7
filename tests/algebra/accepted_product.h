#pragma once

#include <string>

#include "analysis/analysis.h"

// The product the analysis gives for text. A text it refuses fails the
// calling test and gives the empty product.
TProduct AcceptedProduct(const std::string& text);
