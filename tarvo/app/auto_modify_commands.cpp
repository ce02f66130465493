// The pre-picked edit commands, the automatic modify commands and the equipment withdraw.
#include "tarvo/app/auto_modify_commands.h"

#include "hostutil/command_state.h"
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/files.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_lookups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/annotation/anno_modify_commands.h"
#include "tarvo/annotation/route_sign_command.h"
#include "tarvo/app/route_piece_repairs.h"
#include "tarvo/app/wire_mark_exports.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "host/base/modules.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/key_state.h"

#include <array>
#include <optional>
#include <string>

namespace tarvo {


namespace {

// Finds the program object a command should work on and queues a follow-up command for it. The
// edit commands resolve a target by its name prefix, store it in the shared route edit preset and
// send the job; the symbol edit also arms drag callbacks that share the SymbolMove record. The
// modify commands instead replay the route, annotation, point and mode kept in AutoModifyParam.
// The equipment withdraw remembers its target in a file-level variable, which the end callback
// reads once the parts command is over.
constexpr wchar_t kRoutePiecePrefix[] = L"RT";
constexpr wchar_t kEquipmentPrefix[] = L"KK";
constexpr wchar_t kSymbolPrefix[] = L"RB";
constexpr wchar_t kKikiPartsCommand[] = L"KX_KIKI_PARTS";
using kxcomn::route::kEquipmentKind;
// Zero-based, so a link record needs at least five fields to have a folder.
constexpr std::size_t kPartFolderField = 4;

// Set by KikiWithdraw before its command is queued and not cleared afterwards, so it holds the
// last withdrawn equipment.
host::ObjectId g_withdrawTarget;

bool CarriesProgramRecords(host::ObjectId id)
{
    return hostutil::HasXData(id, L"KX_LINK") && hostutil::HasXData(id, L"KX_ATTR");
}

// The pick-first set's program objects, or, without any, those the user selects.
host::ObjectIdList SelectProgramObjects()
{
    host::ObjectIdList picked;
    if (host::Document* doc = host::DocumentManager::Get().Current())
        for (const host::ObjectId id : doc->PickFirst())
            if (CarriesProgramRecords(id))
                picked.push_back(id);
    if (!picked.empty())
        return picked;
    // Asks of a user selection what CarriesProgramRecords asks of the pick-first set, extended
    // data under both names, and also limits it to block inserts.
    const host::CodedList filter{{0, std::wstring(L"INSERT")},
                                 {-3, {}},
                                 {1001, std::wstring(L"KX_LINK")},
                                 {1001, std::wstring(L"KX_ATTR")}};
    if (auto set = host::SelectionSet::Select(L"", &filter))
        picked = set->Ids();
    return picked;
}

std::optional<std::wstring> PartName(host::ObjectId id)
{
    std::array<wchar_t, 1024> name{};
    if (KxComn_GetIDByBlockName(id, name.data()) != 0)
        return std::nullopt;
    return std::wstring(name.data());
}

std::optional<host::Point3d> InsertionPoint(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

// A piece from (0, 0, 0) to (100, 40, 0) gives (50, 20, 0); a non-zero return from
// RuleComn_rootPoint gives no point.
std::optional<host::Point3d> PieceMidpoint(host::ObjectId piece)
{
    host::Point3d start;
    host::Point3d end;
    if (RuleComn_rootPoint(piece, start, end, false) != 0)
        return std::nullopt;
    return host::Point3d((start.x + end.x) / 2, (start.y + end.y) / 2, (start.z + end.z) / 2);
}

void ClearPickFirst()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->SetPickFirst({});
}

// Stores the target and queues the job: Esc first when a command runs, the drawing made current.
void HandOver(host::ObjectId target, const host::Point3d& point, const wchar_t* job)
{
    // The preset is filled before the command is sent, so the job finds its target and point
    // there.
    routeedit::RouteEditPreset() = {1, target, point, 0, 0, false};
    (void)ApiComn_sendCommand(job, true, true, false);
    ClearPickFirst();
}

enum class EditPoint { LastPoint, Midpoint };

// Queues nothing when no target matches the prefix or, for Midpoint, when the piece has no
// readable end points.
void EditAutoWith(const wchar_t* prefix, EditPoint where, const wchar_t* job)
{
    const host::ObjectId target = ResolvePrePickedTarget(prefix);
    if (target.IsNull())
        return;
    host::Point3d point = host::GetVarPoint(L"LASTPOINT");
    if (where == EditPoint::Midpoint) {
        const auto middle = PieceMidpoint(target);
        if (!middle)
            return;
        point = *middle;
    }
    HandOver(target, point, job);
}

// Drops the record pointer as well as the callbacks; SymbolMoveSample and SymbolMoveSwitch treat a
// null record as nothing to do.
void ClearSymbolMoveNotifications()
{
    CDrag::notify(nullptr);
    CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
}

// Keeps the two candidates farthest apart, the one nearer the base point first, and makes it the
// base point.
void NarrowCandidates(SymbolMoveRecord& record)
{
    auto& points = record.candidates;
    if (points.empty())
        return;
    if (points.size() == 1) {
        record.basePoint = points.front();
        return;
    }
    // Starting from the first pair keeps the indices valid even when all points coincide, and the
    // strict comparison keeps the earlier pair on a tie. Points at x = 0, 10 and 4 leave 0 and 10;
    // with the base point at x = 9, 10 comes first.
    std::size_t first = 0;
    std::size_t second = 1;
    double widest = points[0].DistanceTo(points[1]);
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j)
            if (const double d = points[i].DistanceTo(points[j]); d > widest) {
                widest = d;
                first = i;
                second = j;
            }
    host::Point3d nearer = points[first];
    host::Point3d farther = points[second];
    if (farther.DistanceTo(record.basePoint) < nearer.DistanceTo(record.basePoint))
        std::swap(nearer, farther);
    // Changed only after the distances to the old base point are compared. Candidate 0 now equals
    // the base point, so index 0 means no offset.
    record.basePoint = nearer;
    points = {nearer, farther};
}

}  // namespace

