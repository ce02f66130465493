// Services around a calculation command: its undo group, the pick of the terminal piece and of
// the processing direction, free names for generated symbol blocks, the place of a text beside a
// piece, and putting the colours of a highlighted route back.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "AddIn/KxKXCAL/app/main_plugin.h"
#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/app/strings.h"
#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/toolbox/cal_geom.h"
#include "AddIn/KxKXCAL/toolbox/connect_points.h"
#include "AddIn/KxKXCAL/toolbox/drawing_ops.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/prompts.h"

#include <cstdint>
#include <unordered_set>

namespace {

constexpr wchar_t kBadPick[] = L"\n指示図形が不正です。再指示を行って下さい";
constexpr wchar_t kAskDirection[] = L"\n処理方向を指示";
constexpr wchar_t kBlockNamePrefix[] = L"BSM";

// Pieces this short get no text beside them.
constexpr double kShortestLabelledPiece = 3.0;
// The bounds the angle normalisation of label texts has always used (near 2π, near π, near 0).
constexpr double kFullTurnLow = 6.28317530717958;
constexpr double kFullTurnHigh = 6.28319530717958;
constexpr double kHalfTurnFrom = 3.14158265358979;
constexpr double kHalfTurn = 3.14159265358979;
constexpr double kNearZero = 0.00001;
constexpr double kQuarterTurn = 1.570796326794895;

}  // namespace

bool cKXCAL_ComFunc::BeginUndoGroup() const
{
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"BE"});
    return true;
}

bool cKXCAL_ComFunc::EndUndoGroup() const
{
    (void)host::RunCommandTokens(std::vector<std::wstring>{L".UNDO", L"E"});
    return true;
}

std::wstring cKXCAL_ComFunc::GetFreeBlockName() const
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    // Block names are caseless in this host: "bsm001" already takes BSM001.
    std::unordered_set<std::wstring> taken;
    if (auto table = host::OpenForRead<host::BlockTable>(db->BlockTableId())) {
        for (const host::ObjectId id : table->Records()) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            if (record && !record->IsLayout())
                taken.insert(host::ToUpperWide(record->Name()));
        }
    }
    for (std::uint32_t n = 1; n != 0; ++n) {
        std::wstring candidate = host::Format(L"%s%03ld", kBlockNamePrefix, static_cast<long>(n));
        if (!taken.contains(host::ToUpperWide(candidate)))
            return candidate;
    }
    return {};
}

int cKXCAL_ComFunc::IsPickablePiece(host::ObjectId id) const
{
    {
        auto object = host::OpenForRead<host::DbObject>(id);
        if (!object || &object->Class() != &host::BlockReference::Type() ||
            !hostutil::HasXData(*object, L"KX_ATTR"))
            return 0;
    }
    const int routeKind = kxcal::CalMain_GetRootKind(id);
    if (m_kind == kxcal::kDuctCalculatorKind)
        return routeKind == 2 && kxcal::PartAttribute(id, L"$P0K") != L"1" ? 1 : 0;
    return routeKind == 1 ? 1 : 0;
}

bool cKXCAL_ComFunc::PickTerminalPiece(host::ObjectId& id) const
{
    const std::wstring prompt = kxcal::LoadText(kxcal::res::kPickTerminal);
    kxcal::CalModuleState& state = kxcal::ModuleState();
    for (;;) {
        if (state.directRun) {
            id = state.prePicked;
            state.directRun = false;
            state.prePicked = {};
            state.directRepeatGuard = false;
        } else {
            const host::Answer<host::Pick> answer = host::PickEntity({.prompt = prompt});
            if (answer.status != host::Status::Normal)
                return false;
            id = answer.value.entity;
        }
        if (IsPickablePiece(id) == 1)
            return true;
        host::Print(kBadPick);
    }
}

bool cKXCAL_ComFunc::PickStartPieceAndDirection(CalPickRecord& record) const
{
    if (!PickTerminalPiece(record.entity))
        return false;
    if (!IsSingleLineRoute(record.entity)) {
        host::Print(kxcal::LoadText(kxcal::res::kSingleLineOnly));
        (void)host::RunCommandTokens(std::vector<std::wstring>{L".REDRAW"});
        return false;
    }
    return GetDirectionPoint(record);
}

bool cKXCAL_ComFunc::GetDirectionPoint(CalPickRecord& record) const
{
    const host::Answer<host::Point3d> answer = host::PromptPoint({.prompt = kAskDirection});
    if (answer.status != host::Status::Normal)
        return false;
    record.point = answer.value;
    return true;
}

bool cKXCAL_ComFunc::IsFirstFartherFromPoint(const host::Point3d& point, host::ObjectId a,
                                             host::ObjectId b) const
{
    host::Point3d atA, atB;
    if (!CalComn_GetBlockPosition(a, atA) || !CalComn_GetBlockPosition(b, atB))
        return false;
    const host::Point3d flat{point.x, point.y, 0.0};
    double fromA = 0.0, fromB = 0.0;
    (void)CalGeom_Distance(atA, flat, fromA);
    (void)CalGeom_Distance(atB, flat, fromB);
    return fromA > fromB;
}

bool cKXCAL_ComFunc::GetTextPlacement(host::ObjectId piece, double offset, double& angleRad,
                                      host::Point3d& point) const
{
    angleRad = 0.0;
    point = {};
    host::Point3d start, end;
    if (!CalComn_GetPieceEndsWorld(piece, start, end))
        return false;
    double length = 0.0, angle = 0.0;
    (void)CalGeom_Distance(start, end, length);
    (void)CalGeom_Angle(start, end, angle);
    if (length <= kShortestLabelledPiece)
        return false;
    // Texts read from left to right: a direction pointing left is turned half round.
    if (angle >= kFullTurnLow && angle <= kFullTurnHigh)
        angle = 0.0;
    else if (angle >= kHalfTurnFrom)
        angle -= kHalfTurn;
    if (angle >= -kNearZero && angle <= kNearZero)
        angle = 0.0;
    host::Point3d middle;
    (void)CalGeom_MidPoint(start, end, middle);
    (void)CalGeom_Polar(middle, angle - kQuarterTurn, kxcal::CalMain_GetScale() * offset, point);
    angleRad = angle;
    return true;
}

bool cKXCAL_ComFunc::RestoreHighlightColors()
{
    for (const auto& [id, colour] : m_colours) {
        host::Color ignored;
        (void)SetEntityColour(id, colour, ignored);
    }
    m_colours.clear();
    for (const CalElement& element : m_elements)
        (void)CalComn_RedrawEntity(element.id);
    return true;
}
