// KX_DUCT_VEDIT on placed variable duct fittings: the edited sizes drawn into a new block that
// takes the fitting's place, its records, group and placement kept; cancel and bad part names
// change nothing; a hopper keeps its slope items.
#include "tarvo/duct/parts/fitting_edit.h"

#include "common_settings_name.h"
#include "duct_route_builder.h"
#include "tarvo/annotation/part_picks.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/params/fitting_kind.h"
#include "tarvo/duct/parts/duct_para_value.h"
#include "tarvo/duct/parts/duct_part_state.h"
#include "tarvo/duct/parts/fitting_block.h"
#include "tarvo/duct/parts/parts_dialog_template.h"
#include "tarvo/duct/parts/route_insertion.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/encoding.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/transcript.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/redraw.h"
#include "host/geom/extents.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>
#include <initializer_list>
#include <utility>
#include <vector>

namespace tarvo::testing::edit_command {
namespace {

namespace fs = std::filesystem;
namespace ids = duct::parts_dialog;

// Answer stamps this caption on its dialog actions, so a test lists control ids and verbs without
// naming the window.
constexpr wchar_t kCaption[] = L"ダクト部品配置";
// The SPNM value PlaceHopper writes: folders and part code joined by backslashes. The last
// segment, LJD110, is also the stem of the size file written there.
constexpr wchar_t kHopperPart[] = L"ダクト継手\\可変継手\\LJD110";

// Reads one application's records from an entity. The status is dropped and the list starts out
// empty, so a test that depends on the records checks the list itself, as SetDisplayMode does.
host::StringList Records(host::ObjectId id, const wchar_t* app)
{
    host::StringList list;
    (void)ApiComn_extractAttributesArrayID(id, app, &list, false);
    return list;
}

// The key includes its colon: for the item "HLE1:11.5" the key is "HLE1:" and the value "11.5".
// Values come back as text, so a width of 600 written by the edit is compared as "600.000000",
// decimals included.
std::wstring ParaValue(host::ObjectId id, const wchar_t* key)
{
    std::wstring value;
    (void)DuctParts_GetDuctParaValue(id, value, key);
    return value;
}

// The box of a block definition's entities in block coordinates.
std::optional<host::Extents3d> BlockBox(host::ObjectId block)
{
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return std::nullopt;
    // Starts empty and takes the first entity's extents as they are; a default box to begin with
    // could pull in a point that belongs to no entity. The result stays nullopt when nothing in
    // the block has extents.
    std::optional<host::Extents3d> box;
    for (const host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        // An entity without extents is skipped rather than failing the whole box.
        const auto extents = entity->GeomExtents();
        if (!extents)
            continue;
        if (box)
            box->AddExtents(*extents);
        else
            box = *extents;
    }
    return box;
}

// A fitting's reference as the edit has to keep it.
struct Placement {
    // The block definition's name, the one value here that a double-line edit must change.
    std::wstring block;
    host::Point3d position;
    double rotation = 0.0;
    std::wstring layer;
    // The KX_ATTR, KX_LINK and KX_DUCTPARA records, in that order of fields. The first two must
    // survive an edit unchanged; the parameter list changes with the sizes.
    host::StringList attributes;
    host::StringList link;
    host::StringList para;
};

// Takes a copy by value, so a snapshot from before the command stays comparable after the block is
// replaced. An id that does not open as a block reference gives an empty Placement, which is why
// the first test checks the block name before it compares the rest.
Placement PlacementOf(host::ObjectId part)
{
    Placement p;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return p;
    p.block = duct::PartNameOf(part);
    p.position = reference->Position();
    p.rotation = reference->RotationRad();
    p.layer = reference->Layer();
    p.attributes = Records(part, L"KX_ATTR");
    p.link = Records(part, L"KX_LINK");
    p.para = Records(part, L"KX_DUCTPARA");
    return p;
}

// The part of a block name before the first hyphen: "RBHP-7" gives "RBHP". A name with no hyphen
// comes back whole, because find returns npos and substr then runs to the end.
std::wstring Prefix(const std::wstring& blockName)
{
    return blockName.substr(0, blockName.find(L'-'));
}

// Holds one drawing with one fitting per test. PlaceElbow or PlaceHopper sets the fitting; the
// test then queues its pick and dialog answers, and runs the command last, since the command reads
// its input from that queue.
class VarPartEditCommandTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base SetUp only returns from that function. The wrapper ends this
        // one too, before doc is dereferenced below.
        ASSERT_NO_FATAL_FAILURE(RouteDrawingTest::SetUp());
        ducts = std::make_unique<tarvo_test::DuctRouteBuilder>(doc->GetDatabase());
        // The part state is shared across tests, so it is cleared both here and in TearDown.
        duct::ResetDuctPartState();
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "経路部品",
                 Installation() / "Parts" / "経路部品", fs::copy_options::recursive);
        // The dialog finds the library by the route-parts setting, the attribute tables by the
        // settings file's name.
        UseSettingsText("経路部品=C:\\kx\\Parts\\経路部品");
        settingsName.emplace();
    }
    void TearDown() override
    {
        // The queue outlives the fixture. An action left by a failed test would otherwise be taken
        // as input by the next one.
        host::InputQueue::Get().Clear();
        settingsName.reset();
        duct::ResetDuctPartState();
        // Released before the base class tears down, because the builder was made on the
        // document's database.
        ducts.reset();
        RouteDrawingTest::TearDown();
    }

    // The sample part chosen as the parts dialog leaves it for a new part.
    void ChoosePart(const std::wstring& code)
    {
        // A reference to the shared state, so the assignments below are what
        // DuctParts_InsertIntoRoutes and DuctParts_MakeFittingBlock find when they run.
        auto& state = duct::PartState();
        state.partTablePath = host::FromUtf8(
            (Installation() / "Parts" / "経路部品" / "ダクト継手" / "可変継手" /
             (host::ToUtf8(code) + ".csv"))
                .native());
        // Sizes come from the part's table at this point. FreshBox overrides single sizes
        // afterwards; doing so earlier would lose them to the load.
        ASSERT_EQ(duct::LoadSizeTable(state.partTablePath), 0);
        state.programCode = code;
        state.representationType = 1;
        state.fittingKind = DuctParts_GetFittingKind(code);
        state.armCount = DuctParts_GetArmCount(code);
        state.shapeFlag = duct::ReadPartShapeFlag(state.partTablePath);
    }

    // Queues a pick by handle text. Input is taken in the order queued, so picks have to be pushed
    // in the order the command prompts for them and ahead of the dialog's answers.
    static void Pick(host::ObjectId id)
    {
        host::InputQueue::Get().Push(host::PickByHandle{{id.GetHandle().ToText()}});
    }
    // Takes the actions by value: each gets the caption and is moved into the queue, while a
    // caller's table, such as the cases in WhatLeavesTheFittingAsItWas, stays intact.
    static void Answer(std::vector<host::UiAction> actions)
    {
        for (host::UiAction& action : actions) {
            action.windowCaption = kCaption;
            host::InputQueue::Get().Push(std::move(action));
        }
    }
    // The row counts from zero down the dialog's size edits. In the elbow tests row 0 is W1 and
    // row 1 is H1, so SetSize(1, "350") ends up as "H1:350.000000".
    static host::UiAction SetSize(int row, const wchar_t* text)
    {
        return {.controlId = ids::kFirstSizeEdit + row, .verb = host::UiVerb::Set,
                .value = std::wstring(text)};
    }
    static host::UiAction Click(int id) { return {.controlId = id, .verb = host::UiVerb::Click}; }

    // The sample elbow cut into two pieces meeting at (0,0): p0 going north, p1 going east.
    void PlaceElbow()
    {
        ChoosePart(L"LJD120");
        // Both pieces stop 200 short of the corner, p0 at (0,-200) and p1 at (200,0). Their
        // section of 400 by 300 is what the fitting's W1 and H1 start from.
        p0 = ducts->DuctPiece(L"RT-D01", {0, -1000, 0}, {0, -200, 0}, 400, 300, 1800);
        p1 = ducts->DuctPiece(L"RT-D02", {200, 0, 0}, {1200, 0, 0}, 400, 300, 1800);
        group = ducts->Group(L"RTGR00001", {p0, p1});
        // Queued before the insertion, which takes its two pieces from the input queue.
        Pick(p0);
        Pick(p1);
        ASSERT_EQ(DuctParts_InsertIntoRoutes(), 0);
        // The insertion returns a status and no id, so the new fitting is found by its RBL block
        // name. The field stays null if there is none, and the assertion below stops the test.
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            if (host::StartsWithCaseless(duct::PartNameOf(id), L"RBL"))
                fitting = id;
        ASSERT_FALSE(fitting.IsNull());
        // Clears what the insertion left in the part state and in the sent commands. Without this,
        // a test counting the edit's single reconstruction request could count the insertion's as
        // well.
        duct::ResetDuctPartState();
        (void)TakeSentCommands();
    }

    // A hopper of the sample LJD110 drawn into "RBHP-7" at (500,500) turned 90 degrees, with
    // its part name and the given list.
    void PlaceHopper(const host::StringList& para)
    {
        // Sizes in the order the reducer's generator reads them, flanges within the collars.
        WriteBytes(Installation() / "Parts" / "経路部品" / "ダクト継手" / "可変継手" / "LJD110.siz",
                   "|P110|reducer\nW1|600|1\nH1|400|1\nW2|400|1\nH2|300|1\nS2|-150|1\n"
                   "L2|600|1\nSL1|50|1\nSL2|50|1\nZ2|0|0\nF1|30|1\nF2|30|1\n");
        // Comes after the size file is written, so the part is loaded with that file already in
        // place.
        ChoosePart(L"LJD110");
        // The definition is drawn while still outside the drawing, then handed to the block table,
        // which owns it from then on. A failed Add turns into a null id and is caught by the
        // assertion.
        auto record = std::make_unique<host::BlockRecord>(L"RBHP-7");
        ASSERT_EQ(DuctParts_MakeFittingBlock(L"LJD110", record.get()), 0);
        host::ObjectId block;
        {
            // The inner scope closes the block table before model space is opened for writing.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = table->Add(std::move(record)).ValueOr(host::ObjectId{});
        }
        ASSERT_FALSE(block.IsNull());
        auto reference = std::make_unique<host::BlockReference>(host::Point3d(500, 500, 0), block);
        (void)reference->SetRotationRad(std::numbers::pi / 2.0);
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            fitting = space->AppendEntity(std::move(reference)).ValueOr(host::ObjectId{});
        }
        ASSERT_FALSE(fitting.IsNull());
        // Yields "SPNM|", the folder path with the part code, then "|1|0|1|1|", the same layout
        // SetPartName writes. No KX_LINK is added and the hopper joins no group, so its test
        // covers an edit without route data.
        const host::StringList attributes = {std::wstring(L"SPNM|") + kHopperPart + L"|1|0|1|1|",
                                             L"S041|MARU|1|0|1|1|"};
        // Records are attached after the reference is in model space, because the call needs the
        // entity's id.
        ASSERT_EQ(ApiComn_appendAttributesArray(fitting, L"KX_ATTR", &attributes, false), 0);
        ASSERT_EQ(ApiComn_appendAttributesArray(fitting, L"KX_DUCTPARA", &para, false), 0);
        duct::ResetDuctPartState();
    }

    // The display mode of the fitting's KX_LINK (the record's last field): 1 double-line, whose
    // edit rebuilds the block, 0 single-line, whose edit only writes the list anew.
    void SetDisplayMode(int mode)
    {
        host::StringList link = Records(fitting, L"KX_LINK");
        ASSERT_FALSE(link.empty());
        host::StringList fields = host::Split(link.front(), L"|");
        // Guards the index below: with fewer than two fields the unsigned subtraction would wrap
        // round.
        ASSERT_GE(fields.size(), 2u);
        // The record ends in a bar, so splitting leaves an empty string at the end. "a|b|1|" gives
        // a, b, 1 and an empty field: size 4, and index 2 is the mode. Joining restores the
        // closing bar.
        fields[fields.size() - 2] = std::to_wstring(mode);
        link.front() = host::Join(fields, L"|");
        ASSERT_EQ(ApiComn_appendAttributesArray(fitting, L"KX_LINK", &link, false), 0);
    }

    // Replaces the value of the SPNM item and writes the whole list back, leaving the other
    // attributes as they were. An empty value gives "SPNM||1|0|1|1|": the item is still there, but
    // names no part.
    void SetPartName(const std::wstring& value)
    {
        host::StringList attributes = Records(fitting, L"KX_ATTR");
        for (std::wstring& item : attributes)
            if (item.starts_with(L"SPNM|"))
                item = L"SPNM|" + value + L"|1|0|1|1|";
        ASSERT_EQ(ApiComn_appendAttributesArray(fitting, L"KX_ATTR", &attributes, false), 0);
    }

    // Names in table order, so comparing two results also shows a definition that was erased and
    // added again under another name, even when the count is equal.
    std::vector<std::wstring> BlockNames()
    {
        std::vector<std::wstring> names;
        auto table = host::OpenForRead<host::BlockTable>(Db().BlockTableId());
        for (const host::ObjectId id : table->Records())
            if (auto record = host::OpenForRead<host::BlockRecord>(id))
                names.push_back(record->Name());
        return names;
    }

    // The box of the sample part drawn afresh into a scratch block with the sizes given.
    std::optional<host::Extents3d> FreshBox(
        const std::wstring& code, std::initializer_list<std::pair<const wchar_t*, double>> sizes)
    {
        // Replaces the shared part state, which is reset again before returning. Call this after a
        // command has run, not between choosing a part and using it.
        ChoosePart(code);
        // The checks in this function are EXPECT because ASSERT needs a void function. Sizes not
        // listed keep the values from the part's table.
        for (const auto& [name, value] : sizes)
            EXPECT_EQ(DuctParts_SetTableSizeNumber(name, value), 0) << host::ToUtf8(name);
        auto made = std::make_unique<host::BlockRecord>(L"SCRATCH");
        EXPECT_EQ(DuctParts_MakeFittingBlock(code, made.get()), 0);
        host::ObjectId block;
        {
            // The scratch definition stays in the drawing, so checks on the block names belong
            // before this call.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = table->Add(std::move(made)).ValueOr(host::ObjectId{});
        }
        duct::ResetDuctPartState();
        return BlockBox(block);
    }

    // Follows a reference to its definition at the time of the call. After a double-line edit the
    // same fitting leads to a different block, so the id must be fetched again, not kept.
    host::ObjectId BlockOf(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        return reference ? reference->BlockRecordId() : host::ObjectId();
    }

    // A pointer because the builder needs the document's database, which exists only once the base
    // SetUp has run.
    std::unique_ptr<tarvo_test::DuctRouteBuilder> ducts;
    // Optional so that it takes effect at the end of SetUp and is undone in TearDown, not over the
    // fixture's whole lifetime.
    std::optional<CommonSettingsName> settingsName;
    host::ObjectId p0;
    host::ObjectId p1;
    host::ObjectId group;
    // Null until PlaceElbow or PlaceHopper has succeeded. The id stays valid across an edit, while
    // its block may be another.
    host::ObjectId fitting;
};

