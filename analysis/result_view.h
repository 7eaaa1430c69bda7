#pragma once

#include <string>

// The result view: the only way the analysis reads the input and shows its
// results. The window defines these on its controls; each test program
// defines its own. Texts are 8-bit characters, compared byte by byte.

std::string GetSourceText();                    // the whole input text, as typed
void SetStatus(const std::string& text);        // replaces the status text
void SetDisjointText(const std::string& text);  // replaces the disjoint-cycle text
void SetParityText(const std::string& text);    // replaces the parity text
void SetOrderText(const std::string& text);     // replaces the order text
void ClearSteps();                              // leaves the steps with no line
void AddStepLine(const std::string& line);      // appends one steps line
