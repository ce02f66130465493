// The frame rows of the elbow, tee and round-fitting codes, and the entry and finishing steps
// their generators share.
#include "ductform/gen/frame.h"

#include "ductform/gen/detail/generator_support.h"
#include "ductform/kernel/construction_items.h"
#include "ductform/kernel/group_operations.h"
#include "ductform/model/groups.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cmath>
#include <cwctype>
#include <numbers>
#include <string>

#include <link.h>

namespace ductform::gen {
namespace {

// Turns field numbers or type numbers into a mask, index n setting bit n: Bits({0, 1, 2, 3}) is 1
// + 2 + 4 + 8 = 15. Indices have to lie between 0 and 31. The masks in the table are constant
// expressions, so a shift outside that range stops the build instead of giving a wrong mask.
constexpr std::uint32_t Bits(std::initializer_list<int> indices)
{
    std::uint32_t bits = 0;
    for (int i : indices)
        bits |= 1u << i;
    return bits;
}

// Types are numbered from 1, so bit 0 stays clear and the mask is 126.
constexpr std::uint32_t kAllSix = Bits({1, 2, 3, 4, 5, 6});

// The rectangular elbows: sizes W1 to H2 guarded, every field read; the draw style is left as
// it was until the first group is drawn, so a refusal leaves the caller's style.
constexpr FrameRow RectElbowRow(std::string_view code, KXFittingGenerator generator)
{
    // The record has 15 slots but the read mask stops at slot 11. EnterFrame copies the last three
    // without testing them, so a NaN in one of them does not refuse the drawing. The position of a
    // key in the list is its field number, which both masks count on, so the keys cannot be
    // reordered alone.
    return FrameRow{
        .code = code,
        .generator = generator,
        // R1, SL and EL are written by the customer-variant drawing, never read.
        .keys = {"W1", "H1", "W2", "H2", "l1", "l2", "R2", "A2", "Z2", "-9", "F1", "F2", "R1",
                 "SL", "EL"},
        .recordLength = 15,
        .guardedFields = Bits({0, 1, 2, 3}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
        .acceptedTypes = kAllSix,
        .setsDrawStyleOnEntry = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .invariantExceptions = "plan: the flanges stand edge-on past the body's outline; views "
                               "along an arm: the end's centre is a connection point inside the "
                               "outline and the arm's flange stands past the arm's silhouette",
    };
}

// The rectangular one-sided branch tees: the six end sizes guarded, every field read.
constexpr FrameRow BranchTeeRow(std::string_view code, KXFittingGenerator generator)
{
    // The mask (1u << 21) - 1u sets bits 0 to 20, one for each of the 21 slots, so the slot stored
    // under -9 has to be finite as well. A tee has three ends, hence the explicit connection
    // count, which the elbow rows leave at its default.
    return FrameRow{
        .code = code,
        .generator = generator,
        .keys = {"W1", "H1", "W2", "H2", "W3", "H3", "-9", "S3", "L3", "Z2", "Z3", "A2", "R2",
                 "l1", "l2", "l3", "f1", "f2", "f3", "QW2", "QW3"},
        .recordLength = 21,
        .guardedFields = Bits({0, 1, 2, 3, 4, 5}),
        .readFields = (1u << 21) - 1u,
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .connectionCount = 3,
        .invariantExceptions =
            "plans: the flanges stand edge-on past the outline; end views: the inlet's centre "
            "is a connection point inside the outline; views: the hiding outline is empty when no "
            "piece of the three ends' outlines lies outside the others (one end's outline "
            "holds the other two), since the union is then kept by none of its candidates",
    };
}

// The cable-rack horizontal elbows: widths and heights guarded, the angle read; a bad type
// leaves the caller's pointer alone. The rung representation sets no style on entry.
constexpr FrameRow RackElbowRow(std::string_view code, KXFittingGenerator generator, bool setsStyle)
{
    // With nullOutOnRefusal off, EnterFrame does not touch the caller's pointer on any refusal,
    // whether the type, a size or a NaN caused it. The angle in slot 4 is read but not guarded: it
    // has to be finite, yet is not compared with the size limit.
    return FrameRow{
        .code = code,
        .generator = generator,
        .keys = {"W1", "H1", "W2", "H2", "A2"},
        .recordLength = 5,
        .guardedFields = Bits({0, 1, 2, 3}),
        .readFields = Bits({0, 1, 2, 3, 4}),
        .acceptedTypes = kAllSix,
        .nullOutOnRefusal = false,
        .setsDrawStyleOnEntry = setsStyle,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .invariantExceptions = "views: the first connection point is the view's centre, or the "
                               "second leg's end seen from the side, inside the outline; a bad "
                               "type leaves the caller's pointer as it was",
    };
}

// The cable-rack outside right-angle bends: as the horizontal elbows, but always at 90 degrees
// (the angle's slot is not read) and with the style set on entry.
constexpr FrameRow RackBendRow(std::string_view code, KXFittingGenerator generator)
{
    // The row keeps a recordLength of 5 from the elbow row, so callers still have to pass five
    // doubles even though the last one goes unused.
    FrameRow row = RackElbowRow(code, generator, true);
    // Without bit 4 a NaN or infinity in the angle's slot no longer refuses the call.
    row.readFields = Bits({0, 1, 2, 3});
    row.invariantExceptions = "views: the first connection point is the view's centre, inside "
                              "the outline; a bad type leaves the caller's pointer as it was";
    return row;
}
// The round branch on a rectangular duct: the main plug-in stores W1, D2, L2, H1, Z2, W3, H3 and
// hands each representation pair a record of its own.
constexpr PairKeys kRoundBranchKeys{{
    {"W1", "D2", "L2"},
    {"W1", "H1", "D2", "Z2", "W3", "H3", "L2"},
    {"H1", "D2", "Z2", "H3"},
}};

// The round-to-rectangular transition: the record each pair of types receives from the stored
// D1, W2, H2, S2, Z2, L2 (the last slot is cleared for every pair).
constexpr PairKeys kRoundRectKeys{{
    {"D1", "W2", "H2", "S2", "L2"},
    {"D1", "W2", "H2", "S2", "Z2"},
    {"D1", "W2", "H2", "Z2", "L2"},
}};

// The cable-rack vertical elbows: four sizes guarded, the angle in the last slot never read; a
// bad type leaves the caller's pointer. The side view mirrors in the x axis, the plans in y.
constexpr FrameRow RackVerticalElbowRow(std::string_view code, KXFittingGenerator generator)
{
    // The guarded and read masks are the same here, so a non-finite angle in slot 4 passes
    // EnterFrame. Each even type is tied to the odd one before it. relationCount has to match the
    // number of links given, since the array has room for four.
    return FrameRow{
        .code = code,
        .generator = generator,
        .keys = {"W1", "H1", "W2", "H2", "A2"},
        .recordLength = 5,
        .guardedFields = Bits({0, 1, 2, 3}),
        .readFields = Bits({0, 1, 2, 3}),
        .acceptedTypes = kAllSix,
        .nullOutOnRefusal = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{4, 3, TypeRelation::MirrorY},
                      TypeLink{6, 5, TypeRelation::MirrorY}},
        .relationCount = 3,
        .invariantExceptions = "plans: the vertical arm's centre is a connection point inside "
                               "the outline; a bad type leaves the caller's pointer as it was",
    };
}

// The cable-rack branches and cross: every slot read; a bad type leaves the caller's pointer
// alone; the draw style is set on entry. The guarded slots and the relations are the pair's.
constexpr FrameRow RackBranchRow(std::string_view code, KXFittingGenerator generator, int length,
                                 std::uint32_t guarded, std::array<TypeLink, 4> relations,
                                 int relationCount, int connections, std::string_view exceptions)
{
    // The read mask follows the length: 6 gives 63, which is bits 0 to 5, and 8 gives 255. The
    // arguments are passed on unchecked, so guarded should name only slots below length, and
    // relationCount must not exceed the number of links filled in.
    FrameRow row{
        .code = code,
        .generator = generator,
        .recordLength = length,
        .guardedFields = guarded,
        .readFields = (1u << length) - 1u,
        .acceptedTypes = kAllSix,
        .nullOutOnRefusal = false,
        .relations = relations,
        .relationCount = relationCount,
        .connectionCount = connections,
        .invariantExceptions = exceptions,
    };
    constexpr std::string_view kKeys[] = {"W1", "H1", "W2", "H2", "W3", "H3", "W4", "H4"};
    // A length of 6 stops at H3 and leaves the later keys empty, which the key lookups skip. The
    // list has eight names, so a length above 8 would read past its end; in a constexpr row that
    // is a build error.
    for (int i = 0; i < length; ++i)
        row.keys[static_cast<std::size_t>(i)] = kKeys[i];
    return row;
}

constexpr std::string_view kTwoSidedBranchExceptions =
    "views: the connection points are centres inside the outline; the rung representation's "
    "outer run rungs may stand up to 19u past the run's ends; a bad type leaves the caller's "
    "pointer as it was";

// The widths may reach the limit plus the two rails' 40u, so only the heights are guarded here.
constexpr std::string_view kOneSidedBranchExceptions =
    "views: the connection points are centres inside the outline; widths are refused only past "
    "the limit plus 40u; a bad type leaves the caller's pointer as it was";

constexpr std::string_view kCrossExceptions =
    "views: the connection points are the centre, inside the outline or in the open space "
    "between an arm's rails; a bad type leaves the caller's pointer as it was";

// Three links are filled and the fourth slot is left at its default, so the rows using this array
// pass a relationCount of 3. Same means that no mirroring is needed between the two types:
// FinishGroup returns at once for it.
constexpr std::array<TypeLink, 4> kCrossRelations{TypeLink{2, 1, TypeRelation::Same},
                                                  TypeLink{4, 3, TypeRelation::Same},
                                                  TypeLink{6, 5, TypeRelation::Same}};

// The square-cornered elbows: a record of three that the caller rearranges per type; the plans
// read the first two, the views all three (the generator checks the third itself).
constexpr FrameRow SquareCornerRow(std::string_view code, KXFittingGenerator generator)
{
    // Slot 2 is in neither mask, so EnterFrame copies e2 without any test and a NaN there gets
    // through to the generator.
    return FrameRow{
        .code = code,
        .generator = generator,
        .keys = {"e0", "e1", "e2"},
        .recordLength = 3,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .invariantExceptions = "plan: with arm widths far apart the diagonal band runs past "
                               "the inner sides; views: the end-on arm's centre is a connection "
                               "point inside the outline, and the stepped elbow's flanged step "
                               "stands past its outline, which has no flange margin",
    };
}

// The rectangular elbows with a free bend angle: sizes W1 to H2 guarded, every field read, the
// draw style set on entry. The views along an arm put the end seen face-on at its connection
// point, inside the silhouette, and draw the flange of the arm behind edge-on past it.
constexpr FrameRow FreeAngleElbowRow(std::string_view code, KXFittingGenerator generator,
                                     std::string_view heelKey)
{
    // heelKey fills slot 9, and its spelling matters because keys are matched with their case: a
    // text holding OR2 sets nothing in a row built with or2, and the slot then stays 0.0. Slots 4
    // to 11 have to be finite but are not held to the size limit.
    return FrameRow{
        .code = code,
        .generator = generator,
        .keys = {"W1", "H1", "W2", "H2", "L1", "L2", "R2", "A2", "Z2", heelKey, "F1", "F2"},
        .recordLength = 12,
        .guardedFields = Bits({0, 1, 2, 3}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .invariantExceptions = "plan: the flanges stand edge-on past the body's outline; views "
                               "along an arm: the end's centre is a connection point inside the "
                               "outline and the arm's flange stands past the arm's silhouette",
    };
}

// The jointed elbows: as the free-angle elbows, with the piece count last; the style is left as
// it was until the first group is drawn. Both codes draw alike.
constexpr FrameRow JointedElbowRow(std::string_view code, KXFittingGenerator generator)
{
    // Starting from the free-angle row keeps slots 0 to 11 in the same order for both families, so
    // a change to that row reaches the jointed codes too. The members set below are the ones that
    // differ.
    FrameRow row = FreeAngleElbowRow(code, generator, "or2");
    row.relations = {TypeLink{2, 1, TypeRelation::MirrorX},
                     TypeLink{4, 3, TypeRelation::PointsMirrorY},
                     TypeLink{6, 5, TypeRelation::PointsMirrorY}};
    row.relationCount = 3;
    row.keys[12] = "N";
    // Key, length and read mask have to change together. Lookups stop at recordLength, so with 12
    // the key N would not be found, and without bit 12 in the mask a NaN piece count would pass
    // EnterFrame.
    row.recordLength = 13;
    row.readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    row.setsDrawStyleOnEntry = false;
    return row;
}

// FindFrameRow searches the rows from the top. In a row without pairKeys, the position in keys,
// the bit in the masks and the place in the caller's record all mean the same slot, so inserting
// one in the middle shifts every number after it. In LJD440, for instance, A2 is key 7 and is
// tested through bit 7. Slots with an empty key, such as 7 to 9 of LJD420x, cannot be filled from
// text. The pairKeys tables have static storage, which lets their addresses stand in a constexpr
// row.
constexpr std::array kFrameRows{
    FrameRow{
        .code = "LJD410",
        .generator = &LJD410,
        .keys = {"D1", "D2", "l1", "l2", "F1", "F2", "B", "L2"},
        .recordLength = 8,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::Same}, TypeLink{5, 1, TypeRelation::Same},
                      TypeLink{6, 1, TypeRelation::Turn180}},
        .relationCount = 3,
        .invariantExceptions = "end views: both connection points lie at the centre, inside the "
                               "hiding circle, since both ends project onto the axis",
    },
    FrameRow{
        .code = "LJD420",
        .generator = &LJD420,
        .keys = {"D1", "D2", "L1", "L2", "B", "R2", "A2"},
        .recordLength = 7,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .invariantExceptions = "elevations: the connection points are end-face centres inside "
                               "the outline; below 90 degrees the hiding outline follows the end "
                               "face by a 20-segment polyline, so the drawn ellipse bulges past "
                               "it between the vertices",
    },
    FrameRow{
        .code = "LJD421",
        .generator = &LJD421,
        .keys = {"D1", "D2", "A2", "R2", "SC"},
        .recordLength = 5,
        .guardedFields = 0,
        .readFields = Bits({0, 1, 2, 3, 4}),
        .acceptedTypes = kAllSix,
        .relationCount = 0,
        .invariantExceptions = "no size guard; type 2's seams are counted from the other end, so "
                               "it is no mirror of type 1; the end view's hiding outline stands "
                               "in for the end ellipse by five points",
    },
    FrameRow{
        .code = "LJD420x",
        .generator = &LJD420x,
        .keys = {"D1", "D2", "L1", "L2", "B", "R2", "A2", "", "", "", "MS", "MI"},
        .recordLength = 12,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 10, 11}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{5, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .invariantExceptions = "marker points of kind 99 (not drawn, collected by the caller); "
                               "the end ellipse of the second arm is followed by a polyline in "
                               "the hiding outline",
        .mayHaveMarkers = true,
    },
    FrameRow{
        .code = "LJD420y",
        .generator = &LJD420y,
        .keys = {"D1", "D2", "L1", "L2", "B", "R2", "A2"},
        .recordLength = 7,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6}),
        .acceptedTypes = kAllSix,
        .relationCount = 0,
        .invariantExceptions = "the first arm's end ellipse is followed by a polyline in the "
                               "hiding outline; types 3 and 4 are the plan reflected in y = x",
    },
    FrameRow{
        .code = "LRDF0",
        .generator = &LRDF0,
        .keys = {"W", "L", "A"},
        .recordLength = 3,
        .guardedFields = Bits({0}),
        .readFields = Bits({0, 1}),
        .acceptedTypes = kAllSix,
        .nullOutOnRefusal = false,
        .relations = {TypeLink{2, 1, TypeRelation::Same}, TypeLink{4, 3, TypeRelation::Same},
                      TypeLink{6, 5, TypeRelation::Same}},
        .relationCount = 3,
        .connectionCount = 0,
        .invariantExceptions = "plans have no connection point; the section has one, at its "
                               "centre; a bad type leaves the caller's pointer as it was",
    },
    FrameRow{
        .code = "LRDF1",
        .generator = &LRDF1,
        .keys = {"W", "L", "A"},
        .recordLength = 3,
        .guardedFields = Bits({0}),
        .readFields = Bits({0, 1}),
        .acceptedTypes = kAllSix,
        .nullOutOnRefusal = false,
        .relations = {TypeLink{2, 1, TypeRelation::Same}, TypeLink{4, 3, TypeRelation::Same},
                      TypeLink{6, 5, TypeRelation::Same}},
        .relationCount = 3,
        .connectionCount = 0,
        .invariantExceptions = "plans have no connection point; the section has one, at its "
                               "centre; rung 0 stands past the end of a piece shorter than it; a "
                               "bad type leaves the caller's pointer as it was",
    },
    RackElbowRow("LJDF20", &LJDF20, true),
    RackElbowRow("LJDF2A", &LJDF2A, false),
    RackBendRow("LJDF29", &LJDF29),
    RackBendRow("LJDF2Z", &LJDF2Z),
    FrameRow{
        .code = "LJD421x",
        .generator = &LJD421x,
        .keys = {"D1", "D2", "A2", "R2", "SC"},
        .recordLength = 5,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2, 3, 4}),
        .acceptedTypes = kAllSix,
        .relationCount = 0,
        .invariantExceptions = "types 2 and 5 share only their connection points: both mirror "
                               "type 1 but draw opposite halves of the rings; the first face's "
                               "hidden half is four chords inside its ellipse",
    },
    FrameRow{
        .code = "LJD421y",
        .generator = &LJD421y,
        .keys = {"D1", "D2", "A2", "R2", "SC"},
        .recordLength = 5,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2, 3, 4}),
        .acceptedTypes = Bits({1, 2, 3, 4}),
        .relationCount = 0,
        .invariantExceptions = "the second face's hidden half is four chords inside its ellipse",
    },
    RectElbowRow("LJD120", &LJD120),
    RectElbowRow("LJD120T", &LJD120T),
    FrameRow{
        .code = "LJD470",
        .generator = &LJD470,
        .keys = {"D1", "D2", "L1", "L2", "LL1", "LL2", "LL3", "LL4", "D3", "D4"},
        .recordLength = 10,
        .guardedFields = Bits({0, 1, 8, 9}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}),
        .acceptedTypes = kAllSix,
        .setsDrawStyleOnEntry = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{4, 3, TypeRelation::MirrorY},
                      TypeLink{6, 5, TypeRelation::MirrorY}},
        .relationCount = 3,
        .connectionCount = 4,
        .invariantExceptions = "draws in the style the last call left, forcing \"R\"/\"M\" on the "
                               "plan's visible list only; side views: connections 1 and 3 lie at "
                               "the centre, inside the silhouette",
    },
    FrameRow{
        .code = "LJD461",
        .generator = &LJD461,
        .keys = {"W1", "D2", "L2", "H1", "Z2", "W3", "H3"},
        .recordLength = 7,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{4, 3, TypeRelation::MirrorY}},
        .relationCount = 2,
        .connectionCount = 3,
        .invariantExceptions = "a record per representation pair; connections on the main duct's "
                               "centre line, off the collar's outline; type 6 is type 5 mirrored "
                               "in y with its visible circle dashed",
        .pairKeys = &kRoundBranchKeys,
    },
    FrameRow{
        .code = "LJD450",
        .generator = &LJD450,
        .keys = {"d", "D2", "V", "W", "Cb", "C1", "C2", "D3"},
        .recordLength = 8,
        .guardedFields = Bits({0, 1, 7}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7}),
        .acceptedTypes = kAllSix,
        .setsDrawStyleOnEntry = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{6, 5, TypeRelation::MirrorY}},
        .relationCount = 2,
        .connectionCount = 3,
        .invariantExceptions = "collars are closed rectangles in the drawing but open bands in "
                               "the outline; views along the branch and the main put connection "
                               "points at the centre, inside the outline, and the branch circle "
                               "of the view along it stands past the main",
    },
    FrameRow{
        .code = "LJD440",
        .generator = &LJD440,
        .keys = {"D1", "D2", "LL1", "LL2", "LL3", "L1", "L2", "A2", "D3"},
        .recordLength = 9,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7, 8}),
        .acceptedTypes = kAllSix,
        .setsDrawStyleOnEntry = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .connectionCount = 3,
        .invariantExceptions = "views along and across the main put connection points inside the "
                               "outline; at 45 degrees along the main the outline follows the "
                               "collar joint's half ellipse, not the end's, so it closes only "
                               "without a branch collar; across the main with the customer flag "
                               "and the branch end past end 2 the outline is the main's, open "
                               "where the branch leaves it, plus the branch outside the main, "
                               "since the branch end there stands beyond the main's end",
    },
    FrameRow{
        .code = "LJD450y",
        .generator = &LJD450y,
        .keys = {"d", "D2", "V", "W", "Cb", "C1", "C2", "D3", "", "A", "A2"},
        .recordLength = 11,
        .guardedFields = Bits({0, 1, 7}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7, 9, 10}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{6, 5, TypeRelation::MirrorY}},
        .relationCount = 1,
        .connectionCount = 3,
        .invariantExceptions = "end sections are ellipses the outline follows by polylines; "
                               "collars are closed in the drawing and open in the outline; the "
                               "view along the main puts two connection points at its centre",
    },
    FrameRow{
        .code = "LJD440x",
        .generator = &LJD440x,
        .keys = {"D1", "D2", "LL1", "LL2", "LL3", "L1", "L2", "A2", "D3"},
        .recordLength = 9,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7, 8}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{4, 3, TypeRelation::MirrorY}},
        .relationCount = 1,
        .connectionCount = 3,
        .invariantExceptions = "as the turned right-angled tee it draws through",
    },
    RackVerticalElbowRow("LJDF21", &LJDF21),
    RackVerticalElbowRow("LJDF2B", &LJDF2B),
    RackVerticalElbowRow("LJDF22", &LJDF22),
    RackVerticalElbowRow("LJDF2C", &LJDF2C),
    FrameRow{
        .code = "LJDF30",
        .generator = &LJDF30,
        .keys = {"W1", "H1", "W2", "H2", "A2"},
        .recordLength = 5,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 4}),
        .acceptedTypes = kAllSix,
        .setsDrawStyleOnEntry = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{6, 5, TypeRelation::MirrorY}},
        .relationCount = 2,
        .invariantExceptions = "end views and plans: each rail has its own hiding loop; their "
                               "connection points are centres inside the rack",
    },
    FrameRow{
        .code = "LJDF10",
        .generator = &LJDF10,
        .keys = {"W1", "H1", "W2", "H2", "O"},
        .recordLength = 5,
        .guardedFields = Bits({0, 1, 2, 3}),
        .readFields = Bits({0, 1, 2, 3, 4}),
        .acceptedTypes = kAllSix,
        .setsDrawStyleOnEntry = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{4, 3, TypeRelation::MirrorY}},
        .relationCount = 2,
        .invariantExceptions = "views along the rack: the ends' centres are connection points "
                               "inside the outline, and a wider second end stands past it, as "
                               "the steps of a widening plan stand past the hiding strip; some "
                               "types draw in the style the previous call left",
    },
    FrameRow{
        .code = "LJDF40",
        .generator = &LJDF40,
        .keys = {"W", "H", "A2"},
        .recordLength = 3,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1, 2}),
        .acceptedTypes = kAllSix,
        .setsDrawStyleOnEntry = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{4, 3, TypeRelation::MirrorY}},
        .relationCount = 2,
        .connectionCount = 3,
        .invariantExceptions = "plans: each rail has its own hiding loop and the connection "
                               "points are centres inside the rack; the plans draw in the style "
                               "the previous call left",
    },
    RackBranchRow("LJDF50", &LJDF50, 6, Bits({0, 1, 2, 3, 4, 5}),
                  {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{6, 5, TypeRelation::MirrorY}}, 2,
                  3, kTwoSidedBranchExceptions),
    RackBranchRow("LJDF5A", &LJDF5A, 6, Bits({0, 1, 2, 3, 4, 5}),
                  {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{6, 5, TypeRelation::MirrorY}}, 2,
                  3, kTwoSidedBranchExceptions),
    RackBranchRow("LJDF60", &LJDF60, 6, Bits({1, 3, 5}),
                  {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{4, 3, TypeRelation::MirrorY}}, 2,
                  3, kOneSidedBranchExceptions),
    RackBranchRow("LJDF6A", &LJDF6A, 6, Bits({1, 3, 5}),
                  {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{4, 3, TypeRelation::MirrorY}}, 2,
                  3, kOneSidedBranchExceptions),
    RackBranchRow("LJDF7B", &LJDF7B, 8, Bits({0, 1, 2, 3, 4, 5, 6, 7}), kCrossRelations, 3, 4,
                  kCrossExceptions),
    RackBranchRow("LJDF7C", &LJDF7C, 8, Bits({0, 1, 2, 3, 4, 5, 6, 7}), kCrossRelations, 3, 4,
                  kCrossExceptions),
    FrameRow{
        .code = "LMJD12A",
        .generator = &LMJD12A,
        .keys = {"W1", "H1", "W2", "H2", "R2", "A2", "Z2", "F1", "F2", "L1", "L2", "T1", "SC"},
        .recordLength = 13,
        .guardedFields = Bits({0, 1, 2, 3}),
        // SC is not read as a size: a spacing factor that is not positive and finite leaves
        // the hatch out.
        .readFields = Bits({0, 1, 2, 3, 4, 7, 8, 9, 10, 11}),
        .acceptedTypes = kAllSix,
        .relationCount = 0,
        .invariantExceptions = "the flanges stand edge-on past the outline; views: the near "
                               "arm's end-on centre is a connection point inside the outline, "
                               "the views along an arm with the near end in front keep the "
                               "section's height for the outline up to the joint, and a near "
                               "flange wider than the body's wall stands past the section",
    },
    BranchTeeRow("LJD140", &LJD140),
    BranchTeeRow("LJD14A", &LJD14A),
    FrameRow{
        .code = "LJD141",
        .generator = &LJD141,
        .keys = {"W1", "H1", "W2", "H2", "Z2", "W3", "H3", "W4", "H4", "S4", "Z4", "L2", "L4"},
        .recordLength = 13,
        .guardedFields = Bits({0, 1, 2, 3}),
        // W3, H3 and H4 are not read: the boot is as high as the branch.
        .readFields = Bits({0, 1, 2, 3, 4, 7, 9, 10, 11, 12}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{4, 3, TypeRelation::MirrorY}},
        .relationCount = 2,
        .connectionCount = 3,
        .invariantExceptions = "the main duct is not drawn in plan: its two connection points lie "
                               "on its axis, away from the outline of what the tee adds; in the "
                               "section both main-duct points are the main duct's centre; the end "
                               "views relate by their points only (type 6 lists type 5's points "
                               "mirrored in the y axis, in reverse order); the section's flange "
                               "stands edge-on past the outline, and type 6's ticks mark the "
                               "main duct's points on its axis",
    },
    FrameRow{
        .code = "LJD151",
        .generator = &LJD151,
        .keys = {"W1", "H1", "W2", "H2", "W3", "H3", "R2", "R3", "Z2", "Z3", "L1", "L2", "L3",
                 "F1", "F2", "F3", "S3"},
        .recordLength = 17,
        .guardedFields = Bits({0, 1, 2, 3, 4, 5}),
        .readFields = (1u << 17) - 1u,
        .acceptedTypes = kAllSix,
        .setsDrawStyleOnEntry = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX},
                      TypeLink{4, 3, TypeRelation::PointsMirrorY},
                      TypeLink{6, 5, TypeRelation::PointsMirrorY}},
        .relationCount = 3,
        .connectionCount = 3,
        .invariantExceptions = "the flanges stand edge-on past the outline in plan and in the end "
                               "views; the end and side views have the main duct's end centre "
                               "as a connection point inside the outline; most groups take the "
                               "style the previous call left",
    },
    FrameRow{
        .code = "LJD411",
        .generator = &LJD411,
        .keys = {"D1", "W2", "H2", "S2", "Z2", "L2"},
        .recordLength = 6,
        .guardedFields = Bits({0, 1, 2}),
        .readFields = Bits({0, 1, 2, 3, 4}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}, TypeLink{6, 5, TypeRelation::MirrorY}},
        .relationCount = 2,
        .invariantExceptions = "a record per representation pair; the end views' connection "
                               "points are the two ends' centres, inside the outline; the side "
                               "views' rim stands edge-on past it",
        .pairKeys = &kRoundRectKeys,
    },
    SquareCornerRow("LJD12B", &LJD12B),
    SquareCornerRow("LJD12BK", &LJD12BK),
    FrameRow{
        .code = "LMJD12D",
        .generator = &LMJD12D,
        // The hatch scale is not read as a size: one that is not positive and finite leaves the
        // hatch out.
        .keys = {"D1", "D2", "SC"},
        .recordLength = 3,
        .guardedFields = Bits({0, 1}),
        .readFields = Bits({0, 1}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .invariantExceptions = "the outline is the casing's: the collars and their end points "
                               "stand past it; the views along an end have that end's centre "
                               "as a connection point inside the outline",
    },
    FreeAngleElbowRow("LJD121", &LJD121, "or2"),
    FreeAngleElbowRow("LJD121K", &LJD121K, "OR2"),
    JointedElbowRow("LJD127", &LJD127),
    JointedElbowRow("LJD127K", &LJD127K),
    FrameRow{
        .code = "LJD126",
        .generator = &LJD126,
        // R2 of -99999 asks for the default radius, which is written back.
        .keys = {"W1", "H1", "W2", "H2", "ol1", "ol2", "Z2", "L1", "L2", "R2", "F1", "F2"},
        .recordLength = 12,
        .guardedFields = Bits({0, 1, 2, 3}),
        .readFields = Bits({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .invariantExceptions = "plan: the end faces stand past the sides as flanges; views along "
                               "an arm: the end's centre is a connection point inside the outline",
    },
    FrameRow{
        .code = "LJD150",
        .generator = &LJD150,
        // Positions 6 to 8 (stored under "-9") are written by the call: the area share and the
        // two inner radii.
        .keys = {"W1", "H1", "W2", "H2", "W3", "H3", "-9", "-9", "-9", "Z2", "Z3", "A2",
                 "A3", "R2", "R3", "S3", "L1", "L2", "L3", "F1", "F2", "F3", "QW2", "QW3"},
        .recordLength = 24,
        .guardedFields = Bits({0, 1, 2, 3, 4, 5}),
        .readFields = ((1u << 24) - 1u) & ~Bits({6, 7, 8}),
        .acceptedTypes = kAllSix,
        .setsDrawStyleOnEntry = false,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX},
                      TypeLink{4, 3, TypeRelation::PointsMirrorY},
                      TypeLink{6, 5, TypeRelation::PointsMirrorY}},
        .relationCount = 3,
        .connectionCount = 3,
        .invariantExceptions =
            "plan: the flanges stand edge-on past the outline; end views: the inlet's centre is a "
            "connection point inside the outline; views: the hiding outline is empty when no "
            "piece of the three ends' outlines lies outside the others, and the side view from "
            "branch 2's side has none when the inlet's outline leaves no piece outside the two "
            "branches' (its candidates are taken in turn, each only after the one before it "
            "counted, so the view is handed out without a mask rather than with one of the "
            "branches alone); the branches' edge-on flanges stand past the outline in the side "
            "views",
    },
    FrameRow{
        .code = "LJD170",
        .generator = &LJD170,
        // s2 and s4 (the branches' shares of W1) have no key of their own in the main plug-in.
        .keys = {"W1", "H1", "W2", "H2", "W3", "H3", "W4", "H4", "s2", "s4", "A2", "A4", "S3",
                 "S4", "R2", "R4", "Z2", "Z3", "Z4", "L3", "LL1", "LL2", "LL3", "LL4", "F1", "F2",
                 "F3", "F4"},
        .recordLength = 28,
        .guardedFields = Bits({0, 1, 2, 3, 4, 5, 6, 7}),
        .readFields = (1u << 28) - 1u,
        .acceptedTypes = kAllSix,
        .relations = {TypeLink{2, 1, TypeRelation::MirrorX}},
        .relationCount = 1,
        .connectionCount = 4,
        .invariantExceptions = "plan: the end faces stand edge-on past the outline with their "
                               "rims; end views: the main duct's centre is a connection point "
                               "inside the outline; views: the flanges stand edge-on past their "
                               "builders' outlines, the side views' port builder insets its "
                               "fillets by one drawing unit at either project unit, and the "
                               "hiding outline is empty where the boundary of the four outlines' "
                               "union does not close",
    },
};

