// What the export dialog tells the user after a run: the message of each result code of
// NfExport_Run (by category for the missing-number code -8) and which codes highlight their
// entities.
#pragma once

#include <string>

namespace kxrvmnf {

// The message of the code; duplicatedLine fills the message of -6. A code without a message of
// its own (also -8 for equipment) gets the general failure message 108.
std::wstring ResultMessage(int code, int category, int duplicatedLine);
// Whether the code's problem entities are highlighted: -6 and -8 to -13.
bool HighlightsProblems(int code);

}  // namespace kxrvmnf
