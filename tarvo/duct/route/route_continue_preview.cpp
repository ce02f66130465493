// The preview kind of the segment update: by the part the route continues from and how the
// palette's values compare with it, the junction the preview builder draws at the segment's
// start, with a new piece preview and rubber line behind it.
#include "tarvo/duct/route/route_continue_steps.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/drag/drag_piece_pair.h"
#include "tarvo/duct/drag/last_part_compare.h"
#include "tarvo/duct/preview/route_preview.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/core/part_classes.h"
#include "tarvo/duct/core/fitting_para_reads.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <optional>

namespace tarvo::duct {
namespace {

// Compared per axis by SamePoint, and twice as wide as kContinuePointTolerance.
constexpr double kAtEndTolerance = 1.0;

// The insertion point of the first preview entity (a line's start).
std::optional<host::Point3d> FirstPreviewPoint(const CDrag& drag)
{
    if (drag.Length() == 0)
        return std::nullopt;
    const host::Entity* first = drag.At(0);
    if (const auto* reference = host::Cast<host::BlockReference>(first))
        return reference->Position();
    if (const auto* line = host::Cast<host::Line>(first))
        return line->Start();
    // For an empty preview or another entity type the caller falls back to the segment's start.
    return std::nullopt;
}

}  // namespace

// The first difference that applies decides, in the order offset, level, shape, size, slope; a
// piece that differs in both level and size is thus drawn by its level.
int ContinuedStraightPieceKind(const DuctRouteState& route,
                               const DuctLastPartComparison& compared, bool baseMoved, bool atEnd,
                               bool rise3d)
{
    const bool sideView = route.SectionStart != 0 && route.PlanView == 0;
    if (route.RiseMode == 1 || route.RiseMode == 2) {
        if (!baseMoved && !atEnd)
            return 1;
        // Mode 1 gives 12 and mode 2 gives 13, the same kinds the slope sign selects at the end.
        return 11 + route.RiseMode;
    }
    const bool moved = baseMoved || atEnd;
    // On a piece with a 3D record a level change is passed over, and shape and size decide
    // instead.
    if (compared.levelChanged != 0 && !rise3d) {
        if (moved) {
            if (sideView)
                return 6;
            if (compared.tooClose != 0 && compared.tooShort == 0)
                return 19;
            // Too short outranks too close: both together give 20, too close alone 19, neither 4.
            return compared.tooShort != 0 ? 20 : 4;
        }
        if (sideView)
            return 1;
        // The new section must lie within the old one's height: old 2000 to 2400 with new 2100 to
        // 2300 gives 7, while a new top of 2500 falls through to the checks below.
        if (tarvo::Settings().rvmCustomer && route.RectangularShape != 0 && route.DragMode == 0 &&
            route.NewBottomLevel >= route.OldBottomLevel && route.OldTopLevel >= route.NewTopLevel)
            return 7;
        if (compared.tooClose != 0)
            return compared.tooShort != 0 ? 22 : 21;
        if (compared.tooShort != 0)
            return 22;
        return compared.shapeChanged == 0 ? 5 : 23;
    }
    // From here on a 3D piece is treated as if the segment left from its end, wherever it really
    // starts.
    if (compared.shapeChanged != 0)
        return moved || rise3d ? 9 : 10;
    if (compared.sizeChanged != 0)
        return moved || rise3d ? 6 : 7;
    if (!moved && !rise3d)
        return 1;
    if (compared.slopeSign == 0 || route.SectionStart != 0)
        return 0;
    return compared.slopeSign < 0 ? 12 : 13;
}

void DrawSegmentPreview(ContinueCall& call, bool baseMoved, int continuationCase)
{
    // Without a last piece or a case, the preview and rubber line stay as they are.
    DuctRouteState& route = DuctEngine().route;
    if (call.pieces->empty() || continuationCase < 0)
        return;
    const host::ObjectId last = call.pieces->back();
    const host::Point3d s = call.lineStart;
    const host::Point3d e = call.rubber->End();
    // The preview may still stand at the old place when the base point has just moved, so p can
    // differ from s.
    const host::Point3d p = FirstPreviewPoint(*call.dragObject).value_or(s);

    DuctLastPartComparison compared;
    (void)DuctCore_CompareWithLastPart(call.drag, *call.pieces, call.palette, compared);

    // -1 leaves the preview untouched, -2 clears it and draws only a new line, and 0 or more is
    // handed to the preview builder.
    int kind = -1;
    host::Point3d joint = p;
    host::Point3d legA = s, legB = e, legC, legD;
    switch (continuationCase) {
    case 0:
        // From equipment: the equipment's preview from the segment's start to the cursor.
        // A moved base point has become the segment's start, so s is the start either way.
        kind = route.PreviewKind;
        joint = s;
        legA = e;
        legB = e;
        break;
    case 1: {
        host::Point3d start, end;
        if (RuleComn_rootPoint(last, start, end, false) != 0)
            return;
        const bool atEnd = SamePoint(p, start, kAtEndTolerance) ||
                           SamePoint(p, end, kAtEndTolerance);
        const bool rise3d = HasRotate3DData(last) == 0;
        // At equal distance the start counts as the near end.
        const bool nearStart = p.DistanceTo(start) <= p.DistanceTo(end);
        const host::Point3d far = nearStart ? end : start;
        kind = ContinuedStraightPieceKind(route, compared, baseMoved, atEnd, rise3d);
        // Both the palette and the route are reset: FollowPaletteRiseMode compares the two, and a
        // mode left in the palette would start the offset again at the next update.
        if (kind == 1 && (route.RiseMode == 1 || route.RiseMode == 2)) {
            call.palette->m_nLevelChange = 0;
            route.RiseActive = 0;
            route.RiseMode = 0;
        }
        if (kind == 1 || kind == 5 || kind == 7 || kind == 10 || kind == 21 || kind == 22 ||
            kind == 23) {
            // A junction on the piece: the run's two ends and the branch.
            legA = start;
            legB = e;
            legC = end;
        } else {
            // The segment leaves from an end, so the run comes from the piece's other end through
            // the joint to the cursor; legC and legD stay unset.
            legA = far;
            legB = e;
        }
        break;
    }
    case 2:
        // A change of shape alone clears the preview and a change of size alone gives 7; a level
        // change, both together or no change at all give 2.
        kind = compared.levelChanged != 0                                  ? 2
               : compared.shapeChanged != 0 && compared.sizeChanged == 0 ? -2
               : compared.sizeChanged != 0 && compared.shapeChanged == 0 ? 7
                                                                           : 2;
        break;
    case 3:
        // Only a change of size by itself gives 8.
        kind = compared.levelChanged != 0 || compared.shapeChanged != 0 ||
                       compared.sizeChanged == 0
                   ? 3
                   : 8;
        break;
    case 5:
        kind = route.DetailKindMode != 0 ? 18 : -1;
        break;
    default:
        break;
    }
    if (kind == -1)
        return;
    if (kind >= 0)
        (void)DuctCore_DrawRoutePreview(kind, call.dragObject, joint, legA, legB, legC, legD,
                                        call.palette);
    else
        call.dragObject->RemoveAll(1);
    // UpdateSegment goes on to use call.rubber after this call, so it has to point at the line
    // just made.
    if (host::Line* line = DuctCore_MakeDragLine(s, e, call.drag, call.palette))
        call.rubber = line;
}

}  // namespace tarvo::duct
