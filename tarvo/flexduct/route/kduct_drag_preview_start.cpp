// The start fitting of a flexible-duct route that begins at a symbol, rebuilt to reach a located
// part.
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/flexduct/route/kduct_drag_preview.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo/flexduct/flex_preview_builders.h"
#include "tarvo/flexduct/preview/flex_route_preview.h"

#include "host/base/text.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"

#include <string>
#include <vector>

namespace tarvo::duct::flex::fit_start {
namespace {

// Which preview kind a start fitting's tag is redrawn as, and what it needs.
struct StartFitRow {
    const wchar_t* tag;  // the tag begins with this (ignoring case)
    int previewKind;
    bool armsEndPoint;   // elbow-like: the end-point callback takes the next step
    bool usesBasePoint;  // the piece's end points and the drag's base point
};

constexpr StartFitRow kStartFitRows[] = {
    {L"L", 0, true, false},    {L"T", 1, false, true},    {L"C", 3, false, false},
    {L"SL", 4, false, false},  {L"SD", 5, false, false},  {L"HLX", 6, true, false},
    {L"HLS", 20, true, false}, {L"HTX", 7, false, true},  {L"HC", 8, false, false},
    {L"VL", 9, true, false},   {L"VT", 10, false, true},  {L"STX", 5, false, false},
    {L"STU", 5, false, false}, {L"STD", 5, false, false},
};

const StartFitRow* RowForTag(const std::wstring& tag)
{
    for (const StartFitRow& row : kStartFitRows) {
        if (host::StartsWithCaseless(tag, row.tag))
            return &row;
    }
    return nullptr;
}

constexpr double kStartFitSnapDeg = 45.0;

}  // namespace

int FitStartFittingToTargetIn(dragdata* drag, const host::ObjectIdList& routeParts,
                              CKDuctView& palette, const host::Point3d& snapPoint)
{
    if (drag == nullptr || drag->drag == nullptr || routeParts.empty())
        return 0;
    CDrag& dragObject = *drag->drag;
    std::wstring tag;
    wchar_t name[260] = {};
    const host::Entity* first = dragObject.At(0);
    if (first == nullptr || KxComn_GetEntityByBlockName(first, name) != 0 ||
        !host::StartsWithCaseless(name, L"RB"))
        return 0;
    (void)RuleComn_getDragAtt(&dragObject, 0, &tag, nullptr);
    const host::ObjectId piece = routeParts.back();
    host::Point3d pieceStart;
    host::Point3d pieceEnd;
    if (RuleComn_rootPoint(piece, pieceStart, pieceEnd, false) != 0)
        return 0;
    host::Point3d freePoint;
    host::Point3d joinedPoint;
    const int freeCount =
        RuleComn_isRootParts(piece, 2, &freePoint, &joinedPoint, 2, nullptr, nullptr, nullptr);
    std::vector<host::Point3d> points;
    int correction = 3;
    if (freeCount != -1 && freeCount != 0) {
        points = {joinedPoint, freePoint};
    } else {
        points = {pieceStart, pieceEnd};
        correction = freeCount == 0 ? 2 : 3;
    }
    const auto* band = dynamic_cast<const host::Line*>(dragObject.At(dragObject.Length() - 1));
    points.push_back(band != nullptr ? band->Start() : palette.m_dragBasePoint);
    points.push_back(snapPoint);
    host::Point3d corrected;
    if (RuleComn_getCorrectPoint(static_cast<int>(kStartFitSnapDeg), points, points[2], 2,
                                 static_cast<host::Intersect>(correction), corrected) != 0)
        return 0;
    const StartFitRow* row = RowForTag(tag);
    if (row == nullptr)
        return 0;
    if (row->armsEndPoint) {
        ReplaceKDuctRouteCallbacks(&KDuctCore_RouteEndPointCallback);
        KDuctDragSetupState().drag.endPointTarget = corrected;
    }
    const host::Point3d drawn[] = {corrected, snapPoint, pieceStart, pieceEnd,
                                   palette.m_dragBasePoint};
    (void)KDuctCore_DrawRoutePreview(row->previewKind, drag, drawn, row->usesBasePoint ? 5 : 2,
                                     palette);
    // The builder replaced the previews with the kind's pieces; the new band pair follows them.
    const host::Entity* bandLine = KDuctCore_AppendRubberBand(corrected, snapPoint, drag, palette);
    palette.m_dragBasePoint = corrected;
    // The double-line check shows the piece of the new pair and hides its line, or the reverse.
    const int pair = dragObject.Length() - 2;
    if (bandLine != nullptr && pair >= 0) {
        dragObject.SetEntEnable(pair, palette.m_lineToggle ? 1 : 0);
        dragObject.SetEntEnable(pair + 1, palette.m_lineToggle ? 0 : 1);
    }
    return 0;
}

}  // namespace tarvo::duct::flex::fit_start

int KDuctCore_FitStartFittingToTarget(dragdata* drag, const host::ObjectIdList& routeParts,
                                      CKDuctView& palette, const host::Point3d& snapPoint)
{
    return tarvo::duct::flex::fit_start::FitStartFittingToTargetIn(drag, routeParts, palette,
                                                                   snapPoint);
}
