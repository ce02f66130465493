// The size-block table of the duct fitting parameter record and its writer.
#include "tarvo/duct/params/size_blocks.h"

#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/params/para_item_text.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <string>

namespace tarvo::duct {
namespace {

using Source = SizeSource;
using When = SizeCondition;

// Builds the common item: the value comes from the given slot of the size record and goes out in
// the plain number format. Condition and source keep the defaults of SizeItem, so the item is
// always written.
constexpr SizeItem N(std::wstring_view key, int slot)
{
    return {key, slot, false};
}
// Like N, but realPrecision is set, so AppendItem formats the value with the decimals that
// WriteSizeBlockItems reads from RealPrecision().
constexpr SizeItem R(std::wstring_view key, int slot)
{
    return {key, slot, true};
}
// Wraps an item made by one of the other builders and replaces its condition, leaving key, slot,
// number format and source as they were.
constexpr SizeItem If(When when, SizeItem item)
{
    // item is a by-value copy, so changing it here is allowed in a constant expression and touches
    // nothing of the caller's.
    item.condition = when;
    return item;
}
// The slot matters for the two sources that fall back to it, SlopeL2OrSlot and InclineL2OrSlot.
// ItemValue ignores it for the other sources passed here, which is why it may be left at 0.
constexpr SizeItem From(Source source, std::wstring_view key, int slot = 0)
{
    // The values are matched to the members of SizeItem by position, so reordering that struct
    // means changing these builders too.
    return {key, slot, false, When::Always, source};
}
// The slot is a mere placeholder here: ItemValue returns the constant without looking at the size
// record.
constexpr SizeItem Fixed(std::wstring_view key, double value)
{
    return {key, 0, false, When::Always, Source::Constant, value};
}

// Where the parameter record holds an unnamed size-record slot it writes the key "-9".
constexpr std::wstring_view kUnnamed = L"-9";

// The order of the entries is the order in the written record, and keys go out exactly as spelled,
// case included. The last three entries need RVM: 12 items are written without it and 15 with it.
constexpr SizeItem kE1[] = {N(L"W1", 0),
                            N(L"H1", 1),
                            N(L"W2", 2),
                            N(L"H2", 3),
                            N(L"l1", 4),
                            N(L"l2", 5),
                            N(L"R2", 6),
                            N(L"A2", 7),
                            R(L"Z2", 8),
                            N(kUnnamed, 9),
                            N(L"F1", 10),
                            N(L"F2", 11),
                            If(When::Rvm, N(L"R1", 12)),
                            If(When::Rvm, N(L"SL", 13)),
                            If(When::Rvm, N(L"EL", 14))};
// The same slots and conditions as kE1; the difference is the upper-case L1 and L2 against l1 and
// l2 there, so the two tables cannot be merged without changing the written keys.
constexpr SizeItem kE2[] = {N(L"W1", 0),
                            N(L"H1", 1),
                            N(L"W2", 2),
                            N(L"H2", 3),
                            N(L"L1", 4),
                            N(L"L2", 5),
                            N(L"R2", 6),
                            N(L"A2", 7),
                            R(L"Z2", 8),
                            N(kUnnamed, 9),
                            N(L"F1", 10),
                            N(L"F2", 11),
                            If(When::Rvm, N(L"R1", 12)),
                            If(When::Rvm, N(L"SL", 13)),
                            If(When::Rvm, N(L"EL", 14))};
// Slot 9, unnamed in kE1 and kE2, has the key OR2 here, and there are no conditional items, so the
// block has 12 items under any option.
constexpr SizeItem kE3[] = {N(L"W1", 0), N(L"H1", 1),  N(L"W2", 2),  N(L"H2", 3),
                            N(L"L1", 4), N(L"L2", 5),  N(L"R2", 6),  N(L"A2", 7),
                            R(L"Z2", 8), N(L"OR2", 9), N(L"F1", 10), N(L"F2", 11)};
constexpr SizeItem kE4[] = {N(L"D1", 0), N(L"D2", 1), N(L"L1", 2), N(L"L2", 3),
                            N(L"B", 4),  N(L"R2", 5), N(L"A2", 6)};
// A2 is slot 2 and R2 slot 3, the reverse of their order in kE4, so a size record filled for one
// block gives wrong values under the other.
constexpr SizeItem kE5[] = {N(L"D1", 0), N(L"D2", 1), N(L"A2", 2), N(L"R2", 3), N(L"SC", 4)};
// Z2 uses the plain format here, unlike in kE1 to kE4's neighbour kE3, where it follows the
// real-precision setting.
constexpr SizeItem kE6[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2), N(L"H2", 3), N(L"R2", 4),
                            N(L"A2", 5),  N(L"Z2", 6),  N(L"F1", 7), N(L"F2", 8), N(L"L1", 9),
                            N(L"L2", 10), N(L"T1", 11), N(L"SC", 12)};
constexpr SizeItem kE7[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2),  N(L"H2", 3),
                            N(L"ol1", 4), N(L"ol2", 5), N(L"Z2", 6),  N(L"L1", 7),
                            N(L"L2", 8),  N(L"R2", 9),  N(L"F1", 10), N(L"F2", 11)};
