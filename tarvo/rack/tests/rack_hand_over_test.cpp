// A rack route between the plan and its section drawing: the hand-over after a route is drawn,
// and the palette's level and up/down state from a piece's section counterpart.
#include "tarvo/rack/rack_hand_over.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/settings.h"
#include "rack_linked_fixture.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/common/section/section_clearing.h"
#include "tarvo/common/section/section_levels.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_height.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_route_entry.h"

#include "host/db/block_record.h"
#include "host/db/entities/text.h"
#include "host/db/object.h"
#include "host/db/open.h"
#include "host/ui/combo_box.h"

#include <map>

namespace tarvo::rack {
namespace {

struct HandOverProbe {
    int calls = 0;
    bool handingOver = false;
    host::Document* currentDuring = nullptr;
    host::ObjectIdList toCollect;
};

// The route entry is a plain function pointer and cannot carry data of its own, so its notes live
// in one static object. SetUp resets it, as it would otherwise keep the counts of the test before.
HandOverProbe& HandOverEntryProbe()
{
    static HandOverProbe probe;
    return probe;
}

// Stands in for the route entry and therefore has its full parameter list. The flag and the
// current document are read during the call, because RunIn expects the flag to be down again once
// the hand-over returns.
int HandOverEntry(dragdata&, host::ObjectIdList&, CCRackView&, const std::wstring*, int, int,
                  host::ObjectIdList* made)
{
    ++HandOverEntryProbe().calls;
    HandOverEntryProbe().handingOver = RackHandOverFlag;
    HandOverEntryProbe().currentDuring = host::DocumentManager::Get().Current();
    if (made != nullptr)
        *made = HandOverEntryProbe().toCollect;
    return 0;
}

class RackHandOverTest : public testing::RackLinkedTest {
protected:
    void SetUp() override
    {
        RackLinkedTest::SetUp();
        HandOverEntryProbe() = {};
        RackRouteEntry = &HandOverEntry;
        UseSettingsText("");
        // Sets the number of decimals for real numbers to 0; the level texts expected below, such
        // as 1950, are whole numbers.
        tarvo::testing::WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n実数精度桁数=0\n");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        KxComn_SetIniFile(L"");
        RackLinkedTest::TearDown();
    }
    // Runs the call as a command of the document; the same document is current afterwards.
    void RunIn(host::Document& document, const std::function<void()>& call)
    {
        Use(document);
        {
            // The lock lasts only for the call and is released before the checks that follow.
            const host::DocumentLock command(document);
            call();
        }
        // The hand-over may switch to the other drawing while it works, but it must come back: the
        // document, the working database and the flag are all checked after every call.
        EXPECT_EQ(host::DocumentManager::Get().Current(), &document);
        EXPECT_EQ(host::WorkingDatabase(), &document.GetDatabase());
        EXPECT_FALSE(RackHandOverFlag);
    }
    // Builds inside the section drawing and returns the piece's id; PlanPiece does the same for
    // the plan, so a test can mix both without switching drawings itself.
    host::ObjectId SectionPiece(const wchar_t* name, host::Point3d a, host::Point3d b)
    {
        host::ObjectId id;
        Build(*sectionBuilder, [&] { id = sectionBuilder->Piece(name, a, b, 4); });
        return id;
    }
    host::ObjectId PlanPiece(const wchar_t* name, host::Point3d a, host::Point3d b)
    {
        host::ObjectId id;
        Build(*planBuilder, [&] { id = planBuilder->Piece(name, a, b, 4); });
        return id;
    }

