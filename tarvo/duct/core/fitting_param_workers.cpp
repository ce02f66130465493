#include "tarvo/duct/core/fitting_param_workers.h"

#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/whole_degrees.h"
#include "tarvo/duct/core/edit_searches.h"
#include "tarvo/duct/core/part_queries.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/duct/core/fitting_para_reads.h"

#include <array>
#include <cstdio>
#include <cwchar>
#include <string>

namespace tarvo::routeedit {
namespace {

// What one size worker computed last, per slot.
struct SizeMemory {
    bool kept = false;
    double size = 0.0;
    host::Point3d point;
};
using SizeSlots = std::array<SizeMemory, 2>;

using ArmSlots = std::array<FittingArmMemory, 2>;

struct WorkerMemory {
    SizeSlots hopper;
    SizeSlots offset;
    SizeSlots branch;
    std::array<ArmSlots, 4> arms;  // by FittingArmWorker
};

WorkerMemory& Memory()
{
    static WorkerMemory memory;
    return memory;
}

double ParaNumber(const host::StringList& parameters, const wchar_t* key)
{
    std::wstring value;
    if (DuctCore_FindParaValue(parameters, key, value) != 0)
        return 0.0;
    return std::wcstod(value.c_str(), nullptr);
}

// The item written as its name and the value in "%f".
void WriteParaNumber(host::StringList& parameters, const wchar_t* key, double value)
{
    wchar_t text[64];
    (void)std::swprintf(text, 64, L"%f", value);
    (void)DuctCore_SetOrAddParaValue(parameters, key, text, nullptr);
}

// Replays the slot into the outputs and the list, or runs the rule and keeps its outcome.
template <typename Rule>
void RunSizeWorker(const FittingWorkerInput& input, SizeSlots& slots, const wchar_t* key,
                   host::StringList& parameters, double& angle, host::Point3d& point, Rule rule)
{
    SizeMemory& kept = slots[static_cast<std::size_t>(WorkerSlot())];
    // A slot no drag sample filled has nothing to give back: the values are worked out instead,
    // so that the fitting never takes a size of 0.
    if (input.replay && kept.kept) {
        point = kept.point;
        WriteParaNumber(parameters, key, kept.size);
        return;
    }
    const SizeOutcome outcome = rule(ParaNumber(parameters, key));
    if (outcome.changed)
        angle = 0.0;
    point = outcome.point;
    kept = {true, outcome.size, outcome.point};
    if (input.replay)
        WriteParaNumber(parameters, key, outcome.size);
}

}  // namespace

EndMeeting MeetingOf(host::ObjectId group, host::ObjectId piece, host::ObjectId fitting)
{
    return {GetMeetingConnectPointNo(false, group, piece, fitting) != 0,
            GetMeetingConnectPointNo(true, group, piece, fitting) != 0};
}

SizeOutcome HopperOrBranchSize(const EndMeeting& meeting, int endKind, double size, double change,
                               const host::Point3d& oldEnd, const host::Point3d& newEnd)
{
    if (endKind > 2)
        return {size, newEnd, false};
    // The first end grows the size when the piece meets off its first point; the second end
    // works the other way round.
    const bool grows = meeting.piecePoint == (endKind != 2);
    return {grows ? size + change : size - change, meeting.fittingPoint ? oldEnd : newEnd, true};
}

SizeOutcome TeeSize(int type, bool anglesEqual, int endKind, double size, double change,
                    const host::Point3d& oldEnd, const host::Point3d& newEnd)
{
    if (endKind > 2 || (type != 1 && type != 2))
        return {size, newEnd, false};
    // Type 1 across the tee's angle and type 2 along it grow at the first end.
    const bool growsAtFirst = (type == 1) != anglesEqual;
    const bool grows = growsAtFirst == (endKind != 2);
    return {grows ? size + change : size - change, oldEnd, true};
}

void UpdateHopperSize(const FittingWorkerInput& input, host::StringList& parameters,
                      double& angle, host::Point3d& point)
{
    RunSizeWorker(input, Memory().hopper, L"S2:", parameters, angle, point, [&](double size) {
        return HopperOrBranchSize(MeetingOf(input.group, input.piece, input.fitting),
                                  input.endKind, size, input.change, input.oldEnd, input.newEnd);
    });
}

void UpdateOffsetSize(const FittingWorkerInput& input, bool /*ljd111*/,
                      host::StringList& parameters, double& angle, host::Point3d& point)
{
    // Both branches keep the size under "S2:" (the fifth value of an LJD111, the fourth of an
    // LJD411), so the item is found by its name.
    RunSizeWorker(input, Memory().offset, L"S2:", parameters, angle, point, [&](double size) {
        return HopperOrBranchSize(MeetingOf(input.group, input.piece, input.fitting),
                                  input.endKind, size, input.change, input.oldEnd, input.newEnd);
    });
}

void UpdateBranchSize(const FittingWorkerInput& input, int type, host::StringList& parameters,
                      double& angle, host::Point3d& point)
{
    RunSizeWorker(input, Memory().branch, L"S3:", parameters, angle, point, [&](double size) {
        double pieceAngle = 0.0;
        (void)PartAngleFromConnectPoints(input.piece, pieceAngle);
        const bool equal = duct::WholeDegreeAngle(pieceAngle) ==
                           duct::WholeDegreeAngle(GetParaDoubleLineAngle(parameters, 0.0));
        return TeeSize(type, equal, input.endKind, size, input.change, input.oldEnd,
                       input.newEnd);
    });
}

FittingArmMemory& KeptFittingArmValues(FittingArmWorker worker)
{
    ArmSlots& slots = Memory().arms[static_cast<std::size_t>(worker)];
    return slots[static_cast<std::size_t>(WorkerSlot())];
}

int WorkerSlot()
{
    return RouteEditStateValue().fittingSlot == 0 ? 0 : 1;
}

void ResetFittingParamWorkers()
{
    Memory() = {};
}

}  // namespace tarvo::routeedit
