// The box-route drawing: KX_MAKE_BOX runs a drag owned by the box-route palette in which every
// picked point places a pit and, from the second point on, the sloped pipe from the previous
// pit; the palette hands the drag's notifications here. Main thread only.
#pragma once

#include "host/geom/point_vector.h"
#include "host/db/ids.h"
#include "host/ui/message.h"

class CBoxView;
class CDrag;
struct dragdata;

namespace host {
class Line;
}  // namespace host

namespace tarvo::rack::box {

// A pit preview of the palette's pit drawing at point, turned to the pit angle edit (271), tagged
// "<tag> <pit size table>" ("KV" the pit following the cursor, "KF" a pit on an existing pipe),
// appended (index -1) or inserted at index. 0; -1 when the palette settings give no pit drawing;
// -2 when its block cannot be made (message 1025 shown).
int AddBoxPitPreview(CBoxView& palette, CDrag& drag, const host::Point3d& point,
                     const wchar_t* tag, int index);
// A pipe preview line start-end tagged "RT <kind table>", appended; returns it (the drag owns it).
host::Line* AddBoxPipePreview(CBoxView& palette, CDrag& drag, const host::Point3d& start,
                              const host::Point3d& end);

// The library's current colour, layer, line weight and linetype taken from the drawing's, so
// the route and its previews start with what the drawing has current.
void SyncBoxCurrentProperties();
// The drag's free function (after 365 or 371): a picked line's direction, to a tenth of a
// degree, becomes the drag's base angle and the pit angle (271), and also the route angle (270)
// after 371. Nothing changes when the pick is cancelled.
void PickBoxAngle(CBoxView& palette, CDrag* drag);

// A selection change of division, use, connect shape, diameter, material or pit size while the
// drag runs: every pipe line and pit preview is made anew from the palette's new values where the
// old one was (a pit keeps its rotation and its "KF"/"KV" tag), and the old previews are removed.
void RebuildBoxPreview(CBoxView& palette, int controlId);

// The drag's locate filter: 0 takes the entity under a pick (a linked part of kind 0, a pipe or a
// vertical pipe of kind 1), 1 skips it.
int BoxLocateAnswer(host::ObjectId entity);
// A pick on a part the filter took: with no part of the route placed yet the route starts on it
// (the palette takes over its route, a "KF" pit is prepared on a pipe, the pipe and following
// pit previews start there); otherwise the route ends on it at the pick that follows.
void TakeLocatedBoxPart(CBoxView& palette, dragdata& drag);

// The drag notifications the palette receives while a box route is drawn; false for any other
// message.
bool HandleBoxDragMessage(CBoxView& palette, host::Message& m, host::LResult& result);
// One pick of the drag: the pits and pipes of its previews committed with their levels; the
// next pipe and pit prepared. 0 the route ends (Enter, or no size row for the diameter), 1 it
// goes on.
int CommitBoxPoint(CBoxView& palette, CDrag& drag);

// KX_MAKE_BOX: one box route; KX_ROOT_BOX: the bar's box-route page and the palette first.
void MakeBoxCommand();
void RootBoxCommand();

}  // namespace tarvo::rack::box
