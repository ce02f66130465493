// The duct route commit: its entry, the walk over the preview and the end of the walk.
#include "tarvo/duct/route/route_commit.h"

#include "tarvo/duct/route/route_commit_order.h"
#include "tarvo/duct/route/route_commit_riser_joins.h"
#include "tarvo/duct/route/route_commit_steps.h"
#include "tarvo/duct/state/route_commit_state.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_record_readers.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/core/route_part_tables.h"
#include "tarvo/duct/drag/drag_route_commit.h"
#include "tarvo/duct/library/kind_tables.h"
#include "tarvo/duct/linked/route_carry.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/core/palette_feedback.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"

#include "kxcomn/data/part_blocks.h"

#include "host/editor/document_manager.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <algorithm>
#include <array>
#include <cwchar>
#include <string>
#include <string_view>
#include <utility>

namespace tarvo::duct {

namespace {

constexpr int kFirstThree = 3;

bool InSectionDrawing()
{
    return CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) ==
           CSecCtrl::kSectionDrawingRole;
}

// Suspends the 3D updates for the commit's run and resumes them however it ends.
class Suspended3D {
public:
    Suspended3D() : m_section(InSectionDrawing()) { KxceComn_Suspend3D(1, false); }
    ~Suspended3D()
    {
        if (m_section)
            DuctCore_Suspend3DLinked(0);
        else
            KxceComn_Suspend3D(0, false);
    }
    Suspended3D(const Suspended3D&) = delete;
    Suspended3D& operator=(const Suspended3D&) = delete;

private:
    bool m_section;
};

}  // namespace

std::wstring PreviewTemplateName(const std::wstring& text)
{
    const std::size_t blank = text.find(L' ');
    if (blank == std::wstring::npos)
        return {};
    std::wstring templateName = text.substr(blank + 1);
    std::wstring name;
    std::wstring rest;
    if (DuctCore_SplitNameSize(templateName, name, rest) == 2)
        return name;
    return templateName;
}

