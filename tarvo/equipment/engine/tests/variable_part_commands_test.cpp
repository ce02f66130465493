// The variable-part commands with a dimension dialog standing in for the user: the dialog made
// for the chosen part or the failure box without one, the values taken over, a placed part
// edited in place and rebuilt (a tower with its skirt and base at their heights), and a failed
// rebuild that keeps what the part had.
#include "tarvo/equipment/engine/variable_part_commands.h"
#include "tarvo/equipment/engine/outline_line_pick.h"
#include "tarvo/equipment/engine/param_part_loading.h"
#include "tarvo/equipment/engine/variable_part_dialog.h"
#include "tarvo/equipment/engine/variable_part_rebuild.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/equipment/engine/param_edit.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/common/routines/route_height_pick.h"
#include "tarvo/common/section/section_control.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_tower_preview.h"
#include "tarvo/equipment/palette/kiki_variable_items.h"
#include "tarvo/equipment/tower_link.h"
#include "tarvo/equipment/engine/tower_blocks.h"
#include "hostutil/drag/drag.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/xline.h"
#include "host/base/numbers.h"
#include "host/db/open.h"
#include "host/db/database.h"
#include "host/editor/document_manager.h"
#include "host/editor/drag_wait_hook.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;
using equipment::VariablePartDialogOpening;
using equipment::VariablePartDialogValues;

// Records the windows asked for and answers with the values it was given.
struct DialogLog {
    // Grows by one for each Create call, in call order, so its size tells how many windows were
    // made and the last entry shows what the newest one was opened with.
    std::vector<VariablePartDialogOpening> created;
    // Counts windows that were really open when they were closed, not the calls to Destroy.
    int destroyed = 0;
    // Survives a change of the registered double, because the open state is kept here and not in
    // the dialog object.
    bool window = false;
    VariablePartDialogValues values;
};

// The registry takes the double as a unique_ptr, so a test has no pointer of its own to ask.
// Everything worth checking is therefore written to a DialogLog that the test holds, and that log
// has to outlive the registered dialog.
class DialogDouble final : public equipment::VariablePartDialog {
public:
    explicit DialogDouble(DialogLog& log) : m_log(log) {}
    bool Create(const VariablePartDialogOpening& opening) override
    {
        m_log.created.push_back(opening);
        m_log.window = true;
        return true;
    }
    bool HasWindow() const override { return m_log.window; }
    void Destroy() override
    {
        // Closing without an open window is not counted. A first opening thus leaves the count at
        // 0 even if the command calls Destroy beforehand, and a reopening raises it to 1.
        if (m_log.window)
            ++m_log.destroyed;
        m_log.window = false;
    }
    VariablePartDialogValues Values() const override { return m_log.values; }
    // Values put back replace the prepared answers, so a later Values call returns what the
    // command wrote and not what the test first set.
    void PutBack(const VariablePartDialogValues& values) override { m_log.values = values; }

private:
    DialogLog& m_log;
};

// An item the call leaves unwritten reads as an empty string, the same as an item stored empty. A
// test that must tell the two apart has to start from a non-empty text such as "old" or "0".
std::wstring Item(host::ObjectId part, const wchar_t* id)
{
    std::wstring value;
    DuctCore_GetAttrValue(part, id, value);
    return value;
}

class VariablePartCommandsTest : public RouteDrawingTest {
protected:
    // Leaves a readable table chosen but no dialog registered. Tests that need a window call
    // UseDialog themselves, and the one about the missing dialog relies on there being none.
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // The tables written by these tests part their fields with |, so the separator setting has
        // to be in force before a command reads one.
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        // The two code rows differ on purpose: P001 stands under SSNM and P002 under SDNM, so the
        // code passed to the dialog shows which row was read. ParamDoubleLine false gives P001 and
        // true gives P002.
        WriteBytes(Installation() / "Parts" / "可変" / "VP-1.csv",
                   "SSNM|P001|6|0|99|0|\nSDNM|P002|6|0|99|0|\nSPRM|VP-1|6|0|99|0|\n"
                   "SSCL|1|6|0|99|0|\n");
        // The commands get the path below C:\kx while the file is written below Installation().
        // Both must name the same table, or the command stops before it asks for a window.
        ChosenPart().ParamPartTable = L"C:\\kx\\Parts\\可変\\VP-1.csv";
        ChosenPart().ParamDoubleLine = false;
    }
    // Puts the process-wide state back before the base fixture goes, so that no chosen part,
    // placement or settings file reaches the next test.
    void TearDown() override
    {
        // The registered double holds a reference to this fixture's log and must be gone before
        // the fixture is destroyed.
        equipment::SetVariablePartDialog(nullptr);
        equipment::ResetKikiPlacement();
        ResetChosenPart();
        KxComn_SetIniFile(L"");
        RouteDrawingTest::TearDown();
    }
    // Registers a fresh double over the same log, so the prepared values and the count of windows
    // carry over when a test calls it again.
    void UseDialog() { equipment::SetVariablePartDialog(std::make_unique<DialogDouble>(log)); }
    // The list is cumulative. A test that expects no further box compares the size with the one it
    // had before.
    static std::vector<std::wstring> BoxTexts()
    {
        std::vector<std::wstring> texts;
        for (const host::MessageBoxRecord& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // A placed P001 part: its block's members and its items.
    host::ObjectId PlacedPart(std::vector<std::pair<std::wstring, std::wstring>> items,
                              const std::wstring& layer = L"機器")
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"KK-1";
        spec.connectMarks = {{-100, 0, 0}, {100, 0, 0}};
        spec.linkKind = 0;
        spec.attributes = std::move(items);
        spec.layer = layer;
        return builder->Place(spec);
    }
    // The ids serve as a fingerprint of the block's contents: an equal list means the old members
    // are still there, a different one that the block was drawn anew. A part that cannot be opened
    // gives an empty list, so a test comparing for equality should first make sure its list is not
    // empty.
    static host::ObjectIdList Members(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return {};
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        return record ? record->EntityIds() : host::ObjectIdList{};
    }
    // Returns -1 when there is no reference or no valid box, a value no real width can have, so a
    // failed reading cannot pass for a narrow part.
    static double BlockWidth(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        const auto box = reference->GeomExtents();
        return box && box->IsValid() ? box->Max().x - box->Min().x : -1;
    }
    // Answers for a plain box. The elevation is set 700 above the height, 2700 against 2000, which
    // is the difference the edit later stores as SELD.
    static VariablePartDialogValues BoxValues()
    {
        VariablePartDialogValues values;
        // Ids, names and values belong together by position: SSW0 is W with 1600, SSD0 is D with
        // 800, SSH0 is H with 700. An entry added to one list needs its partner in the other two.
        values.paramIds = {L"SSW0", L"SSD0", L"SSH0"};
        values.paramNames = {L"W", L"D", L"H"};
        values.paramValues = {L"1600", L"800", L"700"};
        values.patternFile = L"C:\\kx\\Parts\\可変\\VP-1.csw";
        values.height = L"2000";
        values.elevation = L"2700";
        values.floor = L"2";
        values.number = L"AHU-1";
        return values;
    }

    // Shared by all doubles a test registers; TearDown unregisters the last one while this member
    // still exists.
    DialogLog log;
};