// An exact match, case included.
bool Contains(const std::vector<std::wstring>& names, const std::wstring& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

TEST_F(VarPartEditCommandTest, TheEditedSizeIsDrawnIntoANewBlockInTheFittingsPlace)
{
    ASSERT_NO_FATAL_FAILURE(PlaceElbow());
    ASSERT_NO_FATAL_FAILURE(SetDisplayMode(1));
    const Placement before = PlacementOf(fitting);
    const host::Handle handle = fitting.GetHandle();
    // Measured now because a successful edit removes the old definition, and with it the entities
    // to measure.
    const std::optional<host::Extents3d> oldBox = BlockBox(BlockOf(fitting));
    // Fixes the starting width, so that the 600 read later is known to come from the edit.
    ASSERT_EQ(ParaValue(fitting, L"W1:"), L"400.000000");
    ASSERT_EQ(Prefix(before.block), L"RBL");

    // The pieces meet the fitting (the insertion rebuilt them); one has a style of its own.
    const auto joined = [&] {
        // Asks the drawing anew at each call. The edit replaces the pieces, so ids collected
        // before it cannot be used to find those that meet the new block.
        host::ObjectIdList pieces;
        (void)RootComn_GetConnectBlock3(group, fitting, pieces, nullptr, 1, 2);
        return pieces;
    };
    const host::ObjectIdList joinedBefore = joined();
    ASSERT_EQ(joinedBefore.size(), 2u);
    {
        // The layer has to exist before an entity can be moved to it, and the scope closes the
        // table first.
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"DUCT-S")));
    }
    {
        // One piece of the two is restyled. The other serves as the contrast that makes the later
        // count exactly 1.
        auto piece = host::OpenForWrite<host::Entity>(joinedBefore.front());
        ASSERT_TRUE(piece);
        ASSERT_EQ(piece->SetLayer(L"DUCT-S"), host::Status::Ok);
        ASSERT_EQ(piece->SetColorIndex(5), host::Status::Ok);
    }

    // The pick-first set is emptied: the command asks for its fitting.
    doc->SetPickFirst({fitting});
    // Still needed although the fitting was preselected: the command does not use that set. Had it
    // done so, this pick would be left in the queue and the first check below would fail.
    Pick(fitting);
    Answer({SetSize(0, L"600"), Click(ids::kOkButton)});
    // Goes through the command table, which also shows that the name is registered. The other
    // tests call the command function directly.
    HandlerOf(L"KX_DUCT_VEDIT")();

    EXPECT_TRUE(host::InputQueue::Get().IsEmpty()) << "the pick and the dialog were answered";
    EXPECT_TRUE(doc->PickFirst().empty());
    const Placement after = PlacementOf(fitting);
    // PlacementOf gives an empty name when the reference no longer opens, so this separates a lost
    // fitting from a changed one.
    ASSERT_FALSE(after.block.empty()) << "the fitting keeps its id";
    EXPECT_EQ(fitting.GetHandle(), handle);
    EXPECT_NE(after.block, before.block);
    EXPECT_EQ(Prefix(after.block), L"RBL");
    EXPECT_FALSE(Contains(BlockNames(), before.block)) << "the old definition is not left unused";
    // Compared exactly, with no tolerance: the placement is to be carried over, not computed
    // again.
    EXPECT_EQ(after.position.DistanceTo(before.position), 0.0);
    EXPECT_EQ(after.rotation, before.rotation);
    EXPECT_EQ(after.layer, before.layer);
    EXPECT_EQ(after.attributes, before.attributes);
    EXPECT_EQ(after.link, before.link);

    // The edited width in the list and in the drawing; the rest as it was.
    EXPECT_EQ(ParaValue(fitting, L"W1:"), L"600.000000");
    EXPECT_EQ(ParaValue(fitting, L"H1:"), L"300.000000");
    std::wstring arm;
    // Takes the arm angle as the text stored before the edit; "ARM1:" is five characters, so
    // substr(5) starts at the value. Comparing text avoids any rounding question.
    for (const std::wstring& item : before.para)
        if (item.starts_with(L"ARM1:"))
            arm = item.substr(5);
    EXPECT_EQ(ParaValue(fitting, L"ARM1:"), arm) << "the placed elbow keeps its first arm";
    const std::optional<host::Extents3d> newBox = BlockBox(BlockOf(fitting));
    // The elbow's rules make the outlet as wide as the edited inlet and the bend radius follow.
    EXPECT_EQ(ParaValue(fitting, L"W2:"), L"600.000000");
    EXPECT_EQ(ParaValue(fitting, L"R2:"), L"300.000000");
    // FreshBox sets just what it is given and runs none of the dialog's rules, so the two sizes
    // that followed W1 have to be passed along with it.
    const std::optional<host::Extents3d> expected =
        FreshBox(L"LJD120", {{L"W1", 600}, {L"W2", 600}, {L"R2", 300}});
    // All three boxes are dereferenced below, so each must hold a value.
    ASSERT_TRUE(newBox && expected && oldBox);
    EXPECT_LT(newBox->Min().DistanceTo(expected->Min()), 1e-6);
    EXPECT_LT(newBox->Max().DistanceTo(expected->Max()), 1e-6);
    // Compares the diagonals. Matching the expected box alone would not show that the drawing grew
    // from its former size.
    EXPECT_GT(newBox->Max().DistanceTo(newBox->Min()), oldBox->Max().DistanceTo(oldBox->Min()));

    // Still in the pieces' group, the pieces rebuilt to meet the wider elbow in their own style,
    // and reconstruction asked for once.
    EXPECT_EQ(RuleComn_getGroupID(fitting, 2), group);
    const host::ObjectIdList after2 = joined();
    EXPECT_EQ(after2.size(), 2u) << "both pieces meet the new block's ends";
    int styled = 0;
    for (const host::ObjectId piece : after2) {
        auto opened = host::OpenForRead<host::Entity>(piece);
        ASSERT_TRUE(opened);
        if (opened->Layer() == L"DUCT-S") {
            EXPECT_EQ(opened->ColorIndex(), 5);
            ++styled;
        }
    }
    EXPECT_EQ(styled, 1) << "the styled piece keeps its layer and colour";
    // The earlier pieces must be gone. If they were still there, the route would hold both the old
    // and the rebuilt duct.
    for (const host::ObjectId piece : joinedBefore)
        EXPECT_TRUE(piece.IsErased()) << "each piece was rebuilt against the new block";
    // The trailing space is part of the command text sent. Comparing with a list of one element
    // also rules out a second request.
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_DUCT_RECONST "}));
    EXPECT_TRUE(duct::PartState().sizeTable.empty());
}

