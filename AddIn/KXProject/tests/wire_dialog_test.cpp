// The wiring-height dialog on a parts tree built here (kind tables of the first wiring division)
// and the sample project P1: its rows, their start from the WIRE sections or the kind tables, the
// sorted height choices, the level-base check, the save of ten sections and the picture.
#include "AddIn/KXProject/ui/wire_dialog.h"

#include "AddIn/KXProject/project/wiring_rows.h"
#include "AddIn/KXProject/tests/project_fixture.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <functional>

namespace {

namespace fs = std::filesystem;
namespace wids = kxproject::wire_ids;
using kxproject::LevelBase;
using kxproject_test::ProjectFixture;
using kxproject_test::ReadBytes;
using kxproject_test::WriteBytes;

host::UiAction WireClick(int control)
{
    return host::UiAction{
        .windowId = wids::kDialog, .controlId = control, .verb = host::UiVerb::Click};
}

class WireDialogTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        WriteBytes(MainFile(), "[環境設定]\r\nｼｽﾃﾑ=C:\\kx\\System\r\n標準部品=C:\\kx\\Parts\r\n");
        KxComn_SetIniFile(host::PathToText(MainFile()).c_str());
        WriteBytes(
            System() / fs::u8path("プロジェクト定義データ") / fs::u8path("配線高さデータ.dat"),
            "[取付け高さ]\r\n3000\r\n2500\r\n[天井基準高さ]\r\n-100\r\n");
    }
    void TearDown() override
    {
        host::SetModalDialogWaitHook({});
        KxComn_SetIniFile(L"");
        ProjectFixture::TearDown();
    }
    // Kind tables K1 ... Kcount of the first wiring division, each with its S401 value.
    void AddKinds(int count, int s401 = 2400)
    {
        const fs::path folder = Root() / "drive-c" / "kx" / "Parts" / fs::u8path("経路") /
                                fs::u8path("配線") / "A" / "B";
        for (int n = 1; n <= count; ++n)
            WriteBytes(folder / ("K" + std::to_string(n) + ".csv"),
                       "K|配線|S401|" + std::to_string(s401) + "|0|0|1|1|\r\n");
    }
    // Runs the dialog on the project: when it first waits, reads its rows and queues actions.
    void Run(const std::wstring& project, std::vector<host::InputEvent> actions,
             const std::function<void(CWireDlg&)>& atStart = {})
    {
        bool prepared = false;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            if (prepared || dialog.Template().id != wids::kDialog)
                return;
            prepared = true;
            auto& wires = static_cast<CWireDlg&>(dialog);
            m_rows.clear();
            for (int row = 0; row < wires.RowCount(); ++row)
                m_rows.push_back(wires.Current(row));
            if (atStart)
                atStart(wires);
            for (auto& action : actions)
                host::InputQueue::Get().Push(action);
        });
        CWireDlg dialog(StoreText(), project);
        (void)dialog.RunModal();
        host::SetModalDialogWaitHook({});
    }
    std::vector<std::wstring> Boxes() const
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    std::vector<std::wstring> Names() const
    {
        std::vector<std::wstring> names;
        for (const auto& row : m_rows)
            names.push_back(row.name);
        return names;
    }

    std::vector<kxproject::WiringRow> m_rows;
};

TEST_F(WireDialogTest, EightKindTablesGiveSevenRowsThenTheThreeRaceways)
{
    AddKinds(8);
    Run(L"P1", {});
    EXPECT_EQ(Names(),
              (std::vector<std::wstring>{L"K1", L"K2", L"K3", L"K4", L"K5", L"K6", L"K7",
                                         L"フロアダクト", L"レースウエイ", L"ケーブルラック"}));
}

