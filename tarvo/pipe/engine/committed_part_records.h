// The records of a part the pipe commit makes: its KX_ATTR rows from its table, heights, sizes
// and references from the palette, its KX_LINK record, its route group, its place in the placed
// list and its 3D update. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CPipeView;

// What the commit worked out for the new part.
struct CommittedPart {
    host::ObjectId id;
    std::wstring tag;       // "RT", "RTM", fitting tags, "COVER"
    std::wstring file;      // the part's drawing, or the route table of a piece
    int view = 1;           // a fitting's view: the number its drawing's name ends in
    std::wstring sizeWord;  // empty: the palette's size
    int lineFlag = 0;       // 1 double-line
    std::wstring flagText;  // the preview text after its last "|"
    std::wstring lengthText;
    std::wstring heightText;
    host::Point3d start;  // where a piece begins
    // The commit's annotate flag (the hidden-line step), and where the partner copy of a riser
    // tee goes (none when null).
    bool annotate = true;
    host::ObjectId* partner = nullptr;
};

// The record step for the new part: writes KX_ATTR and KX_LINK, puts it in the route's group
// (making an anonymous one for the route's first part) and appends it to the placed list.
void PipeComn_WritePartRecords(const CommittedPart& part, host::ObjectIdList& placed,
                               CPipeView* palette);

// Whether a record step since the last call found a part whose size its gas material has no row
// for; the flag is cleared.
bool PipeComn_TakeSizeMismatch();

// The KX_LINK record of a committed pipe part of the kind (1 piece, 7 riser symbol, others
// fittings with their view number).
std::wstring PipeComn_PartLinkRecord(CPipeView* palette, int kind, int viewNumber, int lineFlag);

// SELV = S401 + SELD ("%.*g", 15 digits) in the rows when they hold SELD; false when SELD is
// empty. The part's rows written back when they changed.
bool PipeComn_UpdateSelvRows(host::StringList& rows);
void PipeComn_UpdateSelv(host::ObjectId part);
inline bool PipeComn_FixElevationList(host::StringList& rows)
{
    return PipeComn_UpdateSelvRows(rows);
}
inline void PipeComn_FixElevationAttrs(host::ObjectId part)
{
    PipeComn_UpdateSelv(part);
}
