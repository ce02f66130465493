// The pipe elbow the bend-radius tests pick: an "RBL9" with a line in its block that a pick hits,
// fixed or programmed.
#pragma once

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/pipe/tests/pipe_route_builder.h"

#include "hostutil/xdata_core.h"

#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarvo::testing {

// Where a pick hits the elbow placed at `at`.
inline host::Point3d ElbowPickPoint(const host::Point3d& at)
{
    return {at.x - 12.5, at.y + 12.5, 0};
}

// An elbow at `at` with its connection points at the world points and a line in its block from
// its origin to (-25, 25); programmed: its block carries the KX_PROG_PARTS record of a programmed
// elbow (radius 31).
inline host::ObjectId PlaceTestElbow(kxcomn_test::RouteDrawingBuilder& builder,
                                     const host::Point3d& at,
                                     const std::vector<host::Point3d>& ports, bool programmed)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL9";
    for (const host::Point3d& p : ports)
        spec.connectMarks.push_back({p.x - at.x, p.y - at.y, 0});
    spec.codeLayerLines = {{L"0", {-25, 25, 0}}};
    spec.at = at;
    spec.linkRecord = pipe::testing::PipeLinkRecord(L"03", true);
    spec.attributes = {{L"S120", L"50"}, {L"$P40", L"60.5"}};
    const host::ObjectId elbow = builder.Place(spec);
    if (programmed) {
        host::ObjectId definition;
        if (auto reference = host::OpenForRead<host::BlockReference>(elbow))
            definition = reference->BlockRecordId();
        EXPECT_EQ(hostutil::WriteXDataStrings(definition, L"KX_PROG_PARTS",
                                              pipe::testing::ProgrammedElbowRows()),
                  hostutil::XDataWrite::Written);
    }
    return elbow;
}

}  // namespace tarvo::testing
