// The group edit dialog run as the user runs it on a model of the case's own: typed layers,
// the drawing's layers, group-layer files, renames, deletions, the header sort and 保存, which
// alone changes the owner's layer entries.
#include "AddIn/KxXrefCommands/groupedit/group_edit_dialog.h"

#include "AddIn/KxXrefCommands/groupedit/drawing_layer_names.h"
#include "AddIn/KxXrefCommands/groupedit/group_layer_file.h"
#include "AddIn/KxXrefCommands/tests/xref_fixture.h"
#include "AddIn/KxXrefCommands/ui/name_input_dialog.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/header_bar.h"
#include "host/ui/input_queue.h"
#include "host/ui/window_render.h"

#include <fstream>
#include <functional>

namespace {

using kxxref::LayerSetModel;
using kxxref_test::DataFile;
using kxxref_test::XrefFixture;
namespace edit = kxxref::group_edit_ids;
using Entry = std::tuple<std::wstring, std::wstring, int>;  // group, layer, display flag

// Groups G (WALL shown, DOOR not) and H (WALL).
LayerSetModel Owner()
{
    // G's entries stand on both sides of H's, so a save that takes them out and appends them again
    // shows in the order. Both groups hold WALL, so a change made by layer name alone would also
    // touch H.
    LayerSetModel model;
    model.sets = {{.name = L"A"}};
    model.groups = {{.setList = L"A", .name = L"G"}, {.setList = L"A", .name = L"H"}};
    model.entries = {{.groupName = L"G", .layerName = L"WALL", .displayFlag = 1},
                     {.groupName = L"H", .layerName = L"WALL", .displayFlag = 1},
                     {.groupName = L"G", .layerName = L"DOOR", .displayFlag = 0}};
    return model;
}

class GroupEditDialog : public XrefFixture {
protected:
    void SetUp() override
    {
        XrefFixture::SetUp();
        LoadTarvo();
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The hook and the queue outlive a test. One that ended early could leave its steps or
        // unused answers for the next, so both are emptied before the base class cleans up.
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        XrefFixture::TearDown();
    }
    // Runs the dialog for G on the model; steps acts while it waits, then 保存 (or close).
    int Run(LayerSetModel& model, const std::function<void(CXrefGroupLayerEdit&)>& steps,
            bool save = true)
    {
        // RunModal returns only when the dialog has closed, so the steps are put into a hook
        // beforehand and run while the dialog waits for input.
        host::SetModalDialogWaitHook([&, save](host::Dialog& shown) {
            auto* dialog = dynamic_cast<CXrefGroupLayerEdit*>(&shown);
            if (dialog == nullptr)
                return;  // a box it opened: answered by the queue
            // Taken out before the steps run, so that a later wait, of this dialog or of a box the
            // steps open, does not start them again.
            host::SetModalDialogWaitHook({});
            steps(*dialog);
            // The closing action is only queued here; the dialog takes it once the hook has
            // returned.
            if (save)
                Click(host::kIdOk);
            else
                host::InputQueue::Get().Push(host::UiAction{.windowId = edit::kResource,
                                                            .verb = host::UiVerb::Close,
                                                            .value = host::kIdCancel});
        });
        CXrefGroupLayerEdit dialog(model);
        // The group has to be set before the dialog runs, as its title and rows are made from it.
        // The dialog holds the caller's model, which is why a case can check it after Run.
        dialog.SetGroup(L"G", L"A");
        return dialog.RunModal();
    }
    static void Click(int button)
    {
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = edit::kResource, .controlId = button});
    }
    // Acts at once, unlike Click, which queues the press. A case can therefore check the rows on
    // its next line, but answers to boxes opened by the button must already be queued.
    static void Do(CXrefGroupLayerEdit& dialog, int button)
    {
        EXPECT_TRUE(
            dialog.ApplyAction(host::UiAction{.windowId = edit::kResource, .controlId = button}));
    }
    static void TypeAndAdd(CXrefGroupLayerEdit& dialog, const std::wstring& layer)
    {
        (void)dialog.Item(edit::kLayerName).SetText(layer);
        Do(dialog, edit::kAdd);
    }
    static host::ListView& List(CXrefGroupLayerEdit& dialog)
    {
        return *dynamic_cast<host::ListView*>(host::Window::FromHandle(dialog.Item(edit::kLayers)));
    }
    static std::vector<std::wstring> Rows(CXrefGroupLayerEdit& dialog)
    {
        std::vector<std::wstring> rows;
        for (int row = 0; row < List(dialog).Count(); ++row)
            rows.push_back(List(dialog).ItemText(row));
        return rows;
    }
    // Clears every row first (row -1), so that the selection afterwards is exactly the rows given,
    // whatever was selected before.
    static void Select(CXrefGroupLayerEdit& dialog, std::initializer_list<int> rows)
    {
        (void)List(dialog).SetItemState(-1, 0, host::kListStateSelected);
        for (int row : rows)
            (void)List(dialog).SetItemState(row, host::kListStateSelected,
                                            host::kListStateSelected);
    }
    // Serves the next file dialog, so it has to come before the press that opens one.
    static void ChooseFile(const fs::path& path)
    {
        host::InputQueue::Get().Push(host::FileDialogAnswer{.paths = {host::PathToText(path)}});
    }
    static std::vector<Entry> Entries(const LayerSetModel& model)
    {
        std::vector<Entry> entries;
        for (const XrefLayerEntry& e : model.entries)
            entries.emplace_back(e.groupName, e.layerName, e.displayFlag);
        return entries;
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(GroupEditDialog, SavingReplacesTheGroupsEntriesAtTheEndWithTheirTicks)
{
    LayerSetModel model = Owner();
    EXPECT_EQ(Run(model,
                  [&](CXrefGroupLayerEdit& dialog) {
                      EXPECT_EQ(dialog.Handle().Text(), L"グループ編集(G)");
                      EXPECT_EQ(Rows(dialog), (std::vector<std::wstring>{L"WALL", L"DOOR"}));
                      // A row's tick is the entry's display flag: DOOR has 0 and opens without
                      // one.
                      EXPECT_FALSE(List(dialog).IsChecked(1));
                      ASSERT_TRUE(List(dialog).SetCheck(1, true));
                      ASSERT_TRUE(List(dialog).SetCheck(0, false));
                      // The picture goes to the test's folder; only the success of drawing it is
                      // checked, not its content.
                      EXPECT_EQ(host::RenderWindowToPng(
                                    dialog.Handle(), host::PathToText(Folder() / "group_edit.png")),
                                host::Status::Ok);
                  }),
              host::kIdOk);
    // G's two entries have left their places and follow H's in row order, with the ticks as flags:
    // WALL from 1 to 0, DOOR from 0 to 1. H's WALL keeps its 1.
    EXPECT_EQ(Entries(model),
              (std::vector<Entry>{{L"H", L"WALL", 1}, {L"G", L"WALL", 0}, {L"G", L"DOOR", 1}}));
}

TEST_F(GroupEditDialog, ClosingWithoutSavingChangesNothing)
{
    LayerSetModel model = Owner();
    // The new row existed in the dialog when it was closed, so the unchanged model shows that rows
    // are kept apart from the owner's entries until the save.
    EXPECT_EQ(Run(
                  model, [&](CXrefGroupLayerEdit& dialog) { TypeAndAdd(dialog, L"NEW"); }, false),
              host::kIdCancel);
    EXPECT_EQ(model, Owner());
}

TEST_F(GroupEditDialog, ATypedNameIsAddedOnceAndEnterInTheFieldAddsIt)
{
    LayerSetModel model = Owner();
    Run(model, [&](CXrefGroupLayerEdit& dialog) {
        // One answer for one box: only the first of the three additions is refused.
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
        TypeAndAdd(dialog, L"WALL");  // listed: refused
        EXPECT_EQ(dialog.Item(edit::kLayerName).Text(), L"WALL") << "the field keeps it";
        // Listed names are compared exactly, so "wall" is a different layer from "WALL" here,
        // although a drawing would take them as one.
        TypeAndAdd(dialog, L"wall");  // another case: added
        EXPECT_EQ(dialog.Item(edit::kLayerName).Text(), L"");
        (void)dialog.Item(edit::kLayerName).SetText(L"ENTER");
        (void)host::Send(dialog.Item(edit::kLayerName), host::msg::kKeyDown, 0x0D, 0);
        EXPECT_TRUE(dialog.Handle().Exists()) << "Enter in the field does not save";
        // Rows are counted from 0: WALL, DOOR, wall and then ENTER at 3. The row just added is the
        // one selected.
        EXPECT_EQ(List(dialog).GetNextItem(-1, host::kListNextSelected), 3) << "the new row";
    });
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kNameTakenMessage});
    // Layers added in the dialog start ticked and are saved with flag 1, while DOOR keeps its 0.
    EXPECT_EQ(Entries(model), (std::vector<Entry>{{L"H", L"WALL", 1},
                                                  {L"G", L"WALL", 1},
                                                  {L"G", L"DOOR", 0},
                                                  {L"G", L"wall", 1},
                                                  {L"G", L"ENTER", 1}}));
}

