// The layer-set buttons of the layer-set dialog: new, rename with the groups' set lists
// following, refused names, delete and the moves, on the model the dialog opened with.
#include "AddIn/KxXrefCommands/layerdialog/set_operations.h"

#include "AddIn/KxXrefCommands/layerdialog/row_order.h"
#include "AddIn/KxXrefCommands/tests/layer_dialog_fixture.h"

namespace {

using kxxref::LayerSetModel;
using kxxref_test::ThreeSets;
namespace ids = kxxref::layer_dialog_ids;

class SetOperations : public kxxref_test::LayerDialogFixture {
protected:
    // Names from the dialog's model. The cases compare them with the texts in the list control as
    // well, since each button has to keep the two in step.
    static std::vector<std::wstring> SetNames(const CXrefGroupLayer& dialog)
    {
        std::vector<std::wstring> names;
        for (const XrefLayerSet& set : dialog.Model().sets)
            names.push_back(set.name);
        return names;
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
};

// Sets A and C; G1 in A and C, G2 in C.
LayerSetModel TwoSets()
{
    // Starts from the three-set model and changes only the sets and the first two groups;
    // everything else stays as ThreeSets gives it. A group's set list is the set names joined by
    // "/".
    LayerSetModel model = ThreeSets();
    model.sets = {{.name = L"A"}, {.name = L"C"}};
    model.groups[0].setList = L"A/C";
    model.groups[1].setList = L"C";
    return model;
}

TEST_F(SetOperations, ARenameCarriesTheGroupsAlongAndTheSameNameMovesLast)
{
    // Written before the dialog opens, since the dialog takes its model at opening.
    WriteDefault(TwoSets());
    CXrefGroupLayer& dialog = Open();
    // No set has been clicked: the first one is selected when the dialog opens, so the new name
    // goes to A.
    AnswerName(L"B");
    Press(dialog, ids::kSetNewOrRename);
    EXPECT_EQ(SetNames(dialog), (std::vector<std::wstring>{L"B", L"C"}));
    // In a group the old name is taken out and the new one put at the end: "A/C" becomes "C", then
    // "C/B". In the list of sets B keeps the place of A. G2 never held A and is unchanged.
    EXPECT_EQ(SetListOf(dialog, L"G1"), L"C/B");
    EXPECT_EQ(SetListOf(dialog, L"G2"), L"C");
    EXPECT_EQ(Texts(Sets(dialog)), (std::vector<std::wstring>{L"B", L"C"}));

    ClickSet(dialog, 1);
    // Its own name is not refused as taken. The same steps run again: "C/B" loses C and gets it
    // back at the end, giving "B/C".
    AnswerName(L"C");
    Press(dialog, ids::kSetNewOrRename);
    EXPECT_EQ(SetListOf(dialog, L"G1"), L"B/C") << "the unchanged name goes last";
}

TEST_F(SetOperations, TakenNamesAreRefusedAndEmptyOnesChangeNothing)
{
    WriteDefault(TwoSets());
    CXrefGroupLayer& dialog = Open();
    AnswerName(L"C");  // refused: C is taken
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    // After the refusal the name is asked for again, so this Cancel is needed to get out of the
    // input dialog.
    host::InputQueue::Get().Push(host::UiAction{.windowId = kxxref::input_ids::kResource,
                                                .controlId = kxxref::input_ids::kCancel});
    Press(dialog, ids::kSetNewOrRename);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kNameTakenMessage});
    AnswerName(L"");
    Press(dialog, ids::kSetNewOrRename);
    // The whole model is compared, so neither the refused name nor the empty one may leave a trace
    // in the groups either.
    EXPECT_EQ(dialog.Model(), TwoSets());
}

TEST_F(SetOperations, ANewSetIsAppendedAndTheSelectionStays)
{
    WriteDefault(TwoSets());
    CXrefGroupLayer& dialog = Open();
    // Row -1 stands for all rows. The set selected at opening has to be released before the button
    // offers a new set.
    ASSERT_TRUE(Sets(dialog).SetItemState(-1, 0, host::kListStateSelected));
    ClickSet(dialog, -1);
    ASSERT_EQ(Caption(dialog), kxxref::kNewSetCaption);
    // The taken name uses up one answer and one box; the name is then asked for again and D is
    // accepted.
    AnswerName(L"A");  // taken
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    AnswerName(L"D");
    Press(dialog, ids::kSetNewOrRename);
    EXPECT_EQ(SetNames(dialog), (std::vector<std::wstring>{L"A", L"C", L"D"}));
    EXPECT_EQ(Texts(Sets(dialog)), (std::vector<std::wstring>{L"A", L"C", L"D"}));

    ClickSet(dialog, 0);
    // The caption reads 新規作成 with a set selected (the button's other state).
    (void)dialog.Item(ids::kSetNewOrRename).SetText(kxxref::kNewSetCaption);
    // The button goes by its caption, not by the selection: A is selected, but with the caption
    // for a new set E is appended and A keeps its name.
    AnswerName(L"E");
    Press(dialog, ids::kSetNewOrRename);
    EXPECT_EQ(Texts(Sets(dialog)).back(), L"E");
    EXPECT_EQ(Sets(dialog).GetNextItem(-1, host::kListNextSelected), 0) << "kept";
}