SymbolMoveRecord& SymbolMove()
{
    // Static, because CDrag keeps a pointer to this record after EditAutoPts has returned.
    static SymbolMoveRecord record;
    return record;
}

PartsPaletteView& PartsPalette()
{
    static PartsPaletteView view;
    return view;
}

host::ObjectId KikiWithdrawTarget()
{
    return g_withdrawTarget;
}

// Only the first object counts, and a 3D object is replaced by its plan object when it has one.
// The part name is cut at the first hyphen, so "RT-12" gives "RT" and matches the prefix "RT"; a
// name without a hyphen is compared whole.
host::ObjectId ResolvePrePickedTarget(const wchar_t* prefix)
{
    const host::ObjectIdList picked = SelectProgramObjects();
    if (picked.empty())
        return {};
    host::ObjectId target = picked.front();
    host::ObjectId plan;
    if (KXComn_isKX3DID(target, &plan, nullptr) == 0 && !plan.IsNull())
        target = plan;
    // Tested again because the plan object may have replaced the one that was filtered.
    if (!hostutil::HasXData(target, L"KX_LINK"))
        return {};
    const auto name = PartName(target);
    if (!name)
        return {};
    const std::wstring head = name->substr(0, name->find(L'-'));
    return head.starts_with(prefix) ? target : host::ObjectId{};
}

// Collects connect points while the candidate list is still empty, so normally on the first sample
// only. The offset chosen by SymbolMoveSwitch is added to the point on every sample.
void SymbolMoveSample(dragdata* data)
{
    auto* record = static_cast<SymbolMoveRecord*>(CDrag::notify());
    if (data == nullptr || record == nullptr)
        return;
    if (record->candidates.empty()) {
        for (host::Entity* entity : data->entities)
            if (entity != nullptr)
                (void)KxComn_GetConnectPoint(entity, record->candidates, KXCONECT_LAYER.c_str(),
                                             nullptr);
        NarrowCandidates(*record);
    }
    data->point = data->point + record->offset;
}

