// The grip-point dialog: candidates numbered once (base, snap, connection; points within 0.2 are
// one), the marks it adds to the preview, the number size, the click on the nearest cross and a
// picture of the dialog over a pump.
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_grip_choice.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_snap_dialog.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/ui/canvas.h"
#include "host/ui/dialog.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <algorithm>

namespace tarvo::testing {
namespace {

using namespace equipment;

// A flange set's preview: base (0,0), a snap point on the base, one at (100,0), connection
// points at (100,0.1) (the snap point again) and (-100,0).
host::StringList FlangePreview()
{
    // A point line belongs to the layer line before it, so the order of these lines decides which
    // point is base, snap or connection. The first line holds the extents and the last the part's
    // own text.
    return {L"H -100 -50 100 50\r\n", L"L _KX_EQUIPORG\r\n",  L"1 0 0 0\r\n",
            L"L _KX_SNAP\r\n",        L"1 0.1 0 0\r\n",       L"1 100 0 0\r\n",
            L"L _KX_CONNECT\r\n",     L"1 100 0.1 0\r\n",     L"1 -100 0 0\r\n",
            L"L 0\r\n",               L"2 -100 0 0\r\n",      L"0 100 0 0\r\n",
            L"T 50 1 0 5 0\r\n",      L"8 0 0 0 0 0 0 ポンプ"};
}

TEST(KikiGripChoice, EveryCandidateIsNumberedOnceInTheOrderBaseSnapConnection)
{
    // The full list keeps all five points in order; the distinct list merges those within 0.2.
    // Here 0.1 falls onto the base and (100,0.1) onto (100,0), which leaves three.
    const GripCandidates c = ParseGripCandidates(FlangePreview());
    EXPECT_EQ(c.full.size(), 5u);
    ASSERT_EQ(c.distinct.size(), 3u);
    EXPECT_TRUE(c.distinct[0].IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(c.distinct[1].IsEqualTo({100, 0, 0}));
    EXPECT_TRUE(c.distinct[2].IsEqualTo({-100, 0, 0}));
    EXPECT_EQ(DistinctIndexOf(c, 1), 0u) << "the snap point on the base is number 1";
    EXPECT_EQ(DistinctIndexOf(c, 3), 1u) << "the connection point on a snap point";
    // This maps a shown number back to the full list: the third distinct point is the last of the
    // five, index 4. An index beyond the list falls back to 0, the base.
    EXPECT_EQ(FullIndexOf(c, 2), 4u);
    EXPECT_EQ(FullIndexOf(c, 9), 0u);

    const GripCandidates none = ParseGripCandidates({L"H 0 0 1 1\r\n"});
    ASSERT_EQ(none.distinct.size(), 1u) << "the origin is always offered";
    EXPECT_TRUE(none.distinct[0].IsEqualTo({0, 0, 0}));
}

TEST(KikiGripChoice, TheMarksReplaceThePartsTextsAndWidenTheExtents)
{
    host::StringList lines = FlangePreview();
    const GripCandidates c = ParseGripCandidates(lines);
    AddGripMarkers(lines, c, L"100");
    // The part's own text line has to go, because the numbers are text lines of the same kind;
    // what remains is one number for each of the three distinct points.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L"8 0 0 0 0 0 0 ポンプ"), 0);
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::wstring& l) { return l.rfind(L"8 ", 0) == 0; }),
              3);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L"T 100 1 0 5 0\r\n"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         L"2 150.000000 50.000000 0.000000\r\n"),
              1)
        << "the second stroke of the cross of (100,0)";
    // The extents grow so that the marks fit in the picture: the cross at (-100,0) reaches 50 to
    // each side, which moves the left edge from -100 to -150.
    EXPECT_EQ(lines.front(), L"H -150.000000 -50.000000 200.000000 100.000000\r\n");

    // A new size rewrites the one size line and may be applied again and again without adding
    // marks twice.
    SetGripNumberSize(lines, L"250");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L"T 250 1 0 5 0\r\n"), 1);
    EXPECT_EQ(lines.front(), L"H -150.000000 -50.000000 200.000000 100.000000\r\n")
        << "the size widens nothing else";
}

TEST(KikiGripChoice, AClickTakesTheNearestCrossAndTheFirstOfEquals)
{
    const std::vector<host::Point2d> marks = {{0, 0}, {100, 0}, {200, 0}};
    // (90,10) is about 14 from the second mark and 91 from the first. On a tie the earlier mark
    // stays chosen, and an empty list gives 0, so a caller must check for marks before using the
    // index.
    EXPECT_EQ(NearestGripMark(marks, {90, 10}), 1u);
    EXPECT_EQ(NearestGripMark(marks, {50, 0}), 0u) << "between two: the first listed";
    EXPECT_EQ(NearestGripMark({}, {1, 1}), 0u);
    const host::StringList sizes = GripNumberSizes();
    EXPECT_EQ(sizes.front(), L"10");
    EXPECT_EQ(sizes[9], L"100");
    EXPECT_EQ(sizes.back(), L"900");
    EXPECT_EQ(sizes.size(), 9u + 8u + 5u);
}