TEST_F(SetOperations, RenameWantsOneSelectedSet)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    // Added to the first set, selected since opening, so two sets are selected. The box comes
    // instead of the name question, and no name is queued.
    ClickSet(dialog, 1, true);
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Press(dialog, ids::kSetNewOrRename);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kSeveralSetsRenameMessage});

    // The opposite mismatch: the caption offers a rename while no set is selected.
    ASSERT_TRUE(Sets(dialog).SetItemState(-1, 0, host::kListStateSelected));
    (void)dialog.Item(ids::kSetNewOrRename).SetText(kxxref::kRenameSetCaption);
    AnswerName(L"X");  // not asked for: left in the queue
    Press(dialog, ids::kSetNewOrRename);
    EXPECT_EQ(dialog.Model(), ThreeSets()) << "no set: nothing";
    // Takes out the unused name so that it cannot answer a question in a later case.
    host::InputQueue::Get().Clear();
}

TEST_F(SetOperations, DeletingSetsTakesThemOutOfEveryGroup)
{
    WriteDefault(ThreeSets());
    CXrefGroupLayer& dialog = Open();
    ClickSet(dialog, 1, true);  // A and B
    Press(dialog, ids::kSetDelete);
    EXPECT_EQ(SetNames(dialog), std::vector<std::wstring>{L"C"});
    EXPECT_EQ(Texts(Sets(dialog)), std::vector<std::wstring>{L"C"});
    // Groups outlive their sets: G1 and G2 stay in the list with an empty set list, and the layer
    // entries are untouched.
    EXPECT_EQ(Texts(Groups(dialog)), (std::vector<std::wstring>{L"G1", L"G2", L"G3"}));
    EXPECT_EQ(SetListOf(dialog, L"G1"), L"");
    EXPECT_EQ(SetListOf(dialog, L"G2"), L"");
    EXPECT_EQ(dialog.Model().entries, ThreeSets().entries);
}

TEST_F(SetOperations, TheTopmostSelectedSetMovesOneRowWithinTheList)
{
    LayerSetModel model = ThreeSets();
    // With four sets, B and D can be selected together and B still has a row below it to move to.
    model.sets.push_back({.name = L"D"});
    WriteDefault(model);
    CXrefGroupLayer& dialog = Open();
    // The first set is selected from opening, so there is no row above it and the order must not
    // change.
    Press(dialog, ids::kSetUp);
    EXPECT_EQ(SetNames(dialog), (std::vector<std::wstring>{L"A", L"B", L"C", L"D"})) << "first up";
    ClickSet(dialog, 3);
    Press(dialog, ids::kSetDown);
    EXPECT_EQ(SetNames(dialog), (std::vector<std::wstring>{L"A", L"B", L"C", L"D"})) << "last down";

    ClickSet(dialog, 1);
    // B and D are selected, but only the topmost, B, moves: it changes places with C and goes from
    // row 1 to row 2. D stays last.
    ClickSet(dialog, 3, true);
    Press(dialog, ids::kSetDown);
    EXPECT_EQ(SetNames(dialog), (std::vector<std::wstring>{L"A", L"C", L"B", L"D"}));
    EXPECT_EQ(Texts(Sets(dialog)), (std::vector<std::wstring>{L"A", L"C", L"B", L"D"}));
    EXPECT_EQ(Sets(dialog).GetNextItem(-1, host::kListNextSelected), 2) << "the moved row";
}

TEST(RowOrder, RecordsFollowTheRowsAndKeepTheirOrderWithinAName)
{
    const std::vector<XrefLayerSet> sets = {
        {.name = L"A"}, {.name = L"B"}, {.name = L"A"}, {.name = L""}};
    // The result follows the row names: B first, then both records named A. The fourth record
    // matches neither row and is left out, so four records give three.
    const auto ordered = kxxref::InRowOrder(sets, {L"B", L"A"});
    ASSERT_EQ(ordered.size(), 3u);
    EXPECT_EQ(ordered[0].name, L"B");
    EXPECT_EQ(ordered[1].name, L"A");
    EXPECT_EQ(ordered[2].name, L"A");
}

}  // namespace