// Slot for slot the same as kE3, but slot 9 is spelled or2 and Z2 is written in the plain format.
constexpr SizeItem kE8[] = {N(L"W1", 0), N(L"H1", 1),  N(L"W2", 2),  N(L"H2", 3),
                            N(L"L1", 4), N(L"L2", 5),  N(L"R2", 6),  N(L"A2", 7),
                            N(L"Z2", 8), N(L"or2", 9), N(L"F1", 10), N(L"F2", 11)};
// Z2 sits at slot 4, ahead of the W3 to H4 sizes, so the slots of those are one higher than a
// plain run of width and height pairs would give.
constexpr SizeItem kT1[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2), N(L"H2", 3), R(L"Z2", 4),
                            N(L"W3", 5),  N(L"H3", 6),  N(L"W4", 7), N(L"H4", 8), R(L"S4", 9),
                            R(L"Z4", 10), N(L"L2", 11), N(L"L4", 12)};
// The two quantity items must stay last, because kT2a is cut from this table by dropping its final
// two entries. An item added after them would put QW2 into kT2a and shift the cut.
constexpr SizeItem kT2[] = {N(L"W1", 0),
                            N(L"H1", 1),
                            N(L"W2", 2),
                            N(L"H2", 3),
                            N(L"W3", 4),
                            N(L"H3", 5),
                            N(kUnnamed, 6),
                            R(L"S3", 7),
                            N(L"L3", 8),
                            R(L"Z2", 9),
                            R(L"Z3", 10),
                            N(L"A2", 11),
                            N(L"R2", 12),
                            N(L"l1", 13),
                            N(L"l2", 14),
                            N(L"l3", 15),
                            N(L"f1", 16),
                            N(L"f2", 17),
                            N(L"f3", 18),
                            If(When::Quantity, N(L"QW2", 19)),
                            If(When::Quantity, N(L"QW3", 20))};
// The rising riser tee never carries the quantity items.
constexpr std::span<const SizeItem> kT2a{kT2, std::size(kT2) - 2};
// Each of the three unnamed items still writes the value of its own slot, 6, 7 and 8, behind the
// same key. The key is therefore not unique within a block, and position tells these items apart.
// QW2 and QW3 raise the count from 22 to 24.
constexpr SizeItem kT3[] = {N(L"W1", 0),
                            N(L"H1", 1),
                            N(L"W2", 2),
                            N(L"H2", 3),
                            N(L"W3", 4),
                            N(L"H3", 5),
                            N(kUnnamed, 6),
                            N(kUnnamed, 7),
                            N(kUnnamed, 8),
                            R(L"Z2", 9),
                            R(L"Z3", 10),
                            N(L"A2", 11),
                            N(L"A3", 12),
                            N(L"R2", 13),
                            N(L"R3", 14),
                            R(L"S3", 15),
                            N(L"L1", 16),
                            N(L"L2", 17),
                            N(L"L3", 18),
                            N(L"F1", 19),
                            N(L"F2", 20),
                            N(L"F3", 21),
                            If(When::Quantity, N(L"QW2", 22)),
                            If(When::Quantity, N(L"QW3", 23))};