TEST(VariableParameterTextTest, WholeValuesWithinAHundredthHaveNoDecimals)
{
    struct Case {
        double value;
        const wchar_t* text;
    };
    // 12.004 is 0.004 from 12 and loses its decimals, while 299.98 is 0.02 from 300 and keeps
    // them. The last case guards against a tolerance made too wide, and 12.5 shows that a text
    // with decimals has two of them.
    for (const Case& c : {Case{300, L"300"}, Case{12.004, L"12"}, Case{12.5, L"12.50"},
                          Case{0.25, L"0.25"}, Case{0, L"0"}, Case{299.98, L"299.98"}})
        EXPECT_EQ(equipment::VariableParameterText(c.value), c.text) << c.value;
}

TEST(VariablePartHeightTest, HeightFromSSH0ElseH2AndBHButNoneForP363)
{
    struct Case {
        host::StringList ids, names, values;
        const wchar_t* code;
        double height;
    };
    // In order: SSH0 gives 500 directly; without it the names H2 and BH give 300 + 100 = 400; an
    // SSH0 of 0.05 is too small to count, so the sum is used again; P363 gets 0 even though both
    // names are there; and with neither source the height is 0.
    const std::vector<Case> cases{
        {{L"SSW0", L"SSH0"}, {L"W", L"H"}, {L"900", L"500"}, L"P001", 500},
        {{L"SSW0", L"A", L"B"}, {L"W", L"H2", L"BH"}, {L"900", L"300", L"100"}, L"P001", 400},
        {{L"SSH0", L"A", L"B"}, {L"H", L"H2", L"BH"}, {L"0.05", L"300", L"100"}, L"P001", 400},
        {{L"SSW0", L"A", L"B"}, {L"W", L"H2", L"BH"}, {L"900", L"300", L"100"}, L"P363", 0},
        {{L"SSW0"}, {L"W"}, {L"900"}, L"P001", 0},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        EXPECT_DOUBLE_EQ(equipment::VariablePartHeight(c.ids, c.names, c.values, c.code), c.height)
            << i;
    }
    // SSW0 is second in the list, so the width has to be found by its id and not by its position.
    // Without that id the result is 0.
    EXPECT_DOUBLE_EQ(equipment::VariablePartWidth({L"SSD0", L"SSW0"}, {L"300", L"900"}), 900);
    EXPECT_DOUBLE_EQ(equipment::VariablePartWidth({L"SSD0"}, {L"300"}), 0);
}

TEST_F(VariablePartCommandsTest, WithoutADialogTheCommandSaysTheWindowCannotBeMade)
{
    // The registry without the dialog the shell registers at load.
    equipment::SetVariablePartDialog(nullptr);
    // The table can be read here, so the command gets as far as the dialog and reports that there
    // is none.
    equipment::RunKikiVariableCommand();
    EXPECT_EQ(BoxTexts(), (std::vector<std::wstring>{L"画面の新規作成に失敗しました。"}));

    // An unreadable table does nothing at all.
    ChosenPart().ParamPartTable = L"C:\\kx\\Parts\\可変\\none.csv";
    // Still one box, the one from the first run: the unreadable table stops the command before the
    // missing dialog could be reported again.
    equipment::RunKikiVariableCommand();
    EXPECT_EQ(BoxTexts().size(), 1u);
}

