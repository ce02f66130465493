// The fitting drawing by shape-program code: the code table of record rules before each
// generator, the call through the fitting generators and the block filled from the groups.
#include "tarvo/duct/parts/fitting_block.h"

#include "ductform/model/entity_model.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/fitting/fitting_generators.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/size_rules.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/fitting_block_refit.h"

#include "hostutil/files.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

namespace tarvo::duct {
namespace {

using Record = FittingSizeRecord;

// What a code's rule does before the call.
enum class RecordCheck {
    None,
    BeamCollar,      // LJD11C
    OffsetPiece,     // LJD11E
    Drum,            // LJD11T
    BeamShift,       // LJD113
    ElbowAngle,      // LJD120, LJD120T
    Elbow121,        // LJD121
    Elbow121K,       // LJD121K
    Elbow126,        // LJD126
    Elbow127,        // LJD127, LJD127K
    ElbowSecond,     // LJD12B, LJD12BK
    TwinTee,         // LJD150
    TwinTee151,      // LJD151
    Cross,           // LJD170
    RoundHopper,     // LJD410
    SquareCircle,    // LJD411
    Silencer,        // LJD421
    RoundTee,        // LJD440
    RoundTeeSecond,  // LJD461
    RoundCross,      // LJD470
    ElbowPlate,      // LMJD12A
    RoundPlate,      // LMJD12D
    Damper,          // LMDP001
    RoundDamper,     // LMDP001SS
};

struct CodeRow {
    const char* code;  // also the generator's name
    RecordCheck check;
};

// In match order; codes compare whole, ignoring case.
constexpr std::array kCodeRows{
    CodeRow{"LJD110", RecordCheck::None},        CodeRow{"LJD111", RecordCheck::None},
    CodeRow{"LJD119", RecordCheck::None},        CodeRow{"LJD11A", RecordCheck::None},
    CodeRow{"LJD11B", RecordCheck::None},        CodeRow{"LJD11C", RecordCheck::BeamCollar},
    CodeRow{"LJD11E", RecordCheck::OffsetPiece}, CodeRow{"LJD11T", RecordCheck::Drum},
    CodeRow{"LJD112", RecordCheck::None},        CodeRow{"LJD113", RecordCheck::BeamShift},
    CodeRow{"LJD113D", RecordCheck::None},       CodeRow{"LJD116", RecordCheck::None},
    CodeRow{"LJD117", RecordCheck::None},        CodeRow{"LJD118", RecordCheck::None},
    CodeRow{"LJD120", RecordCheck::ElbowAngle},  CodeRow{"LJD120T", RecordCheck::ElbowAngle},
    CodeRow{"LJD121", RecordCheck::Elbow121},    CodeRow{"LJD121K", RecordCheck::Elbow121K},
    CodeRow{"LJD126", RecordCheck::Elbow126},    CodeRow{"LJD127", RecordCheck::Elbow127},
    CodeRow{"LJD127K", RecordCheck::Elbow127},   CodeRow{"LJD12B", RecordCheck::ElbowSecond},
    CodeRow{"LJD12BK", RecordCheck::ElbowSecond}, CodeRow{"LJD140", RecordCheck::None},
    CodeRow{"LJD141", RecordCheck::None},        CodeRow{"LJD14A", RecordCheck::None},
    CodeRow{"LJD150", RecordCheck::TwinTee},     CodeRow{"LJD151", RecordCheck::TwinTee151},
    CodeRow{"LJD170", RecordCheck::Cross},       CodeRow{"LJD410", RecordCheck::RoundHopper},
    CodeRow{"LJD411", RecordCheck::SquareCircle}, CodeRow{"LJD420", RecordCheck::None},
    CodeRow{"LJD421", RecordCheck::Silencer},    CodeRow{"LJD440", RecordCheck::RoundTee},
    CodeRow{"LJD450", RecordCheck::None},        CodeRow{"LJD461", RecordCheck::RoundTeeSecond},
    CodeRow{"LJD470", RecordCheck::RoundCross},  CodeRow{"LMJD12A", RecordCheck::ElbowPlate},
    CodeRow{"LMJD12D", RecordCheck::RoundPlate}, CodeRow{"LMDP001", RecordCheck::Damper},
    CodeRow{"LMDP001SS", RecordCheck::RoundDamper}, CodeRow{"LMDP001S", RecordCheck::None},
    CodeRow{"LMDP011", RecordCheck::None},       CodeRow{"LMDP011S", RecordCheck::None},
    CodeRow{"LJDF10", RecordCheck::None},        CodeRow{"LJDF20", RecordCheck::None},
    CodeRow{"LJDF21", RecordCheck::None},        CodeRow{"LJDF22", RecordCheck::None},
    CodeRow{"LJDF29", RecordCheck::None},        CodeRow{"LJDF2A", RecordCheck::None},
    CodeRow{"LJDF2B", RecordCheck::None},        CodeRow{"LJDF2C", RecordCheck::None},
    CodeRow{"LJDF2Z", RecordCheck::None},        CodeRow{"LJDF50", RecordCheck::None},
    CodeRow{"LJDF5A", RecordCheck::None},        CodeRow{"LJDF6A", RecordCheck::None},
    CodeRow{"LJDF60", RecordCheck::None},        CodeRow{"LJDF7B", RecordCheck::None},
    CodeRow{"LJDF7C", RecordCheck::None},        CodeRow{"LRDF0", RecordCheck::None},
    CodeRow{"LRDF1", RecordCheck::None},         CodeRow{"D001", RecordCheck::None},
};

const CodeRow* FindCodeRow(const std::wstring& code)
{
    for (const CodeRow& row : kCodeRows)
        if (host::EqualCaseless(code, host::FromUtf8(row.code)))
            return &row;
    return nullptr;
}

// The representation types come in mirror pairs 1/2, 3/4, 5/6; 0 for any other type.
int PairOf(int type)
{
    return type >= 1 && type <= 6 ? (type + 1) / 2 : 0;
}

bool AllPositive(const Record& q, std::initializer_list<int> members)
{
    return std::all_of(members.begin(), members.end(), [&](int i) { return q[i] > 0.0; });
}

bool RightAngleAtMost(double angleDeg)
{
    return angleDeg > 0.0 && angleDeg <= 90.0;
}

enum class Before { Call, Refuse, Silent };

struct Prepared {
    Before outcome = Before::Call;
    bool usesSecond = false;
    Record second{};  // the second record (up to 7 values), zero beyond
};

Before Checked(bool ok)
{
    return ok ? Before::Call : Before::Refuse;
}

Prepared WithSecond(std::initializer_list<double> values, bool ok)
{
    Prepared prepared;
    prepared.usesSecond = true;
    std::copy(values.begin(), values.end(), prepared.second.begin());
    prepared.outcome = Checked(ok);
    return prepared;
}

Before CheckBeamCollar(int pair, const Record& q)
{
    switch (pair) {
        case 1:
            return Checked(AllPositive(q, {0, 2, 4, 6, 7, 8, 11, 12, 13, 14}) &&
                           q[11] >= q[7] + q[6] + q[8] && q[6] >= q[13] && q[7] >= q[14]);
        case 2:
            return Checked(AllPositive(q, {0, 1, 2, 3, 4, 5, 13, 14}));
        case 3:
            return Checked(AllPositive(q, {0, 2, 4, 6, 7, 8, 11, 12, 13, 14}) &&
                           q[11] > q[7] + q[6] + q[8] && q[12] > q[8] / 2.0 + q[6] &&
                           q[11] > q[12]);
        default:
            return Before::Refuse;
    }
}

Before CheckDrum(int pair, const Record& q)
{
    if (pair == 0)
        return Before::Refuse;
    const bool sizes = AllPositive(q, {0, 2, 9, 10});
    return Checked(pair == 2 ? sizes : sizes && q[6] >= q[9] && q[7] >= q[10]);
}

Before CheckElbow121(int pair, const Record& q, bool variant)
{
    switch (pair) {
        case 1:
            return Checked(AllPositive(q, {0, 2}) && RightAngleAtMost(q[7]) && q[4] >= q[10]);
        case 2:
            if (variant)
                return Checked(AllPositive(q, {0, 2}) && RightAngleAtMost(q[7]) && q[6] >= 0.0);
            return Checked(AllPositive(q, {0, 2}) && RightAngleAtMost(q[7]) && q[6] > 0.0 &&
                           q[0] > q[9]);
        case 3:
            return Checked(AllPositive(q, {0, 1, 2, 3}) && q[6] >= 0.0 && RightAngleAtMost(q[7]));
        default:
            return Before::Refuse;
    }
}

Before CheckElbow126(int pair, const Record& q)
{
    switch (pair) {
        case 1:
            return Checked(AllPositive(q, {0, 2, 4, 5, 7, 8}) && q[9] >= 0.0 &&
                           AllPositive(q, {10, 11}) && q[7] >= q[4] + q[2] && q[8] >= q[5] + q[0]);
        case 2:
            return Checked(AllPositive(q, {0, 1, 3, 8, 10, 11}) && q[9] >= 0.0 && q[8] > q[0]);
        case 3:
            return Checked(AllPositive(q, {0, 1, 3, 8}) && q[9] >= 0.0 &&
                           AllPositive(q, {10, 11}) && q[7] > q[2]);
        default:
            return Before::Refuse;
    }
}

Before CheckElbow127(int pair, const Record& q)
{
    switch (pair) {
        case 1: {
            const int ribs = static_cast<int>(q[12]);
            return Checked(AllPositive(q, {0, 2}) && q[4] >= q[10] && q[5] >= q[11] &&
                           q[7] == 90.0 && (ribs == 2 || ribs == 3));
        }
        case 2:
            return Checked(AllPositive(q, {0, 1, 2, 3}) && q[6] >= 0.0 && RightAngleAtMost(q[7]));
        case 3:
            return Checked(q[7] > 0.0);
        default:
            return Before::Refuse;
    }
}

Prepared ElbowSecondRecord(int pair, const Record& q)
{
    switch (pair) {
        case 1:
            return WithSecond({q[0], q[2], 0.0}, q[0] != 0.0 && q[2] != 0.0);
        case 2:
            return WithSecond({q[0], q[1], q[3]}, q[0] != 0.0 && q[1] != 0.0 && q[3] != 0.0);
        case 3:
            return WithSecond({q[1], q[2], q[3]}, q[1] != 0.0 && q[2] != 0.0 && q[3] != 0.0);
        default:
            return Prepared{Before::Refuse};
    }
}

Before CheckCross(const Record& q)
{
    return Checked(AllPositive(q, {0, 1, 2, 3, 4, 5, 6, 7, 14, 15}) && RightAngleAtMost(q[10]) &&
                   RightAngleAtMost(q[11]) && q[20] >= q[24] && q[21] >= q[25] &&
                   q[22] >= q[26] && q[23] >= q[27]);
}

Before RoundHopper(Record& q)
{
    if (!(q[0] > q[1]))
        return Before::Refuse;
    const double collar = HopperCollar(q[0]);
    q[2] = collar;
    std::fill(q.begin() + 3, q.begin() + 7, 0.0);
    q[7] -= collar;
    return Before::Call;
}

Before SquareCircle(int pair, Record& q)
{
    switch (pair) {
        case 1:
            q[4] = q[5];
            q[5] = 0.0;
            return Before::Call;
        case 2:
            q[5] = 0.0;
            return Checked(q[2] / 2.0 > std::abs(q[4]) && q[1] / 2.0 > std::abs(q[3]));
        case 3:
            q[3] = q[4];
            q[4] = q[5];
            q[5] = 0.0;
            return Before::Call;
        default:
            return Before::Refuse;
    }
}

// The member's length along a route piece of gradient slope, seen in plan.
double Projected(double length, double slope)
{
    return std::abs(length * std::cos(std::atan(slope)));
}

Prepared Prepare(RecordCheck check, int type, Record& q, const DuctPartState& state)
{
    const int pair = PairOf(type);
    switch (check) {
        case RecordCheck::None:
            return {};
        case RecordCheck::BeamCollar:
            return {CheckBeamCollar(pair, q)};
        case RecordCheck::OffsetPiece:
            return {Checked(AllPositive(q, {0, 2, 11, 12, 4, 5}) && q[8] > q[12] + q[11])};
        case RecordCheck::Drum:
            return {CheckDrum(pair, q)};
        case RecordCheck::BeamShift:
            if (pair == 1) {
                q[4] = q[5];
                q[5] = q[6];
                q[6] = q[7];
            }
            return {};
        case RecordCheck::ElbowAngle:
            return {q[7] < 0.1 ? Before::Silent : Before::Call};
        case RecordCheck::Elbow121:
            return {CheckElbow121(pair, q, false)};
        case RecordCheck::Elbow121K:
            return {CheckElbow121(pair, q, true)};
        case RecordCheck::Elbow126:
            return {CheckElbow126(pair, q)};
        case RecordCheck::Elbow127:
            return {CheckElbow127(pair, q)};
        case RecordCheck::ElbowSecond:
            return ElbowSecondRecord(pair, q);
        case RecordCheck::TwinTee:
            return {Checked(q[19] >= 25.0 && q[20] >= 25.0 && q[21] >= 25.0)};
        case RecordCheck::TwinTee151:
            return {Checked(AllPositive(q, {0, 1, 2, 3, 4, 5}) && q[6] >= 200.0 && q[7] >= 200.0)};
        case RecordCheck::Cross:
            return {CheckCross(q)};
        case RecordCheck::RoundHopper:
            return {RoundHopper(q)};
        case RecordCheck::SquareCircle:
            return {SquareCircle(pair, q)};
        case RecordCheck::Silencer:
            q[0] += state.silencerAllowance;
            q[1] += state.silencerAllowance;
            return {Checked(q[0] == q[1])};
        case RecordCheck::RoundTee:
            return {Checked(q[0] == q[8])};
        case RecordCheck::RoundTeeSecond:
            if (pair == 1)
                return WithSecond({q[0], q[1], q[2]}, true);
            if (pair == 2)
                return WithSecond({q[0], q[3], q[1], q[4], q[5], q[6], q[2]}, true);
            return WithSecond({q[3], q[1], q[4], q[6]}, true);
        case RecordCheck::RoundCross:
            return {Checked(q[0] == q[8] && q[1] == q[9] && q[0] >= q[1])};
        case RecordCheck::ElbowPlate:
            return {Checked(q[0] / 2.0 > 0.0 && q[1] / 2.0 > 0.0 && q[2] / 2.0 > 0.0 &&
                            q[3] / 2.0 > 0.0 && AllPositive(q, {7, 8, 9, 10, 11}))};
        case RecordCheck::RoundPlate:
            return {Checked(q[0] > 25.0 && q[1] > 0.0)};
        case RecordCheck::Damper: {
            if (!(AllPositive(q, {0, 1, 2, 3, 4, 5, 6}) && q[4] / 2.0 > q[5] && q[4] / 2.0 > q[6]))
                return {Before::Refuse};
            if (state.placementSlope != 0.0)
                q[4] = Projected(q[4], state.placementSlope);
            return {};
        }
        case RecordCheck::RoundDamper:
            if (state.placementSlope != 0.0)
                q[1] = Projected(q[1], state.placementSlope);
            return {};
    }
    return {Before::Refuse};
}

// The generator's group list, freed however the drawing ends.
struct GroupsFree {
    void operator()(KXGroup* groups) const noexcept { KXFreeGroupAll(&groups); }
};
using OwnedGroups = std::unique_ptr<KXGroup, GroupsFree>;

void PrintText(unsigned id)
{
    host::Print(LoadText(id));
}

void PrintSystemError()
{
    host::Print(L"System Error\n");
    PrintText(res::kPartAdviseQuit);
}

// The customer variant's elbow reports its worked-out sizes in q12-q14; they go back to size
// rows 13-15 so that the dialog and the parameter list show what was drawn.
void WriteBackElbowSizes(const Record& q)
{
    DuctPartSizeTable& table = PartState().sizeTable;
    for (int i = 0; i < 3; ++i) {
        const std::size_t row = 13 + static_cast<std::size_t>(i);
        if (row < table.size() && table[row].size() >= 2)
            table[row][1] = host::Format(L"%.*g", 15, q[12 + i]);
    }
}

// The entities appended to record since ids were taken are erased again; a record not yet in
// the drawing drops what it holds.
void EraseAppendedSince(host::BlockRecord& record, const host::ObjectIdList& before)
{
    const std::set<host::ObjectId> kept(before.begin(), before.end());
    host::Database* db = record.GetDatabase();
    if (db == nullptr) {
        record.DiscardUnaddedEntities();
        return;
    }
    for (host::ObjectId id : record.EntityIds()) {
        if (kept.contains(id))
            continue;
        if (auto entity = db->OpenForWrite<host::Entity>(id))
            (void)entity->Erase();
    }
}

struct Generated {
    int result = 0;
    OwnedGroups groups;
    bool silent = false;  // answered without a message and without a call
};

// Steps 2 and 3 of the drawing: the code's rule and the generator call; the caller catches.
Generated Generate(const std::wstring& code, int type, Record& q)
{
    Generated out;
    const CodeRow* row = FindCodeRow(code);
    FittingGenerators& generators = CurrentFittingGenerators();
    // A code whose generator is not built answers as an unknown one: 1 without a message.
    if (row == nullptr || generators.RecordLength(row->code) <= 0) {
        out.result = 1;
        out.silent = true;
        return out;
    }
    const DuctPartState& state = PartState();
    Prepared prepared = Prepare(row->check, type, q, state);
    if (prepared.outcome == Before::Silent) {
        out.result = 1;
        out.silent = true;
        return out;
    }
    if (prepared.outcome == Before::Refuse) {
        out.result = -1;
        return out;
    }
    KXGroup* groups = nullptr;
    double* values = prepared.usesSecond ? prepared.second.data() : q.data();
    try {
        out.result = generators.Run(row->code, type, values, &groups);
    } catch (...) {
        KXFreeGroupAll(&groups);  // whatever the generator handed over before it failed
        throw;
    }
    out.groups.reset(groups);
    if (row->check == RecordCheck::ElbowAngle && DuctOptions().rvmVariant)
        WriteBackElbowSizes(q);
    return out;
}

int Draw(const std::wstring& code, host::BlockRecord* record)
{
    if (record == nullptr)
        return -1;
    const int type = PartState().representationType;
    Record q{};
    (void)DuctParts_FillSizeRecord(q);

    Generated generated;
    try {
        generated = Generate(code, type, q);
    } catch (...) {
        PrintSystemError();
        return -1;
    }
    if (generated.silent)
        return generated.result;  // no rule, no generator or the elbow's angle
    if (generated.result == -2) {
        PrintText(res::kPartSystemError);
        PrintText(res::kPartAdviseQuit);
        return -1;
    }
    if (generated.result != 0) {
        PrintText(res::kPartInvalidInput);
        return 1;
    }
    if (!generated.groups)
        return -1;
    const host::ObjectIdList before = record->EntityIds(true);
    try {
        std::vector<host::Point3d> points;
        points.reserve(8);
        const int built = DuctCore_AppendGroupsToBlock(*record, generated.groups.get(), points);
        if (built != 0)
            EraseAppendedSince(*record, before);
        return built;
    } catch (...) {
        EraseAppendedSince(*record, before);
        throw;
    }
}

}  // namespace
}  // namespace tarvo::duct

