// The route pieces a drawing-wide check works on: the user's selection of lines and block
// references (pieces inside a selected external drawing read into a side database with the
// reference's insertion point), or every piece of the drawing when nothing is selected; and the
// structural drawing attached to the drawing frame.
#pragma once

#include "AddIn/KXTA/members/route_collections.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <string_view>

namespace kxta {

// False when the user cancelled the selection; sides receives the drawings read and stays the
// caller's.
bool SelectRoutePieces(host::ObjectIdList& routes, host::ObjectIdList& beamLines,
                       SideDrawings& sides);

// The insertion point of the external reference that brought in the database holding id (the
// first side database that is it); false for an object of the current drawing.
bool SideInsertionOf(host::ObjectId id, const SideDrawings& sides, host::Point3d& insertion);

// The first element of the KX_XREF record of the first "KX_WAKU" reference; empty when there
// is none.
void GetFrameStructureFile(std::wstring& path);

// 0 with every element after the application name as text (strings as they are, points
// "%lf,%lf,%lf", reals "%lf", integers "%d" / "%ld"); 1 without data of the application; -1
// when the object cannot be opened.
int ReadXDataTexts(host::ObjectId id, std::wstring_view app, host::StringList& texts);

}  // namespace kxta
