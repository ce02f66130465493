// Which piece ends of a route edit's model are tied to which moved parts, where those ends are
// after a drag sample, which piece end the drag snaps to, and where a moved part's points go.
// Everything works on the model in memory; only the snap search reads the drag's previews.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <cstddef>

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;
struct RouteEditPart;
struct RouteEditPiece;

// mode 1: the index of the first moved-part record of part; mode 0: the index of part in list.
// kNoRecordIndex when none. The list is emptied: callers hand it over.
unsigned FindMovedPartIndex(int mode, host::ObjectId part, host::ObjectIdList& list,
                            const RouteEditModel& model);

// The first two piece ends tied to one moved part: piece record indices and their ends (0 first,
// 1 second); -1 where fewer were found.
struct TiedPieceEnds {
    int piece1 = -1, end1 = -1;
    int piece2 = -1, end2 = -1;
};
void FindPiecesTiedTo(const RouteEditModel& model, unsigned part, TiedPieceEnds& out);

// One piece end as the model build ties it: the part touching the end, its link (moved-part
// index, or kNoRecordIndex), the part's and the piece's connection-point numbers there.
struct PieceEndLink {
    host::ObjectId part;
    unsigned link = 0xffff;
    int partPoint = -1;
    int piecePoint = -1;
};
// walkFirst / walkSecond are the caller's walk flags; pending is set when the end has to wait
// for the next record, and with it set a later end ties the model's first piece record to the
// record serial + 1.
void ResolvePieceEndLink(RouteEditModel& model, bool walkFirst, bool walkSecond, bool& pending,
                         unsigned serial, host::ObjectId piece, const host::ObjectIdList& touching,
                         const host::Point3d& point, PieceEndLink& out);

// Link (moved-part index), the part's connection-point number and the piece's own end number of
// each tied end; -1 for an end that is free.
struct PieceEndLinks {
    int startLink = -1, startPartPoint = -1, startPieceEnd = -1;
    int endLink = -1, endPartPoint = -1, endPieceEnd = -1;
};
PieceEndLinks GetPieceEndLinks(const RouteEditPiece& piece);

// A record's ids and links and, mode 0, its free end (side 0 the first, 1 the second; side -1
// when both ends are tied); mode 1 both ends.
struct PieceFreeEnd {
    int group = 0;
    unsigned previewIndex = 0;
    host::ObjectId piece;
    unsigned startPart = 0, endPart = 0;
    unsigned link = 0;  // mode 0: the link of the other end
    int side = -1;
    host::Point3d end;
    unsigned partPoint = 0, pieceEnd = 0;
    host::Point3d secondEnd;  // mode 1: the second end with the two numbers below
    unsigned secondPartPoint = 0, secondPieceEnd = 0;
};
PieceFreeEnd GetPieceFreeEnd(int mode, const RouteEditPiece& piece);

// One tie of a piece end: the moved-part index, its connection number, and whether the tie
// belongs to the piece's second end (mode set).
struct EndTie {
    int part = -1;
    int point = 0;
    bool mode = false;
};
// Where the piece with ends a and b has its ends after the move: a free end stays, a tied end
// takes the moved point of its part.
void GetPieceEndsAfterMove(const RouteEditModel& model, const host::Point3d& a,
                           const host::Point3d& b, const EndTie& first, const EndTie& second,
                           host::Point3d& out1, host::Point3d& out2);

// The moved points become the start points shifted by to - from.
void ShiftMovedPoints(RouteEditPart& part, const host::Point3d& from, const host::Point3d& to);
// As ShiftMovedPoints with mode clear; with mode set only one of the first three points follows:
// point 2 with flag set, else point 1 when the piece runs along the part's double line and
// point 0 when it does not.
void ShiftMovedPointsSelectively(RouteEditPart& part, host::ObjectId piece, host::ObjectId fitting,
                                 bool mode, bool flag, const host::Point3d& from,
                                 const host::Point3d& to);

// Which piece end the drag snaps to among the first count piece records (their candidates
// measured from the axis of the first moving piece's preview); sets snapSegmentIndex of the
// edit's state to the nearer record within the snap distance (-1 none).
struct SnapEndChoice {
    bool start = false, end = false;  // the candidate flags that stay
    int whichEnd = -1;                // 0 first, 1 second, -1 none
    host::Point3d point;
};
SnapEndChoice ChooseSnapEnd(CDrag& drag, RouteEditModel& model, std::size_t count);

}  // namespace tarvo::routeedit
