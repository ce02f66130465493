// Placing a section view: the section-with pieces gathered into one block with the title from
// the shipped title drawing above or below them, its top centre at the placed point, scaled by
// the mark scale over the drawing scale; cancelling keeps the pieces and leaves no view block.
#include "tarvo/routeedit/section/section_view_placement.h"

#include "tarvo/pipe/common/pipe_section_state.h"
#include "tarvo/routeedit/section/section_marks.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/app/tests/hide_fixture.h"

#include "host/db/block_record.h"
#include "host/db/drawing_extents.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <gtest/gtest.h>

#include <cmath>

#include <utility>
#include <vector>
#include <set>

namespace tarvo::testing {
namespace {

// Each test starts with two horizontal lines as the section-with pieces and a mark scale equal to
// the drawing scale, so a view comes out at factor 1 unless the test changes one of them. The
// section state, the scale and the input queue outlive a test, which is why TearDown puts all
// three back.
class SectionViewPlacementTest : public HideDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp only leaves that function; the macro also stops
        // this one before it works on a drawing that was not set up.
        ASSERT_NO_FATAL_FAILURE(HideDrawingTest::SetUp());
        UseSettingsText("");
        // The folder has to exist first, because copy_file does not create missing parent folders.
        fs::create_directories(SystemDir() / fs::u8path("断面生成"));
        fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / fs::u8path("断面生成") /
                          fs::u8path("断面表記.dxf"),
                      SystemDir() / fs::u8path("断面生成") / fs::u8path("断面表記.dxf"));
        // The reset comes before the mark texts and the piece list, as it would wipe them if it
        // ran later.
        section::ResetPipeSectionState();
        section::PipeSections().markTexts[1] = L"B";
        section::PipeSections().markTexts[2] = L"50";
        KxComn_SetScale(50);
        // Both lines run from x 0 to 6000, so their centre is x 3000, and they lie 700 apart in
        // height. The expected coordinates below follow from these numbers.
        m_low = AddLine({0, 2500, 0}, {6000, 2500, 0});
        m_high = AddLine({0, 3200, 0}, {6000, 3200, 0});
        section::PipeSections().sectionWithPieces = {m_low, m_high};
    }
    void TearDown() override
    {
        // An answer a test queued but the placement did not read would otherwise be taken by the
        // next test's prompt.
        host::InputQueue::Get().Clear();
        section::ResetPipeSectionState();
        KxComn_SetScale(1);
        HideDrawingTest::TearDown();
    }
    host::ObjectId AddLine(const host::Point3d& a, const host::Point3d& b)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return *space->AppendEntity(std::make_unique<host::Line>(a, b));
    }
    // Queues typed input for a later prompt, so it has to be called before PlaceSectionView, which
    // reads the point while it runs.
    static void Answer(const wchar_t* text)
    {
        host::InputQueue::Get().Push(host::TypedText{text});
    }
    // Lines of the placed view and the box of its title, in world coordinates.
    struct Placed {
        std::vector<std::pair<host::Point3d, host::Point3d>> lines;
        std::optional<host::Extents3d> title;
        std::set<std::wstring> titleTexts;
    };
    // Opens the view's block definition and carries its lines through the reference's transform,
    // so the tests compare drawing coordinates. The nested block reference is taken as the title.
    Placed Read(host::ObjectId view)
    {
        Placed placed;
        auto reference = host::OpenForRead<host::BlockReference>(view);
        const host::Matrix3d toWorld = reference->BlockTransform();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        // When the block cannot be opened, it is opened once more through the raw call just to get
        // the status number into the message. The empty result then fails the callers' checks on
        // lines and title.
        if (!block) {
            host::DbObject* raw = nullptr;
            ADD_FAILURE() << "view block not readable: "
                          << static_cast<int>(host::OpenObject(raw, reference->BlockRecordId(),
                                                               host::OpenMode::Read));
            return placed;
        }
        for (host::ObjectId member : block->EntityIds()) {
            // The typed open gives an empty handle for an entity of another type, so the two tests
            // sort lines from block references without a separate type check.
            if (auto line = host::OpenForRead<host::Line>(member))
                placed.lines.push_back({toWorld * line->Start(), toWorld * line->End()});
            if (auto title = host::OpenForRead<host::BlockReference>(member)) {
                EXPECT_EQ(title->Layer(), section::kSectionMarkLayer);
                // The title sits inside the view's block, so its box needs the view's transform as
                // well to end up in drawing coordinates. Without a box the optional stays empty,
                // and the tests assert on that before using it.
                auto box = host::GeomExtentsBestFit(*title, toWorld);
                if (box)
                    placed.title = *box;
                auto texts = host::OpenForRead<host::BlockRecord>(title->BlockRecordId());
                for (host::ObjectId id : texts->EntityIds())
                    if (auto text = host::OpenForRead<host::Text>(id))
                        placed.titleTexts.insert(text->TextString());
            }
        }
        return placed;
    }
    // Counts the anonymous blocks that have content but no reference, which is what an abandoned
    // view would leave behind. Blocks without entities are passed over.
    size_t UnreferencedViewBlocks()
    {
        size_t count = 0;
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        for (host::ObjectId id : table->Records()) {
            auto record = host::OpenForRead<host::BlockRecord>(id);
            if (record && record->Name().starts_with(L"*U") && !record->EntityIds().empty() &&
                record->BlockReferenceIds().empty())
                ++count;
        }
        return count;
    }
    host::ObjectId m_low, m_high;
};

