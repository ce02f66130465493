// The group buttons and double-clicks of the layer-set dialog: new groups in the selected set,
// copies with their entries, deletion, renames the entries follow, colours and plot styles
// chosen from the double-clicked column of the last selected row, and the moves.
#include "AddIn/KxXrefCommands/layerdialog/group_operations.h"

#include "AddIn/KxXrefCommands/groupedit/group_edit_dialog.h"
#include "AddIn/KxXrefCommands/tests/layer_dialog_fixture.h"
#include "AddIn/KxXrefCommands/ui/print_style_dialog.h"

namespace {

using kxxref::LayerSetModel;
using kxxref_test::ThreeSets;
namespace ids = kxxref::layer_dialog_ids;

class GroupOperations : public kxxref_test::LayerDialogFixture {
protected:
    static std::vector<std::wstring> GroupNames(const CXrefGroupLayer& dialog)
    {
        std::vector<std::wstring> names;
        for (const XrefLayerGroup& group : dialog.Model().groups)
            names.push_back(group.name);
        return names;
    }
    static std::vector<std::pair<std::wstring, std::wstring>> Entries(const CXrefGroupLayer& dialog)
    {
        std::vector<std::pair<std::wstring, std::wstring>> entries;
        for (const XrefLayerEntry& entry : dialog.Model().entries)
            entries.emplace_back(entry.groupName, entry.layerName);
        return entries;
    }
    static const XrefLayerGroup& Group(const CXrefGroupLayer& dialog, const wchar_t* name)
    {
        for (const XrefLayerGroup& group : dialog.Model().groups)
            if (group.name == name)
                return group;
        static const XrefLayerGroup none{.name = L"?"};
        return none;
    }
    static void SelectGroup(CXrefGroupLayer& dialog, int row, bool add = false)
    {
        if (!add)
            ASSERT_TRUE(Groups(dialog).SetItemState(-1, 0, host::kListStateSelected));
        ASSERT_TRUE(
            Groups(dialog).SetItemState(row, host::kListStateSelected, host::kListStateSelected));
    }
    // A double-click into the group list on the row, in the column.
    static void DoubleClickGroup(CXrefGroupLayer& dialog, int row, int column)
    {
        host::ListView& groups = Groups(dialog);
        int x = 4;
        for (int c = 0; c < column; ++c)
            x += groups.ColumnWidth(c);
        const auto rect = groups.ItemRect(row);
        ASSERT_TRUE(rect);
        (void)host::Send(groups.Handle(), host::msg::kLeftButtonDoubleClick, 0,
                         host::MakeLParam(x, (rect->top + rect->bottom) / 2));
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // G with two entries, H with one on the same layer WALL, E without entries.
    static LayerSetModel GroupsWithEntries()
    {
        LayerSetModel model = ThreeSets();
        model.groups = {{.setList = L"A", .name = L"G", .colorName = L"red", .red = 255},
                        {.setList = L"B", .name = L"H"},
                        {.name = L"E"}};
        model.entries = {{.groupName = L"G", .layerName = L"WALL", .displayFlag = 1},
                         {.groupName = L"H", .layerName = L"WALL"},
                         {.groupName = L"G", .layerName = L"DOOR"}};
        return model;
    }
};

TEST_F(GroupOperations, ANewGroupWithoutASelectedSetHasNoSetAndIsWhite)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    ASSERT_TRUE(Sets(dialog).SetItemState(-1, 0, host::kListStateSelected));
    AnswerName(L"G3");  // taken by a group of no selected set
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    AnswerName(L"N");
    Press(dialog, ids::kGroupNew);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kNameTakenMessage});
    const XrefLayerGroup expected{
        .setList = L"", .name = L"N", .colorName = L"white", .red = 255, .green = 255, .blue = 255};
    EXPECT_EQ(dialog.Model().groups.back(), expected);
    EXPECT_EQ(Texts(Groups(dialog)).back(), L"N");
    EXPECT_FALSE(Groups(dialog).IsChecked(3));
    EXPECT_EQ(dialog.GroupRowData(3), L"16777215,");
    EXPECT_EQ(Groups(dialog).ItemText(3, kxxref::kGroupColorColumn), L"white");
}

