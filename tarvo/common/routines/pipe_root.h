// The pipe edit object and the queries on route parts the pipe reworks lean on: the line kind of a
// part, the height of a sloped piece at a point, field 5 of a part's KX_LINK record, and the walks
// over connected parts that tell on which side of a selection a part lies. A CPipeRoot is made on
// the stack for one operation and holds nothing open. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace host {
class BlockReference;
}

class CPipeRoot {
public:
    // The rework in progress, set by the operation that owns the object right after it is made:
    // 0 height change, 1 size change, 2 elbow change, 11 size change of copper refrigerant pipes.
    // Owners that only ask the queries leave it as it is.
    int mode = 0;

    // Line kind of a part: GetLineKind of the opened object; -1 when it cannot be opened.
    int IsRootSD(host::ObjectId id) const;
    // 1 for a part name beginning "RTM" (drawn double-line), 0 for another beginning "RT", neither
    // reading any record; else the whole number of the last field of its KX_LINK record (a route
    // fitting's single/double flag), -1 without a record or with fewer than two items.
    int GetLineKind(const host::Entity& entity) const;

    // Height of a part at the point: S401 for anything but a route piece ("RT"); for a piece S401
    // is its height at the middle and grows by S402 per unit of length from its first length point
    // towards its second, measured to the foot of the perpendicular from the point (foot, when
    // given, gets it; flat). The distance from the first point is taken positive, so a point
    // beyond it, away from the second, gets the height of its mirror image inside the piece.
    // 0; -1 with height S401 when the piece has no two length points or the perpendicular cannot
    // be built.
    unsigned GetSlopeHeight(host::ObjectId id, const host::Point3d& point, double& height,
                            host::Point3d* foot) const;
    // The same from S401's whole number (1250.7 reads as 1250), the height rounded to the nearest
    // whole number, halves away from zero.
    int GetSlopeHeightAtPoint(host::ObjectId id, const host::Point3d& point, int& height,
                              host::Point3d* foot) const;

    // Field 5 (from 0) of the part's KX_LINK record, a fitting's view number ("01".."18"); empty
    // without a record or with fewer than six fields.
    std::wstring GetLinkItem5(host::ObjectId id) const;

    // For each connection point of the part in turn, the candidates of route kind 1 and the part
    // class (the common library's filter values) with a connection point there, appended to
    // found; with unique set, those already in it are skipped. 0; -1 when the part's connection
    // points cannot be read.
    int CollectConnectedParts(host::ObjectId part, host::ObjectIdList candidates,
                              host::ObjectIdList& found, int classFilter, bool unique) const;
    // The route parts among the candidates reached from the part: those touching it directly
    // (class 1) or, failing that, those reached through its neighbours in turn; every part
    // visited leaves the candidates, so the walk ends on any route. 0 when some were found, 1 when
    // none.
    int WalkConnected(host::ObjectId part, host::ObjectIdList& candidates,
                      host::ObjectIdList& found) const;
    // The side of a selection split in two that the part lies on: 1 the first set, 2 the second,
    // 0 neither; link gets the part the answer came through. A route piece is its own link. With
    // recurse set, a part on neither side is asked about through the route parts next to it.
    int FindConnectedSide(host::ObjectId& link, host::ObjectId part,
                          const host::ObjectIdList* first, const host::ObjectIdList* second,
                          bool recurse) const;
    // The part's connection point farthest from the point (the first of equals). 0; -1 when the
    // connection points cannot be read (result untouched then).
    int GetFarConnectPoint(host::ObjectId part, const host::Point3d& point,
                           host::Point3d& result) const;

    // Writes the attribute pairs (ID, value, ID, value, ...) into the part's KX_ATTR record, SELV
    // following SELD + S401; with notes (its low byte) a route piece's size and height texts are
    // rewritten from its attributes. The part's hidden lines and those of the parts overlapping
    // it are recomputed and it is queued for the 3D view as changed. -1 when it has no KX_ATTR
    // (nothing done); else 0, or -1 when the record cannot be written.
    int SetAttributesAndNotes(host::ObjectId part, const host::StringList& pairs, int notes) const;
    // The route piece rebuilt from the drawing of its material and size (size, height: the
    // piece's own when null), refitted to the four points with its notes; S304, S120, S401 and
    // $P40 written. 0; -1 when the table has no row for the size or the drawing cannot be loaded.
    int ReplaceByMaterialPiece(host::ObjectId piece, std::vector<host::Point3d> points,
                               const wchar_t* size, const wchar_t* height) const;

    // The piece rebuilt to the four points (line start, line end, length start, length end);
    // in a size change (mode 1 or 11) its note texts are rewritten for the new size and the
    // user's notes that still lie along the new piece are carried into it (all of them, or none;
    // [ｵﾌﾟｼｮﾝ] ANNOTATION_KEEP "ON" keeps them without a test). Mode 11 rewrites the notes only.
    // The size and height note switches are as they were afterwards. The rebuild's result.
    int RebuildPieceKeepNotes(host::ObjectId piece, std::vector<host::Point3d> points,
                              const wchar_t* size, const wchar_t* height) const;
    // A plain piece's block redrawn to the points: its line, connection and length points and
    // notes; a material drawing piece from its drawing; with ROUTE_SUCCESSION "ON" the
    // succession variant. 0.
    int RebuildRoutePiece(host::ObjectId piece, std::vector<host::Point3d> points,
                          const wchar_t* size, const wchar_t* height) const;
    // As RebuildRoutePiece, keeping the piece's own lines: only its points are redrawn and its
    // last route line reaches the new end. 0.
    int RebuildRoutePieceSuccession(host::ObjectId piece, std::vector<host::Point3d> points,
                                    const wchar_t* size, const wchar_t* height) const;
    // True when the piece has a material drawing (SDWG) and was rebuilt from it.
    bool RebuildMaterialPiece(host::ObjectId piece, const std::vector<host::Point3d>& points,
                              const wchar_t* size, const wchar_t* height) const;

    // The KX_PROG_PARTS record of the reference's block definition edited by key: item replaces
    // the first element beginning with key, or is appended when none does. Without a key (or
    // item) the record is written back unchanged when it holds both a "D1:" and an "R2:" element.
    // 1 when the definition has no record; 0 otherwise.
    int SetProgPartsItem(host::ObjectId reference, const wchar_t* key, const wchar_t* item) const;
    // The members of a new reference's block (the reference not yet in the drawing) take the layer, linetype and line weight
    // ByBlock and colour ByBlock; the reference itself the colour (unless -1), the layer and
    // linetype (unless empty) and the line weight. continuous is taken from callers, but the
    // reference gets the linetype passed either way.
    void SetPartProperties(host::BlockReference& reference, std::wstring layer,
                           std::wstring linetype, int lineWeight, int colour,
                           bool continuous) const;
};

// True when a connection point of the one part lies within 1.0 of a connection point of the
// other.
bool PipeComn_PartsTouch(host::ObjectId part, host::ObjectId other);
// The shared routines' name of the same test.
inline bool PartsTouchAtConnection(host::ObjectId part, host::ObjectId other)
{
    return PipeComn_PartsTouch(part, other);
}
