// The conduit drag's undo keyword: the last committed piece erased, the joints before it too,
// and the piece before them pulled back to where the last joint stood.
#include "tarvo/rack/conduit/denro_engine.h"
#include "tarvo/rack/conduit/denro_view.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/change_queue_3d.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/entities/line.h"

namespace tarvo::rack::conduit {
namespace {

using namespace engine;


// The part erased with its hidden lines redone, and out of both lists; its position.
host::Point3d TakeBackDenroPart(host::ObjectId part, CDenroView& palette)
{
    const host::Point3d at = RuleComn_getInsertPos(part);
    KxceComn_RehideRoutes(part);
    (void)RuleComn_eraseAll(part);
    RemoveFromList(palette.m_undoIds, part);
    RemoveFromList(palette.m_ids, part);
    return host::Point3d(at.x, at.y, 0.0);
}

void RestartDenroAt(CDrag& drag, CDenroView& palette, const host::Point3d& p)
{
    drag.RemoveAll(1);
    (void)MakeDenroSegmentPreview(p, p, drag, palette);
    drag.SetBasePoint(p);
}

}  // namespace

void UndoDenroPiece(dragdata& drag, CDenroView& palette)
{
    host::ObjectIdList& undo = palette.m_undoIds;
    if (drag.drag == nullptr || undo.empty() || GetDenroPartKind(undo.back()) != kDenroPieceKind)
        return;
    CDrag& set = *drag.drag;
    host::Point3d p = TakeBackDenroPart(undo.back(), palette);
    if (undo.empty()) {
        RestartDenroAt(set, palette, p);
        return;
    }
    // A piece before it: the drag goes on from where it is.
    if (GetDenroPartKind(undo.back()) == kDenroPieceKind)
        return;
    while (!undo.empty() && GetDenroPartKind(undo.back()) != kDenroPieceKind)
        p = TakeBackDenroPart(undo.back(), palette);
    if (undo.empty()) {
        RestartDenroAt(set, palette, p);
        return;
    }
    const host::ObjectId piece = undo.back();
    host::Point3d a, b;
    if (!DenroPieceEnds(piece, a, b))
        return;
    const host::Point3d moved = a.DistanceTo(p) < b.DistanceTo(p) ? a : b;
    const host::ObjectId rebuilt =
        RuleComn_rootMerge(&MakeDenroPiece, piece, moved, p, 1, kDenroRouteKind);
    if (rebuilt.IsNull())
        return;
    KxceComn_Draw3D(rebuilt, 2, 1);
    ReplaceInList(undo, piece, rebuilt);
    ReplaceInList(palette.m_ids, piece, rebuilt);
    (void)AdoptPickedDenro(rebuilt, palette);
    (void)MakeDenroJointPreview(p, set, palette, true);
    set.SetBasePoint(p);
}

}  // namespace tarvo::rack::conduit
