// The route pieces one host command touches, grouped by route kind, so that the end-of-command
// processing can find and reconnect the pieces that lay next to them; the search for linked
// objects whose connection line crosses a group's outline; and the name of the command in
// progress as the editor reactor records it. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

// The pieces of one route kind within one command.
struct ModifiedPieceGroup {
    int kind = 0;  // the route kind the caller passed (field 0 of the pieces' KX_LINK)
    // Per added piece, a copy of its connection points, in the order of adding.
    std::vector<std::unique_ptr<std::vector<host::Point3d>>> connectPointSets;
    host::Extents3d extents;  // union of the added pieces' extents
    host::ObjectIdList ids;   // the added pieces, in the order of adding
    int lastIsRoutePiece = -1;  // 1 when the last added piece's part name begins "RT", else -1
    std::vector<host::Point3d> outline;       // the last added piece's outline
    std::vector<unsigned> routePieceFlags;    // per added piece, its lastIsRoutePiece
};

// The groups of the command in progress, at most one per kind, in the order of creation. The
// editor reactor fills them; the end-of-command processing consumes and empties them.
std::vector<std::unique_ptr<ModifiedPieceGroup>>& ModifiedPieceGroups();

// Adds the open route piece to the group of its kind (creating and appending the group when
// there is none) and returns that group.
ModifiedPieceGroup& AddModifiedPiece(const host::Entity& piece, int kind);

// Fills result with the linked objects (KX_LINK or KX_ATTR data) that a box selection between
// the corners finds and that count as crossing the closed outline: every object that is not a
// route piece, and every route piece with at least two connection points whose segment from the
// first to the second crosses an edge of the outline (edge k joins point k and k + 1, the last
// joins the last point and the first; segments in the XY plane, not extended). Nothing is
// selected for an empty outline. The outline is released (emptied). True when result is not
// empty.
bool FindCrossingLinkedObjects(const host::Point3d& minCorner, const host::Point3d& maxCorner,
                               std::vector<host::Point3d>& outline, host::ObjectIdList& result);

// A copy of the recorded command name.
std::wstring GetCurrentCmdName();
// Replaces the recorded command name.
void SetCurrentCmdName(const std::wstring& name);

namespace tarvo {

// Forgets the groups and the command name; for the unload and for tests.
void ResetModifiedPieces();

}  // namespace tarvo