// Two picks are queued for one prompt: p1 is taken and turned down, and the fitting is accepted on
// the next round. An empty queue at the end shows that both were used.
TEST_F(VarPartEditCommandTest, WithoutAnImpliedSelectionTheCommandAsksUntilAFittingIsPicked)
{
    ASSERT_NO_FATAL_FAILURE(PlaceElbow());
    ASSERT_NO_FATAL_FAILURE(SetDisplayMode(1));
    const std::wstring before = duct::PartNameOf(fitting);
    Pick(p1);  // no parameter list: asked again
    Pick(fitting);
    Answer({SetSize(1, L"350"), Click(ids::kOkButton)});
    duct::RunDuctFittingEditCommand();
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_NE(duct::PartNameOf(fitting), before);
    EXPECT_EQ(ParaValue(fitting, L"H1:"), L"350.000000");
    // Whatever the command highlighted while asking must be restored by the time it ends.
    EXPECT_TRUE(host::HighlightedEntities().empty());
}

TEST_F(VarPartEditCommandTest, WhatLeavesTheFittingAsItWas)
{
    struct Case {
        const char* what;
        // nullopt keeps the placed name, while an empty string writes an SPNM item without a name.
        // The "no part name" case needs the second.
        std::optional<std::wstring> partName;  // replaces SPNM when set
        std::vector<host::UiAction> answers;
        // Tells whether the dialog takes the answers. When it does not open, they remain in the
        // queue, and that is how the loop detects it.
        bool dialogRuns;
        bool reconstructed;  // an accepted edit reconstructs the routes, made or not
    };
    // The size of -600 is the odd one out: the dialog accepts it and reconstruction is requested,
    // yet the block and the list stay as they were. The bad part names stop the command before any
    // dialog.
    const Case cases[] = {
        {"cancel", std::nullopt, {SetSize(0, L"600"), Click(host::kIdCancel)}, true, false},
        {"a size the drawing refuses", std::nullopt, {SetSize(0, L"-600"), Click(ids::kOkButton)},
         true, true},
        {"no part name", std::wstring(), {Click(ids::kOkButton)}, false, false},
        {"a part name leaving the library", std::wstring(L"..\\..\\可変継手\\LJD120"),
         {Click(ids::kOkButton)}, false, false},
        {"an absolute part name", std::wstring(L"C:\\可変継手\\LJD120"), {Click(ids::kOkButton)},
         false, false},
    };
    // Each case leaves the fitting as it was, so one drawing serves them all.
    ASSERT_NO_FATAL_FAILURE(PlaceElbow());
    ASSERT_NO_FATAL_FAILURE(SetDisplayMode(1));
    const host::StringList placedAttributes = Records(fitting, L"KX_ATTR");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the placed name first, since the case before may have written another one.
        ASSERT_EQ(ApiComn_appendAttributesArray(fitting, L"KX_ATTR", &placedAttributes, false), 0);
        if (c.partName) {
            ASSERT_NO_FATAL_FAILURE(SetPartName(*c.partName));
        }
        // Taken after the name is replaced, so the comparison covers the attributes as this case
        // set them.
        const Placement before = PlacementOf(fitting);
        const std::vector<std::wstring> blocks = BlockNames();
        Pick(fitting);
        Answer(c.answers);
        duct::RunDuctFittingEditCommand();
        EXPECT_EQ(host::InputQueue::Get().IsEmpty(), c.dialogRuns);
        // Drops the click a refused case leaves behind; the next case would otherwise meet it
        // ahead of its own pick.
        host::InputQueue::Get().Clear();
        const Placement after = PlacementOf(fitting);
        EXPECT_EQ(after.block, before.block);
        EXPECT_EQ(after.para, before.para);
        EXPECT_EQ(after.attributes, before.attributes);
        EXPECT_EQ(BlockNames(), blocks) << "no block is added or erased";
        EXPECT_EQ(TakeSentCommands().size(), c.reconstructed ? 1u : 0u);
        EXPECT_TRUE(duct::PartState().sizeTable.empty());
    }
}

