// The fitting generators: one export per fitting code, each drawing one fitting in one view from
// its parameter record, and the table from code to generator that the library's own lookups use.
// Every generator has the form
//     std::int32_t CODE(std::uint32_t type, const double* record, KXGroup** result)
// type 1-6 (plan, plan seen from the other side, section, its mirror, elevation, its mirror);
// record read by position; on success (0) *result is the joined list of the visible drawing
// (meaning 1), the hiding outline (2) and the connection points (4, connection 1 first), which
// the caller frees with KXFreeGroupAll. On -1 nothing is left allocated and *result is null (or,
// where a generator says so, as the caller set it). A generator leaves the drawing style as its
// last group set it.
#pragma once

#include "ductform/model/entity_model.h"

#include <cstdint>
#include <span>
#include <string_view>

using KXFittingGenerator = std::int32_t (*)(std::uint32_t type, const double* record,
                                            KXGroup** result) noexcept;

extern "C" {

// Closing plate and insect screen (record: draw switch, shape, plate kind, W, H, margin, half
// thickness).
DUCTFORM_API std::int32_t D001(std::uint32_t type, const double* record, KXGroup** result) noexcept;

// Duct jogging over a beam (record: W1, H1, W2, H2, then by view: plan L2, L3, L4; section Z2;
// elevation Z2, L2, L3, L4).
DUCTFORM_API std::int32_t LJD113(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Rectangular reducer (record: W1, H1, W2, H2, S2, L2, SL1, SL2, Z2, F1, F2, centre mark OR;
// twelve values).
DUCTFORM_API std::int32_t LJD110(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
// Rectangular-to-circular transition (record: W1, H1, D2, L2, S2, Z2, L1, L3, F1, shift S4; ten
// values).
DUCTFORM_API std::int32_t LJD111(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Rectangular elbow (record: W1, H1, W2, H2, l1, l2, R2, A2, Z2, outer radius, F1, F2; twelve
// values; the outer radius is written back, so the record must be writable) and the trapezoid
// elbow, whose bend walls are straight chords.
DUCTFORM_API std::int32_t LJD120(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD120T(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Rectangular dampers (record: W1, H1, W2, H2, L2, F1, F2); the second with the smaller box and
// the shaft drawn.
DUCTFORM_API std::int32_t LMDP001(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LMDP001S(std::uint32_t type, const double* record,
                                   KXGroup** result) noexcept;
// Circular damper (record: D1, L2).
DUCTFORM_API std::int32_t LMDP001SS(std::uint32_t type, const double* record,
                                    KXGroup** result) noexcept;

// Canvas joints: rectangular (record: W1, H1, W2, H2, L2, S2, Z2, F1, F2, hatch factor SC; ten
// values) and circular (record: D1, L2).
DUCTFORM_API std::int32_t LMDP011(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LMDP011S(std::uint32_t type, const double* record,
                                   KXGroup** result) noexcept;

// Sleeves (record: W, H, two bounded sizes, L, margin C (LJD118 only), unused, hatch scale K):
// straight with the duct drawn through (LJD116 hatched, LJD118 with its own margin), straight as
// one rectangle (LJD117 hatched, LJD119), tapered (LJD11A hatched, LJD11B).
DUCTFORM_API std::int32_t LJD116(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD117(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD118(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD119(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD11A(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD11B(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Rectangular offsets, bent in plan (LJD112) and in elevation (LJD11E) (record: W1, H1, W2, H2,
// SL1, SL2, radius 1, radius 2, LL2, S2, Z2, F1, F2; thirteen values). Both write the radii they
// drew with into positions 6 and 7 of the caller's record (-99999 there asks for the default).
DUCTFORM_API std::int32_t LJD112(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD11E(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Duct passing a beam through a middle section of its own size and level, its transitions bent
// on arcs (LJD113D; record: W1, H1, W2, H2, W3, H3, l1, l2, l3, Z3, Z2, r3, r2, R3, R2, L2, l4,
// F1, F2; nineteen values) or straight (LJD11C; record: W1, H1, W2, H2, W3, H3, l1, l2, l3, Z3,
// Z2, L2, l4, F1, F2; fifteen values).
DUCTFORM_API std::int32_t LJD113D(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD11C(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Drum: a rectangular transition whose sides bulge in plan (record: W1, H1, W2, H2, S2, L2, l1,
// l2, Z2, F1, F2; eleven values).
DUCTFORM_API std::int32_t LJD11T(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Round reducer (record: D1, D2, l1, l2, F1, F2, B, L2; eight values).
DUCTFORM_API std::int32_t LJD410(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Round elbow (record: D1, D2, L1, L2, B, R2, A2; seven values).
DUCTFORM_API std::int32_t LJD420(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Round elbow as a bare bend with its seams (record: D1, D2, A2, R2, SC; five values).
DUCTFORM_API std::int32_t LJD421(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Round elbow with the second (x) or the first (y) arm leaving the drawing plane at 45 degrees
// (record: D1, D2, L1, L2, B, R2, A2; the x variant twelve values, with the marker side angle and
// the marker angle at 10 and 11). The x variant draws only while a module named Tarvo.arx is
// loaded.
DUCTFORM_API std::int32_t LJD420x(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD420y(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Straight cable rack (record: W, L in plan or the section's height H, inclination A in degrees;
// three values): side rails with end lines (LRDF0) or rails with rungs (LRDF1) in the detailed
// plan; both draw the same section and simplified plan. A type not drawn leaves *result as the
// caller set it.
DUCTFORM_API std::int32_t LRDF0(std::uint32_t type, const double* record,
                                KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LRDF1(std::uint32_t type, const double* record,
                                KXGroup** result) noexcept;

// Cable-rack horizontal elbow (record: W1, H1, W2, H2, bend angle in degrees; five values): side
// rails (LJDF20) or rails with three rungs on the bend (LJDF2A, which refuses a width not above 0
// and an angle outside (0, 90], and draws its plan in the style the caller left). A type not
// drawn leaves *result as the caller set it.
DUCTFORM_API std::int32_t LJDF20(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJDF2A(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Cable-rack outside right-angle bend (record: W1, H1, W2, H2, bend angle, which is not read;
// five values): side rails (LJDF29) or rails with the rungs of the corner and the second leg
// (LJDF2Z). A type not drawn leaves *result as the caller set it.
DUCTFORM_API std::int32_t LJDF29(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJDF2Z(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Cable-rack vertical elbows, outside (LJDF21, LJDF2B) and inside (LJDF22, LJDF2C) (record: width
// and height of the first end, width, height, bend angle; five values, the angle not read). The
// codes of each pair draw the same. A type not drawn leaves *result as the caller set it.
DUCTFORM_API std::int32_t LJDF21(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJDF2B(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJDF22(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJDF2C(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Cable-rack free connection elbow (record: W, H, width and height again (not read), bend angle
// in degrees; five values). Bend angles outside (0, 180) are refused.
DUCTFORM_API std::int32_t LJDF30(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Cable-rack reducer (record: W1, H1, W2, H2, offset of the second end's centre line; five
// values). Sets no draw style on entry: its end views and side view draw partly or wholly in the
// style the previous call left (main thread only).
DUCTFORM_API std::int32_t LJDF10(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Cable-rack vertical tee (record: W, H, branch angle, which must be 90; three values). Its plans
// draw in the style the previous call left (main thread only).
DUCTFORM_API std::int32_t LJDF40(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Cable-rack two-sided branch (record: branch width and height, run width and height, run width
// and height again; six values, all widths equal and all heights equal): side rails (LJDF50) or
// rails with rungs and the rail lines across the branch's mouth (LJDF5A). A type not drawn leaves
// *result as the caller set it.
DUCTFORM_API std::int32_t LJDF50(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJDF5A(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Cable-rack one-sided branch (record: run width and height, branch width and height, run width
// and height again; six values, the run's widths equal, all heights equal, every width above 40
// units): side rails (LJDF60) or rails with rungs and the lines across the branch's mouth
// (LJDF6A). A type not drawn leaves *result as the caller set it.
DUCTFORM_API std::int32_t LJDF60(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJDF6A(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Cable-rack cross (record: width and height of the x arms, of the y arms, then both again; eight
// values, paired widths equal and all heights equal): side rails (LJDF7B, which refuses widths
// not above 40 and heights not above 20 units) or rails with rungs (LJDF7C). A type not drawn
// leaves *result as the caller set it.
DUCTFORM_API std::int32_t LJDF7B(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJDF7C(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Round 90-degree elbow with half-ellipse section rings along its bend (record: D1, D2, A2, R2,
// SC; five values, D1 = D2 and A2 = 90 only). The x variant draws types 1-6, the y variant 1-4.
DUCTFORM_API std::int32_t LJD421x(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD421y(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Round four-way cross (record: D1, D2, L1, L2, LL1-LL4, D3, D4; ten values; L1 -99999 takes L2,
// and in the side views L2 -99999 takes L1). It sets no draw style: every node takes the style
// the previous call left, except the plan's visible list, which is stamped "R"/"M". Main thread
// only.
DUCTFORM_API std::int32_t LJD470(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Round branch collar on a rectangular duct; the record depends on the type: 1-2 W1, D2, L2;
// 3-4 W1, H1, D2, Z2, W3, H3, L2; 5-6 H1, D2, Z2, H3 (seven values are read in every type).
DUCTFORM_API std::int32_t LJD461(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Round tee with a right-angled branch (record: d, D2, V, W, Cb, C1, C2, D3; eight values) and
// the same with the branch turned 45 degrees about the main's axis (eleven values, slots 9 and
// 10 at 90).
DUCTFORM_API std::int32_t LJD450(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD450y(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Round tee with a branch at 90 or 45 degrees (record: D1, D2, LL1, LL2, LL3, L1, L2, A2, D3;
// nine values), and its variant with the right-angled branch turned out of the plane.
DUCTFORM_API std::int32_t LJD440(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD440x(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Rectangular elbow around a thick, hatched corner body with a chamfered inner corner (record:
// W1, H1, W2, H2, R2, A2, Z2, F1, F2, L1, L2, T1, hatch spacing factor SC; thirteen values; A2
// and Z2 not read). No hatch when the spacing 75 x factor x SC is not a positive length.
DUCTFORM_API std::int32_t LMJD12A(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Rectangular elbow with a square outer corner, a chamfered inner corner and a band along the
// corner's diagonal (record of three, rearranged by the caller per type: plan a, b; views along
// arm 1 W, Hn, Hf; views along arm 2 Hf, W, Hn). LJD12BK draws the change of height as a step
// and, under the customer variant, a square inner corner.
DUCTFORM_API std::int32_t LJD12B(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD12BK(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Rectangular elbow bent by up to 90 degrees with an inner and an outer radius, either 0 for a
// sharp corner (record: W1, H1, W2, H2, L1, L2, R2, A2, Z2, outer radius, F1, F2; twelve values).
// LJD121K draws the inner corner sharp in plan and the views' changes of height with straight
// lines.
DUCTFORM_API std::int32_t LJD121(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD121K(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Rectangular elbow whose bend is made of two or three flanged pieces (record: W1, H1, W2, H2,
// L1, L2, R2, A2, Z2, outer radius, F1, F2, piece count; thirteen values; an outer radius of
// -99999 is computed and written back, so the record must be writable). Both names draw alike.
DUCTFORM_API std::int32_t LJD127(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD127K(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Rectangular 90-degree elbow with a rounded or square outer corner and a straight diagonal
// across the inner corner (record: W1, H1, W2, H2, ol1, ol2, Z2, L1, L2, R2, F1, F2; twelve
// values; an R2 of -99999 is computed and written back).
DUCTFORM_API std::int32_t LJD126(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

// Round 90-degree elbow inside a hatched casing (record: D1, D2, hatch scale; three values). No
// hatch when the spacing 72.5 x factor x scale is not a positive length.
DUCTFORM_API std::int32_t LMJD12D(std::uint32_t type, const double* record,
                                  KXGroup** result) noexcept;

// Rectangular one-sided branch tee (record: W1, H1, W2, H2, W3, H3, straight share, S3, L3, Z2,
// Z3, A2, R2, l1, l2, l3, f1, f2, f3, QW2, QW3; 21 values). The default share (-99999) is
// written back into position 6. LJD14A leads the straight channel through an S-bend and does not
// read the weights QW2, QW3.
DUCTFORM_API std::int32_t LJD140(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
DUCTFORM_API std::int32_t LJD14A(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
// Rectangular branch tee on a boot standing on a main duct's side wall (record: W1, H1, W2, H2,
// Z2, W3, H3, W4, H4, S4, Z4, L2, L4; thirteen values, W3, H3 and H4 not read).
DUCTFORM_API std::int32_t LJD141(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
// Rectangular tee with a branch on each side of the main duct (record: W1, H1, W2, H2, W3, H3, R2,
// R3, Z2, Z3, L1, L2, L3, F1, F2, F3, S3; seventeen values). Sets no draw style on entry.
DUCTFORM_API std::int32_t LJD151(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
// Round-to-rectangular transition (stored record: D1, W2, H2, S2, Z2, L2; the main plug-in hands
// types 1/2 D1, W2, H2, S2, L2, types 3/4 D1, W2, H2, S2, Z2 and types 5/6 D1, W2, H2, Z2, L2).
DUCTFORM_API std::int32_t LJD411(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
// Rectangular Y-branch (record: W1, H1, W2, H2, W3, H3, three values written back (the area
// share, the inner radii of branches 2 and 3), Z2, Z3, A2, A3, R2, R3, S3, L1, L2, L3, F1, F2,
// F3, QW2, QW3; 24 values).
DUCTFORM_API std::int32_t LJD150(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;
// Rectangular cross (record: W1, H1, W2, H2, W3, H3, W4, H4, s2, s4, A2, A4, S3, S4, R2, R4, Z2,
// Z3, Z4, L3, LL1-LL4, F1-F4; 28 values). Shares s2, s4 of -99999 are computed from the ends'
// areas and written back into positions 8 and 9; the customer flag takes LL1-LL4 and F1-F4 as 0.
DUCTFORM_API std::int32_t LJD170(std::uint32_t type, const double* record,
                                 KXGroup** result) noexcept;

}  // extern "C"

namespace ductform {

struct GeneratorRow {
    std::string_view code;
    KXFittingGenerator generator;
};

// Every built generator, by code. A code without a row answers as an unknown code.
std::span<const GeneratorRow> GeneratorTable() noexcept;
// The generator of the code (exact, case-sensitive match); null for an unknown code.
KXFittingGenerator FindGenerator(std::string_view code) noexcept;

}  // namespace ductform
