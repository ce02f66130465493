// Size, elevation and use annotations kept as single-line texts inside a route part's block: the
// layer of each mode, finding a part's annotation, its text size, erasing it (and rebuilding the
// part along its run so the annotation is not written again), taking a leader's text into the
// part, and fitting a leader to its texts. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace host {
class Text;
}

namespace tarvo::annotation {
struct AnnoModifyContext;
}

// The layer of annotation mode 1 (size), 2 (elevation) or 3 (use); empty for another.
std::wstring AnnoLayerOfMode(int mode);
// The part's first single-line text, in block order, on the mode's layer (ignoring case); null
// when there is none or the part cannot be read.
host::ObjectId FindAnnoTextId(host::ObjectId part, int mode);

// The paper height and width factor of an annotation text: with multiSelect 2 from the given
// text, or from the part (itself a text, or its annotation of the context's mode); otherwise by
// route kind (1, 2, 4 the automatic annotation settings; -1 nothing, result 1; other the current
// text style). 0; 1 when nothing was written.
int GetAnnoTextSize(const tarvo::annotation::AnnoModifyContext& context, int routeKind,
                    double& height, double& widthFactor, host::ObjectId part,
                    const host::Text* text);
// The paper height, width factor and gap of the text-size kind (1 piping, 2 ducts, other cable
// racks).
void KindTextSettings(int kind, double& height, double& widthFactor, double& gap);

// Erases the annotation of target index's part: the texts on the mode's layer (other modes: all
// texts when which is 0, else the context's text). Unless which is 2 the part is rebuilt along its
// run with its block kept and the duct hatch unclipped, and, when the run shows no annotation any
// more, with the automatic notes off so the rebuild does not write it again. With QMTOOL and
// leaderText 1 the leader's text of that index is then taken into the part. 0; -1 when the part is
// no readable block reference.
int EraseAnnotation(tarvo::annotation::AnnoModifyContext& context, std::size_t index, int which,
                    int leaderText);
// Copies the leader text of target index into its part's block (at the text's reference point
// less the insertion point, baseline) and erases it from the drawing. 0; -1.
int MoveLeaderTextIntoPart(tarvo::annotation::AnnoModifyContext& context, std::size_t index);
// Sets the leader's last vertex |A - B| along its last segment: from the last vertex (how 2:
// the segment grows) or from the second-to-last (other: the segment becomes that long). 0; -1
// when the entity is no leader.
int FitLeaderToFields(host::ObjectId leader, const host::Point3d& a, const host::Point3d& b,
                      int how);
