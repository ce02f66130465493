// The offset connection drawn through the route engine's preview, drag-line and commit steps.
#include "tarvo/duct/drag/offset_connection.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/duct_record_readers.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/plane_accessors.h"
#include "tarvo/duct/core/plane_link_ops.h"
#include "tarvo/duct/core/route_3d_links.h"
#include "tarvo/duct/drag/auto_hide_suspend.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/drag_route_commit.h"
#include "tarvo/duct/drag/drag_update_handlers.h"
#include "tarvo/duct/fitting/route_join_piece.h"
#include "tarvo/duct/library/index_files.h"
#include "tarvo/duct/core/duct_palette_readouts.h"
#include "tarvo/duct/state/duct_palette_model.h"
#include "tarvo/duct/state/duct_palette_take_overs.h"
#include "tarvo/duct/state/duct_route_height.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/symbols/single_line_values.h"
#include "tarvo/common/section/section_control.h"

#include "hostutil/drag/drag.h"

#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_replacement.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/numbers.h"
#include "host/db/entities/line.h"
#include "host/editor/document_manager.h"

#include <algorithm>
#include <string>

namespace {

using host::Point3d;
using tarvo::duct::DuctEngine;

constexpr int kRiseKind = 12;     // route-point kind of a riser step going up
constexpr int kDropKind = 13;     // ... going down
constexpr int kCornerKind = 0;
constexpr int kTwoLegKind = 4;    // the two-leg level change of a vertical path
constexpr int kSpiIndex = 0;      // size-table index files: "<kind>.spi"
constexpr int kFleIndex = 1;      // "<kind>.fle"
constexpr int kSpiStepCode = 10;  // a first step code that reloads from the .spi index
using kxcomn::route::kDuctRouteKind;
constexpr int kSectionDocument = 2;

// The drawing works in plan: heights ride on the points' z and leave them here.
Point3d Flat(const Point3d& p)
{
    return {p.x, p.y, 0.0};
}

std::wstring WholeText(double value)
{
    return KxComn_RealFormat(value, 0, 1);
}

// The engine run of one connection: the drag record, the palette, and the route's id list.
struct EngineRun {
    dragdata* record;
    tarvo::duct::DuctPaletteModel* palette;
    host::ObjectIdList& ids;

    CDrag* Drag() const { return record->drag; }
    void Preview(int kind, const Point3d& a, const Point3d& b, const Point3d& c,
                 const Point3d& d = {}, const Point3d& e = {}) const
    {
        DuctEngine().route.PreviewKind = kind;
        DuctCore_DrawRoutePreview(kind, Drag(), Flat(a), Flat(b), Flat(c), Flat(d), Flat(e),
                                  palette);
    }
    // The drag line of the next segment, shown as block or line by the single/double switch.
    host::Line* DragLine(const Point3d& from, const Point3d& to) const
    {
        host::Line* line = DuctCore_MakeDragLine(Flat(from), Flat(to), record, palette);
        DuctCore_SetDragPieceVisibility(Drag(), palette->IsToolCheckOn());
        return line;
    }
    void ContinueFromRouteEnd(host::Line* line) const
    {
        if (line != nullptr && !ids.empty())
            DuctCore_DragFromRouteEnd(record, palette, line, ids.back(), nullptr);
    }
    void Commit() const { (void)tarvo::duct::CommitDraggedRoute(record, ids, palette); }
    // The commit that completes the join onto joined.
    void CommitJoin(host::ObjectId joined) const
    {
        tarvo::duct::DuctRouteState& route = DuctEngine().route;
        route.JoinCommit = 1;
        route.JoinedObject = joined;
        Commit();
        route.JoinCommit = 0;
        route.JoinedObject = {};
    }
};

// The type and material lists of the palette from the kind's size-table index.
void ReloadSizeTables(tarvo::duct::DuctPaletteModel* palette, int indexMode)
{
    std::wstring path;
    host::StringList fields;
    if (DuctCore_GetSizeTablePath(indexMode, palette, path, fields) != 0)
        return;
    DuctCore_SelectIndexedCombos(1, palette, path, fields);
    DuctCore_SelectIndexedCombos(2, palette, path, fields);
}

// Erases the object and, from a plan linked to sections, its counterpart there.
void EraseWithCounterpart(host::ObjectId id)
{
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) != kSectionDocument) {
        host::ObjectId counterpart;
        if (DuctCore_GetPlaneId2(id, counterpart) == 0 && !counterpart.IsNull())
            DuctCore_EraseAllInDoc(counterpart);
    }
    (void)RuleComn_eraseAll(id);
}

void SetDiameters(double current, double next)
{
    DuctCore_SetHopperSize(0, current);
    DuctCore_SetHopperSize(1, next);
}