// Compares character by character after lower-casing both sides, so Demo.so matches DEMO.SO. The
// lengths are compared first, which also keeps b[i] within bounds. The cast to unsigned char keeps
// bytes above 127 from turning into negative arguments for towlower.
bool EqualNoCase(std::wstring_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::towlower(a[i]) != std::towlower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// Carries the wanted name into VisitModule through the void pointer of dl_iterate_phdr, and the
// answer back out. wanted only views the caller's text, which has to last until the walk returns.
struct ModuleSearch {
    std::wstring_view wanted;
    bool found = false;
};

// Runs for each loaded object in turn. Returning 0 lets the walk go on and any other value ends
// it, so a hit is first recorded in the search and then returns 1. Only file names are compared:
// /usr/lib/libdemo.so counts as libdemo.so.
int VisitModule(dl_phdr_info* info, std::size_t, void* data)
{
    auto* search = static_cast<ModuleSearch*>(data);
    if (info->dlpi_name == nullptr)
        return 0;
    std::string_view path(info->dlpi_name);
    const std::size_t slash = path.find_last_of('/');
    if (slash != std::string_view::npos)
        path.remove_prefix(slash + 1);
    if (EqualNoCase(search->wanted, path)) {
        search->found = true;
        return 1;
    }
    return 0;
}

// Reads entries of the form key:value, separated by bars, into the slot where each key stands.
// With W1 and H1 as the first two keys, the text W1:400|H1:300 gives record[0] = 400 and record[1]
// = 300. Entries without a colon or with an unknown key are passed over. Slots that no entry names
// stay 0.0, so a missing size cannot be told from one given as zero.
std::array<double, kMaxRecordLength> RecordFromKeys(
    const std::array<std::string_view, kMaxRecordLength>& keys, int length, std::wstring_view text)
{
    std::array<double, kMaxRecordLength> record{};
    while (!text.empty()) {
        const std::size_t bar = text.find(L'|');
        const std::wstring_view entry = text.substr(0, bar);
        // The test for npos is what ends the loop. npos + 1 wraps to 0, and substr(0) would hand
        // back the same text again after the last entry, for ever.
        text = bar == std::wstring_view::npos ? std::wstring_view() : text.substr(bar + 1);
        const std::size_t colon = entry.find(L':');
        // This also drops the empty entries that a doubled or trailing bar produces.
        if (colon == std::wstring_view::npos)
            continue;
        // The key is taken as it stands, spaces and case included. Case matters even within one
        // row: LJD410 has l2 in slot 3 and L2 in slot 7.
        const std::string key(entry.begin(), entry.begin() + static_cast<std::ptrdiff_t>(colon));
        std::string value;
        // Blanks are dropped wherever they stand, so 1 200 is read as 1200. A character outside
        // ASCII becomes a question mark, at which the number parser stops.
        for (wchar_t c : entry.substr(colon + 1)) {
            if (c != L' ')
                value.push_back(static_cast<char>(c < 128 ? c : '?'));
        }
        int field = -1;
        // The first matching slot wins. LJD150 has the key -9 in slots 6, 7 and 8, so an entry for
        // -9 lands in slot 6 and the other two stay 0.0. The test for an empty key keeps an entry
        // such as :5 out of the unnamed slots.
        for (int i = 0; i < length && field < 0; ++i) {
            if (!keys[static_cast<std::size_t>(i)].empty() && keys[static_cast<std::size_t>(i)] == key)
                field = i;
        }
        if (field < 0)
            continue;
        // Starting from 0.0 settles the result for a value that cannot be parsed, since from_chars
        // leaves its target alone on failure. Text after the number is ignored, so 12mm gives 12.
        // from_chars also accepts inf and nan, so non-finite values can come out of here;
        // EnterFrame refuses them in the slots a row reads.
        double parsed = 0.0;
        const char* first = value.data();
        // from_chars takes a minus sign but not a plus, so a leading plus is stepped over; +50
        // would otherwise give 0.0.
        if (!value.empty() && value.front() == '+')
            ++first;
        std::from_chars(first, value.data() + value.size(), parsed);
        // A key given twice keeps the value of its last entry.
        record[static_cast<std::size_t>(field)] = parsed;
    }
    return record;
}

}  // namespace

