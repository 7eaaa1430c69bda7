#pragma once

// Where a fault lies and what it says, in the one wording every front end
// shows: "Manca una parentesi chiusa (definizione, carattere 3)" for a
// field, "riga 3, campo "nome": deve essere un testo" for a file.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/fault.h"

namespace presentation {

// The character of text, counted from 1, that byte offset falls in: a
// UTF-8 sequence counts once. An offset past the end counts as the end.
std::size_t CharacterAt(std::string_view text, std::size_t offset);

// "(definizione, carattere 3)": the fault's field and character in
// fieldText, the text of that field (of its line, for a field of several
// lines: "(passaggi, riga 2, carattere 3)"). "(carattere 3)" when the
// fault names no field.
std::string PlaceText(const base::Fault& fault, std::string_view fieldText);

// The message and its place: "Manca ... (definizione, carattere 3)".
std::string FaultText(const base::Fault& fault, std::string_view fieldText);

// A fault of a file: "riga 3, campo "nome": deve essere un testo", or
// "riga 1: ..." when it names no field.
std::string FileFaultText(const base::Fault& fault);

}  // namespace presentation
