// Context menus per entity class and the default menu, answered by item text.
#include "host/editor/context_menus.h"

#include "prompts_test_fixture.h"

#include "host/db/curve.h"
#include "host/db/entities/line.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"
#include "host/ui/menu.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using ContextMenusTest = testing::InputFixture;

// Registers menu sources for entity classes and for the default menu, then requests an item by its
// text and checks which source answered. For an entity the request goes to the sources of its
// class and of its base classes; for a null id it goes to the default sources. Normally GetMenu
// supplies the items and OnCommand receives the chosen id, but a source may also show a menu of
// its own inside GetMenu and take the answer there. Sources are registered by pointer and are
// locals of the tests, so each test removes its sources before they go out of scope.
class RecordingSource : public ContextMenuSource {
public:
    explicit RecordingSource(std::initializer_list<std::pair<int, const wchar_t*>> items)
    {
        for (const auto& [id, text] : items)
            m_menu.AddItem(id, text);
    }
    Menu* GetMenu() override { return &m_menu; }
    void OnCommand(unsigned id) override { chosen.push_back(id); }
    std::vector<unsigned> chosen;

private:
    Menu m_menu;
};

TEST_F(ContextMenusTest, ItemsAnswerForTheEntityClassItsBasesAndTheDefaultMenu)
{
    const ObjectId line = AddLine({0, 0, 0}, {1, 0, 0});
    const ObjectId circle = AddCircle({5, 5, 0}, 1);
    RecordingSource lineMenu{{10, L"&Route Along"}};
    RecordingSource curveMenu{{20, L"Measure"}};
    RecordingSource defaultMenu{{30, L"Settings..."}};
    // Only the address matters; it is the application pointer that the registrations ask for.
    int app = 0;
    ASSERT_EQ(AddObjectContextMenu(Line::Type(), &lineMenu, &app), Status::Ok);
    // The same source may not be registered twice for one class.
    EXPECT_EQ(AddObjectContextMenu(Line::Type(), &lineMenu, &app), Status::DuplicateKey);
    ASSERT_EQ(AddObjectContextMenu(Curve::Type(), &curveMenu, &app), Status::Ok);
    ASSERT_EQ(AddDefaultContextMenu(&defaultMenu, &app, L"KX"), Status::Ok);

    // Matched without the "&" and without regard to case: the item's text is "&Route Along".
    EXPECT_EQ(InvokeContextMenu(line, L"route along"), Status::Ok);
    // Invoking an item on an entity also makes that entity the pick-first selection.
    EXPECT_EQ(Doc().PickFirst(), ObjectIdList{line});
    EXPECT_EQ(InvokeContextMenu(circle, L"Measure"), Status::Ok);  // through the base class
    // A circle is a curve but not a line, so the line's menu is not asked.
    EXPECT_EQ(InvokeContextMenu(circle, L"Route Along"), Status::KeyNotFound);
    EXPECT_EQ(InvokeContextMenu(ObjectId{}, L"Settings..."), Status::Ok);
    // The null id reaches the default menu only, never the menus of entity classes.
    EXPECT_EQ(InvokeContextMenu(ObjectId{}, L"Measure"), Status::KeyNotFound);
    // One id for each source: the requests that ended in KeyNotFound reached no OnCommand.
    EXPECT_EQ(lineMenu.chosen, std::vector<unsigned>{10});
    EXPECT_EQ(curveMenu.chosen, std::vector<unsigned>{20});
    EXPECT_EQ(defaultMenu.chosen, std::vector<unsigned>{30});

    EXPECT_EQ(RemoveObjectContextMenu(Line::Type(), &lineMenu), Status::Ok);
    EXPECT_EQ(RemoveObjectContextMenu(Line::Type(), &lineMenu), Status::KeyNotFound);
    // The line still has the curve menu through its base class, but that menu has no such item.
    EXPECT_EQ(InvokeContextMenu(line, L"Route Along"), Status::KeyNotFound);
    EXPECT_EQ(RemoveObjectContextMenu(Curve::Type(), &curveMenu), Status::Ok);
    EXPECT_EQ(RemoveDefaultContextMenu(&defaultMenu), Status::Ok);
}