TEST_F(VarPartEditCommandTest, AnEditedHopperKeepsItsSlopeItems)
{
    // The numbered values differ from one another, 11.5, 22.5 and 33.5 for HLE1 to HLE3, so items
    // swapped or filled from a default would show up.
    const host::StringList kept = {L"ARM1:30.5",  L"ARM2:210.5", L"REVE:1",  L"PTCG:1",
                                   L"HFLG:2",     L"HLE1:11.5",  L"HLE2:22.5", L"HLE3:33.5",
                                   L"ODIX:4",     L"ODIY:5",     L"ODIZ:6"};
    host::StringList para = kept;
    // The remaining items of a full list, with the sizes from the size file PlaceHopper writes. W1
    // is 600 here and is edited to 700.
    for (const wchar_t* item :
         {L"ARML:100", L"複線PG:LJD110", L"VsNo:1", L"材質:0", L"複線角度:90", L"複線倍率:1.0",
          L"W1:600", L"H1:400", L"W2:400", L"H2:300", L"S2:-150", L"L2:600", L"SL1:50",
          L"SL2:50", L"Z2:0", L"F1:30", L"F2:30"})
        para.push_back(item);
    ASSERT_NO_FATAL_FAILURE(PlaceHopper(para));
    Pick(fitting);
    Answer({SetSize(0, L"700"), Click(ids::kOkButton)});
    duct::RunDuctFittingEditCommand();

    EXPECT_EQ(Prefix(duct::PartNameOf(fitting)), L"RBHP");
    EXPECT_NE(duct::PartNameOf(fitting), L"RBHP-7");
    for (const std::wstring& item : kept) {
        SCOPED_TRACE(host::ToUtf8(item));
        // Splits just after the colon: "HLE1:11.5" gives the key "HLE1:" and, from its length on,
        // the value "11.5".
        const std::wstring key = item.substr(0, item.find(L':') + 1);
        EXPECT_EQ(ParaValue(fitting, key.c_str()), item.substr(key.size()));
    }
    EXPECT_EQ(ParaValue(fitting, L"W1:"), L"700.000000");
    // The slope items are held in the shared part state during the edit. If they stayed there, the
    // next fitting's list could pick up this hopper's values.
    for (const std::wstring& value : duct::PartState().savedHopperItems)
        EXPECT_TRUE(value.empty()) << "the kept items serve one list only";
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_DUCT_RECONST "}));
}

