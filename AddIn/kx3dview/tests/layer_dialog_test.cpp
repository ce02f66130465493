// The 3D layer dialog: layer kinds by name, the list filled and marked from the window's lists,
// the group buttons and clicks, Cancel and OK, a failing image list, the dialog's picture with
// every text whole, and the dialog run from the display window over the fixture model.
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/display/display_window.h"
#include "AddIn/kx3dview/display/layer_dialog.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/tests/display_fixture.h"

#include "host/base/paths.h"
#include "host/ui/control_text_fit.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

namespace kx3d {
namespace {

namespace layer_ids = layer_dialog;
namespace fs = std::filesystem;

TEST(LayerKinds, InsulationAndBareLayersByName)
{
    struct Case {
        const wchar_t* name;
        bool insulation;
        bool bare;
    };
    const Case cases[] = {
        {L"_KX_3D4A1_保温材", true, false}, {L"_KX_3D4A1", false, true},
        {L"x_KX_3D", false, false},         {L"x_KX_3D4A1_保温材", false, false},
        {L"_KX_3D_保温材", true, false},    {L"DUCT_保温材", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(c.name)));
        EXPECT_EQ(IsInsulationLayer(c.name), c.insulation);
        EXPECT_EQ(IsBareLayer(c.name), c.bare);
    }
}

class LayerDialogTest : public ::testing::Test {
public:
    void SetUp() override
    {
        ResetProcessState();
        Env().layers3d = {L"_KX_3D"};
        RegisterOnOffBitmaps(host::ThisModule());
    }
    void TearDown() override
    {
        m_dialog.reset();
        host::InputQueue::Get().Clear();
        ResetProcessState();
    }
    Ckx3dlayer& Open(host::ModuleHandle resources = host::ThisModule())
    {
        m_dialog = std::make_unique<Ckx3dlayer>(&m_layers, &m_off, resources);
        EXPECT_TRUE(m_dialog->CreateModeless());
        return *m_dialog;
    }
    void Click(int id)
    {
        (void)host::Send(m_dialog->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
    }
    void ClickItem(int item)
    {
        host::ListViewNotify click;
        click.header = {m_dialog->Item(layer_ids::kList), static_cast<std::uintptr_t>(layer_ids::kList),
                        host::notify::kClick};
        click.item = item;
        (void)host::Send(m_dialog->Handle(), host::msg::kNotify, 0, host::LParamFromPointer(&click));
    }
    // The image of each listed layer, by name.
    std::map<std::wstring, int> Images()
    {
        std::map<std::wstring, int> images;
        host::ListView& list = m_dialog->List();
        for (int i = 0; i < list.Count(); ++i)
            images[list.ItemText(i, 1)] = list.ItemImage(i);
        return images;
    }
    bool Shown(int id) const { return m_dialog->Item(id).IsVisible(); }

protected:
    host::StringList m_layers{L"_KX_3DDUCT", L"_KX_3DDUCT_保温材", L"_KX_3DPIPE", L"x_KX_3D",
                              L"_KX_3DPIPE_保温材"};
    host::StringList m_off{L"_KX_3DPIPE", L"_KX_3DPIPE_保温材"};
    std::unique_ptr<Ckx3dlayer> m_dialog;
};

TEST_F(LayerDialogTest, ListsThe3dLayersMarkedByTheOffList)
{
    Open();
    const std::map<std::wstring, int> expected{{L"_KX_3DDUCT", 0},
                                               {L"_KX_3DDUCT_保温材", 0},
                                               {L"_KX_3DPIPE", 1},
                                               {L"_KX_3DPIPE_保温材", 1}};
    EXPECT_EQ(Images(), expected);
    EXPECT_EQ(m_dialog->List().ColumnCount(), 2);
    EXPECT_EQ(m_dialog->List().Column(0)->text, L"表示");
    EXPECT_EQ(m_dialog->List().Column(1)->text, L"画層名称");
    for (int id : {layer_ids::kBareLabel, layer_ids::kBareAllOn, layer_ids::kBareAllOff, layer_ids::kInsulatedLabel,
                   layer_ids::kInsulatedAllOn, layer_ids::kInsulatedAllOff})
        EXPECT_TRUE(Shown(id)) << id;
}

TEST_F(LayerDialogTest, GroupButtonsAndClicksSwitchTheirLayers)
{
    Open();
    struct Step {
        const char* what;
        int button;  // or -1: a click on item 0 ("_KX_3DDUCT")
        std::map<std::wstring, int> expected;
    };
    const Step steps[] = {
        {"bare all off", layer_ids::kBareAllOff,
         {{L"_KX_3DDUCT", 1}, {L"_KX_3DDUCT_保温材", 0}, {L"_KX_3DPIPE", 1}, {L"_KX_3DPIPE_保温材", 1}}},
        {"insulated all on", layer_ids::kInsulatedAllOn,
         {{L"_KX_3DDUCT", 1}, {L"_KX_3DDUCT_保温材", 0}, {L"_KX_3DPIPE", 1}, {L"_KX_3DPIPE_保温材", 0}}},
        {"bare all on", layer_ids::kBareAllOn,
         {{L"_KX_3DDUCT", 0}, {L"_KX_3DDUCT_保温材", 0}, {L"_KX_3DPIPE", 0}, {L"_KX_3DPIPE_保温材", 0}}},
        {"insulated all off", layer_ids::kInsulatedAllOff,
         {{L"_KX_3DDUCT", 0}, {L"_KX_3DDUCT_保温材", 1}, {L"_KX_3DPIPE", 0}, {L"_KX_3DPIPE_保温材", 1}}},
        {"a click on the first layer", -1,
         {{L"_KX_3DDUCT", 1}, {L"_KX_3DDUCT_保温材", 1}, {L"_KX_3DPIPE", 0}, {L"_KX_3DPIPE_保温材", 1}}},
        {"and again", -1,
         {{L"_KX_3DDUCT", 0}, {L"_KX_3DDUCT_保温材", 1}, {L"_KX_3DPIPE", 0}, {L"_KX_3DPIPE_保温材", 1}}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.button < 0)
            ClickItem(0);
        else
            Click(step.button);
        EXPECT_EQ(Images(), step.expected);
    }
    EXPECT_EQ(m_dialog->List().SelectedCount(), 0);
}

TEST_F(LayerDialogTest, NoItemStaysSelectedOrFocused)
{
    Open();
    host::ListView& list = m_dialog->List();
    ASSERT_TRUE(list.SetItemState(1, host::kListStateSelected | host::kListStateFocused,
                                  host::kListStateSelected | host::kListStateFocused));
    EXPECT_EQ(list.SelectedCount(), 0);
    EXPECT_EQ(list.ItemState(1, host::kListStateSelected | host::kListStateFocused), 0u);
    EXPECT_EQ(list.ItemImage(1), 0);  // selecting switches nothing
}

TEST_F(LayerDialogTest, CancelKeepsTheOffListAndOkReplacesIt)
{
    const host::StringList before = m_off;
    Open();
    Click(layer_ids::kBareAllOff);
    Click(host::kIdCancel);
    EXPECT_EQ(m_off, before);

    Open();
    Click(layer_ids::kBareAllOff);
    Click(layer_ids::kInsulatedAllOn);
    Click(host::kIdOk);
    EXPECT_EQ(m_off, (host::StringList{L"_KX_3DDUCT", L"_KX_3DPIPE"}));
}

TEST_F(LayerDialogTest, WithoutInsulationLayersTheGroupsAreHidden)
{
    m_layers = {L"_KX_3DDUCT", L"_KX_3DPIPE"};
    Open();
    for (int id : {layer_ids::kBareLabel, layer_ids::kBareAllOn, layer_ids::kBareAllOff, layer_ids::kInsulatedLabel,
                   layer_ids::kInsulatedAllOn, layer_ids::kInsulatedAllOff})
        EXPECT_FALSE(Shown(id)) << id;
    EXPECT_TRUE(Shown(layer_ids::kList));
    EXPECT_TRUE(Shown(host::kIdOk));
}

TEST_F(LayerDialogTest, AFailingImageListGivesAnEmptyListAndOkEmptiesTheOffList)
{
    // A module without the two bitmaps.
    EXPECT_EQ(makeOnOffImageList(host::ModuleHandle{}), nullptr);
    auto images = makeOnOffImageList(host::ThisModule());
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(images->Count(), 2);
    Open(host::ModuleHandle{});
    EXPECT_EQ(m_dialog->List().Count(), 0);
    Click(host::kIdOk);
    EXPECT_TRUE(m_off.empty());
}

TEST_F(LayerDialogTest, ThePictureShowsEveryTextWhole)
{
    Open();
    EXPECT_TRUE(host::FindControlFitProblems(m_dialog->Handle()).empty());
    const fs::path out = fs::path(KX_TEST_OUTPUT_DIR) / "layer-dialog";
    fs::create_directories(out);
    const fs::path picture = out / "layer-dialog.png";
    ASSERT_EQ(host::RenderWindowToPng(m_dialog->Handle(), host::PathToText(picture)),
              host::Status::Ok);
    EXPECT_GT(fs::file_size(picture), 1000u);
}

TEST_F(LayerDialogTest, TheWindowAppliesTheOffListOfOk)
{
    host::Database db = host::Database::CreateDefault();
    display_fixture::BuildDisplayModel(db);
    const host::ObjectId insulation = display_fixture::AddBlock(db, L"_KX_3D2B_H");
    display_fixture::AddToBlock(insulation, display_fixture::CylinderAt(0, 0, 0, 200, 1200));
    const host::ObjectId insulated =
        display_fixture::Reference(db, insulation, L"_KX_3D_PIPE_保温材", {2200, 200, 0});
    Ckx3ddisp window;
    window.OnInitialUpdate();
    window.OnSize(320, 240);
    window.BindDatabase(&db);
    ASSERT_GE(window.Scene().indexOf(insulated), 0);

    // Cancel (the queue runs dry): nothing applied.
    EXPECT_EQ(RunLayerDialog(window, host::ThisModule()), host::kIdCancel);
    EXPECT_TRUE(window.Scene().hiddenLayers().empty());

    host::UiAction allOff;
    allOff.windowId = layer_ids::kResource;
    allOff.controlId = layer_ids::kInsulatedAllOff;
    host::UiAction ok;
    ok.windowId = layer_ids::kResource;
    ok.verb = host::UiVerb::Close;
    ok.value = host::kIdOk;
    host::InputQueue::Get().Push(allOff);
    host::InputQueue::Get().Push(ok);
    EXPECT_EQ(RunLayerDialog(window, host::ThisModule()), host::kIdOk);
    EXPECT_EQ(window.Scene().hiddenLayers(), host::StringList{L"_KX_3D_PIPE_保温材"});
    const auto& entries = window.Scene().entries();
    for (const auto& entry : entries)
        for (const auto& copy : entry.copies)
            EXPECT_EQ(window.View()->Holds(copy.get()), entry.source != insulated);
}

}  // namespace
}  // namespace kx3d
