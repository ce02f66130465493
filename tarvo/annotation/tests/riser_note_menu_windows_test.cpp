// The riser-note menu's windows opened in the process: the menu collapsed and expanded, the
// size-change table's paging, the note text it writes, the leader stretch applied to a note, and
// the riser list's order.
#include "tarvo/annotation/riser_note_menu.h"
#include "tarvo/annotation/riser_note_menu_place.h"
#include "tarvo/annotation/riser_note_size_change.h"
#include "tarvo/annotation/riser_note_stretch.h"
#include "tarvo/app/tests/route_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/base/paths.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace tarvo::testing {
namespace {

// Every test here starts from the route drawing set up by the base fixture. The helpers drive real
// windows by message and read results back from their controls and from the shared riser-note
// state.
class RiserNoteMenuWindowsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base setup only returns from that function. The wrapper also
        // stops this one, so no settings are written onto a half-built fixture.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        UseSettingsText("");
    }

    // An ASSERT in here ends only this helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE. The picture is not compared with anything; the check is that
    // rendering and saving report Ok.
    static void Picture(host::WindowHandle window, const char* name)
    {
        const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "riser_menu";
        std::filesystem::create_directories(out);
        ASSERT_EQ(host::RenderWindowToPng(window, host::PathToText(out / name)), host::Status::Ok);
    }

    // Sends the command a button click would produce, without mouse or focus. It also serves for
    // kIdOk and kIdCancel, which is how the tests press Enter and Escape.
    static void Click(host::WindowHandle window, int id)
    {
        (void)host::Send(window, host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
    }

    host::ObjectId Add(std::unique_ptr<host::Entity> entity)
    {
        // The entity is moved into model space, so the caller keeps just the id and must reopen
        // the object by it. A failed append surfaces at value().
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        return space->AppendEntity(std::move(entity)).value();
    }
};

TEST_F(RiserNoteMenuWindowsTest, TheMenuOpensCollapsedAndItsArrowButtonShowsTheSettings)
{
    ShowRiserNoteMenu();
    ASSERT_TRUE(RiserNoteMenu_IsUp());
    CATNoteMenuDlg& menu = *RiserNoteMenu();
    // The rectangle is a copy taken before the click. The later checks compare differences of
    // edges, so the window's place on the screen does not matter: the height must grow and the
    // width stay.
    const host::RectPx collapsed = menu.Handle().ScreenRect();
    EXPECT_FALSE(menu.Item(riser_menu::kSettings).IsVisible());
    ASSERT_NO_FATAL_FAILURE(Picture(menu.Handle(), "601-collapsed.png"));
    Click(menu.Handle(), riser_menu::kExpand);
    const host::RectPx expanded = menu.Handle().ScreenRect();
    EXPECT_TRUE(menu.Item(riser_menu::kSettings).IsVisible());
    EXPECT_EQ(menu.Item(riser_menu::kExpand).Text(), L"↑");
    EXPECT_GT(expanded.bottom - expanded.top, collapsed.bottom - collapsed.top);
    EXPECT_EQ(expanded.right - expanded.left, collapsed.right - collapsed.left);
    ASSERT_NO_FATAL_FAILURE(Picture(menu.Handle(), "601-expanded.png"));
    // Enter keeps the menu; Escape hides it and the next showing brings the same window back.
    Click(menu.Handle(), host::kIdOk);
    EXPECT_TRUE(menu.Handle().IsVisible());
    Click(menu.Handle(), host::kIdCancel);
    EXPECT_FALSE(menu.Handle().IsVisible());
    ShowRiserNoteMenu();
    // The same address proves that Escape hid the window and did not destroy it. The reference
    // taken at the start relies on this.
    EXPECT_EQ(RiserNoteMenu(), &menu);
    EXPECT_TRUE(menu.Handle().IsVisible());
}

TEST_F(RiserNoteMenuWindowsTest, TheMenuButtonsSendNothingOutsideTheMenuMode)
{
    ShowRiserNoteMenu();
    ASSERT_TRUE(RiserNoteMenu_IsUp());
    (void)TakeSentCommands();
    // Commands sent while the menu was being shown were drained just above, so the next two checks
    // see what the clicks send. The two clicks differ in menuMode alone.
    RiserNote_State().menuMode = false;
    Click(RiserNoteMenu()->Handle(), riser_menu::kPlace);
    EXPECT_TRUE(TakeSentCommands().empty());
    RiserNote_State().menuMode = true;
    Click(RiserNoteMenu()->Handle(), riser_menu::kPlace);
    // The whole list is compared, so a second command would fail too. The trailing blank is part
    // of the expected text.
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_ANNO_STAND2 "});
}

