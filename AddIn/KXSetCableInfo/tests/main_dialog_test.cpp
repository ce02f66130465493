// The main dialog: its caption and rows after a load, the column order of the definition file
// and its saving, the red length column, the buttons the settings show, and the buttons that
// ask first or send the add-in's commands.
#include "AddIn/KXSetCableInfo/ui/main_dialog.h"

#include "AddIn/KXSetCableInfo/lists/cable_list_reader.h"
#include "AddIn/KXSetCableInfo/notes/cable_note.h"
#include "AddIn/KXSetCableInfo/tests/cable_fixture.h"
#include "AddIn/KXSetCableInfo/tests/cable_floor_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/text.h"
#include "host/ui/button.h"
#include "host/ui/custom_draw.h"
#include "host/ui/header_bar.h"
#include "host/ui/image.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/png_compare.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

namespace cableinfo_test {
namespace {

namespace mainids = cableinfo::main_dialog;

class MainDialog : public CableFixture {
protected:
    void SetUp() override
    {
        CableFixture::SetUp();
        CopySampleProject();
    }
    void TearDown() override
    {
        cableinfo::CloseNoteWindow();
        cableinfo::CloseMainDialog();
        CableFixture::TearDown();
    }
    // KX_SetCableInfo's settings and dialog, then the sample project loaded into it.
    MainDlg& OpenLoaded()
    {
        cableinfo::CableSession& session = cableinfo::Session();
        cableinfo::LoadCableInfoSettings(session.settings);
        MainDlg* dialog = cableinfo::ShowMainDialog();
        EXPECT_NE(dialog, nullptr);
        cableinfo::CableProject loaded;
        loaded.plant = L"PLANT1";
        loaded.facility = L"B棟";
        loaded.listPath = RootText() + L"PLANT1\\B棟\\cables.csv";
        loaded.startRow = 3;
        EXPECT_EQ(cableinfo::ReadCableList(RootText(), loaded), 0);
        loaded.rows[2].hasLength = true;
        loaded.rows[2].length = 12.34;
        dialog->TakeOverProject(loaded);
        return *dialog;
    }
    static void Click(MainDlg& dialog, int control)
    {
        host::Transcript::Get().Clear();
        ASSERT_TRUE(dialog.ApplyAction({.controlId = control, .verb = host::UiVerb::Click}));
    }
    static std::vector<std::wstring> Titles(const host::ListView& list)
    {
        std::vector<std::wstring> titles;
        for (int i = 0; i < list.ColumnCount(); ++i)
            titles.push_back(list.Column(i)->text);
        return titles;
    }
    // The header's titles, left to right.
    static std::vector<std::wstring> HeaderTitles(MainDlg& dialog)
    {
        std::vector<std::wstring> titles;
        for (int column : dialog.List().ColumnOrder())
            titles.push_back(dialog.List().Column(column)->text);
        return titles;
    }
    static std::deque<host::Document::PendingString>& Pending()
    {
        return host::DocumentManager::Get().Current()->PendingStrings();
    }
    fs::path Definition() const { return FacilityFolder() / "CablelistDefine.ini"; }
};

TEST_F(MainDialog, ALoadSetsTheCaptionAndFillsTheRows)
{
    MainDlg& dialog = OpenLoaded();
    EXPECT_EQ(dialog.Handle().Text(), L"B棟 - ケーブル情報設定");
    EXPECT_EQ(Titles(dialog.List()),
              (std::vector<std::wstring>{L"ｹｰﾌﾞﾙ番号", L"配線サイズ", L"From記号", L"From副番",
                                         L"To記号", L"To副番", L"m"}));
    ASSERT_EQ(dialog.List().Count(), 6);
    EXPECT_EQ(dialog.List().ItemText(0, 1), L"CV5.5sq-3C");
    EXPECT_EQ(dialog.List().ItemText(2, 6), L"12.3");
    EXPECT_EQ(dialog.List().ItemText(3, 6), L"");
    const fs::path picture = Folder() / "main_dialog.png";
    ASSERT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
              host::Status::Ok);
    auto actual = host::ReadImageFile(host::PathToText(picture));
    ASSERT_TRUE(actual);
    const host::PngCompareResult compared =
        host::ComparePng(*actual, host::PathToText(fs::path(KX_TEST_DATA_DIR) / "main_dialog.png"),
                         8, 200, host::PathToText(Folder()));
    EXPECT_TRUE(compared.matches) << host::ToUtf8(compared.message);
}

TEST_F(MainDialog, TheDefinitionsColumnOrderIsShownAndSavedAgain)
{
    for (const auto& [key, value] :
         {std::pair{L"NO", L"2"}, {L"SIZE", L"1"}, {L"DIST", L"3"}, {L"FROM_MARK", L"7"}})
        ASSERT_TRUE(host::WriteProfileString(Definition(), L"ListColumnNumber", key, value));
    MainDlg& dialog = OpenLoaded();
    EXPECT_EQ(dialog.List().ColumnOrder(), (std::vector<int>{1, 0, 6, 3, 4, 5, 2}));
    EXPECT_EQ(HeaderTitles(dialog),
              (std::vector<std::wstring>{L"配線サイズ", L"ｹｰﾌﾞﾙ番号", L"m", L"From副番", L"To記号",
                                         L"To副番", L"From記号"}));
    EXPECT_EQ(dialog.List().ItemText(2, mainids::kLengthColumn), L"12.3");
    // A title dragged to another place, then saved: the next load shows that order.
    const host::WindowHandle header = dialog.List().Handle().Children().front();
    const auto at = [&](int position) {
        host::RectPx rect{};
        (void)host::Send(header, host::msg::kHeaderGetItemRect, static_cast<host::WParam>(position),
                         host::LParamFromPointer(&rect));
        return static_cast<host::LParam>(
            host::MakeWParam(static_cast<unsigned>((rect.left + rect.right) / 2), 5u));
    };
    const host::LParam from = at(6), to = at(0);
    (void)host::Send(header, host::msg::kLeftButtonDown, 0, from);  // From記号 ...
    (void)host::Send(header, host::msg::kLeftButtonUp, 0, to);      // ... to the left end
    EXPECT_EQ(dialog.List().ColumnOrder(), (std::vector<int>{2, 1, 0, 6, 3, 4, 5}));
    Click(dialog, mainids::kSaveOrder);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(164)});
    const std::pair<const wchar_t*, const wchar_t*> saved[] = {
        {L"NO", L"3"},      {L"SIZE", L"2"},  {L"FROM_MARK", L"1"}, {L"FROM_NO", L"7"},
        {L"TO_MARK", L"4"}, {L"TO_NO", L"5"}, {L"DIST", L"6"}};
    for (const auto& [key, value] : saved)
        EXPECT_EQ(host::ReadProfileString(Definition(), L"ListColumnNumber", key, L""), value);
    dialog.BuildColumns();
    EXPECT_EQ(dialog.List().ColumnOrder(), (std::vector<int>{2, 1, 0, 6, 3, 4, 5}));
    // Without any definition file the default order.
    fs::remove(Definition());
    dialog.BuildColumns();
    EXPECT_EQ(dialog.List().ColumnOrder(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
}

TEST_F(MainDialog, TheLengthColumnIsDrawnRed)
{
    MainDlg& dialog = OpenLoaded();
    for (int column : {0, 5, 6}) {
        SCOPED_TRACE(column);
        host::NotifyCustomDraw draw{
            .header = {dialog.List().Handle(), static_cast<std::uintptr_t>(mainids::kList),
                       host::notify::kCustomDraw},
            .drawStage = host::custom_draw::kSubItemPrePaint,
            .item = 2,
            .subItem = column};
        (void)host::Send(dialog.Handle(), host::msg::kNotify, mainids::kList,
                         host::LParamFromPointer(&draw));
        EXPECT_EQ(draw.textRgb, column == 6 ? (host::Rgb{255, 0, 0}) : (host::Rgb{0, 0, 0}));
    }
}

TEST_F(MainDialog, TheOptionButtonsFollowTheSettings)
{
    ASSERT_TRUE(
        host::WriteProfileString(ConfigFile(), L"SetCableInfo", L"ShowOptionButton", L"ON"));
    ASSERT_TRUE(
        host::WriteProfileString(ConfigFile(), L"SetCableInfo", L"ShowInitLengthButton", L"on"));
    MainDlg& dialog = OpenLoaded();
    EXPECT_TRUE(dialog.Item(mainids::kDetail).IsVisible());
    EXPECT_TRUE(dialog.Item(mainids::kInitLength).IsVisible());
    EXPECT_FALSE(dialog.Item(mainids::kDeleteAtt).IsVisible());
    EXPECT_FALSE(dialog.Item(mainids::kBack).IsVisible());
    Click(dialog, mainids::kInitLength);
    EXPECT_FALSE(cableinfo::Session().project.rows[2].hasLength);
    EXPECT_EQ(dialog.List().ItemText(2, 6), L"");
}

TEST_F(MainDialog, SettingAsksFirstAndNoChangesNothing)
{
    MainDlg& dialog = OpenLoaded();
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdNo});
    Click(dialog, mainids::kSet);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(129)});
    EXPECT_TRUE(Pending().empty());
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdYes});
    Click(dialog, mainids::kSet);
    ASSERT_EQ(Pending().size(), 1u);
    EXPECT_EQ(Pending().front().text, L"KX_SetCableDist ");
}