// Searches the row's own key order, not the per-pair one, so for a row with pairKeys the number
// need not be the slot in the record that a given type receives. Returns the first match, or -1
// when the key is unknown or empty.
int FrameRow::FieldOf(std::string_view key) const
{
    for (int i = 0; i < recordLength; ++i) {
        if (!keys[static_cast<std::size_t>(i)].empty() && keys[static_cast<std::size_t>(i)] == key)
            return i;
    }
    return -1;
}

// The span views a table with static storage, so it and the rows in it stay valid for the whole
// run.
std::span<const FrameRow> FrameTable() noexcept
{
    return kFrameRows;
}

// Codes are matched whole and with their case, so LJD120 does not find LJD120T. The pointer refers
// into the table and is not to be freed. An unknown code gives null, which the caller has to test
// for.
const FrameRow* FindFrameRow(std::string_view code) noexcept
{
    for (const FrameRow& row : kFrameRows) {
        if (row.code == code)
            return &row;
    }
    return nullptr;
}

// Two neighbouring types share a key list: (type - 1) / 2 gives 0 for types 1 and 2, 1 for 3 and
// 4, and 2 for 5 and 6. The range test comes first because type 0 would wrap in unsigned
// arithmetic and index far outside the three lists. In LJD411, Z2 has no slot for types 1 and 2,
// sits in slot 4 for types 3 and 4, and in slot 3 for types 5 and 6.
const std::array<std::string_view, kMaxRecordLength>& FrameRow::KeysOf(std::uint32_t type) const
{
    if (pairKeys == nullptr || type < 1 || type > 6)
        return keys;
    return (*pairKeys)[(type - 1) / 2];
}

