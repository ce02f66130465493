// The drag update of one sample chosen by the start part, the tee that a bend becomes, and the
// sizes taken from a picked part.
#include "tarvo/rack/rack_drag_updates.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "tarvo/duct/core/block_insert_point.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_fitting_updaters.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_part_queries.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo/rack/rack_route_kinds.h"
#include "tarvo/rack/rack_route_queries.h"

#include "host/db/entities/line.h"

#include <array>
#include <vector>

namespace tarvo::rack {

namespace {

// Chooses what a drag sample draws from the type of the last picked part and, for a straight piece
// or a bend, from the symbols counted in the preview. RackCore_DragUpdate resets
// palette.shapeChangeMode and the chosen branch sets it before its update routine gets the
// palette. RackCore_DragTeeFromBend and the installed joint preview both draw through
// RackCore_UpdateTeePreview. RackCore_TakeSizesFromPart is a separate entry that copies a part's
// sizes into the shared size state and the panel.
constexpr int kCrossType = 4;

enum ShapeChangeMode { kNoShapeChange = 0, kBranchSide = 1, kSizeChange = 2, kRiserShape = 3 };

// The order of the tests decides mixed previews: a slope wins over everything, and a tee wins over
// an elbow with a size change. With 1 elbow, 1 size change and no tee the second test fails and
// the last one draws the bend with reducer. With none of these symbols nothing is drawn and the
// result is 0.
int DragFromStraightPiece(dragdata& data, CCRackView& palette, const host::Line& dragLine,
                          host::ObjectId piece)
{
    RackPreviewSymbolCounts counts;
    (void)CountRackPreviewSymbols(*data.drag, counts);
    if (counts.slopes > 0)
        return RackCore_DragSlopeFromPiece(data, palette, dragLine, piece);
    if (counts.elbows > 0 && counts.sizeChanges == 0)
        return RackCore_DragBendFromPiece(data, palette, dragLine, piece);
    if (counts.tees > 0) {
        palette.shapeChangeMode = kBranchSide;
        return RackCore_DragTeeFromPiece(data, palette, dragLine, piece);
    }
    if (counts.elbows > 0 && counts.sizeChanges > 0) {
        palette.shapeChangeMode = kSizeChange;
        return RackCore_DragBendReducerFromPiece(data, palette, dragLine, piece);
    }
    return 0;
}

}  // namespace

int RackCore_DragTeeFromBend(dragdata& data, CCRackView& palette, const host::Line& dragLine,
                             host::ObjectId bend)
{
    CDrag* drag = data.drag;
    if (drag == nullptr || drag->Length() < 1)
        return -1;
    std::vector<host::Point3d> connects;
    host::ObjectId id = bend;
    KxComn_GetConnectPoint(id, connects, KXCONECT_LAYER.c_str(), nullptr);
    // The tee preview needs both ends of the bend; connection points past the second are not used.
    if (connects.size() < 2)
        return -1;
    int beam = 0;
    GetRackPanelValues(palette, {&beam});
    host::Point3d centre;
    DuctCore_GetInsertPoint(bend, centre);
    std::vector<host::Point3d> points;
    (void)RackCore_UpdateTeePreview(drag->At(0), beam, centre, connects[0], connects[1],
                                    dragLine.End(), palette.teeCrossToggle ? 1 : 0, points);
    RackCore_RecordSlot(*drag, 0, RackRouteLevel, 1.0);
    return 0;
}

int BuildRackJointPreview(host::Entity*& preview, int girderStyle, const host::Point3d& first,
                          const host::Point3d& insertion, const host::Point3d& second,
                          const host::Point3d& dragPoint, std::vector<host::Point3d>& points,
                          int /*mode*/, bool teeToggle)
{
    // The argument order changes here: the hook passes insertion between the two ends, the updater
    // takes it ahead of them.
    return RackCore_UpdateTeePreview(preview, girderStyle, insertion, first, second, dragPoint,
                                     teeToggle ? 1 : 0, points);
}

void InstallRackJointPreview()
{
    RackJointPreview = &BuildRackJointPreview;
}

int RackCore_DragUpdate(dragdata& data, CCRackView& palette, const host::Line& dragLine,
                        const host::ObjectIdList& picked)
{
    if (picked.empty() || data.drag == nullptr)
        return -1;
    // Reset for each sample, so a mode set by an earlier one does not linger when the branch below
    // sets none.
    palette.shapeChangeMode = kNoShapeChange;
    const host::ObjectId start = picked.back();
    // The results of the update routines are dropped: 0 means only that the start type is handled
    // here, not that something was drawn.
    switch (GetRackPartType(start)) {
        case kEquipmentType:
            (void)RackCore_DragRiseFromEquipment(data, palette, dragLine, start);
            break;
        case kStraightType:
            (void)DragFromStraightPiece(data, palette, dragLine, start);
            break;
        case kBendType: {
            RackPreviewSymbolCounts counts;
            (void)CountRackPreviewSymbols(*data.drag, counts);
            // A bend reacts only to a tee symbol; with any other preview the sample draws nothing
            // and still gives 0.
            if (counts.tees > 0) {
                palette.shapeChangeMode = kBranchSide;
                (void)RackCore_DragTeeFromBend(data, palette, dragLine, start);
            }
            break;
        }
        case kTeeType:
            palette.shapeChangeMode = kBranchSide;
            (void)RackCore_DragCrossFromTee(data, palette, dragLine, start);
            break;
        case kCrossType:
            palette.shapeChangeMode = kBranchSide;
            return -1;
        case kRiserType:
            palette.shapeChangeMode = kRiserShape;
            (void)RackCore_DragFromRiser(data, palette, dragLine, start);
            break;
        default:
            return -1;
    }
    return 0;
}

int RackCore_TakeSizesFromPart(host::ObjectId part, CCRackView& palette)
{
    const int type = GetRackPartType(part);
    int beam = 0;
    std::array<int, 4> widths{}, heights{};
    double level = 0.0;
    (void)GetRackRouteData(part, type, {&beam, &widths, &heights, &level});
    RackTakenRepresentation = beam;
    RackBranchLevel = level;
    int shownWidth = widths[0], shownHeight = heights[0];
    // The two openings of equal width are taken as the run and go to the size state, while the
    // remaining one is shown in the panel. Widths 300, 200, 300 store the first and third sizes
    // and show 200. Only widths are compared, heights follow their index, and the last branch also
    // takes a tee with three different widths, pairing the second and third.
    if (type == kTeeType) {
        const int p1 = widths[0], p2 = widths[1], p3 = widths[2];
        if (p1 == p2) {
            RackCore_SetSizeState(p1, heights[0], p2, heights[1]);
            shownWidth = p3;
            shownHeight = heights[2];
        } else if (p1 == p3) {
            RackCore_SetSizeState(p1, heights[0], p3, heights[2]);
            shownWidth = p2;
            shownHeight = heights[1];
        } else {
            RackCore_SetSizeState(p2, heights[1], p3, heights[2]);
            shownWidth = p1;
            shownHeight = heights[0];
        }
    } else {
        // Any other part has its first size stored for both ends.
        RackCore_SetSizeState(widths[0], heights[0], widths[0], heights[0]);
    }
    SetRackPanelValuesAll(palette, beam, shownWidth, shownHeight, level);
    // 601, 602, 606, 607, 603, 604, 605, 609, 610, 403, 266: non-zero disables.
    const int notStraight = type != kStraightType ? 1 : 0;
    // The values are matched to the controls by position, in the order listed above. A straight
    // part leaves 602, 606, 607, 603, 604 and 605 enabled; a bend leaves only 602, 606 and 607.
    RackSizeControlFlags flags{{1, 0, 0, 0, type == kBendType ? 1 : 0, notStraight, notStraight, 1,
                                1, 1, 1}};
    EnableRouteSizeControls(palette, flags);
    return 0;
}

}  // namespace tarvo::rack
