#pragma once

// A sheet as a document: the exercises, then the key with every answer
// and its working on pages of its own.

#include "exercises/document.h"
#include "exercises/exercise.h"

namespace exercises {

// Section "Esercizi": a sentence on S_n and the convention, then each
// exercise's text under "Esercizio i"; section "Soluzioni" (NewPage): for
// each exercise its text again, "Risposta" and "Svolgimento".
Document SheetDocument(const Sheet& sheet);

}  // namespace exercises
