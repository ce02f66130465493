// Beam-through ranges: the outline without the end zones and the level texts worked out from a
// beam, then drawn into a drawing with the real Tarvo.arx loaded: the range block with its lines
// and ANSI31 hatch, the level-text block linked to it, reruns that replace the blocks inside the
// beam only, and the allowances read from the settings file (200 when they are not given).
#include "AddIn/KXTA/sleeves/beam_ranges.h"

#include "AddIn/KXTA/records/main_plugin_queries.h"
#include "AddIn/KXTA/sleeves/beam_range_blocks.h"
#include "AddIn/KXTA/sleeves/beam_range_layout.h"
#include "AddIn/KXTA/tests/ta_main_plugin_fixture.h"
#include "AddIn/KXTA/util/sleeve_drawing.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

using host::Point3d;

// A beam of the given width along the plan segment from-to, edge 1 on the left of that
// direction unless swapped.
kxta::BeamInfo Beam(Point3d from, Point3d to, double width, double depth, int material,
                    double bottom, bool swapped = false)
{
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // Half the width goes to either side of the centre line, along the left normal of from-to. For
    // (0,0) to (6000,0) at width 300, nx is 0 and ny is 150, so edge 1 lies at y = 150 and edge 2
    // at y = -150. The two points must differ in plan, as their distance is the divisor.
    const double nx = -(to.y - from.y) / length * width / 2.0;
    const double ny = (to.x - from.x) / length * width / 2.0;
    // Swapping changes which edge is numbered 1, not the direction: both edges still run from-to.
    const double side = swapped ? -1.0 : 1.0;
    kxta::BeamInfo beam;
    beam.edge1Start = {from.x + side * nx, from.y + side * ny, 0};
    beam.edge1End = {to.x + side * nx, to.y + side * ny, 0};
    beam.edge2Start = {from.x - side * nx, from.y - side * ny, 0};
    beam.edge2End = {to.x - side * nx, to.y - side * ny, 0};
    beam.width = width;
    beam.depth = depth;
    beam.material = material;
    beam.bottomLevel = bottom;
    beam.edgeKind = 1;
    return beam;
}

// Heights are left out, so a difference in z adds nothing to the length.
double PlanLength(const Point3d& a, const Point3d& b)
{
    return std::hypot(b.x - a.x, b.y - a.y);
}

