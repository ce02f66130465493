// The table settings in KxConfig.ini: defaults, the "%.1f" writer, the detail dialog's checks and
// its whole-number widths.
#include "AddIn/KXLGTList/common/symboltable/table_settings.h"

#include "AddIn/KXLGTList/common/symboltable/detail_settings_dialog.h"
#include "AddIn/KXLGTList/tests/symbol_table_fixture.h"

#include "host/base/profile.h"
#include "host/ui/transcript.h"

namespace {

using symboltable::ElectricalTable;
using symboltable::SanitaryTable;
using symboltable_test::SymbolTableTest;

class TableSettingsTest : public SymbolTableTest {
protected:
    std::wstring Stored(const wchar_t* section, const wchar_t* key) const
    {
        return host::ReadProfileString(ConfigFile(), section, key, L"<missing>");
    }
};

TEST_F(TableSettingsTest, WithoutASettingsFileTheDefaultsApply)
{
    const symboltable::TableSettings electrical = symboltable::ReadTableSettings(ElectricalTable());
    EXPECT_DOUBLE_EQ(electrical.textHeightMm, 2.5);
    EXPECT_DOUBLE_EQ(electrical.aspect, 0.8);
    EXPECT_DOUBLE_EQ(electrical.lineSpacingMm, 7.0);
    const double widths[] = {electrical.symbolWidth, electrical.categoryWidth, electrical.nameWidth,
                             electrical.countWidth, electrical.remarkWidth};
    EXPECT_EQ(std::vector<double>(std::begin(widths), std::end(widths)),
              (std::vector<double>{10, 16, 32, 4, 10}));
    EXPECT_DOUBLE_EQ(symboltable::ReadTableSettings(SanitaryTable()).lineSpacingMm, 4.0);
}

TEST_F(TableSettingsTest, WritesEveryKeyWithOneDecimal)
{
    symboltable::TableSettings settings;
    ASSERT_TRUE(symboltable::WriteTableSettings(ElectricalTable(), settings));
    EXPECT_EQ(Stored(L"電気シンボル表", L"シンボル幅"), L"10.0");
    EXPECT_EQ(Stored(L"電気シンボル表", L"分類欄幅"), L"16.0");
    EXPECT_EQ(Stored(L"電気シンボル表", L"行間隔"), L"7.0");
    EXPECT_EQ(Stored(L"電気シンボル表", L"文字縦横比"), L"0.8");
    ASSERT_TRUE(symboltable::WriteTableSettings(SanitaryTable(), settings));
    EXPECT_EQ(Stored(L"衛生器具表", L"シンボル幅"), L"<missing>") << "no symbol column";
    EXPECT_EQ(Stored(L"衛生器具表", L"備考欄幅"), L"10.0");
}

TEST_F(TableSettingsTest, ReadsTheStoredValues)
{
    ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"電気シンボル表", L"文字高さ", L"3.5"));
    ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"電気シンボル表", L"個数欄幅", L"6.0"));
    const symboltable::TableSettings settings = symboltable::ReadTableSettings(ElectricalTable());
    EXPECT_DOUBLE_EQ(settings.textHeightMm, 3.5);
    EXPECT_DOUBLE_EQ(settings.countWidth, 6);
    EXPECT_DOUBLE_EQ(settings.nameWidth, 32);
}

TEST_F(TableSettingsTest, ChecksNameEachFailingValueInTheDialogsOrder)
{
    symboltable::TableSettings settings;
    settings.textHeightMm = 0.05;
    settings.categoryWidth = 0;
    const auto problems = symboltable::CheckTableSettings(settings);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].message, L"文字高さの入力が間違っています。　");
    EXPECT_EQ(problems[1].message, L"表欄幅（分類）の入力が間違っています。　");
    EXPECT_EQ(problems[1].editId, 206u);
    EXPECT_TRUE(symboltable::CheckTableSettings(symboltable::TableSettings{}).empty());
}

host::InputEvent SetEdit(int id, const wchar_t* text)
{
    host::UiAction action;
    action.windowId = 201;
    action.controlId = id;
    action.verb = host::UiVerb::Set;
    action.value = std::wstring(text);
    return action;
}

host::InputEvent Click(int id)
{
    host::UiAction action;
    action.windowId = 201;
    action.controlId = id;
    return action;
}

TEST_F(TableSettingsTest, TheDetailDialogRefusesBadValuesAndKeepsTheFocusOnTheLastOne)
{
    symboltable::TableSettings settings;
    symboltable::DetailSettingsDialog dialog(ElectricalTable(), settings, nullptr);
    Queue(SetEdit(202, L"0.05"));
    Queue(SetEdit(206, L"0"));
    Queue(Click(host::kIdOk));
    Queue(host::MessageBoxAnswer{host::kIdOk});
    Queue(host::MessageBoxAnswer{host::kIdOk});
    // Still open: the values are put right, then OK takes them.
    Queue(SetEdit(202, L"3"));
    Queue(SetEdit(206, L"12"));
    Queue(Click(host::kIdOk));
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, L"文字高さの入力が間違っています。　");
    EXPECT_EQ(boxes[1].text, L"表欄幅（分類）の入力が間違っています。　");
    EXPECT_DOUBLE_EQ(dialog.Settings().textHeightMm, 3);
    EXPECT_DOUBLE_EQ(dialog.Settings().categoryWidth, 12);
    EXPECT_DOUBLE_EQ(dialog.Settings().symbolWidth, 10) << "no control of its own";
}

TEST_F(TableSettingsTest, TheDetailDialogShowsWidthsAsWholeNumbers)
{
    ASSERT_TRUE(host::WriteProfileString(ConfigFile(), L"電気シンボル表", L"備考欄幅", L"10.5"));
    symboltable::TableSettings settings = symboltable::ReadTableSettings(ElectricalTable());
    symboltable::DetailSettingsDialog dialog(ElectricalTable(), settings, nullptr);
    std::wstring shown;
    host::SetModalDialogWaitHook([&](host::Dialog& up) {
        shown = up.Item(209).Text();
        host::SetModalDialogWaitHook({});
        Queue(Click(host::kIdOk));
    });
    ASSERT_EQ(dialog.RunModal(), host::kIdOk);
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(shown, L"10");
    ASSERT_TRUE(symboltable::WriteTableSettings(ElectricalTable(), dialog.Settings()));
    EXPECT_EQ(Stored(L"電気シンボル表", L"備考欄幅"), L"10.0");
}

}  // namespace