// Counterpart of the first test: the same width is entered, but with mode 0 the drawing must stay
// and just the parameter list changes.
TEST_F(VarPartEditCommandTest, ASingleLineFittingKeepsItsBlockAndGetsItsListAnew)
{
    ASSERT_NO_FATAL_FAILURE(PlaceElbow());
    ASSERT_NO_FATAL_FAILURE(SetDisplayMode(0));
    const Placement before = PlacementOf(fitting);
    const std::vector<std::wstring> blocks = BlockNames();
    Pick(fitting);
    Answer({SetSize(0, L"600"), Click(ids::kOkButton)});
    duct::RunDuctFittingEditCommand();
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_EQ(PlacementOf(fitting).block, before.block);
    // The same names in the same order, so no block was added, not even an unused one.
    EXPECT_EQ(BlockNames(), blocks);
    // The list is written from the dialog's sizes for the fitting's rotation.
    EXPECT_EQ(ParaValue(fitting, L"W1:"), L"600.000000");
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_DUCT_RECONST "}));
}

TEST_F(VarPartEditCommandTest, AFlexibleDuctPartIsRefusedOnTheCommandLine)
{
    ASSERT_NO_FATAL_FAILURE(PlaceElbow());
    host::StringList attributes = Records(fitting, L"KX_ATTR");
    // This added item makes the command turn the part down. The rest of the elbow is unchanged, so
    // nothing else can explain the refusal.
    attributes.push_back(L"$P0K|1|1|0|1|1|");
    ASSERT_EQ(ApiComn_appendAttributesArray(fitting, L"KX_ATTR", &attributes, false), 0);
    const Placement before = PlacementOf(fitting);
    Pick(fitting);
    Answer({SetSize(0, L"600"), Click(ids::kOkButton)});
    duct::RunDuctFittingEditCommand();
    // The size and the click are still queued because no dialog took them.
    EXPECT_FALSE(host::InputQueue::Get().IsEmpty()) << "no dialog is opened";
    host::InputQueue::Get().Clear();
    EXPECT_NE(host::Transcript::Get().Text().find(L"ダクトを選択して下さい。"), std::wstring::npos);
    EXPECT_EQ(PlacementOf(fitting).block, before.block);
    EXPECT_TRUE(TakeSentCommands().empty());
}

