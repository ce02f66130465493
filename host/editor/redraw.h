// Redrawing one entity on screen, as commands and plug-ins ask for after changing it.
#pragma once

#include "host/base/status.h"
#include "host/db/ids.h"
#include "host/export.h"

namespace host {

// How an entity is redrawn: shown again, blanked out, highlighted or unhighlighted.
enum class RedrawMode : int { Show = 1, Blank = 2, Highlight = 3, Unhighlight = 4 };

// Redraws the entity in the document that shows its drawing, counted as one redraw there
// (Document::Counters); nothing is counted when no document shows it. InvalidInput for a mode
// outside 1-4; the open failure (NullId, WasErased, WrongKind) when the id is not an entity.
HOST_API Status Redraw(ObjectId entity, int mode);

// Whether the entity is shown highlighted: Redraw with Highlight marks it, with Unhighlight
// unmarks it; a closed drawing's entities are unmarked with it.
HOST_API bool IsHighlighted(ObjectId entity);
// Every entity shown highlighted, in no particular order.
HOST_API ObjectIdList HighlightedEntities();

}  // namespace host