// Uses the row's main key order. For a row with pairKeys that is the stored record; the overload
// with a type gives the one a generator receives.
std::array<double, kMaxRecordLength> RecordFromText(const FrameRow& row, std::wstring_view text)
{
    return RecordFromKeys(row.keys, row.recordLength, text);
}

// recordLength is the same for every type, while a pair's key list may be shorter. LJD411 has six
// slots but five keys per pair, so slot 5 stays 0.0 whatever the text holds.
std::array<double, kMaxRecordLength> RecordFromText(const FrameRow& row, std::wstring_view text,
                                                    std::uint32_t type)
{
    return RecordFromKeys(row.KeysOf(type), row.recordLength, text);
}

// Does the side effects first and the tests after: pointer, style, null check, copy, values, type.
// After false the generator must not draw. fields is written only once both pointers are known to
// be non-null, but a refusal over a value or the type leaves it filled, so its content means
// nothing unless the result is true.
bool EnterFrame(const FrameRow& row, std::uint32_t type, const double* record, KXGroup** out,
                std::array<double, kMaxRecordLength>& fields) noexcept
{
    // Cleared before any test, so that a refusal below leaves null in the caller's pointer. Rows
    // with the flag off keep the old pointer until LeaveFrame writes it.
    if (out != nullptr && row.nullOutOnRefusal)
        *out = nullptr;
    // The style outlasts this call and is set before anything is tested, so for these rows even a
    // refused call changes it for the drawings that follow.
    if (row.setsDrawStyleOnEntry)
        KXSetDrawStyle(L"R", L"M");
    if (out == nullptr || record == nullptr)
        return false;
    fields.fill(0.0);
    // recordLength doubles are read from the caller whatever the read mask says, so the array has
    // to be that long even where its last slots go unused. Slots of fields past that length stay
    // 0.0 from the fill above.
    std::copy_n(record, row.recordLength, fields.begin());
    for (int i = 0; i < row.recordLength; ++i) {
        const double value = fields[static_cast<std::size_t>(i)];
        // A NaN passes every "greater than" and "not positive" test after this, so it goes here.
        if (row.Reads(i) && !std::isfinite(value))
            return false;
        // A value equal to the limit is accepted; only larger ones are refused. Zero and negative
        // sizes pass as well, so a generator that cannot draw them has to test for them itself.
        if (row.Guards(i) && value > SizeLimit())
            return false;
    }
    // The type is tested last, after the copy and the value checks. LJD421y lists types 1 to 4
    // only, so a call for type 5 or 6 is refused at this point.
    return row.Accepts(type);
}

