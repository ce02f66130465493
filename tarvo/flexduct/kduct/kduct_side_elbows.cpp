// The flexible-duct engine's side-view, 45-degree and inclined elbows: fixed arms, the
// representation from the caller's flags and the engine's rise flag, the sizes by size kind.
#include "tarvo/flexduct/kduct/kduct_calculators.h"
#include "tarvo/flexduct/kduct/kduct_geometry.h"

#include <array>

namespace tarvo::duct::flex {
namespace {

// Only the rectangular record takes this value, in slots 4, 5, 10 and 11; the round records do
// without it.
constexpr double kElbowCollar = 25.0;

// An order names sizes instead of holding numbers. DrawRectElbow looks the numbers up and puts
// entry i of the order into record slot i.
enum class Size { W1, H1, W2, H2 };
using SizeOrder = std::array<Size, 4>;

double Value(Size size, const FittingCalcSizes& s)
{
    switch (size) {
        case Size::W1:
            return s.w1;
        case Size::H1:
            return s.h1;
        case Size::W2:
            return s.w2;
        case Size::H2:
            return s.h2;
    }
    // Reached only by a value outside the enum, since each enumerator returns above.
    return 0.0;
}

// The side-view elbow's sizes by size kind.
SizeOrder SideViewOrder(int sizeKind, bool alternate)
{
    // Kind 0 is split by alternate, so this test must stay ahead of the next one, which also
    // accepts 0: with alternate it gives H1, W1 twice, without it H2, W2 twice.
    if (sizeKind == 1 || sizeKind == 11 || (sizeKind == 0 && alternate))
        return {Size::H1, Size::W1, Size::H1, Size::W1};
    if (sizeKind == 12 || sizeKind == 0)
        return {Size::H2, Size::W2, Size::H2, Size::W2};
    if (sizeKind == 4)
        return {Size::H2, Size::W2, Size::H1, Size::W1};
    // Every kind not tested above ends here, among them 2, 3 and 13.
    return {Size::W2, Size::H2, Size::H1, Size::W1};
}

// The inclined elbow's sizes by size kind; section: the document is a linked section drawing.
SizeOrder InclineOrder(int sizeKind, bool section)
{
    // Outside a section drawing the two are exchanged: kind 1 then gives H1, W1, H1, W1, but H1,
    // W1, W1, H1 in a section.
    const Size shownW = section ? Size::W1 : Size::H1;
    const Size shownH = section ? Size::H1 : Size::W1;
    switch (sizeKind) {
        case 1:
            return {Size::H1, Size::W1, shownW, shownH};
        case 2:
        case 3:
            return {Size::W2, Size::H2, shownW, shownH};
        case 4:
            return {Size::H2, Size::W2, Size::H1, Size::W1};
        case 11:
            return {shownW, shownH, Size::H1, Size::W1};
        case 12:
            if (section)
                return {Size::W2, Size::H2, Size::W2, Size::H2};
            return {Size::H2, Size::W2, Size::H2, Size::W2};
        case 0:
            return {Size::H2, Size::W2, Size::H2, Size::W2};
        case 13:
            if (section)
                return {Size::H2, Size::W2, Size::W1, Size::H1};
            return {Size::W2, Size::H2, Size::H1, Size::W1};
        default:
            return {Size::W2, Size::H2, Size::H1, Size::W1};
    }
}

// Representation 4, 6, 5 or 3 of a round side-view elbow by its two flags.
int RoundSideType(bool first, bool second)
{
    if (first && second)
        return 4;
    if (first)
        return 6;
    return second ? 5 : 3;
}

// The rectangular side-view record "LJD120" and its dispatch; the result is not the caller's.
void DrawRectElbow(const SizeOrder& order, double angleDeg, const FlexCalcValues& values,
                   FittingCalcResult& out)
{
    FittingSizeRecord record{};
    for (int i = 0; i < 4; ++i)
        record[i] = Value(order[i], values.input.sizes);
    record[4] = record[5] = kElbowCollar;
    // The radius is worked out from slots 0 and 2, so this must follow the loop that fills them.
    // Slot 8 is not written and keeps its initial zero.
    record[6] = KDuctCore_GetDefaultElbowRadius(record[0], record[2]);
    record[7] = angleDeg;
    record[9] = kNotGiven;
    record[10] = record[11] = kElbowCollar;
    out.code = L"LJD120";
    DispatchFitting(values.input, record, {}, out);
}

// The round elbow "LJD420" (kinds 0, 3) or "LJD421" (1, 2) of the diameter.
void DrawRoundElbow(int kind, double diameter, double angleDeg, const FlexCalcValues& values,
                    FittingCalcResult& out)
{
    FittingSizeRecord record{};
    record[0] = record[1] = diameter;
    EnlargedMembers enlarged;
    // The two records hold radius and angle in different slots and in opposite order: radius 5 and
    // angle 6 here, angle 2 and radius 3 below. Code and slots belong together.
    if (IsRectangularMaterial(kind)) {
        record[5] = values.bendRadius;
        record[6] = angleDeg;
        out.code = L"LJD420";
    } else {
        record[2] = angleDeg;
        record[3] = values.bendRadius;
        record[4] = 0.01;
        out.code = L"LJD421";
        if (kind == kInsulatedMaterial)
            enlarged = EnlargedMembers{2, {0, 1, 0}};
    }
    DispatchFitting(values.input, record, enlarged, out);
}

// Refuses a construction type the shape does not know; true when it may be drawn.
bool KnownKind(bool rectangular, int kind, FittingCalcResult& out)
{
    if (rectangular ? IsRectangularMaterial(kind) : IsKnownMaterial(kind))
        return true;
    // The calculators return 0 whether or not they draw, so a caller learns of a refusal from
    // these two fields, not from the return value.
    out.type = kNoFitting;
    out.result = kArmsRejected;
    return false;
}

struct InclineRow {
    bool side, down, rise;
    int type;
    std::array<int, 3> sizeKinds;  // by arm choice
};
// Each of the eight combinations of side, down and rise has exactly one row, so the search in
// CalcInclineElbowGeometry meets one match. A changed row must keep that.
constexpr InclineRow kInclineRows[] = {
    {true, false, false, 6, {1, 0, 12}},  {true, false, true, 3, {11, 0, 13}},
    {true, true, true, 5, {11, 0, 12}},   {true, true, false, 4, {1, 4, 3}},
    {false, true, false, 5, {1, 0, 0}},   {false, true, true, 4, {11, 0, 13}},
    {false, false, true, 6, {11, 0, 12}}, {false, false, false, 3, {1, 4, 2}},
};

}  // namespace

int CalcElbowGeometryEx(bool rectangular, int kind, bool first, bool second, int sizeKind,
                        int typeIn, const FlexCalcValues& values, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    // Arms 180 and 270: a turn of 90 placed at 180 - 180.
    if (!KnownKind(rectangular, kind, out))
        return 0;
    if (rectangular) {
        // With the rise flag set, typeIn is always taken. Without it, two equal flags fix the type
        // at 4 or 3, and only unequal flags leave it to typeIn.
        out.type = first && second && !values.riseFlag     ? 4
                   : !first && !second && !values.riseFlag ? 3
                                                           : typeIn;
        if (out.type == kNoFitting)
            return 0;
        DrawRectElbow(SideViewOrder(sizeKind, values.alternateElbow), 90.0, values, out);
        return 0;
    }
    // The round type comes from the two flags alone; typeIn, sizeKind and the rise flag have no
    // say in it.
    out.type = RoundSideType(first, second);
    const FittingCalcSizes& s = values.input.sizes;
    DrawRoundElbow(kind, values.alternateElbow ? s.d1 : s.d2, 90.0, values, out);
    return 0;
}

int CalcElbowGeometryAlt(bool rectangular, int kind, bool first, bool second, int sizeKind,
                         int typeIn, const FlexCalcValues& values, FittingCalcResult& out)
{
    // Works on a copy, so the caller's values stay as they were. The switch makes a round elbow
    // use d1 and changes the rectangular order for size kind 0 only.
    FlexCalcValues alternate = values;
    alternate.alternateElbow = true;
    return CalcElbowGeometryEx(rectangular, kind, first, second, sizeKind, typeIn, alternate, out);
}

int Calc45ElbowGeometry(bool rectangular, int kind, bool flag, bool side, int k, double angle1Deg,
                        double angle2Deg, const FlexCalcValues& values, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    // The angles are compared exactly. When they differ KnownKind is not called, so out.result
    // keeps its default and only the type tells that nothing was drawn.
    if (angle1Deg != angle2Deg || !KnownKind(rectangular, kind, out)) {
        out.type = kNoFitting;
        return 0;
    }
    out.type = flag != side ? 6 : 5;
    if (!rectangular) {
        DrawRoundElbow(kind, values.input.sizes.d2, 45.0, values, out);
        return 0;
    }
    // A k of 0 keeps size kind 1 whatever the flags are.
    int sizeKind = 1;
    if (k != 0) {
        // Any k other than 0 and 1 counts as the second choice. With both flags set, k = 1 gives
        // kind 4 (H2, W2, H1, W1) and k = 2 gives kind 3 (W2, H2, H1, W1).
        if (side && flag)
            sizeKind = k == 1 ? 4 : 3;
        else if (side)
            sizeKind = 0;
        else if (flag)
            sizeKind = k == 1 ? 0 : 1;
        else
            sizeKind = k == 1 ? 4 : 2;
    }
    // The fixed false keeps alternateElbow out of this calculation, so kind 0 always means H2, W2
    // twice here.
    DrawRectElbow(SideViewOrder(sizeKind, false), 45.0, values, out);
    return 0;
}

int CalcInclineElbowGeometry(bool rectangular, int kind, bool side, bool down, int armChoice,
                             bool firstSize, const FlexCalcValues& values, FittingCalcResult& out)
{
    out = FittingCalcResult{};
    if (!KnownKind(rectangular, kind, out))
        return 0;
    if (!rectangular) {
        out.type = RoundSideType(side, down);
        const FittingCalcSizes& s = values.input.sizes;
        DrawRoundElbow(kind, firstSize ? s.d1 : s.d2, 90.0, values, out);
        return 0;
    }
    for (const InclineRow& row : kInclineRows) {
        if (row.side != side || row.down != down || row.rise != values.riseFlag)
            continue;
        out.type = row.type;
        const int choice = armChoice >= 0 && armChoice <= 2 ? armChoice : 0;
        // The exception concerns the row with down alone set. Its table entries for choices 1 and
        // 2 are already 0, so it matters for an armChoice out of range: 7 becomes choice 0, which
        // would pick kind 1, yet the result is 0.
        const int sizeKind =
            row.type == 5 && !row.side && !row.rise && armChoice != 0 ? 0 : row.sizeKinds[choice];
        DrawRectElbow(InclineOrder(sizeKind, values.sectionMode), 90.0, values, out);
    }
    return 0;
}

}  // namespace tarvo::duct::flex
