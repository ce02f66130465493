// The route line broken under a wire-count mark and given back: the piece's lines that the
// mark's outline (its entities on the hidden-line layer) crosses are cut, the pieces outside the
// outline drawn on the line's layer and the whole line kept on the recovery layer with its former
// layer in KX_HIGE_PRIMARY, as the main plug-in's hidden-line cutting keeps them, so that either
// module can give the line back. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <memory>
#include <vector>

namespace host {
class Entity;
}

namespace wiremark {

// Cuts the piece's route lines under the outline entities (lines, arcs and circles in world
// coordinates; others are ignored). True when a line was cut; the piece is refreshed then.
bool BreakRouteUnderMark(const std::vector<std::unique_ptr<host::Entity>>& outline,
                         host::ObjectId piece);

// Gives every kept line of the piece its former layer back and erases the cut pieces on those
// layers. True when a line was given back.
bool RestoreBrokenRoute(host::ObjectId piece);

// The pieces of lines outside the outline, as new lines like their line; true when a cut gave
// pieces (the legend's sample lines take them in place of their lines).
bool ClipLinesBySymbol(const std::vector<std::unique_ptr<host::Entity>>& outline,
                       const std::vector<std::unique_ptr<host::Entity>>& lines,
                       std::vector<std::unique_ptr<host::Entity>>& pieces);

}  // namespace wiremark
