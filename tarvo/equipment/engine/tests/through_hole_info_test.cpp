// A placed through-hole finished: the leader's ends by drawing scale, the settings read with their
// defaults, the box block with its two texts, the group of leader and part, and a drawing that
// keeps only its points visible.
#include "tarvo/equipment/engine/through_hole_info.h"

#include "kxcomn/data/settings.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_through_hole_finish.h"

#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mleader.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using equipment::ThroughHoleInfoSettings;

// Checks how a placed through-hole gets its information box, first the leader geometry by itself,
// then the entities left in a drawing. PlaceHole puts a block reference in the drawing, and its id
// goes either straight to MakeThroughHoleInfo or through palette.m_update.placedThroughHole to the
// palette's entry points, which need the finish registered beforehand. The results are read back
// from the database: leader, box block, group and visibility. Scale, settings file, placement and
// registered finish are shared by the whole process, so the fixture sets them before a test and
// puts them back after it.
TEST(ThroughHoleLeaderPlaceTest, TheBoxCornerMovesOutWithTheDrawingScaleAboveAHalf)
{
    // The corner lies right of and below the shifted start by one distance on both axes. At scale
    // 50 that is 150 * 50 / 100 = 75, so x is 1000 + 5 + 75 = 1080 and y is 2000 + 5 - 75 = 1930.
    // Scale 100 gives 150 again, the same corner as 0.5.
    const struct {
        double scale;
        host::Point3d corner;
    } cases[] = {
        {0.5, {1155, 1855, 0}},  // 0.5 and below: the distance as set
        {0.2, {1155, 1855, 0}},
        {1, {1006.5, 2003.5, 0}},  // k above 0.5: 150 * k / 100
        {50, {1080, 1930, 0}},
        {100, {1155, 1855, 0}},
    };
    // The height of 350 is there to be dropped: both ends are expected at z 0.
    const host::Point3d point(1000, 2000, 350);
    for (const auto& c : cases) {
        // The default settings supply the shift of 5 and the distance of 150 that the expected
        // points are worked out from.
        const auto ends = equipment::ThroughHoleLeaderPlace(point, ThroughHoleInfoSettings{}, c.scale);
        EXPECT_TRUE(ends.start.IsEqualTo({1005, 2005, 0})) << c.scale << ": shifted, at z 0";
        EXPECT_TRUE(ends.corner.IsEqualTo(c.corner))
            << c.scale << ": " << ends.corner.x << ", " << ends.corner.y;
    }
}

class ThroughHoleInfoTest : public RouteDrawingTest {
protected:
    // The placement filled in here is what the palette's entry point draws from: the hole number
    // becomes the upper text of the box, the hole type the lower one.
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        (void)KxComn_GetScale(&scaleBefore);
        // At 0.5 the distance of 150 applies unscaled, so the drawing tests below can add and
        // subtract it directly.
        KxComn_SetScale(0.5);
        equipment::KikiVariablePart& part = equipment::KikiPlacement().variablePart;
        part.holeNumber = L"S-12";
        part.holeType = L"スリーブ";
    }
    // The finish, the placement, the settings file and the scale outlive the fixture, and a later
    // test would start from them if they were not put back here.
    void TearDown() override
    {
        KxComn_SetScale(scaleBefore);
        equipment::SetThroughHoleFinish({});
        equipment::ResetKikiPlacement();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }

    // A through-hole part at the point: a block of two lines, a circle and two points.
    host::ObjectId PlaceHole(const host::Point3d& at)
    {
        // The counter gives each definition a name of its own, since a test may place several
        // holes in one drawing. Points are mixed in between lines and the circle, so hiding by
        // position in the block would not pass for hiding by type.
        auto record = std::make_unique<host::BlockRecord>(L"HOLE-" + std::to_wstring(++holes));
        (void)record->AppendEntity(std::make_unique<host::Line>(host::Point3d(-50, 0, 0),
                                                                host::Point3d(50, 0, 0)));
        (void)record->AppendEntity(std::make_unique<host::PointEntity>(host::Point3d::kOrigin));
        (void)record->AppendEntity(std::make_unique<host::Circle>(host::Point3d::kOrigin,
                                                                  host::Vector3d::kZAxis, 50));
        (void)record->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, -50, 0),
                                                                host::Point3d(0, 50, 0)));
        (void)record->AppendEntity(std::make_unique<host::PointEntity>(host::Point3d(50, 0, 0)));
        host::ObjectId definition;
        {
            // The inner scope closes the block table again before the reference to the new
            // definition is added.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            auto added = table->Add(std::move(record));
            if (!added)
                return {};
            definition = *added;
        }
        auto reference = std::make_unique<host::BlockReference>(at, definition);
        host::ObjectId placed;
        // A return of 0 means the drawing now owns the reference, so the pointer must let go of it
        // or it would be deleted twice. On failure the pointer still owns it and frees it.
        if (KxComn_addEntity(reference.get(), &placed) == 0)
            (void)reference.release();
        return placed;
    }
    // The visibility of the part's block entities, in order, with whether each is a point.
    std::vector<std::pair<bool, bool>> Visibility(host::ObjectId placed)
    {
        std::vector<std::pair<bool, bool>> shown;
        auto reference = host::OpenForRead<host::BlockReference>(placed);
        // Visibility is read from the entities of the definition, reached through the placed
        // reference, and not from the reference itself.
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : record->EntityIds()) {
            auto entity = host::OpenForRead<host::Entity>(id);
            shown.emplace_back(host::Cast<host::PointEntity>(entity.get()) != nullptr,
                               entity->IsVisible());
        }
        return shown;
    }

    CKikiDlg palette;
    double scaleBefore = 1;
    int holes = 0;
};

