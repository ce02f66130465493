// The 属性設定 dialog made by SW_SETATTR from the data files of the system folder: its lists, the
// button 設定 (checks, the value file, the queued command), キャンセル and a failed start.
#include "AddIn/KX_SWTool/ui/set_attr_dialog.h"

#include "AddIn/KX_SWTool/app/swtool_services.h"
#include "AddIn/KX_SWTool/tests/swtool_fixture.h"

#include "host/editor/document.h"
#include "host/ui/button.h"
#include "host/ui/message.h"

namespace {

namespace ids = kxswtool::set_attr_ids;

// Works the dialog as a user would, by window messages, and reads the effects back from its combo
// boxes, the value file, the queued command strings and the message boxes. Open runs the command
// and returns the instance the tool keeps, or null after a failed start. The lists are filled when
// the dialog is made, so a case must put its data files in place before Open. Pressing 設定 queues
// the entity command without running it, so these cases need no route.
class SetAttrDialog : public kxswtool_test::SwToolFixture {
protected:
    cKX_SW_SetAttrDlg* Open()
    {
        kxswtool::SetAttr_Command();
        return kxswtool::SetAttrDialog();
    }
    // The button notice goes to the dialog itself, and its handler has finished when Send returns,
    // so a caller can check the effects on its next line.
    static void Click(cKX_SW_SetAttrDlg& dialog, int id)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked),
                         0);
    }
    static host::StringList Items(const cKX_SW_SetAttrDlg& dialog, int id)
    {
        host::StringList items;
        const host::WindowHandle box = dialog.Item(id);
        const int count = static_cast<int>(host::Send(box, host::msg::kComboGetCount));
        for (int i = 0; i < count; ++i) {
            // The string gets the item's length first, because the message after it writes into
            // this buffer and cannot enlarge it.
            std::wstring text(
                static_cast<std::size_t>(host::Send(box, host::msg::kComboGetItemTextLength, i)),
                L'\0');
            (void)host::Send(box, host::msg::kComboGetItemText, i,
                             host::LParamFromPointer(text.data()));
            items.push_back(text);
        }
        return items;
    }
    static host::StringList Queued()
    {
        host::StringList texts;
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }
    std::string ValueFile() const { return ReadSystemFile(L"SWAttrValue.CSV"); }
};

TEST_F(SetAttrDialog, StartsWithTheCodesAndValuesOfTheFilesAndRangeMode)
{
    LoadTarvo();
    CopySampleFiles();
    cKX_SW_SetAttrDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Handle().IsVisible());
    EXPECT_EQ(dialog->Handle().Text(), L"属性設定");
    EXPECT_EQ(Items(*dialog, ids::kCodes), (host::StringList{L"S100:系統名", L"S401:高さ"}));
    EXPECT_EQ(Items(*dialog, ids::kValues), (host::StringList{L"給水系統", L"排水系統"}));
    // The first entry of each list is already chosen, so 設定 could be pressed without touching the
    // lists.
    EXPECT_EQ(dialog->CodeText(), L"S100:系統名");
    EXPECT_EQ(dialog->ValueText(), L"給水系統");
    EXPECT_TRUE(dialog->RangeMode());
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SetAttrDialog, SetTrimsANewValueAppendsItOnceAndQueuesTheCommand)
{
    LoadTarvo();
    CopySampleFiles();
    // Replaces the sample values before Open; a change made after it would not reach the list.
    WriteSystemFile(L"SWAttrValue.CSV", L"abc\n");
    cKX_SW_SetAttrDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    const std::string before = ValueFile();

    // Trimmed, the text equals the one listed value, so list and file must stay as they are while
    // the command is still queued.
    ASSERT_TRUE(dialog->Item(ids::kValues).SetText(L"  abc "));
    Click(*dialog, host::kIdOk);
    EXPECT_EQ(ValueFile(), before) << "an equal value is selected, not appended";
    EXPECT_EQ(Items(*dialog, ids::kValues), host::StringList{L"abc"});
    ASSERT_FALSE(Queued().empty());
    EXPECT_NE(Queued().back().find(L"SW_SETATTRENT"), std::wstring::npos);

    ASSERT_TRUE(dialog->Item(ids::kValues).SetText(L" ABC  "));
    Click(*dialog, host::kIdOk);
    EXPECT_EQ(Items(*dialog, ids::kValues), (host::StringList{L"abc", L"ABC"}))
        << "a value differing in case is another value";
    EXPECT_EQ(dialog->ValueText(), L"ABC");
    // Each value takes one line, and the new one goes after the old.
    EXPECT_EQ(ValueFile(), "abc\r\nABC\r\n");
    EXPECT_TRUE(dialog->Handle().IsVisible()) << "the dialog stays up";
}

