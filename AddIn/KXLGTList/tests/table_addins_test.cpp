// KXLGTList.arx and KXEQPList.arx loaded beside the real Tarvo.arx: their load and unload, their
// commands' messages, the one dialog, and a table placed through the dialog and the drag.
#include "AddIn/KXLGTList/tests/symbol_table_fixture.h"

#include "host/editor/command_loop.h"
#include "host/ui/dialog.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/transcript.h"

namespace {

namespace fs = std::filesystem;
using symboltable_test::Symbol;
using symboltable_test::SymbolTableTest;

// Drives both table plug-ins as a user would, through commands, picks and dialog clicks, and
// checks what they leave in the host. A test loads the modules, places symbols, pushes input
// events and then runs a command, which takes those events in order. Results are read back from
// the message boxes, the list of modeless dialogs, the printed text and the drawing. Input is
// normally queued before the command or click that consumes it, because that call runs to its end
// before it returns.
class TableAddIns : public SymbolTableTest {
protected:
    // The main module has to come first: both add-ins refuse to load while it is absent.
    void LoadBoth()
    {
        LoadTarvo();
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KXLGTList")));
        ASSERT_TRUE(LoadAddIn(kxaddin_test::AddInModule("KXEQPList")));
    }
    // Gives the first match, or null when none is open. Tests look the dialog up again after each
    // action, since placing a table or unloading a plug-in can close it.
    static host::Dialog* DialogCaptioned(const wchar_t* caption)
    {
        for (host::Dialog* dialog : host::ModelessDialogs())
            if (dialog->Template().caption == caption)
                return dialog;
        return nullptr;
    }
    // Counts matches so that a second dialog with the same caption shows up, which a plain lookup
    // would hide.
    static int DialogsCaptioned(const wchar_t* caption)
    {
        int count = 0;
        for (host::Dialog* dialog : host::ModelessDialogs())
            count += dialog->Template().caption == caption ? 1 : 0;
        return count;
    }
    static host::UiAction Click(const wchar_t* caption, int controlId)
    {
        host::UiAction action;
        action.windowCaption = caption;
        action.controlId = controlId;
        return action;
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

TEST_F(TableAddIns, RefuseToLoadWithoutTheSettingsQuery)
{
    EXPECT_FALSE(LoadAddIn(kxaddin_test::AddInModule("KXLGTList"))) << "no Tarvo.arx";
    auto main = host::LoadModule(KX_NO_SETTINGS_MAIN_PATH);
    ASSERT_TRUE(main) << host::ToUtf8(main.error().message);
    // A main module is loaded now, so its mere presence is not enough for the add-ins to load.
    EXPECT_FALSE(LoadAddIn(kxaddin_test::AddInModule("KXLGTList")));
    EXPECT_FALSE(LoadAddIn(kxaddin_test::AddInModule("KXEQPList")));
    // A refused load must not leave a command behind.
    EXPECT_FALSE(host::CommandStack::Get().Find(L"KX_LGTLIST"));
    (void)host::UnloadModule(*main);
}

TEST_F(TableAddIns, RegisterTheirCommandsAndRemoveOnlyThemAtTheUnload)
{
    LoadBoth();
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KXLGTList"),
              (std::vector<std::wstring>{L"KX_LGTLIST"}));
    EXPECT_EQ(kxaddin_test::CommandsOfModule("KXEQPList"),
              (std::vector<std::wstring>{L"KX_EQPLIST", L"KX_MAKEEQP"}));
    Place({.name = L"DL"});
    // Enter without a pick makes the command take the symbols of the whole drawing.
    Queue(host::EnterKey{});
    (void)Run(L"KX_LGTLIST");
    // The dialog has to be open here, or finding none after the unload would prove nothing.
    ASSERT_NE(DialogCaptioned(L"電気シンボル表作成"), nullptr);
    ASSERT_EQ(host::UnloadPlugIn(L"KXLGTList.arx"), host::Status::Ok);
    ASSERT_EQ(host::UnloadPlugIn(L"KXEQPList.arx"), host::Status::Ok);
    EXPECT_EQ(DialogCaptioned(L"電気シンボル表作成"), nullptr) << "the unload closes it";
    for (const wchar_t* name : {L"KX_LGTLIST", L"KX_EQPLIST", L"KX_MAKEEQP"})
        EXPECT_FALSE(host::CommandStack::Get().Find(name)) << host::ToUtf8(name);
    EXPECT_TRUE(host::CommandStack::Get().Find(L"KX_LIGTH_NUM")) << "the main plug-in's stay";
}

TEST_F(TableAddIns, TellTheUserWhenThereIsNothingToList)
{
    LoadBoth();
    std::vector<std::wstring> boxes;
    // Gathers the boxes of all four runs in order, so one comparison at the end covers them: the
    // Esc run adds none and the other three add one each.
    auto run = [&](const wchar_t* command) {
        (void)Run(command);  // clears the transcript first
        for (const std::wstring& box : Boxes())
            boxes.push_back(box);
    };
    Queue(host::EscapeKey{});
    run(L"KX_LGTLIST");
    EXPECT_TRUE(boxes.empty()) << "Esc ends without a message";
    Queue(host::EnterKey{});
    run(L"KX_LGTLIST");
    // P020 is not an electrical symbol, so the selection is not empty yet yields no row, which
    // gives the second message instead of the first.
    const host::ObjectId fixture = Place({.s502 = L"P020", .name = L"便器"});
    Queue(host::PickByHandle{{fixture.GetHandle().ToText()}});
    Queue(host::EnterKey{});
    run(L"KX_LGTLIST");
    const host::ObjectId lamp = Place({.name = L"DL"});
    Queue(host::PickByHandle{{lamp.GetHandle().ToText()}});
    Queue(host::EnterKey{});
    run(L"KX_EQPLIST");
    EXPECT_EQ(boxes, (std::vector<std::wstring>{L"電気シンボルが図面内にありません。  ",
                                                L"電気シンボルを選択して下さい。  ",
                                                L"衛生器具を選択して下さい。  "}));
    EXPECT_EQ(DialogsCaptioned(L"電気シンボル表作成"), 0);
}

TEST_F(TableAddIns, KeepOneDialogAndPlaceTheElectricalTableFromIt)
{
    LoadBoth();
    // The names are placed unsorted so that C, A, B in the file proves table order, not
    // alphabetical order.
    for (const wchar_t* name : {L"C", L"A", L"B"})
        Place({.name = name});
    Queue(host::EnterKey{});
    (void)Run(L"KX_LGTLIST");
    // The dialog is still open from the first run, so this run must not add another.
    Queue(host::EnterKey{});
    (void)Run(L"KX_LGTLIST");
    EXPECT_EQ(DialogsCaptioned(L"電気シンボル表作成"), 1);
    // A cancelled drag shows the dialog again and still writes the row order file.
    Queue(host::EscapeKey{});
    ASSERT_EQ(host::ActOnModelessDialog(Click(L"電気シンボル表作成", 200)), host::Status::Ok);
    ASSERT_NE(DialogCaptioned(L"電気シンボル表作成"), nullptr);
    EXPECT_TRUE(DialogCaptioned(L"電気シンボル表作成")->Handle().IsVisible());
    EXPECT_TRUE(Tables().empty());
    ASSERT_TRUE(fs::exists(RowOrderFile()));
    // Placed: the table is drawn and the dialog closes.
    Queue(host::CursorMove{{500, 500, 0}});
    Queue(host::PickAtPoint{{500, 500, 0}, std::nullopt});
    ASSERT_EQ(host::ActOnModelessDialog(Click(L"電気シンボル表作成", 200)), host::Status::Ok);
    EXPECT_EQ(Tables().size(), 1u);
    EXPECT_EQ(DialogsCaptioned(L"電気シンボル表作成"), 0);
    std::ifstream in(RowOrderFile(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes, "C\r\nA\r\nB\r\n");
}

TEST_F(TableAddIns, TheSanitaryTableIsPlacedByItsSecondCommand)
{
    LoadBoth();
    (void)Run(L"KX_MAKEEQP");
    EXPECT_EQ(Printed().find("配置点"), std::string::npos) << "no dialog: no prompt";
    Place({.s502 = L"P020", .category = L"衛生", .name = L"洗面器"});
    Queue(host::EnterKey{});
    (void)Run(L"KX_EQPLIST");
    ASSERT_NE(DialogCaptioned(L"衛生器具表作成"), nullptr);
    // Unlike the electrical dialog, this click does not take the point itself. The events queued
    // after it are consumed when the command prompt runs.
    ASSERT_EQ(host::ActOnModelessDialog(Click(L"衛生器具表作成", 200)), host::Status::Ok);
    Queue(host::CursorMove{{0, 0, 0}});
    Queue(host::PickAtPoint{{0, 0, 0}, std::nullopt});
    (void)host::RunCommandPromptUntilIdle();
    EXPECT_EQ(Tables().size(), 1u);
    EXPECT_EQ(DialogsCaptioned(L"衛生器具表作成"), 0);
}

}  // namespace
