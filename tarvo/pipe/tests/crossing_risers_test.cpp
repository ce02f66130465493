// Double-line pipes of two sizes crossing at two heights: without a reducing tee of the two
// sizes the larger route takes an equal tee, a reducer beside it and a riser piece on each side
// of the reducer.
#include "pipe_route_builder.h"
#include "level_library_fixture.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/pipe/edit/crossing_fittings.h"
#include "tarvo/pipe/engine/preview_moves.h"
#include "tarvo/pipe/engine/part_view_blocks.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/open.h"

#include <algorithm>
#include <memory>

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;

// The calls of the parametric view builder; each writes an empty drawing at its path.
struct ViewBuild {
    int shape;
    std::vector<double> dimensions;
    std::wstring path;
};
// The list is a function-local static, because the recorder is handed over as a plain function
// pointer and has no fixture to write to. It therefore outlives a single test, and a test that
// counts builds has to clear it first.
std::vector<ViewBuild>& ViewBuilds()
{
    static std::vector<ViewBuild> builds;
    return builds;
}
// Stands in for the real builder: it keeps the arguments for the test to compare and leaves a file
// at the path, so that a later search for the drawing finds it. It reports success without looking
// at how the write went.
bool RecordViewBuild(int shape, const std::vector<double>& dimensions, const std::wstring& path)
{
    ViewBuilds().push_back({shape, dimensions, path});
    WriteBytes(host::NormalizePath(path), "");
    // File lookups are cached, so without this the file just written could still count as absent
    // and the drawing would be built again.
    host::ClearFileCache();
    return true;
}

class CrossingRisersTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // The base comes first, since the installation folder and the database used below belong
        // to it.
        RouteDrawingTest::SetUp();
        InstallLevelLibrary(Installation());
        UseSettingsText(kLevelLibrarySetting);
        pipes = std::make_unique<PipeRouteBuilder>(Db());
    }
    void TearDown() override
    {
        // The makers are set for the whole process, so the recorder is taken out here and a
        // following test starts without a builder.
        pipe::SetPartViewBlockMakers({});
        // The route builder works on the fixture's database, so it goes before the base tears that
        // down.
        pipes.reset();
        RouteDrawingTest::TearDown();
    }
    // Makes the library's drawing from its name under the double-line joints folder available
    // as to.
    void CopyJoint(const char* from, const char* to)
    {
        const fs::path folder = Installation() / "Parts" / "配管部品" / "複線";
        // A joint's view is the two digits at the end of its file name. Copying one drawing under
        // another number is enough to make that view exist, and overwriting lets a drawing already
        // installed be replaced. A missing source throws and fails the test.
        fs::copy_file(folder / from, folder / to, fs::copy_options::overwrite_existing);
        host::ClearFileCache();
    }
    static std::wstring Attribute(host::ObjectId part, const std::wstring& id)
    {
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }
    // The model-space parts of the kind.
    host::ObjectIdList PartsOfKind(int kind)
    {
        host::ObjectIdList parts;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        // Walks the entities directly in model space, in the order the space lists them, so
        // callers that need a certain order sort the result. In these tests kind 7 is a riser
        // piece and kind 8 a reducer.
        for (const host::ObjectId id : space->EntityIds())
            if (PipeComn_PgetPartsType(id) == kind)
                parts.push_back(id);
        return parts;
    }

    // A double-line piece a-b at the height, of the size, from the library's material.
    host::ObjectId Piece(host::Point3d a, host::Point3d b, const wchar_t* height,
                         const wchar_t* size)
    {
        return pipes->PieceWith(a, b, L"RTM-001",
                                {{L"S401", height}, {L"S120", size}, {L"S330", L"SGP"}});
    }

    std::unique_ptr<PipeRouteBuilder> pipes;
};

TEST_F(CrossingRisersTest, AnEqualTeeRisesThroughAReducerToTheSmallerRoute)
{
    // The two drawings this crossing needs: the equal tee of the main size in view 06 and the 50
    // to 40 reducer in view 04. No 50x40 tee is supplied, which is what forces the reducer.
    CopyJoint("T50x50x50-01.dxf", "T50x50x50-06.dxf");
    CopyJoint("S50x40-01.dxf", "S50x40-04.dxf");
    const host::ObjectId main = Piece({0, 0, 0}, {2000, 0, 0}, L"3000", L"50");
    const host::ObjectId branch = Piece({1000, -1000, 0}, {1000, 1000, 0}, L"2500", L"40");
    ASSERT_FALSE(main.IsNull());
    ASSERT_FALSE(branch.IsNull());
    CPipeRoot root;
    host::ObjectIdList idsA, idsB;
    ASSERT_EQ(pipe::MakeCrossFitting(root, main, branch, {1000, 0, 0}, idsA, idsB), 0);
    const host::ObjectIdList reducers = PartsOfKind(8);
    ASSERT_EQ(reducers.size(), 1u) << "a reducer beside the equal tee";
    EXPECT_EQ(Attribute(reducers[0], L"SSP1"), L"50x40");
    // The reducer's own height is not fixed here, only its distance below the main route at 3000.
    // A reducer at 2970, for example, would give a gap of 30 and riser spans of 2500 to 2970 and
    // 2970 to 3000.
    const double gap = 3000 - std::wcstod(Attribute(reducers[0], L"S401").c_str(), nullptr);
    EXPECT_GE(gap, 25.0) << "below the tee by at least the gap";
    const host::ObjectIdList risers = PartsOfKind(7);
    ASSERT_EQ(risers.size(), 2u);
    // Each riser piece as its lower and upper height.
    const double reducerHeight = 3000 - gap;
    std::vector<std::pair<double, double>> spans;
    for (const host::ObjectId riser : risers) {
        // S401 is the riser's lower end and S304 its length, so the upper end is their sum.
        const double low = std::wcstod(Attribute(riser, L"S401").c_str(), nullptr);
        spans.emplace_back(low, low + std::wcstod(Attribute(riser, L"S304").c_str(), nullptr));
    }
    // Model-space order does not tell which riser is the lower one; pairs sort by their first
    // value, the lower height.
    std::sort(spans.begin(), spans.end());
    EXPECT_DOUBLE_EQ(spans[0].first, 2500) << "from the smaller route";
    EXPECT_DOUBLE_EQ(spans[0].second, reducerHeight) << "up to the reducer";
    EXPECT_DOUBLE_EQ(spans[1].first, reducerHeight) << "from the reducer";
    EXPECT_DOUBLE_EQ(spans[1].second, 3000) << "up to the tee's route";
}

