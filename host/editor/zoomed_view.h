// The view a ZOOM chose, as against the one a drawing opened with or one a command panned to
// follow its work: a job's picture shows what the script zoomed to. And the world box a view
// shows, for pictures of it.
#pragma once

#include "host/export.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace host {

class Document;
struct ViewParams;

// Remembers whether a ZOOM to a window or by a factor set the document's view (zoomed) or a ZOOM
// Extents showed the whole drawing again (not zoomed): a picture of the whole drawing is fitted at
// the time it is taken, so Extents leaves the choice to it.
HOST_API void MarkViewZoomed(Document& doc, bool zoomed);
HOST_API bool IsViewZoomed(Document& doc);
// The world box of the document's view once a ZOOM chose it; none before.
HOST_API std::optional<Extents2d> ZoomedWorldWindow(Document& doc);

// The view that shows the world XY box whole and centred, in the proportions of current, looking
// straight down without a twist. An empty box leaves current as it is.
HOST_API ViewParams ViewFitting(const ViewParams& current, const Extents2d& world);

// The world XY box the view's display rectangle covers: the box around its four corners taken
// back to the world, so a turned view gives the box around what it shows.
HOST_API Extents2d ViewWorldWindow(const ViewParams& view);

// The point at the view's display centre in a picture seen along the view's direction (the
// coordinates ViewTurn turns the world to, as a picture's window is given in): with the view's
// height, what a picture of the view is centred on. A twist is not pictured: a twisted view keeps
// its centre.
HOST_API Point2d ViewPictureCentre(const ViewParams& view);

}  // namespace host
