// A wiring pattern: a named table of up to a hundred rows, each saying which wire-size text applies
// to a wire of a given linetype marked with a given wire-count symbol; with the text height and
// mark scale of what is placed from it.
#pragma once

#include <array>
#include <string>

namespace wiremark {

inline constexpr int kPatternRowCount = 100;

struct PatternRow {
    std::wstring sizeText;    // the wire-size text that applies
    int linetype = -1;        // position in the wire linetype table; -1 for none
    std::wstring symbolFile;  // file name with extension in the symbol folder; may be empty

    bool IsEmpty() const { return sizeText.empty() && linetype < 0 && symbolFile.empty(); }
    bool IsComplete() const { return !sizeText.empty() && linetype >= 0; }
};

struct WiringPattern {
    std::wstring name;        // unique within its project
    double textHeight = 2.5;  // of the size texts placed from it
    double markScale = 1.0;   // of the wire-count marks placed from it
    std::array<PatternRow, kPatternRowCount> rows{};
};

// Moves the non-empty rows up over the empty ones, keeping their order; true when any row moved.
bool CompactRows(WiringPattern& pattern);

// The first non-empty row, before any empty one, that lacks its size text or linetype; -1 when
// every row up to the first empty one is complete.
int FirstIncompleteRow(const WiringPattern& pattern);

}  // namespace wiremark
