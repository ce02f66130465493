// The elbow calculators: the angle test, the size orders of each elbow as tables, the shared tail
// of the rectangular elbows and the round elbow records.
#include "tarvo/duct/fitting/elbow_geometry.h"

#include "kxcomn/data/one_turn_steps.h"
#include "tarvo/duct/fitting/fitting_calc_contract.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/fitting_geometry_helpers.h"
#include "tarvo/duct/core/part_classification.h"

#include <array>
#include <cmath>
#include <string>

namespace tarvo::duct {
namespace {

// Members of the rectangular elbow record (LJD120, LJD120T and the palette's codes).
enum RectMember {
    // The values are indexes into FittingSizeRecord, so their order is the record layout the
    // generators read. FillSizes relies on the first four being W1, H1, W2, H2.
    kW1 = 0, kH1, kW2, kH2, kArmLength1, kArmLength2, kRadius, kAngle, kOffset, kMember9,
    kFlange1, kFlange2, kRvmRadius, kRvmStart, kRvmEnd
};
// Members of the round elbows: LJD420 (D1, D2, L1, L2, B, R2, A2) and LJD421 (D1, D2, A2, R2,
// SC).
constexpr int kRoundDiameter1 = 0;
constexpr int kRoundDiameter2 = 1;
constexpr int kRound420Radius = 5;
constexpr int kRound420Angle = 6;
constexpr int kRound421Angle = 2;
constexpr int kRound421Radius = 3;
constexpr int kRound421Scale = 4;
constexpr double kRound421ScaleValue = 0.01;

constexpr double kTurnTolerance = 0.00001;
constexpr double kRectArmLength = 25.0;
constexpr double kLongArmLength = 100.0;
constexpr double kFlange = 25.0;
constexpr const wchar_t* kPlainElbowCode = L"LJD120";
constexpr const wchar_t* kTrapezoidElbowCode = L"LJD120T";

// Which current size fills each of the members W1, H1, W2, H2.
enum class Size { W1, H1, W2, H2 };
using SizeOrder = std::array<Size, 4>;
// Each order names the source of W1, H1, W2, H2 in turn; "turned" means width and height change
// places. With current sizes 400x200 and 300x150, kSecondTurned gives 400, 200, 150, 300 and
// kFirstBothTurned gives 200, 400, 200, 400.
constexpr SizeOrder kAsGiven{Size::W1, Size::H1, Size::W2, Size::H2};
constexpr SizeOrder kBothTurned{Size::H1, Size::W1, Size::H2, Size::W2};
constexpr SizeOrder kSecondTurned{Size::W1, Size::H1, Size::H2, Size::W2};
constexpr SizeOrder kFirstBoth{Size::W1, Size::H1, Size::W1, Size::H1};
constexpr SizeOrder kFirstBothTurned{Size::H1, Size::W1, Size::H1, Size::W1};
constexpr SizeOrder kSecondBothTurned{Size::H2, Size::W2, Size::H2, Size::W2};
constexpr SizeOrder kSecondFirstTurned{Size::W2, Size::H2, Size::H1, Size::W1};
constexpr SizeOrder kSecondSecondTurned{Size::H2, Size::W2, Size::W2, Size::H2};
constexpr SizeOrder kFirstTurnedSecond{Size::H1, Size::W1, Size::W2, Size::H2};
constexpr SizeOrder kFirstFirstTurned{Size::W1, Size::H1, Size::H1, Size::W1};
constexpr SizeOrder kSecondTurnedBoth{Size::W2, Size::H2, Size::H2, Size::W2};

double SizeOf(Size size, const FittingCalcSizes& sizes)
{
    switch (size) {
    case Size::W1: return sizes.w1;
    case Size::H1: return sizes.h1;
    case Size::W2: return sizes.w2;
    case Size::H2: return sizes.h2;
    }
    return 0.0;
}

// Writes members 0 to 3 and leaves the rest alone. It must run before FillRectTail, which reads W1
// and W2 for the radius.
void FillSizes(const SizeOrder& order, const FittingCalcSizes& sizes, FittingSizeRecord& record)
{
    for (int member = 0; member < 4; ++member)
        record[member] = SizeOf(order[member], sizes);
}

// LJD120T is excluded because it changes the code but not the arms, flanges or radius. Any other
// palette code that is not empty counts, LJD120 included.
bool PaletteCodeIsSpecial(const FittingCalcOptions& options)
{
    return !options.paletteElbowCode.empty() && options.paletteElbowCode != kTrapezoidElbowCode;
}

enum class RectElbow { Plan, SideView, Incline, FortyFive };

// The tail shared by the rectangular elbows, after W1, H1, W2, H2 are filled: arm lengths, radius,
// angle, offset, flanges, the RVM members and the code.
void FillRectTail(RectElbow kind, double turnDeg, double angleDeg, double offset,
                  const FittingCalcOptions& options, FittingSizeRecord& record, std::wstring& code)
{
    const bool fortyFive = kind == RectElbow::FortyFive;
    // Arm length follows turnDeg while the flanges below follow angleDeg. The inclined elbow
    // passes 90 as its turn whatever its slope, so on a bus duct route with a 60 degree angle it
    // gets 100 long arms but keeps its 25 flanges and its default radius.
    const bool longArms =
        !fortyFive && turnDeg == 90.0 && (options.busDuctRoute || PaletteCodeIsSpecial(options));
    record[kArmLength1] = record[kArmLength2] = longArms ? kLongArmLength : kRectArmLength;
    record[kRadius] = DuctCore_GetDefaultElbowRadius(record[kW1], record[kW2]);
    record[kAngle] = angleDeg;
    record[kOffset] = offset;
    const bool right = angleDeg == 90.0;
    // A 45-degree elbow can also arrive here with an angle of 90, from the slope option. A palette
    // code then does not make it flangeless; a bus duct route does.
    const bool flangeless =
        right && (options.busDuctRoute || (!fortyFive && PaletteCodeIsSpecial(options)));
    record[kMember9] = flangeless ? 1.0 : kNotGiven;
    record[kFlange1] = record[kFlange2] = flangeless ? 0.0 : kFlange;
    // Comes after the default radius was stored, because it replaces that value for elbows without
    // flanges.
    if (flangeless)
        record[kRadius] = 0.0;
    // Members 12 to 14 are marked as not given here and otherwise keep the zeros of the caller's
    // fresh record. In the customer variant DispatchRectElbow reads them back after the call.
    if (options.customerRvm || (!fortyFive && right && PaletteCodeIsSpecial(options)))
        record[kRvmRadius] = record[kRvmStart] = record[kRvmEnd] = kNotGiven;

    // A bus duct route outranks the palette. After it, LJD120T is used at any angle, while another
    // palette code is used at 90 degrees only: at 60 degrees it gives way to LJD120.
    if (options.busDuctRoute)
        code = right ? options.busDuctElbowCode : kPlainElbowCode;
    else if (options.paletteElbowCode == kTrapezoidElbowCode ||
             (!options.paletteElbowCode.empty() && right))
        code = options.paletteElbowCode;
    else
        code = kPlainElbowCode;
}

// Dispatches a rectangular elbow; in the customer variant RVM the caller's record takes the
// members R1, SL, EL the generator worked out.
int DispatchRectElbow(const FittingCalcInput& input, FittingSizeRecord& working,
                      FittingCalcResult& out)
{
    DispatchFitting(input, working, {}, out);
    // Must follow the dispatch, since the working record holds the marks set by FillRectTail until
    // the generator has run.
    if (input.options.customerRvm)
        for (const int member : {kRvmRadius, kRvmStart, kRvmEnd})
            out.record[member] = working[member];
    return out.result;
}

// The round elbow of the material (LJD420 for 0 or 3, LJD421 for 1 or 2, the suffix appended),
// dispatched; another material is refused.
int DispatchRoundElbow(int material, double diameter, double angle420Deg, double angle421Deg,
                       const wchar_t* suffix, const FittingCalcInput& input,
                       FittingCalcResult& out)
{
    // The two codes lay their members out differently: radius and angle sit at 5 and 6 for LJD420
    // but at 3 and 2 for LJD421. The radius equals the diameter in both, and members not set here,
    // such as L1, L2 and B of LJD420, stay 0.
    FittingSizeRecord working{};
    working[kRoundDiameter1] = working[kRoundDiameter2] = diameter;
    if (material == 0 || material == 3) {
        out.code = std::wstring(L"LJD420") + suffix;
        working[kRound420Radius] = diameter;
        working[kRound420Angle] = angle420Deg;
    } else if (material == 1 || material == 2) {
        out.code = std::wstring(L"LJD421") + suffix;
        working[kRound421Radius] = diameter;
        working[kRound421Angle] = angle421Deg;
        working[kRound421Scale] = kRound421ScaleValue;
    } else {
        // Callers set the type before calling, so it is cleared here to keep a refused material
        // from looking like a usable fitting.
        out.type = kNoFitting;
        return out.result = kArmsRejected;
    }
    // The view is looked up from code and type together, so both have to be final by now. Plain
    // elbows pass an empty suffix and skip the lookup.
    if (suffix[0] != L'\0')
        DuctCore_GetXYVariantView(out.code, out.type, out.xyView);
    // For the insulated material the two diameters are named for enlargement; the radius, already
    // set from the bare diameter, is not in the list.
    const EnlargedMembers enlarged =
        material == kInsulatedMaterial
            ? EnlargedMembers{2, {kRoundDiameter1, kRoundDiameter2, 0}}
            : EnlargedMembers{};
    return DispatchFitting(input, working, enlarged, out);
}

// Returning a fresh result drops whatever the caller had begun to fill in, such as a type or a
// rotation.
FittingCalcResult Rejected()
{
    return FittingCalcResult{};
}

// Type of the round side-view and incline elbows from their two flags.
int RoundSideType(ElbowFlags flags)
{
    // The four cases are both flags 4, first alone 6, second alone 5, neither 3.
    if (flags.first && flags.second)
        return 4;
    if (flags.first)
        return 6;
    return flags.second ? 5 : 3;
}

// Code 0 is the one that depends on alternate: it takes the first size without it and the second
// with it. For a second size of 300x150, code 0 with alternate gives 150, 300, 150, 300. Codes not
// named here end at kSecondTurned.
SizeOrder SideViewOrder(int sizeCode, bool alternate)
{
    if ((sizeCode == 0 && !alternate) || sizeCode == 12)
        return kFirstBothTurned;
    if (sizeCode == 0 || sizeCode == 1 || sizeCode == 11)
        return kSecondBothTurned;
    return sizeCode == 4 ? kBothTurned : kSecondTurned;
}

// One row of the inclined elbow's table: the flags U, V, the joined-route flag J, the type, the
// size code per arm choice and the rebuild code per arm choice (0: none).
struct InclineRow {
    bool up, down, joined;
    int type;
    // Both arrays are indexed by armChoice, so the caller must have limited it to 0 to 2.
    std::array<int, 3> codes;
    std::array<int, 3> rebuildCodes;
};
// The eight rows hold each combination of the three flags once, so one row matches any input. Rows
// with J set have no rebuild codes. For example U alone with arm choice 2 gives type 6 and code
// 12, or 91002 on a rebuild.
constexpr InclineRow kInclineRows[] = {
    {false, false, false, 3, {1, 4, 2}, {90000, 90001, 90002}},
    {false, false, true, 6, {11, 0, 12}, {0, 0, 0}},
    {false, true, false, 5, {1, 0, 0}, {90100, 90101, 90102}},
    {false, true, true, 4, {11, 0, 13}, {0, 0, 0}},
    {true, false, false, 6, {1, 0, 12}, {91000, 91001, 91002}},
    {true, false, true, 3, {11, 0, 13}, {0, 0, 0}},
    {true, true, false, 4, {1, 4, 3}, {91100, 91101, 91102}},
    {true, true, true, 5, {11, 0, 12}, {0, 0, 0}},
};

// The inclined elbow's size orders by code, plain and in a section drawing.
struct InclineSizes {
    int code;
    SizeOrder plain;
    SizeOrder section;
};
// The section column differs for codes 1, 2, 3, 11, 12 and 13. Code 1 with a second size of
// 300x150 gives 150, 300, 150, 300 in plain use and 150, 300, 300, 150 in a section.
constexpr InclineSizes kInclineSizes[] = {
    {0, kFirstBothTurned, kFirstBothTurned},
    {1, kSecondBothTurned, kSecondSecondTurned},
    {2, kSecondTurned, kAsGiven},
    {3, kSecondTurned, kAsGiven},
    {4, kBothTurned, kBothTurned},
    {11, kSecondBothTurned, kSecondTurnedBoth},
    {12, kFirstBothTurned, kFirstBoth},
    {13, kSecondTurned, kFirstTurnedSecond},
    {14, kFirstFirstTurned, kFirstFirstTurned},
    {90002, kSecondFirstTurned, kSecondFirstTurned},
    {91102, kSecondFirstTurned, kSecondFirstTurned},
    {90102, kSecondBothTurned, kSecondBothTurned},
    {91002, kSecondBothTurned, kSecondBothTurned},
};

SizeOrder InclineOrder(int code, bool section)
{
    for (const InclineSizes& row : kInclineSizes)
        if (row.code == code)
            return section ? row.section : row.plain;
    // Codes without a row land here, among them the rebuild codes 90000, 90001, 91100 and 91101,
    // so a new code with another order needs its own row.
    return kSecondTurned;
}

// Pieces stored under these three codes keep the row's ordinary size code when they are rebuilt.
bool KeepsPlainInclineCode(const std::wstring& storedCode)
{
    return storedCode == L"LJD140" || storedCode == L"LJD14A" || storedCode == L"LJD141";
}

// The 45-degree elbow's size code from the option d and its two flags.
int FortyFiveSizeCode(int sizeOption, ElbowFlags flags)
{
    // Option 0 settles the code before the flags count. After that option 1 is told apart from all
    // other values, except with the first flag alone, which gives 0 for both.
    if (sizeOption == 0)
        return 1;
    if (!flags.first && !flags.second)
        return sizeOption == 1 ? 4 : 2;
    if (!flags.first)
        return sizeOption == 1 ? 0 : 1;
    if (!flags.second)
        return 0;
    return sizeOption == 1 ? 4 : 3;
}

SizeOrder FortyFiveOrder(int sizeCode)
{
    switch (sizeCode) {
    case 0:
    case 12: return kFirstBothTurned;
    case 1:
    case 11: return kSecondBothTurned;
    case 4: return kBothTurned;
    default: return kSecondTurned;
    }
}

}  // namespace

ElbowTurn TestElbowTurn(double arm1Deg, double arm2Deg)
{
    // Arms at 180 and 90 give 90, a left turn; arms at 180 and 270 give 270, a right turn. Arms at
    // 0 and 180 form a straight run: 360 reduces to 0 and matches neither range.
    const double turn = kxcomn::OnceIntoFullTurn(arm2Deg - arm1Deg + 180.0);
    if (turn > 0.0 && turn <= 90.0 + kTurnTolerance) {
        // Rounding absorbs the tolerance: 90.000005 passes the range test, becomes 90 and is
        // accepted by the test that follows.
        const double angle = DuctCore_Round3(turn);
        return angle <= 90.0 ? ElbowTurn{2, angle} : ElbowTurn{};
    }
    if (turn >= 270.0 - kTurnTolerance && turn < 360.0 + kTurnTolerance) {
        const double angle = DuctCore_Round3(360.0 - turn);
        // A nearly straight run such as 359.9999 rounds to an angle of 0 and is refused by the
        // lower bound.
        return angle > 0.0 && angle <= 90.0 ? ElbowTurn{1, angle} : ElbowTurn{};
    }
    return {};
}

double ElbowRotation(double arm1Deg)
{
    // An arm at 270 gives 90; an arm at 0 gives -180, which becomes 180.
    const double rotation = arm1Deg - 180.0;
    return rotation < 0.0 ? rotation + 360.0 : rotation;
}

FittingCalcResult CalcPlanElbow(bool rectangular, int material, double& arm1Deg, double& arm2Deg,
                                const FittingCalcInput& input)
{
    // The rounded angles go back to the caller even when the elbow is then rejected.
    arm1Deg = DuctCore_Round3(arm1Deg);
    arm2Deg = DuctCore_Round3(arm2Deg);
    FittingCalcResult out;
    out.rotationDeg = ElbowRotation(arm1Deg);
    const ElbowTurn turn = TestElbowTurn(arm1Deg, arm2Deg);
    // Just the rectangular material is tested here; DispatchRoundElbow refuses unsuitable round
    // ones itself. The rejected result still carries the rotation set above.
    if (turn.type == kNoFitting || (rectangular && !IsRectangularMaterial(material)))
        return out;
    out.type = turn.type;
    const FittingCalcOptions& options = input.options;
    if (!rectangular) {
        DispatchRoundElbow(material, input.sizes.d1, turn.angleDeg, turn.angleDeg, L"", input, out);
        return out;
    }

    FittingSizeRecord working{};
    SizeOrder order = kAsGiven;
    if (options.ContinuingFromPart())
        order = options.partTurned ? kSecondTurned : kBothTurned;
    // Comes after the continuation case and overrides it: both ends then take the first size, and
    // the offset is dropped below.
    if (options.sameSizeElbow)
        order = kFirstBoth;
    FillSizes(order, input.sizes, working);
    const bool secondOffset = options.ContinuingFromPart() || options.secondOffsetFlag;
    double offset = secondOffset ? options.secondSideOffset : options.sideOffset;
    if (options.sameSizeElbow)
        offset = 0.0;
    const FittingRebuild& rebuild = options.rebuild;
    // For a stored number other than 1 or 2 the two ends change places after the order was
    // applied. The stored offset replaces the one chosen above, even the zero of a same-size
    // elbow.
    if (rebuild.active && rebuild.storedVsNo != 1 && rebuild.storedVsNo != 2) {
        std::swap(working[kW1], working[kW2]);
        std::swap(working[kH1], working[kH2]);
        offset = rebuild.storedOffset;
    }
    // The offset keeps its sign for a right turn and is reversed for a left one: 50 becomes -50.
    // Testing for zero first avoids a negative zero in the record.
    if (offset != 0.0 && out.type != 1)
        offset = -offset;
    FillRectTail(RectElbow::Plan, turn.angleDeg, turn.angleDeg, offset, options, working, out.code);
    DispatchRectElbow(input, working, out);
    return out;
}

FittingCalcResult CalcSideViewElbow(bool rectangular, int material, ElbowFlags flags, int sizeCode,
                                    int typeIn, const FittingCalcInput& input)
{
    FittingCalcResult out;
    const FittingCalcOptions& options = input.options;
    if (!rectangular) {
        out.type = RoundSideType(flags);
        const double diameter = options.alternate ? input.sizes.d2 : input.sizes.d1;
        DispatchRoundElbow(material, diameter, 90.0, 90.0, L"", input, out);
        return out;
    }
    out.type = typeIn;
    // Equal flags on an unjoined route decide the type themselves, so the caller's typeIn matters
    // only in the other cases. That is why the test for a missing type comes after this step.
    if (!options.joinedRoute && flags.first == flags.second)
        out.type = flags.first ? 4 : 3;
    if (out.type == kNoFitting || !IsRectangularMaterial(material))
        return Rejected();
    FittingSizeRecord working{};
    FillSizes(SideViewOrder(sizeCode, options.alternate), input.sizes, working);
    FillRectTail(RectElbow::SideView, 90.0, 90.0, 0.0, options, working, out.code);
    DispatchRectElbow(input, working, out);
    return out;
}

FittingCalcResult CalcInclineElbow(bool rectangular, int material, ElbowFlags flags,
                                   int armChoice, bool takeSecondDiameter,
                                   const FittingCalcInput& input)
{
    const FittingCalcOptions& options = input.options;
    // A slope of 0 means none was given; a slope of 30 gives an elbow of 60 degrees. A palette
    // angle other than 0 replaces either result.
    double angle = options.slopeAngleDeg != 0.0 ? 90.0 - options.slopeAngleDeg : 90.0;
    if (options.paletteElbowAngleDeg != 0.0)
        angle = options.paletteElbowAngleDeg;
    FittingCalcResult out;
    if (!rectangular) {
        out.type = RoundSideType(flags);
        const double diameter = takeSecondDiameter ? input.sizes.d2 : input.sizes.d1;
        // The inclined angle reaches LJD420 alone, as LJD421 is handed 90 here.
        DispatchRoundElbow(material, diameter, angle, 90.0, L"", input, out);
        return out;
    }
    // This check protects the indexing of the row arrays below. Round elbows have returned already
    // and ignore armChoice.
    if (armChoice < 0 || armChoice > 2 || !IsRectangularMaterial(material))
        return Rejected();
    for (const InclineRow& row : kInclineRows) {
        if (row.up != flags.first || row.down != flags.second || row.joined != options.joinedRoute)
            continue;
        out.type = row.type;
        int sizeCode = row.codes[armChoice];
        // Code 13 would mix both sizes; 14 builds both ends from the first, so 400x200 gives 400,
        // 200, 200, 400.
        if (sizeCode == 13 && options.sameSizeElbow)
            sizeCode = 14;
        const int rebuildCode = row.rebuildCodes[armChoice];
        // Joined rows hold 0 as rebuild code and so keep their ordinary code during a rebuild.
        if (options.rebuild.active && rebuildCode != 0 &&
            !KeepsPlainInclineCode(options.rebuild.storedCode))
            sizeCode = rebuildCode;
        FittingSizeRecord working{};
        FillSizes(InclineOrder(sizeCode, options.sectionDrawing), input.sizes, working);
        FillRectTail(RectElbow::Incline, 90.0, angle, 0.0, options, working, out.code);
        DispatchRectElbow(input, working, out);
        break;
    }
    return out;
}

FittingCalcResult Calc45Elbow(bool rectangular, int material, ElbowFlags flags, int sizeOption,
                              double neighbour1Deg, double neighbour2Deg,
                              const FittingCalcInput& input)
{
    // The neighbours may point the same way or exactly opposite: 45 and 225 pass because 225 + 180
    // reduces to 45. The comparison has no tolerance.
    const double opposite = kxcomn::OnceIntoFullTurn(neighbour2Deg + 180.0);
    if (neighbour1Deg != neighbour2Deg && neighbour1Deg != opposite)
        return Rejected();
    const FittingCalcOptions& options = input.options;
    FittingCalcResult out;
    if (!rectangular) {
        out.type = flags.first != flags.second ? 6 : 5;
        double angle = 45.0;
        // The slope wins over the angle of an elbow being inserted, and 45 is the fallback. The
        // rectangular branch below looks at the slope alone.
        if (options.slopeAngleDeg != 0.0)
            angle = options.slopeAngleDeg;
        else if (options.insertingElbowAngleDeg != 0.0)
            angle = options.insertingElbowAngleDeg;
        DispatchRoundElbow(material, input.sizes.d1, angle, angle, L"", input, out);
        return out;
    }
    if (!IsRectangularMaterial(material))
        return Rejected();
    out.type = flags.first == flags.second ? 5 : 6;
    FittingSizeRecord working{};
    FillSizes(FortyFiveOrder(FortyFiveSizeCode(sizeOption, flags)), input.sizes, working);
    const double angle = options.slopeAngleDeg != 0.0 ? options.slopeAngleDeg : 45.0;
    FillRectTail(RectElbow::FortyFive, 45.0, angle, 0.0, options, working, out.code);
    DispatchRectElbow(input, working, out);
    return out;
}

FittingCalcResult CalcXYElbow(bool fail, int material, bool upDown, bool swingY, double& arm1Deg,
                              double& arm2Deg, const FittingCalcInput& input)
{
    // Stands before the rounding, so the caller's angles are untouched on this path.
    if (fail)
        return Rejected();
    arm1Deg = DuctCore_Round3(arm1Deg);
    arm2Deg = DuctCore_Round3(arm2Deg);
    const double turn = kxcomn::OnceIntoFullTurn(arm2Deg - arm1Deg + 180.0);
    FittingCalcResult out;
    double angle = 0.0;
    double rotation = 0.0;
    if (turn > 0.0 && turn <= 90.0) {
        angle = turn;
        out.type = upDown ? 2 : (swingY ? 3 : 5);
        // X variants are laid along the first arm, Y variants along the second. With arms at 180
        // and 90, X gives 0, Y with upDown gives 0, and Y without it gives -90, which becomes 270
        // below.
        rotation = swingY ? (upDown ? arm2Deg - 90.0 : arm2Deg - 180.0) : arm1Deg - 180.0;
    } else if (turn >= 270.0 && turn < 360.0) {
        angle = std::floor(360.0 - turn + 0.5);
        out.type = upDown ? (swingY ? 4 : 6) : 1;
        if (swingY)
            rotation = upDown ? arm2Deg : arm2Deg - 270.0;
        else
            rotation = upDown ? arm1Deg : arm1Deg - 180.0;
    }
    // The angle is still 0 when neither range matched, so this one test refuses those turns as
    // well as elbows that are not square.
    if (angle != 90.0)
        return Rejected();
    out.rotationDeg = rotation < 0.0 ? rotation + 360.0 : rotation;
    DispatchRoundElbow(material, input.sizes.d1, 90.0, 90.0, swingY ? L"Y" : L"X", input, out);
    return out;
}

}  // namespace tarvo::duct
