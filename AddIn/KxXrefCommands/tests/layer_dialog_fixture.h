// The layer-set dialog's cases: a layer-set file of three sets and three groups written as the
// default file, the dialog opened by its command, and the user's clicks on its lists.
#pragma once

#include "AddIn/KxXrefCommands/layerdialog/layer_set_dialog.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_lists.h"
#include "AddIn/KxXrefCommands/layersets/layer_set_file.h"
#include "AddIn/KxXrefCommands/tests/xref_fixture.h"
#include "AddIn/KxXrefCommands/ui/name_input_dialog.h"

#include "host/ui/header_bar.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kxxref_test {

namespace layer_ids = kxxref::layer_dialog_ids;

// Sets A, B, C; groups G1 (A/B, red), G2 (B, 255,128,0) and G3 (none, white, Style1).
inline kxxref::LayerSetModel ThreeSets()
{
    kxxref::LayerSetModel model;
    model.sets = {{.name = L"A"}, {.name = L"B"}, {.name = L"C"}};
    model.groups = {{.setList = L"A/B", .name = L"G1", .colorName = L"red", .red = 255},
                    {.setList = L"B", .name = L"G2", .colorName = L"30", .red = 255, .green = 128},
                    {.setList = L"",
                     .name = L"G3",
                     .colorName = L"white",
                     .red = 255,
                     .green = 255,
                     .blue = 255,
                     .plotStyleName = L"Style1"}};
    model.entries = {{.groupName = L"G1", .layerName = L"WALL", .displayFlag = 1}};
    return model;
}

class LayerDialogFixture : public XrefFixture {
protected:
    void SetUp() override
    {
        XrefFixture::SetUp();
        LoadTarvo();
        host::Transcript::Get().Clear();
    }
    fs::path DefaultFile() const { return LayerFolder() / fs::u8path("画層表示.csv"); }
    void WriteDefault(const kxxref::LayerSetModel& model) const
    {
        ASSERT_EQ(kxxref::WriteLayerSetFile(DefaultFile(), model), host::Status::Ok);
    }
    static CXrefGroupLayer& Open()
    {
        kxxref::XrefGroupLayer_Command();
        CXrefGroupLayer* dialog = kxxref::LayerSetDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static host::ListView& List(CXrefGroupLayer& dialog, int id)
    {
        return *dynamic_cast<host::ListView*>(host::Window::FromHandle(dialog.Item(id)));
    }
    static host::ListView& Sets(CXrefGroupLayer& dialog) { return List(dialog, layer_ids::kSets); }
    static host::ListView& Groups(CXrefGroupLayer& dialog)
    {
        return List(dialog, layer_ids::kGroups);
    }
    static std::wstring Caption(CXrefGroupLayer& dialog)
    {
        return dialog.Item(layer_ids::kSetNewOrRename).Text();
    }
    // A left click on the set list's row (-1: below the rows), Ctrl held when asked.
    static void ClickSet(CXrefGroupLayer& dialog, int row, bool ctrl = false)
    {
        host::ListView& sets = Sets(dialog);
        host::PointPx at{20, sets.Handle().ClientRect().bottom - 4};
        if (row >= 0)
            at.y = (sets.ItemRect(row)->top + sets.ItemRect(row)->bottom) / 2;
        (void)host::Send(sets.Handle(), host::msg::kLeftButtonDown, ctrl ? 0x9 : 0x1,
                         host::MakeLParam(at.x, at.y));
        (void)host::Send(sets.Handle(), host::msg::kLeftButtonUp, 0, host::MakeLParam(at.x, at.y));
    }
    // A click on the first column's title of the list, as the list tells its dialog.
    static void ClickHeader(CXrefGroupLayer& dialog, host::ListView& list)
    {
        host::ListViewNotify click{.header = {.from = list.Handle(),
                                              .id = static_cast<std::uintptr_t>(list.Handle().Id()),
                                              .code = host::notify::kListColumnClick},
                                   .subItem = 0};
        (void)host::Send(dialog.Handle(), host::msg::kNotify, 0, host::LParamFromPointer(&click));
    }
    static std::vector<bool> Ticks(CXrefGroupLayer& dialog)
    {
        std::vector<bool> ticks;
        for (int row = 0; row < Groups(dialog).Count(); ++row)
            ticks.push_back(Groups(dialog).IsChecked(row));
        return ticks;
    }
    static std::vector<std::wstring> Texts(const host::ListView& list)
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < list.Count(); ++row)
            texts.push_back(list.ItemText(row));
        return texts;
    }
    static std::wstring SetListOf(CXrefGroupLayer& dialog, const wchar_t* group)
    {
        for (const XrefLayerGroup& g : dialog.Model().groups)
            if (g.name == group)
                return g.setList;
        return L"?";
    }
    // Clicks the button of the dialog.
    static void Press(CXrefGroupLayer& dialog, int button)
    {
        EXPECT_TRUE(dialog.ApplyAction(
            host::UiAction{.windowId = layer_ids::kResource, .controlId = button}));
    }
    // Queues the name the next name-input dialog is given and confirmed with.
    static void AnswerName(const std::wstring& name)
    {
        namespace input = kxxref::input_ids;
        host::InputQueue::Get().Push(host::UiAction{.windowId = input::kResource,
                                                    .controlId = input::kName,
                                                    .verb = host::UiVerb::Set,
                                                    .value = name});
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = input::kResource, .controlId = input::kOk});
    }
};

}  // namespace kxxref_test