// Hands out the head of the list, since the pointer passed in may stand on a later node. A null
// list stores null and returns -1; a list with a head returns 0. out is written without a test,
// which holds as long as EnterFrame has returned true for the same pointer.
std::int32_t LeaveFrame(KXGroup* list, KXGroup** out) noexcept
{
    *out = list != nullptr ? list->head : nullptr;
    return *out != nullptr ? 0 : -1;
}

// Turns a stored number into a whole count, keeping clear of casts that an int cannot hold, since
// those are undefined. NaN and infinities give no value, negatives give 0 and fractions are cut
// off, so 7.9 gives 7. No value means refuse, which differs from a count of 0.
std::optional<int> CountFromDouble(double value, std::int64_t cap) noexcept
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (value < 0.0)
        return 0;
    const double whole = std::floor(value);
    // The floor is compared, not the raw value: with a cap of 10, 10.9 still gives 10 while 11.0
    // gives no value. cap itself has to fit an int, or the cast below could go out of range.
    if (whole > static_cast<double>(cap))
        return std::nullopt;
    return static_cast<int>(whole);
}

KXGroup* JoinOwned(std::initializer_list<KXGroup*> parts) noexcept
{
    // The array behind the list lives until the caller's full expression ends, so the span over it
    // stays valid through the call.
    return JoinOwned(std::span<KXGroup* const>(parts.begin(), parts.size()));
}

