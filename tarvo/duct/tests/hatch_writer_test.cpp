// Duct hatches in block definitions: the hatch entity and the exploded, marked hatch lines, the
// refused scales, the line-count cap and the layer of the lines.
#include "tarvo/duct/symbols/hatch_writer.h"

#include "duct_hatch_patterns.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "symbol_block_fixture.h"

#include "host/db/entities/hatch.h"
#include "host/db/layer_record.h"
#include "host/editor/command_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace tarvo::testing {
namespace {

using duct::HatchLoopPoints;

// The first corner is repeated at the end, so the loop closes itself with five vertices. There is
// one bulge per vertex, and 0 means a straight edge. Outlines and holes are wound the same way
// here, so only the argument position tells them apart.
HatchLoopPoints Rectangle(double x0, double y0, double x1, double y1)
{
    HatchLoopPoints loop;
    loop.vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0}};
    loop.bulges.assign(loop.vertices.size(), 0.0);
    return loop;
}

class HatchWriter : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // A fatal assertion only leaves the function it stands in. The wrapper also ends this
        // SetUp, so no patterns are loaded onto a half-built base.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(LoadSamplePatterns());
        // 100 differs from every scale the tests pass for the hatch itself, so a marker shows
        // which of the two it was made from.
        KxComn_SetScale(100.0);
    }
    void TearDown() override
    {
        // The scale is not tied to a fixture object, so it goes back to 1 for the tests that
        // follow.
        KxComn_SetScale(1.0);
        SymbolBlockTest::TearDown();
    }
    // A reference of the block on the layer.
    void InsertOn(const std::wstring& layer)
    {
        (void)host::FindOrAddLayer(Db(), layer);
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(), m_block);
        (void)reference->SetLayer(layer);
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space);
        ASSERT_TRUE(space->AppendEntity(std::move(reference)));
    }
    // An empty inner loop means no hole. The lines go into the current block, where Drawn() and
    // Marker() find them.
    void Lines(const HatchLoopPoints& outer, const HatchLoopPoints& inner, double scale,
               const std::wstring& pattern = L"ANSI31", double angleRad = 0.0)
    {
        DrawInto([&](host::BlockRecord& block) {
            DuctCore_AddHatchLines(block, outer, inner, pattern, scale, angleRad);
        });
    }
    // The index is the entity's place in the block and is not range-checked, so callers first make
    // sure that something was drawn.
    host::StringList Marker(std::size_t index) const
    {
        const host::ObjectId id = host::OpenForRead<host::BlockRecord>(m_block)->EntityIds()[index];
        host::StringList strings;
        (void)hostutil::ReadXDataStrings(id, duct::kDuctHatchingApp, strings);
        return strings;
    }
};

TEST_F(HatchWriter, HatchLinesAreMarkedWithPatternAngleAndTheDrawingScale)
{
    // The reference is inserted before the lines are written, because they take their layer from
    // it.
    InsertOn(L"DUCT-A");
    // ANSI31 at scale 10: 45-degree lines 31.75 apart over a 1000 x 500 rectangle.
    Lines(Rectangle(0, 0, 1000, 500), {}, 10.0, L"ANSI31", 0.5);
    const auto drawn = Drawn();
    // At 45 degrees the rectangle measures (1000 + 500) / 1.414 = 1061 across the lines, and 1061
    // / 31.75 gives about 33 of them. The extra 0.5 rad changes that to about 35. The lower bound
    // also keeps the loop below from passing on an empty list.
    ASSERT_GT(drawn.size(), 20u);
    ASSERT_LT(drawn.size(), 60u);
    for (const DrawnEntity& line : drawn) {
        EXPECT_EQ(line.kind, DrawnEntity::Kind::Line);
        EXPECT_EQ(line.props, Props::ByBlock);
        EXPECT_EQ(line.colour, 0);
        EXPECT_EQ(line.layer, L"DUCT-A") << "the lines take the reference's layer";
        EXPECT_GE(std::min(line.a.x, line.b.x), -1e-6);
        EXPECT_LE(std::max(line.a.y, line.b.y), 500 + 1e-6);
    }
    // The last element is the drawing scale x 0.5, not the scale the hatch was drawn at.
    EXPECT_EQ(Marker(0), (host::StringList{L"ANSI31", L"0.500000", L"50.000000"}));
}