TEST_F(SetAttrDialog, WithoutAValueFileTheFirstSetCreatesItWithOneLine)
{
    LoadTarvo();
    CopySampleFiles();
    // CopySampleFiles brings a value file too, so it is taken away again to leave the code file
    // alone.
    std::filesystem::remove(SystemFolder() / host::ToPath(L"SWAttrValue.CSV"));
    cKX_SW_SetAttrDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    // A missing value file gives an empty list and no message, whereas a missing code file stops
    // the start.
    EXPECT_TRUE(Items(*dialog, ids::kValues).empty());
    ASSERT_TRUE(dialog->Item(ids::kValues).SetText(L"給水"));
    Click(*dialog, host::kIdOk);
    EXPECT_EQ(ValueFile(), *host::Encode(L"給水\r\n", host::TextEncoding::Cp932));
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SetAttrDialog, AnEmptyCodeOrValueIsRefused)
{
    LoadTarvo();
    CopySampleFiles();
    // This fixture yields no codes. The dialog still opens, and the refusal comes when 設定 is
    // pressed.
    CopyFixture(L"SWIDタイトル_comments.CSV", L"SWIDタイトル.CSV");
    cKX_SW_SetAttrDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Items(*dialog, ids::kCodes).empty());
    Click(*dialog, host::kIdOk);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"属性コードが未指定です"});

    CopySampleFiles();
    // Copying the files back does not refill a dialog that exists. It has to be dropped so that
    // Open makes a new one from the restored code file.
    kxswtool::DropSetAttrDialog();
    dialog = Open();
    // Blanks alone count as empty, because the value is trimmed before the check.
    ASSERT_TRUE(dialog->Item(ids::kValues).SetText(L"   "));
    host::Transcript::Get().Clear();
    Click(*dialog, host::kIdOk);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"属性値が未指定です"});
    // Neither of the two refused presses may have queued the command.
    EXPECT_TRUE(Queued().empty());
}

TEST_F(SetAttrDialog, CancelHidesItAndTheNextRunShowsTheSameChoices)
{
    LoadTarvo();
    CopySampleFiles();
    cKX_SW_SetAttrDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    (void)host::Send(dialog->Item(ids::kCodes), host::msg::kComboSetCurSel, 1);
    ASSERT_TRUE(dialog->Item(ids::kValues).SetText(L"typed"));
    (void)host::Send(dialog->Item(ids::kRange), host::msg::kButtonSetCheck, 0);
    (void)host::Send(dialog->Item(ids::kSingle), host::msg::kButtonSetCheck, 1);
    Click(*dialog, host::kIdCancel);
    EXPECT_FALSE(dialog->Handle().IsVisible());

    // Cancel hides the window and keeps the object. The same pointer comes back, and with it the
    // selection, the typed text and the mode.
    EXPECT_EQ(Open(), dialog) << "the same dialog";
    EXPECT_TRUE(dialog->Handle().IsVisible());
    EXPECT_EQ(dialog->CodeText(), L"S401:高さ");
    EXPECT_EQ(dialog->ValueText(), L"typed");
    EXPECT_FALSE(dialog->RangeMode());
}

TEST_F(SetAttrDialog, AFailedStartDiscardsTheDialogAndTheNextRunRetries)
{
    // The system folder holds no code file at this point, which is what makes the start fail.
    LoadTarvo();
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"属性コード情報ファイルが検索できませんでした"
                                                    L"。\n（C:\\kx\\System\\SWIDタイトル.CSV）"});
    host::Transcript::Get().Clear();
    // With no dialog to take a code and value from, the entity command stops with its own message.
    kxswtool::SetAttrEnt_Command();
    EXPECT_EQ(BoxTexts(), std::vector<std::wstring>{L"ダイアログの取得に失敗しました"});

    CopySampleFiles();
    host::Transcript::Get().Clear();
    // The failed dialog was not kept, so this run builds a new one and finds the files just
    // copied.
    cKX_SW_SetAttrDlg* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Items(*dialog, ids::kCodes).size(), 2u);
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(SetAttrDialog, AnUnsetSystemFolderShowsBothBoxesAndNoDialog)
{
    LoadTarvo();
    CopySampleFiles();
    SetMainSetting(L"ｼｽﾃﾑ", L"");
    EXPECT_EQ(Open(), nullptr);
    // The folder message comes first. The second box has nothing between its brackets, because no
    // path can be formed without the folder.
    EXPECT_EQ(BoxTexts(),
              (std::vector<std::wstring>{kxswtool::kInstallPathMessage,
                                         L"属性コード情報ファイルが検索できませんでした。\n（）"}));
}

}  // namespace
