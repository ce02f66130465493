#include "AddIn/KxArgNozzle/arrange/arrange_command.h"

#include "AddIn/KxArgNozzle/app/nozzle_work.h"
#include "AddIn/KxArgNozzle/arrange/nozzle_arrangement.h"
#include "AddIn/KxArgNozzle/arrange/section_steps.h"
#include "AddIn/KxArgNozzle/records/nozzle_records.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/xdata_strings.h"
#include "hostutil/commands.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/solid/solid_faces.h"

#include <optional>

namespace kxnozzle {

namespace {

constexpr wchar_t kPickPrompt[] = L"\nオブジェクトを選択:";
constexpr wchar_t kRoutePiece[] = L"\nブロック経路種別の取得に失敗しました。\n";
constexpr wchar_t kNoObjectId[] = L"\nオブジェクトIDの取得に失敗しました。\n";
constexpr wchar_t kNotTheFigure[] = L"\n対象の断面オブジェクトを選択してください。\n";
constexpr wchar_t kMakingSection[] = L"\n断面図を作成します。\n";

struct PickedBlock {
    host::ObjectId outer;
    bool inEquipment = false;
    host::Matrix3d blockToWorld;  // of the picked entity's block coordinates
};

std::wstring HandleText(host::ObjectId id)
{
    auto object = host::OpenForRead<host::DbObject>(id);
    return object ? object->GetHandle().ToText() : std::wstring();
}

host::StringList PlaneRecordOf(host::ObjectId id)
{
    host::StringList plane;
    (void)kxaddin::ReadXDataStrings(id, kNozzlePlaneApp, plane);
    return plane;
}

// The outermost block picked into; nullopt, said, for a route piece.
std::optional<PickedBlock> BlockOfPick(const host::NestedPick& pick)
{
    PickedBlock block;
    block.blockToWorld = pick.xform;
    if (pick.containers.empty())
        return block;
    block.outer = pick.containers.back();
    auto reference = host::OpenForRead<host::BlockReference>(block.outer);
    if (!reference)
        return block;
    int kind = -1;
    (void)RootComn_GetBlockRootKind(block.outer, kind);
    if (kind != -1 && kind != 0) {
        host::Print(kRoutePiece);
        return std::nullopt;
    }
    block.inEquipment = kind == 0;
    return block;
}

// The seat a circle, an arc or a cylinder solid gives; nullopt for anything else. A cylinder
// seats by its end circle, taken to world as the circles are.
std::optional<Seat> SeatOfPick(host::ObjectId entity, const PickedBlock& block)
{
    const auto seatOf = [&](const host::CircularCurve& curve) {
        return SeatOfCircle(curve.Center(), curve.Radius(), block.inEquipment, block.blockToWorld);
    };
    // Opened by their own kinds: the shared base has no kind of its own to test for.
    if (auto circle = host::OpenForRead<host::Circle>(entity))
        return seatOf(*circle);
    if (auto arc = host::OpenForRead<host::Arc>(entity))
        return seatOf(*arc);
    if (auto solid = host::OpenForRead<host::Solid3d>(entity)) {
        const host::SolidModel* model = solid->Model();
        if (model == nullptr)
            return std::nullopt;
        if (const std::optional<host::SolidCylinder> cylinder = host::CylinderOf(*model))
            return SeatOfCircle(cylinder->capCentre, cylinder->radius, block.inEquipment,
                                block.blockToWorld);
    }
    return std::nullopt;
}

// In section mode the pick must lie in the section figure of the previous target.
bool IsSectionFigureOf(host::ObjectId figure, host::ObjectId equipment)
{
    const host::StringList plane = PlaneRecordOf(figure);
    return plane.size() >= 2 && plane[0] == HandleText(equipment);
}

// After a placement in a section figure the nozzles are carried over to the plan.
void QueueCarryOver(host::ObjectId target)
{
    const host::StringList plane = PlaneRecordOf(target);
    if (plane.empty())
        return;
    const auto handle = host::Handle::FromText(plane[0]);
    host::Document* doc = host::DocumentManager::Get().Current();
    if (!handle || doc == nullptr || !doc->GetDatabase().IdFromHandle(*handle))
        return;
    (void)ApiComn_sendCommand(L"REFLECT_PLANE_NOZZLE", true, false, true);
    (void)ApiComn_sendCommand(L"DELETE_SECTION_FIGURE", true, false, true);
}

}  // namespace

void ArrangeNozzleCommand()
{
    NozzleWork& work = Work();
    work.placedNozzles.clear();
    work.sectionMode = false;
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested({.prompt = kPickPrompt});
        if (answer.status == host::Status::Error)
            continue;
        if (answer.status != host::Status::Normal) {
            // Ended before a pick in the figure made for it: the figure goes again.
            if (work.sectionMode)
                (void)DeletionStep();
            return;
        }
        const std::optional<PickedBlock> block = BlockOfPick(answer.value);
        if (!block)
            continue;
        if (answer.value.entity.IsNull()) {
            host::Print(kNoObjectId);
            continue;
        }
        const host::ObjectId previous = work.currentTarget;
        work.currentTarget = block->outer.IsNull() ? answer.value.entity : block->outer;
        if (work.sectionMode && !IsSectionFigureOf(work.currentTarget, previous)) {
            work.currentTarget = previous;
            host::Print(kNotTheFigure);
            continue;
        }
        const std::optional<Seat> seat = SeatOfPick(answer.value.entity, *block);
        if (block->inEquipment && !seat) {
            if (work.sectionMode) {
                work.currentTarget = previous;
                continue;
            }
            host::Print(kMakingSection);
            if (SectionStep() != 0)
                return;
            work.sectionMode = true;
            continue;
        }
        work.sectionMode = false;
        if (!seat)
            continue;
        work.placedNozzles =
            PlaceNozzles(*seat, {work.currentTarget, block->outer, block->inEquipment});
        if (block->inEquipment)
            QueueCarryOver(work.currentTarget);
        return;
    }
}

}  // namespace kxnozzle
