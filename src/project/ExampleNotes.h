#pragma once
// The notes of the built-in examples (ExampleProjects.h) with their numbers:
// each value a note quotes is computed by the theory (Theory.h,
// TheoryFormulas.h) from the example's scene as it is open — the tank with
// its obstacle maps drawn, its objects and the propagation mode it runs in —
// so the numbers in the text are always the ones the theory's lines and the
// exciters' readouts give. Implemented in ExampleNotes.cpp.

#include <optional>
#include <string>

#include "ExampleProjects.h"
#include "TarvoRecords.h"

// The value `value` asks for in the scene, in its units (ExampleProjects.h);
// nothing where the theory has no answer for it (no wave, a missing object,
// a sine beyond 1, no such line).
std::optional<double> NoteValue(const tNoteValue& value, const tRippleTank& tank,
                                const tObjectTable& objects, tPhysicsMode mode);

// The note of `example` in the current language with its values filled in,
// each with its decimals and the language's decimal sign, "–" where it has
// none. Empty for an example without a note.
tString ExampleNoteText(const tExampleProject& example, const tRippleTank& tank,
                        const tObjectTable& objects, tPhysicsMode mode);
