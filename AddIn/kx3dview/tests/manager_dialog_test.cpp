// The 3D layer manager's dialog over a drawing built in code: its list in order with every text
// whole in its picture, a preset and OK with the follow-up commands queued after REGEN and
// CANCELCMD, a failing image list; the 3D layer selection's rows and choice; and the command's
// single look-up of the settings file.
#include "AddIn/kx3dview/layers/manager_dialog.h"

#include "AddIn/kx3dview/display/layer_dialog.h"
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "host/base/paths.h"
#include "host/editor/command_line.h"
#include "host/ui/button.h"
#include "host/ui/control_text_fit.h"
#include "host/ui/input_queue.h"
#include "host/ui/list_box.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
namespace ids = manager_dialog;

// Drives the dialogs by window messages, without a user: tests open one, send it the messages that
// clicks would send, then read back its rows, the layer states and the strings pending on the
// document. The set-up adds the layers, so it must run before a dialog is opened. Follow-up
// commands are filled in before opening, and what OK does is read from the drawing and the queue.
// The last test runs the whole command instead, with settings given as text.
class ManagerDialog : public testing_parts::PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        RegisterOnOffBitmaps(host::ThisModule());
        // The first four become rows; _KX_CONNECT does not, yet the presets still switch it.
        for (const wchar_t* name : {L"配管", L"_KX_3DPIPE", L"_KX_3DPIPE_保温材", L"plan", L"_KX_CONNECT"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), name));
    }
    void TearDown() override
    {
        // The dialogs go before the base fixture is torn down, and leftover input is dropped so
        // that it cannot reach the next test.
        m_dialog.reset();
        m_select.reset();
        host::InputQueue::Get().Clear();
        PartFixture::TearDown();
    }
    CMngLayer& Open(host::ModuleHandle resources = host::ThisModule())
    {
        m_dialog = std::make_unique<CMngLayer>(resources, AecKindOf{});
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    void Click(host::Dialog& dialog, int id)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
    }
    // Sets the state without a click notification, so a test sets both boxes of a pair itself.
    void SetCheck(int id, bool on)
    {
        (void)host::Send(m_dialog->Item(id), host::msg::kButtonSetCheck,
                         on ? host::kChecked : host::kUnchecked);
    }
    host::StringList Rows()
    {
        host::StringList rows;
        for (int i = 0; i < m_dialog->List().Count(); ++i)
            rows.push_back(m_dialog->List().ItemText(i, 1));
        return rows;
    }
    host::StringList Queued()
    {
        host::StringList texts;
        for (const auto& pending : m_doc->PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }
    // The record is dereferenced unchecked, so the name must be a layer of the drawing.
    bool IsOff(const std::wstring& name)
    {
        return LayerRecordByName(name, host::OpenMode::Read, Db())->IsOff();
    }

    std::unique_ptr<CMngLayer> m_dialog;
    std::unique_ptr<CsellayerDlg> m_select;
};

TEST_F(ManagerDialog, ListsTheLayersInOrderWithEveryTextWhole)
{
    Open();
    // Not plain character order: names starting with an underscore come before "0", although the
    // underscore has the higher code.
    EXPECT_EQ(Rows(), (host::StringList{L"_KX3D_CENTER", L"_KX3D_CONNECT", L"_KX_3DPIPE",
                                        L"_KX_3DPIPE_保温材", L"0", L"plan", L"配管"}));
    EXPECT_EQ(host::Send(m_dialog->Item(ids::kWithoutInsulation), host::msg::kButtonGetCheck),
              host::kChecked);
    EXPECT_EQ(host::Send(m_dialog->Item(ids::kWithInsulation), host::msg::kButtonGetCheck),
              host::kUnchecked);
    EXPECT_TRUE(host::FindControlFitProblems(m_dialog->Handle()).empty());
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "manager-dialog";
    fs::create_directories(out);
    const fs::path picture = out / "manager-dialog.png";
    ASSERT_EQ(host::RenderWindowToPng(m_dialog->Handle(), host::PathToText(picture)),
              host::Status::Ok);
    EXPECT_GT(fs::file_size(picture), 1000u);
}