TEST_F(GroupEditDialog, TheDrawingsOwnLayersAreTakenOnceEach)
{
    host::Database& db = host::DocumentManager::Get().Current()->GetDatabase();
    // Three of these must be left out: defpoints, 図面領域 and _KX_MARK.
    for (const wchar_t* name : {L"WALL", L"defpoints", L"図面領域", L"_KX_MARK", L"A-GRID"})
        ASSERT_TRUE(host::FindOrAddLayer(db, name));
    const host::StringList taken = kxxref::DrawingLayerNames(db);
    // Layer 0 was not added above; the drawing has it from the start and it may be taken.
    EXPECT_EQ(taken, (host::StringList{L"0", L"WALL", L"A-GRID"}));
    // Further refusals: a name with "|", which marks a layer that came with a reference, Defpoints
    // in any case, and _KX at the end of a name as well as at its beginning.
    for (const wchar_t* name : {L"arch|WALL", L"DEFPOINTS", L"X_KX"})
        EXPECT_FALSE(kxxref::IsTakeableLayerName(name)) << host::ToUtf8(name);

    LayerSetModel model = Owner();
    Run(model, [&](CXrefGroupLayerEdit& dialog) {
        Do(dialog, edit::kTakeDrawing);
        // The second press must add nothing, because every name is listed by then. WALL was
        // already a row of G, so the first press added only 0 and A-GRID.
        Do(dialog, edit::kTakeDrawing);
        EXPECT_EQ(Rows(dialog), (std::vector<std::wstring>{L"WALL", L"DOOR", L"0", L"A-GRID"}));
    });
}