TEST_F(WireDialogTest, AUseWithoutASectionStartsFromItsTableAndIsFoundAgainInAnyCase)
{
    AddKinds(1, 2750);
    WriteBytes(Store() / "W.prj", "[PROJECT]\r\nNAME=W\r\n");
    Run(L"W", {WireClick(wids::kSave)});
    ASSERT_FALSE(m_rows.empty());
    EXPECT_EQ(m_rows[0].heights, (std::array<int, 3>{2750, 0, 0}));
    EXPECT_EQ(m_rows[0].base, LevelBase::OwnFloor);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"データを保存しました。"}));
    // The stored KIND in another letter case, with heights of its own.
    WriteBytes(Store() / "W.prj",
               "[PROJECT]\r\nNAME=W\r\n[WIRE-001]\r\nKIND=k1\r\nBASE=天井\r\nHEIGHT=2500\r\n"
               "HEIGHT-2=-100\r\nHEIGHT-3=0\r\n[WIRE-002]\r\nKIND=ケーブルラック\r\nBASE=不明\r\n");
    Run(L"W", {});
    EXPECT_EQ(m_rows[0].heights, (std::array<int, 3>{2500, -100, 0}));
    EXPECT_EQ(m_rows[0].base, LevelBase::Ceiling);
    EXPECT_EQ(m_rows[3].name, L"ケーブルラック");
    EXPECT_EQ(m_rows[3].base, LevelBase::OwnFloor) << "不明 reads as the own floor";
}

TEST_F(WireDialogTest, AStoredHeightIsInsertedAmongTheChoicesInOrderAndSelected)
{
    AddKinds(1, 2750);
    std::vector<std::wstring> items;
    int selected = -1;
    Run(L"P1", {}, [&](CWireDlg& dialog) {
        auto* combo = dynamic_cast<host::ComboBox*>(
            host::Window::FromHandle(dialog.Item(wids::kRows[0].combos[0])));
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < combo->Count(); ++i)
            items.push_back(combo->ItemText(i));
        selected = combo->Selection();
    });
    EXPECT_EQ(items, (std::vector<std::wstring>{L"2500", L"2750", L"3000"}));
    EXPECT_EQ(selected, 1);
}

TEST_F(WireDialogTest, ARowWithoutALevelBaseIsNamedAtTheSave)
{
    AddKinds(1);
    const std::string before = ReadBytes(Store() / "P1.prj");
    Run(L"P1", {WireClick(wids::kRows[0].checks[0]), WireClick(wids::kSave)},
        [](CWireDlg& dialog) { (void)dialog; });
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().front(), L"レベル基準が選択されていません。");
    EXPECT_EQ(ReadBytes(Store() / "P1.prj"), before);
}

TEST_F(WireDialogTest, FourRowsInUseWriteFourSectionsWithValuesAndSixEmpty)
{
    AddKinds(1);
    Run(L"P1", {WireClick(wids::kSave)});
    const std::string saved = ReadBytes(Store() / "P1.prj");
    EXPECT_NE(saved.find("[WIRE-001]\r\nKIND=K1\r\nBASE="), std::string::npos);
    EXPECT_NE(saved.find("[WIRE-004]\r\nKIND="), std::string::npos);
    for (int n = 5; n <= 10; ++n)
        EXPECT_NE(
            saved.find(host::ToUtf8(host::Format(L"[WIRE-%03d]\r\nKIND=\r\nBASE=\r\nHEIGHT=\r\n"
                                                 L"HEIGHT-2=\r\nHEIGHT-3=\r\n",
                                                 n))),
            std::string::npos)
            << n;
    EXPECT_EQ(kxproject::ReadStoredWires(FileText(L"P1")).size(), 4u);
}

TEST_F(WireDialogTest, TheDialogIsPicturedWithItsRows)
{
    AddKinds(2);
    const fs::path picture = Root() / "wire_dialog.png";
    Run(L"P1", {}, [&picture](CWireDlg& dialog) {
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(picture)),
                  host::Status::Ok);
    });
    EXPECT_TRUE(fs::exists(picture));
}

}  // namespace