TEST_F(VariablePartCommandsTest, DialogIsMadeAnewForThePartsCode)
{
    UseDialog();
    equipment::RunKikiVariableCommand();
    ASSERT_EQ(log.created.size(), 1u);
    EXPECT_EQ(log.created[0].table, L"C:\\kx\\Parts\\可変\\VP-1.csv");
    EXPECT_EQ(log.created[0].symbolCode, L"P001");
    // An opening from the command carries no height text; the height button's opening does, and
    // that is how the two are told apart.
    EXPECT_FALSE(log.created[0].heightText.has_value());

    ChosenPart().ParamDoubleLine = true;
    equipment::RunKikiVariableCommand();
    ASSERT_EQ(log.created.size(), 2u);
    // One close for two openings: the first run found no window, the second closed the one left by
    // the first.
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(log.created[1].symbolCode, L"P002");
    EXPECT_TRUE(BoxTexts().empty());

    // An outline drawn again with the same parameters skips the dialog.
    KikiPlacement().variablePart.outlineRepeat = true;
    // The OK command is sent straight away and no third window is made, since the values in hand
    // are to be used again.
    equipment::RunKikiVariableCommand();
    EXPECT_EQ(log.created.size(), 2u);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_KIKI_VARIABLE_OK "}));
}

TEST_F(VariablePartCommandsTest, EditTakesThePartTheDoubleClickPrepared)
{
    const host::ObjectId part = PlacedPart({{L"S401", L"0"}});
    UseDialog();
    // With the chosen table empty, the path seen by the dialog can only come from paramPatternCsv,
    // the one handed over with the part.
    ChosenPart().ParamPartTable.clear();
    // These globals are how the double click passes its part on. The edit command moves them into
    // the placement state and clears the part, so a second run does not pick up the same one.
    paramEditObject = part;
    paramPatternNumber = 3;
    paramPatternCsv = L"C:\\kx\\Parts\\可変\\VP-1.csv";
    DoubleClicks().paramEditRequested = true;
    equipment::RunKikiVariableEditCommand();
    EXPECT_FALSE(DoubleClicks().paramEditRequested);
    EXPECT_EQ(KikiPlacement().variablePart.editedPart, part);
    EXPECT_EQ(KikiPlacement().variablePart.editedView, 3);
    ASSERT_EQ(log.created.size(), 1u);
    EXPECT_EQ(log.created[0].table, L"C:\\kx\\Parts\\可変\\VP-1.csv");
    EXPECT_EQ(log.created[0].symbolCode, L"P001");
    EXPECT_TRUE(paramEditObject.IsNull()) << "taken over once";
}

