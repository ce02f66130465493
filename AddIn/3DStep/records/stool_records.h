// The records of a placed step stool: on its block reference, KX_STEEL with one line per member
// and per board of its block (in the block's order, in the stool's own coordinates), and for the
// customer variant KX_ATTR listing the stool as a stand (架台) on its floor.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

#include <string>

namespace step {

// What every line of one stool shares.
struct StoolRecordTexts {
    std::wstring height;   // "%g" of the installation height
    std::wstring el;       // "%g" of the EL with a project, else empty
    std::wstring section;  // "AN" for the L-angle (kind 0), "TS" for any other kind
    std::wstring size;     // the size without its first character when that is no digit
    std::wstring dimension1, dimension2;  // empty for kind 0; else the size's first two numbers
};

StoolRecordTexts MakeStoolRecordTexts(int kind, const std::wstring& size, double heightMm,
                                      double elMm, bool hasProject);
// A member's line: its start and end, its roll written as whole degrees.
std::wstring StoolMemberLine(const StoolRecordTexts& texts, const host::Point3d& start,
                             const host::Point3d& end, double rollRad);
// A board's line from its extents: the middle of its back and of its front face, its width and
// its thickness.
std::wstring StoolBoardLine(const StoolRecordTexts& texts, const host::Extents3d& extents);
// The lines of the members and solids of the reference's block in the block's order; empty when
// the reference or its block cannot be opened.
host::StringList StoolRecordLines(host::ObjectId reference, const StoolRecordTexts& texts);
// Writes KX_STEEL (when there is a line) and, for the customer variant, KX_ATTR with the floor.
// False when the reference or its block cannot be opened: then neither is written.
bool WriteStoolRecords(host::ObjectId reference, const StoolRecordTexts& texts,
                       const std::wstring& floorName);

}  // namespace step