TEST(KxtaBeamRangeLayout, TheRangeIsTheBeamWithoutItsEndZones)
{
    struct Case {
        const char* what;
        Point3d from, to;
        double depth;
        int material;
        double length;
    };
    // Lengths follow from the plan length less two end zones. Concrete takes its depth twice: 6000
    // - 2 x 700 = 4600. Steel takes 1550 twice whatever the depth: 6000 - 3100 = 2900, the same
    // for depths 700 and 500. The slanted beam spans 4800 by 3600, again 6000 long, and 6000 - 2 x
    // 900 = 4200.
    const Case cases[] = {
        {"reinforced concrete: the depth off each end", {0, 0, 0}, {6000, 0, 0}, 700, 1, 4600},
        {"steel: 1550 off each end", {0, 0, 0}, {6000, 0, 0}, 700, 2, 2900},
        {"steel of another material number", {0, 0, 0}, {0, 6000, 0}, 500, 3, 2900},
        {"a deeper concrete beam on a slant", {1000, 1000, 0}, {5800, 4600, 0}, 900, 1, 4200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kxta::BeamInfo beam = Beam(c.from, c.to, 300, c.depth, c.material, 3000);
        const kxta::BeamRangeOutline outline = kxta::BeamRangeOutlineOf(beam);
        // The corners do not run round the outline: P1 and P3 share edge 1, P2 and P4 share edge
        // 2. A closed walk is therefore P1, P2, P4, P3, and code that joins them in index order
        // would draw crossing diagonals.
        const auto& [p1, p2, p3, p4] = outline.corners;
        EXPECT_NEAR(PlanLength(p1, p3), c.length, 1e-6) << "along edge 1";
        EXPECT_NEAR(PlanLength(p2, p4), c.length, 1e-6) << "along edge 2";
        EXPECT_NEAR(PlanLength(p1, p2), 300, 1e-6) << "across the beam";
        // Built around the centre: the midpoint of edge 1 start and edge 2 end.
        EXPECT_NEAR(outline.centre.x, (beam.edge1Start.x + beam.edge2End.x) / 2, 1e-9);
        EXPECT_NEAR(outline.centre.y, (beam.edge1Start.y + beam.edge2End.y) / 2, 1e-9);
        // Corners are offsets from the centre, not drawing coordinates, so opposite ones cancel
        // out to zero even for the slanted beam, which lies away from the origin.
        EXPECT_NEAR(p1.x + p4.x, 0, 1e-6) << "P1 and P4 lie opposite about the centre";
        EXPECT_NEAR(p1.y + p4.y, 0, 1e-6);
    }
}

TEST(KxtaBeamRangeLayout, LevelTextsStandAtTheEndOnTheLeftEdgeTurnedAlongTheBeam)
{
    struct Case {
        const char* what;
        Point3d from, to;
        bool swapped;
        double rotation;
    };
    // Swapped edges are mixed in so that a layout going by the edge number fails: with swapped
    // edges on the left to right beam, edge 1 lies at y = -150, yet TOP is still expected at +150.
    const Case cases[] = {
        {"left to right", {0, 0, 0}, {6000, 0, 0}, false, 0.0},
        {"left to right, edges swapped", {0, 0, 0}, {6000, 0, 0}, true, 0.0},
        {"right to left: half a turn", {6000, 0, 0}, {0, 0, 0}, false, std::numbers::pi},
        {"bottom to top", {0, 0, 0}, {0, 6000, 0}, true, std::numbers::pi / 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const kxta::BeamInfo beam = Beam(c.from, c.to, 300, 700, 1, 3000, c.swapped);
        // Height 250 (2.5 at 1/100): 125 + the end zone 700 back from the end.
        const kxta::BeamLevelLayout layout = kxta::BeamLevelLayoutOf(beam, 250, 200);
        EXPECT_NEAR(layout.rotation, c.rotation, 1e-9);
        // The unit vector of the beam's direction, taken from the expected angle, lets one set of
        // formulas serve every case.
        const double dx = std::cos(c.rotation), dy = std::sin(c.rotation);
        // The distance is 250 / 2 + 700 = 825, measured back from the end point. Left to right
        // that gives x = 6000 - 825 = 5175; right to left the end is x = 0 and dx is -1, so x =
        // 825.
        EXPECT_NEAR(layout.centre.x, c.to.x - 825 * dx, 1e-6);
        EXPECT_NEAR(layout.centre.y, c.to.y - 825 * dy, 1e-6);
        // Text points are offsets from the layout's centre, in the order TOP, CNT, BTM.
        const Point3d& top = layout.texts[0].point;
        const Point3d& middle = layout.texts[1].point;
        const Point3d& bottom = layout.texts[2].point;
        // TOP on the edge to the left of the direction (150 off the centre line), BTM on the
        // right one, CNT between them at the centre.
        EXPECT_NEAR(top.x, -150 * dy, 1e-6);
        // (-dy, dx) is the direction turned a quarter to the left. For the beam going up, dx is 0
        // and dy is 1, so TOP is expected at (-150, 0).
        EXPECT_NEAR(top.y, 150 * dx, 1e-6);
        EXPECT_NEAR(bottom.x, 150 * dy, 1e-6);
        EXPECT_NEAR(bottom.y, -150 * dx, 1e-6);
        EXPECT_NEAR(middle.x, 0, 1e-9);
        EXPECT_NEAR(middle.y, 0, 1e-9);
    }
}

TEST(KxtaBeamRangeLayout, LevelsFromBottomDepthAndAllowance)
{
    struct Case {
        double bottom, depth, allowance;
        double top, centre, low;
    };
    // The allowance is taken off the top and added to the bottom, and the centre ignores it. For
    // 3000, 700 and 200: 3000 + 700 - 200 = 3500, 3000 + 350 = 3350 and 3000 + 200 = 3200. The
    // second case changes the allowance alone, and its centre stays at 3350.
    const Case cases[] = {
        {3000, 700, 200, 3500, 3350, 3200},
        {3000, 700, 250, 3450, 3350, 3250},
        {2650, 550, 100, 3100, 2925, 2750},
    };
    for (const Case& c : cases) {
        // Material 2 is used with allowances passed in directly, so no settings are needed for the
        // expected levels.
        const kxta::BeamInfo beam = Beam({0, 0, 0}, {6000, 0, 0}, 300, c.depth, 2, c.bottom);
        const kxta::BeamLevelLayout layout = kxta::BeamLevelLayoutOf(beam, 250, c.allowance);
        EXPECT_DOUBLE_EQ(layout.texts[0].value, c.top);
        EXPECT_DOUBLE_EQ(layout.texts[1].value, c.centre);
        EXPECT_DOUBLE_EQ(layout.texts[2].value, c.low);
    }
}

// What one block reference of the drawing holds.
struct DrawnBlock {
    host::ObjectId id;
    std::wstring layer;
    Point3d position;
    // Texts, heights, rotations and alignments are filled together, so one index means the same
    // text in all four. Their order is that of the entities in the block, which the tests rely on
    // for TOP, CNT, BTM.
    std::vector<std::wstring> texts;
    std::vector<double> heights, rotations;
    std::vector<std::pair<host::TextHorzMode, host::TextVertMode>> alignments;
    int lines = 0, hatches = 0;
    // The hatch fields keep the values of the last hatch met, so they speak for the block when
    // hatches is 1.
    std::wstring hatchPattern;
    double hatchScale = 0.0;
    std::vector<host::HatchEdge> hatchEdges;
    host::ObjectIdList hatchSources, lineIds;
    bool hatchAssociative = false;
    // Stays empty when no KX_ATTR strings are read, which is how a range without extended data
    // shows up.
    host::StringList attr;
};

class KxtaBeamRangesDrawingTest : public kxta_test::TaMainPlugInFixture {
protected:
    // Takes a snapshot of model space: plain values and ids are copied out, so the result stays
    // usable after the entities are closed again. Blocks come in model space order.
    std::vector<DrawnBlock> Blocks()
    {
        std::vector<DrawnBlock> blocks;
        host::Database& db = Doc().GetDatabase();
        auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds()) {
            auto reference = host::OpenForRead<host::BlockReference>(id);
            // Opening as a block reference gives nothing for other kinds of entity, so loose lines
            // or texts in model space are passed over.
            if (!reference)
                continue;
            DrawnBlock drawn;
            drawn.id = id;
            drawn.layer = reference->Layer();
            drawn.position = reference->Position();
            (void)hostutil::ReadXDataStrings(id, L"KX_ATTR", drawn.attr);
            auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
            // The contents come from the block's definition, so points such as the hatch edges are
            // in the block's own coordinates, while the position above is in the drawing's.
            for (const host::ObjectId inner : block->EntityIds()) {
                if (auto text = host::OpenForRead<host::Text>(inner)) {
                    drawn.texts.push_back(text->TextString());
                    drawn.heights.push_back(text->Height());
                    drawn.rotations.push_back(text->RotationRad());
                    drawn.alignments.emplace_back(text->HorizontalMode(), text->VerticalMode());
                } else if (auto hatch = host::OpenForRead<host::Hatch>(inner)) {
                    ++drawn.hatches;
                    drawn.hatchPattern = hatch->PatternName();
                    drawn.hatchScale = hatch->PatternScale();
                    // The first loop is enough here, since the outline is a single closed
                    // boundary.
                    if (auto loop = hatch->LoopAt(0)) {
                        drawn.hatchEdges = loop->edges;
                        drawn.hatchSources = loop->sources;
                    }
                    drawn.hatchAssociative = hatch->IsAssociative();
                } else if (host::OpenForRead<host::Line>(inner)) {
                    ++drawn.lines;
                    drawn.lineIds.push_back(inner);
                }
            }
            blocks.push_back(drawn);
        }
        return blocks;
    }
    // The text form of the handle is what the level-text block stores as its link, so ranges can
    // be looked up by it.
    static std::wstring Handle(host::ObjectId id) { return id.GetHandle().ToText(); }
};

TEST_F(KxtaBeamRangesDrawingTest, ARerunLeavesOneRangeAndOneTextBlockPerBeam)
{
    // With the default allowance of 200, the second beam gives 3100 + 600 - 200 = 3500, 3100 + 300
    // = 3400 and 3100 + 200 = 3300. Both beams share TOP=3500, so it is CNT and BTM that tell
    // their texts apart.
    const std::vector<kxta::BeamInfo> beams = {
        Beam({0, 0, 0}, {6000, 0, 0}, 300, 700, 1, 3000),
        Beam({0, 4000, 0}, {6000, 4000, 0}, 300, 600, 2, 3100)};
    // A block of the range layer outside both beams stays.
    host::ObjectIdList none;
    host::ObjectId outside;
    // The block is empty but on the range layer, and its y of 2000 lies between the beams, whose
    // edges reach 150 and 3850. A rerun that erased by layer alone would take it too.
    ASSERT_TRUE(kxta::KxTa_MakeAnonymousBlock(none, outside, {3000, 2000, 0}, L"_KX_梁有効範囲"));

    // The same counts are expected after both runs: a second run that added without erasing would
    // leave five blocks on the range layer and four on the text layer.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "first run" : "second run");
        kxta::DrawBeamThroughRanges(beams, 2.5);
        std::map<std::wstring, std::vector<DrawnBlock>> byLayer;
        for (const DrawnBlock& b : Blocks())
            byLayer[b.layer].push_back(b);
        // These stop the test on a wrong count, because the code below indexes into the lists.
        ASSERT_EQ(byLayer[L"_KX_梁有効範囲"].size(), 3u) << "two ranges and the outside block";
        ASSERT_EQ(byLayer[L"_KX_BEAM_THROUGH"].size(), 2u);
        // The outside block was placed before any range, so it comes first in model space order,
        // and its unchanged id shows it was kept and not redrawn.
        EXPECT_EQ(byLayer[L"_KX_梁有効範囲"][0].id, outside);

        // The pointers refer to elements of byLayer, so its lists must not grow or be sorted while
        // this map is in use.
        std::map<std::wstring, const DrawnBlock*> ranges;
        for (const DrawnBlock& range : byLayer[L"_KX_梁有効範囲"]) {
            if (range.id == outside)
                continue;
            EXPECT_EQ(range.lines, 4);
            EXPECT_EQ(range.hatches, 1);
            EXPECT_EQ(range.hatchPattern, L"ANSI31");
            EXPECT_DOUBLE_EQ(range.hatchScale, kxta::GetScale() * 0.25);
            EXPECT_TRUE(range.attr.empty()) << "the range carries no extended data";
            // The hatch is tied to the block's own lines, not to the erased ones it was made of.
            EXPECT_TRUE(range.hatchAssociative);
            // The ids are compared as sets: both copies are sorted because the hatch may name its
            // sources in another order than the block lists its lines.
            host::ObjectIdList sources = range.hatchSources, lines = range.lineIds;
            std::sort(sources.begin(), sources.end());
            std::sort(lines.begin(), lines.end());
            EXPECT_EQ(sources, lines);
            // The hatch's loop: the four sides as one closed chain round the outline.
            ASSERT_EQ(range.hatchEdges.size(), 4u);
            for (std::size_t i = 0; i < 4; ++i) {
                const host::Point2d& end = range.hatchEdges[i].end;
                // The remainder wraps the last edge round to the first, so edge 3 must end where
                // edge 0 starts.
                const host::Point2d& next = range.hatchEdges[(i + 1) % 4].start;
                EXPECT_NEAR(end.x, next.x, 1e-9) << "edge " << i;
                EXPECT_NEAR(end.y, next.y, 1e-9) << "edge " << i;
            }
            ranges[Handle(range.id)] = &range;
        }
        // Each text block names a range of this run in its only KX_ATTR element.
        for (const DrawnBlock& texts : byLayer[L"_KX_BEAM_THROUGH"]) {
            ASSERT_EQ(texts.attr.size(), 1u);
            const std::wstring& link = texts.attr[0];
            ASSERT_TRUE(link.starts_with(L"$P01|") && link.ends_with(L"|1|0|99|0|"))
                << host::ToUtf8(link);
            // The prefix is 5 characters and the tail 10, and what lies between is the handle.
            // From "$P01|2A|1|0|99|0|", 17 characters long, 17 - 5 - 10 = 2 are kept: "2A".
            const std::wstring handle = link.substr(5, link.size() - 5 - 10);
            ASSERT_TRUE(ranges.contains(handle)) << host::ToUtf8(link);
            const double y = ranges[handle]->position.y;
            // The beams run at y = 0 and y = 4000, so halfway between them decides which one the
            // linked range belongs to. This catches texts linked to the other beam's range.
            const bool concrete = y < 2000;
            EXPECT_EQ(
                texts.texts,
                (concrete ? std::vector<std::wstring>{L"TOP=3500", L"CNT=3350", L"BTM=3200"}
                          : std::vector<std::wstring>{L"TOP=3500", L"CNT=3400", L"BTM=3300"}));
            for (std::size_t i = 0; i < texts.heights.size(); ++i) {
                EXPECT_DOUBLE_EQ(texts.heights[i], 2.5 * kxta::GetScale());
                // Both beams run left to right, hence no turn.
                EXPECT_DOUBLE_EQ(texts.rotations[i], 0.0);
                EXPECT_EQ(texts.alignments[i].first, host::TextHorzMode::Right);
            }
            // TOP stands on its edge and BTM hangs below its own, so both are written outside the
            // beam's width, with CNT centred between them.
            EXPECT_EQ(texts.alignments[0].second, host::TextVertMode::Bottom);
            EXPECT_EQ(texts.alignments[1].second, host::TextVertMode::Middle);
            EXPECT_EQ(texts.alignments[2].second, host::TextVertMode::Top);
        }
    }
}

