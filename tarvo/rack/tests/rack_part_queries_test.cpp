// What the rack engine reads of a rack part: its type by part name and the values of its records.
#include "tarvo/rack/rack_part_queries.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

namespace tarvo::rack {
namespace {

using RackPartQueriesTest = tarvo::testing::TarvoTest;

// Prefixes overlap, so the longer one has to win: RBSLU-1 also begins with RBS, which alone gives
// 6, but its type is 5. Sharing RB is not enough, as RBX-1 shows. Type 0 is a real answer for
// KK-PANEL, and -1 stands for no rack part.
TEST_F(RackPartQueriesTest, PartTypeByNamePrefix)
{
    struct Case {
        const wchar_t* name;
        int type;
    } cases[] = {
        {L"KK-PANEL", 0}, {L"RT-1", 1},   {L"RTM-1", 1},   {L"RB45L-1", 8}, {L"RBC-1", 4},
        {L"RBHP-1", 10},  {L"RBL-1", 2},  {L"RBSLU-1", 5}, {L"RBSLD-1", 5}, {L"RBS-1", 6},
        {L"RBST-1", 6},   {L"RBTH-1", 3}, {L"RBX-1", -1},  {L"PIPE", -1},
    };
    kxcomn_test::RouteDrawingBuilder builder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name, c.name + std::wcslen(c.name)));
        kxcomn_test::PartSpec spec;
        spec.name = c.name;
        EXPECT_EQ(GetRackPartType(builder.Place(spec)), c.type);
    }
    host::ObjectId line;
    {
        // The handle that holds model space open for writing ends with this block, before the line
        // is queried. The id is declared outside so that it outlives the handle.
        auto space = builder.Db().OpenForWrite<host::BlockRecord>(builder.Db().ModelSpaceId());
        line = *space->AppendEntity(
            std::make_unique<host::Line>(host::Point3d{}, host::Point3d{1, 0, 0}));
    }
    EXPECT_EQ(GetRackPartType(line), -1) << "no part";
    EXPECT_EQ(GetRackPartType(host::ObjectId{}), -1) << "cannot be opened";
}

TEST_F(RackPartQueriesTest, FittingKindByShapeLibraryCode)
{
    // The kinds do not follow the order of the codes: LJDF29 is 101 but LJDF21 is 104, so the kind
    // cannot be computed from the last character. An unlisted code, a missing record and a null id
    // all give 0, unlike GetRackPartType, which answers -1.
    struct Case {
        const wchar_t* code;  // null: the piece has no parameter record
        int kind;
    } cases[] = {
        {L"LJDF20", 100}, {L"LJDF29", 101}, {L"LJDF2A", 102}, {L"LJDF2Z", 103},
        {L"LJDF21", 104}, {L"LJDF22", 105}, {L"LJDF2B", 106}, {L"LJDF2C", 107},
        {L"LJDF30", 108}, {L"LJDF50", 0},   {L"LJD110", 0},   {nullptr, 0},
    };
    kxcomn_test::RouteDrawingBuilder builder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code == nullptr ? std::string("no record")
                                       : std::string(c.code, c.code + std::wcslen(c.code)));
        kxcomn_test::PartSpec spec;
        // The name is the same in each row, so the kind can come from the parameter record alone.
        spec.name = L"RBL-1";
        const host::ObjectId piece = builder.Place(spec);
        if (c.code != nullptr)
            ASSERT_TRUE(tarvo::duct::StoreDuctParaRecord(
                piece, {L"ﾗｯｸ", std::wstring(L"複線PG:") + c.code, L"VsNo:1"}));
        EXPECT_EQ(GetRackFittingKind(piece), c.kind);
        EXPECT_EQ(RackCore_GetFittingKind(piece), c.kind);
    }
    EXPECT_EQ(GetRackFittingKind(host::ObjectId{}), 0) << "cannot be opened";
}

TEST_F(RackPartQueriesTest, PartDataByType)
{
    kxcomn_test::RouteDrawingBuilder builder;
    kxcomn_test::PartSpec spec;
    spec.name = L"RBL-1";
    // Counted from 0, field 1 is the 0 expected in first, field 4 is F4, and fifth takes
    // everything from field 5 on, bars included.
    spec.linkRecord = L"4|0|01|LJDF20|F4|1|45|1|";
    spec.attributes = {{L"SSP1", L"300.0 100.0 300.0 100.0"},
                       {L"SSP2", L"200 50"},
                       {L"S401", L"2500"},
                       {L"S121", L"400"},
                       {L"S122", L"150"},
                       {L"S402", L"0.5"}};
    const host::ObjectId piece = builder.Place(spec);
    std::wstring first, fourth, fifth;
    std::vector<double> sizes;
    double level = 0, slope = 0;
    const RackPartDataOut out{&first, &sizes, &level, &fourth, &fifth, &slope};
    // SSP2 holds two numbers here and is filled up with zeros to four, so the SSP2 values start at
    // index 4 however short that list is.
    EXPECT_EQ(GetRackPartData(piece, 2, out), 0);
    EXPECT_EQ(first, L"0");
    EXPECT_EQ(fourth, L"F4");
    EXPECT_EQ(fifth, L"1|45|1|") << "the last field holds the rest of the record";
    EXPECT_EQ(level, 2500.0);
    EXPECT_EQ(slope, 0.0) << "S402 is read of straight pieces and risers";
    EXPECT_EQ(sizes, (std::vector<double>{300, 100, 300, 100, 200, 50, 0, 0}))
        << "four numbers of SSP1, then of SSP2";
    // The type argument picks the layout, not the block name: the same RBL-1 piece is now read as
    // type 1. The vector still holds eight numbers from the call before, so exactly three
    // afterwards means that it was replaced and not appended to.
    EXPECT_EQ(GetRackPartData(piece, 1, {.sizes = &sizes}), 0);
    EXPECT_EQ(sizes, (std::vector<double>{400, 150, 0.5})) << "S121, S122, S402";
    EXPECT_EQ(GetRackPartData(piece, 6, {}), 0) << "every output optional";

    kxcomn_test::PartSpec unlinked;
    unlinked.name = L"RT-2";
    unlinked.attributes = {{L"S401", L"1800"}};
    // Filled beforehand so that the empty text at the end proves the output is cleared when there
    // is no link. The -1 does not mean that nothing was read: level changes from 2500 to 1800.
    first = L"x";
    EXPECT_EQ(GetRackPartData(builder.Place(unlinked), 1, {.firstField = &first, .level = &level}),
              -1);
    EXPECT_EQ(level, 1800.0) << "the attributes are still read";
    EXPECT_TRUE(first.empty());
}

}  // namespace
}  // namespace tarvo::rack
