// The commit of a wiring drag at an accepted point: the drag's rubber line becomes a route line
// block (or stretches the last piece when it runs straight on), its corner arc a bend block, and
// each new part is joined to the route's last part (rebuilt to meet it), gets its records and
// joins the route's group. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <optional>
#include <string>

struct dragdata;
class CWiringView;

namespace tarvo::wiring {

// The kind of a part met by the wiring drag, by its part name: 0 equipment ("KK"), 1 wiring
// piece ("RT"), 7 riser symbol ("RBS"), 3 branch symbol ("RBT"), 2 other bend or junction
// symbol ("RB"), -1 anything else.
int GetWiringPartKind(host::ObjectId part);

// The branch block a junction mark's text ("RB2 <id>", "RB3 <id>") names: only an id of a live
// object of the drawing; nullopt for any other text.
std::optional<host::ObjectId> BranchIdOfMark(const std::wstring& text, const host::Database& db);

}  // namespace tarvo::wiring

// Makes the drag's enabled preview entities drawing objects, appends them to the route list and
// empties the preview. 0.
int CommitWiringDrag(dragdata& drag, host::ObjectIdList& route, CWiringView& palette);