constexpr SizeItem kT4[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2),  N(L"H2", 3),  N(L"W3", 4),
                            N(L"H3", 5),  N(L"R2", 6),  N(L"R3", 7),  N(L"Z2", 8),  N(L"Z3", 9),
                            N(L"L1", 10), N(L"L2", 11), N(L"L3", 12), N(L"F1", 13), N(L"F2", 14),
                            N(L"F3", 15), N(L"S3", 16)};
// H1 is slot 3, after D2 and L2, and not next to W1 as in most of the rectangular tables.
constexpr SizeItem kT5[] = {N(L"W1", 0), N(L"D2", 1), N(L"L2", 2), N(L"H1", 3),
                            R(L"Z2", 4), N(L"W3", 5), N(L"H3", 6)};
// A key's slot depends on the block: L1 is slot 5 here but slot 2 in kC1. The size record has to
// be filled for the block it is written with.
constexpr SizeItem kT6[] = {N(L"D1", 0), N(L"D2", 1), N(L"LL1", 2), N(L"LL2", 3), N(L"LL3", 4),
                            N(L"L1", 5), N(L"L2", 6), N(L"A2", 7),  N(L"D3", 8)};
constexpr SizeItem kC1[] = {N(L"D1", 0),  N(L"D2", 1),  N(L"L1", 2),  N(L"L2", 3), N(L"LL1", 4),
                            N(L"LL2", 5), N(L"LL3", 6), N(L"LL4", 7), N(L"D3", 8), N(L"D4", 9)};
// The 28 items use slots 0 to 27 in order, all in the plain format, including the Z and S keys
// that other tables write with the real-precision setting.
constexpr SizeItem kC2[] = {
    N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2),    N(L"H2", 3),    N(L"W3", 4),   N(L"H3", 5),
    N(L"W4", 6),  N(L"H4", 7),  N(kUnnamed, 8), N(kUnnamed, 9), N(L"A2", 10),  N(L"A4", 11),
    N(L"S3", 12), N(L"S4", 13), N(L"R2", 14),   N(L"R4", 15),   N(L"Z2", 16),  N(L"Z3", 17),
    N(L"Z4", 18), N(L"L3", 19), N(L"LL1", 20),  N(L"LL2", 21),  N(L"LL3", 22), N(L"LL4", 23),
    N(L"F1", 24), N(L"F2", 25), N(L"F3", 26),   N(L"F4", 27)};
// L2 takes the slope value when that is set: with slopeL2 300 and slot 5 holding 250 it writes
// 300, and with slopeL2 0 it writes 250. LS and AS have no slot behind them, so they are still
// written when the slope values are 0, as 0.
constexpr SizeItem kH1[] = {N(L"W1", 0),
                            N(L"H1", 1),
                            N(L"W2", 2),
                            N(L"H2", 3),
                            R(L"S2", 4),
                            From(Source::SlopeL2OrSlot, L"L2", 5),
                            N(L"SL1", 6),
                            N(L"SL2", 7),
                            R(L"Z2", 8),
                            N(L"F1", 9),
                            N(L"F2", 10),
                            N(L"OR", 11),
                            From(Source::SlopeLS, L"LS"),
                            From(Source::SlopeAS, L"AS")};
// L2 follows the same rule as in kH1, but its fallback is slot 7. LS and AS again come from the
// context alone.
constexpr SizeItem kH2[] = {N(L"D1", 0),
                            N(L"D2", 1),
                            N(L"l1", 2),
                            N(L"l2", 3),
                            N(L"F1", 4),
                            N(L"F2", 5),
                            N(L"B", 6),
                            From(Source::SlopeL2OrSlot, L"L2", 7),
                            From(Source::SlopeLS, L"LS"),
                            From(Source::SlopeAS, L"AS")};
constexpr SizeItem kO1[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2),    N(L"H2", 3),
                            N(L"SL1", 4), N(L"SL2", 5), N(kUnnamed, 6), N(kUnnamed, 7),
                            N(L"LL2", 8), R(L"S2", 9),  R(L"Z2", 10),   N(L"F1", 11),
                            N(L"F2", 12)};
