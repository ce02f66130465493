// The heights of vertical fittings and riser symbols taken from the pieces around them, and the
// palette's height when a route continues from a placed part. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace host {
class Document;
}

// The level S401, elevation SELV and rise S304 of a vertical fitting: when fitting runs at 90 or
// 270 degrees (its first two connection points, whole degrees rounded half up) and exactly one
// straight route piece of pieces touches it, the fitting's plane-link target takes that piece's
// target level, its SELV (not with the RVM variant or EL_ROUTE on) and the rise to other's
// target level, as height texts. The three targets are queued for the 3D view. Nothing when a
// test fails or a link does not resolve.
void DuctCore_SetFittingHeightAttrs(host::ObjectId fitting, host::ObjectId other,
                                    const host::ObjectIdList& pieces);

// The riser symbol under a sloped symbol at the end of pieces: with more than two pieces whose
// plane-link targets in document are, from the last, a straight piece, a sloped (kind 51) or
// 45-degree (kind 8) symbol B and a riser symbol C (kind 5), the end of C's rise nearer B's
// level moves to it: its bottom (C takes B's S401 text, and the elevation items from it when
// they are kept) or its top; C's S304 becomes the rise that remains, "%d". B and C are then
// queued for the 3D view whatever their kinds. Nothing with fewer pieces or without a document.
void DuctCore_FitRiserToMiddlePiece(host::Document* document, const host::ObjectIdList& pieces);

// The palette's FL (and EL) from the part a route continues from, as the route drag's preview
// asks: only in mode 3 with vertical set or mode 0 with it clear, and for a linked part;
// otherwise false with request untouched. With L the part's S401, H its S122, e the elbow
// length (recomputed for 90 - angleDeg with elbow set), w newHeight and c clearance, the
// target level picks the level below (vertical: L - e - w/2, else L - e - c) or above
// (vertical: L + H + e - w/2, else L + H + e + c) by which side of the reference (L, else
// L + w/2) it lies strictly within; outside both a pending request restores the engine's route
// height to the previous one and takes above when the reference is at or under the target,
// below otherwise; without a request false. A non-zero level goes into the FL list (406) and,
// with elevations shown, the EL list (460); true then. request is cleared on every path past
// the mode and link tests. Without a palette nothing is written and the result is false.
bool DuctCore_ContinueHeightFromPart(host::ObjectId part, int& request, int mode, int vertical,
                                     int unusedA, double newHeight, int unusedB, double targetLevel,
                                     int elbow, double angleDeg, double& elbowLength,
                                     double clearance);
