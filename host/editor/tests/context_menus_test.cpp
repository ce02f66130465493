// Context menus per entity class and the default menu, answered by item text.
#include "host/editor/context_menus.h"

#include "prompts_test_fixture.h"

#include "host/db/curve.h"
#include "host/db/entities/line.h"
#include "host/ui/menu.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using ContextMenusTest = testing::InputFixture;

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
    int app = 0;
    ASSERT_EQ(AddObjectContextMenu(Line::Type(), &lineMenu, &app), Status::Ok);
    EXPECT_EQ(AddObjectContextMenu(Line::Type(), &lineMenu, &app), Status::DuplicateKey);
    ASSERT_EQ(AddObjectContextMenu(Curve::Type(), &curveMenu, &app), Status::Ok);
    ASSERT_EQ(AddDefaultContextMenu(&defaultMenu, &app, L"KX"), Status::Ok);

    EXPECT_EQ(InvokeContextMenu(line, L"route along"), Status::Ok);
    EXPECT_EQ(Doc().PickFirst(), ObjectIdList{line});
    EXPECT_EQ(InvokeContextMenu(circle, L"Measure"), Status::Ok);  // through the base class
    EXPECT_EQ(InvokeContextMenu(circle, L"Route Along"), Status::KeyNotFound);
    EXPECT_EQ(InvokeContextMenu(ObjectId{}, L"Settings..."), Status::Ok);
    EXPECT_EQ(InvokeContextMenu(ObjectId{}, L"Measure"), Status::KeyNotFound);
    EXPECT_EQ(lineMenu.chosen, std::vector<unsigned>{10});
    EXPECT_EQ(curveMenu.chosen, std::vector<unsigned>{20});
    EXPECT_EQ(defaultMenu.chosen, std::vector<unsigned>{30});

    EXPECT_EQ(RemoveObjectContextMenu(Line::Type(), &lineMenu), Status::Ok);
    EXPECT_EQ(RemoveObjectContextMenu(Line::Type(), &lineMenu), Status::KeyNotFound);
    EXPECT_EQ(InvokeContextMenu(line, L"Route Along"), Status::KeyNotFound);
    EXPECT_EQ(RemoveObjectContextMenu(Curve::Type(), &curveMenu), Status::Ok);
    EXPECT_EQ(RemoveDefaultContextMenu(&defaultMenu), Status::Ok);
}

}  // namespace
}  // namespace host