// Record i gets number i + 1 and first size 100 + i, so the eleventh is number 11 with size "110".
// The differing first sizes show which record a row is displaying.
RiserNoteSizeData Records(int count, int kind)
{
    RiserNoteSizeData data;
    data.kind = kind;
    for (int i = 0; i < count; ++i)
        data.records.push_back(RiserSizeRecord{.n = i + 1, .size1 = std::to_wstring(100 + i),
                                               .size2 = L"200"});
    return data;
}

TEST_F(RiserNoteMenuWindowsTest, ElevenRisersPageOnToASecondPageNumberedFromEleven)
{
    // The shared data is filled before the window opens, since the window shows what it finds
    // there.
    RiserNote_SizeData() = Records(11, 1);
    OpenRiserNoteSizeWindow();
    ASSERT_NE(RiserNoteSizeWindow(), nullptr);
    CATNoteSzChgDlg& window = *RiserNoteSizeWindow();
    // Eleven records over ten rows leave one for a second page, so there is a way forward and none
    // back.
    EXPECT_TRUE(window.Item(riser_size::kNext).IsEnabled());
    EXPECT_FALSE(window.Item(riser_size::kPrevious).IsEnabled());
    EXPECT_FALSE(window.Item(riser_size::kHeights[0]).IsVisible()) << "a pipe note has one row";
    (void)window.Item(riser_size::kSizes[0]).SetText(L"  65 ");
    // Row 0 still holds the typed "  65 ". Turning the page must store it first, because the same
    // control is about to show another record.
    Click(window.Handle(), riser_size::kNext);
    EXPECT_EQ(window.Page(), 1);
    // Pages count from 0, so row 0 of page 1 is record 1 * 10 + 0 = 10: number 11, size "110".
    EXPECT_EQ(window.Item(riser_size::kNumbers[0]).Text(), L"11");
    EXPECT_TRUE(window.Item(riser_size::kSizes[0]).IsEnabled());
    EXPECT_EQ(window.Item(riser_size::kSizes[0]).Text(), L"110");
    EXPECT_EQ(window.Item(riser_size::kNumbers[1]).Text(), L"12");
    // Rows past the last record keep their running numbers, 12 to 20 here, but cannot be edited.
    EXPECT_FALSE(window.Item(riser_size::kNumbers[1]).IsEnabled());
    EXPECT_FALSE(window.Item(riser_size::kSizes[9]).IsEnabled());
    EXPECT_EQ(window.Item(riser_size::kNumbers[9]).Text(), L"20");
    EXPECT_FALSE(window.Item(riser_size::kNext).IsEnabled());
    EXPECT_TRUE(window.Item(riser_size::kPrevious).IsEnabled());
    Click(window.Handle(), riser_size::kPrevious);
    EXPECT_EQ(window.Item(riser_size::kSizes[0]).Text(), L"65");
    EXPECT_EQ(window.Data().records[0].size1, L"65") << "the page's blanks are trimmed";
}

TEST_F(RiserNoteMenuWindowsTest, ExactlyTenRisersLeaveNoNextPage)
{
    // The boundary case: ten records fill the page exactly, and an empty second page must not be
    // offered.
    RiserNote_SizeData() = Records(10, 2);
    OpenRiserNoteSizeWindow();
    ASSERT_NE(RiserNoteSizeWindow(), nullptr);
    CATNoteSzChgDlg& window = *RiserNoteSizeWindow();
    EXPECT_FALSE(window.Item(riser_size::kNext).IsEnabled());
    // Kind 2 uses the second size as well, so the height row is enabled down to the tenth riser.
    EXPECT_TRUE(window.Item(riser_size::kHeights[9]).IsEnabled());
    EXPECT_EQ(window.Item(riser_size::kSizeLabel).Text(), L"W");
}

