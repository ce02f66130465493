// The dispatch table of the duct and flexible-duct engines and the record rules of its rows.
#include "tarvo/duct/fitting/dispatch_rows.h"

#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/fitting_group_helpers.h"

#include "host/base/text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>

namespace tarvo::duct {
namespace {

using R = RecordRule;

// The flexible-duct engine has no rows of its own for LJD120T, LJD121K, LJD127K and LJD12BK: such
// codes reach the generator of their shorter prefix. Its elbow and rectangular reducer go
// unguarded, and its round reducer takes the fixed collar only.
constexpr std::array kRows{
    DispatchRow{L"LJD120T", "LJD120T", R::ElbowAngle, R::Absent},
    DispatchRow{L"LJD120", "LJD120", R::ElbowAngle, R::None},
    DispatchRow{L"LJD420X", "LJD420x"},
    DispatchRow{L"LJD420Y", "LJD420y"},
    DispatchRow{L"LJD420", "LJD420"},
    DispatchRow{L"LJD141", "LJD141"},
    DispatchRow{L"LJD150", "LJD150"},
    DispatchRow{L"LJD140", "LJD140"},
    DispatchRow{L"LJD461", "LJD461", R::BranchCollarCopy, R::BranchCollarCopy},
    DispatchRow{L"LJD470", "LJD470"},
    DispatchRow{L"LJD110", "LJD110", R::ReducerSlope, R::None},
    DispatchRow{L"LJD111", "LJD111"},
    DispatchRow{L"LJD11E", "LJD11E"},
    DispatchRow{L"LJD119", "LJD119"},
    DispatchRow{L"LJD11A", "LJD11A"},
    DispatchRow{L"LJD11B", "LJD11B"},
    DispatchRow{L"LJD11C", "LJD11C"},
    DispatchRow{L"LJD112", "LJD112"},
    DispatchRow{L"LJD113D", "LJD113D"},
    DispatchRow{L"LJD113", "LJD113", R::BeamShift, R::BeamShift},
    DispatchRow{L"LJD116", "LJD116"},
    DispatchRow{L"LJD117", "LJD117"},
    DispatchRow{L"LJD121K", "LJD121K", R::None, R::Absent},
    DispatchRow{L"LJD121", "LJD121"},
    DispatchRow{L"LJD126", "LJD126"},
    DispatchRow{L"LJD127K", "LJD127K", R::None, R::Absent},
    DispatchRow{L"LJD127", "LJD127"},
    DispatchRow{L"LJD12BK", "LJD12BK", R::SquareCornerCopy, R::Absent},
    DispatchRow{L"LJD12B", "LJD12B", R::SquareCornerCopy, R::SquareCornerCopy},
    DispatchRow{L"LJD14A", "LJD14A"},
    DispatchRow{L"LJD151", "LJD151"},
    DispatchRow{L"LJD170", "LJD170"},
    DispatchRow{L"LJD410", "LJD410", R::RoundReducer, R::RoundReducerFixed},
    DispatchRow{L"LJD411", "LJD411", R::RoundRectShift, R::RoundRectShift},
    DispatchRow{L"LJD421X", "LJD421x", R::EqualEndDiameters, R::EqualEndDiameters},
    DispatchRow{L"LJD421Y", "LJD421y", R::EqualEndDiameters, R::EqualEndDiameters},
    DispatchRow{L"LJD421", "LJD421", R::EqualEndDiameters, R::EqualEndDiameters},
    DispatchRow{L"LJD440X", "LJD440x", R::EqualBranchDiameter, R::EqualBranchDiameter},
    DispatchRow{L"LJD440", "LJD440", R::EqualBranchDiameter, R::EqualBranchDiameter},
    DispatchRow{L"LJD450", "LJD450"},
    DispatchRow{L"LMJD12A", "LMJD12A"},
    DispatchRow{L"LMJD12D", "LMJD12D"},
    DispatchRow{L"LMDP001SS", "LMDP001SS"},
    DispatchRow{L"LMDP001S", "LMDP001S"},
    DispatchRow{L"LMDP001", "LMDP001"},
    DispatchRow{L"LMDP011S", "LMDP011S"},
    DispatchRow{L"LMDP011", "LMDP011"},
    DispatchRow{L"LJD118", "LJD118"},
    DispatchRow{L"LJD11T", "LJD11T"},
    DispatchRow{L"D001", "D001"},
};

// Members of the records the rules read.
constexpr int kFirstDiameter = 0;   // D1 (round codes)
constexpr int kSecondDiameter = 1;  // D2
constexpr int kBranchDiameter = 8;  // D3 of the round tees
constexpr int kElbowAngle = 7;      // A2 of the rectangular elbows
constexpr double kSmallestElbowAngleDeg = 0.1;
// The round reducer: D1, D2, l1, l2, F1, F2, B, L2, LS, AS.
constexpr int kReducerCollar = 2;       // l1
constexpr int kReducerLength = 7;       // L2
constexpr int kReducerSlopeLength = 8;  // LS
// The slope projection adjusts and the dispatch restores the rectangular reducer's length here.
constexpr int kSlopedReducerLength = 4;

bool IsPlan(int type)
{
    return type == 1 || type == 2;
}
bool IsAxial(int type)
{
    return type == 3 || type == 4;
}
bool IsSide(int type)
{
    return type == 5 || type == 6;
}

RuleOutcome Refused()
{
    RuleOutcome outcome;
    outcome.call = false;
    outcome.result = kShapeRefused;
    return outcome;
}

// The round reducer's straight collar by its larger diameter.
double CollarLength(double firstDiameter)
{
    if (firstDiameter <= 125.0)
        return 75.0;
    return firstDiameter <= 300.0 ? 95.0 : 115.0;
}

// A copy of the record holding the members given, in that order, zeros after them.
RuleOutcome CopyOf(const FittingSizeRecord& r, std::initializer_list<int> members)
{
    RuleOutcome outcome;
    outcome.usesCopy = true;
    std::size_t to = 0;
    for (int from : members)
        outcome.copy[to++] = r[static_cast<std::size_t>(from)];
    return outcome;
}

// The branch collar reads a ten-member copy laid out per representation pair.
RuleOutcome BranchCollarCopy(int type, const FittingSizeRecord& r)
{
    if (IsPlan(type))
        return CopyOf(r, {0, 1, 2});  // W1, D2, L2
    if (IsAxial(type))
        return CopyOf(r, {0, 3, 1, 4, 5, 6, 2});  // W1, H1, D2, Z2, W3, H3, L2
    if (IsSide(type))
        return CopyOf(r, {3, 1, 4, 6});  // H1, D2, Z2, H3
    return Refused();
}

// The square-cornered elbows read three values per pair: both widths of the plan (the third
// 0), three sizes of a view; none of the sizes read may be 0.
RuleOutcome SquareCornerCopy(int type, const FittingSizeRecord& r)
{
    RuleOutcome outcome;
    if (IsPlan(type))
        outcome = CopyOf(r, {0, 2});  // W1, W2
    else if (IsAxial(type))
        outcome = CopyOf(r, {0, 1, 3});  // W1, H1, H2
    else if (IsSide(type))
        outcome = CopyOf(r, {1, 2, 3});  // H1, W2, H2
    else
        return Refused();
    const FittingSizeRecord& c = outcome.copy;
    if (c[0] == 0.0 || c[1] == 0.0 || (!IsPlan(type) && c[2] == 0.0))
        return Refused();
    return outcome;
}

void RoundReducer(int type, FittingSizeRecord& r)
{
    double& collar = r[kReducerCollar];
    double& length = r[kReducerLength];
    const double slopeLength = r[kReducerSlopeLength];
    if (IsSide(type) && slopeLength != 0.0) {
        // The side view of a sloped reducer: the collar scaled to the slope's share.
        collar = length - (slopeLength - collar) * 0.5 * (length / slopeLength) * 2.0;
        length -= collar;
    } else {
        collar = CollarLength(r[kFirstDiameter]);
        std::fill(r.begin() + 3, r.begin() + 7, 0.0);  // l2, F1, F2, B
        length -= collar;
    }
    if (length <= 0.0) {
        length = collar;
        collar = 0.0;
    }
}

void RoundReducerFixed(FittingSizeRecord& r)
{
    const double collar = CollarLength(r[kFirstDiameter]);
    r[kReducerCollar] = collar;
    std::fill(r.begin() + 3, r.begin() + 7, 0.0);
    r[kReducerLength] -= collar;
}

// The round-to-rectangular transition reads D1, W2, H2 and then S2, L2 (plan), S2, Z2 (axial
// view) or Z2, L2 (side view) in members 3 and 4.
void RoundRectShift(int type, FittingSizeRecord& r)
{
    if (IsSide(type))
        r[3] = r[4];
    if (IsSide(type) || IsPlan(type))
        r[4] = r[5];
    if (IsSide(type) || IsPlan(type) || IsAxial(type))
        r[5] = 0.0;
}

}  // namespace

std::span<const DispatchRow> DispatchRows()
{
    return kRows;
}

const DispatchRow* FindDispatchRow(FittingEngine engine, std::wstring_view code)
{
    // The flexible-duct fittings' lists may carry their code in any case ("ljd420" is drawn and
    // re-layered like "LJD420"); the duct engine's match keeps to the case.
    const bool anyCase = engine == FittingEngine::Flexible;
    for (const DispatchRow& row : kRows)
        if (row.RuleFor(engine) != RecordRule::Absent &&
            (anyCase ? host::StartsWithCaseless(code, row.prefix) : code.starts_with(row.prefix)))
            return &row;
    return nullptr;
}

RuleOutcome ApplyRecordRule(RecordRule rule, int type, FittingSizeRecord& r)
{
    RuleOutcome outcome;
    switch (rule) {
        case RecordRule::Absent:
        case RecordRule::None:
            break;
        case RecordRule::ElbowAngle:
            if (r[kElbowAngle] < kSmallestElbowAngleDeg) {
                outcome.call = false;
                outcome.result = kShapeElbowAngleRefused;
            }
            break;
        case RecordRule::BranchCollarCopy:
            return BranchCollarCopy(type, r);
        case RecordRule::ReducerSlope:
            outcome.slopeSavedLength = DuctCore_AdjustReducerForSlope(type, r);
            break;
        case RecordRule::BeamShift:
            // Z2 drops out of the plan; member 7 keeps its value.
            if (IsPlan(type))
                std::copy(r.begin() + 5, r.begin() + 8, r.begin() + 4);
            break;
        case RecordRule::SquareCornerCopy:
            return SquareCornerCopy(type, r);
        case RecordRule::RoundReducer:
        case RecordRule::RoundReducerFixed:
            // Exact comparison: a NaN diameter is refused too.
            if (!(r[kFirstDiameter] > r[kSecondDiameter]))
                return Refused();
            if (rule == RecordRule::RoundReducer)
                RoundReducer(type, r);
            else
                RoundReducerFixed(r);
            break;
        case RecordRule::RoundRectShift:
            RoundRectShift(type, r);
            break;
        case RecordRule::EqualEndDiameters:
            if (!(r[kFirstDiameter] == r[kSecondDiameter]))
                return Refused();
            break;
        case RecordRule::EqualBranchDiameter:
            if (!(r[kFirstDiameter] == r[kBranchDiameter]))
                return Refused();
            break;
    }
    return outcome;
}

void FinishRecordRule(RecordRule rule, const RuleOutcome& outcome, FittingSizeRecord& record)
{
    if (rule == RecordRule::ReducerSlope && DuctEngine().sectionSlope.sloped != 0)
        record[kSlopedReducerLength] = outcome.slopeSavedLength;
}

}  // namespace tarvo::duct
