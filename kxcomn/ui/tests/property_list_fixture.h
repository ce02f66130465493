// Shared by the property list tests: a small manager of two categories built from descriptors, a
// view window that owns a property list and writes down the value-confirmed messages it gets, and
// helpers that click and type as a user would.
#pragma once

#include "kxcomn/data/property_item_texts.h"
#include "kxcomn/ui/in_place_editors.h"
#include "kxcomn/ui/property_items.h"
#include "kxcomn/ui/property_list_ctrl.h"

#include "host/ui/canvas.h"
#include "host/ui/framework.h"
#include "host/ui/input_messages.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kxcomn::test {

// Value colours of the fixture, as 0x00BBGGRR numbers.
inline constexpr std::uint32_t kBlue = 0xFF0000;
inline constexpr std::uint32_t kBlack = 0x000000;
inline constexpr std::uint32_t kDarkGreen = 0x008000;

// A manager that writes down every change the list reports.
class RecordingManager : public CMyStaticPropertyItemManager {
public:
    struct Change {
        std::wstring name;
        std::wstring value;
        int row = -1;
        friend bool operator==(const Change&, const Change&) = default;
    };
    ~RecordingManager() override = default;
    void OnItemChanged(CPropertyItem& item, CPropertyListCtrl&, int row) override
    {
        changes.push_back({item.DisplayName(), item.ValueText(), row});
    }
    std::vector<Change> changes;
};

// Rows once filled with categories shown:
//   0 [Basic]  1 Name "Main" (blue)  2 Kind "Return" of 3 choices (blue)  3 Size "100A" read-only
//   4 [Extra]  5 Note "memo" (modified)  6 Insulated "Yes" of No/Yes (dark green)
// Ids run 1-3 in the first category and 5-6 in the second, as the views number them.
inline void FillTwoCategories(CMyStaticPropertyItemManager& manager)
{
    PropertyCategoryDescriptor basic{L"Basic", {}};
    basic.items.push_back({L"0 S101|Name", L"Main", {}, true, kBlue});
    basic.items.push_back(
        {L"1 S102|Kind", L"return", {L"Supply", L"Return", L"Exhaust"}, true, kBlue});
    basic.items.push_back({L"0 S103|Size", L"100A", {}, false, kBlue});
    const int nextId = manager.AddCategoryFromDescriptors(basic, 1);

    PropertyCategoryDescriptor extra{L"Extra", {}};
    extra.items.push_back({L"0 S201|Note", L"memo", {}, true, kBlue});
    extra.items.push_back(
        {L"1 S202|Insulated", L"yes", {YesNoText(0), YesNoText(1)}, true, kDarkGreen});
    manager.AddCategoryFromDescriptors(extra, nextId + 1);
    manager.FindItemById(5)->SetModified(true);
}

// The window the list lives in: a top-level frame window that counts value confirmations.
class TestView : public host::Window {
public:
    ~TestView() override = default;
    host::LResult OnMessage(host::Message& m) override
    {
        if (m.id == kValueConfirmedMessage) {
            ++confirmations;
            return 1;
        }
        return Default(m);
    }
    int confirmations = 0;
};

class PropertyListTest : public ::testing::Test {
protected:
    static constexpr host::RectPx kListRect{0, 0, 300, 150};

    void SetUp() override
    {
        ASSERT_TRUE(view.Create({.text = L"view",
                                 .style = host::style::kPopup | host::style::kVisible,
                                 .rect = {20, 20, 320, 190}}));
    }
    void TearDown() override
    {
        list.reset();
        view.Handle().Destroy();
        host::PumpUntilIdle();
    }

    // Creates the list as the views do and fills it from the fixture's manager.
    void MakeList(bool showCategories = true)
    {
        list = std::make_unique<CPropertyListCtrl>();
        list->SetShowCategories(showCategories);
        ASSERT_TRUE(list->Create({.className = L"ListBox",
                                  .style = kPropertyListStyle,
                                  .rect = kListRect,
                                  .parent = view.Handle(),
                                  .id = kPropertyListControlId}));
        FillTwoCategories(manager);
        list->SetItemManager(&manager);
        host::PumpUntilIdle();
    }

    // The display names of the rows, in order.
    std::vector<std::wstring> RowNames() const
    {
        std::vector<std::wstring> names;
        for (int row = 0; row < list->Count(); ++row)
            names.push_back(list->ItemAt(row)->DisplayName());
        return names;
    }

    host::RectPx RowRect(int row) const { return list->ItemRect(row).value_or(host::RectPx{}); }

    // A left click (or double click) at x in the middle of row, as a user makes it.
    void ClickRow(int row, int x, bool doubleClick = false)
    {
        const host::RectPx r = RowRect(row);
        const host::PointPx screen = list->Handle().ToScreen({x, (r.top + r.bottom) / 2});
        host::PostMouseClick(list->Handle(), screen,
                             host::MouseAction{{}, host::MouseButton::Left, doubleClick, {}});
        host::PumpUntilIdle();
    }
    // Selects a row by clicking its name.
    void SelectRow(int row) { ClickRow(row, 60); }

    // A key pressed in the focused window (key-down, its character, key-up).
    static void Press(int virtualKey)
    {
        host::PostKeyPress(host::KeyPress{virtualKey, {}, {}});
        host::PumpUntilIdle();
    }

    // The editor as the kind a test expects; null when it is another kind or none.
    template <class Editor>
    Editor* EditorAs() const
    {
        return dynamic_cast<Editor*>(list->Editor());
    }

    CPropertyItem& Item(int row) const { return *list->ItemAt(row); }

    TestView view;
    RecordingManager manager;
    std::unique_ptr<CPropertyListCtrl> list;
};

}  // namespace kxcomn::test
