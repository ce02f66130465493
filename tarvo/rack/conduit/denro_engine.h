// The conduit route engine: the points picked in the KX_MAKE_DENRO drag turned into conduit
// pieces (route-mark blocks "RTM" stretched along each segment), cross joints ("RBC") where two
// pieces meet at a right angle, pieces lengthened when a segment runs on in their direction, and
// routes started from or ended on existing parts. The conduit palette hands the drag's
// notifications to the call-back list and the undo keyword to UndoDenroPiece. Module-wide state,
// one route at a time; main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

class CDenroView;
class CDrag;
struct dragdata;

namespace host {
class Entity;
class Line;
}  // namespace host

namespace tarvo::rack::conduit {

// A route call-back: (drag record, route parts, palette, mode 0 moved / 1 accepted). 0 the drag
// goes on; 1 the route is finished (accepted) or there was nothing to do (moved).
using DenroCallback = int (*)(dragdata& drag, host::ObjectIdList& parts, CDenroView& palette,
                              int mode);
std::vector<DenroCallback>& DenroCallbacks();

// The call-back list holding DenroFirstPoint; the display factor from the drawing scale, also
// given to the route rules.
void DenroEngineSetup();
double DenroEngineDisplayFactor();
// Back to the state at load.
void ResetDenroEngine();

int DenroFirstPoint(dragdata& drag, host::ObjectIdList& parts, CDenroView& palette, int mode);
int DenroNextPoint(dragdata& drag, host::ObjectIdList& parts, CDenroView& palette, int mode);
// The drag's undo keyword: the last committed piece taken back.
void UndoDenroPiece(dragdata& drag, CDenroView& palette);

// The piece maker the route rules call whenever a conduit piece is rebuilt between new ends.
// Always 0; newId stays null when nothing could be made.
int MakeDenroPiece(host::ObjectId oldPiece, host::Line* line, host::Point3d a, host::Point3d b,
                   host::ObjectId* newId, double* length);

// A picked conduit's settings (division, usage, material, height, size, layer and display) taken
// into the palette; 0 accepted (kind 0 or 1), -1 refused.
int AdoptPickedDenro(host::ObjectId part, CDenroView& palette);

// Conduit kinds by part name (see DenroPartKindOfName).
int GetDenroPartKind(host::ObjectId part);
int GetDenroPartKindOfEntity(const host::Entity& entity);

// Internal steps shared by the engine's files.
namespace engine {

inline constexpr int kDenroPieceKind = 1;      // GetDenroPartKind of a route piece
inline constexpr int kDenroEquipmentKind = 0;  // and of equipment
inline constexpr int kDenroRouteKind = 1;      // the route kind of conduit groups and rules
inline constexpr double kDenroSamePoint = 0.5;
inline constexpr wchar_t kDenroRouteMarkPrefix[] = L"RTM";

// The point in plan (z 0).
inline host::Point3d FlatPoint(const host::Point3d& p)
{
    return host::Point3d(p.x, p.y, 0.0);
}

// The part name of a placed part or an open entity (KX_ELEMENT, else the block name); empty for
// anything else.
std::wstring DenroPartName(host::ObjectId part);
std::wstring DenroPartName(const host::Entity& entity);

// The pending piece (an existing piece the segment is snapped to) and the current route group.
host::ObjectId& PendingPiece();
host::ObjectId& CurrentRouteGroup();

// The preview of one segment a-b: the route-mark block of the current size when it has a
// drawing, else a line, then a line; returns that line (owned by the drag).
host::Line* MakeDenroSegmentPreview(const host::Point3d& a, const host::Point3d& b, CDrag& drag,
                                    CDenroView& palette);
// Every preview removed and the cross joint placed at p (left out when it has no table or
// drawing); with the segment, then MakeDenroSegmentPreview(p, p) and its line.
host::Line* MakeDenroJointPreview(const host::Point3d& p, CDrag& drag, CDenroView& palette,
                                  bool withSegment);
// The joint shown, turned with the line, only where the line (or the other piece) meets the last
// piece of the route at a right angle.
void AlignDenroJoint(CDrag& drag, const host::Line& line, const host::ObjectIdList& parts,
                     host::ObjectId otherPiece);
// The enabled previews not yet in the drawing committed in order; the previews removed after.
void CommitDenroPieces(CDrag& drag, host::ObjectIdList& parts, CDenroView& palette,
                       host::ObjectId otherPiece);
// The cross-joint table of the palette's joint folder below the route-parts index; empty when
// there is none.
std::wstring DenroJointTable(const CDenroView& palette);
// The ends of a route piece; false when it has none.
bool DenroPieceEnds(host::ObjectId piece, host::Point3d& a, host::Point3d& b);
// The last preview entity as a line; null when it is none.
host::Line* LastPreviewLine(CDrag& drag);
// The id replaced in a list, where it stands.
void ReplaceInList(host::ObjectIdList& list, host::ObjectId old, host::ObjectId made);
void RemoveFromList(host::ObjectIdList& list, host::ObjectId id);

}  // namespace engine

}  // namespace tarvo::rack::conduit