TEST_F(VarPartEditCommandTest, TheBlockOfARebuiltFittingTakesItsReferencesLayer)
{
    ASSERT_NO_FATAL_FAILURE(PlaceElbow());
    {
        // Puts the reference on layer 0 first, so DUCT-A on the entities can come only from the
        // call below. The scope closes the reference before that call opens it.
        auto reference = host::OpenForWrite<host::BlockReference>(fitting);
        ASSERT_TRUE(reference);
        ASSERT_EQ(reference->SetLayer(L"0"), host::Status::Ok);
    }
    {
        auto layers = host::OpenForWrite<host::LayerTable>(Db().LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<host::LayerRecord>(L"DUCT-A")));
    }
    EXPECT_EQ(duct::DuctFitting_SetBlockLayerColour(fitting, L"DUCT-A", 3), 0);
    auto block = host::OpenForRead<host::BlockRecord>(BlockOf(fitting));
    ASSERT_TRUE(block);
    // Counts the entities that were really checked for the new layer. Without it the loop would
    // also pass on a block holding nothing but special layers.
    int moved = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        const std::wstring& layer = entity->Layer();
        // These two layers are checked for colour alone. Entities on other layers starting with
        // "_KX_" match neither branch and are not checked.
        if (host::EqualCaseless(layer, KXCONECT_LAYER) || host::EqualCaseless(layer, KXHIDE_LAYER)) {
            EXPECT_EQ(entity->ColorIndex(), 3) << "a special layer kept, its colour taken";
        } else if (!host::StartsWithCaseless(layer, L"_KX_")) {
            EXPECT_EQ(layer, L"DUCT-A") << "an ordinary entity takes the given layer";
            EXPECT_EQ(entity->ColorIndex(), 3);
            ++moved;
        }
    }
    EXPECT_GT(moved, 0);
    // Model space is no block reference.
    EXPECT_EQ(duct::DuctFitting_SetBlockLayerColour(Db().ModelSpaceId(), L"X", 1), -1);
}

