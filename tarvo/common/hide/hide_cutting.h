// Cutting a part under a cover: the lower part's block definition is clipped against the cover's
// outline widened by a gap; the uncut entities go to the recover layer so that the cut can be
// undone, and the pieces are written back. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

struct KXGroup;

// Cuts the lower part under the cover outline (a group of the caller's). The gap starts from
// gap and follows the block names when coverPart is given. Cut points of the pieces go to
// cutPoints when given. 0 a cut was made (also when the lower part is exempt, PMSK "0", or its
// layer is locked: nothing changes then), -2 the cover does not touch the lower part, -1
// otherwise (no outline of the lower part among them).
int KxceComn_MakeHideLines(const KXGroup* coverOutline, host::ObjectId lowerPart,
                           host::ObjectId coverPart, std::vector<host::Point3d>* cutPoints,
                           double gap);
// Cuts the lower part under the cover's "_KX_HIDE" members (a single-line route piece without
// them: the line between its first two connection points). With retry, equipment that does not
// touch a route piece is tried again with its "_KX_SUBHIDE" members. The result of
// KxceComn_MakeHideLines; -1 when the cover has no usable outline.
int KxceComn_HideUnderObject(host::ObjectId cover, host::ObjectId lowerPart,
                             std::vector<host::Point3d>* cutPoints, bool retry);
// Cuts the lower part of a decided pair under the upper one, choosing the cover outline and gap:
// equipment covers wiring and, with [ｵﾌﾟｼｮﾝ] DENRO_KIKI, conduits; equipment not joined to the
// route part uses its "_KX_SUBHIDE" members with the gap of the route part's line kind; a wiring
// symbol not joined to its wire leaves the single-line gap. Nothing for wiring against cable rack.
void KxceComn_HidePair(host::ObjectId upper, host::ObjectId lower,
                       std::vector<host::Point3d>* cutPoints);
// The hide marks at the cut points of a wiring route piece cut under another route piece, drawn
// by the mark drawer the plug-in's load sets (the hidden-line marks, which sit above this
// folder); nothing is drawn while none is set. points is emptied either way.
void DrawHideMarkIfEnabled(host::ObjectId part, std::vector<host::Point3d>& points);
namespace tarvo {
using HideMarkDrawer = void (*)(host::ObjectId part, std::vector<host::Point3d>& points);
// Sets the drawer DrawHideMarkIfEnabled hands to; null clears it.
void SetHideMarkDrawer(HideMarkDrawer drawer);
}  // namespace tarvo
// 1 when the two parts share a connection point (within 1 drawing unit; symbols and fittings
// also by their insertion point); -1 when both have two connection points, one of the other
// part's lies on the route piece's line and the direction from the other part's insertion point
// to one of its points runs along the piece (within a degree, either way); 0 otherwise.
int KxceComn_ArePartsJoined(host::ObjectId first, host::ObjectId second, int firstKind,
                            int secondKind);
// Whether the route piece touches or enters the equipment: a connection point of the equipment
// lies within 1 unit of a connection or length point of the route piece, or one of those lies
// inside the equipment's cover outline.
bool KxceComn_IsRouteAtEquipment(host::ObjectId equipment, host::ObjectId routePiece);

namespace tarvo {

// The part name of a reference (KX_ELEMENT of its block, else the block name); empty when it
// cannot be read.
std::wstring HidePartName(host::ObjectId reference);
// The points of a part's members on layer (point entities and line starts), in drawing
// coordinates.
std::vector<host::Point3d> PartPointsOn(host::ObjectId reference, const std::wstring& layer);

}  // namespace tarvo
