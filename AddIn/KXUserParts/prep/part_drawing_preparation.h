// The preparation of the working drawing a user part is made from: its entities collected, the
// drawing frame and every block reference erased, the maker layers renamed to code layers and,
// for maker drawings, the origin mark made sure of and the connection crosses on the note layer
// turned into connection points. Also the small mark operations the later steps use. Only ids
// are held; every entity is opened and closed within one call. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>
#include <string_view>

namespace kxup {

// The module's drawing entity list, refilled by each preparation.
host::ObjectIdList& DrawingEntityList();

// Empties the list and fills it with every model-space entity of the working drawing; their
// number.
int CollectModelSpaceEntities(host::ObjectIdList& list);
// Erases the first listed entity whose part name is KX_WAKU (case ignored) and takes it out of
// the list. 1.
int EraseFrameBlock(host::ObjectIdList& list);
// Erases every listed block reference, walking from the end, and takes each out. 1.
int EraseBlockReferences(host::ObjectIdList& list);
// Moves every listed entity on a maker layer to its code layer (created when missing); empties
// the list.
void ConvertMakerLayers(host::ObjectIdList& list);
// Places a point on "6" at (0, 0, 0), appended to the list, unless a listed entity is a point or
// circle on "6".
void EnsureOriginMark(host::ObjectIdList& list);
// Each horizontal line on "5" crossing a vertical line on "5" (the first such in list order)
// gives a connection point on "11" at the crossing, appended to the list. Lines within half a
// degree of the axes count. 0.
int FindConnectionCrosses(host::ObjectIdList& list);

// The four preparation steps in order; the maker steps only when asked (batch job).
void PrepareWorkingDrawing(bool makerDrawing);

// The crossing of segments a1-a2 and b1-b2 flattened to z 0: 0 and the point, 1 when they do
// not cross (on both segments for mode 0, the host's extension modes otherwise), -1 on failure.
int IntersectSegments(const host::Point3d& a1, const host::Point3d& a2, const host::Point3d& b1,
                      const host::Point3d& b2, host::Point3d& point, int mode);
// A point at position ((0, 0, 0) when none) on the layer (created when missing), ByLayer in
// colour, linetype and line weight, added to model space and appended to the list. 0; -1 when
// it cannot be added.
int AddPointOnLayer(host::ObjectIdList& list, std::wstring_view layer,
                    std::optional<host::Point3d> position = std::nullopt);
// 0 and a point's position or a circle's centre; -1 with (0, 0, 0) for other entities and, with
// a layer, for an entity on another layer (case ignored).
int GetMarkPosition(host::ObjectId id, host::Point3d& position,
                    std::optional<std::wstring_view> layer = std::nullopt);
// 0 when the entity is a point (a circle) on the layer, case ignored; else -1.
int IsPointOnLayer(host::ObjectId id, std::wstring_view layer);
int IsCircleOnLayer(host::ObjectId id, std::wstring_view layer);
// 0 for a block reference; -1 otherwise or when it cannot be opened.
int IsBlockReference(host::ObjectId id);

}  // namespace kxup
