// One nozzle to place, as a row of the nozzle list holds it: texts as typed, but for the view
// code, which the view letter turns into (3 on top "U", 4 at the bottom "D", 1 on the side).
#pragma once

#include <string>
#include <string_view>

namespace kxnozzle {

inline constexpr int kViewSide = 1;
inline constexpr int kViewTop = 3;
inline constexpr int kViewBottom = 4;

struct NozzleRow {
    std::wstring number;
    std::wstring kind;
    std::wstring standard;
    std::wstring size;
    std::wstring projection;
    std::wstring angle;
    int viewCode = kViewSide;
    std::wstring mounting;
    std::wstring spec;
    std::wstring offset;

    bool operator==(const NozzleRow&) const = default;
};

// "U" gives 3, "D" 4, anything else (the empty text too) 1.
int ViewCodeOfLetter(std::wstring_view letter);
// The letter of a view code: "U", "D" or empty.
std::wstring ViewLetterOf(int viewCode);

}  // namespace kxnozzle