// Draws its own menu: the host's default items below its own, answered through the host.
class OwnMenuSource : public ContextMenuSource {
public:
    // Builds a fresh menu on each call and copies the host's items with their own ids, so that a
    // chosen host item comes back from TrackOwnContextMenu under the host's id. The result is null
    // because the menu has already been shown and answered here.
    Menu* GetMenu() override
    {
        Menu own;
        own.AddItem(1, L"Own item");
        // Null when the host has no default menu to offer; the source then shows its own item
        // alone.
        if (Menu* host = HostShortcutMenu(ShortcutMenuMode::Default)) {
            // Counts separators as well, although the loop below leaves them out.
            hostItems = host->Count();
            own.AddItem(0, L"", kMenuSeparator);
            for (int i = 0; i < host->Count(); ++i)
                if (!host->IsSeparator(i))
                    own.AddItem(host->ItemId(i), host->ItemText(i));
        }
        chosen.push_back(TrackOwnContextMenu(own, {}));
        return nullptr;
    }
    // Nothing to do: the choice was already recorded in GetMenu.
    void OnCommand(unsigned) override {}
    std::vector<int> chosen;
    int hostItems = 0;
};

TEST_F(ContextMenusTest, ASourceShowingItsOwnMenuIsAnsweredThroughTheHost)
{
    OwnMenuSource own;
    RecordingSource plain{{30, L"Settings..."}};
    int app = 0;
    // Registered before the plain source, so this one is asked first in each request.
    ASSERT_EQ(AddDefaultContextMenu(&own, &app, L"Own"), Status::Ok);
    ASSERT_EQ(AddDefaultContextMenu(&plain, &app, L"Plain"), Status::Ok);
    EXPECT_EQ(InvokeContextMenu(ObjectId{}, L"Own item"), Status::Ok);
    EXPECT_EQ(InvokeContextMenu(ObjectId{}, L"ズーム"), Status::Ok);  // a host item in it
    // Not in the own menu: the next source answers.
    EXPECT_EQ(InvokeContextMenu(ObjectId{}, L"Settings..."), Status::Ok);
    // One entry for each of the three requests: its own item, the host's item under the host's id,
    // and 0 for "Settings...", which this menu does not have. That 0 lets the request go on to the
    // plain source.
    EXPECT_EQ(own.chosen, (std::vector<int>{1, 0xE105, 0}));
    EXPECT_EQ(plain.chosen, std::vector<unsigned>{30});
    EXPECT_EQ(own.hostItems, 10);

    // Outside a request the input queue answers.
    InputQueue::Get().Push(MenuAnswer{.itemText = L"Own item"});
    // Called directly, with no InvokeContextMenu around it, so the answer queued above is the one
    // taken.
    own.GetMenu();
    EXPECT_EQ(own.chosen.back(), 1);

    // SHORTCUTMENU without the default bit: the host has no default menu to offer.
    ASSERT_EQ(SetVarInt(L"SHORTCUTMENU", 2), Status::Normal);
    EXPECT_EQ(HostShortcutMenu(ShortcutMenuMode::Default), nullptr);
    EXPECT_NE(HostShortcutMenu(ShortcutMenuMode::Edit), nullptr);
    // Set again so that the value 2 does not stay in force after the test.
    ASSERT_EQ(SetVarInt(L"SHORTCUTMENU", 11), Status::Normal);
    EXPECT_EQ(RemoveDefaultContextMenu(&own), Status::Ok);
    EXPECT_EQ(RemoveDefaultContextMenu(&plain), Status::Ok);
}

}  // namespace
}  // namespace host
