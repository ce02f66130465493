// The shape library's process-wide state: the drawing style that new nodes take, the project
// unit factor, the customer-variant flag and the chain tolerance. One instance per loaded library;
// main thread only, unguarded, and never reset between calls (callers set what they rely on).
#pragma once

#include <cstdint>

namespace ductform {

struct LibraryState {
    std::int32_t lineType = 0;       // 0 "R"; taken by every node created
    std::int32_t widthClass = 0;     // 0 "M"; taken by every node created
    std::int32_t projectFactor = 1;  // 1, or 10 for the larger drawing unit
    std::int32_t rvmFlag = 0;
    double chainTolerance = 5.0;  // end distance under which chaining joins pieces
    // The section variant mode of the arm builders (0 the plain drawing, 1-4 the customer
    // variant's extension lines) and its two setback lengths. Only the customer-variant drawings
    // of the rectangular elbows set it, and they put it back to 0 before they return.
    std::int32_t sectionMode = 0;
    double sectionLength1 = 0.0;
    double sectionLength2 = 0.0;

    bool operator==(const LibraryState&) const = default;
};

// The library's one state record.
LibraryState& State() noexcept;

// Puts the state back to how the library starts (tests run cases in any order in one process).
void ResetLibraryState() noexcept;

// The project unit factor that scales the library's fixed lengths and tolerances.
inline double ProjectFactor() noexcept
{
    return static_cast<double>(State().projectFactor);
}

}  // namespace ductform
