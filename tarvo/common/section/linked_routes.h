// The linked routes the route palettes keep for their section drawings: the handle list of the
// plan objects a rebuild draws again, and the selection a "make sections" command starts from.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <optional>

namespace host {
class Database;
class Document;
}  // namespace host

namespace tarvo {

// Appends the handle text of each object that has one and is not listed yet, in order.
void AddLinkedRoutes(host::StringList& handles, const host::ObjectIdList& objects);

// What a rebuild does with a listed handle that names no object of the drawing.
enum class UnresolvedRoute { Keep, Drop };

// Drops the listed handles whose object no longer opens (and, with Drop, those that name none),
// in one pass, and gives back the objects of the others for which isSource holds, in list order.
host::ObjectIdList PruneLinkedRoutes(host::StringList& handles, const host::Database& db,
                                     bool (*isSource)(host::ObjectId), UnresolvedRoute unresolved);

// The objects the user selects: only those with KX_LINK and KX_ATTR data unless anyObject. The
// pick-first set of pickFirstOwner (when given) is emptied first. nullopt when cancelled.
std::optional<host::ObjectIdList> SelectLinkedObjects(host::Document* pickFirstOwner,
                                                      bool anyObject = false);

}  // namespace tarvo