// Links the nodes of all parts into one list, in the order given, and returns its first node, or
// null when there is no part to join. No node is copied, so afterwards the parts must not be freed
// as lists of their own. A part may point at any of its nodes, since the splice starts from its
// head.
KXGroup* JoinOwned(std::span<KXGroup* const> parts) noexcept
{
    // Spliced by hand with the last node kept, so each list is walked once.
    KXGroup* first = nullptr;
    KXGroup* last = nullptr;
    for (KXGroup* part : parts) {
        // Every node joined so far has first as its head, so this test recognises a list passed
        // twice, even one that was not the first part. Linking it again would close the chain into
        // a ring, and the walk below would never end.
        if (part == nullptr || (first != nullptr && part->head == first))
            continue;
        KXGroup* node = part->head;
        if (first == nullptr)
            first = node;
        else
            last->next = node;
        // Each node gets the new head, because other steps go by it: LeaveFrame hands out
        // list->head, and a stale one would lose the parts in front. The walk leaves last on the
        // tail, where the next part is attached.
        for (; node != nullptr; node = node->next) {
            node->head = first;
            last = node;
        }
    }
    return first;
}

// Applies to a finished list, in place, the mirroring that turns one type's drawing into a related
// one. It has to agree with FinishPoint, which does the same to bare coordinates; if the two
// differed, connection points would part from the lines they belong to.
void FinishGroup(TypeRelation relation, KXGroup* group) noexcept
{
    if (group == nullptr || relation == TypeRelation::Same)
        return;
    // A half turn as two mirrors: exact where a turn through sines and cosines would leave
    // coordinates a rounding error off.
    auto mirror = [group](bool inX) {
        // inX picks the line y = 0, whose mirror flips the sign of y. Otherwise the line is x = 0
        // and x changes sign. The axis is needed for this one mirror and is released right after.
        KXEntity* axis = KXMakeLine(inX ? KXMakeYCoord(0.0) : KXMakeXCoord(0.0), nullptr, nullptr);
        if (axis != nullptr)
            KXMirrorGroup(group, axis);
        KXFreeEntity(&axis);
    };
    // Turn180 passes both this test and the next: (3, 2) becomes (3, -2) and then (-3, -2). The
    // result would be the same in the other order.
    if (relation == TypeRelation::MirrorX || relation == TypeRelation::Turn180)
        mirror(true);
    // PointsMirrorY is handled like MirrorY here, so a group passed with it is mirrored as a
    // whole, lines included.
    if (relation == TypeRelation::MirrorY || relation == TypeRelation::Turn180 ||
        relation == TypeRelation::PointsMirrorY)
        mirror(false);
}

