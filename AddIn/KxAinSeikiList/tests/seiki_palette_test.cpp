// KxAinSeikiList.arx loaded as the host loads it, with and without the real Tarvo.arx: its seven
// commands in the shared group, the palette's room names, uses, table buttons and text settings
// as a user meets them, pictures of the palette and its detail dialog, and an unload that takes
// back its own commands only.
#include "AddIn/shared/tests/frame_fixture.h"

#include "host/base/profile.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/window_render.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr wchar_t kModule[] = L"KxAinSeikiList.arx";
constexpr wchar_t kCaption[] = L"制気口リスト";
// The order is part of the check: the list is compared whole with the module's registered
// commands, so adding or moving a command means changing it here too.
const std::vector<std::wstring> kCommandNames = {
    L"KX_AIN_SEIKILIST",          L"KX_AIN_SEIKILIST_GETNAME",  L"KX_AIN_SEIKILIST_SETATT",
    L"KX_AIN_SEIKILIST_GETATT",   L"KX_AIN_SEIKILIST_ATTCHECK", L"KX_AIN_SEIKILIST_LISTENTRY",
    L"KX_AIN_SEIKILIST_ROOMENTRY"};

// The windows captioned so: top-level, or owned by the main frame.
std::vector<host::WindowHandle> WindowsCaptioned(const wchar_t* caption)
{
    // Visibility is not looked at, so a hidden window is found as well. The detail dialog's case
    // relies on this to tell hidden from destroyed.
    std::vector<host::WindowHandle> found;
    std::vector<host::WindowHandle> candidates = host::TopWindows();
    for (host::WindowHandle child : host::MainWindow().Children())
        candidates.push_back(child);
    for (host::WindowHandle window : candidates)
        if (window.Exists() && window.Text() == caption)
            found.push_back(window);
    return found;
}

// Gives an empty handle when no palette is open, so callers can test Exists() on the result.
host::WindowHandle Palette()
{
    const auto found = WindowsCaptioned(kCaption);
    return found.empty() ? host::WindowHandle{} : found.front();
}

std::vector<std::wstring> Entries(host::WindowHandle list)
{
    std::vector<std::wstring> entries;
    const auto count = static_cast<int>(host::Send(list, host::msg::kComboGetCount));
    for (int i = 0; i < count; ++i) {
        // The length does not count the terminator, so the buffer gets one character more and is
        // cut back after the text is copied in.
        const auto length = static_cast<std::size_t>(
            host::Send(list, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(i)));
        std::wstring text(length + 1, L'\0');
        (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                         reinterpret_cast<host::LParam>(text.data()));
        text.resize(length);
        entries.push_back(text);
    }
    return entries;
}