namespace {

// Raises the commit-running flag for one commit; the flag it found comes back on every path.
class CommitRunningMark {
public:
    CommitRunningMark() : m_previous(std::exchange(DuctEngine().commitRunning, 1)) {}
    ~CommitRunningMark() { DuctEngine().commitRunning = m_previous; }
    CommitRunningMark(const CommitRunningMark&) = delete;
    CommitRunningMark& operator=(const CommitRunningMark&) = delete;

private:
    int m_previous;
};

// The T-collar case: a straight piece alone in the route and four preview entities, the first a
// T-collar, the second a 90-degree elbow.
bool IsTCollarCase(const CDrag& drag, const host::ObjectIdList& route)
{
    if (drag.Length() != 4 || route.size() != 1 ||
        DuctCore_GetPartKindDetail(route[0]) != kStraightPiecePart)
        return false;
    std::wstring first;
    std::wstring second;
    (void)drag.At(0, nullptr, &first);
    (void)drag.At(1, nullptr, &second);
    return first.find(L"Ｔカラー（ドン付）.csv") != std::wstring::npos &&
           second.find(L"エルボ９０゜.csv") != std::wstring::npos;
}

// A section route on a part placed alone: the part's parameter list and its "単独配置:" value.
void ReadSinglePlacement(RouteCommitRun& run)
{
    const host::ObjectIdList& parts = *run.route;
    if (!InSectionDrawing() || parts.size() != 1)
        return;
    host::StringList para;
    if (hostutil::ReadXDataStrings(parts[0], L"KX_DUCTPARA", para) != hostutil::XDataRead::Found)
        return;
    std::wstring value;
    if (DuctCore_FindParaValue(para, L"単独配置:", value) != 0)
        return;
    run.singlePlacement = static_cast<int>(std::wcstol(value.c_str(), nullptr, 10));
    if (run.singlePlacement != 0)
        run.singlePlacementPara = std::move(para);
}

// In a section the route's height is where the drag point stands: its y, the centre of a
// rectangular duct half its height above the bottom.
void TakeSectionHeight(const RouteCommitRun& run, const dragdata& record)
{
    if (!InSectionDrawing() || !run.request.sectionHeight)
        return;
    tarvo::duct::DuctPaletteModel& palette = *run.palette;
    double height = record.point.y;
    if (ChoicesOf(palette).shape == L"角ダクト")
        height -= std::wcstod(palette.m_strSizeH.c_str(), nullptr) / 2.0;
    DuctCore_SetPaletteHeightText(&palette, rework::LevelText(height));
}

// A route from equipment alone starts its riser ends there; a route rising into equipment ends
// there.
void RememberEquipmentEnd(const RouteCommitRun& run)
{
    const host::ObjectIdList& parts = *run.route;
    RouteCommitState& state = DuctEngine().routeCommit;
    const bool alone = parts.size() == 1 && DuctCore_GetPartKindDetail(parts[0]) == kEquipmentPart;
    const bool into = !alone && DuctEngine().route.RiserIntoEquipment != 0 && !parts.empty() &&
                      DuctCore_GetPartKindDetail(parts.back()) == kEquipmentPart;
    if (!alone && !into)
        return;
    if (alone) {
        state.lastPieceLinks.clear();
        state.firstRiserPara.clear();
        state.firstEnd = parts[0];
        state.endsSeen = std::max(state.endsSeen, 1);
    } else {
        state.secondEnd = parts.back();
    }
    const tarvo::duct::DuctPaletteModel& palette = *run.palette;
    state.endsRectangular = ChoicesOf(palette).shape == L"角ダクト" ? 1 : 0;
    state.endsDoubleLine = palette.IsToolCheckOn() != 0 ? 1 : 0;
}

void Enter(RouteCommitRun& run, const dragdata& record)
{
    DuctEngineState& engine = DuctEngine();
    ReadSinglePlacement(run);
    TakeSectionHeight(run, record);
    const tarvo::duct::DuctPaletteModel& palette = *run.palette;
    const PaletteChoices choices = ChoicesOf(palette);
    run.typeNumber =
        DuctCore_ReadTypeFile(choices.shape, choices.division, choices.type, choices.material);
    engine.routeCommit.slopeDirection = 0;
    run.entries = PreviewEntries(*run.drag);
    run.atEntry = SummarisePreview(run.entries, 0);
    run.summary = run.atEntry;
    run.reducerRiserMark =
        run.atEntry.reducerState == 1 && run.atEntry.throughRiserCount != 0 ? 1 : 0;
    const DuctRouteState& route = engine.route;
    run.mode4Join = route.JoinedPreviewKind == 4 && route.JoinCommit != 0 &&
                    run.atEntry.riserCount == 2 && run.atEntry.reducerState == 1;
    const host::ObjectIdList& parts = *run.route;
    RememberEquipmentEnd(run);
    if (parts.size() == 1 && DuctCore_GetPartKindDetail(parts[0]) == kEquipmentPart)
        DuctCore_Draw3DInPlan(parts[0], k3DNewObject, 0);
    run.tCollar = IsTCollarCase(*run.drag, parts);
    run.firstThreeCountdown = run.request.firstThree ? 0 : kFirstThree;
}

void Walk(RouteCommitRun& run)
{
    for (int i = 0; i < run.drag->Length(); ++i) {
        run.summary = SummarisePreview(run.entries, static_cast<std::size_t>(i) + 1);
        const PreviewEntry& entry = run.entries[static_cast<std::size_t>(i)];
        std::wstring text;
        host::Entity* entity = run.drag->At(i, nullptr, &text);
        if (!entry.enabled || entity == nullptr)
            continue;
        // A small turn drawn as a hopper commits the hopper alone.
        if (DuctEngine().pieceEnd.smallTurn != 0 && !NameBegins(entry.name, L"RBHPRR"))
            continue;
        CommittedObject object;
        object.position = i;
        object.partName = entry.name;
        object.templateName = PreviewTemplateName(text);
        const bool line = host::Cast<host::Line>(entity) != nullptr;
        object.piece = line || std::wstring_view(entry.name).starts_with(L"RT");
        object.id = object.piece ? CommitStraightPiece(run, i, entity, entry.name)
                                 : CommitFittingBlock(run, i, entity, entry.name);
        KeepCommittedObject(run, object);
    }
}

// The route group ordered from the route's first part; when that gives nothing and a riser
// symbol was placed, once more from the symbol.
int OrderRouteMembers(const RouteCommitRun& run, host::ObjectId symbol,
                      host::ObjectIdList& changed, host::ObjectIdList& marks)
{
    const host::ObjectIdList& route = *run.route;
    if (route.size() < 2)
        return 0;
    // The order from a part that is no level symbol changes nothing and is used only with a
    // riser symbol: without one, the group (the whole of a long run) is not ordered.
    if (symbol.IsNull() && !DuctCore_IsLevelSymbol(route.front()))
        return 0;
    RouteCommitState& state = DuctEngine().routeCommit;
    const host::ObjectIdList copy = route;
    int ordered = DuctCore_OrderGroupMembers(state.routeGroup, copy, changed, marks);
    if (ordered != 0 || symbol.IsNull())
        return ordered;
    host::ObjectIdList fromSymbol{symbol};
    fromSymbol.insert(fromSymbol.end(), route.begin(), route.end());
    state.markCountHint = run.atEntry.riserCount == 1 && state.riseClose ? 1 : 0;
    ordered = DuctCore_OrderGroupMembers(state.routeGroup, fromSymbol, changed, marks);
    state.markCountHint = 0;
    return ordered;
}

void EndWalk(RouteCommitRun& run)
{
    run.drag->RemoveAll(1);
    RouteCommitState& commit = DuctEngine().routeCommit;
    (void)DuctCore_ClearRiserTee3DSince(*run.route, commit.riserTeesCleared,
                                        commit.riserTeesClearedAt);
    const host::ObjectId symbol = PlaceRiserSymbol(run);
    host::ObjectIdList changed;
    host::ObjectIdList marks;
    const int ordered = OrderRouteMembers(run, symbol, changed, marks);
    // A route that ends at a join hides the parts meeting its riser symbols, placed or not.
    DuctRouteState& route = DuctEngine().route;
    (void)DuctCore_HideRiserJoins(route.RouteEndJoin, static_cast<int>(run.route->size()),
                                  *run.route);
    if (!symbol.IsNull() || ordered != 0) {
        // The linked drawing learns of the symbol and the parts whose notes changed; the symbol
        // stays the route's last riser symbol only where a section route ends at a join.
        host::ObjectIdList collected;
        if (!symbol.IsNull())
            collected.push_back(symbol);
        collected.insert(collected.end(), changed.begin(), changed.end());
        if (!InSectionDrawing())
            (void)FillPlaneLinkLists(marks);
        DuctCore_SyncLinkedDrawing(collected, run.palette, nullptr, 0, nullptr);
        route.LastRiserSymbol =
            InSectionDrawing() && route.RouteEndJoin != 0 ? symbol : host::ObjectId();
    }
    RouteCommitState& state = DuctEngine().routeCommit;
    state.planeLinkParts.clear();
    state.planeLinkPlanes.clear();
    run.drag->EnableUndo(1);
    if (run.tCollar)
        HideTCollar(*run.route);
}

}  // namespace