int DuctParts_MakeFittingBlock(std::wstring code, host::BlockRecord* record) noexcept
{
    try {
        return tarvo::duct::Draw(code, record);
    } catch (...) {
        // A failed allocation while filling the record or building the entities: nothing of the
        // call stays behind and the error does not leave the plug-in's code.
        try {
            tarvo::duct::PrintSystemError();
        } catch (...) {
        }
        return -1;
    }
}

int DuctParts_FillSizeRecord(tarvo::duct::FittingSizeRecord& record)
{
    record.fill(0.0);
    const tarvo::duct::DuctPartSizeTable& table = tarvo::duct::PartState().sizeTable;
    const std::size_t rows =
        std::min(table.size() > 0 ? table.size() - 1 : 0, record.size());
    for (std::size_t k = 0; k < rows; ++k) {
        const host::StringList& row = table[k + 1];
        record[k] = row.size() >= 2 ? ApiComn_atof(row[1].c_str()) : 0.0;
    }
    return 0;
}

int DuctParts_SetTableSizeNumber(const std::wstring& name, double value)
{
    return DuctParts_SetTableSize(name, host::Format(L"%lf", value));
}

int DuctParts_SetDiameter(int n, double value)
{
    return DuctParts_SetTableSizeNumber(host::Format(L"D%d", n), value);
}

int DuctParts_SetWidthHeight(int n, double width, double height)
{
    const int widthResult = DuctParts_SetTableSizeNumber(host::Format(L"W%d", n), width);
    const int heightResult = DuctParts_SetTableSizeNumber(host::Format(L"H%d", n), height);
    return widthResult == 0 && heightResult == 0 ? 0 : 1;
}

int DuctParts_SetIndexedSize(const std::wstring& prefix, int n, double value)
{
    return DuctParts_SetTableSizeNumber(host::Format(L"%s%d", prefix, n), value);
}
