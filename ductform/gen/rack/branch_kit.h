// What the cable-rack branches and the cross share: the chains of points and fillet arcs their
// rails are traced from, the size checks of each code pair, and the one entry routine every code
// of these families runs (style on entry, checks, type, the build of the pair's view).
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/frame.h"
#include "ductform/model/entity_model.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

namespace ductform::gen::rack {

// One step of a traced chain: a vertex, an arc about a centre to the next vertex, or the end of
// a run (the chain goes on with a new run at the next vertex, under the same group name).
struct ChainStep {
    enum class Kind : std::uint8_t { Vertex, Arc, Then };
    Kind kind = Kind::Vertex;
    double x = 0.0;  // the vertex, or the arc's centre
    double y = 0.0;
    double radius = 0.0;
    bool clockwise = false;
};
inline ChainStep V(double x, double y)
{
    return {ChainStep::Kind::Vertex, x, y, 0.0, false};
}
// The arc from the vertex before to the vertex after, about (cx, cy).
inline ChainStep ArcCw(double cx, double cy, double radius)
{
    return {ChainStep::Kind::Arc, cx, cy, radius, true};
}
inline ChainStep ArcCcw(double cx, double cy, double radius)
{
    return {ChainStep::Kind::Arc, cx, cy, radius, false};
}
inline ChainStep Then()
{
    return {ChainStep::Kind::Then, 0.0, 0.0, 0.0, false};
}

// The group traced through the steps in the current style, its pieces named name + "A", "B",
// ...; at most 40 steps. Null when memory is short or the chain is too long. The group is the
// caller's.
KXGroup* Chain(ItemPool& items, const wchar_t* name,
               std::initializer_list<ChainStep> steps) noexcept;
KXGroup* Chain(ItemPool& items, const wchar_t* name, std::span<const ChainStep> steps) noexcept;

// Two lines of one group: vertical ones at x = first, then x = second, each from y = from to
// y = to; or horizontal ones at y = first, then y = second, each from x = from to x = to. Null
// when memory is short. The group is the caller's.
KXGroup* LinePair(ItemPool& items, const wchar_t* name, bool vertical, double first, double second,
                  double from, double to) noexcept;

// Clips the target at the closed outline, dropping what lies inside, and gives each line piece
// kept the name of the target's line it was cut from (the clipper names none). The pieces are
// the caller's; null when nothing is left or memory is short.
KXGroup* KeepOutside(const KXGroup* outline, const KXGroup* target) noexcept;

// The names of the middle rungs: the three of a clear width in (300u, 600u], else the first
// left and right ones and every further one on each side.
struct MiddleRungNames {
    const wchar_t* left = L"";
    const wchar_t* furtherLeft = L"";
    const wchar_t* right = L"";
    const wchar_t* furtherRight = L"";
};

// The middle rungs across a run, each two vertical lines 2 x 20u apart from y = reach to -reach:
// three at -300u, 300u and 0 when the clear width lies in (300u, 600u]; otherwise a pair at
// ∓150u and further pairs 300u apart while what is left, from start down by 300u a step, passes
// 320u, the left ones from the centre out, then the right ones. Null when memory is short; the
// list is the caller's.
KXGroup* MiddleRungs(ItemPool& items, GroupPool& groups, double u, double clear, double reach,
                     double start, const MiddleRungNames& names);

// How a code pair checks its record before it draws (all comparisons of equal slots exact).
enum class BranchChecks : std::uint8_t {
    // Six slots: all within the limit and above 0, the three widths equal, the three heights
    // equal.
    EqualArms,
    // Six slots: the widths less 40u within the limit and above 0, the heights likewise; the
    // run's two widths equal, the three heights equal.
    ClearWidths,
    // Eight slots: all within the limit, the widths above 40u, the heights above 20u; paired
    // widths equal, the four heights equal.
    CrossRails,
    // Eight slots: all within the limit and above 0; paired widths equal, the four heights equal.
    CrossSizes,
};

// Whether the record passes the checks at the unit factor u.
bool BranchSizesAccepted(BranchChecks checks, const double* record, double unit) noexcept;

// The record as the builders read it, with the unit factor.
struct BranchSizes {
    std::array<double, 8> slot{};
    double u = 1.0;
};

// What one code of a branch or cross pair is: its checks, whether it draws the rungs, and the
// builder of its pair's views.
struct BranchVariant {
    const char* code = "";
    BranchChecks checks = BranchChecks::EqualArms;
    bool rungs = false;
    KXGroup* (*build)(const BranchSizes& sizes, std::uint32_t type, bool rungs) = nullptr;
};

// The whole call of a branch or cross generator: the style "R"/"M" on entry, the size checks (a
// refusal stores null in *out), then the type (a type other than 1-6 leaves *out as it was),
// then the build. 0 with the list stored in *out, or -1.
std::int32_t GenerateBranch(const BranchVariant& variant, std::uint32_t type, const double* record,
                            KXGroup** out) noexcept;

}  // namespace ductform::gen::rack
