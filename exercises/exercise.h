#pragma once

// One exercise with its data, its text, its answer and its worked
// solution, and a sheet of them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "exercises/kinds.h"
#include "exercises/options.h"
#include "exercises/rich_text.h"

namespace exercises {

// A datum or an answer as JSON holds it: a text (a permutation in the
// bench's notation, a decimal), a number, true or false, a list of texts,
// a list of numbers.
using Value =
    std::variant<std::string, std::int64_t, bool, std::vector<std::string>, std::vector<std::int64_t>>;

struct Datum {
    std::string Key;  // "permutazione", "esponente", "generatori", ...
    exercises::Value Value;

    bool operator==(const Datum&) const = default;
};

struct Exercise {
    std::size_t Number = 1;  // from 1
    exercises::Kind Kind = exercises::Kind::Product;
    // What is asked, in Italian.
    RichText Text;
    // What the exercise is about, so that a script can compute its answer
    // again: permutations as texts in the bench's notation on 1..n,
    // exponents and degrees as numbers, in the order the kind lists them.
    std::vector<Datum> Data;
    // The answer; permutations in the textbooks' form.
    exercises::Value Answer;
    // Every answer a checker should take, in the textbooks' form, for
    // Moodle: coniugante every σ, radice each solution ("Nessuna
    // soluzione" when there is none), AnswerText alone otherwise.
    std::vector<std::string> Accepted;
    // How the answer is found.
    std::vector<Block> Working;

    bool operator==(const Exercise&) const = default;
};

struct Sheet {
    exercises::Options Options;  // as asked, Kinds as given (empty: every kind)
    std::vector<Exercise> Exercises;
};

// The answer as a line of plain text: the permutation, the number, "Pari",
// "[3, 2, 1]", "Sì"/"No", the solutions separated by commas or "Nessuna
// soluzione".
std::string AnswerText(const Exercise& exercise);

// True for the kinds whose answer is a permutation in the textbooks' form.
bool AnswerIsPermutation(Kind kind);

// True for the kinds whose text or answer depends on the convention.
bool UsesConvention(Kind kind);

// The data's value of key; the exercise must hold it.
const Value& DatumOf(const Exercise& exercise, std::string_view key);

}  // namespace exercises