TEST_F(VarPartEditCommandTest, TheEditedDrawingSavesAndAuditsClean)
{
    // Probes for the module first, so a machine without it reports a skip and not a failure.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed";
    ASSERT_NO_FATAL_FAILURE(PlaceElbow());
    Pick(fitting);
    Answer({SetSize(0, L"600"), Click(ids::kOkButton)});
    duct::RunDuctFittingEditCommand();
    const fs::path folder = Root() / "saved";
    fs::create_directories(folder);
    ASSERT_TRUE(host::dxf::Write(Db(), folder / "edited.dxf"));
    const std::string quotedFile = "'" + (folder / "edited.dxf").string() + "'";
    // Runs two steps joined by &&: the audit script over the folder, then a short check of the
    // file. The check collects the block names used by any INSERT, model space included, and exits
    // with 1 if a definition starting with "RB" is not among them, which is what an edit leaving
    // its old block behind would cause.
    const std::string check =
        "/usr/bin/python3 " + std::string(KX_SOURCE_ROOT) + "/tools/audit_dxf.py '" +
        folder.string() + "' && /usr/bin/python3 -c \""
        "import ezdxf,sys\n"
        "doc=ezdxf.readfile(sys.argv[1])\n"
        "used={e.dxf.name for b in doc.blocks for e in b if e.dxftype()=='INSERT'}\n"
        "bad=[b.name for b in doc.blocks if b.name.startswith('RB') and b.name not in used]\n"
        "print(' '.join(bad))\n"
        "sys.exit(1 if bad else 0)\" " +
        quotedFile + " > '" + (Root() / "audit.txt").string() + "' 2>&1";
    std::ifstream log;
    const int result = std::system(check.c_str());
    // Opened after the shell has finished, so the failure message gets the complete output.
    log.open(Root() / "audit.txt");
    std::ostringstream text;
    text << log.rdbuf();
    EXPECT_EQ(result, 0) << text.str();
}

}  // namespace
}  // namespace tarvo::testing::edit_command