// Does to one coordinate pair, in place, what FinishGroup does to a list. (3, 2) becomes (3, -2)
// for MirrorX, (-3, 2) for MirrorY and PointsMirrorY, and (-3, -2) for Turn180. A new relation has
// to be added to both functions.
void FinishPoint(TypeRelation relation, double& x, double& y) noexcept
{
    switch (relation) {
        case TypeRelation::Same:
            break;
        case TypeRelation::MirrorX:
            y = -y;
            break;
        case TypeRelation::MirrorY:
        case TypeRelation::PointsMirrorY:
            x = -x;
            break;
        case TypeRelation::Turn180:
            x = -x;
            y = -y;
            break;
    }
    // No negative zeros in the coordinates handed on.
    x += 0.0;
    // Negating a coordinate of 0.0 gives -0.0, and adding 0.0 turns that back into 0.0 under the
    // default rounding mode while changing no other value. The additions look idle but have to
    // stay. A build flag that ignores signed zeros would let the compiler drop them.
    y += 0.0;
}

// Accepts a bare name or a path with either kind of slash and compares the last part alone. The
// directory plays no part, so a module of the same name loaded from elsewhere also counts. Asking
// does not load anything.
bool IsModuleLoaded(std::wstring_view fileName) noexcept
{
    const std::size_t slash = fileName.find_last_of(L"/\\");
    if (slash != std::wstring_view::npos)
        fileName.remove_prefix(slash + 1);
    // A path that ends in a slash leaves no name to look for. Without this return it would match
    // an object reported with an empty name, as the main program commonly is.
    if (fileName.empty())
        return false;
    ModuleSearch search{fileName};
    // The walk is over when this call returns, so the search can live on the stack.
    dl_iterate_phdr(&VisitModule, &search);
    return search.found;
}

