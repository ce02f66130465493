// The frame dialog CZumen driven as a user would (KX_MAIN_MWAKU with the dialog's actions
// queued), its paper list, the annotation-scale follow-up that remakes the frame, and the
// scale-change switch.
#include "tarvo/app/setup/frame_dialog.h"

#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"
#include "setup_fixture.h"
#include "tarvo/app/canno_scale_follow.h"
#include "tarvo/common/drawing_scale.h"
#include "tarvo/app/setup/drawing_frame.h"
#include "tarvo/app/setup/setup_state.h"

#include "host/base/numbers.h"
#include "host/editor/sysvars.h"
#include "host/ui/combo_box.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

namespace tarvo::testing {
namespace {

constexpr wchar_t kFrameCaption[] = L"図面枠作成";

host::UiAction FrameAction(int control, host::UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
{
    return host::UiAction{.windowCaption = kFrameCaption,
                          .controlId = control,
                          .verb = verb,
                          .value = std::move(value)};
}

class FrameDialogTest : public SetupTest {
public:
    // A drawing at 1:100 on A1, floor 2F 3500, levels 5, 200, 300.
    host::ObjectId DrawingWithFrame()
    {
        NewDrawing();
        FrameValues values;
        values.floorName = L"2F";
        values.floorHeight = L"3500";
        values.groundDifference = L"5";
        values.groundHeight = L"200";
        values.seaLevelDifference = L"300";
        host::ObjectId frame;
        MakeDrawingFrame(values, frame, FrameKind::Setup);
        EXPECT_FALSE(frame.IsNull());
        KxComn_SetScale(100);
        CDrag::scale(100);
        return frame;
    }
    static void Queue(std::vector<host::UiAction> actions)
    {
        for (auto& action : actions)
            host::InputQueue::Get().Push(std::move(action));
    }
    static bool Pending(std::wstring_view text)
    {
        host::Document* doc = host::DocumentManager::Get().Current();
        for (const auto& pending : doc->PendingStrings())
            if (pending.text.find(text) != std::wstring::npos)
                return true;
        return false;
    }
    host::ObjectId OnlyFrame() const
    {
        const auto frames = Frames(host::DocumentManager::Get().Current()->GetDatabase());
        EXPECT_EQ(frames.size(), 1u);
        return frames.empty() ? host::ObjectId{} : frames.front();
    }
};

TEST_F(FrameDialogTest, ChangingPaperAndScaleRemakesTheFrameKeepingFloorAndLevels)
{
    const host::ObjectId old = DrawingWithFrame();
    Queue({FrameAction(zumen::kPaper, host::UiVerb::Select, std::wstring(L"A3")),
           FrameAction(zumen::kScale, host::UiVerb::Set, std::wstring(L"200")),
           FrameAction(host::kIdOk, host::UiVerb::Click)});
    MainMwaku();
    const host::ObjectId frame = OnlyFrame();
    EXPECT_NE(frame, old);
    EXPECT_EQ(Record(frame, L"KX_WAKU"), (host::StringList{L"200", L"A3"}));
    EXPECT_EQ(Record(frame, L"KX_FLOOR"), (host::StringList{L"2F", L"3500"}));
    EXPECT_EQ(Record(frame, L"KX_LEVEL"), (host::StringList{L"5", L"200", L"300"}));
    EXPECT_EQ(KxComn_GetGlobalScale(), 200.0);
    EXPECT_EQ(CDrag::scale(), 200.0);
    EXPECT_EQ(DrawingSetupState().previousScale, 1.0) << "the scale before this set-up's";
    EXPECT_EQ(DrawingSetupState().currentScale, 200.0);
    EXPECT_EQ(DrawingSetupState().frameHandle, frame.GetHandle().ToText());
    EXPECT_EQ(host::GetVarReal(L"LTSCALE"), 200.0);
    EXPECT_DOUBLE_EQ(host::GetVarReal(L"PDSIZE"), 2.0);
    EXPECT_TRUE(Pending(L"REGEN"));
    EXPECT_TRUE(Pending(L"CANNOSCALE \"KX 1:200\""));
}

TEST_F(FrameDialogTest, CancelAndTheProjectButtonChangeNoFrame)
{
    struct Case {
        const char* what;
        int button;
        bool projectCommand;
    };
    const Case cases[] = {{"cancel", host::kIdCancel, false},
                          {"project settings", zumen::kProjectButton, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const host::ObjectId old = DrawingWithFrame();
        Queue({FrameAction(zumen::kScale, host::UiVerb::Set, std::wstring(L"200")),
               FrameAction(c.button, host::UiVerb::Click)});
        MainMwaku();
        EXPECT_EQ(OnlyFrame(), old);
        EXPECT_EQ(Record(old, L"KX_WAKU"), (host::StringList{L"100", L"A1"}));
        EXPECT_EQ(KxComn_GetGlobalScale(), 100.0);
        EXPECT_EQ(Pending(L"KX_SETPROJECT_MWAKU"), c.projectCommand);
    }
}

TEST_F(FrameDialogTest, AProjectWithoutTheFramesFloorAsksAndSelectsTheFirstFloor)
{
    WriteBytes(SystemDir() / "KxConfig.ini", "[ﾌﾟﾛｼﾞｪｸﾄ管理]\n保管場所=C:\\kx\\Projects\n");
    WriteBytes(Installation() / "Projects" / "PF.prj",
               "[PROJECT]\nNAME=PF\n[KIKI-001]\nFLOOR=1F\nELEV=0\n[KIKI-002]\nFLOOR=3F\n"
               "ELEV=8000\n");
    const host::ObjectId old = DrawingWithFrame();
    ASSERT_EQ(hostutil::WriteXDataStrings(old, L"KX_PROJECT", {L"PF"}),
              hostutil::XDataWrite::Written);
    Queue({FrameAction(host::kIdOk, host::UiVerb::Click)});
    MainMwaku();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text,
              L"現在の階称名「2F」がプロジェクトに登録されていません、\n確認してください。");
    const host::ObjectId frame = OnlyFrame();
    EXPECT_EQ(Record(frame, L"KX_FLOOR"), (host::StringList{L"1F", L"0"}))
        << "the first floor with its level";
    EXPECT_EQ(Record(frame, L"KX_PROJECT"), (host::StringList{L"PF"}));
}

TEST_F(FrameDialogTest, ThePaperListComesFromTheFrameFolderShortestFirst)
{
    for (const char* name : {"B10.dxf", "A0縦.dwg", "C1.DXF", "notes.txt"})
        WriteBytes(FrameFolder() / name, "");
    fs::create_directories(FrameFolder() / "A2.dxf");  // a folder, not a drawing
    EXPECT_EQ(ListFramePapers(host::PathToText(FrameFolder())),
              (std::vector<std::wstring>{L"A1", L"A3", L"C1", L"A0縦", L"B10"}));
    EXPECT_TRUE(ListFramePapers(host::PathToText(Root() / "nothing here")).empty());
}

TEST_F(FrameDialogTest, TheDialogShowsTheFramesPaperScaleAndFloor)
{
    DrawingWithFrame();
    CZumen dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    const host::WindowHandle papers = dialog.Item(zumen::kPaper);
    EXPECT_EQ(host::Send(papers, host::msg::kComboGetCount), 2) << "A1 and A3 of the folder";
    EXPECT_EQ(host::Send(papers, host::msg::kComboGetCurSel), 0);
    EXPECT_EQ(host::Send(dialog.Item(zumen::kScale), host::msg::kComboGetCurSel), 4) << "100";
    EXPECT_EQ(dialog.Item(zumen::kFloorName).Text(), L"2F");
    EXPECT_EQ(dialog.Item(zumen::kFloorHeight).Text(), L"3500");
    const fs::path picture = Root() / "frame_dialog.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
    EXPECT_GT(fs::file_size(picture), 1000u);
    dialog.End(host::kIdCancel);
}

TEST_F(FrameDialogTest, PickingAProgramScaleRemakesTheFrameAtThatScale)
{
    struct Case {
        const char* what;
        const wchar_t* scaleName;
        bool remade;
        double scale;
    };
    const Case cases[] = {
        {"KX 1:200 remakes at 200", L"KX 1:200", true, 200},
        {"a scale without the prefix changes nothing", L"1:200", false, 100},
        {"the frame's own scale changes nothing", L"KX 1:100", false, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        const host::ObjectId old = DrawingWithFrame();
        ASSERT_EQ(EnsureAnnotationScales(), 0);
        ASSERT_EQ(host::SetVarString(L"CANNOSCALE", c.scaleName), host::Status::Normal);
        FollowAnnotationScale();
        const host::ObjectId frame = OnlyFrame();
        EXPECT_EQ(frame != old, c.remade);
        EXPECT_EQ(host::WtoF(Record(frame, L"KX_WAKU").front()), c.scale);
        EXPECT_EQ(Record(frame, L"KX_WAKU").back(), L"A1");
        EXPECT_EQ(Record(frame, L"KX_FLOOR"), (host::StringList{L"2F", L"3500"}));
        EXPECT_EQ(Record(frame, L"KX_LEVEL"), (host::StringList{L"5", L"200", L"300"}));
        EXPECT_EQ(KxComn_GetGlobalScale(), c.scale);
    }
}

TEST_F(FrameDialogTest, TheScaleChangeSwitchWritesTheDrawingsVariable)
{
    NewDrawing();
    std::wstring value;
    ChangeScaleOn();
    ASSERT_EQ(KxComn_GetCustomVar(L"KXSCALE", value), 0);
    EXPECT_EQ(value, L"1");
    ChangeScaleOff();
    ASSERT_EQ(KxComn_GetCustomVar(L"KXSCALE", value), 0);
    EXPECT_EQ(value, L"0");
}

}  // namespace
}  // namespace tarvo::testing
