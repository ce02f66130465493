// The pieces the 3D preview draws: a straight-piece template placed lying or standing, dressed
// in the companion's 3D layer, linetype and colour, drawn into the drag's preview context and
// gone after the drawing call. Main thread only, inside a followed drag's preview drawing.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <optional>

struct dragdata;

namespace host {
class BlockReference;
class Entity;
}  // namespace host

namespace kxdrag3d {

class CKxDrag3D;
struct PaletteRefs;

// The cross-section a template piece is scaled to: pipes and ducts from the size text alone,
// racks (and a palette with a second number) from both.
struct PieceSection {
    double first = 1.0;
    double second = 1.0;
};
PieceSection SectionOf(const PaletteRefs& palette);

// The colour, 3D layer and linetype every preview entity of the companion carries (the
// colour left as the drawing's current one when colour is empty).
void DressPreviewEntity(host::Entity& entity, const CKxDrag3D& companion,
                        std::optional<int> colour);
// The join colour while a join looks for its foot, else the current colour.
std::optional<int> JoinColourOf(const CKxDrag3D& companion);
// Into the world draw of the preview, else its viewport draw.
void DrawIntoPreview(const dragdata& data, const host::Entity& entity);
// Into both contexts the preview has.
void DrawIntoBothContexts(const dragdata& data, const host::Entity& entity);

// A template piece of (length, section) lying from `from` toward `toward`.
std::unique_ptr<host::BlockReference> HorizontalPiece(const CKxDrag3D& companion,
                                                      host::ObjectId templ,
                                                      const host::Point3d& from,
                                                      const host::Point3d& toward, double length,
                                                      const PieceSection& section);
// A template piece standing at `at` from height z1 to z2, its section turned first by turnRad
// about its length.
std::unique_ptr<host::BlockReference> UprightPiece(const CKxDrag3D& companion, host::ObjectId templ,
                                                   const host::Point3d& at, double z1, double z2,
                                                   double length, const PieceSection& section,
                                                   double turnRad = 0.0);

}  // namespace kxdrag3d
