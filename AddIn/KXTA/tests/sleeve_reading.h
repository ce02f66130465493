// Reading back what a sleeve or tag reference holds: its block's lines, hatches, texts and
// polylines in block coordinates, and the plan extent of its lines.
#pragma once

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace kxta_test {

// Copies what a block reference and its block hold into plain structs, so that tests can compare
// values after the database objects are closed again. ContentsOf goes from the reference to its
// block record and sorts the entities by type into the lists of BlockContents, with one
// SleeveHatch per hatch. Coordinates stay as the block has them; position, rotation and origin are
// kept beside them and not applied. KxAttrOf reads the KX_ATTR strings of the object itself.
struct SleeveHatch {
    std::wstring pattern;
    double scale = 0.0;
    bool solid = false;
    int loops = 0;
    // Counts the first loop only, and stays 0 when that loop cannot be read.
    std::size_t vertices = 0;
};

// texts and textHeights share an index, as do polylineBulges and polylinePoints. layers has an
// entry for every entity that could be opened, of whatever type, so its index does not match the
// other lists.
struct BlockContents {
    std::vector<std::pair<host::Point3d, host::Point3d>> lines;
    std::vector<SleeveHatch> hatches;
    std::vector<std::wstring> texts;
    std::vector<double> textHeights;
    std::vector<std::vector<double>> polylineBulges;
    std::vector<std::vector<host::Point3d>> polylinePoints;
    std::vector<std::wstring> layers;
    host::Point3d origin;
    host::Point3d position;
    double rotation = 0.0;
    std::wstring layer;

    double MinX() const { return Extreme(true, false); }
    double MaxX() const { return Extreme(true, true); }
    double MinY() const { return Extreme(false, false); }
    double MaxY() const { return Extreme(false, true); }

private:
    // Looks at line ends only, not at polylines or hatches. Starting from infinity lets the first
    // point win: for a line from x -50 to 50 the maximum goes from minus infinity to -50 and then
    // 50. Without lines the infinity is returned, so MinX is then greater than MaxX.
    double Extreme(bool x, bool max) const
    {
        double best = max ? -std::numeric_limits<double>::infinity()
                          : std::numeric_limits<double>::infinity();
        for (const auto& [a, b] : lines)
            for (const host::Point3d& p : {a, b}) {
                const double v = x ? p.x : p.y;
                best = max ? std::max(best, v) : std::min(best, v);
            }
        return best;
    }
};

inline BlockContents ContentsOf(host::ObjectId referenceId)
{
    BlockContents contents;
    auto reference = host::OpenForRead<host::BlockReference>(referenceId);
    EXPECT_TRUE(reference) << "no block reference";
    // The function returns a value, which rules out ASSERT; it records the failure and hands back
    // what it has so far, here the defaults.
    if (!reference)
        return contents;
    contents.position = reference->Position();
    contents.rotation = reference->RotationRad();
    contents.layer = reference->Layer();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    EXPECT_TRUE(block);
    if (!block)
        return contents;
    contents.origin = block->Origin();
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        contents.layers.push_back(entity->Layer());
        if (const auto* line = dynamic_cast<const host::Line*>(&*entity)) {
            contents.lines.emplace_back(line->Start(), line->End());
        } else if (const auto* hatch = dynamic_cast<const host::Hatch*>(&*entity)) {
            // The braces fill the members in declaration order, so reordering SleeveHatch would
            // change what lands where.
            SleeveHatch h{hatch->PatternName(), hatch->PatternScale(), hatch->IsSolidFill(),
                          hatch->NumLoops()};
            if (auto loop = hatch->LoopAt(0))
                h.vertices = loop->vertices.size();
            contents.hatches.push_back(h);
        } else if (const auto* text = dynamic_cast<const host::Text*>(&*entity)) {
            contents.texts.push_back(text->TextString());
            contents.textHeights.push_back(text->Height());
        } else if (const auto* outline = dynamic_cast<const host::Polyline*>(&*entity)) {
            std::vector<double> bulges;
            std::vector<host::Point3d> points;
            for (int i = 0; i < outline->NumVerts(); ++i) {
                const auto bulge = outline->BulgeAt(i);
                // An unreadable bulge is stored as 0, a straight segment, which keeps bulges and
                // points the same length.
                bulges.push_back(bulge ? *bulge : 0.0);
                points.push_back(*outline->PointAt(i));
            }
            contents.polylineBulges.push_back(bulges);
            contents.polylinePoints.push_back(points);
        }
    }
    return contents;
}

// The result of the read is dropped, so a caller judges only by the strings that come back.
inline host::StringList KxAttrOf(host::ObjectId id)
{
    host::StringList items;
    (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", items);
    return items;
}

}  // namespace kxta_test
