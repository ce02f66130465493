// What the layer-set dialog hands to the drawing: the model with the selected sets marked and
// KX_XREF_ENTCHANGE for 実行, the target layers and KX_XREF_CREATENEW for 画層抽出, and the
// refusals: no set selected, sets without layers, target layers that cannot be stored.
#include "AddIn/KxXrefCommands/layerdialog/drawing_operations.h"

#include "AddIn/KxXrefCommands/app/hand_over.h"
#include "AddIn/KxXrefCommands/app/xref_settings.h"
#include "AddIn/KxXrefCommands/tests/layer_dialog_fixture.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/pump.h"

namespace {

using kxxref::LayerSetModel;
using kxxref_test::ThreeSets;
namespace ids = kxxref::layer_dialog_ids;

// Each case writes a model as the default file, opens the dialog on it and presses a button. The
// outcome is then read from three places: the HandOver() state, the strings pending for the
// current drawing and the message boxes in the transcript.
class DrawingOperations : public kxxref_test::LayerDialogFixture {
protected:
    // What was sent to the current drawing, and forgotten.
    static std::wstring Sent()
    {
        std::wstring sent;
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
            sent += pending.text;
        return sent;
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    static std::wstring StoredLayers()
    {
        return kxxref::ReadXrefSetting(kxxref::kExtractSection, kxxref::kExtractLayersKey);
    }
    // Sets A and B; G in both, H in B; entries L1, L2 of G and L2, L3 of H (L3 not shown).
    static LayerSetModel SharedGroups()
    {
        // Layers are reached by name in two steps: a set's name is looked for in each group's
        // slash-separated setList, then the group's name in the entries. L2 stands under both G
        // and H to show that it is taken once, and E has no entries so that set C leads to no
        // layer.
        LayerSetModel model;
        model.sets = {{.name = L"A"}, {.name = L"B"}, {.name = L"C"}};
        model.groups = {{.setList = L"A/B", .name = L"G"},
                        {.setList = L"B", .name = L"H"},
                        {.setList = L"C", .name = L"E"}};
        model.entries = {{.groupName = L"G", .layerName = L"L1", .displayFlag = 1},
                         {.groupName = L"G", .layerName = L"L2", .displayFlag = 1},
                         {.groupName = L"H", .layerName = L"L2", .displayFlag = 1},
                         {.groupName = L"H", .layerName = L"L3", .displayFlag = 0}};
        return model;
    }
};

TEST_F(DrawingOperations, ApplyMarksTheSelectedSetsAndSendsTheCommand)
{
    LayerSetModel model = SharedGroups();
    // Only row 1 is clicked below, yet sets 1 and 3 are both expected as selected: the marks go by
    // set name, not by row.
    model.sets.push_back({.name = L"B"});  // a second set of that name
    WriteDefault(model);
    CXrefGroupLayer& dialog = Open();
    ClickSet(dialog, 1);
    Press(dialog, host::kIdOk);
    // The model travels through HandOver(), and the string sent to the drawing names the command.
    const LayerSetModel& handed = kxxref::HandOver().applyModel;
    ASSERT_EQ(handed.sets.size(), 4u);
    EXPECT_EQ((std::vector<bool>{handed.sets[0].selected, handed.sets[1].selected,
                                 handed.sets[2].selected, handed.sets[3].selected}),
              (std::vector<bool>{false, true, false, true}));
    EXPECT_EQ(handed.groups, model.groups);
    EXPECT_EQ(handed.entries, model.entries);
    EXPECT_NE(Sent().find(L"KX_XREF_ENTCHANGE"), std::wstring::npos);
    // The marks are set on the handed copy. Were they set in the dialog's own model, it would no
    // longer equal the one written to the file, where no set is selected.
    EXPECT_EQ(dialog.Model(), model) << "the dialog's own data stays";
    EXPECT_NE(kxxref::LayerSetDialog(), nullptr) << "and the dialog stays open";
}

TEST_F(DrawingOperations, EnterInTheDialogAppliesAsTheButtonDoes)
{
    WriteDefault(SharedGroups());
    CXrefGroupLayer& dialog = Open();
    ClickSet(dialog, 0);
    // The key is posted, not sent, so nothing has happened until the queue is pumped.
    ASSERT_TRUE(host::Post(Sets(dialog).Handle(), host::msg::kKeyDown, 0x0D));
    host::PumpUntilIdle();
    EXPECT_NE(Sent().find(L"KX_XREF_ENTCHANGE"), std::wstring::npos);
    ASSERT_FALSE(kxxref::HandOver().applyModel.sets.empty());
    EXPECT_TRUE(kxxref::HandOver().applyModel.sets[0].selected);
}

TEST_F(DrawingOperations, ApplyWithoutASelectedSetSaysSoAndSendsNothing)
{
    WriteDefault(SharedGroups());
    CXrefGroupLayer& dialog = Open();
    // Without a model left here, the Empty() check below would hold even if the refusal forgot to
    // clear it, and a later command could then apply old marks.
    kxxref::HandOver().applyModel = SharedGroups();  // left by an earlier apply
    // Row -1 stands for all rows, and state 0 under the selected mask takes the selection away
    // from each of them.
    ASSERT_TRUE(Sets(dialog).SetItemState(-1, 0, host::kListStateSelected));
    // The answer has to be queued before the press, because the message box opens while the press
    // is still being handled.
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Press(dialog, host::kIdOk);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kNoSetToApplyMessage});
    EXPECT_TRUE(kxxref::HandOver().applyModel.Empty());
    EXPECT_EQ(Sent().find(L"KX_XREF_ENTCHANGE"), std::wstring::npos);
}

