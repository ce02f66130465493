// The palette state the fitting placements follow: fittings suspended, the reducer switch, the
// customer's parts standard and the slope mode with the text of its button.
#include "tarvo/pipe/engine/fitting_placements.h"

#include "fitting_library_fixture.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "pipe_route_builder.h"
#include "tarvo/pipe/engine/drag_fitting_dispatch.h"
#include "tarvo/pipe/engine/fittings/fitting_candidates.h"
#include "tarvo/pipe/engine/fittings/pipe_drag_state.h"

#include "host/db/entities/line.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using Tags = std::vector<std::wstring>;

// One CDrag is shared by the placement calls and the tests. Prepare fills it with candidates and
// appends the band last, a placement call then switches the flags of the entries, and ShownTags
// and Index read the result back. The cases of a loop share the same drag and palette, so a loop
// empties the drag at its end and sets the palette fields it depends on at its start.
class PaletteFittingStateTest : public FittingLibraryTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp leaves only that function. The macro stops this
        // one too, before Db() is used.
        ASSERT_NO_FATAL_FAILURE(FittingLibraryTest::SetUp());
        builder.emplace(Db());
        // The drag state lives outside the fixture, so it is reset here and again in TearDown;
        // otherwise one test's drag would carry over into the next.
        ResetPipeDragState();
        PipeComn_SetDisplayScale(1.0);
        data.drag = &drag;
    }
    void TearDown() override
    {
        drag.RemoveAll(1);
        // The builder was made on Db(), so it goes before the base TearDown runs.
        builder.reset();
        ResetPipeDragState();
        FittingLibraryTest::TearDown();
    }
    // The counter gives names RT-1, RT-2 and so on, so the pieces that the cases of one test add
    // to the same drawing differ in name although they lie on the same line.
    host::ObjectId Piece(const wchar_t* size = L"50")
    {
        return builder->Piece(L"RT-" + std::to_wstring(++pieces), {0, 0, 0}, {6000, 0, 0}, 1,
                              {{L"S120", size}, {L"S401", L"2500"}});
    }
    // The band starts at the piece's end (6000, 0, 0), so the end point alone sets the bend:
    // (6000, 3000, 0) is a right angle, (9000, 0, 0) runs straight on and (8000, 2000, 0) turns by
    // 45 degrees. The tests use the returned raw pointer only before the drag is emptied.
    host::Line* Prepare(host::Point3d end, host::ObjectId picked)
    {
        PipeComn_DragPrepareFittings(0, 0, drag, {6000, 0, 0}, palette.get(), picked, 0);
        auto* band = new host::Line({6000, 0, 0}, end);
        EXPECT_EQ(drag.Append(band, L"RT band |0"), 1);
        return band;
    }
    Tags ShownTags()
    {
        Tags tags;
        // Stops one short of the end, because Prepare appends the band last and it is no fitting.
        for (int i = 0; i + 1 < drag.Length(); ++i) {
            int flag = 0;
            std::wstring text;
            (void)drag.At(i, &flag, &text);
            // The tag is the text up to the first space; without a space find gives npos and the
            // whole text is kept.
            if (flag != 0)
                tags.push_back(text.substr(0, text.find(L' ')));
        }
        return tags;
    }
    // Finds a candidate whether it is shown or not, so a test can tell "not prepared" (-1) from
    // "prepared but hidden".
    int Index(const wchar_t* tag)
    {
        for (int i = 0; i < drag.Length(); ++i) {
            std::wstring text;
            (void)drag.At(i, nullptr, &text);
            if (text.substr(0, text.find(L' ')) == tag)
                return i;
        }
        return -1;
    }

    CDrag drag;
    dragdata data;
    std::optional<pipe::testing::PipeRouteBuilder> builder;
    int pieces = 0;
};

TEST_F(PaletteFittingStateTest, SuspendedFittingsShowNone)
{
    // The second round shows that the same bend does give an elbow, so the empty result of the
    // first comes from the flag.
    for (const bool suspended : {true, false}) {
        SCOPED_TRACE(suspended ? "suspended" : "not suspended");
        palette->m_bFittingsSuspended = suspended;
        const host::ObjectId piece = Piece();
        host::Line* band = Prepare({6000, 3000, 0}, piece);
        EXPECT_EQ(PipeComn_DragPlaceElbow(&data, palette.get(), band, piece), 0);
        EXPECT_EQ(ShownTags(), suspended ? Tags{} : Tags{L"L90"});
        drag.RemoveAll(1);
    }
}

TEST_F(PaletteFittingStateTest, TheReducerSwitchOffLeavesTheSizeChangeWithoutAReducer)
{
    palette->m_strSize = L"65";
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        palette->m_bReducerOn = on;
        const host::ObjectId piece = Piece(L"50");
        host::Line* band = Prepare({9000, 0, 0}, piece);
        // The reducer is a candidate with the switch off as well; the switch acts in the preview,
        // not in the preparation.
        ASSERT_GE(Index(L"RD"), 0);
        host::ObjectIdList route{piece};
        (void)PipeComn_DragOffsetPreview(&data, palette.get(), band, &route, nullptr);
        EXPECT_EQ(ShownTags(), on ? (Tags{L"RDS", L"RD"}) : Tags{});
        drag.RemoveAll(1);
    }
}

