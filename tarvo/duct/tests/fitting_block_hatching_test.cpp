// The plan hatch of a placed part from its block's hidden outline: the outline runs and their
// chaining, the pattern angle by the part's kind and rotation, and the documents and blocks that
// get no hatch.
#include "tarvo/duct/fitting/fitting_block_hatching.h"

#include "duct_hatch_patterns.h"
#include "hidden_outline_parts.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "symbol_block_fixture.h"
#include "tarvo/duct/fitting/hatch_outline.h"
#include "tarvo/duct/symbols/hatch_writer.h"
#include "tarvo/common/section/section_control.h"

#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::OutlineSegment;
using host::Point2d;
using host::Point3d;

// Compares each coordinate within 1e-9, enough to absorb the rounding of points computed by sine
// and cosine.
bool Same(const Point2d& p, double x, double y)
{
    return std::abs(p.x - x) < 1e-9 && std::abs(p.y - y) < 1e-9;
}

class FittingBlockHatching : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        // The scale is global, so TearDown puts it back to 1 for the tests that follow.
        KxComn_SetScale(20.0);
    }
    void TearDown() override
    {
        KxComn_SetScale(1.0);
        SymbolBlockTest::TearDown();
    }

    // Places a part and remembers its block in m_block. Each call replaces the remembered block,
    // so Markers() speaks only for the part placed last.
    host::ObjectId Part(const std::wstring& name, double rotationDeg,
                        std::vector<std::unique_ptr<host::Entity>> entities)
    {
        const PlacedPart part = PlacePart(Db(), name, rotationDeg, std::move(entities));
        m_block = part.block;
        return part.reference;
    }
    static std::unique_ptr<host::Entity> Hidden(std::unique_ptr<host::Entity> entity)
    {
        return OnHiddenLayer(std::move(entity));
    }
    std::vector<host::StringList> Markers() const { return HatchMarkers(m_block); }
};

TEST_F(FittingBlockHatching, FourHiddenLinesInAnyDirectionMakeOneRing)
{
    // The chain starts with the bottom line and then takes the right, top and left lines, each of
    // them backwards: the right one is stored as (1000, 400) to (1000, 0) but walked upwards.
    std::vector<OutlineSegment> lines = {
        {{0, 0}, {1000, 0}}, {{0, 400}, {1000, 400}}, {{0, 0}, {0, 400}}, {{1000, 400}, {1000, 0}}};
    const auto outline = duct::ChainOutline(lines, true);
    // Each run contributes all its points, so shared corners appear twice and four lines give 4 x
    // 2 = 8 points.
    ASSERT_EQ(outline.size(), 8u) << "closed already: no point is added";
    const double expected[][2] = {{0, 0},      {1000, 0}, {1000, 0}, {1000, 400},
                                  {1000, 400}, {0, 400},  {0, 400},  {0, 0}};
    for (std::size_t i = 0; i < outline.size(); ++i)
        EXPECT_TRUE(Same(outline[i], expected[i][0], expected[i][1])) << i;

    const host::ObjectId part = Part(L"RBL-1", 0.0, HiddenRectangle());
    DuctCore_HatchFittingBlock(part, L"ANSI31");
    const auto drawn = OnLayer(L"0");
    ASSERT_FALSE(drawn.empty());
    // The hatch may not leave the 1000 by 400 outline; 1e-6 allows for rounding where the pattern
    // lines are cut.
    for (const DrawnEntity& line : drawn) {
        EXPECT_GE(std::min(line.a.x, line.b.x), -1e-6);
        EXPECT_LE(std::max(line.a.x, line.b.x), 1000 + 1e-6);
        EXPECT_LE(std::max(line.a.y, line.b.y), 400 + 1e-6);
    }
}

