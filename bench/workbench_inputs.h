#pragma once

// The benches the bench's benchmarks evaluate, shared by workbench_bench
// (time) and workbench_runs (instructions).

#include <string>

#include "workbench/bench.h"

// One expression of 10,000 factors, transpositions and 3-cycles over the
// points 1..30.
inline workbench::Bench LongExpressionBench()
{
    std::string text;
    for (int factor = 0; factor < 10000; ++factor) {
        const int a = factor % 30 + 1;
        const int b = (factor * 7 + 3) % 30 + 1;
        const int c = (factor * 13 + 5) % 30 + 1;
        if (a == b || b == c || a == c)
            text += "(" + std::to_string(a) + " " + std::to_string(a % 30 + 1) + ")";
        else
            text += "(" + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + ")";
    }
    workbench::Bench bench;
    bench.Expressions = {text};
    return bench;
}

// What a student's bench holds after one keystroke: 8 rows naming each
// other over 30 points, an expression, a conjugacy pair and both kinds of
// equation, everything evaluated again.
inline workbench::Bench EightRowBench()
{
    std::string cycle30 = "(";
    std::string oneLine = "[";
    for (int point = 1; point <= 30; ++point) {
        cycle30 += std::to_string(point) + (point < 30 ? " " : ")");
        oneLine += std::to_string((point * 7) % 30 + 1) + (point < 30 ? " " : "]");
    }
    workbench::Bench bench;
    bench.Degree = 30;
    bench.Rows = {
        {"a", cycle30},  {"b", "(1 2)(3 4 5)(6 7 8 9)(10 11 12 13 14)"},
        {"c", "a b"},    {"d", "c^-1 a c"},
        {"e", "[a, b]"}, {"f", "d e^3"},
        {"g", oneLine},  {"h", "g f^-1 a^12"},
    };
    bench.Expressions = {"h^5 [g, c] d^-1"};
    bench.Conjugacy = {{"d", "a"}};
    bench.Equations = {
        {.Kind = workbench::BenchEquation::Kind::Product, .P = "a", .R = "b", .Q = "h", .K = 1},
        {.Kind = workbench::BenchEquation::Kind::Root, .P = "", .R = "", .Q = "b^2", .K = 6}};
    return bench;
}