// The add-in's offset piece marks its two radii as not given.
constexpr double kRadiusNotGiven = -99999.0;
// Keeps the positions of kO1, but slots 6 and 7 of the size record are not read: R1 and R2 are
// written from the constant instead. LL2 therefore continues at slot 8.
constexpr SizeItem kO2[] = {N(L"W1", 0),
                            N(L"H1", 1),
                            N(L"W2", 2),
                            N(L"H2", 3),
                            N(L"SL1", 4),
                            N(L"SL2", 5),
                            Fixed(L"R1", kRadiusNotGiven),
                            Fixed(L"R2", kRadiusNotGiven),
                            N(L"LL2", 8),
                            R(L"S2", 9),
                            R(L"Z2", 10),
                            N(L"F1", 11),
                            N(L"F2", 12)};
// L2 falls back to slot 3 unless the reducer incline is running and the slope L2 is not 0. LS and
// AS do not depend on that mark and carry the slope values either way.
constexpr SizeItem kQ1[] = {N(L"W1", 0),
                            N(L"H1", 1),
                            N(L"D2", 2),
                            From(Source::InclineL2OrSlot, L"L2", 3),
                            R(L"S2", 4),
                            R(L"Z2", 5),
                            N(L"L1", 6),
                            N(L"L3", 7),
                            N(L"F1", 8),
                            R(L"S4", 9),
                            From(Source::SlopeLS, L"LS"),
                            From(Source::SlopeAS, L"AS")};
// L2 comes after S2 and Z2 here and falls back to slot 5, where kQ1 has it before them at slot 3.
constexpr SizeItem kQ2[] = {N(L"D1", 0),
                            N(L"W2", 1),
                            N(L"H2", 2),
                            R(L"S2", 3),
                            R(L"Z2", 4),
                            From(Source::InclineL2OrSlot, L"L2", 5),
                            From(Source::SlopeLS, L"LS"),
                            From(Source::SlopeAS, L"AS")};
constexpr SizeItem kJ1[] = {N(L"D1", 0), N(L"D2", 1), N(L"L1", 2)};
constexpr SizeItem kP1[] = {N(L"W1", 0), N(L"H1", 1), N(L"W2", 2), N(L"H2", 3),
                            N(L"L2", 4), N(L"F1", 5), N(L"F2", 6)};
constexpr SizeItem kP2[] = {N(L"D1", 0), N(L"L2", 1)};
// S2 is in the plain format although Z2 beside it follows the real-precision setting.
constexpr SizeItem kV1[] = {N(L"W1", 0), N(L"H1", 1), N(L"W2", 2), N(L"H2", 3), N(L"L2", 4),
                            N(L"S2", 5), R(L"Z2", 6), N(L"F1", 7), N(L"F2", 8), N(L"SC", 9)};
// S2 comes before L2, at slots 4 and 5, the reverse of kV1.
constexpr SizeItem kV2[] = {N(L"W1", 0), N(L"H1", 1), N(L"W2", 2), N(L"H2", 3),
                            N(L"S2", 4), N(L"L2", 5), N(L"l1", 6), N(L"l2", 7),
                            R(L"Z2", 8), N(L"F1", 9), N(L"F2", 10)};
constexpr SizeItem kV3[] = {N(L"W1", 0), N(L"H1", 1), N(L"W2", 2), N(L"H2", 3),
                            R(L"Z2", 4), N(L"L2", 5), N(L"L3", 6), N(L"L4", 7)};
// r3, r2, R3 and R2 differ only by case and are four separate items at slots 11 to 14. Changing
// the case of one would produce a duplicate key.
constexpr SizeItem kV4[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2),  N(L"H2", 3),  N(L"W3", 4),
                            N(L"H3", 5),  N(L"l1", 6),  N(L"l2", 7),  N(L"l3", 8),  R(L"Z3", 9),
                            R(L"Z2", 10), N(L"r3", 11), N(L"r2", 12), N(L"R3", 13), N(L"R2", 14),
                            N(L"L2", 15), N(L"l4", 16), N(L"F1", 17), N(L"F2", 18)};
