// The riser a flexible-duct route may end in, built when the drag ends with the request the
// drag menu stored in the palette (1 downward, 2 upward, 3 and more branch risers).
#pragma once

#include "host/db/ids.h"

#include <memory>
#include <string>

class CKDuctPaletteWindow;

namespace host {
class BlockReference;
}

namespace tarvo::flexduct {

// The riser pattern number of a use: the field after the one equal to use (ignoring case) in
// "<standard parts>\経路\vez配管\用途立管模様.sus"; 0 when there is none.
int KDuctCore_GetRiserPatternNo(const std::wstring& use);

// The riser symbol of a vertical piece at the origin: the stand block with the pattern of the
// part code, rectangular by size1 along x and size2, round by half the diameter (always at duct
// size); line weight 0.15 mm. 0 with out set; -1 with out null when nothing was built.
int KDuctCore_MakeStandSymbol(std::unique_ptr<host::BlockReference>& out, int rect,
                              const std::wstring& code, int doubleLine, double size1,
                              double size2, double diameter);

// The riser at the end of the route's last piece: the vertical elbow of a downward (1) or
// upward (2) riser, or the riser tee of a branch riser (3 and more, turned by the route's
// direction in double line), built with the engine's fitting flag on, its sizes those of the last
// piece, and in part-type mode 1, its stub marks styled (KDuctCore_MoveStubMembers), its KX_LINK,
// KX_ATTR (the palette's choice in its joint table's record, WriteFlexAttributes) and KX_DUCTPARA
// written; the riser's vertical piece
// (KDuctCore_MakeStandSymbol) at it, turned by the riser's angle: its short KX_LINK, the last
// piece's KX_ATTR with S401 at the fitting's level and S304 "-" (down) or "+" (up), and its
// KX_DUCTPARA (W1 and H1 the fitting's H1 and W1; a fitting without sizes in its parameters has
// the last piece's S121, S122 and S120). A branch riser has a second piece running down, and on a
// rectangular route fitted straight on (shape index 0) its first piece is at "4000" with S304
// "-5200". All join the last piece's route group and the route list; the last piece is cut back
// to the fitting (its rebuild takes its place in the list); the new parts get their hidden lines
// and 3D models and go to the route core's drawing step with the engine's riser-end mark set.
// Without a fitting the pieces are built alone at level 0 with turn angle 0; the last piece stays.
// The engine's sizes and fitting flag are as they were afterwards. Nothing unless a riser is
// requested and the last piece is straight; the request is cleared in every case. The fitting
// made, else null.
host::ObjectId BuildFlexRiserEnd(CKDuctPaletteWindow& palette);

// After the route drag: the riser end (BuildFlexRiserEnd), then, for a route Escape ended, its
// pieces finished (KDuctCore_FinishDrawnPieces over the route list, the riser end's parts in it).
// The fitting made, else null.
host::ObjectId FinishFlexRouteAfterDrag(CKDuctPaletteWindow& palette);

}  // namespace tarvo::flexduct