// With the point at y -8000, a title above has its top at -8000 and its lower edge 200 over the
// high piece. A title below leaves the high piece at -8000 and the low one at -8700, so the
// title's top is at -8900.
TEST_F(SectionViewPlacementTest, TheViewIsPlacedByItsTopCentreWithTheTitleAboveOrBelow)
{
    struct Case {
        int titlePosition;
        bool above;
    };
    for (const Case c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.titlePosition);
        section::PipeSections().titlePosition = c.titlePosition;
        // Placing erases the pieces, so each case draws its own pair instead of sharing m_low and
        // m_high.
        const host::ObjectId low = AddLine({0, 2500, 0}, {6000, 2500, 0});
        const host::ObjectId high = AddLine({0, 3200, 0}, {6000, 3200, 0});
        section::PipeSections().sectionWithPieces = {low, high};
        Answer(L"3000,-8000");
        const host::ObjectId view = PlaceSectionView();
        ASSERT_FALSE(view.IsNull());
        auto reference = host::OpenForRead<host::BlockReference>(view);
        ASSERT_TRUE(reference);
        // The reference's insertion point is itself the placed point, so the block's origin has to
        // be the top centre of the view.
        EXPECT_NEAR(reference->Position().DistanceTo({3000, -8000, 0}), 0, 1e-6);
        EXPECT_NEAR(reference->ScaleFactors().sx, 1, 1e-12) << "mark scale 50 at 1:50";
        const Placed placed = Read(view);
        ASSERT_EQ(placed.lines.size(), 2u);
        // The top centre of the view (pieces and title) is the placed point.
        double top = -1e9;
        for (const auto& [a, b] : placed.lines) {
            top = std::max({top, a.y, b.y});
            // The pieces are 6000 wide and centred on x 3000, which brings them back to x 0 to
            // 6000.
            EXPECT_NEAR(std::min(a.x, b.x), 0, 1e-6);
            EXPECT_NEAR(std::max(a.x, b.x), 6000, 1e-6);
        }
        ASSERT_TRUE(placed.title);
        EXPECT_NEAR((placed.title->Min().x + placed.title->Max().x) / 2, 3000, 1e-6);
        if (c.above) {
            EXPECT_NEAR(placed.title->Max().y, -8000, 1e-6);
            EXPECT_NEAR(placed.title->Min().y - top, 200, 1e-6) << "200 above the pieces";
        } else {
            EXPECT_NEAR(top, -8000, 1e-6);
            // The low piece lies 700 under the top one (3200 - 2500), and the gap is measured from
            // there.
            EXPECT_NEAR(top - 700 - placed.title->Max().y, 200, 1e-6) << "200 below them";
        }
        // The whole set is compared, so an extra text fails as well as a missing one; the order of
        // the texts does not matter.
        EXPECT_EQ(placed.titleTexts, (std::set<std::wstring>{L"B", L"A-A 1:50"}));
        for (host::ObjectId piece : {low, high})
            EXPECT_FALSE(host::OpenForRead<host::Entity>(piece)) << "erased once placed";
    }
}