TEST_F(FittingBlockHatching, ARunJoinedAtItsEndIsWalkedBackAndAGapTakesTheNearestRun)
{
    // A line down from (-100, 0), a half circle from (100, 0) over the top back to (-100, 0), and
    // a line whose end meets the first line's end: it is walked from there, and the half circle,
    // which touches the chain at neither end, is taken as the nearest run.
    std::vector<OutlineSegment> runs = {
        {{-100, 0}, {-100, -200}},
        {{100, 0}, {0, 100}, {-100, 0}},
        {{105, -200}, {-100, -200}},
    };
    // After the second line the chain ends at (105, -200). The half circle's end (100, 0) is about
    // 200 away and its end (-100, 0) about 286, so it is entered at (100, 0) and keeps its
    // direction. The points add up to 2 + 2 + 3 = 7.
    const auto outline = duct::ChainOutline(runs, false);
    ASSERT_EQ(outline.size(), 7u);
    const double expected[][2] = {{-100, 0}, {-100, -200}, {-100, -200}, {105, -200},
                                  {100, 0},  {0, 100},     {-100, 0}};
    for (std::size_t i = 0; i < outline.size(); ++i)
        EXPECT_TRUE(Same(outline[i], expected[i][0], expected[i][1])) << i;
    // An empty input is valid and gives an empty outline.
    EXPECT_TRUE(duct::ChainOutline({}, false).empty());
}

TEST_F(FittingBlockHatching, HiddenRunsComeFromLinesArcsAndCirclesOnTheHiddenLayerOnly)
{
    std::vector<std::unique_ptr<host::Entity>> entities;
    entities.push_back(
        Hidden(std::make_unique<host::Circle>(Point3d(), host::Vector3d(0, 0, 1), 80)));
    entities.push_back(Hidden(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(0.05, 0, 0))));
    entities.push_back(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(500, 0, 0)));
    // The end angle is smaller than the start angle, so the arc crosses zero and its end has to be
    // counted as 375 degrees for the steps to run forwards.
    entities.push_back(Hidden(std::make_unique<host::Arc>(Point3d(), host::Vector3d(0, 0, 1), 50,
                                                          350 * std::numbers::pi / 180,
                                                          15 * std::numbers::pi / 180)));
    (void)Part(L"RBL-2", 0.0, std::move(entities));
    int lines = 0;
    int arcs = 0;
    int circles = 0;
    const auto runs = duct::CollectHiddenOutline(*host::OpenForRead<host::BlockRecord>(m_block),
                                                 lines, arcs, circles);
    EXPECT_EQ(lines, 0) << "a line shorter than 0.1 and one on another layer are left out";
    EXPECT_EQ(arcs, 1);
    EXPECT_EQ(circles, 1);
    // Only the circle and the arc yield runs, in the order they were added to the block.
    ASSERT_EQ(runs.size(), 2u);
    // Steps of 10 degrees give 36 points, and the repeated first point makes 37.
    ASSERT_EQ(runs[0].size(), 37u) << "a circle is a 36-gon closed by its first point";
    EXPECT_TRUE(Same(runs[0].back(), 80, 0));
    // The arc from 350 through 0 to 15 degrees: 350, 360, 370 and its end at 375.
    ASSERT_EQ(runs[1].size(), 4u);
    // The second point is at 360 degrees, which is (50, 0): the steps are counted from the arc's
    // start at 350.
    EXPECT_TRUE(Same(runs[1][1], 50, 0));
}

