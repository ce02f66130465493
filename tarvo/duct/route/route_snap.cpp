// The snap onto a route end.
#include "tarvo/duct/route/route_snap.h"

#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/route/route_preview.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"

#include <string>
#include <vector>

namespace tarvo::duct {

namespace {

// Puts the joint between a dragged segment and the last route object's line at a corrected point
// w, then redraws the drag preview around it. The guards run first and leave the preview
// untouched. After them the route's line and the dragged line go into one point list, from which w
// is computed. The preview text's leading code then selects the junction and the argument layout
// for drawing it.
constexpr int kSnapRouteKind = 2;

// The codes whose preview stands on the located route's line, with its two ends as legs.
bool OnRouteLine(const std::wstring& code)
{
    // Prefix match, so "S" also accepts every code beginning with "SL"; the caller has to test
    // "SL" before asking here.
    for (const wchar_t* prefix : {L"T", L"HTX", L"VT", L"S"})
        if (code.rfind(prefix, 0) == 0)
            return true;
    return false;
}

}  // namespace

int SnapToRouteEnd(dragdata& data, host::ObjectIdList& routeObjects,
                   tarvo::duct::DuctPaletteModel& palette, const host::Point3d& p)
{
    CDrag& drag = *data.drag;
    int lineIndex = -1;
    const host::Line* segment = DuctCore_GetDragLine(&data, &lineIndex);
    // The drag line must be the last preview entity, and routeObjects must be non-empty before
    // back() is called below.
    if (segment == nullptr || lineIndex != drag.Length() - 1 || routeObjects.empty())
        return 0;
    std::wstring text;
    const host::Entity* first = drag.At(0, nullptr, &text);
    wchar_t name[260] = {};
    if (first == nullptr || KxComn_GetEntityByBlockName(first, name) != 0 ||
        std::wstring(name).rfind(L"RB", 0) != 0)
        return 0;
    const host::ObjectId last = routeObjects.back();
    host::Point3d s1;
    host::Point3d s2;
    if (RuleComn_rootPoint(last, s1, s2, false) != 0)
        return 0;
    // Held by value, so nothing after this depends on the segment pointer while the preview is
    // redrawn.
    const host::Point3d lineStart = segment->Start();

    host::Point3d freeEnd;
    host::Point3d connectedEnd;
    const int freeEnds = RuleComn_isRootParts(last, 0, &freeEnd, &connectedEnd, kSnapRouteKind,
                                              nullptr, nullptr, nullptr);
    std::vector<host::Point3d> points;
    host::Intersect mode = host::Intersect::ExtendBoth;
    // The first two points describe the route's line, the last two the dragged one. Exactly 0
    // switches to ExtendArgument; a negative result keeps ExtendBoth with s1 and s2.
    if (freeEnds > 0) {
        points = {connectedEnd, freeEnd, lineStart, p};
    } else {
        points = {s1, s2, lineStart, p};
        if (freeEnds == 0)
            mode = host::Intersect::ExtendArgument;
    }
    host::Point3d w;
    if (RuleComn_getCorrectPoint(static_cast<int>(drag.m_snapAngle), points, p, 2, mode, w) != 0)
        return 0;

    // Text up to the first space: "SL1 X" gives "SL1". Without a space, find returns npos and the
    // whole text is the code.
    const std::wstring code = text.substr(0, text.find(L' '));
    const RouteEndJunction junction = ApplyRouteEndJunction(code, w);
    // A negative kind ends the snap before anything is drawn, though ApplyRouteEndJunction has
    // already run.
    if (junction.previewKind < 0)
        return 0;
    // Visibility is applied again below only if the entity count differs from this one.
    const int before = drag.Length();
    if (code.rfind(L"SL", 0) == 0)
        (void)DuctCore_DrawRoutePreview(junction.previewKind, &drag, p, s1, s2, w, {}, &palette);
    else if (OnRouteLine(code))
        (void)DuctCore_DrawRoutePreview(junction.previewKind, &drag, w, s1, s2, p, {}, &palette);
    else
        (void)DuctCore_DrawRoutePreview(junction.previewKind, &drag, w, lineStart, p, {}, {},
                                        &palette);
    (void)DuctCore_MakeDragLine(w, p, &data, &palette);
    if (palette.m_pDrag != nullptr)
        palette.m_pDrag->SetBasePoint(w);
    if (drag.Length() != before)
        DuctCore_SetDragPieceVisibility(&drag, palette.IsToolCheckOn());
    return 0;
}

}  // namespace tarvo::duct

int DuctCore_SnapToRouteEnd(dragdata* drag, host::ObjectIdList& routeObjects,
                            tarvo::duct::DuctPaletteModel* palette, const host::Point3d& p)
{
    // SnapToRouteEnd dereferences all three without checking, so they are tested here.
    if (drag == nullptr || drag->drag == nullptr || palette == nullptr)
        return 0;
    return tarvo::duct::SnapToRouteEnd(*drag, routeObjects, *palette, p);
}
