#pragma once

#include <algorithm>
#include <random>
#include <string>
#include <vector>

// The texts the benchmarks analyse, each the same on every run (fixed seeds).

// 30 groups, each a 30-element cycle over the same 30 elements in its own
// shuffled order: the largest text the analysis accepts.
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

// The largest accepted text less its last ")": refused at its very end.
inline std::string LargestRefusedInput()
{
    const std::string text = LargestAcceptedInput();
    return text.substr(0, text.size() - 1);
}

// 30 groups of one random transposition each, over the elements 1 to 30.
inline std::string RandomTranspositionsInput()
{
    std::mt19937 random(2);
    std::uniform_int_distribution<int> element(1, 30);
    std::string text;
    for (int group = 0; group < 30; ++group) {
        const int a = element(random);
        int b = element(random);
        while (b == a)
            b = element(random);
        text += "(" + std::to_string(a) + " " + std::to_string(b) + ")";
    }
    return text;
}

inline std::string TwoTranspositionsInput()
{
    return "(1 2)(2 3)";
}
