// The duct size dialog: its two layouts at the stored position, the texts handed back, and a
// picture of each layout compared with its golden.
#include "tarvo/duct/palette/duct_size_dialog.h"
#include "tarvo/duct/palette/duct_view_ids.h"

#include "tarvo_fixture.h"

#include "host/ui/input_events.h"
#include "host/ui/canvas.h"
#include "host/ui/png_compare.h"
#include "host/ui/template_fit.h"
#include "host/ui/window_render.h"

namespace tarvo::testing {
namespace {

namespace ids = duct::duct_size;

// Exercises the dialog in two ways. The layout test creates it modeless, so the window can be
// measured and rendered while the test holds it. The answer test queues UI actions first and then
// calls DoModal, because that call returns only once the dialog has been answered. What the shapes
// are expected to look like is stated relative to a template size measured from a dialog left in
// mode 0.
class DuctSizeDialogTest : public TarvoTest {
protected:
    // Opens the dialog modally, runs check while it is up (as the dialog's first queued action
    // would see it), then answers with the actions given.
    static void Queue(std::vector<host::UiAction> actions)
    {
        for (host::UiAction& action : actions) {
            // The caption is stamped on each action here, so callers name only the control, the
            // verb and the value. The loop takes references because the vector is the function's
            // own copy and its actions are moved into the queue.
            action.windowCaption = L"ダクトサイズ";
            host::InputQueue::Get().Push(std::move(action));
        }
    }
};

// Opens the dialog modeless with the layout of mode 2, as DoModal lays it out.
struct OpenedSizeDialog {
    DuctSize dialog;
    OpenedSizeDialog(int rectangular, host::PointPx at)
    {
        // Set before CreateModeless, since the position, the layout and the texts are checked
        // right after creation with no further call. DoModal takes the mode, shape and position as
        // arguments; here they go straight into the members.
        dialog.m_mode = 2;
        dialog.m_rectangular = rectangular;
        dialog.m_position = at;
        dialog.m_strW = L"400";
        dialog.m_strH = L"300";
        dialog.m_strD = L"150";
        (void)dialog.CreateModeless();
    }
    // Ending the dialog in the destructor closes the window even when an ASSERT leaves the test
    // body in the middle of a case.
    ~OpenedSizeDialog() { dialog.End(host::kIdCancel); }
};

TEST_F(DuctSizeDialogTest, EachShapeShowsItsFieldsAtTheStoredPosition)
{
    struct Case {
        const char* what;
        int rectangular;
        std::vector<int> shown;
        std::vector<int> hidden;
        const char* golden;
    };
    const Case cases[] = {
        {"round: D only, the buttons moved up under it", 0, {ids::kDiameterLabel, ids::kDiameterEdit},
         {ids::kWidthLabel, ids::kHeightLabel, ids::kWidthEdit, ids::kHeightEdit},
         "duct_size_round.png"},
        {"rectangular: W and H, the template's size", 1,
         {ids::kWidthLabel, ids::kHeightLabel, ids::kWidthEdit, ids::kHeightEdit},
         {ids::kDiameterLabel, ids::kDiameterEdit}, "duct_size_rectangular.png"},
    };
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "duct_size";
    fs::create_directories(out);
    // Declared outside the block so that the measured size outlives the plain dialog.
    host::SizePx templateSize{};
    {
        DuctSize plain;  // mode 0: the template as it is
        ASSERT_TRUE(plain.CreateModeless());
        templateSize = plain.Handle().PlacedRect().Size();
        for (const int id : {ids::kDiameterEdit, ids::kWidthEdit, ids::kHeightEdit})
            EXPECT_TRUE(plain.Item(id).IsVisible()) << "mode other than 2 shows everything";
        EXPECT_EQ(plain.Item(ids::kWidthEdit).Text(), L"") << "and fills nothing";
        plain.End(host::kIdCancel);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenedSizeDialog opened(c.rectangular, {300, 200});
        const DuctSize& d = opened.dialog;
        for (const int id : c.shown)
            EXPECT_TRUE(d.Item(id).IsVisible()) << id;
        for (const int id : c.hidden)
            EXPECT_FALSE(d.Item(id).IsVisible()) << id;
        const host::RectPx placed = d.Handle().PlacedRect();
        EXPECT_EQ(placed.left, 300);
        EXPECT_EQ(placed.top, 200);
        // Both texts are checked for both shapes, so the edit that is hidden must be filled as
        // well.
        EXPECT_EQ(d.Item(ids::kWidthEdit).Text(), L"400");
        EXPECT_EQ(d.Item(ids::kDiameterEdit).Text(), L"150");
        const host::RectPx ok = d.Item(host::kIdOk).PlacedRect();
        const host::RectPx cancel = d.Item(host::kIdCancel).PlacedRect();
        if (c.rectangular == 0) {
            const host::RectPx diameter = d.Item(ids::kDiameterEdit).PlacedRect();
            EXPECT_EQ(placed.Width(), templateSize.cx);
            EXPECT_LT(placed.Height(), templateSize.cy);
            // The two buttons move as a pair and land below the diameter edit. The hidden height
            // edit still has a rectangle, and its bottom serves as the lower limit that shows they
            // moved up.
            EXPECT_EQ(ok.top, cancel.top);
            EXPECT_GT(ok.top, diameter.bottom);
            EXPECT_LT(ok.top, d.Item(ids::kHeightEdit).PlacedRect().bottom);
        } else {
            EXPECT_EQ(placed.Size(), templateSize);
            EXPECT_GT(ok.top, 34);
        }
        // Every shown text whole, the moved buttons inside the shortened window.
        const auto problems = host::FindControlFitProblems(d.Handle());
        EXPECT_TRUE(problems.empty()) << host::ToUtf8(host::DescribeFitProblems(d.Template(), problems));
        const fs::path picture = out / c.golden;
        // The picture is written to the output folder before the comparison, so it is there to
        // look at when the comparison fails.
        ASSERT_EQ(host::RenderWindowToPng(d.Handle(), host::PathToText(picture)), host::Status::Ok);
        const auto rendered = host::RenderWindow(d.Handle());
        ASSERT_TRUE(rendered);
        // The tolerances leave room for small differences in text rendering, while a moved or
        // missing control should exceed 40 pixels.
        const host::PngCompareResult result = host::ComparePng(
            rendered->RenderToBitmap(),
            host::PathToText(TestData() / "pictures" / c.golden),
            /*perChannelTolerance=*/48, /*maxDifferingPixels=*/40, host::PathToText(out));
        EXPECT_TRUE(result.matches) << host::ToUtf8(result.message);
    }
}

TEST_F(DuctSizeDialogTest, OkHandsBackTheTypedTextsAndCancelKeepsThem)
{
    Queue({{.controlId = ids::kWidthEdit, .verb = host::UiVerb::Set, .value = std::wstring(L"650")},
           {.controlId = ids::kHeightEdit, .verb = host::UiVerb::Set, .value = std::wstring(L"250")},
           {.controlId = host::kIdOk, .verb = host::UiVerb::Click}});
    DuctSize rectangular;
    rectangular.m_strW = L"400";
    rectangular.m_strH = L"300";
    rectangular.m_strD = L"150";
    // The arguments are value, mode, rectangular flag and position; the 7 comes back in m_value.
    // Only W and H are queued, so D must still be 150 afterwards.
    EXPECT_EQ(rectangular.DoModal(7, 2, 1, {10, 10}), host::kIdOk);
    EXPECT_EQ(rectangular.m_strW, L"650");
    EXPECT_EQ(rectangular.m_strH, L"250");
    EXPECT_EQ(rectangular.m_strD, L"150");
    EXPECT_EQ(rectangular.m_value, 7);

    // The diameter is typed before the cancel, so 150 in the member shows that the 200 in the edit
    // was dropped and not merely never entered.
    Queue({{.controlId = ids::kDiameterEdit, .verb = host::UiVerb::Set,
            .value = std::wstring(L"200")},
           {.controlId = host::kIdCancel, .verb = host::UiVerb::Click}});
    DuctSize round;
    round.m_strD = L"150";
    EXPECT_EQ(round.DoModal(0, 2, 0, {10, 10}), host::kIdCancel);
    EXPECT_EQ(round.m_strD, L"150");
}

}  // namespace
}  // namespace tarvo::testing
