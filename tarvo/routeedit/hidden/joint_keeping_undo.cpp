// The hidden-line undo that redraws a kept-sign route piece between its joints.
#include "tarvo/routeedit/hidden/joint_keeping_undo.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "hostutil/entities.h"
#include "kxcomn/data/layer_names.h"

#include "host/geom/point_vector.h"

#include <vector>

int tarvo::routeedit::UndoHideRedrawnBetweenJoints(host::ObjectId part)
{
    // Route signs are kept when a part is redone (経路記号強制保持 or 単線経路記号 on, as loaded).
    const bool keeping = annotation::RouteSigns().keepRouteSigns;
    const std::vector<host::Point3d> joints =
        keeping ? PartPointsOn(part, KXCONECT_LAYER) : std::vector<host::Point3d>{};
    RoutePieceSnapshot snapshot;
    if (keeping && joints.size() >= 2)
        (void)CollectRouteRun(part, snapshot, nullptr);
    const int result = KxceComn_UndoHide(part);
    if (keeping && joints.size() >= 2) {
        // Redrawn between its joints with its notes; the undone gaps stay undone.
        std::vector<host::Point3d> noGaps;
        RedrawRoutePartBetween(part, joints[0], joints[1], snapshot.origin, snapshot.copies,
                               snapshot.linePoints, noGaps, nullptr, nullptr, nullptr, nullptr);
        (void)ApiComn_BlockRefresh(part);
        PipeComn_UpdateDisplay();
    }
    return result;
}