// An edit that cannot go on (its table unreadable, its window not made) leaves no part behind as
// the one edited: the next OK places a new part and the first stays as it was.
TEST_F(VariablePartCommandsTest, AnEditThatStopsLeavesNoPartEdited)
{
    // The two cases fail at different steps: one has a dialog but a table that cannot be read, the
    // other a good table but no dialog.
    struct Case {
        const char* name;
        bool dialog;
        std::wstring table;
    };
    const Case cases[] = {
        {"unreadable table", true, L"C:\\kx\\Parts\\.csv"},
        {"window not made", false, L"C:\\kx\\Parts\\可変\\VP-1.csv"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const host::ObjectId part = PlacedPart({{L"S001", L"old"}, {L"SSW0", L"900"}});
        // The round before may have left a double registered, and the second case depends on there
        // being none.
        equipment::SetVariablePartDialog(nullptr);
        if (c.dialog)
            UseDialog();
        // Clears the openings, the window flag and the answers together, so each round counts from
        // zero.
        log = {};
        paramEditObject = part;
        paramPatternNumber = 1;
        paramPatternCsv = c.table;
        equipment::RunKikiVariableEditCommand();
        EXPECT_TRUE(log.created.empty());
        EXPECT_TRUE(KikiPlacement().variablePart.editedPart.IsNull());
        // The view is cleared along with the part. A view left behind would describe a part that
        // is no longer being edited.
        EXPECT_EQ(KikiPlacement().variablePart.editedView, 0);
        EXPECT_TRUE(paramEditObject.IsNull());

        // A new choice from the pane and its OK: a new part is asked for, the first is untouched.
        UseDialog();
        log.values = BoxValues();
        ChosenPart().ParamPartTable = L"C:\\kx\\Parts\\可変\\VP-1.csv";
        // A request still pending from the round before would make the hook below report a
        // placement that this OK never asked for.
        KikiPlacement().variableRequest = {};
        equipment::InstallParamPartBlocks();
        bool placing = false;
        std::wstring number;
        // The hook runs while the drag waits for input, when the palette exists and the request is
        // still in place. It stops looking once a pending request was seen, so later waits cannot
        // overwrite what it noted.
        host::SetDragWaitHook([&] {
            if (placing || equipment::KikiPalette() == nullptr)
                return;
            placing = KikiPlacement().variableRequest.pending;
            number = KikiPlacement().variableRequest.number;
        });
        equipment::RunKikiVariableOkCommand();
        // The hook captures locals of this loop by reference and has to be removed before they go
        // out of scope.
        host::SetDragWaitHook({});
        host::InputQueue::Get().Clear();
        SetParamBlockBuilder(nullptr);
        equipment::ResetKikiPalette();
        EXPECT_TRUE(placing) << "a new part is placed by the drag";
        EXPECT_EQ(number, L"AHU-1");
        EXPECT_EQ(Item(part, L"S001"), L"old");
        EXPECT_EQ(Item(part, L"SSW0"), L"900");
        equipment::SetVariablePartDialog(nullptr);
        (void)TakeSentCommands();
    }
}

// The OK of an edit whose table has gone unreadable rebuilds nothing and ends the edit.
TEST_F(VariablePartCommandsTest, AnOkWithoutItsTableEndsTheEdit)
{
    const host::ObjectId part = PlacedPart({{L"S001", L"old"}, {L"SSW0", L"900"}});
    UseDialog();
    log.values = BoxValues();
    // The edit state is set by hand, without the edit command, so that a table lost between the
    // opening and the OK can be tested alone.
    KikiPlacement().variablePart.editedPart = part;
    KikiPlacement().variablePart.editedView = 1;
    ChosenPart().ParamPartTable = L"C:\\kx\\Parts\\可変\\none.csv";
    equipment::RunKikiVariableOkCommand();
    EXPECT_TRUE(KikiPlacement().variablePart.editedPart.IsNull());
    EXPECT_EQ(KikiPlacement().variablePart.editedView, 0);
    EXPECT_EQ(Item(part, L"S001"), L"old");
    EXPECT_EQ(Item(part, L"SSW0"), L"900");
}

TEST_F(VariablePartCommandsTest, HeightButtonMakesTheWindowAnewWithThePickedWholeHeight)
{
    UseDialog();
    equipment::RunKikiVariableCommand();
    ASSERT_EQ(log.created.size(), 1u);
    // Cancelled: the window stays as it was.
    routeedit::RegisterRouteHeightPick([](double&, host::ObjectId*) { return false; });
    // A pick that returns false has to leave both counts alone: the old window may be closed only
    // once there is a height to reopen with.
    equipment::RunKikiVariableHeightCommand();
    EXPECT_EQ(log.created.size(), 1u);
    EXPECT_EQ(log.destroyed, 0);

    routeedit::RegisterRouteHeightPick([](double& height, host::ObjectId*) {
        height = 2345.7;
        return true;
    });
    equipment::RunKikiVariableHeightCommand();
    // The registered pick is global and would otherwise answer in later tests.
    routeedit::ResetRouteHeightPick();
    ASSERT_EQ(log.created.size(), 2u);
    EXPECT_EQ(log.destroyed, 1);
    EXPECT_EQ(log.created[1].table, L"C:\\kx\\Parts\\可変\\VP-1.csv");
    // The height button passes no symbol code, unlike the first opening, which carried P001.
    EXPECT_TRUE(log.created[1].symbolCode.empty());
    ASSERT_TRUE(log.created[1].heightText.has_value());
    // 2345.7 must come out as 2345 and not 2346, so the fraction is dropped and not rounded.
    EXPECT_EQ(*log.created[1].heightText, KxComn_RealFormat(2345, 2, 0));
    EXPECT_EQ(host::WtoF(*log.created[1].heightText), 2345) << "cut to a whole number";
}

TEST_F(VariablePartCommandsTest, EditedPartTakesTheDialogsLevelsAndIsRebuiltInPlace)
{
    const host::ObjectId part = PlacedPart({{L"S001", L"old"}, {L"S401", L"0"}, {L"SELV", L"0"},
                                            {L"SELD", L"0"}, {L"SFLN", L"1"}, {L"SSW0", L"900"},
                                            {L"SSD0", L"500"}, {L"SSH0", L"600"}});
    auto before = host::OpenForRead<host::BlockReference>(part);
    const host::Point3d at = before->Position();
    // Closed here so the part is not held open for reading while the command rewrites it.
    before.Close();
    UseDialog();
    log.values = BoxValues();
    KikiPlacement().variablePart.editedPart = part;
    KikiPlacement().variablePart.editedView = 1;
    equipment::RunKikiVariableOkCommand();

    EXPECT_TRUE(KikiPlacement().variablePart.editedPart.IsNull());
    EXPECT_EQ(Item(part, L"S001"), L"AHU-1");
    EXPECT_EQ(Item(part, L"S401"), L"2000");
    EXPECT_EQ(Item(part, L"SELV"), L"2700");
    // The elevation less the height, 2700 - 2000. H happens to be 700 as well, but the tower tests
    // store the same 700 with an H of 3000.
    EXPECT_EQ(Item(part, L"SELD"), L"700");
    EXPECT_EQ(Item(part, L"SFLN"), L"2");
    // The edit stores a parameter as a number with six decimals, so the dialog's "1600" does not
    // come back as typed.
    EXPECT_EQ(Item(part, L"SSW0"), L"1600.000000");
    EXPECT_EQ(Item(part, L"SSH0"), L"700.000000");
    // The items could be right with the old drawing still in the block; the width shows that the
    // geometry was drawn from the new values too.
    EXPECT_NEAR(BlockWidth(part), 1600, 1e-6);
    auto after = host::OpenForRead<host::BlockReference>(part);
    // The members are replaced inside the block, so the reference keeps its id, its place and its
    // layer.
    EXPECT_TRUE(after->Position().IsEqualTo(at));
    EXPECT_EQ(after->Layer(), L"機器");
    // Members not on the kept layers move to the part's layer.
    bool anyOnPartLayer = false;
    for (const host::ObjectId id : Members(part))
        if (auto member = host::OpenForRead<host::Entity>(id); member && member->Layer() == L"機器")
            anyOnPartLayer = true;
    EXPECT_TRUE(anyOnPartLayer);
    // This is the part's own height taken from SSH0, not the 2000 at which it stands.
    EXPECT_DOUBLE_EQ(KikiPlacement().variablePart.height, 700);
    EXPECT_DOUBLE_EQ(KikiPlacement().variablePart.width, 1600);
    // Without linked sections nothing is asked of them.
    EXPECT_TRUE(TakeSentCommands().empty());
}

// A plan with linked sections asks a route palette to rebuild them; with no route palette open
// nothing is sent.
TEST_F(VariablePartCommandsTest, APlanWithSectionsButNoRoutePaletteAsksNoRebuild)
{
    const host::ObjectId part = PlacedPart({{L"S401", L"0"}, {L"SSW0", L"900"}});
    auto section = host::DocumentManager::Get().New();
    ASSERT_TRUE(section);
    SecPlanRecord record;
    record.plan = doc;
    record.sectionNames = {L"A"};
    record.sections = {*section};
    CSecCtrl::RegisterPlan(record);
    // The section's document was made last, so the plan is made current again and its database the
    // working one before the command looks for the part and the role.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&doc->GetDatabase());
    // Makes sure the linked sections are really in place. Without them the empty command list at
    // the end would prove nothing about the palette.
    ASSERT_EQ(CSecCtrl::GetLinkedRole(doc), CSecCtrl::kPlanWithSectionsRole);
    UseDialog();
    log.values = BoxValues();
    KikiPlacement().variablePart.editedPart = part;
    KikiPlacement().variablePart.editedView = 1;
    equipment::RunKikiVariableOkCommand();
    (void)CSecCtrl::RemoveDocument(doc);

    EXPECT_EQ(Item(part, L"SSW0"), L"1600.000000") << "the part is rebuilt";
    EXPECT_TRUE(TakeSentCommands().empty()) << "no route palette to rebuild the sections";
}

TEST_F(VariablePartCommandsTest, FailedRebuildKeepsTheOldContentsAndItems)
{
    const host::ObjectId part = PlacedPart({{L"SSW0", L"900"}});
    const host::ObjectIdList before = Members(part);
    // Two empty lists would compare equal below, so the part must have members to lose.
    ASSERT_FALSE(before.empty());
    KikiPlacement().variablePart.paramIds = {L"SSW0"};
    // Values go with paramIds by position, so 1600 is waiting for SSW0. Had the failed rebuild
    // written its items first, the part would now read 1600 instead of 900.
    KikiPlacement().parametricPart.values[0] = 1600;
    EXPECT_EQ(equipment::RebuildVariablePart(part, L"P999", 1), equipment::kRebuildDrawFailed);
    EXPECT_EQ(Members(part), before);
    EXPECT_EQ(Item(part, L"SSW0"), L"900");
    // Each failure has its own result: a code that cannot be drawn, an id that opens nothing, and
    // an object that opens but is no block reference.
    EXPECT_EQ(equipment::RebuildVariablePart(host::ObjectId{}, L"P001", 1),
              equipment::kRebuildNotOpened);
    host::ObjectId line;
    {
        // The inner scope closes the model space before the rebuild is called on the new line.
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        line = *space->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                                 host::Point3d(100, 0, 0)));
    }
    EXPECT_EQ(equipment::RebuildVariablePart(line, L"P001", 1), equipment::kRebuildNotReference);
}