// Without the four radius keys of kV4, L2 moves from slot 15 to 11 and l4 from 16 to 12. The z and
// f keys are lower case here, and z3 and z2 keep the real-precision format.
constexpr SizeItem kV5[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2),  N(L"H2", 3),  N(L"W3", 4),
                            N(L"H3", 5),  N(L"l1", 6),  N(L"l2", 7),  N(L"l3", 8),  R(L"z3", 9),
                            R(L"z2", 10), N(L"L2", 11), N(L"l4", 12), N(L"f1", 13), N(L"f2", 14)};
// Reads nothing from the size record. All three values come from the context, so a caller that
// leaves the stand fields at their defaults writes three zeros.
constexpr SizeItem kS1[] = {From(Source::StandWidth, L"W1"), From(Source::StandHeight, L"H1"),
                            From(Source::StandDiameter, L"D1")};

// The flexible-duct fittings' blocks (the round elbows, the round tee, the cross and the route
// joint share the duct's E4, E5, T6, C1 and J1).
constexpr SizeItem kF120[] = {N(L"W1", 0), N(L"H1", 1), N(L"W2", 2),     N(L"H2", 3),
                              N(L"L1", 4), N(L"L2", 5), N(L"R2", 6),     N(L"A2", 7),
                              N(L"Z2", 8), N(kUnnamed, 9), N(L"F1", 10), N(L"F2", 11)};
// The keys and slots of kT1, with S4, Z2 and Z4 in the plain format.
constexpr SizeItem kF141[] = {N(L"W1", 0), N(L"H1", 1),  N(L"W2", 2),  N(L"H2", 3), N(L"Z2", 4),
                              N(L"W3", 5), N(L"H3", 6),  N(L"W4", 7),  N(L"H4", 8), N(L"S4", 9),
                              N(L"Z4", 10), N(L"L2", 11), N(L"L4", 12)};
// The keys and slots of kT3 without its two quantity items, all in the plain format.
constexpr SizeItem kF150[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2),     N(L"H2", 3),
                              N(L"W3", 4),  N(L"H3", 5),  N(kUnnamed, 6),  N(kUnnamed, 7),
                              N(kUnnamed, 8), N(L"Z2", 9), N(L"Z3", 10),   N(L"A2", 11),
                              N(L"A3", 12), N(L"R2", 13), N(L"R3", 14),    N(L"S3", 15),
                              N(L"L1", 16), N(L"L2", 17), N(L"L3", 18),    N(L"F1", 19),
                              N(L"F2", 20), N(L"F3", 21)};
// Matches kT2a in keys and slots, 19 items, but with every value in the plain format.
constexpr SizeItem kF140[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2),  N(L"H2", 3),
                              N(L"W3", 4),  N(L"H3", 5),  N(kUnnamed, 6), N(L"S3", 7),
                              N(L"L3", 8),  N(L"Z2", 9),  N(L"Z3", 10), N(L"A2", 11),
                              N(L"R2", 12), N(L"l1", 13), N(L"l2", 14), N(L"l3", 15),
                              N(L"f1", 16), N(L"f2", 17), N(L"f3", 18)};
constexpr SizeItem kF461[] = {N(L"W1", 0), N(L"D2", 1), N(L"L2", 2), N(L"H1", 3),
                              N(L"Z2", 4), N(L"W3", 5), N(L"H3", 6)};
// Slots as in kH1, but L2 is always slot 5: the slope values have no effect here, and there are no
// LS and AS items.
constexpr SizeItem kF110[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2), N(L"H2", 3),
                              N(L"S2", 4),  N(L"L2", 5),  N(L"SL1", 6), N(L"SL2", 7),
                              N(L"Z2", 8),  N(L"F1", 9),  N(L"F2", 10), N(L"OR", 11)};
// L2 is read straight from slot 7, without the slope override of kH2.
constexpr SizeItem kF410[] = {N(L"D1", 0), N(L"D2", 1), N(L"l1", 2), N(L"l2", 3),
                              N(L"F1", 4), N(L"F2", 5), N(L"B", 6),  N(L"L2", 7)};
constexpr SizeItem kF11E[] = {N(L"W1", 0),  N(L"H1", 1),  N(L"W2", 2),     N(L"H2", 3),
                              N(L"SL1", 4), N(L"SL2", 5), N(kUnnamed, 6),  N(kUnnamed, 7),
                              N(L"LL2", 8), N(L"S2", 9),  N(L"Z2", 10),    N(L"F1", 11),
                              N(L"F2", 12)};
