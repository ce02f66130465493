// The fitting-kind table of the shape-program codes.
#include "tarvo/duct/params/fitting_kind.h"

#include "host/base/text.h"

#include <array>

namespace {

// One row of the table below. The code points to a string literal, which lives as long as the
// program, so no row owns or frees anything.
struct KindCode {
    const wchar_t* code;
    int kind;
};

// Used for two codes in the table and also as the answer for unknown codes, so getting this kind
// back doesn't prove that the code is listed.
constexpr int kHopper = 3;

// Kind 11 ("Boucyuu") has no code of its own: it marks a "D001" part with an insect screen.
constexpr std::array kKindCodes{
    KindCode{L"LJD120", 0},   KindCode{L"LJD121", 0},    KindCode{L"LJD12B", 0},
    KindCode{L"LJD126", 0},   KindCode{L"LMJD12A", 0},   KindCode{L"LMJD12D", 0},
    KindCode{L"LJD127", 0},   KindCode{L"LJD420", 0},    KindCode{L"LJD421", 0},
    KindCode{L"LJD121K", 0},  KindCode{L"LJD12BK", 0},   KindCode{L"LJD127K", 0},
    KindCode{L"LJD120T", 0},  KindCode{L"LJD140", 1},    KindCode{L"LJD141", 1},
    KindCode{L"LJD14A", 1},   KindCode{L"LJD150", 1},    KindCode{L"LJD151", 1},
    KindCode{L"LJD440", 1},   KindCode{L"LJD461", 1},    KindCode{L"LJD450", 1},
    KindCode{L"LJD170", 2},   KindCode{L"LJD470", 2},    KindCode{L"LJD110", kHopper},
    KindCode{L"LJD410", kHopper}, KindCode{L"LJD111", 4}, KindCode{L"LJD411", 4},
    KindCode{L"LJD113", 5},   KindCode{L"LJD113D", 5},   KindCode{L"LJD11C", 5},
    KindCode{L"LMDP011", 6},  KindCode{L"LMDP011S", 6},  KindCode{L"LMDP001", 7},
    KindCode{L"LMDP001S", 7}, KindCode{L"LMDP001SS", 7}, KindCode{L"LJD116", 8},
    KindCode{L"LJD117", 8},   KindCode{L"LJD118", 8},    KindCode{L"LJD119", 8},
    KindCode{L"LJD11A", 8},   KindCode{L"LJD11B", 8},    KindCode{L"LJD11T", 9},
    KindCode{L"D001", 10},    KindCode{L"LJD112", 12},   KindCode{L"LJD11E", 12},
};

}  // namespace

// Searches the table from the top and returns the kind of the first match, ignoring case. The code
// has to match as a whole: "ljd140" gives 1, and "LJD121K" needs its own row beside "LJD121".
int DuctParts_GetFittingKind(std::wstring code)
{
    for (const KindCode& entry : kKindCodes)
        if (host::EqualCaseless(code, entry.code))
            return entry.kind;
    // An empty code ends up here as well, since no row has one.
    return kHopper;
}

// Compares in the same way as the kind lookup, but against the caller's own list. The views are
// used only during the call, so temporary strings are fine.
bool tarvo::duct::IsCodeIn(std::wstring_view code, std::initializer_list<std::wstring_view> codes)
{
    for (std::wstring_view c : codes) {
        if (host::EqualCaseless(code, c))
            return true;
    }
    // An empty list also gives false.
    return false;
}
