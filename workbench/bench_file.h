#pragma once

// The bench file: a bench as UTF-8 JSON,
//   {"versione": 1, "convenzione": "destra-sinistra" | "sinistra-destra",
//    "permutazioni": [{"nome": "a", "definizione": "(1 2 3)"}, ...],
//    "espressioni": ["a b a^-1", ...], "coniugio": [{"x": "a", "y": "b"}, ...],
//    "equazioni": [{"tipo": "pxr=q", "p": "...", "r": "...", "q": "..."}
//                  | {"tipo": "xk=q", "k": 4, "q": "..."}, ...],
//    "grado": 0, "generatori": ["a", "b"]}
// where every key but "versione" and "permutazioni" may be left out. Plain
// C++, no state; the window saves the text through QSaveFile.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/outcome.h"
#include "workbench/bench.h"

namespace workbench {

// The largest bench file read: far more than 64 rows of 100,000 bytes.
inline constexpr std::size_t MaxBenchFileBytes = 16 << 20;

// What a file over MaxBenchFileBytes is told: "il file supera 16 MiB".
std::string TooLargeText();

// The bench text holds, or why it holds none: a fault with the line (from
// 1) and the key (Field, empty for the file as a whole) it lies at, and
// what is wrong in Message, for text that is not JSON (or
// not UTF-8), a value that is not an object, a missing or mistyped key, an
// unknown key, a "versione" other than 1, an unknown "convenzione" or
// "tipo", a check without its fields, more than MaxBenchRows rows, a "grado" outside 0..MaxDegree, a
// "k" outside 64 bits. Never throws but std::bad_alloc.
base::Outcome<Bench> ReadBenchFile(std::string_view text);

// A check's "tipo" in a bench file: "permutazione" (which a file may leave
// out), "ordine", "parita", "tipo_ciclico", "coniugante", "pxr=q", "xk=q".
std::string_view CheckKindName(CheckKind kind);

// The bench file of bench, indented, ending with a newline; ReadBenchFile
// gives bench back (Degree clamped to 0..MaxDegree, every equation's
// unused fields left out). Bytes that are not UTF-8 become U+FFFD.
std::string BenchFileText(const Bench& bench);

}  // namespace workbench
