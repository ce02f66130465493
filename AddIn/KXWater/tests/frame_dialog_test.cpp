// The frame settings dialog and its picks: the rotation from two points, the boxes cleared at
// each showing, the typed scale kept on OK, OK ignored after a change of space, and its picture.
#include "AddIn/KXWater/ui/frame_dialog.h"

#include "AddIn/KXWater/app/water_entities.h"
#include "AddIn/KXWater/app/water_state.h"
#include "AddIn/KXWater/tests/water_fixture.h"
#include "AddIn/KXWater/ui/frame_commands.h"

#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/entities/line.h"
#include "host/db/entities/viewport.h"
#include "host/db/open.h"
#include "host/editor/layout_manager.h"
#include "host/ui/control_text_fit.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

namespace kxwater {
namespace {

namespace ids = frame_ids;

class FrameDialogTest : public testing::WaterDrawing {
protected:
    void SetUp() override
    {
        WaterDrawing::SetUp();
        ResetState();
    }
    void TearDown() override
    {
        DestroyFrameDialog();
        ResetState();
        host::InputQueue::Get().Clear();
        WaterDrawing::TearDown();
    }
    static void Type(const wchar_t* text) { host::InputQueue::Get().Push(host::TypedText{text}); }
    CSettingDlg& Opened()
    {
        Water_OpenFrameSettings();
        EXPECT_NE(FrameDialog(), nullptr);
        return *FrameDialog();
    }
    std::wstring Text(int id) { return FrameDialog()->Item(id).Text(); }
};

TEST_F(FrameDialogTest, TwoPickedPointsGiveTheRotationAndEnableTheDirections)
{
    struct Case {
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* rotation;
    };
    const Case cases[] = {{L"0,0", L"10,10", L"45.000"}, {L"10,10", L"0,0", L"225.000"}};
    CSettingDlg& dialog = Opened();
    EXPECT_FALSE(dialog.Item(ids::kHorizontal).IsEnabled());
    for (const Case& c : cases) {
        Type(c.first);
        Type(c.second);
        Water_PickAngle();
        EXPECT_EQ(Text(ids::kRotation), c.rotation);
        EXPECT_TRUE(dialog.Checked(ids::kTwoPointAngle));
        for (int id : {ids::kHorizontal, ids::kVertical, ids::kTwoPoints})
            EXPECT_TRUE(dialog.Item(id).IsEnabled()) << id;
    }
    EXPECT_EQ(State().points[1].x, 0.0);
}

TEST_F(FrameDialogTest, AnglePickBeforeTheDialogEverShowedDoesNothing)
{
    Type(L"0,0");
    Type(L"10,10");
    Water_PickAngle();
    EXPECT_EQ(FrameDialog(), nullptr);
    EXPECT_EQ(State().points[1].x, 0.0);
    EXPECT_NE(host::InputQueue::Get().Peek(), nullptr) << "the points were not asked for";
}

TEST_F(FrameDialogTest, ShowingAgainClearsTheBoxesAndKeepsScaleAndRotation)
{
    CSettingDlg& dialog = Opened();
    Type(L"0,0");
    Type(L"10,10");
    Water_PickAngle();
    Type(L"5,5");
    ASSERT_EQ(Water_PickAlignPoint(), host::Status::Normal);
    EXPECT_TRUE(dialog.Checked(ids::kOriginAlignment));
    dialog.Check(ids::kApplyScale, true);
    (void)dialog.Item(ids::kScale).SetText(L"500");
    dialog.OnDismiss();
    EXPECT_FALSE(dialog.Handle().IsVisible());

    Water_OpenFrameSettings();
    EXPECT_TRUE(dialog.Handle().IsVisible());
    for (int id : {ids::kApplyScale, ids::kTwoPointAngle, ids::kOriginAlignment})
        EXPECT_FALSE(dialog.Checked(id)) << id;
    EXPECT_EQ(Text(ids::kScale), L"500");
    EXPECT_EQ(Text(ids::kRotation), L"45.000");
}

TEST_F(FrameDialogTest, OkKeepsTheTypedScaleAndIsIgnoredAfterAChangeOfSpace)
{
    CSettingDlg& dialog = Opened();
    (void)dialog.Item(ids::kScale).SetText(L"100");
    (void)dialog.Item(ids::kRotation).SetText(L"30");
    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
    dialog.OnAccept();
    EXPECT_TRUE(dialog.Handle().IsVisible()) << "the dialog stays";
    EXPECT_EQ(State().scaleText, L"200");

    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Model")));
    dialog.OnAccept();
    EXPECT_FALSE(dialog.Handle().IsVisible());
    EXPECT_EQ(State().scaleText, L"100");
    EXPECT_EQ(State().rotationText, L"30");
    EXPECT_EQ(State().direction, Direction::TwoPoints);
}

TEST_F(FrameDialogTest, OnALayoutKxWaterLeavesTheDialogUnopened)
{
    ASSERT_TRUE(host::Succeeded(host::SetCurrentLayout(L"Layout1")));
    Water_OpenFrameSettings();
    EXPECT_EQ(FrameDialog(), nullptr);
    EXPECT_FALSE(State().openedInModel);
}

TEST_F(FrameDialogTest, ThePictureShowsEveryTextWhole)
{
    CSettingDlg& dialog = Opened();
    for (const host::ControlFitProblem& problem : host::FindControlFitProblems(dialog.Handle()))
        ADD_FAILURE() << problem.controlId << " " << host::ToUtf8(problem.text) << ": "
                      << host::ToUtf8(problem.why);
    const std::filesystem::path picture =
        std::filesystem::path(KX_TEST_OUTPUT_DIR) / "kxwater_frame_dialog.png";
    std::filesystem::create_directories(picture.parent_path());
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
}

// A chosen viewport's boundary record fills rotation and scale when it has both texts.
TEST_F(FrameDialogTest, AChosenViewportsBoundaryRecordFillsRotationAndScale)
{
    struct Case {
        host::StringList record;
        const wchar_t* rotation;
        const wchar_t* scale;
    };
    const Case cases[] = {
        {{L"30", L"500"}, L"30", L"500"},
        {{L"45"}, L"0", L"200"},
        {{}, L"0", L"200"},
    };
    for (const Case& c : cases) {
        ResetState();
        CSettingDlg& dialog = Opened();
        const host::ObjectId boundary =
            AppendTo(m_db->PaperSpaceId(),
                     std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
        if (!c.record.empty())
            ASSERT_TRUE(Water_SetXData(boundary, L"KX_WATER", c.record));
        const host::ObjectId viewport = FloatingViewport();
        {
            auto open = host::OpenForWrite<host::Viewport>(viewport);
            ASSERT_EQ(open->SetClipEntityId(boundary), host::Status::Ok);
        }
        State().chosenViewport = viewport;
        Water_RefreshFrameSettings(dialog);
        EXPECT_EQ(Text(ids::kRotation), c.rotation);
        EXPECT_EQ(Text(ids::kScale), c.scale);
        DestroyFrameDialog();
    }
}

}  // namespace
}  // namespace kxwater
