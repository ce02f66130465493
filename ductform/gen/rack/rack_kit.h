// What the cable-rack generators share: the rack's fixed dimensions in units of the project
// factor, line segments and closed outlines from coordinates, the pair of lines of one side rail,
// the rung positions along a straight run and their group names, the cross member drawn above the
// bottom of a section, and the main plug-in's rack kind numbers.
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/model/entity_model.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace ductform::gen::rack {

// Fixed dimensions, each to be multiplied by the unit factor.
inline constexpr double kRailWidth = 20.0;
inline constexpr double kFilletOuter = 300.0;  // fillet radius on the outer rail line
inline constexpr double kFilletInner = 320.0;  // and on the inner rail line, same centre
inline constexpr double kPlateLower = 10.0;    // cross member's lines above the section's bottom
inline constexpr double kPlateUpper = 20.0;
inline constexpr double kFirstRung = 150.0;
inline constexpr double kRungPitch = 300.0;
inline constexpr double kRungHalfWidth = 20.0;
inline constexpr double kRungRemainder = 320.0;  // run left after a rung for a further one
// Rungs named in batches of this many before the rest go in pairs.
inline constexpr int kRungBatch = 15;
// The most rungs one straight run may have.
inline constexpr std::int64_t kMaxRungs = 10000;

struct XY {
    double x = 0.0;
    double y = 0.0;
};

// The segment (x1, y1)-(x2, y2) as a one-node group named name + "A" in the current style; null
// when memory is short. The group is the caller's.
KXGroup* Segment(ItemPool& items, const wchar_t* name, double x1, double y1, double x2,
                 double y2) noexcept;

// The closed outline through the corners and back to the first, one group named name + "A",
// "B", ...; null when memory is short. The group is the caller's.
KXGroup* ClosedOutline(ItemPool& items, const wchar_t* name, std::initializer_list<XY> corners) noexcept;

// One side rail along x from x0 to x1: the outer face at y = face and the inner face 20u towards
// the centre line (y = 0). Both groups are the caller's; either may be null when memory is short.
struct RailLines {
    KXGroup* face = nullptr;
    KXGroup* inner = nullptr;
};
RailLines RailPair(ItemPool& items, const wchar_t* faceName, const wchar_t* innerName, double x0,
                   double x1, double face, double unit) noexcept;

// The cross member of a section between the rails' inner faces at x = -halfInner .. halfInner:
// its upper line 20u and its lower line 10u above the bottom. Groups are the caller's.
struct PlateLines {
    KXGroup* upper = nullptr;
    KXGroup* lower = nullptr;
};
PlateLines BottomPlate(ItemPool& items, const wchar_t* upperName, const wchar_t* lowerName,
                       double halfInner, double bottom, double unit) noexcept;

// The rung centres along a straight run of length length: the first at first, then every pitch
// while more than remainder is left after the previous one. None when the count would pass
// kMaxRungs, or when first, pitch or remainder is not positive and finite.
std::optional<std::vector<double>> RungCentres(double length, double first, double pitch,
                                               double remainder) noexcept;

// The names of the two lines of rung index of count rungs: complete batches of 15 followed by at
// least one more rung are named "N11"-"N25" (first lines) and "N31"-"N45" (second lines); the
// rungs after the last such batch are "N11"/"N12" pairs.
struct RungNames {
    std::array<wchar_t, 4> first{};
    std::array<wchar_t, 4> second{};
};
RungNames NameOfRung(int index, int count) noexcept;
// How many rungs of count are named in batches.
int BatchedRungs(int count) noexcept;

// The main plug-in's rack kind numbers 1-9 and the codes of each, side-rail representation
// first, then the rung representation (the same code where one serves both).
struct RackKind {
    int number = 0;
    std::string_view sideRail;
    std::string_view rung;
};
const std::array<RackKind, 9>& RackKinds() noexcept;
// The kind of the number; null outside 1-9.
const RackKind* FindRackKind(int number) noexcept;

// Sets the drawing style "R"/"M" when it goes out of scope, whatever path a generator leaves by.
class PlainStyleOnExit {
public:
    PlainStyleOnExit() = default;
    ~PlainStyleOnExit();
    PlainStyleOnExit(const PlainStyleOnExit&) = delete;
    PlainStyleOnExit& operator=(const PlainStyleOnExit&) = delete;
};

// The two circles about one centre on which a rail bends round the inside of a bend: its face at
// 300u and its inner line 20u further out, at 320u. Both items are owned by the pool; either is
// null when memory is short.
struct FilletPair {
    KXEntity* face = nullptr;
    KXEntity* inner = nullptr;
};
FilletPair ConcentricFillets(ItemPool& items, double cx, double cy, double unit) noexcept;

}  // namespace ductform::gen::rack