TEST_F(PaletteFittingStateTest, WithoutATableElbowTheCustomerStandardShowsThePlainJoint)
{
    for (const wchar_t* standard : {L"MV", L""}) {
        SCOPED_TRACE(host::ToUtf8(standard));
        palette->m_strVariant = standard;
        const host::ObjectId piece = Piece();
        host::Line* band = Prepare({6000, 3000, 0}, piece);
        const int elbow = Index(L"L90");
        ASSERT_GE(elbow, 0);
        // Taking the prepared elbow out of the drag leaves the placement in the state it has when
        // the table offers none.
        drag.Remove(elbow, 1);
        ASSERT_GE(Index(L"LNO"), 0) << "the plain joint is a candidate";
        EXPECT_EQ(PipeComn_DragPlaceElbow(&data, palette.get(), band, piece), 0);
        // The plain joint's two halves.
        EXPECT_EQ(ShownTags(), *standard != L'\0' ? (Tags{L"LNO", L"LNO"}) : Tags{});
        drag.RemoveAll(1);
    }
}

TEST_F(PaletteFittingStateTest, TheSlopeModeChoosesThePieceAndItsButtonShowsWhich)
{
    struct Case {
        int mode;
        const wchar_t* tag;
        const wchar_t* button;
    };
    // Modes 5 and -1 lie outside 0 to 2 and behave as mode 2.
    const Case cases[] = {
        {0, L"SPU1", L"中"}, {1, L"SPU", L"上"}, {2, L"SPD", L"下"},
        {5, L"SPD", L"下"},  {-1, L"SPD", L"下"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        palette->m_nSlopeMode = c.mode;
        // Modes 2, 5 and -1 expect the same text, so a text left over from the case before would
        // pass unnoticed.
        palette->m_strSlopeButton.clear();
        const host::ObjectId piece = Piece();
        host::Line* band = Prepare({9000, 0, 0}, piece);
        EXPECT_EQ(PipeComn_DragPlaceSlopeByChoice(&data, palette.get(), band, piece, 1), 0);
        EXPECT_EQ(palette->m_strSlopeButton, c.button);
        // A level bend's candidates hold no slope piece: nothing of them is shown.
        if (Index(c.tag) < 0)
            EXPECT_EQ(ShownTags(), Tags{});
        drag.RemoveAll(1);
    }
}

TEST_F(PaletteFittingStateTest, ASectionHeightReferenceShiftsTheBandToThePipeCentre)
{
    struct Case {
        const char* what;
        int heightMode;  // the section's height reference + 1; 0 none
        host::Point3d end;
        double x;  // the band's x afterwards (a vertical band)
        int sectionMode;
    };
    // Half of 60.5 is 30.25: the band at x 6000 moves to 5969.75 for a line at the top and to
    // 6030.25 for one at the bottom.
    const double half = 60.5 * 0.5;
    const Case cases[] = {
        {"no section reference", 0, {6000, 3000, 0}, 6000.0, 0},
        {"line at the top", 1, {6000, 3000, 0}, 6000.0 - half, 0},
        {"line at the centre", 2, {6000, 3000, 0}, 6000.0, 0},
        {"line at the bottom", 3, {6000, 3000, 0}, 6000.0 + half, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        palette->m_nSectionHeightMode = c.heightMode;
        // Starts at -1 so that the case without a reference shows the mode untouched, while the
        // other cases show 0 written.
        palette->m_nSectionMode = -1;
        const host::ObjectId piece = Piece();
        host::Line* band = Prepare(c.end, piece);
        host::ObjectIdList route{piece};
        (void)PipeComn_DragOffsetPreview(&data, palette.get(), band, &route, nullptr);
        // Both ends move by the same amount and y stays 0: the band is shifted sideways, not
        // turned or stretched.
        EXPECT_NEAR(band->Start().x, c.x, 1e-6);
        EXPECT_NEAR(band->End().x, c.x, 1e-6);
        EXPECT_NEAR(band->Start().y, 0.0, 1e-6);
        EXPECT_EQ(palette->m_nSectionMode, c.heightMode == 0 ? -1 : c.sectionMode);
        drag.RemoveAll(1);
    }
    // A sloped segment is drawn at the centre, and the height reference gives no offset then.
    palette->m_nSectionHeightMode = 1;
    const host::ObjectId piece = Piece();
    // Height mode 1 moved the vertical band by 30.25; this one at 45 degrees has to keep its start
    // at (6000, 0, 0).
    host::Line* band = Prepare({8000, 2000, 0}, piece);
    host::ObjectIdList route{piece};
    (void)PipeComn_DragOffsetPreview(&data, palette.get(), band, &route, nullptr);
    EXPECT_NEAR(band->Start().DistanceTo({6000, 0, 0}), 0.0, 1e-6);
    EXPECT_EQ(palette->m_nSectionMode, 2);
    // Read after the preview, which has set the section mode to 2 by then.
    EXPECT_EQ(PipeComn_GetRefOffset(palette.get()), 0.0);
}

}  // namespace
}  // namespace tarvo::testing