// The text depends on the passed data alone, so this test needs no drawing or fixture.
TEST(RiserNoteSizeTextTest, TheTextListsEachRiserWithTheExtraText)
{
    RiserNoteSizeData data;
    data.kind = 2;
    data.records = {RiserSizeRecord{.size1 = L"300", .size2 = L"200"},
                    RiserSizeRecord{.size1 = L"250", .size2 = L"200"}};
    EXPECT_EQ(RiserNoteSizeText(data), L"300X200,250X200");
    data.extraText = L"mm";
    // The extra text follows each size, not each riser, so it appears twice per riser in kind 2.
    EXPECT_EQ(RiserNoteSizeText(data), L"300mmX200mm,250mmX200mm");
    data.kind = 1;
    data.extraText = L"A";
    // Kind 1 drops the second size even though the records still hold "200".
    EXPECT_EQ(RiserNoteSizeText(data), L"300A,250A");
}

TEST_F(RiserNoteMenuWindowsTest, AStretchOntoThePreviousCornerRemovesBothAndMovesTheMembers)
{
    auto polyline = std::make_unique<host::Polyline>();
    // Passing the current vertex count as the index appends, so the corners keep this order.
    for (const host::Point2d& p : {host::Point2d(0, 0), host::Point2d(100, 100),
                                   host::Point2d(200, 100), host::Point2d(300, 100)})
        (void)polyline->AddVertexAt(polyline->NumVerts(), p);
    const host::ObjectId leader = Add(std::move(polyline));
    const host::ObjectId underline =
        Add(std::make_unique<host::Line>(host::Point3d(300, 100, 0), host::Point3d(400, 100, 0)));
    // Vertex 2 is (200, 100); the corner before it is (100, 100). The underline starts at the
    // leader's last point and has to travel with it.
    const RiserStretchState state{.leader = leader, .leaderVertex = 2, .members = {underline}};
    // The target lies 0.05 from the previous corner, close enough to count as on it. The shift is
    // 100.05 - 200 = -99.95 along x.
    ASSERT_EQ(ApplyLeaderStretch(state, {100.05, 100, 0}), 0);
    auto stretched = host::OpenForRead<host::Polyline>(leader);
    // Vertices 1 and 2 are gone. The old last point becomes vertex 1, at 300 - 99.95 = 200.05, and
    // the underline's ends shift by the same amount.
    ASSERT_EQ(stretched->NumVerts(), 2);
    EXPECT_NEAR(stretched->PointAt(1).value().x, 200.05, 1e-9);
    auto moved = host::OpenForRead<host::Line>(underline);
    EXPECT_NEAR(moved->Start().x, 200.05, 1e-9);
    EXPECT_NEAR(moved->End().x, 300.05, 1e-9);
}

TEST_F(RiserNoteMenuWindowsTest, TheRiserListIsARowFromTheLeftOrAColumnFromTheTop)
{
    const auto riser = [&](host::Point3d at) {
        kxcomn_test::PartSpec spec{.name = L"RBS-P", .at = at};
        spec.connectMarks = {{0, 0, 0}};
        spec.linkKind = 1;
        return builder->Place(spec);
    };
    // As wide as high: a row.
    const host::ObjectId a = riser({100, 0, 0});
    const host::ObjectId b = riser({0, 100, 0});
    const host::ObjectId c = riser({50, 50, 0});
    std::vector<RiserNoteItem> row{{.riser = a}, {.riser = b}, {.riser = c}};
    // Starts as the opposite of the expected answer, so the call has to write it.
    bool column = true;
    SortRiserList(row, column);
    EXPECT_FALSE(column);
    EXPECT_EQ(RiserNote_State().verticalArrangement, 0);
    // A row runs by rising x: b at 0, c at 50, a at 100.
    EXPECT_EQ(row[0].riser, b);
    EXPECT_EQ(row[1].riser, c);
    EXPECT_EQ(row[2].riser, a);
    // The list now spans 100 in x but 600 in y, from -500 to 100, which makes it a column.
    const host::ObjectId low = riser({0, -500, 0});
    std::vector<RiserNoteItem> tall{{.riser = low}, {.riser = a}, {.riser = b}};
    SortRiserList(tall, column);
    EXPECT_TRUE(column);
    EXPECT_EQ(RiserNote_State().verticalArrangement, 1);
    // A column runs by falling y: b at 100, a at 0, low at -500.
    EXPECT_EQ(tall[0].riser, b);
    EXPECT_EQ(tall[2].riser, low);
}

}  // namespace
}  // namespace tarvo::testing