TEST_F(ThroughHoleInfoTest, WithoutSettingsTheDefaultsHold)
{
    // No KxConfig.ini is written here, so the values are the built-in ones. The leader tests count
    // on the same numbers.
    const ThroughHoleInfoSettings read = equipment::ReadThroughHoleInfoSettings();
    EXPECT_DOUBLE_EQ(read.side, 100);
    EXPECT_DOUBLE_EQ(read.distance, 150);
    EXPECT_DOUBLE_EQ(read.shiftX, 5);
    EXPECT_DOUBLE_EQ(read.shiftY, 5);
}

TEST_F(ThroughHoleInfoTest, SettingsReadFromTheSectionAndAMissingKeyKeepsItsDefault)
{
    // The file has to be in place before the read below. It leaves out the X shift and gives a
    // negative Y shift, which must come through with its sign.
    WriteBytes(SystemDir() / "KxConfig.ini",
               "[貫通孔]\n貫通孔情報幅=240\n貫通孔情報離れ=300\n貫通孔重複時ずらし距離Y=-8\n");
    const ThroughHoleInfoSettings read = equipment::ReadThroughHoleInfoSettings();
    EXPECT_DOUBLE_EQ(read.side, 240);
    EXPECT_DOUBLE_EQ(read.distance, 300);
    EXPECT_DOUBLE_EQ(read.shiftX, 5) << "missing key";
    EXPECT_DOUBLE_EQ(read.shiftY, -8);
}

TEST_F(ThroughHoleInfoTest, TheBoxHangsOnALeaderGroupedWithTheHole)
{
    const host::ObjectId hole = PlaceHole({2000, 1000, 0});
    ASSERT_FALSE(hole.IsNull());
    // The entry point takes the hole's id from the palette, so it is set before the call; the null
    // second argument is simply passed on.
    palette.m_update.placedThroughHole = hole;
    equipment::InstallThroughHoleFinish();
    ASSERT_EQ(equipment::DrawThroughHoleInfo(palette, nullptr, {2000, 1000, 0}), 0);

    // The leader is the one entity added beside the hole.
    host::ObjectId leaderId;
    {
        // Model space holds just the hole and what the call added, so whatever is not the hole is
        // taken as the leader.
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (id != hole)
                leaderId = id;
    }
    auto leader = host::OpenForRead<host::MLeader>(leaderId);
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->Layer(), L"貫通孔情報");
    EXPECT_DOUBLE_EQ(leader->ArrowSize(), 20);
    // The counts are asserted before the indexing that follows, so a leader without lines stops
    // the test instead of reading past the end.
    ASSERT_EQ(leader->Leaders().size(), 1u);
    ASSERT_EQ(leader->Leaders()[0].lines.size(), 1u);
    const std::vector<host::Point3d>& line = leader->Leaders()[0].lines[0].vertices;
    ASSERT_EQ(line.size(), 2u);
    // Start: 2000 + 5 and 1000 + 5. Corner: 2005 + 150 = 2155 and 1005 - 150 = 855.
    EXPECT_TRUE(line.front().IsEqualTo({2005, 1005, 0}));
    EXPECT_TRUE(line.back().IsEqualTo({2155, 855, 0}));

    auto box = host::OpenForRead<host::BlockRecord>(leader->BlockContentId());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->Name().substr(0, 3), L"KK-");
    std::vector<std::pair<host::Point3d, host::Point3d>> sides;
    std::vector<std::pair<std::wstring, host::Point3d>> texts;
    // Lines and texts are collected in the order they were put in the block, and the checks below
    // index them by that order.
    for (const host::ObjectId id : box->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->Layer(), L"0");
        EXPECT_EQ(entity->ColorIndex(), 256);
        if (const auto* side = host::Cast<host::Line>(entity.get()))
            sides.emplace_back(side->Start(), side->End());
        // A centred text is anchored at its alignment point, so that is compared and not its
        // insertion position.
        if (const auto* text = host::Cast<host::Text>(entity.get())) {
            texts.emplace_back(text->TextString(), text->AlignmentPoint());
            EXPECT_DOUBLE_EQ(text->Height(), 20);
            EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Center);
        }
    }
    ASSERT_EQ(sides.size(), 5u) << "four sides and the divider";
    // The box runs right and down from its block's origin, so the second side ends at the lower
    // right corner, (100, -100). The divider comes last, at half the height, y -50.
    EXPECT_TRUE(sides[1].second.IsEqualTo({100, -100, 0})) << "the box is 100 wide";
    EXPECT_TRUE(sides[4].first.IsEqualTo({0, -50, 0}));
    EXPECT_TRUE(sides[4].second.IsEqualTo({100, -50, 0}));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].first, L"S-12");
    // Each text sits in the middle of its half: x is 100 / 2, y is halfway between 0 and -50 for
    // the number and between -50 and -100 for the type.
    EXPECT_TRUE(texts[0].second.IsEqualTo({50, -25, 0}));
    EXPECT_EQ(texts[1].first, L"スリーブ");
    EXPECT_TRUE(texts[1].second.IsEqualTo({50, -75, 0}));

    // One group with two members, found from both sides, means the hole and its leader are grouped
    // together and with nothing else.
    const host::ObjectIdList groups = host::GroupsOf(hole);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(host::GroupsOf(leaderId), groups);
    auto group = host::OpenForRead<host::Group>(groups.front());
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->IsSelectable());
    EXPECT_EQ(group->AllEntityIds().size(), 2u);
}