TEST_F(KxtaBeamRangesDrawingTest, TextsOfARangeWithoutAHandleLinkToNone)
{
    const kxta::BeamInfo beam = Beam({0, 0, 0}, {6000, 0, 0}, 300, 700, 1, 3000);
    // A null id stands for a range that has no handle, and the height of 0 is tried in the same
    // call.
    ASSERT_TRUE(kxta::KxTa_DrawBeamLevelTexts(beam, 0.0, host::ObjectId{}));
    const std::vector<DrawnBlock> blocks = Blocks();
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].layer, L"_KX_BEAM_THROUGH");
    // The handle's place stays empty but both bars around it remain, so the fields after it keep
    // their positions.
    EXPECT_EQ(blocks[0].attr, (host::StringList{L"$P01||1|0|99|0|"}));
    // Without a tag height the texts keep the height a text gets when 0 is asked for: the host
    // refuses texts 0 high.
    const double fallback = host::Text({0, 0, 0}, L"x", 0.0).Height();
    // Without this the comparison below would also pass if every height were 0.
    EXPECT_GT(fallback, 0.0);
    EXPECT_EQ(blocks[0].heights, (std::vector<double>{fallback, fallback, fallback}));
}

TEST_F(KxtaBeamRangesDrawingTest, EarlierBlocksAreFoundInsideTheOutlineOrOnItsEdge)
{
    struct Case {
        const char* what;
        Point3d at;
        const wchar_t* layer;
        bool found;
    };
    // The beam's edges lie at y = 150 and y = -150, so 150 is on the outline and 151 is one unit
    // out. The last case sits at the same point as the first, which leaves the layer as the sole
    // reason to pass it over.
    const Case cases[] = {
        {"a range inside", {3000, 0, 0}, L"_KX_梁有効範囲", true},
        {"a text block on the edge", {3000, 150, 0}, L"_KX_BEAM_THROUGH", true},
        {"a range just outside", {3000, 151, 0}, L"_KX_梁有効範囲", false},
        {"a block of another layer inside", {3000, 0, 0}, L"_KX_Sleeve", false},
    };
    const kxta::BeamInfo beam = Beam({0, 0, 0}, {6000, 0, 0}, 300, 700, 1, 3000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ObjectIdList none;
        host::ObjectId block;
        // The blocks hold no entities, so the insertion point has to decide whether they are
        // found, not their extents.
        ASSERT_TRUE(kxta::KxTa_MakeAnonymousBlock(none, block, c.at, c.layer));
        // The list starts with a null id in it: if the search merely added to it, the first case
        // would give 2 and the outside case 1.
        host::ObjectIdList found = {host::ObjectId{}};
        // The corners go round the outline, so edge 2 is passed end first. Giving its start before
        // its end would make the outline cross itself.
        kxta::KxTa_FindBeamThroughBlocks(beam.edge1Start, beam.edge1End, beam.edge2End,
                                         beam.edge2Start, found);
        EXPECT_EQ(found.size(), c.found ? 1u : 0u) << "the list is emptied first";
        // The block is removed before the next case, as one left inside the outline would be
        // counted again there.
        host::ObjectIdList erase = {block};
        ASSERT_TRUE(kxta::EraseObjects(erase));
    }
}