TEST_F(GroupOperations, ANewGroupJoinsTheOneSelectedSetAndTwoSetsRefuseIt)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    ClickSet(dialog, 1);
    AnswerName(L"N");
    Press(dialog, ids::kGroupNew);
    EXPECT_EQ(Group(dialog, L"N").setList, L"B");
    EXPECT_TRUE(Groups(dialog).IsChecked(3));
    EXPECT_EQ(dialog.GroupRowData(3), L"16777215,B");

    ClickSet(dialog, 2, true);
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Press(dialog, ids::kGroupNew);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kSeveralSetsAddGroupMessage});
    EXPECT_EQ(dialog.Model().groups.size(), 4u);
}

TEST_F(GroupOperations, CopiesTakeTheCopyNameAndTheirOwnEntries)
{
    WriteDefault(GroupsWithEntries());
    CXrefGroupLayer& dialog = Open();
    SelectGroup(dialog, 0);
    Press(dialog, ids::kGroupCopy);
    SelectGroup(dialog, 0);
    Press(dialog, ids::kGroupCopy);
    EXPECT_EQ(GroupNames(dialog),
              (std::vector<std::wstring>{L"G", L"H", L"E", L"コピー～G", L"コピー～コピー～G"}));
    EXPECT_EQ(Group(dialog, L"コピー～G").setList, L"A");
    EXPECT_EQ(Group(dialog, L"コピー～G").colorName, L"red");
    using Entry = std::pair<std::wstring, std::wstring>;
    EXPECT_EQ(Entries(dialog), (std::vector<Entry>{{L"G", L"WALL"},
                                                   {L"H", L"WALL"},
                                                   {L"G", L"DOOR"},
                                                   {L"コピー～G", L"WALL"},
                                                   {L"コピー～G", L"DOOR"},
                                                   {L"コピー～コピー～G", L"WALL"},
                                                   {L"コピー～コピー～G", L"DOOR"}}));

    SelectGroup(dialog, 2);
    Press(dialog, ids::kGroupCopy);
    EXPECT_EQ(GroupNames(dialog).back(), L"コピー～E");
    EXPECT_EQ(dialog.Model().entries.size(), 7u) << "E has no entries";

    SelectGroup(dialog, 1, true);
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Press(dialog, ids::kGroupCopy);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kSeveralGroupsCopyMessage});
}

TEST_F(GroupOperations, DeletingAGroupTakesOnlyItsOwnEntries)
{
    WriteDefault(GroupsWithEntries());
    CXrefGroupLayer& dialog = Open();
    SelectGroup(dialog, 0);
    Press(dialog, ids::kGroupDelete);
    EXPECT_EQ(GroupNames(dialog), (std::vector<std::wstring>{L"H", L"E"}));
    EXPECT_EQ(Texts(Groups(dialog)), (std::vector<std::wstring>{L"H", L"E"}));
    using Entry = std::pair<std::wstring, std::wstring>;
    EXPECT_EQ(Entries(dialog), (std::vector<Entry>{{L"H", L"WALL"}}));
}

TEST_F(GroupOperations, ARenameMovesTheEntriesAndRefusesTakenOrEmptyNames)
{
    WriteDefault(GroupsWithEntries());
    CXrefGroupLayer& dialog = Open();
    SelectGroup(dialog, 0);
    AnswerName(L"H");  // another group's name
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    AnswerName(L"K");
    Press(dialog, ids::kGroupRename);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kNameTakenMessage});
    EXPECT_EQ(GroupNames(dialog), (std::vector<std::wstring>{L"K", L"H", L"E"}));
    EXPECT_EQ(Groups(dialog).ItemText(0), L"K");
    using Entry = std::pair<std::wstring, std::wstring>;
    EXPECT_EQ(Entries(dialog),
              (std::vector<Entry>{{L"K", L"WALL"}, {L"H", L"WALL"}, {L"K", L"DOOR"}}));
    EXPECT_EQ(Group(dialog, L"K").setList, L"A") << "set lists stay";

    const LayerSetModel before = dialog.Model();
    AnswerName(L"");
    Press(dialog, ids::kGroupRename);
    AnswerName(L"K");  // its own name
    Press(dialog, ids::kGroupRename);
    EXPECT_EQ(dialog.Model(), before);
}