// The two riser steps of an angled path; the formatted height of the first step's end.
std::wstring DrawRiserSteps(const EngineRun& run, const DuctOffsetPath& path)
{
    const std::vector<Point3d>& p = path.points;
    auto& route = DuctEngine().route;
    const bool up = path.targetHeight > path.startHeight;
    const int kind = up ? kRiseKind : kDropKind;
    route.RiseMode = up ? 1 : 2;
    route.RiseActive = 2;
    run.Preview(kind, p[1], p[0], p[2]);
    run.ContinueFromRouteEnd(run.DragLine(p[1], p[2]));
    const std::wstring height = WholeText(p[3].z);
    DuctCore_SetHeightCombo(height, run.palette);
    run.Commit();
    DuctEngine().lastRouteHeight = host::WtoI(height);
    route.RiseActive = 1;
    run.Preview(kind, p[2], p[1], p[3]);
    run.ContinueFromRouteEnd(run.DragLine(p[2], p[3]));
    run.Commit();
    // The piece between the two risers takes the mean centre height of its neighbours.
    if (run.ids.size() > 4) {
        const double mean =
            (DuctCore_GetCenterHeight(run.ids[2]) + DuctCore_GetCenterHeight(run.ids[4])) / 2.0;
        DuctCore_SetAttrValue(run.ids[3], L"S401", WholeText(mean));
    }
    return height;
}

// The level values of a height change, as the engine's point step leaves them.
void UpdateLevelsForHeightChange(tarvo::duct::DuctPaletteModel* palette, double startHeight,
                                 double paletteH)
{
    auto& engine = DuctEngine();
    auto& route = engine.route;
    const double dragHeight = engine.dragState.currentHeight;  // R
    std::wstring centreText;
    DuctCore_GetCenterHeightText(centreText, palette);
    double centre = host::WtoF(centreText);  // S
    const double nextHeight = DuctCore_GetHopperSize(5);  // U
    const bool changed = dragHeight != centre;
    if (changed) {
        engine.levelPairFirst = dragHeight;
        engine.levelPairSecond = centre;
    }
    if (nextHeight != paletteH || changed) {
        route.NewBottomLevel = engine.levelPairFirst + route.CurrentHeight;
        route.NewTopLevel = engine.levelPairSecond + paletteH;
    }
    if (!changed)
        return;
    route.RiseDownward = dragHeight >= centre ? 1 : 0;
    if (route.RectangularShape != 0) {
        route.RiseOffset = centre - startHeight;
        if (engine.heightRefOffset != 0.0)
            route.RiseOffset -= engine.heightRefOffset / 2.0;
    } else {
        route.RiseOffset = centre - dragHeight;
        centre = static_cast<double>(static_cast<long long>(centre));
    }
    route.CurrentHeight = centre;
    route.PreviousHeight = dragHeight;
    route.UpperOffset = -(nextHeight / 2.0 + startHeight - centre);
    route.LowerOffset = -(startHeight - (nextHeight / 2.0 + centre));
}

// The two-leg level change of a vertical path; the formatted height of its top.
std::wstring DrawVerticalStep(const EngineRun& run, const DuctOffsetPath& path)
{
    const std::vector<Point3d>& p = path.points;
    const std::wstring height = WholeText(p[3].z);
    DuctCore_SetHeightCombo(height, run.palette);
    int rectangular = 1, typeNumber = 0;
    double width = 0.0, paletteH = 0.0, diameter = 0.0, routeHeight = 0.0;
    DuctCore_GetPaletteSizes(run.palette, rectangular, width, paletteH, diameter, routeHeight,
                             typeNumber);
    UpdateLevelsForHeightChange(run.palette, path.startHeight, paletteH);
    if (!run.ids.empty() && DuctCore_GetPartKind(run.ids.back()) == 1) {
        run.Preview(kTwoLegKind, p[1], p[0], p[3]);
        host::Line* line = run.DragLine(p[1], p[3]);
        if (line != nullptr)
            DuctCore_DragBranchFromPiece(run.record, run.palette, line, run.ids.back());
        run.Commit();
    }
    return height;
}