TEST_F(VariablePartCommandsTest, NewPartIsPlacedFromTheVariablePartPalette)
{
    // The table is written again with SPLT and SPOS rows, which the fixture's own lacks, because
    // the palette's operation is chosen from them.
    WriteBytes(Installation() / "Parts" / "可変" / "VP-1.csv",
               "SSNM|P001|6|0|99|0|\nSPRM|VP-1|6|0|99|0|\nSSCL|1|6|0|99|0|\nSPLT|0|6|0|99|0|\n"
               "SPOS|WALL|6|0|99|0|\n");
    UseDialog();
    log.values = BoxValues();
    log.values.nozzleArrangement = true;
    // The previews' builder as the plug-in's load registers it.
    equipment::InstallParamPartBlocks();
    equipment::RunKikiVariableCommand();
    ASSERT_TRUE(log.window);
    CKikiDlg* seen = nullptr;
    int mode = -1, operation = -1;
    double previewWidth = -1;
    equipment::KikiVariableRequest request;
    // Looks once, at the first wait with a palette open. The request is copied at that moment
    // since it describes the state during the drag, and the checks run after the command has
    // returned.
    host::SetDragWaitHook([&] {
        if (seen != nullptr)
            return;
        seen = equipment::KikiPalette();
        if (seen == nullptr)
            return;
        request = KikiPlacement().variableRequest;
        mode = seen->m_mode;
        operation = seen->m_operationIndex;
        CDrag* drag = seen->m_drag;
        // The drag may be missing or still empty, in which case the width stays at -1 and the
        // check below fails instead of the hook reading a null pointer.
        auto* preview = drag != nullptr && drag->Length() > 0
                            ? host::Cast<host::BlockReference>(drag->At(0))
                            : nullptr;
        if (preview == nullptr)
            return;
        if (const auto box = preview->GeomExtents(); box && box->IsValid())
            previewWidth = box->Max().x - box->Min().x;
    });
    equipment::RunKikiVariableOkCommand();
    host::SetDragWaitHook({});
    host::InputQueue::Get().Clear();
    // The builder and the palette are process-wide as well; both are dropped before the checks so
    // that a failing ASSERT cannot leave them behind.
    SetParamBlockBuilder(nullptr);
    equipment::ResetKikiPalette();

    ASSERT_NE(seen, nullptr) << "the placement drag ran";
    EXPECT_EQ(mode, 5);
    EXPECT_EQ(operation, 1) << "SPLT 0 with SPOS WALL places by contact";
    EXPECT_NEAR(previewWidth, 1600, 1e-6) << "the preview is drawn from the dialog's values";
    // The dialog's levels wait for the placement while the drag runs.
    EXPECT_TRUE(request.pending);
    EXPECT_EQ(request.height, L"2000");
    EXPECT_EQ(request.elevation, L"2700");
    EXPECT_EQ(request.floor, L"2");
    EXPECT_EQ(request.number, L"AHU-1");
    EXPECT_EQ(KikiPlacement().partsCommand, L"KX_KIKI_PARTS");
    EXPECT_FALSE(log.window) << "the dialog goes after the placement";
    // No point was given, so the drag ended without a placed part and the request for the
    // arrangement has nothing to use it up.
    EXPECT_TRUE(KikiPlacement().variablePart.nozzleRequestPending)
        << "the arrangement waits for a placed part with a nozzle set";
}

