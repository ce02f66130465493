// Wiring pieces for the count marks: straight pieces drawn unrotated with their line in the
// block, a quarter-circle piece, and the members of a piece's block.
#pragma once

#include "anno_placement_fixture.h"

#include "host/db/entities/arc.h"

#include <numbers>

namespace tarvo::testing {

class CountMarkDrawingTest : public AnnoPlacementTest {
protected:
    static constexpr double kArcDegree = std::numbers::pi / 180.0;

    // A wiring piece at a: its line from a to b in its block, a connection point at each end;
    // the line's colour index when given.
    host::ObjectId Wire(host::Point3d a, host::Point3d b, int color = 256, int kind = 3)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-W";
        const host::Point3d end{b.x - a.x, b.y - a.y, 0.0};
        spec.connectMarks = {{0, 0, 0}, end};
        spec.codeLayerLines.emplace_back(L"0", end);
        spec.at = a;
        spec.linkKind = kind;
        const host::ObjectId piece = builder->Place(spec);
        if (color != 256)
            for (const host::ObjectId id : Members(piece))
                if (auto entity = host::OpenForWrite<host::Entity>(id))
                    (void)entity->SetColorIndex(color);
        return piece;
    }
    // A quarter-circle wiring piece about centre, radius 1000, from 0 to 90 degrees, colour 5.
    host::ObjectId ArcPiece(host::Point3d centre)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RT-WA";
        spec.connectMarks = {{1000, 0, 0}, {0, 1000, 0}};
        spec.at = centre;
        spec.linkKind = 3;
        const host::ObjectId piece = builder->Place(spec);
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForWrite<host::BlockRecord>(reference->ReferencedBlockId());
        auto arc = std::make_unique<host::Arc>(host::Point3d{0, 0, 0}, host::Vector3d{0, 0, 1},
                                               1000.0, 0.0, 90 * kArcDegree);
        (void)arc->SetColorIndex(5);
        (void)block->AppendEntity(std::move(arc));
        return piece;
    }
    host::ObjectIdList Members(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? LiveIds(reference->ReferencedBlockId()) : host::ObjectIdList{};
    }
};

}  // namespace tarvo::testing
