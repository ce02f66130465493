// The layer-set dialog's list routines on lists of their own, the row data texts, the stored
// extraction layers and the file the dialog opens on.
#include "AddIn/KxXrefCommands/layerdialog/layer_set_lists.h"

#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_opening.h"
#include "AddIn/KxXrefCommands/layersets/layer_set_file.h"
#include "AddIn/KxXrefCommands/tests/xref_fixture.h"

#include "host/ui/controls.h"
#include "host/ui/list_view.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

namespace {

using kxxref::LayerSetModel;
using kxxref_test::XrefFixture;

// Gives each case an owner window on top of the shared drawing fixture, and MakeList puts bare
// list views into it. The list routines can so be tested without the dialog: they get the lists
// and a LayerSetModel, and the cases check row texts, row data and the changed model.
class LayerSetLists : public XrefFixture {
protected:
    void SetUp() override
    {
        XrefFixture::SetUp();
        LoadTarvo();
        // Drops what the loading wrote, so the transcript starts empty for the case.
        host::Transcript::Get().Clear();
        ASSERT_TRUE(m_owner.Create(
            {.text = L"画層表示管理",
             .style = host::style::kPopup | host::style::kVisible | host::style::kCaption,
             .rect = {100, 100, 500, 400}}));
    }
    // Undoes SetUp in reverse: the window goes before the base fixture is torn down.
    void TearDown() override
    {
        (void)m_owner.Handle().Destroy();
        XrefFixture::TearDown();
    }
    // A report list of the case's own in a window of its own.
    void MakeList(host::ListView& list, bool checkBoxes)
    {
        // The control id counts up from the children already there: 300 for the first list, 301
        // for the second. A failed ASSERT here leaves this helper but does not stop the calling
        // case.
        ASSERT_TRUE(list.Bind(host::NewWindow(
            {.className = std::wstring(host::kListViewClass),
             .style = host::style::kChild | host::style::kVisible | host::style::kListViewReport,
             .rect = {10, 10, 390, 250},
             .parent = m_owner.Handle(),
             .id = 300 + static_cast<int>(m_owner.Handle().Children().size())})));
        if (checkBoxes)
            (void)list.SetExtendedStyle(host::style::kListViewExCheckBoxes);
        (void)list.InsertColumn(0, L"", 80);
    }
    static std::vector<std::wstring> Texts(const host::ListView& list)
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < list.Count(); ++row)
            texts.push_back(list.ItemText(row));
        return texts;
    }
    // Built without DefaultLayerSetFile, so the opening test also checks that the dialog looks in
    // this place.
    fs::path DefaultFile() const { return LayerFolder() / fs::u8path("画層表示.csv"); }

    host::Window m_owner;
};

TEST_F(LayerSetLists, SetsTheListLacksGoInAtTheirPlace)
{
    host::ListView sets;
    MakeList(sets, false);
    // The list starts with the middle name. Filling must put "A" before it, "C" after it, add no
    // second "B" and skip the set with an empty name.
    ASSERT_EQ(sets.InsertItem(0, L"B"), 0);
    LayerSetModel model;
    model.sets = {{.name = L"A"}, {.name = L"B"}, {.name = L""}, {.name = L"C"}};
    kxxref::FillSetList(sets, model);
    EXPECT_EQ(Texts(sets), (std::vector<std::wstring>{L"A", L"B", L"C"}));
}

TEST_F(LayerSetLists, RowDataHoldsThePackedColourAndTheSetList)
{
    struct Case {
        XrefLayerGroup group;
        const wchar_t* data;
    };
    // The number is red + 256 * green + 65536 * blue: 255 + 256 * 128 = 33023, and 65536 * 255 =
    // 16711680. With 257 the low eight bits leave 1. The comma is written even when the set list
    // is empty.
    const Case cases[] = {
        {{.setList = L"A/B", .red = 255}, L"255,A/B"},
        {{.setList = L"B", .red = 255, .green = 128}, L"33023,B"},
        {{.red = 0, .green = 0, .blue = 255}, L"16711680,"},
        {{.setList = L"A", .red = 257}, L"1,A"},  // the low eight bits of each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.data));
        EXPECT_EQ(kxxref::GroupRowData(c.group), c.data);
    }
    // The way back: 33023 splits into 255 and 128 * 256. Text without a number gives black.
    EXPECT_EQ(kxxref::RowDataColor(L"33023,B"), (host::Rgb{255, 128, 0}));
    EXPECT_EQ(kxxref::RowDataColor(L""), (host::Rgb{0, 0, 0}));
}