TEST_F(GroupEditDialog, AGroupLayerFileAddsItsLayersOnceAndNotTheDeletedOnes)
{
    LayerSetModel model = Owner();
    Run(model, [&](CXrefGroupLayerEdit& dialog) {
        Select(dialog, {0});  // WALL
        // The dialog remembers the deletion while it is open, and an import passes over the names
        // deleted. Without that, the next file would bring WALL straight back.
        Do(dialog, edit::kDelete);
        const fs::path withWall = Folder() / "with_wall.csv";
        std::ofstream(withWall, std::ios::binary) << "\xe7\x94\xbb\xe5\xb1\xa4\xe5\x80\x8b\xe5"
                                                     "\x88\xa5\r\nWALL\r\n";  // 画層個別, WALL
        ChooseFile(withWall);
        Do(dialog, edit::kImport);
        EXPECT_EQ(Rows(dialog), std::vector<std::wstring>{L"DOOR"}) << "WALL stays deleted";
        ChooseFile(DataFile("group_layers.csv"));
        // Both layers of the file are new to the list, so they are appended after DOOR in the
        // file's order, with their ticks on.
        Do(dialog, edit::kImport);
        EXPECT_EQ(Rows(dialog), (std::vector<std::wstring>{L"DOOR", L"A", L"B"}));
        EXPECT_TRUE(List(dialog).IsChecked(1));
        EXPECT_TRUE(List(dialog).IsChecked(2));
        ChooseFile(DataFile("group_layers_comment.csv"));
        Do(dialog, edit::kImport);
        EXPECT_EQ(Rows(dialog).back(), L"C") << "a comment before the signature";
    });
    // Only the file imported last is remembered, under a key of its own apart from the layer-set
    // file's path.
    EXPECT_EQ(kxxref::ReadXrefSetting(kxxref::kPathSection, kxxref::kLayerFilePathKey),
              host::PathToText(DataFile("group_layers_comment.csv")));
}

