// The full settings dialog on its own: the boundary size's checks, the separator stored quoted
// and shown again, the riser stop's default written at the start, the list files in text order,
// the question's Cancel keeping the input, and pictures of both pages. configparser reads the
// written KxConfig.ini back.
#include "AddIn/KXConfig/app/config_ex_dialog.h"
#include "AddIn/KXConfig/tests/config_fixture.h"

#include "kxcomn/data/settings.h"

#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/window_render.h"

#include <cstdio>

namespace {

namespace fs = std::filesystem;
namespace ids = kxconfig::page_ids;
using kxconfig::CConfigExDlg;

class ConfigDialog : public kxconfig_test::ConfigFixture {
protected:
    void SetUp() override
    {
        ConfigFixture::SetUp();
        LoadRecorders();
        Option(L"直付", L"ON");
        // A stored value, or the option itself would serve as the boss value ("ON": switched on
        // with no size).
        Store(L"環境設定", L"ボス直付", L"50,OFF");
    }
    void TearDown() override
    {
        m_dialog.reset();
        ConfigFixture::TearDown();
    }
    CConfigExDlg& Open()
    {
        m_dialog = std::make_unique<CConfigExDlg>(MainText());
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    host::Dialog& Page() { return m_dialog->SettingsPage(); }
    host::Dialog& Scales() { return m_dialog->ScalesPage(); }
    static void Check(host::Dialog& page, int id, bool on)
    {
        (void)host::Send(page.Item(id), host::msg::kButtonSetCheck, on ? 1 : 0, 0);
    }
    static bool IsChecked(host::Dialog& page, int id)
    {
        return host::Send(page.Item(id), host::msg::kButtonGetCheck, 0, 0) == 1;
    }
    // Presses 設定 with the question answered so; the message boxes shown after the question.
    std::vector<std::wstring> Confirm(int answer = host::kIdOk)
    {
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Push(host::MessageBoxAnswer{answer});
        m_dialog->OnAccept();
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        EXPECT_FALSE(texts.empty());
        if (!texts.empty() && texts.front() == L"情報を設定します。")
            texts.erase(texts.begin());
        return texts;
    }
    bool Ended() const { return !m_dialog->Handle().Exists(); }

    std::unique_ptr<CConfigExDlg> m_dialog;
};

TEST_F(ConfigDialog, TheBoundarySizeMustBeAWholeNumberWithoutALeadingZero)
{
    struct Case {
        const wchar_t* size;
        bool accepted;
    };
    const Case cases[] = {{L"0", true}, {L"50", true}, {L"05", false}, {L"5A", false}, {L"-5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.size));
        Open();
        Check(Page(), ids::kBoss, true);
        (void)Page().Item(ids::kBossSize).Enable(true);
        (void)Page().Item(ids::kBossSize).SetText(c.size);
        const auto boxes = Confirm();
        if (c.accepted) {
            EXPECT_TRUE(boxes.empty());
            EXPECT_EQ(Stored(L"環境設定", L"ボス直付"), std::wstring(c.size) + L",ON");
        } else {
            EXPECT_EQ(boxes, std::vector<std::wstring>{L"境界口径には整数を設定してください。"});
            EXPECT_FALSE(Ended());
        }
    }
}

TEST_F(ConfigDialog, AnEmptySizeIsRefusedOnlyWhileBossMountingIsOn)
{
    Open();
    Check(Page(), ids::kBoss, true);
    (void)Page().Item(ids::kBossSize).Enable(true);
    (void)Page().Item(ids::kBossSize).SetText(L"");
    EXPECT_EQ(Confirm(), std::vector<std::wstring>{L"境界口径が設定されていません。"});
    Check(Page(), ids::kBoss, false);
    EXPECT_TRUE(Confirm().empty());
    EXPECT_TRUE(Ended());
    EXPECT_EQ(Stored(L"環境設定", L"ボス直付"), L",OFF");
}

TEST_F(ConfigDialog, ACommaSeparatorIsStoredQuotedAndShownAgain)
{
    Option(L"EXATTRIBUTE", L"ON");
    Open();
    Check(Page(), ids::kSeparatorOn, true);
    (void)Page().Item(ids::kSeparator).Enable(true);
    (void)Page().Item(ids::kSeparator).SetText(L",");
    EXPECT_TRUE(Confirm().empty());
    EXPECT_EQ(Stored(L"環境設定", L"属性値区切り記号"), L"\",\",ON");
    std::wstring read;
    (void)KxComn_readEnvConfig(read, L"属性値区切り記号");
    EXPECT_EQ(read, L",,ON");
    Open();
    EXPECT_EQ(Page().Item(ids::kSeparator).Text(), L",");
    EXPECT_TRUE(IsChecked(Page(), ids::kSeparatorOn));
    // An empty separator while it is offered is refused.
    (void)Page().Item(ids::kSeparator).SetText(L"");
    EXPECT_EQ(Confirm(), std::vector<std::wstring>{L"区切り記号が設定されていません。"});
}

TEST_F(ConfigDialog, TheRiserStopDefaultIsWrittenAtTheStartAndOffWhenNotOffered)
{
    Option(L"STAND_LENGTH", L"ON");
    Open();
    EXPECT_EQ(Stored(L"ｵﾌﾟｼｮﾝ", L"STAND_LENGTH"), L"ON,H") << "written by the start alone";
    EXPECT_TRUE(IsChecked(Scales(), ids::kStandOn));
    EXPECT_TRUE(IsChecked(Scales(), ids::kStandByHeight));
    m_dialog.reset();  // cancelled: the default stays

    Option(L"STAND_LENGTH", L"");
    Open();
    EXPECT_FALSE(Scales().Item(ids::kStandOn).IsEnabled());
    Check(Scales(), ids::kStandByHeight, true);
    EXPECT_TRUE(Confirm().empty());
    EXPECT_EQ(Stored(L"ｵﾌﾟｼｮﾝ", L"STAND_LENGTH"), L"OFF");
    EXPECT_EQ(Stored(L"ｵﾌﾟｼｮﾝ", L"ACAD_DRAW_ASSIST"), L"OFF");
    EXPECT_EQ(Stored(L"ｵﾌﾟｼｮﾝ", L"KEITOU_MODE"), L"OFF");
}

TEST_F(ConfigDialog, ListEntriesAreShownInTextOrder)
{
    const fs::path folder = SystemFolder() / "プロジェクト定義データ";
    fs::create_directories(folder);
    ASSERT_EQ(host::WriteTextFile(folder / "口径一覧データ.dat", L"15\r\n100\r\n#note\r\n\r\n50\r\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    ASSERT_EQ(host::WriteTextFile(folder / "区切り文字一覧データ.dat", L",\r\n\\U+30FB\r\n",
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
    Open();
    auto entries = [this](int id) {
        std::vector<std::wstring> texts;
        const host::WindowHandle combo = Page().Item(id);
        const auto count = host::Send(combo, host::msg::kComboGetCount, 0, 0);
        for (host::LResult i = 0; i < count; ++i) {
            std::wstring text(64, L'\0');
            (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text.data()));
            texts.push_back(text.c_str());
        }
        return texts;
    };
    EXPECT_EQ(entries(ids::kBossSize), (std::vector<std::wstring>{L"100", L"15", L"50"}));
    EXPECT_EQ(entries(ids::kSeparator), (std::vector<std::wstring>{L",", L"・"}));
    EXPECT_EQ(entries(ids::kDecimals).size(), 9u);
}

TEST_F(ConfigDialog, CancellingTheQuestionKeepsTheInputAndWritesNothing)
{
    Open();
    Check(Page(), ids::kBoss, true);
    (void)Page().Item(ids::kBossSize).Enable(true);
    (void)Page().Item(ids::kBossSize).SetText(L"65");
    EXPECT_TRUE(Confirm(host::kIdCancel).empty());
    EXPECT_FALSE(Ended());
    EXPECT_EQ(Page().Item(ids::kBossSize).Text(), L"65");
    EXPECT_EQ(Stored(L"環境設定", L"ボス直付"), L"50,OFF");
    EXPECT_EQ(Heard(), std::vector<std::wstring>{}) << "nothing handed over";
}

TEST_F(ConfigDialog, ConfirmedValuesAreHandedOverAndReadBackByConfigparser)
{
    Option(L"PLUSMINUS", L"ON");
    Option(L"REALACCURACY", L"ON");
    Option(L"KEITOU_MODE", L"ON");
    Open();
    Check(Page(), ids::kPlusMinus, true);
    (void)host::Send(Page().Item(ids::kDecimals), host::msg::kComboSetCurSel, 4, 0);
    Check(Scales(), ids::kKeitou, true);
    EXPECT_TRUE(Confirm().empty());
    EXPECT_EQ(Heard(), (std::vector<std::wstring>{L"keitou", L"config(12)|1|0|50||||||4|||"}));
    // The file as an independent reader sees it.
    const std::string command = "/usr/bin/python3 -c \"import configparser,sys; "
                                "c=configparser.ConfigParser(interpolation=None); c.optionxform=str; "
                                "c.read(sys.argv[1], encoding='cp932'); "
                                "print(c['環境設定']['配管±'], c['環境設定']['実数精度桁数'], "
                                "c['ｵﾌﾟｼｮﾝ']['KEITOU_MODE'])\" '" +
                                ConfigFile().string() + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[256] = {};
    const bool read = fgets(line, sizeof line, pipe) != nullptr;
    pclose(pipe);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(line), "ON 4 ON\n");
}

TEST_F(ConfigDialog, BothPagesArePictured)
{
    Option(L"PLUSMINUS", L"ON");
    Option(L"EXATTRIBUTE", L"ON");
    Option(L"REALACCURACY", L"2");
    Option(L"STAND_LENGTH", L"ON");
    Open();
    for (int tab : {0, 1}) {
        m_dialog->ShowPage(tab);
        const fs::path picture = Folder() / (tab == 0 ? "config_settings.png" : "config_scales.png");
        ASSERT_EQ(host::RenderWindowToPng(m_dialog->Handle(), host::PathToText(picture)),
                  host::Status::Ok);
        EXPECT_GT(fs::file_size(picture), 0u);
    }
}

}  // namespace