    CCRackView palette;
    dragdata drag;
};

TEST_F(RackHandOverTest, OutsideALinkedPairNothingIsHandedOver)
{
    const host::ObjectId piece = PlanPiece(L"RT-001", {0, 0, 0}, {1000, 0, 0});
    // Takes the pairing away. Three pieces are passed below, so the rule about a lone piece cannot
    // be what stops the hand-over.
    CSecCtrl::Clear();
    palette.linkedObject = piece;
    RunIn(*plan, [&] { HandOverRackRoute(drag, {piece, piece, piece}, {}, palette); });
    EXPECT_EQ(HandOverEntryProbe().calls, 0);
    EXPECT_TRUE(palette.linkedObject.IsNull()) << "the linked object is cleared first";
}

TEST_F(RackHandOverTest, ALoneSectionPieceWithoutKKOrRBIsNotHandedOver)
{
    // The same call with a single piece named RBL is handed over in the next test, so here it is
    // the RT name that stops it.
    const host::ObjectId piece = SectionPiece(L"RT-001", {0, 2500, 0}, {1000, 2500, 0});
    RunIn(*section, [&] { HandOverRackRoute(drag, {piece}, {}, palette); });
    EXPECT_EQ(HandOverEntryProbe().calls, 0);
}

TEST_F(RackHandOverTest, ASectionRouteBuildsItsPlanPiecesInOneGroup)
{
    const host::ObjectId bend = SectionPiece(L"RBL-001", {0, 2500, 0}, {0, 3000, 0});
    host::ObjectId first, second, firstGroup, secondGroup;
    Build(*planBuilder, [&] {
        first = planBuilder->Piece(L"RT-P01", {0, 0, 0}, {1000, 0, 0}, 4);
        second = planBuilder->Piece(L"RT-P02", {1000, 0, 0}, {2000, 0, 0}, 4);
        // Each piece starts in a group of its own, as the route entry leaves them; the hand-over
        // has to merge the second group into the first.
        firstGroup = planBuilder->Group(L"*", {first});
        secondGroup = planBuilder->Group(L"*", {second});
    });
    HandOverEntryProbe().toCollect = {first, second};
    RunIn(*section, [&] { HandOverRackRoute(drag, {bend}, {}, palette); });
    EXPECT_EQ(HandOverEntryProbe().calls, 1) << "an RB piece is handed over alone";
    EXPECT_TRUE(HandOverEntryProbe().handingOver);
    EXPECT_EQ(HandOverEntryProbe().currentDuring, section)
        << "the entry runs in the section drawing";
    // RunIn leaves the section current, and the groups to be read are in the plan.
    Use(*plan);
    EXPECT_EQ(RuleComn_getGroupID(second, 4), firstGroup);
    host::ObjectIdList members;
    // The second group can still be read after the merge, but it has no members left.
    ASSERT_EQ(RootComn_GetGroupMember(secondGroup, members), 0);
    EXPECT_TRUE(members.empty());
}

TEST_F(RackHandOverTest, APlanRouteLinksThePaletteToTheSectionCounterpart)
{
    const host::ObjectId old = SectionPiece(L"RT-S00", {0, 2500, 0}, {500, 2500, 0});
    const host::ObjectId counterpart = SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0});
    const host::ObjectId piece = PlanPiece(L"RT-P01", {0, 0, 0}, {1000, 0, 0});
    Build(*planBuilder, [&] {
        planBuilder->Group(L"*", {piece});
        // Only the plan piece gets a link here; that is enough to find the counterpart from it.
        Link(piece, counterpart);
    });
    palette.currentHeightText = L"2500";
    RunIn(*plan, [&] {
        // The record names section objects by handle. The text "zz" is not a hexadecimal number,
        // so it names no object and must not disturb the call.
        HandOverRackRoute(drag, {piece}, {old.GetHandle().ToText(), L"zz"}, palette);
    });
    EXPECT_EQ(HandOverEntryProbe().calls, 0) << "a plan route draws its section instead";
    EXPECT_EQ(palette.linkedObject, counterpart);
    // Opened with the flag for erased objects, since the check needs to look at an object that is
    // already erased.
    auto erased = host::OpenForRead<host::DbObject>(old, true);
    ASSERT_TRUE(erased);
    EXPECT_TRUE(erased->IsErased()) << "the section object the record names is erased";
}

TEST_F(RackHandOverTest, SlopeDirectionFromACounterpartJoinedAtOneEnd)
{
    const host::ObjectId counterpart = SectionPiece(L"RT-S01", {0, 2500, 0}, {1000, 2500, 0});
    const host::ObjectId piece = PlanPiece(L"RT-P01", {0, 0, 0}, {1000, 0, 0});
    Build(*sectionBuilder, [&] {
        // The elbow touches the counterpart at x = 1000 and shares its group, which makes that end
        // the joined one and leaves x = 0 free.
        const host::ObjectId elbow =
            sectionBuilder->PartAt(L"RBL-S01", {1000, 2500, 0}, {{1000, 2500, 0}}, 4);
        sectionBuilder->Group(L"*", {counterpart, elbow});
        Link(counterpart, piece, {L"B"});
    });
    Build(*planBuilder, [&] { Link(piece, counterpart); });
    // State 3 and true are the opposite of what is expected, so the results below can only come
    // from the call.
    palette.slopeDirectionState = 3;
    bool both = true;
    RunIn(*plan, [&] { both = GetRackSectionSlopeDirection(piece, palette); });
    EXPECT_FALSE(both) << "only the far end is joined";
    EXPECT_EQ(palette.slopeDirectionState, 0) << "letter B, from the free end at 0 degrees";

    // Without a counterpart nothing changes.
    palette.slopeDirectionState = 3;
    const host::ObjectId unlinked = PlanPiece(L"RT-P02", {0, 500, 0}, {1000, 500, 0});
    RunIn(*plan, [&] { both = GetRackSectionSlopeDirection(unlinked, palette); });
    EXPECT_FALSE(both);
    EXPECT_EQ(palette.slopeDirectionState, 3);
}