TEST_F(FittingBlockHatching, TheAngleFollowsTheRotationExceptForStraightPieces)
{
    struct Case {
        const char* name;
        const wchar_t* block;
        double rotationDeg;
        const wchar_t* angle;
    };
    // The angle is 360 degrees less the rotation, in radians: 330 degrees is 5.759587. The block
    // turns with its reference, so 330 + 30 brings the pattern back to its unturned direction on
    // the plan. The first and last rows differ only in the block name, which therefore decides
    // whether the rotation counts.
    const Case cases[] = {
        {"a fitting turned by 30 degrees is hatched at 330", L"RBL-3", 30.0, L"5.759587"},
        {"an unturned fitting at 360", L"RBL-4", 0.0, L"6.283185"},
        {"a straight route piece always at 360", L"RT-1", 30.0, L"6.283185"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DuctCore_HatchFittingBlock(Part(c.block, c.rotationDeg, HiddenRectangle()), L"ANSI37");
        // Read inside the loop, because the next row's part replaces the remembered block.
        const auto markers = Markers();
        ASSERT_FALSE(markers.empty());
        EXPECT_EQ(markers.front(), (host::StringList{L"ANSI37", c.angle, L"10.000000"}));
    }
}

TEST_F(FittingBlockHatching, NothingIsHatchedWithoutHiddenOutlineInASectionOrForNoReference)
{
    // No entity on the hidden layer.
    std::vector<std::unique_ptr<host::Entity>> visible;
    visible.push_back(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(500, 0, 0)));
    // The list form has to pass over a null id as well as a part without an outline.
    DuctCore_HatchFittingBlocks({Part(L"RBL-5", 0.0, std::move(visible)), host::ObjectId()},
                                L"ANSI31");
    // Has to be checked before the next part is placed, since Markers() would then look at another
    // block.
    EXPECT_TRUE(Markers().empty());

    // An id that is no block reference.
    host::ObjectId line;
    {
        // The inner scope ends the write access to model space before the hatching is called.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(std::make_unique<host::Line>(Point3d(), Point3d(1, 1, 0)));
    }
    // Neither call has a block to hatch; both must simply return.
    DuctCore_HatchFittingBlock(line, L"ANSI31");
    DuctCore_HatchFittingBlock(host::ObjectId(), L"ANSI31");

    // The same part in a linked section document.
    const host::ObjectId part = Part(L"RBL-6", 0.0, HiddenRectangle());
    // The part has the same outline that is hatched in an ordinary document, so the section link
    // alone must be what prevents the hatch.
    auto& manager = host::DocumentManager::Get();
    host::Document* plan = *manager.New();
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan));
    const SecSection section{L"A", m_doc, 0.0, {}, {}};
    ASSERT_TRUE(CSecCtrl::AddSectionDocument(plan, &section));
    // The part's own document is made current again, so the hatch is asked for there and not in
    // the plan.
    ASSERT_EQ(manager.SetCurrent(*m_doc), host::Status::Ok);
    DuctCore_HatchFittingBlock(part, L"ANSI31");
    EXPECT_TRUE(Markers().empty());
}

// The hatch lines lie on the layer of the block's first reference: the part's own when it shows
// the block alone, the first one's when two parts share it.
TEST_F(FittingBlockHatching, TheLinesTakeTheLayerOfTheBlocksFirstReference)
{
    // The layers must exist before a reference can be put on them.
    for (const wchar_t* layer : {L"DUCT-A", L"DUCT-B"})
        ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
    const host::ObjectId first = Part(L"RBL-LAYER", 0.0, HiddenRectangle());
    {
        auto reference = host::OpenForWrite<host::Entity>(first);
        ASSERT_EQ(reference->SetLayer(L"DUCT-A"), host::Status::Ok);
    }
    DuctCore_HatchFittingBlock(first, L"ANSI31");
    // The number of lines from the first hatch is the measure for the second one.
    const std::size_t alone = OnLayer(L"DUCT-A").size();
    EXPECT_GT(alone, 0u);

    // A second part showing the same block, hatched again after the first hatch is gone.
    host::ObjectId second;
    {
        // This reference shares the first one's definition and differs in position and layer.
        auto reference = std::make_unique<host::BlockReference>(Point3d(5000, 0, 0), m_block);
        (void)reference->SetLayer(L"DUCT-B");
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto added = space->AppendEntity(std::move(reference));
        ASSERT_TRUE(added);
        second = *added;
    }
    {
        // Without this erase, the lines of the first hatch could not be told from those of the
        // second. The scope also closes the block before it is hatched again.
        auto record = host::OpenForWrite<host::BlockRecord>(m_block);
        EXPECT_GT(duct::EraseDuctHatchLines(*record), 0);
    }
    DuctCore_HatchFittingBlock(second, L"ANSI31");
    // The hatch was asked for through the second part, yet the same number of lines lands on the
    // first part's layer and none on DUCT-B.
    EXPECT_EQ(OnLayer(L"DUCT-A").size(), alone);
    EXPECT_TRUE(OnLayer(L"DUCT-B").empty());
}

}  // namespace
}  // namespace tarvo::testing
