// Drag-time updates of the rack preview: the start and current sizes of the engine state, the
// record of what a preview slot will be committed as, and the fittings that join a new route to
// the part it starts on (bend, bend with size change, tee, slope set, rise from equipment, the
// continuation of a riser, the 3-way branch at a tee). Each update reshapes the preview entities
// of its slots for the current drag line and records the slots; a slot the drag has no entity
// for is left alone. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CCRackView;
class CDrag;
struct dragdata;

namespace host {
class Entity;
class Line;
}

namespace tarvo::rack {

// The start size (W1, H1: the part the route starts from) and the current size (W2, H2).
void RackCore_GetSizeState(int& w1, int& h1, int& w2, int& h2);
void RackCore_SetSizeState(int w1, int h1, int w2, int h2);

// Slot n (0 to 3) of the preview takes the generator record, the current part code, the level and
// the vertical extent (1 for ordinary fittings, the height of vertical parts); preview entity n
// takes the current part table as its text. A slot out of range changes nothing.
void RackCore_RecordSlot(CDrag& drag, int slot, double level, double extent);

// The bend in preview slot 0 at the drag start, between the start piece's far end and the current
// point, with the palette's slope values (a sloping bend along the piece is the free-connection
// elbow at the slope angle; at a corner it falls back to the palette's bend row). In a section
// drawing a bend other than 90 ± 1 degrees takes bend kind and representation 2 and is named
// "RB45L", a right one "RBL"; in a plan the free-connection table names it "RB45L". A drag along
// the piece hides the bend, except in a plan with bend kind 2 or more. 0; -1 when the drag has no
// slot 0 or the piece's axis cannot be read.
int RackCore_DragBendFromPiece(dragdata& drag, CCRackView& palette, const host::Line& dragLine,
                               host::ObjectId piece);

// The same bend drawn for the start size (slot 0, shown only when the drag leaves the piece's
// direction) and the size change (slot 1, always shown) at the bend's second end, or at the drag
// start along the piece, turned to the drag direction. 0; -1 as the bend.
int RackCore_DragBendReducerFromPiece(dragdata& drag, CCRackView& palette,
                                      const host::Line& dragLine, host::ObjectId piece);

// The tee in slot 0 at the drag start, its arms toward the piece's two axis points and the
// current point. 0; -1 without slot 0 or the piece's axis.
int RackCore_DragTeeFromPiece(dragdata& drag, CCRackView& palette, const host::Line& dragLine,
                              host::ObjectId piece);

// The slope set from a straight piece: the bend at the drag start (slot 0, only when the drag
// leaves the piece's line) at the start level, the vertical elbow toward the piece (slot 1, start
// level), the riser section at the slope start (slot 2, start level, extent the level
// difference) and the vertical elbow toward the current point (slot 3, current level). Rising:
// inside elbow in slot 1 and outside in slot 3; falling the other way round. 0; -1 without four
// preview entities or the piece's axis.
int RackCore_DragSlopeFromPiece(dragdata& drag, CCRackView& palette, const host::Line& dragLine,
                                host::ObjectId piece);

// A rise from equipment: the free-connection elbow symbol in slot 1 (representation 6 rising, 4
// falling) and the riser section in slot 0, both turned to the drag direction and shown only
// while the palette's equipment riser is on; the preview texts stay. 0; -1 without two entities.
int RackCore_DragRiseFromEquipment(dragdata& drag, CCRackView& palette,
                                   const host::Line& dragLine, host::ObjectId equipment);

// A route going on from a riser: the vertical elbow at the riser's insertion point toward the
// current point in slot 1 (inside while the palette's riser direction is down, else outside) and
// the riser section there in slot 0. When the first picked object is a riser, slot 0 takes its
// layer and colour, and its level and extent from the riser's S401 and S304 (a negative S304
// reaches down from S401); else it goes on the riser layer at the start level. 0; -1 without two
// entities.
int RackCore_DragFromRiser(dragdata& drag, CCRackView& palette, const host::Line& dragLine,
                           host::ObjectId riser);

// The 3-way branch in slot 0 at the tee's insertion point: three arms toward the tee's connection
// points, the fourth toward the drag's base point. 0; -1 without slot 0 or with a tee of fewer
// than three connection points.
int RackCore_DragCrossFromTee(dragdata& drag, CCRackView& palette, const host::Line& dragLine,
                              host::ObjectId tee);

// A route going on from a bend: the tee that the bend becomes, in slot 0 at the bend's insertion
// point, its arms toward the bend's two connection points and the current point. 0; -1 without
// slot 0 or with a bend of fewer than two connection points.
int RackCore_DragTeeFromBend(dragdata& drag, CCRackView& palette, const host::Line& dragLine,
                             host::ObjectId bend);

// The rack engine's joint builder (RackJointPreview): the tee a picked bend becomes, at its
// insertion point with arms toward its two connection points and the drag point; the preview
// entity stays the same. 0, or -1 as the tee updater.
int BuildRackJointPreview(host::Entity*& preview, int girderStyle, const host::Point3d& first,
                          const host::Point3d& insertion, const host::Point3d& second,
                          const host::Point3d& dragPoint, std::vector<host::Point3d>& points,
                          int mode, bool teeToggle);
// Installs BuildRackJointPreview as the joint builder; the plug-in's load calls it.
void InstallRackJointPreview();

// The drag update of one sample, by the type of the start part (the last picked id): equipment
// rises, a straight piece gets the slope set, the bend, the tee or the bend with size change the
// preview holds, a bend with a tee in the preview turns into the tee, a tee into the 3-way
// branch, a riser goes on; the palette's shape-change mode follows (1 branch side, 2 size change,
// 3 riser, else 0). 0 when the preview was updated; -1 without picked ids, from a cross or
// another part, when the route cannot continue there (the preview stays as it was).
int RackCore_DragUpdate(dragdata& drag, CCRackView& palette, const host::Line& dragLine,
                        const host::ObjectIdList& picked);

// The sizes of a picked part into the engine state and the palette: the start level becomes the
// part's level; a tee's start, current and shown sizes come from the port pair that matches,
// other parts give their width and height to all three. The palette's beam representation,
// size and level follow and its size controls are enabled by the part type. 0.
int RackCore_TakeSizesFromPart(host::ObjectId part, CCRackView& palette);

// The largest distance of the inside vertical elbow's connection points from its origin, for the
// beam representation and the current sizes; 0 when the generator gives none.
double RackCore_InsideElbowReach(int beamRepresentation);

}  // namespace tarvo::rack
