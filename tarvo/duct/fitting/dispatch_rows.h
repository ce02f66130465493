// The rows of the fitting shape dispatch: one table of code prefixes in match order, each with the
// generator it calls and, per engine, the record rule that runs before the call (or no row).
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/fitting/fitting_dispatch.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace tarvo::duct {

// What a row does to the record before its generator runs.
enum class RecordRule : std::uint8_t {
    Absent,  // the engine has no such row: the code falls through to a shorter prefix
    None,
    ElbowAngle,           // A2 (member 7) below 0.1: no call, result 1
    BranchCollarCopy,     // a ten-member copy laid out per type
    ReducerSlope,         // the slope projection around the call
    BeamShift,            // types 1/2: members 5-7 move down to 4-6
    SquareCornerCopy,     // a three-member copy per type, its sizes checked
    RoundReducer,         // D1 > D2 only; collar and length rule, L2 never left at or below 0
    RoundReducerFixed,    // D1 > D2 only; collar by D1, L2 lowered by it
    RoundRectShift,       // members shifted per type
    EqualEndDiameters,    // D1 = D2 (members 0 and 1) only
    EqualBranchDiameter,  // D1 = D3 (members 0 and 8) only
};

struct DispatchRow {
    std::wstring_view prefix;
    std::string_view generator;
    RecordRule duct = RecordRule::None;
    RecordRule flexible = RecordRule::None;

    RecordRule RuleFor(FittingEngine engine) const
    {
        return engine == FittingEngine::Duct ? duct : flexible;
    }
};

// Every row in match order: every longer code stands before its prefix.
std::span<const DispatchRow> DispatchRows();
// The first row of the engine whose prefix the code begins with (case-sensitive for the duct
// engine, in any case for the flexible-duct engine); null when none does.
const DispatchRow* FindDispatchRow(FittingEngine engine, std::wstring_view code);

// The record a rule hands the generator: the caller's own (rewritten in place) or a copy the
// rule laid out; or a result given without a call.
struct RuleOutcome {
    bool call = true;
    int result = 0;         // when call is false
    bool usesCopy = false;  // the generator reads copy instead of the caller's record
    FittingSizeRecord copy{};
    double slopeSavedLength = 0.0;  // ReducerSlope: the length to put back after the call
};

// Runs the rule's steps before the call on record (in place) for the type.
RuleOutcome ApplyRecordRule(RecordRule rule, int type, FittingSizeRecord& record);
// Runs the rule's steps after the call (the slope projection puts its length back).
void FinishRecordRule(RecordRule rule, const RuleOutcome& outcome, FittingSizeRecord& record);

}  // namespace tarvo::duct