TEST_F(CrossingRisersTest, EqualSizesAtTwoHeightsGiveOneRiserPiece)
{
    // With equal sizes no reducer is needed, but each route gets a tee of its own, so both views
    // 06 and 05 must be there.
    CopyJoint("T50x50x50-01.dxf", "T50x50x50-06.dxf");
    CopyJoint("T50x50x50-01.dxf", "T50x50x50-05.dxf");
    const host::ObjectId main = Piece({0, 0, 0}, {2000, 0, 0}, L"3000", L"50");
    const host::ObjectId branch = Piece({1000, -1000, 0}, {1000, 1000, 0}, L"2500", L"50");
    CPipeRoot root;
    host::ObjectIdList idsA, idsB;
    ASSERT_EQ(pipe::MakeCrossFitting(root, main, branch, {1000, 0, 0}, idsA, idsB), 0);
    EXPECT_TRUE(PartsOfKind(8).empty());
    ASSERT_EQ(PartsOfKind(7).size(), 1u);
    // One riser spans the whole difference: it starts at 2500 and is 3000 - 2500 = 500 long.
    EXPECT_EQ(Attribute(PartsOfKind(7)[0], L"S401"), L"2500");
    EXPECT_EQ(Attribute(PartsOfKind(7)[0], L"S304"), L"500") << "from the branch up to the main";
    // The tee going up on the higher main route, the one going down on the branch.
    std::vector<std::pair<std::wstring, std::wstring>> tees;
    const CPipeRoot views;
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        if (const std::wstring name = pipe::PartNameOfId(id); name.starts_with(L"RBST"))
            tees.emplace_back(name.substr(0, 5), views.GetLinkItem5(id));
    std::sort(tees.begin(), tees.end());
    EXPECT_EQ(tees, (std::vector<std::pair<std::wstring, std::wstring>>{{L"RBSTD", L"05"},
                                                                        {L"RBSTU", L"06"}}));
}

TEST_F(CrossingRisersTest, ABossTeeIsGeneratedOnceAtTheThresholdAndItsDimensionsRecorded)
{
    // The threshold is set to 50, the same as the main size, so the test covers the boundary value
    // itself.
    UseSettingsText(kLevelLibrarySetting, "直付=50");
    // The boss dimensions are read from this table. The copy does not overwrite, so it throws if
    // the installation already has one.
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "MV3D.csv",
                  Installation() / "System" / "MV3D.csv");
    fs::create_directories(Installation() / "Parts" / "paramcsv" / "複線");
    ViewBuilds().clear();
    CPipeRoot root;
    // Each call makes a fresh crossing at its own y. Branches reach 1000 to either side, so those
    // at 0, 5000 and 10000 cover -1000 to 1000, 4000 to 6000 and 9000 to 11000 and never touch.
    const auto cross = [&](double y) {
        const host::ObjectId main = Piece({0, y, 0}, {2000, y, 0}, L"3000", L"50");
        const host::ObjectId branch =
            Piece({1000, y - 1000, 0}, {1000, y + 1000, 0}, L"2500", L"25");
        host::ObjectIdList idsA, idsB;
        EXPECT_EQ(pipe::MakeCrossFitting(root, main, branch, {1000, y, 0}, idsA, idsB), 0);
    };
    // Without the builder the boss tee is not generated.
    cross(0);
    EXPECT_TRUE(ViewBuilds().empty());
    // Only the second maker, the parametric view builder, is given; the first stays null.
    pipe::SetPartViewBlockMakers({nullptr, &RecordViewBuild});
    cross(5000);
    ASSERT_EQ(ViewBuilds().size(), 1u);
    // This refers into the recorded list, so it may be used only until another build is added.
    const ViewBuild& build = ViewBuilds().front();
    EXPECT_EQ(build.shape, 2);
    EXPECT_TRUE(build.path.ends_with(L"50x25x50-06.dwg")) << host::ToUtf8(build.path);
    // The main size's outer diameter, then the boss table's boss diameter and length of 25.
    EXPECT_EQ(build.dimensions, (std::vector<double>{60.5, 42, 50}));
    const auto table = host::ReadTextFile(
        host::PathArg(Installation() / "Parts" / "paramcsv" / "複線" / "T.csv"));
    ASSERT_TRUE(table);
    // The leading line break requires the row to start a line of its own below the header. The
    // text stops after "80.", so the decimals of the last value are left open.
    EXPECT_NE(table->text.find(L"\n50x25x50 |ボス25 | 0| 42.0| 0| 80."), std::wstring::npos)
        << host::ToUtf8(table->text);
    EXPECT_TRUE(table->text.starts_with(L"#呼径|外径|")) << "the boss table's header";
    // Same sizes again: the file the recorder wrote at the second crossing is found, so the count
    // stays at one.
    cross(10000);
    EXPECT_EQ(ViewBuilds().size(), 1u) << "the drawing made once is used again";
}

}  // namespace
}  // namespace tarvo::testing