// Here the base point, not the top centre, goes to the placed point: the left ends move from x 0
// to 1000 and the heights become -5500 and -4800. The title's lower edge is then at -4600.
TEST_F(SectionViewPlacementTest, AViewMadeFromPointsKeepsItsPiecesOnTheLevelLinesOfItsBase)
{
    // The pieces were drawn 2500 and 3200 over the section base (0,0); the view placed at a
    // point puts them 2500 and 3200 over it, whatever the title adds on top.
    section::PipeSections().viewBase = host::Point3d(0, 0, 0);
    section::PipeSections().markTexts[2] = L"";
    Answer(L"1000,-8000");
    const host::ObjectId view = PlaceSectionView();
    ASSERT_FALSE(view.IsNull());
    auto reference = host::OpenForRead<host::BlockReference>(view);
    ASSERT_TRUE(reference);
    EXPECT_NEAR(reference->ScaleFactors().sx, 1, 1e-12) << "full size beside its level lines";
    const Placed placed = Read(view);
    std::set<long> heights;
    // The lines are horizontal, so one end gives the height. Rounding to whole units lets the set
    // be compared exactly.
    for (const auto& [a, b] : placed.lines) {
        EXPECT_NEAR(std::min(a.x, b.x), 1000, 1e-6);
        heights.insert(std::lround(a.y));
    }
    EXPECT_EQ(heights, (std::set<long>{-8000 + 2500, -8000 + 3200}));
    ASSERT_TRUE(placed.title);
    EXPECT_NEAR(placed.title->Min().y, -8000 + 3200 + 200, 1e-6) << "the title still above";
}

// The pieces get new handles when they go into the view and the old ones are erased, so links made
// before placing would point at nothing. Placement has to rewrite the plan objects' lists, keep
// the pieces' links back and renew the recorded section of each plan object.
TEST_F(SectionViewPlacementTest, ThePlacedPiecesAndTheirPlanObjectsNameEachOther)
{
    // One plan pipe drawn as the low piece, a riser drawn as the high piece and one more.
    const host::ObjectId pipe = AddLine({0, 0, 0}, {6000, 0, 0});
    const host::ObjectId riser = AddLine({5000, 1000, 0}, {5000, 1000, 1200});
    const host::ObjectId more = AddLine({5000, 2500, 0}, {5000, 3700, 0});
    section::PipeSections().sectionWithPieces.push_back(more);
    const auto handle = [](host::ObjectId id) { return KxceComn_GetHandleStringById(id); };
    ASSERT_EQ(hostutil::WriteXDataStrings(pipe, kPlaneLinkApp, {handle(m_low)}),
              hostutil::XDataWrite::Written);
    // The riser lists two pieces, which covers one plan object with several links; their order is
    // checked again after placing.
    ASSERT_EQ(hostutil::WriteXDataStrings(riser, kPlaneLinkApp, {handle(m_high), handle(more)}),
              hostutil::XDataWrite::Written);
    ASSERT_EQ(hostutil::WriteXDataStrings(m_low, kPlaneLinkApp, {handle(pipe), L"A"}),
              hostutil::XDataWrite::Written);
    for (host::ObjectId piece : {m_high, more})
        ASSERT_EQ(hostutil::WriteXDataStrings(piece, kPlaneLinkApp, {handle(riser), L"A"}),
                  hostutil::XDataWrite::Written);
    // This record holds one piece per plan object, so the riser is entered with its first piece
    // only.
    section::RecordSectionOfPlanObject(pipe, m_low);
    section::RecordSectionOfPlanObject(riser, m_high);
    Answer(L"3000,-8000");
    const host::ObjectId view = PlaceSectionView();
    auto reference = host::OpenForRead<host::BlockReference>(view);
    ASSERT_TRUE(reference);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    ASSERT_TRUE(block);
    // In the view's order, which keeps the order of the list.
    std::vector<std::pair<host::ObjectId, std::wstring>> planOf;
    // Only the lines are collected, since the title is a member of the same block and has no plan
    // object.
    for (host::ObjectId member : block->EntityIds())
        if (host::OpenForRead<host::Line>(member))
            planOf.emplace_back(member, PlaneHandleOf(member));
    ASSERT_EQ(planOf.size(), 3u);
    host::ObjectIdList placedOfPipe, placedOfRiser;
    for (const auto& [piece, plan] : planOf) {
        const host::ObjectId planObject = IdOfHandleText(Db(), plan);
        // Checked before sorting, because the choice below would count any unknown object as the
        // riser's.
        ASSERT_TRUE(planObject == pipe || planObject == riser) << "the piece names its plan object";
        (planObject == pipe ? placedOfPipe : placedOfRiser).push_back(piece);
    }
    ASSERT_EQ(placedOfPipe.size(), 1u);
    ASSERT_EQ(placedOfRiser.size(), 2u);
    // An object without link data gives an empty list, so the comparison fails with a readable
    // message.
    const auto linksOf = [](host::ObjectId id) {
        return hostutil::XDataStrings(id, kPlaneLinkApp).value_or(host::StringList{});
    };
    EXPECT_EQ(linksOf(pipe), host::StringList{handle(placedOfPipe[0])});
    EXPECT_EQ(linksOf(riser), (host::StringList{handle(placedOfRiser[0]), handle(placedOfRiser[1])}));
    for (const host::StringList& links : {linksOf(pipe), linksOf(riser)})
        for (const std::wstring& link : links) {
            // Equal text alone does not prove a live link, so each handle is also resolved and its
            // entity opened.
            const host::ObjectId piece = IdOfHandleText(Db(), link);
            EXPECT_TRUE(host::OpenForRead<host::Entity>(piece)) << "link " << link << " resolves";
        }
    EXPECT_EQ(GetSectionOfPlanObject(pipe), placedOfPipe[0]);
    EXPECT_EQ(GetSectionOfPlanObject(riser), placedOfRiser[0]);
}