class KikiSnapDialogTest : public PartBlocksTest {
protected:
    void TearDown() override
    {
        // The hook is global and the lambdas set below capture locals of their test. It must be
        // cleared here, or a later modal dialog would call into variables that no longer exist.
        host::SetModalDialogWaitHook({});
        PartBlocksTest::TearDown();
    }
};

TEST_F(KikiSnapDialogTest, AClickNearACrossChoosesItsGripPoint)
{
    CKikiSnapNoDlg dialog(FlangePreview());
    std::vector<host::Point2d> marks;
    // DoModal blocks, so the hook plays the user while the dialog is open. The positions are
    // copied out because they are checked after the dialog has closed.
    host::SetModalDialogWaitHook([&](host::Dialog& shown) {
        auto& snap = static_cast<CKikiSnapNoDlg&>(shown);
        (void)host::RenderWindow(shown.Handle());  // the picture is painted as on screen
        marks = snap.ScreenPositions();
        // Leaves before marks[2] is read; the wrong count is then reported by the ASSERT after
        // DoModal.
        if (marks.size() != 3)
            return;
        // A click near the third cross (its screen position is in hundredths of a pixel).
        host::Message click{};
        click.window = snap.Item(snap_dialog::kPicture);
        click.id = host::msg::kLeftButtonDown;
        // Dividing by 100 turns the stored position into pixels, and the extra pixel to the right
        // shows that a click need not hit the cross exactly.
        click.pos = {static_cast<int>(marks[2].x / 100) + 1, static_cast<int>(marks[2].y / 100)};
        (void)snap.PreTranslate(click);
    });
    EXPECT_EQ(dialog.DoModal(0, L""), 1);
    ASSERT_EQ(marks.size(), 3u);
    // The grip number is the zero-based index in the full list, while the count is that of the
    // distinct points. The third cross is therefore 4 and not 2.
    EXPECT_EQ(dialog.GripNo(), 4) << "(-100,0) is the fifth of the full list";
    EXPECT_EQ(dialog.GripCount(), 3);
    EXPECT_EQ(dialog.Text(), L"100");
}

TEST_F(KikiSnapDialogTest, TheGripButtonOpensTheDialogOverTheDraggedPart)
{
    KikiPartRecord part;
    part.drawing = L"C:\\kx\\Parts\\機器\\PUMP-A-01.dxf";
    CKikiDlg* palette = OpenKikiPalette(part, 0, 0);
    ASSERT_NE(palette, nullptr);
    // The preview list must be in place before the button is pressed, since the dialog takes its
    // candidates from it.
    KikiPlacement().previewList = FlangePreview();
    const fs::path picture = Root() / "snap_dialog.png";
    host::SetModalDialogWaitHook([&](host::Dialog& shown) {
        EXPECT_EQ(host::RenderWindowToPng(shown.Handle(), host::FromUtf8(picture.string())),
                  host::Status::Ok);
        const host::WindowHandle sizes = shown.Item(snap_dialog::kSizeList);
        // Selecting is followed by the change message and then OK, in that order, so the dialog
        // has taken over 250 before it closes and the palette can read it.
        duct::controls::Select(sizes, duct::controls::FindExact(sizes, L"250"));
        (void)host::Send(shown.Handle(), host::msg::kCommand,
                         host::MakeWParam(snap_dialog::kSizeList, host::notify::kComboSelChange),
                         sizes.AsLParam());
        (void)host::Send(shown.Handle(), host::msg::kCommand,
                         host::MakeWParam(host::kIdOk, host::notify::kButtonClicked),
                         shown.Item(host::kIdOk).AsLParam());
    });
    (void)host::Send(palette->Handle(), host::msg::kCommand,
                     host::MakeWParam(kiki::kGripButton, host::notify::kButtonClicked),
                     palette->Item(kiki::kGripButton).AsLParam());
    EXPECT_TRUE(fs::exists(picture));
    EXPECT_EQ(palette->m_gripText, L"250");
    EXPECT_EQ(palette->m_gripCount, 3);
    // Palette and placement are shared between tests; without the two resets the next test would
    // start with this part and its preview.
    ResetKikiPalette();
    ResetKikiPlacement();
}

}  // namespace
}  // namespace tarvo::testing
