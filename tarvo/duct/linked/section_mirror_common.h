// Small steps the section-to-plan mirroring routines share: the plan counterpart of a section
// object, linking a section object and its plan object, publishing a plan object (3D view and
// the caller's list), joining the duct route group and rebuilding a plan piece at a new plan
// part. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>

namespace host {
class Document;
}

namespace tarvo::duct {

// Where the section route was started: kind 0 freely, 1 from a plan straight piece, 5 from a
// plan stand symbol (point its plan position); flag is the caller's, and with the piece kinds it
// chooses how a plan piece cut by a rising bend is rebuilt.
struct MirrorStart {
    int kind = 0;
    host::Point3d point;
    int flag = 0;
};

// A section object's plan counterpart and its plan point.
struct MirrorPlanLink {
    host::ObjectId id;
    host::Point3d point;
};
// Through KX_PLANE into the plan document; the reference point chooses the end of a linked
// piece free at both ends. Nothing for a null id or without a live counterpart.
std::optional<MirrorPlanLink> MirrorPlanLinkOf(host::ObjectId sectionObject, host::Document& plan,
                                               const host::Point3d* reference = nullptr);

// Section object and plan object name each other; the section side goes with the handle on the
// section object.
void LinkWithSide(host::ObjectId section, host::ObjectId planObject, const std::wstring& side);

// The section object names the plan object (the side after the handle), one way.
void PointWithSide(host::ObjectId section, host::ObjectId planObject, const std::wstring& side);

// The id at index of the route; null outside it.
host::ObjectId MirrorRouteAt(const host::ObjectIdList& route, int index);

// The plan object goes to the 3D view with the change kind (refresh as asked) and to out (may
// be null). Nothing for a null id.
void PublishMirrored(host::ObjectId id, host::ObjectIdList* out, int kind = 2, int refresh = 0);

// Takes back a plan object made by this call when the step after it failed: out from the list
// (may be null), out of its route group and erased with its block once nothing references it,
// and reported to the 3D view again. Nothing for a null id.
void DropMirrored(host::ObjectId id, host::ObjectIdList* out);

// A section object's KX_PLANE record as it was before a plan counterpart was made for it, so
// that a step failing after it can put it back (none: the object had no record).
struct KeptPlaneLink {
    host::ObjectId id;
    std::optional<host::StringList> record;
};
KeptPlaneLink KeepPlaneLink(host::ObjectId sectionObject);
void RestorePlaneLink(const KeptPlaneLink& kept);

// Adds the part to the group; nothing when either is null.
void JoinMirrorGroup(host::ObjectId group, host::ObjectId part);

// The plan route piece rebuilt at the part with the duct piece maker: the resulting pieces, the
// one at its start first; none when the piece is no route piece or nothing was made.
host::ObjectIdList RebuildPlanPieceAt(host::ObjectId planPiece, host::ObjectId part, bool split,
                                      bool skipAttachCheck);

// The height notes of plan pieces rebuilt at a tee: each piece's height note takes the signed
// value of floorText; its size and use notes are left as they are.
void RewriteRebuiltHeightNotes(const host::ObjectIdList& pieces, const std::wstring& floorText);

// The trimmed form of a value: with the decimals setting, or "%f" without, trailing zeros after
// the point dropped.
std::wstring MirrorTrimmedText(double value);

// The part's insertion point; the origin when it has none.
host::Point3d MirrorInsertionOf(host::ObjectId id);

// Writes one item into the part's KX_ATTR record (nothing without one); with withElevation an
// S401 also updates the elevation items when they are kept.
void WriteMirrorAttr(host::ObjectId id, const wchar_t* item, const std::wstring& value,
                     bool withElevation);

// The foot of the perpendicular from point from onto the line through the part's first two
// connection points (both lines extended); at unchanged without two of them.
host::Point3d FootOnFirstPorts(host::ObjectId part, const host::Point3d& from, host::Point3d at);

// Degrees folded into 0 to below 360.
double FoldMirrorDegrees(double deg);

}  // namespace tarvo::duct