TEST_F(MainDialog, ButtonsThatNeedAListSayFirstToLoadOne)
{
    cableinfo::LoadCableInfoSettings(cableinfo::Session().settings);
    MainDlg* dialog = cableinfo::ShowMainDialog();
    ASSERT_NE(dialog, nullptr);
    for (int control : {mainids::kMarks, mainids::kSet}) {
        SCOPED_TRACE(control);
        Click(*dialog, control);
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(135)});
    }
    Click(*dialog, mainids::kCheck);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{Msg(142)});
}

TEST_F(MainDialog, NotesWithBothBoxesUntickedShowTheWireSizeAlone)
{
    MainDlg& dialog = OpenLoaded();
    CableFloorBuilder floor;
    const host::ObjectId piece = floor.Piece({0, 0, 0}, {100, 0, 0}, 100000);
    for (const auto& [id, value] : {std::pair{L"CB03", L"CV2sq-3C"},
                                    {L"CB04", L"KK-1"},
                                    {L"CB06", L"KK-2"},
                                    {L"CB08", L"C1"}})
        ASSERT_EQ(cableinfo::SetCableAttribute(piece, id, value, 1, 1, false), 0);
    Click(dialog, mainids::kNote);  // the check boxes start unticked
    ASSERT_EQ(Pending().size(), 1u);
    Pending().clear();
    host::InputQueue::Get().Push(host::PickAtPoint{.point = {30, 0, 0}});
    for (const auto& p : {host::Point3d{40, 20, 0}, host::Point3d{70, 25, 0}}) {
        host::InputQueue::Get().Push(host::CursorMove{.point = p});
        host::InputQueue::Get().Push(
            host::TypedText{std::to_wstring(p.x) + L"," + std::to_wstring(p.y)});
    }
    cableinfo::KX_DrawCableInfo();
    std::vector<std::wstring> texts;
    auto space = host::OpenForRead<host::BlockRecord>(
        host::DocumentManager::Get().Current()->GetDatabase().ModelSpaceId());
    for (host::ObjectId id : space->EntityIds())
        if (auto reference = host::OpenForRead<host::BlockReference>(id); reference && id != piece)
            for (host::ObjectId inner :
                 host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds())
                if (auto text = host::OpenForRead<host::Text>(inner))
                    texts.push_back(text->TextString());
    EXPECT_EQ(texts, std::vector<std::wstring>{L"CV2sq-3C"});
}

}  // namespace
}  // namespace cableinfo_test