TEST_F(ThroughHoleInfoTest, TwoHolesAtOnePointGetBoxesAtOnePlace)
{
    std::vector<host::ObjectId> leaders;
    for (int i = 0; i < 2; ++i) {
        const host::ObjectId hole = PlaceHole({300, 400, 0});
        host::ObjectId leader;
        // This call takes the hole and texts directly, without the palette or a registered finish.
        // Both holes get the same point and texts, so nothing but the hole differs.
        ASSERT_EQ(equipment::MakeThroughHoleInfo(hole, {300, 400, 0}, L"1", L"A", &leader), 0);
        leaders.push_back(leader);
    }
    std::vector<std::vector<host::Point3d>> lines;
    std::vector<host::ObjectId> boxes;
    for (const host::ObjectId id : leaders) {
        auto leader = host::OpenForRead<host::MLeader>(id);
        ASSERT_TRUE(leader);
        lines.push_back(leader->Leaders().at(0).lines.at(0).vertices);
        boxes.push_back(leader->BlockContentId());
    }
    for (const auto& vertices : lines) {
        ASSERT_EQ(vertices.size(), 2u);
        // The shift is added once to each hole and does not grow for the second: 300 + 5 = 305 and
        // 400 + 5 = 405, then 305 + 150 = 455 and 405 - 150 = 255.
        EXPECT_TRUE(vertices.front().IsEqualTo({305, 405, 0}));
        EXPECT_TRUE(vertices.back().IsEqualTo({455, 255, 0}));
    }
    EXPECT_NE(boxes[0], boxes[1]) << "each hole its own box block";
}

TEST_F(ThroughHoleInfoTest, AHoleOfPointsAndLinesShowsOnlyItsPoints)
{
    const host::ObjectId hole = PlaceHole({0, 0, 0});
    palette.m_update.placedThroughHole = hole;
    equipment::InstallThroughHoleFinish();
    ASSERT_EQ(equipment::HidePlacedThroughHole(palette), 0);
    const std::vector<std::pair<bool, bool>> shown = Visibility(hole);
    // All five entities must still be there, because hiding changes visibility and erases nothing.
    // The expected pattern is hidden, shown, hidden, hidden, shown.
    ASSERT_EQ(shown.size(), 5u);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].second, shown[i].first) << i << ": visible exactly when a point";
}

TEST_F(ThroughHoleInfoTest, HidingRefusesWhatIsNoPlacedBlock)
{
    // A plain line is a valid entity in the drawing but no block reference, which separates the -2
    // case from the null id's -1.
    auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0));
    host::ObjectId lineId;
    ASSERT_EQ(KxComn_addEntity(line.get(), &lineId), 0);
    (void)line.release();
    EXPECT_EQ(equipment::HideThroughHoleDrawing(host::ObjectId{}), -1);
    EXPECT_EQ(equipment::HideThroughHoleDrawing(lineId), -2);
    equipment::SetThroughHoleFinish({});
    // The direct call answers -2 for this same id, so the -1 here comes from the empty
    // registration and not from the entity.
    palette.m_update.placedThroughHole = lineId;
    EXPECT_EQ(equipment::HidePlacedThroughHole(palette), -1) << "nothing registered";
}

}  // namespace
}  // namespace tarvo::testing