// Traced for {A}: only G has A in its list "A/B", which gives L1 and L2. For {B}, G gives L1 and
// L2 and H gives L2 again and L3, so the result is L1, L2, L3 in order of first appearance. The
// display flag plays no part.
TEST_F(DrawingOperations, TheTargetLayersAreTheSetsGroupsEntriesOnceEach)
{
    struct Case {
        host::StringList sets;
        host::StringList layers;
    };
    const Case cases[] = {
        {{L"A", L"B"}, {L"L1", L"L2", L"L3"}},  // L2 once; L3 although not shown
        {{L"B"}, {L"L1", L"L2", L"L3"}},
        {{L"A"}, {L"L1", L"L2"}},
        {{L"C"}, {}},  // a group without entries
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(host::Join(c.sets, L",")));
        EXPECT_EQ(kxxref::ExtractionLayers(c.sets, SharedGroups()), c.layers);
    }
}

TEST_F(DrawingOperations, ExtractStoresTheLayersNamesTheSourceAndSendsTheCommand)
{
    WriteDefault(SharedGroups());
    CXrefGroupLayer& dialog = Open();
    ClickSet(dialog, 1, true);  // A and B
    // Taken before the press, because creating the new drawing makes another document current and
    // the source has to be known by then.
    host::Document* plan = host::DocumentManager::Get().Current();
    Press(dialog, ids::kExtract);
    // The layers are stored as one text joined with "|", the form in which the extraction commands
    // find them again.
    EXPECT_EQ(StoredLayers(), L"L1|L2|L3");
    EXPECT_EQ(kxxref::HandOver().sourceDocument, plan);
    EXPECT_NE(Sent().find(L"KX_XREF_CREATENEW"), std::wstring::npos);
}

TEST_F(DrawingOperations, ExtractSendsNothingWithoutSetsLayersOrAStoredList)
{
    WriteDefault(SharedGroups());
    CXrefGroupLayer& dialog = Open();
    // A known old value, so that the checks below can tell a refusal that leaves the stored list
    // alone from one that empties or rewrites it.
    ASSERT_TRUE(
        kxxref::WriteXrefSetting(kxxref::kExtractSection, kxxref::kExtractLayersKey, L"OLD"));
    ASSERT_TRUE(Sets(dialog).SetItemState(-1, 0, host::kListStateSelected));
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Press(dialog, ids::kExtract);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{kxxref::kNoSetToExtractMessage});

    ClickSet(dialog, 2);  // C: a group without entries
    Press(dialog, ids::kExtract);
    // The transcript keeps the earlier box, so a count of 1 means that this press added none. No
    // answer is queued for it either.
    EXPECT_EQ(Boxes().size(), 1u) << "silent";
    EXPECT_EQ(StoredLayers(), L"OLD");

    // The settings file made read-only: the list cannot be stored.
    const fs::path settings = LayerFolder() / fs::u8path("画層.ini");
    // With every write bit gone, storing the list fails, and the command must then not be sent, or
    // it would work on the old list.
    fs::permissions(settings,
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    ClickSet(dialog, 0);
    host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
    Press(dialog, ids::kExtract);
    // Writing is allowed again right after the press, so that whatever follows, clean-up included,
    // meets an ordinary file.
    fs::permissions(settings, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Boxes().back(), kxxref::kTargetLayersNotStoredMessage);
    EXPECT_EQ(StoredLayers(), L"OLD");
    // Looked at once, at the end, for all three presses.
    EXPECT_EQ(Sent().find(L"KX_XREF_CREATENEW"), std::wstring::npos);
}

}  // namespace