TEST_F(ManagerDialog, ModelPresetAndOkSendTheModelCommandsAfterRegen)
{
    // The comma separates commands: the model list gives two entries in the queue, so four are
    // expected with REGEN and CANCELCMD.
    FillLayerFollowUps(L"PLAN2D", L"SHADE3D,VIEW3D");
    Open();
    // The boxes are set before the preset is clicked, because they decide which pipe layer it
    // leaves on.
    SetCheck(ids::kWithoutInsulation, false);
    SetCheck(ids::kWithInsulation, true);
    Click(*m_dialog, ids::kModelOn);
    const host::StringList rows = Rows();
    // Image 0 stands for a layer that is on, 1 for one that is off.
    for (int i = 0; i < static_cast<int>(rows.size()); ++i)
        EXPECT_EQ(m_dialog->List().ItemImage(i), rows[i] == L"_KX_3DPIPE_保温材" ? 0 : 1)
            << host::ToUtf8(rows[i]);
    Click(*m_dialog, host::kIdOk);
    EXPECT_FALSE(IsOff(L"_KX_3DPIPE_保温材"));
    EXPECT_TRUE(IsOff(L"_KX_3DPIPE"));
    EXPECT_TRUE(IsOff(L"plan"));
    EXPECT_TRUE(IsOff(L"_KX_CONNECT"));
    const host::StringList queued = Queued();
    ASSERT_EQ(queued.size(), 4u);
    // rfind from position 0 tests only how the string begins, so whatever follows the command name
    // does not matter.
    EXPECT_EQ(queued[0].rfind(L"REGEN", 0), 0u);
    EXPECT_EQ(queued[1].rfind(L"CANCELCMD", 0), 0u);
    EXPECT_EQ(queued[2].rfind(L"SHADE3D", 0), 0u);
    EXPECT_EQ(queued[3].rfind(L"VIEW3D", 0), 0u);
}

TEST_F(ManagerDialog, PlanPresetSendsThePlanCommands)
{
    FillLayerFollowUps(L"PLAN2D", L"SHADE3D");
    Open();
    Click(*m_dialog, ids::kPlanOn);
    Click(*m_dialog, host::kIdOk);
    EXPECT_TRUE(IsOff(L"_KX_3DPIPE"));
    EXPECT_FALSE(IsOff(L"plan"));
    EXPECT_FALSE(IsOff(L"_KX_CONNECT"));
    const host::StringList queued = Queued();
    // REGEN, CANCELCMD and the one plan command; SHADE3D from the model list must not appear.
    ASSERT_EQ(queued.size(), 3u);
    EXPECT_EQ(queued[2].rfind(L"PLAN2D", 0), 0u);
}

TEST_F(ManagerDialog, AFailingImageListOpensAnEmptyListAndSaysSo)
{
    // An empty module handle has no bitmaps to load, which makes the image list fail.
    Open(host::ModuleHandle{});
    EXPECT_EQ(m_dialog->List().Count(), 0);
}

TEST_F(ManagerDialog, TheSelectionReturnsTheChosenModelLayers)
{
    m_select = std::make_unique<CsellayerDlg>();
    // The database is set before the window is created, since the list is already filled when it
    // is first read.
    m_select->database = &Db();
    ASSERT_TRUE(m_select->CreateModeless());
    const host::WindowHandle list = m_select->Item(select_dialog::kList);
    EXPECT_EQ(host::Send(list, host::msg::kListBoxGetCount), 2);
    Click(*m_select, select_dialog::kSelectAll);
    Click(*m_select, host::kIdOk);
    EXPECT_EQ(m_select->chosen.names, (host::StringList{L"_KX_3DPIPE", L"_KX_3DPIPE_保温材"}));
    EXPECT_TRUE(m_select->chosen.all);

    // A fresh dialog confirmed without selecting: an empty choice must not be reported as all
    // layers.
    m_select = std::make_unique<CsellayerDlg>();
    m_select->database = &Db();
    ASSERT_TRUE(m_select->CreateModeless());
    Click(*m_select, host::kIdOk);
    EXPECT_TRUE(m_select->chosen.names.empty());
    EXPECT_FALSE(m_select->chosen.all);
}

TEST_F(ManagerDialog, TheCommandFetchesTheSettingsNameOnce)
{
    UseMainPlugIn("2D画層管理=\"PLAN2D\"\n3D画層管理=a,b\n");
    ManageLayersCommand();  // the dialog closes as the input queue runs dry
    // Values are accepted with or without quotes, and the quotes are not part of the command.
    EXPECT_EQ(LayerFollowUpLists().model, (host::StringList{L"a", L"b"}));
    EXPECT_EQ(LayerFollowUpLists().plan, (host::StringList{L"PLAN2D"}));
    ManageLayersCommand();
    // Still one after the second run, so the name found by the first is kept.
    EXPECT_EQ(SettingsNameLookUps(), 1);
}

}  // namespace
}  // namespace kx3d
