// Numbers added to combo boxes in ascending order, in each format mode.
#include "kxcomn/data/combo_box_numbers.h"

#include "kxcomn/data/tests/settings_fixture.h"

#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Items = std::vector<std::wstring>;

// The settings give 3 digits (REALACCURACY) to the modes below 0.
class ComboBoxNumbersTest : public kxcomn_test::SettingsFixture {
protected:
    void SetUp() override
    {
        SettingsFixture::SetUp();
        m_parent = host::NewWindow({std::wstring(host::kFrameworkWindowClass),
                                    L"parent",
                                    host::style::kPopup,
                                    0,
                                    {0, 0, 300, 200}});
        ASSERT_TRUE(m_combo.Bind(host::NewWindow({std::wstring(host::kComboBoxClass),
                                                  L"",
                                                  host::style::kChild | host::style::kComboDropDown,
                                                  0,
                                                  {0, 0, 100, 100},
                                                  m_parent,
                                                  10})));
    }
    void TearDown() override
    {
        m_parent.Destroy();
        SettingsFixture::TearDown();
    }

    void Fill(const Items& items)
    {
        m_combo.ResetContent();
        for (const auto& item : items)
            m_combo.AddString(item);
    }
    Items ItemsNow() const
    {
        Items items;
        for (int i = 0; i < m_combo.Count(); ++i)
            items.push_back(m_combo.ItemText(i));
        return items;
    }

    host::WindowHandle m_parent;
    host::ComboBox m_combo;
};

TEST_F(ComboBoxNumbersTest, AddsInAscendingOrderAndReturnsTheItemShowingTheNumber)
{
    struct Case {
        const char* what;
        int mode;
        Items before;
        const wchar_t* text;
        Items after;
        int index;
    };
    const Case cases[] = {
        {"whole numbers", 0, {L"10", L"30"}, L"25", {L"10", L"25", L"30"}, 1},
        {"present already", 0, {L"10", L"25", L"30"}, L"25", {L"10", L"25", L"30"}, 1},
        {"present once formatted", 0, {L"10", L"25"}, L"25.0", {L"10", L"25"}, 1},
        {"whole part taken", 0, {L"10", L"30"}, L"25.7", {L"10", L"25", L"30"}, 1},
        {"sorted by value, not text", 0, {L"9", L"100"}, L"20", {L"9", L"20", L"100"}, 1},
        {"one decimal drops .0", 99, {L"1.5", L"3"}, L"2.0", {L"1.5", L"2", L"3"}, 1},
        {"one decimal", 99, {}, L"2.24", {L"2.2"}, 0},
        {"two decimals", 100, {L"1.00"}, L"0.5", {L"0.50", L"1.00"}, 0},
        {"digits by mode", 2, {L"1.5"}, L"1.234", {L"1.23", L"1.5"}, 0},
        {"settings digits", -1, {L"2.5"}, L"1.5", {L"1.5", L"2.5"}, 0},
        {"settings digits rewrite the text", -1, {L"2.5"}, L"1.23456", {L"1.235", L"2.5"}, -1},
        {"empty list", 0, {}, L"40", {L"40"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(c.before);
        EXPECT_EQ(KxComn_ComboBoxAdd(&m_combo, c.text, c.mode), c.index);
        EXPECT_EQ(ItemsNow(), c.after);
        // Rows held apart from a control take the number the same way.
        Items rows = c.before;
        EXPECT_EQ(kxcomn::AddNumberToRows(rows, c.text, c.mode), c.index);
        EXPECT_EQ(rows, c.after);
    }
}

TEST_F(ComboBoxNumbersTest, RefusesNullArguments)
{
    Fill({L"1"});
    EXPECT_EQ(KxComn_ComboBoxAdd(nullptr, L"2", 0), -1);
    EXPECT_EQ(KxComn_ComboBoxAdd(&m_combo, nullptr, 0), -1);
    EXPECT_EQ(ItemsNow(), Items{L"1"});
}

}  // namespace
