// The three-part view of a tee or a cross seen from outside: an inlet, a branch and a run (or
// outlet), and for a cross its second branch, each drawn by one shared builder and placed by a
// move and, for the mirrored types, a mirror in the y axis. A constexpr table of builder choices
// says, per representation type and angle case, which builder draws which part with which
// arguments; the visible pass clips every part's drawing against the outlines of the parts in
// front of it (their hidden pieces dashed); the masking pass rebuilds the silhouette from three
// candidates, each one outline kept outside the two others with small offsets that part the
// edges the outlines share by construction (a cross's four outlines: their union's boundary).
#pragma once

#include "ductform/gen/detail/generator_support.h"
#include "ductform/gen/frame.h"
#include "ductform/gen/tee/detail/union_boundary.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"
#include "ductform/model/library_state.h"

#include <array>
#include <cstdint>
#include <span>

namespace ductform::gen::tee {

// SecondBranch is a cross's fourth part; None ends a shorter table row.
enum class ViewPart : std::uint8_t { Inlet = 0, Branch = 1, Run = 2, SecondBranch = 3, None = 255 };
// The parts of a tee's view, and the most a view has (a cross's).
inline constexpr int kViewParts = 3;
inline constexpr int kMaxViewParts = 4;

// Which angle a builder choice is for: any, the square branch (90 degrees) or a slanted one.
enum class AngleCase : std::uint8_t { Any, Square, Slanted };

// The sizes handed to a builder, in its own argument order (unused ones 0).
using BuilderArgs = std::array<double, 8>;
// A shared builder behind a uniform signature: the drawn groups and the closed outline.
using PartBuilder = void (*)(const BuilderArgs& args, KXGroup** drawn, KXGroup** outline);

// One row of the builder-choice table of a code, over its sizes record.
template <class Sizes>
struct BuilderChoice {
    std::uint8_t type = 0;
    AngleCase angle = AngleCase::Any;
    ViewPart part = ViewPart::Inlet;
    PartBuilder builder = nullptr;
    BuilderArgs (*arguments)(const Sizes&) = nullptr;
    std::array<double, 2> (*move)(const Sizes&) = nullptr;  // null: left where it is built
    bool mirror = false;                                     // mirrored in the y axis after the move
};

// A part's outline as a bit of a clipping mask.
constexpr std::uint8_t Bit(ViewPart part)
{
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(part));
}

// One step of the visible pass: the part's drawing, cut against the outlines of the parts in
// front of it (a mask of Bit values).
struct ClipStep {
    ViewPart part = ViewPart::None;
    std::uint8_t against = 0;
};

// The visible pass of one type: its steps in drawing order.
struct ClipOrder {
    std::uint8_t type = 0;
    std::array<ClipStep, kMaxViewParts> steps{};
};

// A masking candidate: the kept part's outline, kept outside the first other part's outline
// grown by the first offset, then outside the second's grown by the second offset, and for a
// cross outside the third's (offsets in units of the project factor). It counts when the last
// clipping leaves a piece.
struct MaskCandidate {
    ViewPart kept = ViewPart::None;
    ViewPart first = ViewPart::Branch;
    double firstOffset = 0.0;
    ViewPart second = ViewPart::Run;
    double secondOffset = 0.0;
    ViewPart third = ViewPart::None;
    double thirdOffset = 0.0;
};

struct MaskRule {
    std::uint8_t firstType = 0;
    std::uint8_t lastType = 0;
    std::array<MaskCandidate, kMaxViewParts> candidates{};
    // A candidate is tried only while every one before it counted: the first that leaves no
    // piece ends the mask (none at all when the first leaves none).
    bool cascade = false;
};

// The placed parts of a view: the first count of the arrays.
struct PlacedParts {
    std::array<KXGroup*, kMaxViewParts> drawn{};
    std::array<KXGroup*, kMaxViewParts> outline{};
    int count = kViewParts;
};

// Builds and places the first parts (three, or a cross's four) of the type by the table (the
// first row that fits each part's type and angle case). square says, per part, whether its angle
// case is the square one. The groups are kept by the pool. False when a part has no row.
template <class Sizes>
bool PlaceParts(std::span<const BuilderChoice<Sizes>> table, std::uint32_t type,
                const std::array<bool, kMaxViewParts>& square, const Sizes& z, GroupPool& groups,
                PlacedParts& placed, int parts = kViewParts)
{
    placed.count = parts;
    for (int p = 0; p < parts; ++p) {
        const BuilderChoice<Sizes>* row = nullptr;
        for (const BuilderChoice<Sizes>& candidate : table) {
            const bool angleFits =
                candidate.angle == AngleCase::Any ||
                (candidate.angle == AngleCase::Square) == square[static_cast<std::size_t>(p)];
            if (candidate.type == type && static_cast<int>(candidate.part) == p && angleFits) {
                row = &candidate;
                break;
            }
        }
        if (row == nullptr)
            return false;
        KXGroup* drawn = nullptr;
        KXGroup* outline = nullptr;
        row->builder(row->arguments(z), &drawn, &outline);
        groups.Keep(drawn);
        groups.Keep(outline);
        if (row->move != nullptr) {
            const std::array<double, 2> by = row->move(z);
            KXMoveGroup(1, drawn, by[0], by[1]);
            KXMoveGroup(1, outline, by[0], by[1]);
        }
        if (row->mirror) {
            FinishGroup(TypeRelation::MirrorY, drawn);
            FinishGroup(TypeRelation::MirrorY, outline);
        }
        placed.drawn[static_cast<std::size_t>(p)] = drawn;
        placed.outline[static_cast<std::size_t>(p)] = outline;
    }
    return true;
}

// The same with one angle case for each of the three parts of a tee.
template <class Sizes>
bool PlaceParts(std::span<const BuilderChoice<Sizes>> table, std::uint32_t type, bool square,
                const Sizes& z, GroupPool& groups, PlacedParts& placed)
{
    return PlaceParts<Sizes>(table, type, {square, square, square}, z, groups, placed);
}

// The visible pass: every part's drawing clipped against the outlines of the parts in front of
// it, joined in the order's steps, stamped with meaning 1; the style is then "R"/"M". The placed
// drawings stay the pool's; the result is a new list, kept by the pool too.
KXGroup* VisiblePass(const PlacedParts& placed, const ClipOrder& order, GroupPool& groups);

// The masking pass: the counting candidates of the rule (rows of kept part None skipped), joined
// in order, chained when asked,
// stamped with meaning 2; null when none counts. Kept by the pool. The ends the offsets parted
// are moved together (within the chain tolerance), so the pieces close around the view. Four
// placed parts give the boundary of their outlines' union instead, chained; null when it does
// not close.
KXGroup* MaskPass(const PlacedParts& placed, const MaskRule& rule, bool chain, GroupPool& groups);

// The connection points as one-node groups joined in order, meaning 4, kept by the pool.
KXGroup* PointGroups(std::span<const std::array<double, 2>> points, ItemPool& items,
                     GroupPool& groups);

}  // namespace ductform::gen::tee