// The slots of kQ1 with L2 fixed to slot 3, whether or not the reducer incline is running, and
// without LS and AS.
constexpr SizeItem kF111[] = {N(L"W1", 0), N(L"H1", 1), N(L"D2", 2), N(L"L2", 3), N(L"S2", 4),
                              N(L"Z2", 5), N(L"L1", 6), N(L"L3", 7), N(L"F1", 8), N(L"S4", 9)};
constexpr SizeItem kF411[] = {N(L"D1", 0), N(L"W2", 1), N(L"H2", 2),
                              N(L"S2", 3), N(L"Z2", 4), N(L"L2", 5)};

// Decides per item from the context alone. With rvm off and quantityWind on, kT3 gives its 24
// items while kE1 stays at 12; with rvm on, both are written in full.
bool Applies(SizeCondition condition, const SizeBlockContext& context)
{
    switch (condition) {
        case SizeCondition::Always:
            return true;
        case SizeCondition::Rvm:
            return context.rvm;
        case SizeCondition::Quantity:
            return context.rvm || context.quantityWind;
    }
    // Reached only for a value outside the enumerators, in which case the item is left out.
    return false;
}

double SlotValue(const FittingSizeRecord& sizes, int slot)
{
    // The check runs on the signed slot before the cast; a negative number cast first would become
    // a huge index.
    return slot >= 0 && slot < kFittingSizeSlots ? sizes[static_cast<std::size_t>(slot)] : 0.0;
}

// Picks the number for one item from the record, the item itself or the context. It does not test
// the condition, so callers run Applies first.
double ItemValue(const SizeItem& item, const FittingSizeRecord& sizes,
                 const SizeBlockContext& context)
{
    switch (item.source) {
        case Source::Slot:
            return SlotValue(sizes, item.slot);
        case Source::Constant:
            return item.constant;
        case Source::SlopeL2OrSlot:
            // Exactly 0.0 means not set, so a slope L2 of 0 cannot override the slot, while any
            // other value, negative ones included, does.
            return context.slopeL2 != 0.0 ? context.slopeL2 : SlotValue(sizes, item.slot);
        case Source::InclineL2OrSlot:
            // Both tests are needed: a slope L2 left set while no incline is running must not
            // replace the slot's own length.
            return context.reducerInclineRunning && context.slopeL2 != 0.0
                       ? context.slopeL2
                       : SlotValue(sizes, item.slot);
        case Source::SlopeLS:
            // There is no slot to fall back to, so an unset slope goes out as 0.
            return context.slopeLS;
        case Source::SlopeAS:
            return context.slopeAS;
        case Source::StandWidth:
            return context.standWidth;
        case Source::StandHeight:
            return context.standHeight;
        case Source::StandDiameter:
            return context.standDiameter;
    }
    return 0.0;
}

// Adds key, colon and number to the end of out without clearing it first. An R item with the key
// Z2 and the value 150 becomes "Z2:150" when the precision setting calls for no decimals.
void AppendItem(std::wstring& out, const SizeItem& item, double value, int realDecimals)
{
    out += item.key;
    out += L':';
    if (item.realPrecision)
        AppendRealPrecisionText(out, value, realDecimals);
    else
        AppendRealText(out, value);
}

}  // namespace

// Reads the options afresh on each call. Used without further filling, the result makes every L2
// item fall back to its slot and writes LS and AS as 0.
SizeBlockContext CurrentSizeBlockContext()
{
    const DuctOptionSwitches& options = DuctOptions();
    SizeBlockContext context;
    context.rvm = options.rvmEngineVariant;
    context.quantityWind = options.quantityWind;
    return context;
}