// The outline drawn by two corners before the placement: the direction line, the corners.
class OutlinePickTest : public VariablePartCommandsTest {
protected:
    // The builder is installed and the window opened before the test body runs, so each test has
    // just to queue its input and press OK.
    void SetUp() override
    {
        VariablePartCommandsTest::SetUp();
        UseDialog();
        log.values = BoxValues();
        log.values.outlineByCorners = true;
        // Fields parted by slashes: the first becomes the edge offset of 20 and the second the
        // inner line type CONTINUOUS, as the last outline test checks.
        log.values.outlineInnerLine = L"20/CONTINUOUS/50";
        equipment::InstallParamPartBlocks();
        equipment::RunKikiVariableCommand();
    }
    void TearDown() override
    {
        // A test body may end with its hook still set, and that hook refers to locals which are
        // gone by now. It is removed first, before the calls below can make it run.
        host::SetDragWaitHook({});
        host::InputQueue::Get().Clear();
        SetParamBlockBuilder(nullptr);
        equipment::ResetKikiPalette();
        VariablePartCommandsTest::TearDown();
    }
    // The model space is closed on return, so the line can be found by a pick. The ASSERT leaves
    // this helper alone and not the test that called it.
    void AddLine(const host::Point3d& a, const host::Point3d& b)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(std::make_unique<host::Line>(a, b)));
    }
    static void Push(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
};

TEST_F(OutlinePickTest, TheDirectionLineRunsFromItsFirstPointAndAMissAsksAgain)
{
    // Drawn from the upper right down to the origin, so its angle is 225 degrees. Measured from
    // the other end it would be 45, which tells the two directions apart.
    AddLine({100, 100, 0}, {0, 0, 0});
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        auto xline = std::make_unique<host::Xline>();
        ASSERT_EQ(xline->SetBasePoint({0, 500, 0}), host::Status::Ok);
        // Pointing down, so the expected angle is 270; a line treated as undirected could as well
        // give 90.
        ASSERT_EQ(xline->SetUnitDir({0, -1, 0}), host::Status::Ok);
        ASSERT_TRUE(space->AppendEntity(std::move(xline)));
    }
    double angle = -1;
    Push(host::TypedText{L"900,-900"});  // nothing there
    Push(host::TypedText{L"50,50"});
    // One call uses up both inputs: the miss at (900,-900) makes it ask again and (50,50) hits the
    // line. It returns 1 for a picked angle.
    EXPECT_EQ(equipment::PickLineAngle(angle, nullptr), 1);
    EXPECT_NEAR(angle, 225, 1e-9) << "from (100,100) to (0,0)";
    Push(host::TypedText{L"0,300"});
    EXPECT_EQ(equipment::PickLineAngle(angle, L"\n方向線: "), 1);
    EXPECT_NEAR(angle, 270, 1e-9) << "a construction line along its direction";
    EXPECT_EQ(equipment::PickLineAngle(angle, nullptr), 0) << "nothing more to pick: cancelled";
}

TEST_F(OutlinePickTest, EnterAtTheLinePickGivesAngleZeroAndEnterAtTheFirstCornerPlacesNothing)
{
    // A value other than 0, so that the 0 checked below must have been written by the Enter and
    // not left over.
    KikiPlacement().variablePart.outlineAngle = 30;
    // The first Enter answers the line pick and the second the first corner.
    Push(host::EnterKey{});
    Push(host::EnterKey{});
    equipment::RunKikiVariableOkCommand();
    EXPECT_DOUBLE_EQ(KikiPlacement().variablePart.outlineAngle, 0);
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_KIKI_PARTS "}));
    EXPECT_EQ(equipment::KikiPalette(), nullptr);
    EXPECT_FALSE(KikiPlacement().variablePart.outlinePicked);
}

TEST_F(OutlinePickTest, ACancelledLinePickChangesNothing)
{
    // Escape differs from Enter here: Enter goes on with angle 0, Escape ends the command with no
    // follow-up sent.
    Push(host::EscapeKey{});
    equipment::RunKikiVariableOkCommand();
    EXPECT_TRUE(TakeSentCommands().empty());
    EXPECT_EQ(equipment::KikiPalette(), nullptr);
    EXPECT_FALSE(KikiPlacement().variablePart.outlinePicked);
    EXPECT_TRUE(log.window) << "the dialog stays for another try";
}

