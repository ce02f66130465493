// Repairs of route pieces and equipment after host commands changed them (joined riser symbols
// become one, a stretched piece gets its hidden-line rectangle back, mirrored equipment is
// rewritten so that it is no longer mirrored) and a few small routines the double-click editing
// and the route engines share. Attribute IDs are those of the KX_ATTR record. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string_view>

// Whether B and C continue the line P-A in one direction or the other: with a point tolerance of
// 0.5 and whole-degree directions folded below 180, (B equals P or P->B runs along P->A) and
// (C equals A or A->C runs along P->A).
bool AreAlignedExtensions(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b,
                          const host::Point3d& c);

// Gives the kept riser symbol the height range covering both symbols (S401 the start height,
// S304 the vertical extent, "+n" rising or "-n" falling), writes its KX_ATTR record back and
// notes it as changed for the 3D view. Symbols that cannot be read count with empty values.
void MergeRiserHeights(host::ObjectId kept, host::ObjectId absorbed);
// MergeRiserHeights, then the absorbed symbol is erased with its route group membership.
void JoinRiserSymbols(host::ObjectId kept, host::ObjectId absorbed);

// Puts back the hidden-line rectangle of a stretched route piece: when exactly one of its two
// connection points still lies on its end edge of the four-vertex polyline on the hidden-line
// layer (first point on the edge of vertices 0-3, second on 1-2, tolerance 0.1), the other edge
// is rebuilt parallel to it through the other connection point. Definition coordinates;
// nothing happens otherwise.
void RepairHideRectangle(host::ObjectId piece);

// Rewrites a block reference with a negative X scale (mirrored equipment) so that it has scale
// (|Sx|, |Sx|, |Sx|), rotation 0 and the same look: its definition (its own first, when others
// share it) takes the members as the reference showed them, texts reading forwards again.
// -1 when it cannot be opened for write, 1 when it is not mirrored, 0 when rewritten.
int NormaliseMirroredEquipment(host::ObjectId reference);
// NormaliseMirroredEquipment for equipment (part names beginning "KK"); others are left alone.
void NormaliseIfEquipment(host::ObjectId id);

// Whether the text is exactly the one character c.
bool IsSingleCharacter(std::wstring_view text, wchar_t c);

// What the double-click editing recorded for the automatic modify commands.
struct AutoModifyParam {
    host::ObjectId route;
    host::ObjectId annotation;
    host::Point3d point;
    int mode = 0;  // the annotation kind: 1-3 route texts, 4-5 wire sizes, 6 route signs
};
// Records the parameters the automatic modify commands read.
void SetAutoModifyParam(host::ObjectId route, host::ObjectId annotation, const host::Point3d& point,
                        int mode);
const AutoModifyParam& GetAutoModifyParam();

// Sends the automatic modify command of the recorded annotation kind (1-3 KX_ANNO_AUTOMODIFY,
// 4-5 KX_JOSU_AUTOMODIFY, 6 KX_SIGN_AUTOMODIFY; nothing for other kinds), Escape first, with
// activation.
void SendAutoModifyCommand();

// Whether the entity carries "VCS" extended data while the plug-in "WPDraw.arx" is loaded; the
// module is looked for once per run.
bool IsWPDrawVcsEntity(const host::Entity& entity);

namespace tarvo {

// Forgets the automatic modify parameters and the module look-up; for the unload and for tests.
void ResetRoutePieceRepairs();

}  // namespace tarvo