// Returns a view of the constant tables above, with nothing copied or allocated, so the span stays
// valid for the whole run of the program.
std::span<const SizeItem> SizeBlockItems(SizeBlock block)
{
    // There is no default label, so a compiler can warn when a new SizeBlock enumerator has no
    // case. A new block needs its enumerator, its table and its case here.
    switch (block) {
        case SizeBlock::None:
            return {};
        case SizeBlock::E1:
            return kE1;
        case SizeBlock::E2:
            return kE2;
        case SizeBlock::E3:
            return kE3;
        case SizeBlock::E4:
            return kE4;
        case SizeBlock::E5:
            return kE5;
        case SizeBlock::E6:
            return kE6;
        case SizeBlock::E7:
            return kE7;
        case SizeBlock::E8:
            return kE8;
        case SizeBlock::T1:
            return kT1;
        case SizeBlock::T2:
            return kT2;
        case SizeBlock::T2a:
            // A shortened view of kT2, 19 items, in which the quantity items are absent even when
            // the options would allow them.
            return kT2a;
        case SizeBlock::T3:
            return kT3;
        case SizeBlock::T4:
            return kT4;
        case SizeBlock::T5:
            return kT5;
        case SizeBlock::T6:
            return kT6;
        case SizeBlock::C1:
            return kC1;
        case SizeBlock::C2:
            return kC2;
        case SizeBlock::H1:
            return kH1;
        case SizeBlock::H2:
            return kH2;
        case SizeBlock::O1:
            return kO1;
        case SizeBlock::O2:
            return kO2;
        case SizeBlock::Q1:
            return kQ1;
        case SizeBlock::Q2:
            return kQ2;
        case SizeBlock::J1:
            return kJ1;
        case SizeBlock::P1:
            return kP1;
        case SizeBlock::P2:
            return kP2;
        case SizeBlock::V1:
            return kV1;
        case SizeBlock::V2:
            return kV2;
        case SizeBlock::V3:
            return kV3;
        case SizeBlock::V4:
            return kV4;
        case SizeBlock::V5:
            return kV5;
        case SizeBlock::S1:
            return kS1;
        case SizeBlock::F120:
            return kF120;
        case SizeBlock::F141:
            return kF141;
        case SizeBlock::F150:
            return kF150;
        case SizeBlock::F140:
            return kF140;
        case SizeBlock::F461:
            return kF461;
        case SizeBlock::F110:
            return kF110;
        case SizeBlock::F410:
            return kF410;
        case SizeBlock::F11E:
            return kF11E;
        case SizeBlock::F111:
            return kF111;
        case SizeBlock::F411:
            return kF411;
    }
    return {};
}

// Walks the table in order and sends each applicable item to the writer's next position, so the
// writer may already have written header rows before the block.
void WriteSizeBlockItems(ParaItemWriter& writer, SizeBlock block, const FittingSizeRecord& sizes,
                         const SizeBlockContext& context)
{
    // Read once, before the loop, so that all items of the block share the same number of
    // decimals.
    const int realDecimals = RealPrecision();
    for (const SizeItem& item : SizeBlockItems(block)) {
        // The test comes before writer.Next(), so a skipped item takes no position and leaves no
        // gap or empty entry in the list.
        if (Applies(item.condition, context))
            AppendItem(writer.Next(), item, ItemValue(item, sizes, context), realDecimals);
    }
}

// Wraps WriteSizeBlockItems for callers that have a list and no writer of their own. The returned
// position can be passed on as the start of whatever follows the block.
int WriteSizeBlock(host::StringList& list, int position, int update, SizeBlock block,
                   const FittingSizeRecord& sizes, const SizeBlockContext& context)
{
    // With update 0 the start is the current end of the list: for a list of 8 entries the first
    // item goes to position 8, whatever position says.
    ParaItemWriter writer(list, update == 0 ? static_cast<int>(list.size()) : position, update);
    WriteSizeBlockItems(writer, block, sizes, context);
    return writer.Position();
}

// Searches the rows from the top, so if a code appears twice the earlier row decides.
SizeBlock BlockForCode(std::span<const CodeBlock> table, std::wstring_view code)
{
    for (const CodeBlock& row : table) {
        // The whole code has to match, not a prefix, so LJD113 and LJD113D can stand in one table
        // in either order.
        if (host::EqualCaseless(row.code, code))
            return row.block;
    }
    // An unknown code is not reported as an error: None has an empty item list, so writing it adds
    // no items.
    return SizeBlock::None;
}

}  // namespace tarvo::duct
