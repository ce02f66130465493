// KX_ANNO_REVERSEARROW: the selected riser-note arrows (picked themselves or through the line or
// route piece they are linked to) turn round and move to the other end of their segment. The
// command repeats until the selection is empty or cancelled. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string>
#include <vector>

// The fields of text split at every separator, blanks trimmed; a text without the separator is
// one field, untrimmed. The number of fields.
int SplitTrimmed(const std::wstring& text, std::vector<std::wstring>& fields, wchar_t separator);
// The object a handle text names in the working drawing, through its handle table only; none
// for a text that is no handle or names no object.
std::optional<host::ObjectId> ObjectOfWorkingHandle(const std::wstring& text);

// The command table's entry.
void RiserNote_ReverseArrowsCommand();

// The arrows the VIZA form collects before the user turns them: per arrow its reference segment
// and its three vertices (z 0), in parallel lists.
struct VizaArrowLists {
    std::vector<host::ObjectId> arrows;
    std::vector<host::Point3d> lineStarts, lineEnds;
    std::vector<host::Point3d> v0, v1, v2;
    bool arrowAtEnd = false;
    bool stopped = false;  // the drag was cancelled: the command does not repeat
};
VizaArrowLists& RiserNote_VizaArrows();
// One step of arrow i: turned about its third vertex and moved so that its positions at the two
// ends of its segment, pointing either way, follow one another.
void FlipArrow(VizaArrowLists& lists, std::size_t i);