TEST_F(OutlinePickTest, PickedLineAndCornersDrawThePartByItsOutline)
{
    // Runs along the x axis from left to right, which makes the direction angle 0 and keeps the
    // corner distances equal to plain x and y differences.
    AddLine({0, 0, 0}, {100, 0, 0});
    Push(host::TypedText{L"50,0"});
    Push(host::TypedText{L"0,0"});
    // The inputs are used up in order: the point on the line, the first corner, a cursor move
    // while the second corner is awaited, then that corner.
    Push(host::CursorMove{{400, 300, 0}, {}});
    Push(host::TypedText{L"400,300"});
    int mode = -1;
    std::size_t edges = 0;
    // The hook may also run during the picks, before there is a palette or a drag; those waits are
    // passed over. The mode doubles as the mark that the preview was already looked at, so the
    // edges are counted once.
    host::SetDragWaitHook([&] {
        CKikiDlg* palette = equipment::KikiPalette();
        if (palette == nullptr || palette->m_drag == nullptr || mode != -1)
            return;
        mode = palette->m_mode;
        auto* preview = palette->m_drag->Length() > 0
                            ? host::Cast<host::BlockReference>(palette->m_drag->At(0))
                            : nullptr;
        if (preview == nullptr)
            return;
        // The preview's lines on layer 0 are the four sides of the outline; lines on other layers
        // are left out of the count.
        auto record = host::OpenForRead<host::BlockRecord>(preview->BlockRecordId());
        for (const host::ObjectId id : record->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == L"0")
                ++edges;
    });
    equipment::RunKikiVariableOkCommand();
    const equipment::KikiVariablePart& part = KikiPlacement().variablePart;
    EXPECT_DOUBLE_EQ(part.outlineAngle, 0);
    EXPECT_TRUE(part.outlinePicked);
    EXPECT_EQ(mode, 5);
    EXPECT_EQ(edges, 4u) << "the preview is the outline";
    // The reference side runs up from the first corner: 300 long, the other side 400.
    EXPECT_NEAR(part.outlineRefLength, 300, 1e-6);
    EXPECT_NEAR(part.outlineOtherLength, 400, 1e-6);
    EXPECT_DOUBLE_EQ(part.outlineEdgeOffset, 20);
    EXPECT_EQ(part.outlineInnerLineType, L"CONTINUOUS");
}

// A P391 tower: the body edited with the dialog's values, its skirt and base linked to it.
class TowerEditTest : public VariablePartCommandsTest {
protected:
    void SetUp() override
    {
        VariablePartCommandsTest::SetUp();
        WriteBytes(Installation() / "Parts" / "塔" / "TW100.csv",
                   "SSNM|P391|6|0|99|0|\nSDNM|P391|6|0|99|0|\nSPRM|TW|6|0|99|0|\n");
        ChosenPart().ParamPartTable = L"C:\\kx\\Parts\\塔\\TW100.csv";
        UseDialog();
        // A vessel 1200 across on a skirt 600 high over a base 900 across and 200 high.
        log.values = BoxValues();
        // The tower reads its values by position, so the order matters: the third is the skirt's
        // height and the fifth the base's height.
        log.values.paramIds = {L"P1", L"P2", L"P3", L"P4", L"P5"};
        log.values.paramNames = {L"D", L"H", L"SH", L"BD", L"BH"};
        log.values.paramValues = {L"1200", L"3000", L"600", L"900", L"200"};
    }
    // The tower's pieces; the skirt and base only when asked for.
    void PlaceTower(bool withBase)
    {
        // The body alone carries SDNM with P391. The pieces start with heights of 0 and empty
        // numbers, so a piece the edit passes over is easy to see.
        body = PlacedPart({{L"SDNM", L"P391"}, {L"S401", L"0"}, {L"SELV", L"0"}, {L"SELD", L"0"},
                           {L"S001", L""}, {L"SFLN", L""}});
        skirt = PlacedPart({{L"S401", L"0"}, {L"SELV", L"0"}, {L"SELD", L"0"}, {L"S001", L""},
                            {L"SFLN", L""}});
        base = withBase ? PlacedPart({{L"S401", L"0"}, {L"SELV", L"0"}, {L"SELD", L"0"},
                                      {L"S001", L""}, {L"SFLN", L""}})
                        : host::ObjectId{};
        // A missing piece is written as the handle "0", which keeps the list at four entries and
        // the base in its place.
        const auto handle = [](host::ObjectId id) {
            return id.IsNull() ? std::wstring(L"0") : id.GetHandle().ToText();
        };
        // The last three entries are body, skirt and base in that order. The link is written on
        // the body alone, so an edit has to find the other pieces from there.
        ASSERT_EQ(hostutil::WriteXDataStrings(
                      body, L"KX_TOWER", {handle(body), handle(body), handle(skirt), handle(base)}),
                  hostutil::XDataWrite::Written);
    }
    // Starts from the state the edit command would leave. The view decides how the pieces are
    // stacked: 1 raises them on one another, 3 gives them all the same height.
    void Edit(int view)
    {
        KikiPlacement().variablePart.editedPart = body;
        KikiPlacement().variablePart.editedView = view;
        equipment::RunKikiVariableOkCommand();
    }

    host::ObjectId body, skirt, base;
};