TEST_F(GroupOperations, AChosenColourStoresItsNameAndTrueColourOnTheLastSelectedRow)
{
    WriteDefault(GroupsWithEntries());
    CXrefGroupLayer& dialog = Open();
    SelectGroup(dialog, 1);
    host::InputQueue::Get().Push(host::ColorAnswer{1});
    DoubleClickGroup(dialog, 0, kxxref::kGroupColorColumn);  // on G, with H selected
    EXPECT_EQ(Group(dialog, L"H").colorName, L"red");
    EXPECT_EQ(std::make_tuple(Group(dialog, L"H").red, Group(dialog, L"H").green,
                              Group(dialog, L"H").blue),
              std::make_tuple(255, 0, 0));

    SelectGroup(dialog, 2);
    host::InputQueue::Get().Push(host::ColorAnswer{30});
    DoubleClickGroup(dialog, 2, kxxref::kGroupSwatchColumn);
    EXPECT_EQ(Group(dialog, L"E").colorName, L"30");
    EXPECT_EQ(Groups(dialog).ItemText(2, kxxref::kGroupColorColumn), L"30");

    SelectGroup(dialog, 0, true);
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    DoubleClickGroup(dialog, 0, kxxref::kGroupColorColumn);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kSeveralRowsColourMessage});
}

TEST_F(GroupOperations, AChosenPlotStyleShowsAtOnce)
{
    WriteDefault(GroupsWithEntries());
    CXrefGroupLayer& dialog = Open();
    SelectGroup(dialog, 1);
    namespace style = kxxref::print_style_ids;
    host::InputQueue::Get().Push(host::UiAction{.windowId = style::kResource,
                                                .controlId = style::kStyles,
                                                .verb = host::UiVerb::Set,
                                                .value = std::wstring(L"Style2")});
    host::InputQueue::Get().Push(
        host::UiAction{.windowId = style::kResource, .controlId = host::kIdOk});
    DoubleClickGroup(dialog, 1, kxxref::kGroupPlotStyleColumn);
    EXPECT_EQ(Group(dialog, L"H").plotStyleName, L"Style2");
    EXPECT_EQ(Groups(dialog).ItemText(1, kxxref::kGroupPlotStyleColumn), L"Style2");
}

TEST_F(GroupOperations, GroupEditOpensTheEditDialogOnTheOneSelectedGroup)
{
    WriteDefault(GroupsWithEntries());
    CXrefGroupLayer& dialog = Open();
    SelectGroup(dialog, 0);
    SelectGroup(dialog, 1, true);
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Press(dialog, ids::kGroupEdit);
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    DoubleClickGroup(dialog, 0, kxxref::kGroupNameColumn);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{kxxref::kSeveralGroupsEditMessage,
                                                  kxxref::kSeveralRowsEditMessage}));

    SelectGroup(dialog, 1);
    std::wstring caption;
    host::SetModalDialogWaitHook([&caption](host::Dialog& shown) {
        host::SetModalDialogWaitHook({});
        caption = shown.Handle().Text();
        namespace edit = kxxref::group_edit_ids;
        (void)shown.Item(edit::kLayerName).SetText(L"NEW");
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = edit::kResource, .controlId = edit::kAdd});
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = edit::kResource, .controlId = host::kIdOk});
    });
    Press(dialog, ids::kGroupEdit);
    host::SetModalDialogWaitHook({});
    EXPECT_EQ(caption, L"グループ編集(H)");
    using Entry = std::pair<std::wstring, std::wstring>;
    EXPECT_EQ(
        Entries(dialog),
        (std::vector<Entry>{{L"G", L"WALL"}, {L"G", L"DOOR"}, {L"H", L"WALL"}, {L"H", L"NEW"}}));
}

TEST_F(GroupOperations, TheTopmostSelectedGroupMovesOneRow)
{
    WriteDefault(GroupsWithEntries());
    CXrefGroupLayer& dialog = Open();
    SelectGroup(dialog, 0);
    Press(dialog, ids::kGroupUp);
    EXPECT_EQ(GroupNames(dialog), (std::vector<std::wstring>{L"G", L"H", L"E"})) << "first up";
    SelectGroup(dialog, 0);
    SelectGroup(dialog, 2, true);
    Press(dialog, ids::kGroupDown);
    EXPECT_EQ(GroupNames(dialog), (std::vector<std::wstring>{L"H", L"G", L"E"}));
    EXPECT_EQ(Texts(Groups(dialog)), (std::vector<std::wstring>{L"H", L"G", L"E"}));
    EXPECT_TRUE(Groups(dialog).ItemState(1, host::kListStateSelected) != 0) << "the moved row";
}

}  // namespace