// The corner steps, the join onto the target and the tidying after it.
void DrawCornerAndJoin(const EngineRun& run, const DuctOffsetPath& path,
                       const std::wstring& height, bool rectangularTarget)
{
    const std::vector<Point3d>& p = path.points;
    auto& engine = DuctEngine();
    ReloadSizeTables(run.palette, kSpiIndex);
    DuctCore_SetHeightCombo(height, run.palette);  // the reload emptied it
    const double savedCurrent = DuctCore_GetHopperSize(0);
    const double savedNext = DuctCore_GetHopperSize(1);
    engine.materialNo = 0;
    std::wstring material;
    if (!run.ids.empty() && DuctParts_GetDuctParaValue(run.ids.back(), material, L"材質:") == 0 &&
        host::WtoI(material) != 0) {
        engine.materialNo = host::WtoI(material);
        SetDiameters(savedNext + 50.0, savedNext + 50.0);
    }
    tarvo::duct::SaveAutoHideSettings();
    tarvo::Settings().autoHideErase = 0;
    tarvo::duct::TakePaletteLinetypeWhenUnset();

    run.Preview(kCornerKind, p[3], p[2], p[4]);
    run.DragLine(p[3], p[4]);
    run.Commit();
    SetDiameters(savedCurrent, savedNext);
    DuctCore_SetHeightCombo(height, run.palette);
    engine.dragState.currentHeight = host::WtoF(height);

    Point3d last = p[4];
    Point3d before = p[3];
    if (p.size() > 5) {
        run.Preview(kCornerKind, p[4], p[3], p[5]);
        run.DragLine(p[4], p[5]);
        run.Commit();
        last = p[5];
        before = p[4];
    }
    engine.reverseSideJoin = true;
    // The join leaves its outputs as they are when it finds no located part to meet: then the
    // route closes with a plain corner at the last point.
    int joinKind = kCornerKind;
    Point3d first = Flat(last);
    Point3d second = Flat(before);
    Point3d third = Flat(last);
    int heightDiffers = 0;
    // The run arrives at the height the level change reached, as an accepted point of the drag
    // leaves it: the join compares the met part's level with it.
    engine.route.StartHeight = host::WtoF(height);
    const Point3d unmetFirst = first, unmetSecond = second, unmetThird = third;
    DuctCore_DragJoinRoutePiece(run.record, run.ids, run.palette, 0, joinKind, Flat(last), first,
                                second, third, 0, heightDiffers);
    const bool met = !first.IsEqualTo(unmetFirst) || !second.IsEqualTo(unmetSecond) ||
                     !third.IsEqualTo(unmetThird);
    // A met part is joined as the route's own join does it: the joint at the last point, the
    // join's points the far ends of its legs.
    if (met)
        run.Preview(joinKind, last, first, second, third);
    else
        run.Preview(joinKind, first, second, third, Point3d{}, Point3d{});
    engine.reverseSideJoin = false;
    engine.route.JoinedPreviewKind = joinKind;
    engine.route.StartObject = {};
    run.CommitJoin(path.target);
    tarvo::duct::RestoreAutoHideSettings();

    if (rectangularTarget) {
        // The join made its own piece on the square duct: the one before it would repeat it.
        // The part at the front of the list is never taken for it.
        if (run.ids.size() >= 3) {
            const host::ObjectId repeated = run.ids[run.ids.size() - 2];
            EraseWithCounterpart(repeated);
            run.ids.erase(run.ids.end() - 2);
        }
    } else if (!run.ids.empty()) {
        host::ObjectIdList rebuilt;
        (void)RuleComn_rootReplace(&DuctCore_RebuildPieceAlongLine, path.target, run.ids.back(),
                                   rebuilt, nullptr, kDuctRouteKind, true, true, false);
        DuctCore_Draw3DListInPlan(rebuilt, 2, 1);
    }
    engine.route.RiseMode = 0;
    engine.route.RiseActive = 0;
}

}  // namespace

int DuctCore_DrawOffsetConnection(dragdata* record, host::ObjectIdList& ids,
                                  const DuctOffsetPath& path)
{
    tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (palette == nullptr)
        return 255;
    if (DuctCore_IsRoundShape(path.oldPiece) == 0)
        return 254;
    if (record == nullptr || record->drag == nullptr || path.points.size() < 5)
        return -1;
    const EngineRun run{record, palette, ids};
    const std::vector<Point3d>& p = path.points;
    auto& engine = DuctEngine();
    const bool rectangularTarget = DuctCore_IsRoundShape(path.target) == 0;
    engine.lastRouteHeight = static_cast<int>(path.startHeight);
    engine.dragState.currentHeight = path.startHeight;
    const double diameter = DuctCore_GetAttrReal(path.oldPiece, L"S120");
    SetDiameters(diameter, diameter);
    EraseWithCounterpart(path.oldPiece);
    ids.erase(std::remove(ids.begin(), ids.end(), path.oldPiece), ids.end());
    const bool fromSpi = !path.stepCodes.empty() && path.stepCodes.front() == kSpiStepCode;
    ReloadSizeTables(palette, fromSpi ? kSpiIndex : kFleIndex);
    // The reload chooses the type and material again, which empties the palette's height: the
    // first run takes the start height.
    DuctCore_SetHeightCombo(WholeText(path.startHeight), palette);
    run.DragLine(p[0], p[1]);
    run.Commit();

    const std::wstring height =
        path.angleDeg != 90.0 ? DrawRiserSteps(run, path) : DrawVerticalStep(run, path);
    DrawCornerAndJoin(run, path, height, rectangularTarget);
    return 0;
}