TEST_F(TowerEditTest, ATowerPlacedInPlanRaisesItsBodyAndSkirtAboveTheBase)
{
    const auto table = [&](const char* name, const std::string& text) {
        WriteBytes(Installation() / "Parts" / "塔" / fs::u8path(name), text);
    };
    table("塔配置定義.csv", "TW050|TW100\n");
    table("スカート.csv", "スカート|塔|SSCL|1|0|0|1|0|\n");
    table("基礎(八角形).csv", "基礎|塔|SSCL|1|0|0|1|0|\n");
    // Replaces the table from SetUp. S401, P1 and P2 are listed so that the placed body has items
    // to take the height and the parameters.
    table("TW100.csv", "TW100|塔|SSNM|P391|0|0|1|0|\nTW100|塔|SDNM|P391|0|0|1|0|\n"
                       "TW100|塔|SPRM|TW|0|0|1|0|\nTW100|塔|SSCL|1|0|0|1|0|\n"
                       "TW100|塔|S401|0|0|0|1|1|\nTW100|塔|P1|0|0|0|1|0|\n"
                       "TW100|塔|P2|0|0|0|1|0|\n");
    table("TW100-1.csw", "SDNM|P391|6|0|99|0|\n");
    // The pattern file has to belong to this tower; the one in BoxValues lies with the plain box
    // parts.
    log.values.patternFile = L"C:\\kx\\Parts\\塔\\TW100-1.csw";
    // A vessel 1200 across and 3000 high on a skirt 300 high over a base 900 across, 500 high.
    log.values.paramValues = {L"1200.004", L"3000.25", L"300", L"900", L"500"};
    equipment::InstallParamPartBlocks();
    equipment::InstallTowerParts();
    equipment::RunKikiVariableCommand();
    // The cursor moves come first so the drag has a position to follow, the typed point places the
    // tower, and Escape answers whatever is asked after it.
    host::InputQueue::Get().Push(host::CursorMove{{995, 995, 0}, {}});
    host::InputQueue::Get().Push(host::CursorMove{{1000, 1000, 0}, {}});
    host::InputQueue::Get().Push(host::TypedText{L"1000,1000"});
    host::InputQueue::Get().Push(host::EscapeKey{});
    equipment::RunKikiVariableOkCommand();
    host::InputQueue::Get().Clear();
    SetParamBlockBuilder(nullptr);
    // The tower preview services are installed globally like the builder and are cleared with it.
    equipment::SetTowerPreviewServices({});
    equipment::ResetKikiPalette();

    std::vector<double> heights;
    auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    // Collects heights in model space order, which here is the order of placing: body, skirt,
    // base. The index checks below depend on it.
    for (const host::ObjectId id : model->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id))
            heights.push_back(host::WtoF(Item(id, L"S401")));
    ASSERT_EQ(heights.size(), 3u) << "body, skirt and base";
    EXPECT_DOUBLE_EQ(heights[2], 2000) << "the base at the dialog's height";
    // Skirt and base together, 300 + 500 = 800, so the body stands at 2800, the skirt at 2500 and
    // the base at 2000.
    EXPECT_DOUBLE_EQ(heights[0] - heights[2], 800) << "the body on skirt and base";
    EXPECT_DOUBLE_EQ(heights[1] - heights[2], 500) << "the skirt on the base";
    EXPECT_FALSE(Item(model->EntityIds().front(), L"S401").empty());
    // The dialog's parameters: whole ones without decimals, others with two.
    EXPECT_EQ(Item(model->EntityIds().front(), L"P1"), L"1200");
    // The fraction .25 is kept, while 1200.004 in the line above is within a hundredth of 1200 and
    // loses its decimals.
    EXPECT_EQ(Item(model->EntityIds().front(), L"P2"), L"3000.25");
    // Each block names the tower's body, skirt and base.
    host::ObjectIdList blocks;
    // The ids are gathered in one pass first, because each block is then compared with all three,
    // including those that come after it.
    for (const host::ObjectId id : model->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id))
            blocks.push_back(id);
    for (const host::ObjectId id : blocks)
        for (int n = 0; n < 3; ++n)
            EXPECT_EQ(GetTowerLinkedId(id, n), blocks[static_cast<std::size_t>(n)]) << n;
}

TEST_F(TowerEditTest, TowerOfView3KeepsTheDialogHeightForSkirtAndBody)
{
    PlaceTower(true);
    // Taken before the edit, since a skirt redrawn in place keeps its own id and just its members
    // change.
    const host::ObjectIdList skirtBefore = Members(skirt);
    Edit(3);
    EXPECT_TRUE(KikiPlacement().variablePart.editedPart.IsNull());
    for (const host::ObjectId piece : {body, skirt, base}) {
        EXPECT_EQ(Item(piece, L"S401"), L"2000");
        EXPECT_EQ(Item(piece, L"SELV"), L"2700");
        EXPECT_EQ(Item(piece, L"SELD"), L"700");
        EXPECT_EQ(Item(piece, L"S001"), L"AHU-1");
        EXPECT_EQ(Item(piece, L"SFLN"), L"2");
    }
    EXPECT_NE(Members(skirt), skirtBefore) << "the skirt is drawn anew";
    // The body keeps the dialog's values in hand after its pieces were drawn.
    EXPECT_DOUBLE_EQ(KikiPlacement().parametricPart.values[1], 3000);
}

TEST_F(TowerEditTest, InPlanTheBodyStandsOnTheSkirtAndTheSkirtOnTheBase)
{
    PlaceTower(false);
    Edit(1);
    // No base: the skirt at h, the body at h + e (e = value 3).
    EXPECT_EQ(Item(skirt, L"S401"), L"2000");
    // The skirt keeps the dialog's elevation: the base height of 200 is among the values but is
    // not added, because no base is linked.
    EXPECT_EQ(Item(skirt, L"SELV"), L"2700");
    // 2000 + 600 = 2600, and in the same way the elevation below is 2700 + 600 = 3300.
    EXPECT_EQ(Item(body, L"S401"), L"2600");
    EXPECT_EQ(Item(body, L"SELV"), L"3300");
}

TEST_F(TowerEditTest, TowerWithTooFewValuesIsLeftAlone)
{
    PlaceTower(true);
    // The fifth value, the base's height, is missing, so the stacking cannot be worked out. The
    // edit must then leave all three pieces at 0 and not move some of them.
    log.values.paramValues = {L"1200", L"3000", L"600", L"900"};
    Edit(1);
    for (const host::ObjectId piece : {body, skirt, base})
        EXPECT_EQ(Item(piece, L"S401"), L"0");
}

}  // namespace
}  // namespace tarvo::testing
