// The choices of a reducer placed at a fitting's port that depend only on texts and numbers: its
// size designation, part kind, block prefix and drawing stem, the offset rows of a top- or
// bottom-aligned reducer, the gap before it and the length of the filler piece. Main thread only.
#pragma once

#include <string>

namespace tarvo::pipe {

// Whether the port is smaller than the piece, by the whole numbers of the size texts.
bool PortIsSmaller(const std::wstring& portSize, const std::wstring& pieceSize);
// "%sx%s" with the larger size first; for equal whole numbers the port size comes first.
std::wstring ReducerDesignation(const std::wstring& portSize, const std::wstring& pieceSize);
// The part kind asked of the part table: "SE" for a piece referenced by "TOP" or "BOP", else "S".
std::wstring ReducerPartKind(const std::wstring& reference);

// The aligned variant for the piece's reference: the prefix and stem get their "T" ("TOP") or
// "B" (else), the SDNM value gets it after "SE" when it holds "SE-", and the three offset rows
// ($P04 half the outer diameter, negative for "TOP"; $P40; $TCB) are given.
struct AlignedReducer {
    std::wstring prefix;
    std::wstring stem;
    std::wstring drawingName;
    std::wstring offsetRow;
    std::wstring diameterRow;
    std::wstring referenceRow;
};
AlignedReducer AlignReducer(const std::wstring& reference, const std::wstring& stem,
                            const std::wstring& drawingName, double outerDiameter);

// The gap between the port and the reducer: 25, none for "CIP" material.
double ReducerGap(bool cip);
// S304 of the filler piece: the distance rounded to a whole number.
std::wstring FillerLengthText(double distance);
// The reducer's view: "06" when it is turned for a smaller port, else "01".
const wchar_t* ReducerView(bool turned);

}  // namespace tarvo::pipe