TEST_F(GroupEditDialog, AFileWithAnotherFirstLineIsRefused)
{
    const fs::path other = Folder() / "other.csv";
    std::ofstream(other, std::ios::binary) << "layers\r\nX\r\n";
    // A name already in the list shows that a refused file leaves the caller's list as it was,
    // neither emptied nor added to.
    host::StringList names{L"kept"};
    EXPECT_FALSE(kxxref::ReadGroupLayerFile(other, names));
    EXPECT_EQ(names, host::StringList{L"kept"});
    LayerSetModel model = Owner();
    Run(model, [&](CXrefGroupLayerEdit& dialog) {
        ChooseFile(other);
        Do(dialog, edit::kImport);
        EXPECT_EQ(Rows(dialog), (std::vector<std::wstring>{L"WALL", L"DOOR"}));
    });
    EXPECT_NE(Printed().find("グループレイヤ情報ファイル読込失敗"), std::string::npos) << Printed();
}

TEST_F(GroupEditDialog, HeaderClicksSortDescendingThenAscending)
{
    LayerSetModel model = Owner();
    Run(model, [&](CXrefGroupLayerEdit& dialog) {
        // Stands in for a click on the header: the list would send its parent this notification.
        // Send returns only after the dialog has handled it, so a local structure is enough, and
        // it serves for both clicks.
        host::ListViewNotify click{
            .header = {.from = List(dialog).Handle(), .code = host::notify::kListColumnClick}};
        (void)host::Send(dialog.Handle(), host::msg::kNotify, 0, host::LParamFromPointer(&click));
        // WALL before DOOR is already descending order, so the rows look unchanged after the first
        // click; the second turns them round.
        EXPECT_EQ(Rows(dialog), (std::vector<std::wstring>{L"WALL", L"DOOR"}));
        (void)host::Send(dialog.Handle(), host::msg::kNotify, 0, host::LParamFromPointer(&click));
        EXPECT_EQ(Rows(dialog), (std::vector<std::wstring>{L"DOOR", L"WALL"}));
    });
}

TEST_F(GroupEditDialog, ARenameWantsOneRowAndANonEmptyName)
{
    LayerSetModel model = Owner();
    Run(model, [&](CXrefGroupLayerEdit& dialog) {
        Select(dialog, {0, 1});
        host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
        Do(dialog, edit::kRename);
        // Two selected rows bring only this message. No answer for a name box has been queued, as
        // none is to open.
        EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kSeveralLayersRenameMessage});
        Select(dialog, {1});
        namespace input = kxxref::input_ids;
        // Queues what the user would do in the name box, in order: type the name, then press OK.
        // Both must be waiting before the rename is pressed, since the box runs inside that press.
        const auto answer = [](const std::wstring& name) {
            host::InputQueue::Get().Push(host::UiAction{.windowId = input::kResource,
                                                        .controlId = input::kName,
                                                        .verb = host::UiVerb::Set,
                                                        .value = name});
            host::InputQueue::Get().Push(
                host::UiAction{.windowId = input::kResource, .controlId = input::kOk});
        };
        answer(L"");
        Do(dialog, edit::kRename);
        EXPECT_EQ(Rows(dialog), (std::vector<std::wstring>{L"WALL", L"DOOR"})) << "empty refused";
        answer(L"DOOR2");
        Do(dialog, edit::kRename);
        EXPECT_EQ(Rows(dialog), (std::vector<std::wstring>{L"WALL", L"DOOR2"}));
    });
    // The renamed row keeps its place and its flag 0. G's entries are saved at the end of the
    // model and DOOR2 is the last row, so it is the last entry.
    EXPECT_EQ(Entries(model).back(), (Entry{L"G", L"DOOR2", 0}));
}

}  // namespace