TEST_F(RackHandOverTest, ThePaletteTakesTheLevelOfTheCounterpartsFreeEnd)
{
    // The counterpart stands upright from 2000 to 3000 and the elbow joins it at the top, so the
    // free end is the one at 2000.
    const host::ObjectId counterpart = SectionPiece(L"RT-S01", {0, 2000, 0}, {0, 3000, 0});
    const host::ObjectId piece = PlanPiece(L"RT-P01", {0, 0, 0}, {1000, 0, 0});
    Build(*sectionBuilder, [&] {
        const host::ObjectId elbow =
            sectionBuilder->PartAt(L"RBL-S01", {0, 3000, 0}, {{0, 3000, 0}}, 4);
        sectionBuilder->Group(L"*", {counterpart, elbow});
        Link(counterpart, piece, {L"B"});
    });
    Build(*planBuilder, [&] { Link(piece, counterpart); });
    // The level is taken at the underside of the rack: 2000 - 100 / 2 = 1950.
    RackMainHeight = 100;
    // The level shown before the call matters too: the up or down state comes from comparing it
    // with the new one, here 2500 against 1950.
    SelectRackHeightText(L"2500", palette);
    RunIn(*plan, [&] { EXPECT_EQ(UpdateRackPaletteFromSectionPiece(piece, palette), 0); });
    // The free end at 2000 less half the rack's height.
    EXPECT_EQ(palette.currentHeightText, L"1950");
    EXPECT_EQ(RackRouteLevel, 1950.0);
    // The list must follow the text, so its selected entry is checked as well as the stored level.
    const host::ComboBox& list = palette.LevelList();
    EXPECT_EQ(list.ItemText(list.Selection()), L"1950");
    EXPECT_EQ(palette.slopeDirectionState, 0) << "2500 shown lies above: up";
    EXPECT_EQ(palette.upDownCaption, L"上");

    // In the section drawing nothing is read.
    palette.currentHeightText = L"700";
    RunIn(*section, [&] { (void)UpdateRackPaletteFromSectionPiece(piece, palette); });
    EXPECT_EQ(palette.currentHeightText, L"700");
}

}  // namespace
}  // namespace tarvo::rack

namespace tarvo::rack {
namespace {

// The level texts of the drawing by height, with their text heights.
std::map<double, std::pair<std::wstring, double>> LevelTextsOf(host::Database& db)
{
    // Keyed by the y of the alignment point, so two texts at one height would count once and the
    // size is the number of different levels.
    std::map<double, std::pair<std::wstring, double>> texts;
    auto space = host::OpenForRead<host::BlockRecord>(db.ModelSpaceId());
    // Only texts on the section text layer count; other entities in model space are passed over.
    for (host::ObjectId id : space->EntityIds())
        if (auto text = host::OpenForRead<host::Text>(id);
            text && text->Layer() == kSectionTextLayer)
            texts[text->AlignmentPoint().y] = {text->TextString(), text->Height()};
    return texts;
}

TEST_F(RackHandOverTest, ASectionLadderGrowsToTheDragPointByTheSectionsInterval)
{
    struct Case {
        double interval;
        std::vector<double> levels;  // above 0, up to the drag point's 4050
    };
    const host::ObjectId piece = SectionPiece(L"RT-001", {0, 2500, 0}, {1000, 2500, 0});
    // The drag point at 4050 limits both ladders: steps of 1000 stop at 4000 after four, and steps
    // of 500 stop there after eight, since 4500 would lie beyond it.
    for (const Case& row : {Case{1000, {1000, 2000, 3000, 4000}},
                            Case{500, {500, 1000, 1500, 2000, 2500, 3000, 3500, 4000}}}) {
        SCOPED_TRACE(row.interval);
        Use(*section);
        {
            const host::DocumentLock command(*section);
            // Removes the ladder of the row before; otherwise its texts would be counted with the
            // new ones.
            EraseSectionLadder(section->GetDatabase());
        }
        ASSERT_TRUE(LevelTextsOf(section->GetDatabase()).empty());
        Sections().intervalMm = row.interval;
        drag.point = host::Point3d(5000, 4050, 0);
        // A lone RT piece is not handed over to the plan, yet the ladder still grows with this
        // call.
        RunIn(*section, [&] { HandOverRackRoute(drag, {piece}, {}, palette); });
        const auto texts = LevelTextsOf(section->GetDatabase());
        // One more than the listed levels, for the text at 0: five texts for 1000 and nine for
        // 500. It stops the row on failure, before single levels are looked up.
        ASSERT_EQ(texts.size(), row.levels.size() + 1) << "level 0 and each step up to 4050";
        EXPECT_TRUE(texts.contains(0.0));
        for (const double y : row.levels) {
            ASSERT_TRUE(texts.contains(y)) << y;
            EXPECT_EQ(texts.at(y).first, L"FL+" + std::to_wstring(static_cast<int>(y)));
            // A quarter of the interval: 250 for steps of 1000 and 125 for steps of 500.
            EXPECT_DOUBLE_EQ(texts.at(y).second, row.interval * 0.25)
                << "the texts are sized by the section's interval, as the section run's are";
        }
    }
}

}  // namespace
}  // namespace tarvo::rack