// A view from points stays at full size: its level lines lie in the drawing, not in the view.
TEST_F(SectionViewPlacementTest, AMarksViewIsScaledByTheMarkScaleOverTheDrawingScale)
{
    // Mark scale 100 over drawing scale 50 gives factor 2 for a view from a mark; the same text is
    // ignored for a view from points, which stays at 1.
    for (const bool fromMark : {true, false}) {
        SCOPED_TRACE(fromMark ? "from a mark" : "from points");
        // A new line for each pass, as the one before was erased when its view was placed.
        section::PipeSections().sectionWithPieces = {AddLine({0, 2500, 0}, {6000, 2500, 0})};
        section::PipeSections().markTexts[2] = L"100";
        section::PipeSections().markMode = fromMark;
        Answer(L"0,0");
        const host::ObjectId view = PlaceSectionView();
        auto reference = host::OpenForRead<host::BlockReference>(view);
        ASSERT_TRUE(reference);
        EXPECT_NEAR(reference->ScaleFactors().sx, fromMark ? 2 : 1, 1e-12);
        EXPECT_NEAR(reference->ScaleFactors().sz, fromMark ? 2 : 1, 1e-12);
    }
}

TEST_F(SectionViewPlacementTest, CancellingKeepsThePiecesAndLeavesNoViewBlock)
{
    // Taken before the call and compared afterwards, so blocks that were already in the drawing do
    // not disturb the result.
    const size_t before = UnreferencedViewBlocks();
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_TRUE(PlaceSectionView().IsNull());
    EXPECT_EQ(UnreferencedViewBlocks(), before) << "neither the view nor its title block is left";
    for (host::ObjectId piece : {m_low, m_high})
        EXPECT_TRUE(host::OpenForRead<host::Entity>(piece)) << "the section pieces stay";
}

// A point is queued although none should be needed: the null result then comes from the empty list
// and not from a prompt without an answer.
TEST_F(SectionViewPlacementTest, AnEmptyListPlacesNothing)
{
    section::PipeSections().sectionWithPieces.clear();
    Answer(L"0,0");
    EXPECT_TRUE(PlaceSectionView().IsNull());
}

}  // namespace
}  // namespace tarvo::testing
