/*
 * Chooses by view code the library drawing, its rotation in the plan and its turn out of it. The
 * three functions are pure and share only the code and the placement angle, so a new code needs a
 * case in each.
 */
#include "AddIn/KXIsoPipe/symbols/vertical_turn.h"

#include <cmath>

namespace kxisopipe {

int VerticalVariant(int code)
{
    switch (code) {
        case 3:
        case 4:
        case 14:
        case 15:
            return 2;
        case 5:
        case 6:
        case 13:
        case 16:
            return 1;
        default:
            return 0;
    }
}

// One subtraction is enough only for a from 0 to 359: code 4 at 100 gives 370, so 10. Codes 5, 13
// and 14 keep a.
int VerticalPlanRotation(int code, int a)
{
    int rotation = a;
    if (code == 3 || code >= 15)
        rotation = a + 90;
    else if (code == 4)
        rotation = a + 270;
    else if (code == 6)
        rotation = a + 180;
    return rotation >= 360 ? rotation - 360 : rotation;
}

SymbolTurn VerticalTurn(int code, int a)
{
    const double rad = a * M_PI / 180.0;
    const host::Vector3d v1{std::cos(rad), std::sin(rad), 0};
    const host::Vector3d v2{std::sin(rad), std::cos(rad), 0};
    const host::Vector3d v3{std::cos(rad), -std::sin(rad), 0};
    const host::Vector3d v4{-std::sin(rad), -std::cos(rad), 0};
    // Opposite directions share l, while the square cases still test a itself. Code 13 at 90 turns
    // by 45 degrees about v2, there (1,0,0); at 30 it turns by 45 about v3.
    int l = static_cast<int>(a + 0.5);
    if (l >= 180)
        l -= 180;
    const bool square = l % 90 == 0;
    constexpr double kRight = M_PI / 2;
    constexpr double kHalf = M_PI / 4;
    switch (code) {
        case 3:
        case 4:
            return {v1, kRight};
        case 5:
        case 6:
            return {v1, -kRight};
        case 13:
            if (square)
                return {v2, a != 90 && a < 270 ? -kHalf : kHalf};
            return {v3, l < 90 ? kHalf : -kHalf};
        case 14:
            if (square)
                return {v2, a != 90 && a < 270 ? kHalf : -kHalf};
            return {v3, l >= 90 ? kHalf : -kHalf};
        case 15:
            if (square)
                return {v3, a < 90 || (a >= 180 && a < 270) ? kHalf : -kHalf};
            return {v4, l > 90 ? kHalf : -kHalf};
        case 16:
            if (square)
                return {v1, -kHalf};
            return {v4, l <= 90 ? kHalf : -kHalf};
        default:
            return {v1, 0.0};
    }
}

}  // namespace kxisopipe
