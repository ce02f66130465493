// The final riser note drawn from a prepared placement state: the size text of duct risers, the
// tail point of a leader whose last leg rises, and the arrow lines' height without a set length.
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "tarvo/annotation/riser_note_drawing.h"
#include "tarvo/annotation/riser_note_state.h"

#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

constexpr double kDrawingScale = 10.0;

class RiserNoteDrawingTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        UseSettingsText("");
        KxComn_SetScale(kDrawingScale);
    }
    // One rectangular duct riser of 300 x 200 with the extra text "mm", style 1, at the origin.
    void PrepareDuct(std::vector<host::Point3d> leader)
    {
        kxcomn_test::PartSpec spec{.name = L"RBS-D", .at = {0, 0, 0}};
        spec.connectMarks = {{0, 0, 0}, {0, 0, 100}};
        spec.linkKind = 2;
        spec.attributes = {{L"S016", L"KAKU"}, {L"S121", L"300"}, {L"S122", L"200"}};
        RiserNoteState& state = RiserNote_State();
        state.risers = {builder->Place(spec)};
        state.riserCount = 1;
        state.kind = kRiserRectDuct;
        RiserNote_SizeTextArrays(kRiserColumns);
        state.widths[0] = L"300";
        state.heights[0] = L"200";
        state.extraTexts[0] = L"mm";
        state.style = 1;
        state.scale = kDrawingScale;
        state.widthFactor = 1.0;
        state.settings.routeSignOn = 0;
        state.settings.arrowLineOn = 0;
        state.leaderPoints = std::move(leader);
        state.leaderLength = static_cast<int>(state.leaderPoints.size());
    }
    template <class T>
    std::vector<host::ObjectId> Created()
    {
        std::vector<host::ObjectId> ids;
        for (const host::ObjectId id : RiserNote_State().createdIds)
            if (host::OpenForRead<T>(id))
                ids.push_back(id);
        return ids;
    }
};

TEST_F(RiserNoteDrawingTest, ALastLegRisingByATenthOrLessIsLevelAndGetsNoTail)
{
    struct Case {
        double lastRise;
        std::size_t points;
    };
    for (const Case c : {Case{0.1, 3u}, Case{0.05, 3u}, Case{0.2, 4u}, Case{-0.5, 4u}}) {
        SCOPED_TRACE(c.lastRise);
        PrepareDuct({{0, 0, 0}, {100, 173.2, 0}, {300, 173.2 + c.lastRise, 0}});
        ASSERT_EQ(RiserNote_BuildNote(nullptr, {}, true), 0);
        EXPECT_EQ(RiserNote_State().leaderPoints.size(), c.points);
    }
}

TEST_F(RiserNoteDrawingTest, ADuctRiserReadsWidthAndHeightWithTheExtraTextAndArrowLinesAreFourHigh)
{
    PrepareDuct({{0, 0, 0}, {100, 173.2, 0}, {300, 173.2, 0}});
    ASSERT_EQ(RiserNote_BuildNote(nullptr, {}, true), 0);
    const std::vector<host::ObjectId> texts = Created<host::Text>();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(host::OpenForRead<host::Text>(texts.front())->TextString(), L"300mmX200mm");
    // Created in order: the text, three riser marks, the route piece, the leader, then the
    // arrow line.
    const std::vector<host::ObjectId>& created = RiserNote_State().createdIds;
    ASSERT_GE(created.size(), 7u);
    EXPECT_EQ(created.front(), texts.front());
    auto arrowLine = host::OpenForRead<host::Line>(created[6]);
    ASSERT_TRUE(arrowLine);
    EXPECT_NEAR(std::abs(arrowLine->End().y - arrowLine->Start().y), 4 * kDrawingScale, 1e-9);
    EXPECT_EQ(RiserNote_State().arrowLinkTargets, std::vector<host::ObjectId>{created[6]});
}

}  // namespace
}  // namespace tarvo::testing
