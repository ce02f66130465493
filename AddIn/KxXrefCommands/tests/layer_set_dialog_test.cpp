// The layer-set dialog opened by its commands on a layer-set file of the case's own: the rows it
// starts with, the caption of the set button, the ticks that follow the selected set and change
// the groups' set lists, the colour swatch, sorting by the headers, and hiding and closing.
#include "AddIn/KxXrefCommands/layerdialog/layer_set_dialog.h"

#include "AddIn/KxXrefCommands/layerdialog/layer_set_lists.h"
#include "AddIn/KxXrefCommands/layerdialog/layer_set_opening.h"
#include "AddIn/KxXrefCommands/tests/layer_dialog_fixture.h"

#include "host/ui/custom_draw.h"
#include "host/ui/window_render.h"

namespace {

using kxxref::LayerSetModel;
namespace ids = kxxref::layer_dialog_ids;

class LayerSetDialog : public kxxref_test::LayerDialogFixture {};

using kxxref_test::ThreeSets;

TEST_F(LayerSetDialog, ItOpensOnTheFirstSetWithItsGroupsTicked)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    EXPECT_EQ(dialog.Item(ids::kPath).Text(), L"C:\\kx\\System\\Custom\\画層\\画層表示.csv");
    EXPECT_EQ(Texts(Sets(dialog)), (std::vector<std::wstring>{L"A", L"B", L"C"}));
    EXPECT_EQ(Texts(Groups(dialog)), (std::vector<std::wstring>{L"G1", L"G2", L"G3"}));
    EXPECT_EQ(Sets(dialog).GetNextItem(-1, host::kListNextSelected), 0);
    EXPECT_EQ(Caption(dialog), kxxref::kRenameSetCaption);
    EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Groups(dialog).ItemText(2, kxxref::kGroupPlotStyleColumn), L"Style1");
    EXPECT_EQ(Groups(dialog).ItemText(1, kxxref::kGroupColorColumn), L"30");
    EXPECT_EQ(dialog.Model(), ThreeSets()) << "the ticks of the opening change no data";
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(),
                                      host::PathToText(Folder() / "layer_set_dialog.png")),
              host::Status::Ok);
}

TEST_F(LayerSetDialog, AnEmptyFileOpensEmptyListsWithTheNewSetCaption)
{
    ASSERT_EQ(kxxref::WriteLayerSetFile(DefaultFile(), {}), host::Status::Ok);
    CXrefGroupLayer& dialog = Open();
    EXPECT_EQ(Sets(dialog).Count(), 0);
    EXPECT_EQ(Groups(dialog).Count(), 0);
    EXPECT_EQ(Caption(dialog), kxxref::kNewSetCaption);
}

TEST_F(LayerSetDialog, WithoutAFileTheListsAreEmptyAndTheReadFailureIsPrinted)
{
    CXrefGroupLayer& dialog = Open();
    EXPECT_EQ(Sets(dialog).Count(), 0);
    EXPECT_EQ(dialog.Item(ids::kPath).Text(), L"");
    EXPECT_NE(Printed().find("グループレイヤ情報ファイル読込失敗"), std::string::npos) << Printed();
}

TEST_F(LayerSetDialog, TicksFollowTheClickedSetAndAClickBelowTheRowsClearsThem)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    ClickSet(dialog, 1);
    EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, true, false})) << "A/B and B for B";
    ClickSet(dialog, 2);
    EXPECT_EQ(Ticks(dialog), (std::vector<bool>{false, false, false})) << "none for C";

    ASSERT_TRUE(Sets(dialog).SetItemState(-1, 0, host::kListStateSelected));
    EXPECT_EQ(Caption(dialog), kxxref::kNewSetCaption) << "the caption follows the selection";
    ClickSet(dialog, 1);
    ASSERT_TRUE(Sets(dialog).SetItemState(-1, 0, host::kListStateSelected));
    ClickSet(dialog, -1);
    EXPECT_EQ(Caption(dialog), kxxref::kNewSetCaption);
    EXPECT_EQ(Ticks(dialog), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(dialog.Model(), ThreeSets());
}

TEST_F(LayerSetDialog, ATickWithOneSetSelectedAddsItOnceAndAnUntickRemovesIt)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    ClickSet(dialog, 2);
    ASSERT_TRUE(Groups(dialog).SetCheck(0, true));
    EXPECT_EQ(SetListOf(dialog, L"G1"), L"A/B/C");
    dialog.RefreshLists();
    ASSERT_TRUE(Groups(dialog).SetCheck(0, true));
    EXPECT_EQ(SetListOf(dialog, L"G1"), L"A/B/C") << "once";
    ASSERT_TRUE(Groups(dialog).SetCheck(2, true));
    EXPECT_EQ(SetListOf(dialog, L"G3"), L"C") << "an empty list takes the name alone";

    ClickSet(dialog, 0);
    ASSERT_TRUE(Groups(dialog).SetCheck(0, false));
    EXPECT_EQ(SetListOf(dialog, L"G1"), L"B/C");
}