TEST_F(HatchWriter, AHoleIsLeftOpenAndAnEmptyHoleHatchesTheOutlineAlone)
{
    Lines(Rectangle(0, 0, 1000, 1000), Rectangle(300, 300, 700, 700), 10.0);
    const auto withHole = Drawn();
    for (const DrawnEntity& line : withHole) {
        // A line running unbroken from (0,0) to (1000,1000) would have its middle at (500,500),
        // inside the hole. Cut at the hole, its two parts have their middles at 150 and 850. The
        // margin of 1 tolerates lines along the hole's edge.
        const host::Point3d mid((line.a.x + line.b.x) / 2, (line.a.y + line.b.y) / 2, 0);
        EXPECT_FALSE(mid.x > 301 && mid.x < 699 && mid.y > 301 && mid.y < 699);
    }
    // A fresh block keeps the second hatch apart from the first, whose lines stay in withHole.
    NewBlock();
    Lines(Rectangle(0, 0, 1000, 1000), {}, 10.0);
    // Total length of evenly spaced lines is roughly area / spacing: 1000000 / 31.75 = 31496
    // without the hole, 840000 / 31.75 = 26457 with it.
    const auto length = [](const std::vector<DrawnEntity>& lines) {
        double sum = 0.0;
        for (const DrawnEntity& line : lines)
            sum += line.a.DistanceTo(line.b);
        return sum;
    };
    // The hole takes 400 x 400 of the 1000 x 1000 square away.
    EXPECT_NEAR(length(withHole) / length(Drawn()), 0.84, 0.02);
    EXPECT_EQ(Drawn().front().layer, L"0") << "a block without reference: layer 0";
}

TEST_F(HatchWriter, RefusedScalesUnknownPatternsAndTooManyLinesDrawNothing)
{
    struct Case {
        const char* name;
        double scale;
        const wchar_t* pattern;
        bool note;
    };
    // At scale 0.001 the ANSI31 spacing is 0.003175, so the square's 1414 diagonal would need
    // about 445000 lines.
    const Case cases[] = {
        {"scale 0", 0.0, L"ANSI31", false},
        {"a negative scale", -10.0, L"ANSI31", false},
        {"a scale that is no number", std::numeric_limits<double>::quiet_NaN(), L"ANSI31", false},
        {"an unknown pattern", 10.0, L"NOSUCH", false},
        {"the palette's None", 10.0, L"None", false},
        {"more lines than the cap", 0.001, L"ANSI31", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The transcript is shared, so a message left by earlier work would otherwise count for
        // this case.
        host::Transcript::Get().Clear();
        Lines(Rectangle(0, 0, 1000, 1000), {}, c.scale, c.pattern);
        // Both writers draw into the same block, so one check for emptiness covers the two.
        DrawInto([&](host::BlockRecord& block) {
            DuctCore_AddHatchToBlock(block, Rectangle(0, 0, 1000, 1000), {}, c.pattern, c.scale,
                                     0.0);
        });
        EXPECT_TRUE(Drawn().empty());
        // Compared as equality, so the other refusals must also stay silent about the line count.
        EXPECT_EQ(
            host::Transcript::Get().Text().find(L"ハッチング線が多すぎる") != std::wstring::npos,
            c.note);
    }
}

TEST_F(HatchWriter, AHatchEntityKeepsItsPatternScaleAndAngle)
{
    DrawInto([](host::BlockRecord& block) {
        DuctCore_AddHatchToBlock(block, Rectangle(0, 0, 1000, 500), Rectangle(100, 100, 200, 200),
                                 L"ANSI37", 31.496, 0.25);
    });
    const host::ObjectIdList ids = host::OpenForRead<host::BlockRecord>(m_block)->EntityIds();
    ASSERT_EQ(ids.size(), 1u);
    auto hatch = host::OpenForRead<host::Hatch>(ids[0]);
    ASSERT_TRUE(hatch);
    EXPECT_EQ(hatch->PatternName(), L"ANSI37");
    EXPECT_EQ(hatch->PatternType(), host::HatchPatternType::Predefined);
    EXPECT_DOUBLE_EQ(hatch->PatternScale(), 31.496);
    EXPECT_DOUBLE_EQ(hatch->PatternAngleRad(), 0.25);
    // One loop for the outline and one for the hole.
    EXPECT_EQ(hatch->NumLoops(), 2);
    // Style 0 is the normal odd-parity fill, which leaves the inner loop open.
    EXPECT_EQ(hatch->HatchStyle(), 0);
    EXPECT_EQ(hatch->GetLineWeight(), host::LineWeight::W000);
}

}  // namespace
}  // namespace tarvo::testing
