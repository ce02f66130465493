// What the entity walk hands on: world-space paths, fills, dots and text labels, each in the
// colour the entity resolves to. A canvas painter and an extents collector take the same walk.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/point_vector.h"
#include "host/ui/geometry_px.h"

#include <span>
#include <string>

namespace host::detail {

// One line of text: the anchor on the baseline (or the cell's top or bottom), the baseline
// direction scaled to the text height times its width factor, and the up direction scaled to
// the height, all in world coordinates.
struct TextLabel {
    enum class Horz { Left, Center, Right };
    enum class Vert { Baseline, Bottom, Top };
    Point3d anchor;
    Vector3d xAxis;
    Vector3d yAxis;
    std::wstring text;
    Horz horz = Horz::Left;
    Vert vert = Vert::Baseline;
};

class DrawingSink {
public:
    virtual ~DrawingSink();
    virtual void Path(std::span<const Point3d> points, bool closed, Rgb color) = 0;
    virtual void Fill(std::span<const Point3d> outline, Rgb color) = 0;
    virtual void Dot(const Point3d& at, Rgb color) = 0;
    virtual void Label(const TextLabel& label, Rgb color) = 0;
    // A line without ends through base along direction (world); a ray goes one way only. Drawn
    // across the whole picture; nothing by default, so it adds nothing to fitted extents.
    virtual void Unbounded(const Point3d& base, const Vector3d& direction, bool oneWay, Rgb color);
};

// Walks the entities (in their order), resolving colours and layers, into block references and
// dimension blocks, and hands every visible shape to sink. foreground is what index colour 7
// and top-level ByBlock are drawn in. Kinds without a drawing are passed over.
void WalkEntities(const Database& db, const ObjectIdList& ids, DrawingSink& sink, Rgb foreground);

}  // namespace host::detail