TEST_F(LayerSetLists, ATickNeedsExactlyOneSelectedSetAndAGroupOfTheRowsName)
{
    host::ListView sets, groups;
    MakeList(sets, false);
    MakeList(groups, true);
    LayerSetModel model;
    model.sets = {{.name = L"A"}, {.name = L"B"}};
    model.groups = {{.setList = L"A", .name = L"G"}};
    kxxref::FillSetList(sets, model);
    std::vector<std::wstring> rowData;
    kxxref::FillGroupList(groups, model, L"", rowData);
    // A row whose text matches no group of the model, added behind "G" in row 0.
    ASSERT_EQ(groups.InsertItem(1, L"unknown"), 1);

    EXPECT_FALSE(kxxref::ApplyGroupTick(sets, groups, 0, true, model)) << "no set selected";
    // Row -1 stands for all rows, as in the Windows list view message, so both sets become
    // selected.
    ASSERT_TRUE(sets.SetItemState(-1, host::kListStateSelected, host::kListStateSelected));
    EXPECT_FALSE(kxxref::ApplyGroupTick(sets, groups, 0, true, model)) << "two selected";
    // Deselects "A" and leaves "B" as the single selected set, which the ticks below then add and
    // remove.
    ASSERT_TRUE(sets.SetItemState(0, 0, host::kListStateSelected));
    EXPECT_FALSE(kxxref::ApplyGroupTick(sets, groups, 1, true, model)) << "no such group";
    EXPECT_TRUE(kxxref::ApplyGroupTick(sets, groups, 0, true, model));
    // The tick appends the selected set to the group's list, "A" to "A/B", and clearing it takes
    // out just that name again.
    EXPECT_EQ(model.groups[0].setList, L"A/B");
    EXPECT_TRUE(kxxref::ApplyGroupTick(sets, groups, 0, false, model));
    EXPECT_EQ(model.groups[0].setList, L"A");
}

TEST_F(LayerSetLists, TheExtractionLayersAreStoredInTheSettingsFile)
{
    // The answer is 1 when the text was stored and 0 when the settings file could not be written.
    EXPECT_EQ(kxxref::StoreExtractionLayers(L"L1|L2|L3"), 1);
    EXPECT_EQ(kxxref::ReadXrefSetting(kxxref::kExtractSection, kxxref::kExtractLayersKey),
              L"L1|L2|L3");
    const fs::path settings = LayerFolder() / fs::u8path("画層.ini");
    // The store above created this file, and it has to go before a folder can take its name.
    fs::remove(settings);
    fs::create_directory(settings);  // a folder where the file should be: the write fails
    EXPECT_EQ(kxxref::StoreExtractionLayers(L"L1"), 0);
}

// The steps build on each other: nothing remembered, another file remembered, that file deleted,
// then the default deleted as well. Changing their order changes what each one tests.
TEST_F(LayerSetLists, TheDialogOpensOnTheRememberedFileElseTheDefaultOne)
{
    // The two files differ in their set name, so the loaded model tells which of them was read.
    LayerSetModel first;
    first.sets = {{.name = L"A"}};
    LayerSetModel second;
    second.sets = {{.name = L"B"}};
    ASSERT_EQ(kxxref::WriteLayerSetFile(DefaultFile(), first), host::Status::Ok);
    const fs::path other = Folder() / "other.csv";
    ASSERT_EQ(kxxref::WriteLayerSetFile(other, second), host::Status::Ok);

    LayerSetModel model;
    const std::wstring defaultPath = kxxref::DefaultLayerSetFile();
    EXPECT_EQ(kxxref::LoadLayerSetFileAtOpening(model), defaultPath) << "nothing remembered";
    EXPECT_EQ(model, first);
    // Opening also remembers the path it loaded, so even a fallback to the default ends up in the
    // settings.
    EXPECT_EQ(kxxref::ReadXrefSetting(kxxref::kPathSection, kxxref::kOpenPathKey), defaultPath);

    ASSERT_TRUE(kxxref::WriteXrefSetting(kxxref::kPathSection, kxxref::kOpenPathKey,
                                         host::PathToText(other)));
    EXPECT_EQ(kxxref::LoadLayerSetFileAtOpening(model), host::PathToText(other));
    EXPECT_EQ(model, second);

    fs::remove(other);
    EXPECT_EQ(kxxref::LoadLayerSetFileAtOpening(model), defaultPath) << "the remembered one gone";
    // The model held the second file's set until now, so this shows a real reload and not leftover
    // content.
    EXPECT_EQ(model, first);

    // With both files gone the path comes back empty, the model is cleared instead of keeping the
    // last content, and the failure is printed.
    fs::remove(DefaultFile());
    EXPECT_EQ(kxxref::LoadLayerSetFileAtOpening(model), L"");
    EXPECT_TRUE(model.Empty());
    EXPECT_NE(Printed().find("グループレイヤ情報ファイル読込失敗"), std::string::npos);
}

}  // namespace
