// Small moves of preview entities shared by the fitting placements: a candidate is brought back
// to its block's own frame (its position kept aside), turned and mirrored there, then put at a
// position with the drag's display scale. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CDrag;
class CPipeView;
namespace host {
class BlockReference;
class Entity;
}  // namespace host

namespace tarvo::pipe {

// The block reference at index of the preview set; null for another entity or index.
host::BlockReference* PreviewBlock(CDrag& set, int index);
// The part name (the element name of its block) of the entity at index; empty for none.
std::wstring PreviewPartName(CDrag& set, int index);
// The part name of an entity or of a part in the drawing; empty for none.
std::wstring EntityPartName(const host::Entity& entity);
std::wstring PartNameOfId(host::ObjectId part);
// The tag and the rest of the entity's preview text.
std::wstring PreviewTag(CDrag& set, int index);
std::wstring PreviewRest(CDrag& set, int index);
// Whether the set holds an entity tagged tag.
bool HasTag(CDrag& set, const wchar_t* tag);

// Undoes the reference's block transform (position origin, no turn, scale 1); the old position.
host::Point3d ClearBlockTransform(host::BlockReference& reference);
// Turns the reference by angle about its own position.
void TurnInPlace(host::BlockReference& reference, double angle);
// Mirrors the reference about the line through its position in direction angle, position kept.
void MirrorInPlace(host::BlockReference& reference, double angle);
// Puts the reference at position with the uniform scale (a mirror kept).
void Settle(host::BlockReference& reference, const host::Point3d& position, double scale);
// Undo the transform, turn by angle, settle at the old position with the display scale.
void ReorientBlockRef(host::BlockReference& reference, double angle);

// A degree value cut to two decimals ("%.2lf" printed and read back).
double Cut2(double degrees);
// The direction a->b in degrees, cut to two decimals, in [0, 360).
double Degrees2(const host::Point3d& a, const host::Point3d& b);
// The direction a->b in whole degrees, reduced by 180 when above 179.
int LineDegrees(const host::Point3d& a, const host::Point3d& b);

// Shows the visible tags and hides the other tagged candidates.
void ShowTags(CDrag& set, host::StringList& tags);
// The palette's fitting-suspension flag: while it is set the placements show no fitting. False
// without a palette.
bool FittingsSuspended(CPipeView* palette);
// The palette's joint-direction check box (277, "継手方向"), false without a palette.
bool JointDirectionChecked(CPipeView* palette);
// The two ends of a route piece (its route line); false when it is none.
bool RoutePieceEnds(host::ObjectId piece, host::Point3d& a, host::Point3d& b);

// Fits the route-mark block of the preview to the line start-end. The block is stretched along
// its own x axis and only the reference is turned: the commit makes its piece from the same
// block and stretches and turns it once more, which needs the block laid along x. Nothing for a
// line of 0.5 or less (a block stretched to nothing could not be stretched again). 0; -1 when
// the block cannot be stretched.
int FitPreviewRouteMark(host::BlockReference& mark, const host::Point3d& start,
                        const host::Point3d& end);

}  // namespace tarvo::pipe
