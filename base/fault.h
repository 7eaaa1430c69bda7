#pragma once

// What is wrong with an input and where: the one shape of every refusal
// outside the main window's analysis (which speaks through its status
// field). Plain C++, no Qt.

#include <cstddef>
#include <string>
#include <utility>

namespace base {

struct Fault {
    Fault() = default;
    Fault(std::string message, std::string field = {}, std::size_t position = 0, std::size_t line = 0)
        : Message(std::move(message)), Field(std::move(field)), Position(position), Line(line)
    {
    }

    // What is wrong, an Italian sentence without the place: "Manca una
    // parentesi chiusa".
    std::string Message;
    // The key of the field it lies in: "definizione", "x", "k", a key of a
    // file, an option such as "--grado"; empty for the input as a whole.
    std::string Field;
    // Where in that field's text: the byte offset, from 0.
    std::size_t Position = 0;
    // In a file: the line, from 1; 0 elsewhere.
    std::size_t Line = 0;

    bool operator==(const Fault&) const = default;
};

}  // namespace base