void WriteFile(const fs::path& path, const std::string& bytes)
{
    fs::create_directories(path.parent_path());
    // Binary mode keeps the written \r\n as it stands. The stream is a temporary, so the file is
    // flushed and closed by the end of the statement, before the add-in reads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// Drives the add-in from outside: the module is loaded by the host, the palette opened by its
// command, and controls worked through dialog actions found by caption and control id. Nothing
// here reaches the module's own state, so the cases judge by window texts, profile files and
// pending commands.
class SeikiPalette : public kxaddin_test::FrameFixture {
protected:
    void TearDown() override
    {
        // The unload case has already removed the module, so it is looked up first.
        if (host::FindPlugIn(kModule))
            (void)host::UnloadPlugIn(kModule);
        FrameFixture::TearDown();
    }
    fs::path SystemDir() const { return Folder() / "drive-c" / "kx" / "System"; }
    fs::path PartsDir() const { return Folder() / "drive-c" / "kx" / "Parts"; }
    fs::path ConfigFile() const { return SystemDir() / "KxConfig.ini"; }
    void LoadSeiki()
    {
        const auto loaded = LoadAddIn(kxaddin_test::AddInModule("KxAinSeikiList"));
        // The error may only be read when loading failed, hence the condition. A failed ASSERT
        // leaves this helper only; the calling case goes on.
        ASSERT_TRUE(loaded) << (loaded ? "" : host::ToUtf8(loaded.error().message));
    }
    host::WindowHandle ShowPalette()
    {
        (void)Run(L"KX_AIN_SEIKILIST");
        return Palette();
    }
    static host::UiAction Click(const wchar_t* caption, int controlId)
    {
        host::UiAction action;
        action.windowCaption = caption;
        action.controlId = controlId;
        action.verb = host::UiVerb::Click;
        return action;
    }
    static host::UiAction Set(const wchar_t* caption, int controlId, const wchar_t* value)
    {
        host::UiAction action = Click(caption, controlId);
        action.verb = host::UiVerb::Set;
        action.value = std::wstring(value);
        return action;
    }
    // The close box.
    static host::UiAction Close(const wchar_t* caption)
    {
        host::UiAction action;
        action.windowCaption = caption;
        action.verb = host::UiVerb::Close;
        action.value = host::kIdCancel;
        return action;
    }
    // The detail dialog's text height, as 詳細 shows it.
    std::wstring ShownHeight()
    {
        EXPECT_EQ(host::ActOnModelessDialog(Click(kCaption, 223)), host::Status::Ok);
        const auto details = WindowsCaptioned(L"詳細");
        return details.empty() ? L"(none)" : details.front().Child(201).Text();
    }
    static std::vector<std::wstring> SentCommands()
    {
        std::vector<std::wstring> sent;
        // The strings are still waiting to be run; blanks after the command name are cut so that
        // plain names can be compared.
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
            sent.push_back(host::TrimRight(pending.text, L" "));
        return sent;
    }
};

TEST_F(SeikiPalette, LoadsWithoutTarvoWithItsSevenCommandsInTheSharedGroup)
{
    LoadSeiki();
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KxAinSeikiList"), kCommandNames);
    for (const std::wstring& name : kCommandNames) {
        SCOPED_TRACE(host::ToUtf8(name));
        const auto* spec = host::CommandStack::Get().Find(name);
        ASSERT_NE(spec, nullptr);
        EXPECT_EQ(spec->group, L"KXADDIN");
        EXPECT_EQ(spec->flags, kxaddin::HostFlagsOf(2));
    }
    // Without the main plug-in: no room names, no 一覧記入, the default text height.
    const host::WindowHandle palette = ShowPalette();
    ASSERT_TRUE(palette.IsVisible());
    EXPECT_TRUE(Entries(palette.Child(200)).empty());
    EXPECT_FALSE(palette.Child(219).IsVisible());
    EXPECT_EQ(ShownHeight(), L"1.5");
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
}

TEST_F(SeikiPalette, ShowsTheFirstFieldOfEachRoomAndTheUsesOfTheFirstDuctDivision)
{
    // Only the part before the bar is the room name; a line without a bar is taken whole.
    WriteFile(SystemDir() / "制気口リスト" / "室名.csv", "101会議室|x\r\n102事務室\r\n");
    const fs::path duct = PartsDir() / "経路" / "ダクト";
    // The first line names the division whose uses are listed, 角ダクト; the kinds below it come from
    // that division's own file, in its order.
    WriteFile(duct / "ダクト.odr", "角ダクト|1\r\n丸ダクト|2\r\n");
    WriteFile(duct / "角ダクト" / "角ダクト.odr", "給気|1\r\n排気|2\r\n還気|3\r\n");
    // The use is padded with blanks and must come out as SA.
    WriteFile(duct / "角ダクト" / "給気" / "給気.csv", "給気|角ダクト|S303| SA |0|0|2|1|\r\n");
    WriteFile(duct / "角ダクト" / "排気" / "排気.csv", "排気|角ダクト|SNAM|排気|0|0|1|1|\r\n");
    // The attribute name is in small letters and still counts as S303, which gives RA.
    WriteFile(duct / "角ダクト" / "還気" / "還気.csv", "還気|角ダクト|s303|RA|0|0|1|1|\r\n");
    WriteFile(duct / "丸ダクト" / "外気" / "外気.csv", "外気|丸ダクト|S303|OA|0|0|1|1|\r\n");
    LoadTarvo();
    LoadSeiki();
    const host::WindowHandle palette = ShowPalette();
    ASSERT_TRUE(palette.Exists());
    EXPECT_EQ(Entries(palette.Child(200)), (std::vector<std::wstring>{L"101会議室", L"102事務室"}));
    EXPECT_EQ(palette.Child(200).Text(), L"101会議室") << "the first entry selected";
    // A kind without S303 adds no entry; the second division's use never appears.
    EXPECT_EQ(Entries(palette.Child(221)), (std::vector<std::wstring>{L"", L"SA", L"RA"}));
    // The empty entry at the top is the one selected, so no use is chosen at the start.
    EXPECT_EQ(host::Send(palette.Child(221), host::msg::kComboGetCurSel), 0);
    ASSERT_EQ(host::RenderWindowToPng(palette, host::PathToText(Folder() / "palette.png")),
              host::Status::Ok);
    (void)ShownHeight();
    ASSERT_EQ(host::RenderWindowToPng(WindowsCaptioned(L"詳細").at(0),
                                      host::PathToText(Folder() / "detail.png")),
              host::Status::Ok);
}

TEST_F(SeikiPalette, ListEntryIsShownOnlyForItsCustomer)
{
    struct Case {
        const wchar_t* customer;
        bool shown;
    };
    // The second name differs by one added character, which shows that the whole name must match
    // and not just its beginning.
    const Case cases[] = {{L"オルムンド", true}, {L"オルムンド2", false}, {L"", false}};
    LoadTarvo();
    LoadSeiki();
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.customer));
        // The name is written before the palette is opened and the palette closed at the end of
        // each pass, so every pass builds a new one that reads the current name.
        ASSERT_TRUE(host::WriteProfileString(MainFile(), L"CUSTOM", L"CUSTOMNAME", c.customer));
        const host::WindowHandle palette = ShowPalette();
        ASSERT_TRUE(palette.Exists());
        EXPECT_EQ(palette.Child(219).IsVisible(), c.shown);
        ASSERT_EQ(host::ActOnModelessDialog(Close(kCaption)), host::Status::Ok);
        EXPECT_FALSE(Palette().Exists()) << "closed, not hidden";
    }
}

