// End-line removal at joined rack ends: which closing lines of a piece's definition go by mask,
// direction, layer and distance from the connection point.
#include "tarvo/rack/rack_end_lines.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <memory>

namespace tarvo::rack {
namespace {

using RackEndLinesTest = tarvo::testing::TarvoTest;

struct EndLine {
    host::Point3d start, end;
    std::wstring layer = L"0";
};

// A piece along X from (0,0) to (1000,0) with the given lines in its definition; their ids out.
host::ObjectId PieceWithLines(kxcomn_test::RouteDrawingBuilder& builder,
                              const std::vector<EndLine>& lines, host::ObjectIdList& ids)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"RT-RACK";
    spec.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
    const host::ObjectId piece = builder.Place(spec);
    host::ObjectId blockId = host::OpenForRead<host::BlockReference>(piece)->BlockRecordId();
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    for (const EndLine& l : lines) {
        auto line = std::make_unique<host::Line>(l.start, l.end);
        line->SetLayer(l.layer);
        ids.push_back(block->AppendEntity(std::move(line)).value());
    }
    return piece;
}

bool IsGone(host::ObjectId id)
{
    return !host::OpenForRead<host::Line>(id);
}

TEST_F(RackEndLinesTest, EndLinesGoByMask)
{
    struct Case {
        const char* name;
        int mask;
        bool firstGone, secondGone;
    } cases[] = {
        {"mask 0", 0, false, false},
        {"mask 1", 1, true, false},
        {"mask 2", 2, false, true},
        {"mask 3", 3, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kxcomn_test::RouteDrawingBuilder builder;
        host::ObjectIdList ids;
        // End lines drawn top to bottom (direction 270) at both ends.
        const host::ObjectId piece = PieceWithLines(
            builder, {{{0, 150, 0}, {0, -150, 0}}, {{1000, 150, 0}, {1000, -150, 0}}}, ids);
        RemoveRackEndLines(c.mask, piece);
        EXPECT_EQ(IsGone(ids[0]), c.firstGone);
        EXPECT_EQ(IsGone(ids[1]), c.secondGone);
    }
}

TEST_F(RackEndLinesTest, LinesThatAreNotEndLinesStay)
{
    kxcomn_test::RouteDrawingBuilder builder;
    host::ObjectIdList ids;
    const host::ObjectId piece = PieceWithLines(
        builder,
        {{{0, -150, 0}, {0, 150, 0}},                // drawn upwards (90): not recognised
         {{0, 150, 0}, {0, -150, 0}, KXHIDE_LAYER},  // hidden-line layer: never erased
         {{1000, 150, 0}, {1000, -150, 0}}},
        ids);
    RemoveRackEndLines(3, piece);
    EXPECT_FALSE(IsGone(ids[0]));
    EXPECT_FALSE(IsGone(ids[1]));
    EXPECT_TRUE(IsGone(ids[2]));
}

TEST_F(RackEndLinesTest, AnEndLineOffTheConnectionPointStaysButCounts)
{
    kxcomn_test::RouteDrawingBuilder builder;
    host::ObjectIdList ids;
    // The first end line's midpoint lies 1.5 from the first connection point; with the second
    // line it makes two, so the third (at the point itself) is never looked at.
    const host::ObjectId piece = PieceWithLines(builder,
                                                {{{1.5, 150, 0}, {1.5, -150, 0}},
                                                 {{1000, 150, 0}, {1000, -150, 0}},
                                                 {{0, 150, 0}, {0, -150, 0}}},
                                                ids);
    RemoveRackEndLines(1, piece);
    EXPECT_FALSE(IsGone(ids[0]));
    EXPECT_FALSE(IsGone(ids[1]));
    EXPECT_FALSE(IsGone(ids[2])) << "the walk stops after two end lines";
    RemoveRackEndLines(1, host::ObjectId{});  // nothing to open: left alone
}

}  // namespace
}  // namespace tarvo::rack
