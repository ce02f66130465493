// The mark dialog: its lists in the combined and the split layout (and their pictures), the
// refusals of its buttons, the KX_DrawMark it sends and its closing.
#include "AddIn/KXSetCableInfo/marks/mark_dialog.h"

#include "AddIn/KXSetCableInfo/lists/cable_list_reader.h"
#include "AddIn/KXSetCableInfo/marks/mark_commands.h"
#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"
#include "AddIn/KXSetCableInfo/tests/cable_floor_builder.h"

#include "host/ui/image.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <memory>

namespace cableinfo_test {
namespace {

namespace markids = cableinfo::mark_dialog;

class MarkDialog : public CableFixture {
protected:
    void SetUp() override
    {
        CableFixture::SetUp();
        CopySampleProject();
        OpenProject();
        ASSERT_EQ(cableinfo::ReadCableList(RootText(), cableinfo::Session().project), 0);
        floor = std::make_unique<CableFloorBuilder>();
    }
    void TearDown() override
    {
        cableinfo::CloseMarkDialog();
        floor.reset();
        CableFixture::TearDown();
    }
    DrawMarkDlg& Open(bool combined)
    {
        cableinfo::Session().settings.oneMarkDialog = combined;
        DrawMarkDlg* dialog = cableinfo::OpenMarkDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static std::vector<std::wstring> Marks(const host::ListView& list)
    {
        std::vector<std::wstring> rows;
        for (int i = 0; i < list.Count(); ++i)
            rows.push_back(list.ItemText(i, 0) + L"|" + list.ItemText(i, 1) + L"|" +
                           list.ItemText(i, 2));
        return rows;
    }
    static void Click(DrawMarkDlg& dialog, int control)
    {
        host::Transcript::Get().Clear();
        ASSERT_TRUE(dialog.ApplyAction({.controlId = control, .verb = host::UiVerb::Click}));
    }
    static void Select(host::ListView& list, int row)
    {
        ASSERT_TRUE(list.SetItemState(row, host::kListStateSelected, host::kListStateSelected));
    }
    void ExpectPicture(DrawMarkDlg& dialog, const char* name)
    {
        const fs::path picture = Folder() / name;
        ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                  host::Status::Ok);
        auto actual = host::ReadImageFile(host::PathToText(picture));
        ASSERT_TRUE(actual);
        const host::PngCompareResult compared =
            host::ComparePng(*actual, host::PathToText(fs::path(KX_TEST_DATA_DIR) / name), 8, 200,
                             host::PathToText(Folder()));
        EXPECT_TRUE(compared.matches) << host::ToUtf8(compared.message);
    }
    static std::deque<host::Document::PendingString>& Pending()
    {
        return host::DocumentManager::Get().Current()->PendingStrings();
    }
    std::unique_ptr<CableFloorBuilder> floor;
};

TEST_F(MarkDialog, TheCombinedListHoldsEverySideOnceAndHidesTheToSide)
{
    DrawMarkDlg& dialog = Open(true);
    EXPECT_EQ(Marks(dialog.FromList()),
              (std::vector<std::wstring>{L"KK-1|1|分電盤", L"KK-2||ポンプ", L"KK-4||制御盤",
                                         L"KK-5||照明盤", L"KK-3||ファン", L"KK-6||換気扇"}));
    EXPECT_EQ(dialog.FromList().Column(0)->text, L"記号");
    EXPECT_FALSE(dialog.ToList().Handle().IsVisible());
    EXPECT_FALSE(dialog.Item(markids::kToButton).IsVisible());
    EXPECT_EQ(dialog.Item(markids::kFromButton).Text(), L"記号設定");
    EXPECT_EQ(dialog.Item(markids::kCancel).PlacedRect().left,
              dialog.Item(markids::kFromButton).PlacedRect().left);
    ExpectPicture(dialog, "mark_dialog_combined.png");
}

TEST_F(MarkDialog, TheSplitListsHoldTheFromAndTheToSides)
{
    DrawMarkDlg& dialog = Open(false);
    EXPECT_EQ(Marks(dialog.FromList()),
              (std::vector<std::wstring>{L"KK-1|1|分電盤", L"KK-2||ポンプ", L"KK-4||制御盤",
                                         L"KK-5||照明盤"}));
    EXPECT_EQ(Marks(dialog.ToList()),
              (std::vector<std::wstring>{L"KK-2||ポンプ", L"KK-3||ファン", L"KK-4||制御盤",
                                         L"KK-5||照明盤", L"KK-6||換気扇"}));
    EXPECT_EQ(dialog.FromList().Column(0)->text, L"From記号");
    EXPECT_EQ(dialog.ToList().Column(2)->text, L"To名称");
    EXPECT_TRUE(dialog.ToList().Handle().IsVisible());
    ExpectPicture(dialog, "mark_dialog_split.png");
}

TEST_F(MarkDialog, AButtonRefusesWithoutAChoiceOrEquipmentAndSendsTheMarkCommand)
{
    DrawMarkDlg& dialog = Open(false);
    Click(dialog, markids::kFromButton);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(123)});
    Select(dialog.ToList(), 1);
    Click(dialog, markids::kToButton);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(126)});  // nothing in the drawing
    const host::ObjectId kk = floor->Equipment(L"", {0, 0, 0}, L"", L"");
    Click(dialog, markids::kToButton);
    EXPECT_TRUE(Boxes().empty());
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending().front().text, L"KX_DrawMark ");
    Pending().clear();
    EXPECT_EQ(dialog.Side(), 2);
    // The command marks what the side's list has chosen.
    host::InputQueue::Get().Push(host::PickByHandle{{kk.GetHandle().ToText()}});
    cableinfo::KX_DrawMark();
    EXPECT_EQ(Item(kk, L"CB01"), L"KK-3");
    EXPECT_EQ(Item(kk, L"CB02"), L"ファン");
    Click(dialog, markids::kToButton);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(127)});
}

TEST_F(MarkDialog, CancelClosesTheDialog)
{
    DrawMarkDlg& dialog = Open(true);
    const host::WindowHandle window = dialog.Handle();
    Click(dialog, markids::kCancel);
    EXPECT_FALSE(window.Exists());
    EXPECT_FALSE(cableinfo::Session().markDialogOpen);
}

}  // namespace
}  // namespace cableinfo_test