TEST_F(LayerSetDialog, WithTwoSetsSelectedTheUpperShowsAndTicksChangeNothing)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    ClickSet(dialog, 2);
    ClickSet(dialog, 0, true);
    ASSERT_EQ(Sets(dialog).SelectedCount(), 2);
    EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, false, false})) << "A's groups";
    ASSERT_TRUE(Groups(dialog).SetCheck(1, true));
    ASSERT_TRUE(Groups(dialog).SetCheck(0, false));
    EXPECT_EQ(dialog.Model(), ThreeSets());
    dialog.RefreshLists();
    EXPECT_EQ(Ticks(dialog), (std::vector<bool>{true, false, false})) << "the data again";
}

TEST_F(LayerSetDialog, ASetNameShowsOnceAndAnEmptyOneNotAtAll)
{
    LayerSetModel model = ThreeSets();
    model.sets = {{.name = L"B"}, {.name = L""}, {.name = L"A"}, {.name = L"B"}};
    WriteDefault(model);
    CXrefGroupLayer& dialog = Open();
    EXPECT_EQ(Texts(Sets(dialog)), (std::vector<std::wstring>{L"B", L"A"}));
}

TEST_F(LayerSetDialog, TheSwatchColumnIsPaintedInTheGroupsColour)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    EXPECT_EQ(dialog.GroupRowData(0), L"255,A/B");
    EXPECT_EQ(dialog.GroupRowData(1), L"33023,B");
    struct Case {
        int row;
        int subItem;
        host::Rgb back;
    };
    const Case cases[] = {
        {0, kxxref::kGroupSwatchColumn, {255, 0, 0}},
        {1, kxxref::kGroupSwatchColumn, {255, 128, 0}},
        {0, kxxref::kGroupNameColumn, {255, 255, 255}},
        {0, kxxref::kGroupColorColumn, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row * 10 + c.subItem);
        host::NotifyCustomDraw draw{
            .header = {.from = Groups(dialog).Handle(), .code = host::notify::kCustomDraw},
            .drawStage = host::custom_draw::kSubItemPrePaint,
            .item = c.row,
            .subItem = c.subItem,
            .backRgb = {1, 2, 3}};
        EXPECT_EQ(
            host::Send(dialog.Handle(), host::msg::kNotify, 0, host::LParamFromPointer(&draw)),
            host::custom_draw::kNewFont);
        EXPECT_EQ(draw.backRgb, c.back);
    }
}

TEST_F(LayerSetDialog, HeaderClicksSortDescendingThenAscending)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    const std::vector<std::wstring> descending{L"G3", L"G2", L"G1"};
    const std::vector<std::wstring> ascending{L"G1", L"G2", L"G3"};
    for (const auto& expected : {descending, ascending, descending}) {
        ClickHeader(dialog, Groups(dialog));
        EXPECT_EQ(Texts(Groups(dialog)), expected);
    }
    ClickHeader(dialog, Sets(dialog));
    EXPECT_EQ(Texts(Sets(dialog)), (std::vector<std::wstring>{L"C", L"B", L"A"}));
    EXPECT_EQ(Sets(dialog).GetNextItem(-1, host::kListNextSelected), 0) << "kept by position";
}

TEST_F(LayerSetDialog, AHiddenDialogKeepsItsEditsAndAClosedOneReadsTheFileAgain)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    ClickSet(dialog, 2);
    ASSERT_TRUE(Groups(dialog).SetCheck(1, true));
    (void)dialog.Handle().Show(host::ShowCommand::Hide);
    kxxref::XrefGroupLayer_Command();
    ASSERT_EQ(kxxref::LayerSetDialog(), &dialog) << "the same window";
    EXPECT_TRUE(dialog.Handle().IsVisible());
    EXPECT_EQ(SetListOf(dialog, L"G2"), L"B/C");

    ASSERT_TRUE(dialog.ApplyAction(host::UiAction{
        .windowId = ids::kResource, .verb = host::UiVerb::Close, .value = host::kIdCancel}));
    EXPECT_EQ(kxxref::LayerSetDialog(), nullptr);
    CXrefGroupLayer& again = Open();
    EXPECT_EQ(again.Model(), ThreeSets());
}

}  // namespace