PaletteChoices ChoicesOf(const tarvo::duct::DuctPaletteModel& palette)
{
    PaletteChoices choices;
    choices.shape = PaletteShapeName(palette);
    choices.division = PaletteChoice(palette, tarvo::duct::DuctPaletteField::Use, palette.m_strUse);
    choices.type = PaletteChoice(palette, tarvo::duct::DuctPaletteField::Type, palette.m_strType);
    choices.material =
        PaletteChoice(palette, tarvo::duct::DuctPaletteField::Material, palette.m_strMaterial);
    return choices;
}

host::ObjectIdList& CommittedParts(tarvo::duct::DuctPaletteModel& palette)
{
    return palette.m_engineIds;
}

int FillPlaneLinkLists(const host::ObjectIdList& marks)
{
    RouteCommitState& state = DuctEngine().routeCommit;
    state.planeLinkParts.clear();
    state.planeLinkPlanes.clear();
    for (const host::ObjectId mark : marks) {
        host::ObjectId plane;
        if (DuctCore_GetPlaneId2(mark, plane) != 0 || plane.IsNull())
            continue;
        state.planeLinkParts.push_back(mark);
        state.planeLinkPlanes.push_back(plane);
    }
    return static_cast<int>(state.planeLinkParts.size());
}

void ResetRouteCommitState()
{
    DuctEngine().routeCommit = RouteCommitState{};
}

void CommitRoute(dragdata* record, host::ObjectIdList& route,
                 tarvo::duct::DuctPaletteModel* palette, const RouteCommitRequest& request)
{
    if (record == nullptr || record->drag == nullptr || palette == nullptr)
        return;
    const Suspended3D suspended;
    const CommitRunningMark committing;
    RouteCommitRun run;
    run.drag = record->drag;
    run.route = &route;
    run.palette = palette;
    run.request = request;
    Enter(run, *record);
    Walk(run);
    EndWalk(run);
}

}  // namespace tarvo::duct

int DuctCore_CommitRoute(dragdata* record, host::ObjectIdList& route,
                         tarvo::duct::DuctPaletteModel* palette, int /*unused*/,
                         host::Point3d* endPoint, int firstThree, int sectionHeight)
{
    tarvo::duct::RouteCommitRequest request;
    request.endPoint = endPoint;
    request.firstThree = firstThree != 0;
    request.sectionHeight = sectionHeight != 0;
    tarvo::duct::CommitRoute(record, route, palette, request);
    return 0;
}

void tarvo::duct::InstallDragRouteCommit()
{
    SetDragRouteCommitRoutine(
        [](dragdata* record, host::ObjectIdList& route, DuctPaletteModel* palette) {
            (void)DuctCore_CommitRoute(record, route, palette, 1, nullptr, 1, 1);
        });
}