void SymbolMoveSwitch(dragdata*)
{
    auto* record = static_cast<SymbolMoveRecord*>(CDrag::notify());
    // A non-negative key state means Shift is up, which ends the symbol handling instead of
    // switching.
    if (record == nullptr || host::KeyState(host::kVirtualKeyShift) >= 0) {
        ClearSymbolMoveNotifications();
        return;
    }
    // Also keeps the modulo below from dividing by zero.
    if (record->candidates.empty())
        return;
    record->index = (record->index + 1) % static_cast<int>(record->candidates.size());
    // With the base point at (0, 0, 0) and candidate 1 at (100, 0, 0), the offset is (-100, 0, 0),
    // which brings that candidate to the drag point. The next switch returns to index 0 and a zero
    // offset.
    record->offset = record->basePoint - record->candidates[record->index];
}

void SymbolMoveEnd(dragdata*)
{
    ClearSymbolMoveNotifications();
}

void EditAuto()
{
    EditAutoWith(kRoutePiecePrefix, EditPoint::LastPoint, L"KX_ROOT_EDIT");
}

void EditAuto45()
{
    EditAutoWith(kRoutePiecePrefix, EditPoint::Midpoint, L"KX_REJOB4");
}

void EditAutoHight()
{
    EditAutoWith(kRoutePiecePrefix, EditPoint::Midpoint, L"KX_REJOB2");
}

void EditAutoSize()
{
    EditAutoWith(kRoutePiecePrefix, EditPoint::Midpoint, L"KX_REJOB3");
}

void EditAutoKiki()
{
    EditAutoWith(kEquipmentPrefix, EditPoint::LastPoint, L"KX_REJOB1");
}

void EditAutoPts()
{
    const host::ObjectId target = ResolvePrePickedTarget(kSymbolPrefix);
    if (target.IsNull())
        return;
    const auto at = InsertionPoint(target);
    if (!at)
        return;
    // Starting with no candidates makes the first sample gather those of this symbol, not reuse
    // the last one's.
    SymbolMove() = {0, *at, {}, {}};
    HandOver(target, *at, L"KX_REJOB1");
    CDrag::notify(&SymbolMove());
    CDrag::notifyFunc(&SymbolMoveSample, &SymbolMoveSwitch, &SymbolMoveEnd, nullptr);
}

void AnnoAutoModify()
{
    const AutoModifyParam& stored = GetAutoModifyParam();
    AutoModifyAnnotation(stored.route, stored.annotation, stored.point, stored.mode);
}

// Does nothing unless the wire mark module is already loaded and has the export.
void JosuAutoModify()
{
    const host::ModuleHandle module = host::FindLoadedModule(kWireMarkModule);
    if (module == host::ModuleHandle{})
        return;
    auto move = reinterpret_cast<AutoMoveJosuFunc>(ApiComn_GetProcAdrs(module, kAutoMoveJosuExport));
    if (move == nullptr)
        return;
    const AutoModifyParam& stored = GetAutoModifyParam();
    // The export takes the point as three plain doubles; a stored mode of 4 reaches it as 1.
    const double point[3] = {stored.point.x, stored.point.y, stored.point.z};
    (void)move(stored.route, stored.annotation, point, stored.mode - 3);
}

void SignAutoModify()
{
    const AutoModifyParam& stored = GetAutoModifyParam();
    SignPlace_AutoModify(stored.route, stored.annotation, stored.point);
}

void KikiWithdraw()
{
    const host::ObjectIdList picked = SelectProgramObjects();
    if (picked.empty() || !host::OpenForRead<host::Entity>(picked.front()))
        return;
    const host::ObjectId equipment = picked.front();
    if (PipeComn_PgetPartsType(equipment) != kEquipmentKind)
        return;
    g_withdrawTarget = equipment;
    // Registered before the command is sent, so KikiPartsEnded is in place when it finishes.
    ApiComn_CommandStateBegin(kKikiPartsCommand, &KikiPartsEnded, nullptr, nullptr, nullptr,
                              nullptr);
    (void)ApiComn_sendCommand(kKikiPartsCommand, true, false, true);
}

void KikiPartsEnded()
{
    // Ended before the palette check, so the early return cannot leave the command state open.
    ApiComn_CommandStateEnd();
    PartsPaletteView& palette = PartsPalette();
    if (!palette.shown)
        return;
    // A missing or shorter link record leaves the palette's folder as it was.
    const auto fields = routeedit::LinkFields(g_withdrawTarget);
    if (fields && fields->size() > kPartFolderField)
        palette.folder = (*fields)[kPartFolderField];
}

}  // namespace tarvo
