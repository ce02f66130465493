// What a section route piece cut at a placed part hands on to the pieces it was cut into: its
// duct parameters, and, once the part has joined the route, names made from its own name and its
// plane link and report records. Main thread only; the section drawing is the working one.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

namespace tarvo::equipment {

struct SectionPieceHandover {
    std::wstring namePrefix;  // the new pieces' names start with it ("" keeps their names)
    std::optional<host::StringList> ductParameters, planeLink, report;
};

// Read from the section piece before it is cut.
SectionPieceHandover ReadSectionPieceHandover(host::ObjectId sectionPiece);

// Every new piece takes the duct parameters; when the part is in a route group, every new piece
// is also renamed to a free name on the prefix (four-digit counter) and takes the plane link and
// report records the section piece had.
void HandOverToNewSectionPieces(const SectionPieceHandover& handover,
                                const host::ObjectIdList& newPieces, host::ObjectId part);

}  // namespace tarvo::equipment
