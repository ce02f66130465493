// New pipe pieces made from an existing one between two points: a route-mark piece from the
// material's route table for a double-line source, a plain piece with its notes for a single-line
// one, each with the source's records, its size and its rounded length.
#include "tarvo/pipe/common/route_mark_piece.h"

#include "pipe_route_builder.h"

#include "tarvo/common/annotation_settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;

class RouteMarkPieceTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("", "");
        // The route-mark piece takes its data from the material tables, so they are copied into
        // the test's system folder. Without options, copy takes the files directly in the folder
        // but no subfolders, and throws if a target file already exists.
        std::filesystem::copy(std::filesystem::path(KX_SOURCE_ROOT) / "data" / "System" / "材質",
                              SystemDir() / "材質");
        // The scale is set by a free function and outlives a test, so it is fixed here for the
        // sizes drawn below.
        KxComn_SetScale(1.0);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    // Taken before and after a failing call, the count shows whether the call left an entity
    // behind in the drawing.
    std::size_t ModelSpaceCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space->EntityIds().size();
    }
    static std::wstring PartName(host::ObjectId piece)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        wchar_t name[1024] = {};
        // A piece that cannot be opened as a block reference, or whose name is not found, gives an
        // empty text, so a prefix check fails instead of reading through null.
        return reference && KxComn_GetEntityByBlockName(reference.get(), name) == 0 ? name : L"";
    }
    static std::wstring Value(host::ObjectId piece, const wchar_t* id)
    {
        CAttributeData attributes;
        return attributes.GetValueAttID(piece, id);
    }
    // Searches the piece's own block definition, where its notes lie, and returns the first text
    // on the layer. "(none)" equals no expected note and shows up readably in a failure message.
    static std::wstring TextOn(host::ObjectId piece, const std::wstring& layer)
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id); text && text->Layer() == layer)
                return text->TextString();
        return L"(none)";
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
};

TEST_F(RouteMarkPieceTest, ADoubleLineSourceGivesARouteMarkPieceFromItsMaterialTable)
{
    const host::ObjectId source = pipes->DrawnRouteMark({0, 0, 0}, {900, 0, 0}, L"1500");
    ASSERT_FALSE(source.IsNull());
    host::ObjectId made;
    // The points are 700.4 apart, which S304 holds as 700. No size is given, so the source's 50
    // stays and is noted as 50A.
    ASSERT_EQ(PipeComn_MakeRouteMarkPiece(source, {{0, 600, 0}, {700.4, 600, 0}}, &made), 0);
    ASSERT_FALSE(made.IsNull());
    EXPECT_NE(made, source);
    EXPECT_TRUE(PartName(made).starts_with(L"RTM")) << host::ToUtf8(PartName(made));
    auto reference = host::OpenForRead<host::BlockReference>(made);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->Position().IsEqualTo({0, 600, 0}));
    EXPECT_EQ(Value(made, L"S120"), L"50");
    EXPECT_EQ(Value(made, L"S304"), L"700") << "the length rounded";
    EXPECT_EQ(Value(made, L"S040"), L"SGP");
    // The link record is carried over unchanged, while the T_ATT list must not remain on the
    // finished piece.
    EXPECT_EQ(hostutil::XDataStrings(made, L"KX_LINK"), hostutil::XDataStrings(source, L"KX_LINK"));
    EXPECT_FALSE(hostutil::XDataStrings(made, L"T_ATT").has_value()) << "the scratch list goes";
    EXPECT_EQ(TextOn(made, KXANNOSIZE_LAYER), L"50A");
}

TEST_F(RouteMarkPieceTest, ASizeMissingFromTheMaterialTableMakesNothing)
{
    const host::ObjectId source = pipes->DrawnRouteMark({0, 0, 0}, {900, 0, 0}, L"1500");
    ASSERT_FALSE(source.IsNull());
    // Counted after the source is drawn, so a difference can come only from the call under test.
    const std::size_t before = ModelSpaceCount();
    host::ObjectId made;
    // The size 999 is not in the table. The call must fail without leaving a half-made piece or
    // setting the out id.
    EXPECT_EQ(PipeComn_MakeRouteMarkPiece(source, {{0, 600, 0}, {700, 600, 0}}, &made, L"999"),
              -1);
    EXPECT_TRUE(made.IsNull());
    EXPECT_EQ(ModelSpaceCount(), before);
}

TEST_F(RouteMarkPieceTest, ASingleLineSourceGivesAPlainPieceWithTheGivenSizeAndHeight)
{
    // The source has its own height 1500 and length 900, so the results below show that both are
    // replaced.
    const host::ObjectId source =
        pipes->PieceWith({0, 0, 0}, {900, 0, 0}, L"RT-001", {{L"S401", L"1500"}, {L"S304", L"900"}});
    host::ObjectId made;
    // With four points the second pair gives the length: 1800.6 becomes 1801, although the first
    // pair is 2000 apart. With two points, as in the double-line test, the one pair serves for
    // both.
    ASSERT_EQ(PipeComn_MakeRouteMarkPiece(source, {{0, 600, 0}, {2000, 600, 0}, {0, 600, 0},
                                                   {1800.6, 600, 0}},
                                          &made, L"65", L"2800"),
              0);
    EXPECT_TRUE(PartName(made).starts_with(L"RT")) << host::ToUtf8(PartName(made));
    // RT is also the start of RTM, so the check above does not by itself rule out a route-mark
    // piece.
    EXPECT_FALSE(PartName(made).starts_with(L"RTM"));
    EXPECT_EQ(Value(made, L"S120"), L"65");
    EXPECT_EQ(Value(made, L"S304"), L"1801") << "between the length points";
    EXPECT_EQ(TextOn(made, KXANNOSIZE_LAYER), L"65A");
    EXPECT_EQ(TextOn(made, KXANNOFL_LAYER), L"FL+2800");
}

TEST_F(RouteMarkPieceTest, FewerThanTwoPointsOrAnUnreadableSourceMakeNothing)
{
    const host::ObjectId source = pipes->PieceWith({0, 0, 0}, {900, 0, 0}, L"RT-001", {});
    host::ObjectId made;
    // One point gives no direction or length, and a null source has nothing to copy. Both return
    // -1 and leave the out id null.
    EXPECT_EQ(PipeComn_MakeRouteMarkPiece(source, {{0, 0, 0}}, &made), -1);
    EXPECT_EQ(PipeComn_MakeRouteMarkPiece(host::ObjectId(), {{0, 0, 0}, {1, 0, 0}}, &made), -1);
    EXPECT_TRUE(made.IsNull());
}

}  // namespace
}  // namespace tarvo::testing