// Returns a list made from a single point of the marker kind, which the caller owns, or null when
// the point cannot be made.
KXGroup* NewMarkerGroup(double x, double y) noexcept
{
    KXEntity* point = KXMakePoint(KXMakeLength(x), KXMakeLength(y), nullptr);
    if (point == nullptr)
        return nullptr;
    // Set before the group is made, so that the group is built from a marker and not from an
    // ordinary point.
    point->kind = kKindMarker;
    KXGroup* group = KXNewGroup(point);
    KXFreeEntity(&point);
    return group;
}

}  // namespace ductform::gen

// Approximates an elliptical arc by chords: the points are laid out on an ellipse about the
// origin, then the chain is turned and moved to centre. Angles are in degrees and are the
// ellipse's parameter, not the direction seen from its centre: with a = 100 and b = 50, 45 gives
// (70.7, 35.4), which lies at about 26.6 degrees. On failure the slot is left null; on success the
// caller owns the list.
void KXMakeEllipseArcPolyline(double rotationDeg, double startDeg, double endDeg, double a,
                              double b, const KXEntity* centre, KXGroup** slot,
                              const wchar_t* name) noexcept
{
    if (slot == nullptr)
        return;
    // Every caller hands an empty slot: a list already there would be lost, not joined.
    assert(*slot == nullptr && "the polyline's slot must be empty");
    *slot = nullptr;
    // The chords lie inside the curve, so an ellipse drawn in full bulges slightly past an outline
    // made here. The LJD420 row names the same number of segments in its remarks, so the two
    // should change together.
    constexpr int kSegments = 20;
    constexpr double kRadPerDeg = std::numbers::pi / 180.0;
    KXGroup* polyline = nullptr;
    // i runs from 0 to kSegments, giving one point more than there are chords. From 0 to 180
    // degrees the step is 9, so i = 10 falls at 90 and gives (0, b). An end angle below the start
    // makes the step negative, and the arc then runs the other way.
    auto at = [&](int i) {
        const double t = (startDeg + (endDeg - startDeg) / kSegments * i) * kRadPerDeg;
        return KXMakePoint(KXMakeLength(a * std::cos(t)), KXMakeLength(b * std::sin(t)), nullptr);
    };
    KXEntity* previous = at(0);
    bool complete = previous != nullptr;
    for (int i = 1; i <= kSegments && complete; ++i) {
        KXEntity* next = at(i);
        KXGroup* segment = next != nullptr ? KXMakeOutline(name, previous, next, nullptr) : nullptr;
        // An inner point serves two chords, as the end of one and the start of the next, so it is
        // released only after the second has been tried. previous takes over next even when the
        // chord failed, so that the release after the loop covers it.
        KXFreeEntity(&previous);
        previous = next;
        if (segment == nullptr) {
            complete = false;
            break;
        }
        polyline = polyline == nullptr ? segment : KXJoinGroups(polyline, segment);
    }
    KXFreeEntity(&previous);
    // A chain that lacks a chord would leave a gap in the outline, so it is thrown away whole
    // instead of being handed out in part.
    if (!complete) {
        KXFreeGroupAll(&polyline);
        return;
    }
    KXEntity* origin = KXMakePoint(KXMakeLength(0.0), KXMakeLength(0.0), nullptr);
    // centre is first tested here, so a null centre gives up the finished chain and leaves the
    // slot null, just as a failed origin does.
    if (origin == nullptr || centre == nullptr) {
        KXFreeEntity(&origin);
        KXFreeGroupAll(&polyline);
        return;
    }
    // The turn has to come before the move, while the ellipse still lies about the origin. The
    // other way round it would swing the centre too: one meant for (100, 0) and turned by 90
    // degrees would end up on the y axis.
    KXRotateGroup(1, polyline, origin, rotationDeg);
    KXMoveGroup(1, polyline, centre->value[0], centre->value[1]);
    KXFreeEntity(&origin);
    *slot = polyline->head;
}