TEST_F(KxtaBeamRangesDrawingTest, AllowancesComeFromTheSettingsElse200)
{
    struct Case {
        const char* what;
        const wchar_t* settings;  // nullptr: no settings file
        int material;
        double allowance;
    };
    // The last two cases use the same settings with different values, 250 and 300, so reading the
    // wrong key for a material shows up.
    const Case cases[] = {
        {"no settings file", nullptr, 1, 200},
        {"no keys", L"[チェック]\r\n干渉図形半径=300\r\n", 2, 200},
        {"empty keys", L"[チェック]\r\nRC梁貫通許容寸法=\r\nS梁貫通許容寸法=\r\n", 1, 200},
        {"concrete", L"[チェック]\r\nRC梁貫通許容寸法=250\r\nS梁貫通許容寸法=300\r\n", 1, 250},
        {"steel", L"[チェック]\r\nRC梁貫通許容寸法=250\r\nS梁貫通許容寸法=300\r\n", 2, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings of the case before must go first, since a case without settings writes no
        // file of its own to replace them.
        kxta_test::fs::remove(SettingsFile());
        if (c.settings != nullptr)
            WriteTable(L"干渉チェック.ini", c.settings);
        kxta::BeamInfo beam = Beam({0, 0, 0}, {6000, 0, 0}, 300, 700, c.material, 3000);
        EXPECT_DOUBLE_EQ(kxta::BeamThroughAllowance(beam), c.allowance);
    }
}

}  // namespace
