#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// The largest text the analysis accepts: 30 groups, each a 30-element cycle
// over the same 30 elements in its own shuffled order (fixed seed).
inline std::string LargestAcceptedInput()
{
    std::mt19937 random(30);
    std::vector<std::string> elements;
    for (int i = 1; i <= 30; ++i)
        elements.push_back(std::to_string(i));
    std::string text;
    for (int group = 0; group < 30; ++group) {
        std::shuffle(elements.begin(), elements.end(), random);
        text += "(";
        for (int i = 0; i < 30; ++i)
            text += (i > 0 ? " " : "") + elements[i];
        text += ")";
    }
    return text;
}
