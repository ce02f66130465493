// How a picked route symbol sits in its route and where the edit pulls it, and the plane
// geometry that places fittings and parts on the dragged line. Lines are a point and a second
// point 100 units away in a direction; angles are plan degrees. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

// Sets the symbol edit up: 1 the symbol ends one route piece (point moved onto the picked line
// of the symbol and then onto the piece's axis; symbolPoint and symbolTargetOffset set); 2 it
// sits between two pieces in line (point becomes the symbol's position, symbolPoint the piece
// end or symbol position nearest the base point, following the offset between the pieces'
// axes); other values: not editable this way (0 no piece, 3 or more, -1 a locked layer or two
// pieces at an angle).
int SetUpSymbolEdit(host::ObjectId group, host::ObjectId picked, host::ObjectId symbol,
                    host::Point3d& point);

// position = the symbol's insertion point; point moves onto the picked line of the symbol's
// block, where the line from the block's origin towards it meets that line (onto the position
// when the picked entity is no line of the block). 0; -1 when the symbol or its definition
// cannot be opened (0 with nothing set for an entity that is no block reference).
int GetPickedSubLinePoint(host::ObjectId picked, host::ObjectId symbol, host::Point3d& position,
                          host::Point3d& point);

// The point moves to its foot on the piece's axis (first two connection points); unchanged when
// the piece has fewer.
void ProjectOntoPieceAxis(host::ObjectId piece, host::Point3d& point);

// The part's position minus its foot on the piece's axis (whole-degree direction); offset is not
// written when the piece has fewer than two connection points.
void GetOffsetFromPieceAxis(host::ObjectId piece, host::ObjectId part, host::Vector3d& offset);

// The foot of point on the line through the fitting's far end (its second connection point when
// the piece meets it at point 0, else its first) parallel to the piece; not written unless both
// have two connection points.
void GetFootOnFittingEndParallel(int meetingPoint, host::ObjectId piece, host::ObjectId fitting,
                                 const host::Point3d& point, host::Point3d& foot);

// The distance between the fitting's axis line (through its position along the piece) and the
// parallel through point, measured across at the piece end nearer the fitting; corner = the
// fitting's axis point there. 0.0, nothing written, when the piece has fewer than two points.
double GetFittingAxisGap(host::ObjectId piece, host::ObjectId fitting, const host::Point3d& point,
                         host::Point3d& corner);

// Slides a fitting (or moving piece) along its normal onto the line through dragPoint + offset
// along its own direction: point1 its new position, point2 its second connection point there,
// position its position before, angleDeg its direction. Editing equipment (picked route kind 0)
// the line is shifted so that the picked part's connection point nearest the base point lands on
// it. 0, or -1 when the fitting cannot be read or the lines do not meet.
int PlaceFittingOnDragLine(const host::Point3d& dragPoint, host::ObjectId fitting,
                           host::Point3d& position, host::Point3d& point1, host::Point3d& point2,
                           double& angleDeg, const host::Vector3d& offset);

// Slides a moved part along its own direction b until it meets the dragged line through
// dragPoint + offset at a: newPosition. type 2 takes dragPoint + offset as it is; type 1 with the
// flag keeps the part where it is. A part butted against the edit's anchor part keeps touching
// it (dragPoint becomes the butted point). position = the part's position. 0, or -1 when the part
// cannot be read or the lines do not meet.
int PlacePartOnDragLine(host::Point3d& dragPoint, double a, double b, host::ObjectId part,
                        host::Point3d& position, host::Point3d& newPosition,
                        const host::Vector3d& offset, int type, bool flag);

// The geometry of the two placements with everything read already: the fitting at s (second
// point q, direction f) slid along its normal onto the line through `through` at f; a part at s
// slid at b onto the line through `through` at a (along the normal when b runs along a). 0, or
// -1 when the lines do not meet.
int PlaceOnDragLine(const host::Point3d& s, const host::Point3d& q, double f,
                    const host::Point3d& through, host::Point3d& point1, host::Point3d& point2);
int SlideOntoDragLine(const host::Point3d& s, double a, double b, const host::Point3d& through,
                      host::Point3d& newPosition);
// Editing equipment (picked route kind 0): the X and Y of the picked part's connection point
// nearest the base point minus its position, which the placements take off the dragged line;
// false otherwise.
bool EquipmentPickShift(host::Vector3d& shift);

}  // namespace tarvo::routeedit
