// The flanged assembly a pipe-side part gets on a pipe route piece (its connection text and the
// rows of parts put end to end), and the finishing of a placed part's block members. Main thread
// only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::equipment {

// The connection text of a part's table: none when FGTP is "1"; else CTYP, with "|" and CGKT
// when CTYP is neither empty nor "-" and CGKT is set.
std::optional<std::wstring> FlangeConnectionText(const host::StringList& attributes);

// The parts of a flanged set end to end: the end flange ("0") and the middle part when the part
// has two or more connection points, the part itself ("-", or the rows of its placement-set
// table, each first field with "|%lf" of a non-zero extra angle), the middle part and the end
// flange ("1").
std::vector<host::StringList> FlangeAssemblyRows(const std::wstring& endName,
                                                 const std::wstring& middleName,
                                                 int connectionPoints,
                                                 const std::vector<host::StringList>& setRows,
                                                 double extraAngle);

// The flange table names a connection text gives on a pipe route piece, with ".csv" (one name:
// the end flange; two: the middle part, then the end flange).
using FlangeLookUp = std::vector<std::wstring> (*)(const std::wstring& connection,
                                                   host::ObjectId routePiece);
// The pipe palette's look-up; null (no flanges) until that palette registers one at load.
void SetFlangeLookUp(FlangeLookUp lookUp);

// Whether flanges may be set at all: the pipe palette is open and DRAWING_MANAGER does not hold
// ",KX=ON".
bool FlangesAllowed();

// The set rows for the part of the table dropped on the piece; none when the part takes no
// flanges, the look-up finds none or the table cannot be read. setRows are the rows of the
// part's placement set.
std::optional<std::vector<host::StringList>> PipeRouteFlangeRows(
    const std::wstring& table, host::ObjectId routePiece, int connectionPoints,
    const std::vector<host::StringList>& setRows, double extraAngle);
// The same for a given connection text (a combination's).
std::optional<std::vector<host::StringList>> PipeRouteFlangeRowsFor(
    const std::wstring& connection, host::ObjectId routePiece, int connectionPoints,
    const std::vector<host::StringList>& setRows, double extraAngle);

// The members of the part's block take their display from the part: colour and line weight by
// block, "CONTINUOUS" by block, the two variable-part linetypes from the settings; members on
// the hidden, connection and basis layers keep theirs. 0; -1 for no block reference or a block
// that cannot be written.
int FinishPartBlock(host::ObjectId part);

}  // namespace tarvo::equipment
