// The duct height change: a stretch of route pieces, or one picked piece, moves to a new mounting
// height, and every fitting and symbol on the way is reworked so that the route stays continuous
// (level changes built where a moved piece meets one that keeps its height, removed where they
// are no longer needed, risers following). 3D updates are suspended for the whole change and
// refreshed once. Main thread only; never while a drag runs.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// mode 0 moves the stretch listA (route order: pieces and the fittings between them) from the
// height of picked[0] to newHeight; listB holds the parts beside it that keep their height. Any
// other mode moves the picked piece alone (DuctCore_ChangePieceHeight). points is passed on and
// not read. Results: with exactly one piece in listA (mode 0) that of its attribute write (0, or
// -1 without a KX_ATTR record); 1 with nothing done when mode 0 has no picked id; -1 with
// nothing done while a drag runs; else 0. "KX_DUCT_RECONST" is sent once at the end when a riser
// stretch was reworked, the duct palette exists and it is not in section mode.
int DuctCore_ChangeDuctHeight(int mode, double newHeight, host::ObjectIdList picked,
                              std::vector<host::Point3d> points, host::ObjectIdList& listA,
                              host::ObjectIdList& listB);

// The picked piece alone takes newHeight (S401, and SELV where elevations are kept) and the
// fittings at its ends are regenerated for the new level, their pieces refitted. 1 when picked
// is empty (nothing done), else 0. listB may gain the parts the regeneration adjoins.
int DuctCore_ChangePieceHeight(double newHeight, host::ObjectIdList picked,
                               std::vector<host::Point3d> points, host::ObjectIdList& listA,
                               host::ObjectIdList& listB);