TEST_F(SeikiPalette, AStoredZeroHeightStartsAtOnePointFiveAndATypedZeroIsKept)
{
    // Three values of the height are told apart here: the one in the file, the one the living
    // palette holds and the one a new palette starts with.
    ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"制気口ﾘｽﾄ", L"文字高さ", L"0"));
    LoadTarvo();
    LoadSeiki();
    ASSERT_TRUE(ShowPalette().Exists());
    EXPECT_EQ(ShownHeight(), L"1.5");
    // Height and ratio are typed but reach the file through OK below.
    ASSERT_EQ(host::ActOnModelessDialog(Set(L"詳細", 201, L"0")), host::Status::Ok);
    ASSERT_EQ(host::ActOnModelessDialog(Set(L"詳細", 203, L"2")), host::Status::Ok);
    ASSERT_EQ(host::ActOnModelessDialog(Click(L"詳細", host::kIdOk)), host::Status::Ok);
    EXPECT_FALSE(WindowsCaptioned(L"詳細").at(0).IsVisible()) << "OK only hides it";
    // Numbers are stored with one decimal: the typed 0 becomes 0.0 and the typed 2 becomes 2.0.
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"制気口ﾘｽﾄ", L"文字高さ", L""), L"0.0");
    EXPECT_EQ(host::ReadProfileString(ConfigFile(), L"制気口ﾘｽﾄ", L"文字縦横比", L""), L"2.0");
    EXPECT_EQ(ShownHeight(), L"0") << "kept for the palette's life";
    // A new palette reads the stored 0 as 1.5 again.
    ASSERT_EQ(host::ActOnModelessDialog(Close(kCaption)), host::Status::Ok);
    EXPECT_TRUE(WindowsCaptioned(L"詳細").empty()) << "closed with the palette";
    // The file now holds 0.0, which is read like the plain 0 at the start.
    ASSERT_TRUE(ShowPalette().Exists());
    EXPECT_EQ(ShownHeight(), L"1.5");
}

TEST_F(SeikiPalette, EachButtonSendsItsCommand)
{
    LoadTarvo();
    LoadSeiki();
    ASSERT_TRUE(ShowPalette().Exists());
    // Drops whatever was pending before, so that the list below holds the six presses and nothing
    // else.
    host::DocumentManager::Get().Current()->PendingStrings().clear();
    for (int id : {215, 216, 217, 218, 219, 220})
        ASSERT_EQ(host::ActOnModelessDialog(Click(kCaption, id)), host::Status::Ok) << id;
    // The names follow the order of the presses, so this checks which button sends which command
    // as well as that all six do.
    EXPECT_EQ(SentCommands(), (std::vector<std::wstring>{
                                  L"KX_AIN_SEIKILIST_GETNAME", L"KX_AIN_SEIKILIST_SETATT",
                                  L"KX_AIN_SEIKILIST_GETATT", L"KX_AIN_SEIKILIST_ATTCHECK",
                                  L"KX_AIN_SEIKILIST_LISTENTRY", L"KX_AIN_SEIKILIST_ROOMENTRY"}));
    // The commands were only sent, not run; they are dropped so that none is left pending when the
    // case ends.
    host::DocumentManager::Get().Current()->PendingStrings().clear();
}

TEST_F(SeikiPalette, UnloadDestroysThePaletteAndLeavesTheSharedGroup)
{
    // Stands for another add-in in the same group. An unload that removed the group as a whole
    // would take this command along and fail the check at the end.
    ASSERT_EQ(host::CommandStack::Get().Add(L"KXADDIN", L"KX_OTHER_ADDIN", L"KX_OTHER_ADDIN",
                                            host::CommandFlags::Modal, [] {}),
              host::Status::Ok);
    LoadSeiki();
    ASSERT_TRUE(ShowPalette().Exists());
    (void)ShownHeight();
    // Both windows are open at this point, so the unload itself has to destroy them; a window left
    // behind would still point into the module's code.
    ASSERT_EQ(host::UnloadPlugIn(kModule), host::Status::Ok);
    EXPECT_TRUE(WindowsCaptioned(kCaption).empty());
    EXPECT_TRUE(WindowsCaptioned(L"詳細").empty());
    for (const std::wstring& name : kCommandNames)
        EXPECT_EQ(host::CommandStack::Get().Find(name), nullptr) << host::ToUtf8(name);
    // The command was added by this case and not by the module, so the case removes it itself
    // afterwards.
    EXPECT_NE(host::CommandStack::Get().Find(L"KX_OTHER_ADDIN"), nullptr);
    (void)host::CommandStack::Get().Remove(L"KXADDIN", L"KX_OTHER_ADDIN");
}

}  // namespace
