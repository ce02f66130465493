#include "ductform/gen/arm_end_views.h"

#include "ductform/gen/detail/generator_support.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <cmath>
#include <numbers>

namespace {
namespace endview {

// A bound of the code table in radians, worked out as a caller converts degrees.
constexpr double Bound(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// The parallel of the axis at distance d on the letter's side; the axis itself for d = 0.
KXEntity* Parallel(ductform::gen::ItemPool& items, const KXEntity* axis, double d,
                   const wchar_t* side)
{
    if (d == 0.0)
        return items.Keep(KXCopyEntity(axis));
    // The axis is only read (a line argument is never freed).
    return items.Keep(KXMakeLine(const_cast<KXEntity*>(axis), KXMakeLength(d), KXMakeText(side)));
}

}  // namespace endview
}  // namespace

int KXDirectionCode(double angleRad) noexcept
{
    using endview::Bound;
    if (!(angleRad >= 0.0) || angleRad > 2.0 * std::numbers::pi)
        return 0;
    if (angleRad <= Bound(5) || angleRad >= Bound(355))
        return 5;
    if (angleRad < Bound(85))
        return 1;
    if (angleRad <= Bound(95))
        return 6;
    if (angleRad < Bound(175))
        return 2;
    if (angleRad <= Bound(185))
        return 7;
    if (angleRad < Bound(265))
        return 3;
    if (angleRad <= Bound(275))
        return 8;
    return 4;
}

int KXMakeHullOutline(const KXEntity* const p[5], const KXEntity* const q[5],
                      KXGroup** out) noexcept
{
    if (out == nullptr)
        return 0;
    *out = nullptr;
    if (p == nullptr || q == nullptr)
        return 0;
    const auto x = [](const KXEntity* e) { return e != nullptr ? e->value[0] : 0.0; };
    const auto y = [](const KXEntity* e) { return e != nullptr ? e->value[1] : 0.0; };
    const bool top = y(p[1]) >= y(q[1]);
    const bool bottom = y(p[2]) >= y(q[2]);
    const bool left = x(p[1]) >= x(q[1]);
    const bool right = x(p[3]) >= x(q[3]);
    // The vertex list of each case, as corners: 1-4 of the first end, 5-8 of the second.
    constexpr int kRows[16][10] = {
        {1, 4, 3, 7, 6, 5, 1}, {1, 4, 8, 7, 6, 5, 1},       {1, 4, 3, 7, 6, 2, 1},
        {1, 4, 8, 7, 6, 2, 1}, {1, 4, 3, 2, 6, 5, 1},       {1, 4, 8, 7, 3, 2, 6, 5, 1},
        {1, 2, 3, 4, 1},       {1, 4, 8, 7, 3, 2, 1},       {5, 8, 4, 3, 7, 6, 5},
        {5, 6, 7, 8, 5},       {5, 8, 4, 3, 7, 6, 2, 1, 5}, {5, 8, 7, 6, 2, 1, 5},
        {5, 8, 4, 3, 2, 6, 5}, {5, 8, 7, 3, 2, 6, 5},       {5, 8, 4, 3, 2, 1, 5},
        {5, 8, 7, 3, 2, 1, 5},
    };
    const int row = (top ? 0 : 8) + (bottom ? 0 : 4) + (left ? 0 : 2) + (right ? 0 : 1);
    KXEntity* corners[10] = {};
    for (int i = 0; i < 10 && kRows[row][i] != 0; ++i) {
        const int c = kRows[row][i];
        corners[i] = const_cast<KXEntity*>(c <= 4 ? p[c] : q[c - 4]);
    }
    *out = KXMakeOutline(L"NCLP", corners[0], corners[1], corners[2], corners[3], corners[4],
                         corners[5], corners[6], corners[7], corners[8], corners[9]);
    return 0;
}

int KXMakeEndLines(double w, double h, double fl, KXGroup** out1, KXGroup** out2) noexcept
{
    ductform::gen::ItemPool items;
    const KXEntity* xAxis = items.Keep(KXMakeLine(KXMakeYCoord(0.0), nullptr, nullptr));
    const KXEntity* yAxis = items.Keep(KXMakeLine(KXMakeXCoord(0.0), nullptr, nullptr));
    KXGroup* opening = nullptr;
    KXGroup* flange = nullptr;
    KXGroup* clip = nullptr;
    if (xAxis != nullptr && yAxis != nullptr) {
        using endview::Parallel;
        KXEntity* top = Parallel(items, xAxis, h / 2.0, L"A");
        KXEntity* topOut = Parallel(items, xAxis, h / 2.0 + fl, L"A");
        KXEntity* bottom = Parallel(items, xAxis, h / 2.0, L"B");
        KXEntity* bottomOut = Parallel(items, xAxis, h / 2.0 + fl, L"B");
        KXEntity* left = Parallel(items, yAxis, w / 2.0, L"L");
        KXEntity* leftOut = Parallel(items, yAxis, w / 2.0 + fl, L"L");
        KXEntity* right = Parallel(items, yAxis, w / 2.0, L"R");
        KXEntity* rightOut = Parallel(items, yAxis, w / 2.0 + fl, L"R");
        if (top && topOut && bottom && bottomOut && left && leftOut && right && rightOut) {
            KXSetDrawStyle(L"R", L"W");
            opening = KXMakeOutline(L"2a", left, top, right, bottom, left, top, nullptr);
            flange = KXMakeOutline(L"2b", leftOut, topOut, rightOut, bottomOut, leftOut, topOut,
                                   nullptr);
            KXSetDrawStyle(L"R", L"M");
            clip = KXMakeOutline(L"Nc", leftOut, topOut, rightOut, bottomOut, leftOut, topOut,
                                 nullptr);
        }
    }
    KXSetDrawStyle(L"R", L"M");
    if (opening != nullptr && flange != nullptr)
        KXJoinGroups(opening, flange);
    else if (opening == nullptr)
        opening = flange;
    if (out1 != nullptr)
        *out1 = opening;
    else
        KXFreeGroupAll(&opening);
    if (out2 != nullptr)
        *out2 = clip;
    else
        KXFreeGroupAll(&clip);
    return 0;
}
