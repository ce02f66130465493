// Equipment replace: the palette's choice kept with a template copy of its preview, and
// KX_KIKI_REPLACE putting a new part in the place of each selected equipment part, with its
// position, rotation, scale and groups, new records, the old part gone and the option restored.
#include "hostutil/commands.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/settings.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/kiki_replace.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/editor/selection.h"

#include <cmath>
#include <filesystem>
#include <numbers>

namespace tarvo::testing {
namespace {

// Runs the replace command without a user: ApiComn_ssgetFunc installs SelectPrepared, which
// answers the selection request with the entities a test put into g_selected. A test places old
// parts, stores a choice and its template with Choose, runs the command, then checks which old ids
// are gone and which new references carry KX_LINK data. Choose has to come before the command,
// which otherwise ends without selecting. The selection state is global because the hook is a
// plain function, and SetUp resets it for each test.
host::ObjectIdList g_selected;
int g_selectionCalls = 0;

// Makes SelectPrepared return -5002 before it adds anything to the set.
bool g_cancelSelection = false;

// The prompt, points and filter are ignored, so whatever is in g_selected reaches the command and
// its own checks have to turn unsuitable entities away. The call is counted before the cancel
// test, so a cancelled selection still counts as one. A failed add gives -5001, success 5100.
int SelectPrepared(const wchar_t*, const double*, const double*, const host::CodedList*,
                   host::SelectionSetName& set, int)
{
    ++g_selectionCalls;
    if (g_cancelSelection)
        return -5002;
    for (const host::ObjectId id : g_selected)
        if (host::SelectionAdd(id, set) != host::Status::Normal)
            return -5001;
    return 5100;
}

class KikiReplaceTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        // Sets the bar as separator, the one used in the table below and in the item strings the
        // tests compare.
        UseSettingsText("区切り記号=|");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
        std::filesystem::create_directories(Installation() / "Parts" / "機器");
        // Choose names this same path as the new part's table, so the two must be changed
        // together.
        ASSERT_EQ(host::WriteTextFile(host::PathArg(L"C:\\kx\\Parts\\機器\\新ポンプ.csv"),
                                      L"新ポンプ|機器|S001|P-2|1|0|1|1|\n"
                                      L"新ポンプ|機器|S401|0|0|0|2|1|\n",
                                      host::TextEncoding::Cp932),
                  host::Status::Ok);
        ApiComn_ssgetFunc(&SelectPrepared);
        g_selected.clear();
        g_selectionCalls = 0;
        g_cancelSelection = false;
        // The option is shared state that several tests set to 1; it is kept here and put back in
        // TearDown.
        savedOption = duct::DuctOptions().equipmentFromEntity;
    }
    void TearDown() override
    {
        // The pending template refers to a block in the fixture's drawing, so it is dropped before
        // the base class is torn down.
        equipment::ClearPendingReplacement();
        ApiComn_ssgetFunc(nullptr);
        duct::DuctOptions().equipmentFromEntity = savedOption;
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    // The palette's choice with a two-line preview as its template.
    void Choose(int replaceMode, int kind = 0)
    {
        const host::ObjectId block = MakeBlock(
            L"KKPREVIEW", List(On<host::Line>(L"0", host::Point3d{0, 0, 0}, host::Point3d{50, 0, 0}),
                               On<host::Line>(L"0", host::Point3d{0, 0, 0}, host::Point3d{0, 30, 0})));
        // A local that ends with Choose, although templatePart is read later, so the pending
        // choice must hold its own copy. Its position 999,999 matches no old part: a new part
        // found there would have taken its place from the template.
        host::BlockReference preview(host::Point3d{999, 999, 0}, block);
        KikiPendingReplacement choice;
        choice.table = L"C:\\kx\\Parts\\機器\\新ポンプ.csv";
        choice.layer = L"機器";
        choice.colour = L"3";
        choice.linetype = L"CONTINUOUS";
        choice.viewCode = L"01";
        choice.partFolder = L"\\機器";
        choice.scale = 1;
        // With mode 2 equipment alone is replaced, even when equipmentFromEntity is 1; with mode 1
        // that option lets other entities be replaced too. Kind 5, used in one test, is the
        // variable part.
        choice.replaceMode = replaceMode;
        choice.kind = kind;
        EnsureLayer(L"機器");
        equipment::SetPendingReplacementWithTemplate(choice, &preview);
    }
    // An equipment part in a route group of its own.
    host::ObjectId Pump(int n, const host::Point3d& at, double rotationDeg, host::ObjectId& group)
    {
        // The number goes into both the block name and the group name, so pumps within one test
        // take different numbers.
        const host::ObjectId block =
            MakeBlock(L"KKPUMP" + std::to_wstring(n),
                      List(On<host::Line>(L"0", host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0})));
        const host::ObjectId id = Insert(block, at, L"0", rotationDeg * std::numbers::pi / 180);
        EXPECT_EQ(RootComn_CreateNewGroup(L"RTGR" + std::to_wstring(n), id, group, false), 0);
        return id;
    }
    // An erased entity can no longer be opened, so a failed open is read as gone.
    static bool Gone(host::ObjectId id) { return !host::OpenForRead<host::Entity>(id); }
    // The lookup's result code is dropped; a failed lookup shows up as the expected group missing
    // from the list.
    static host::ObjectIdList GroupsOf(host::ObjectId id)
    {
        int count = 0;
        host::ObjectIdList groups;
        host::StringList names;
        std::vector<int> kinds;
        (void)RootComn_GetRootGroups5(id, count, groups, names, kinds, 0, 0);
        return groups;
    }
    // The model-space references made by the command, in drawing order.
    std::vector<host::ObjectId> NewParts(const host::ObjectIdList& old)
    {
        std::vector<host::ObjectId> parts;
        auto model = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        // Leaving out the old ids is not enough, since a reference can be in model space without
        // being a replacement. KX_LINK data marks the ones the command made.
        for (const host::ObjectId id : model->EntityIds())
            if (host::OpenForRead<host::BlockReference>(id) &&
                std::find(old.begin(), old.end(), id) == old.end() &&
                hostutil::XDataStrings(id, L"KX_LINK"))
                parts.push_back(id);
        return parts;
    }
    int savedOption = 0;
};

TEST_F(KikiReplaceTest, ThreePumpsBecomeThreeNewPartsInTheirPlacesAndGroups)
{
    host::ObjectId groups[3];
    const host::Point3d places[3] = {{100, 0, 0}, {200, 50, 0}, {300, 100, 0}};
    const double turns[3] = {0, 90, 30};
    // The selection order matters: made[i] is later compared with places[i] and turns[i], so the
    // new parts must be appended in the order the old ones were selected.
    for (int i = 0; i < 3; ++i)
        g_selected.push_back(Pump(i, places[i], turns[i], groups[i]));
    Choose(1);
    ASSERT_TRUE(PendingReplacement().pending);
    // Taken before the command runs, because the command clears the pending choice and the
    // template can no longer be asked for its block.
    const host::ObjectId templateBlock = PendingReplacement().templatePart->BlockRecordId();

    equipment::RunKikiReplaceCommand();

    const std::vector<host::ObjectId> made = NewParts(g_selected);
    ASSERT_EQ(made.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Gone(g_selected[static_cast<std::size_t>(i)])) << "old part " << i;
        auto part = host::OpenForRead<host::BlockReference>(made[static_cast<std::size_t>(i)]);
        ASSERT_TRUE(part);
        EXPECT_TRUE(part->Position().IsEqualTo(places[i])) << i;
        // The angle goes from degrees to radians and back, so it is compared with a tolerance.
        EXPECT_NEAR(part->RotationRad() * 180 / std::numbers::pi, turns[i], 1e-9) << i;
        EXPECT_EQ(part->Layer(), L"機器");
        EXPECT_EQ(part->ColorIndex(), 3);
        const host::ObjectIdList in = GroupsOf(made[static_cast<std::size_t>(i)]);
        EXPECT_NE(std::find(in.begin(), in.end(), groups[i]), in.end()) << "the old part's group";
        // The fourth and fifth fields are the view code and part folder given in Choose.
        EXPECT_EQ(hostutil::XDataStrings(made[static_cast<std::size_t>(i)], L"KX_LINK").value(),
                  host::StringList{L"0|||01|\\機器|0|"});
        const host::StringList attributes =
            hostutil::XDataStrings(made[static_cast<std::size_t>(i)], L"KX_ATTR")
                .value_or(host::StringList{});
        EXPECT_FALSE(attributes.empty()) << "the new part's table";
    }
    EXPECT_FALSE(PendingReplacement().pending) << "the replacement is used up";
    EXPECT_FALSE(host::OpenForRead<host::BlockRecord>(templateBlock))
        << "the template's block goes with it";
}

TEST_F(KikiReplaceTest, IndividualReplaceTakesOnlyEquipmentAndPutsTheOptionBack)
{
    // Starts at 1, the value with which mode 1 would replace the line as well. The test thus shows
    // that mode 2 disregards it and that it is 1 again afterwards.
    duct::DuctOptions().equipmentFromEntity = 1;
    host::ObjectId group;
    const host::ObjectId pump = Pump(7, {0, 0, 0}, 0, group);
    auto line = On<host::Line>(L"0", host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0});
    // The write access is a temporary that ends with this statement, so model space is not held
    // open when the command runs.
    const host::ObjectId lineId =
        *host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId())->AppendEntity(std::move(line));
    g_selected = {pump, lineId};
    Choose(2);
    equipment::RunKikiReplaceCommand();
    EXPECT_TRUE(Gone(pump));
    EXPECT_FALSE(Gone(lineId)) << "個 replaces equipment only";
    EXPECT_EQ(NewParts({pump, lineId}).size(), 1u);
    EXPECT_EQ(duct::DuctOptions().equipmentFromEntity, 1) << "the option is back";
}

TEST_F(KikiReplaceTest, WithTheOptionOnAnyEntityIsReplacedButAFrameReferenceStays)
{
    duct::DuctOptions().equipmentFromEntity = 1;
    const host::ObjectId frameBlock =
        MakeBlock(L"WAKU", List(On<host::Line>(L"0", host::Point3d{0, 0, 0},
                                               host::Point3d{10, 0, 0})));
    const host::ObjectId frame = Insert(frameBlock, {500, 500, 0}, L"_KX_WAKU");
    // The midpoint is 50, 20, 3.5. The end's Z of 7 is what lets the check below tell a position
    // set to Z 0 from the true midpoint.
    auto line = On<host::Line>(L"0", host::Point3d{0, 0, 0}, host::Point3d{100, 40, 7});
    const host::ObjectId lineId =
        *host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId())->AppendEntity(std::move(line));
    g_selected = {frame, lineId};
    Choose(1);
    equipment::RunKikiReplaceCommand();
    EXPECT_FALSE(Gone(frame)) << "a reference on _KX_WAKU is left alone";
    EXPECT_TRUE(Gone(lineId));
    const std::vector<host::ObjectId> made = NewParts({frame, lineId});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_TRUE(host::OpenForRead<host::BlockReference>(made[0])->Position().IsEqualTo(
        host::Point3d{50, 20, 0}))
        << "a line's midpoint at Z 0";
}

TEST_F(KikiReplaceTest, AVariablePartKeepsTheOldScaleItemAndTheLinkOfNoSource)
{
    host::ObjectId group;
    const host::ObjectId pump = Pump(3, {10, 20, 0}, 0, group);
    // The trailing zeros are there to be trimmed: 2.5000 comes back as 2.5, with the other fields
    // of the item as they were. The pump is given no KX_LINK data, so the new link is expected to
    // hold the values from Choose.
    const host::StringList old{L"$P01|2.5000|6|0|99|0|"};
    ASSERT_EQ(ApiComn_appendAttributesArray(pump, L"KX_ATTR", &old, false), 0);
    g_selected = {pump};
    Choose(1, 5);
    equipment::RunKikiReplaceCommand();
    const std::vector<host::ObjectId> made = NewParts({pump});
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(hostutil::XDataStrings(made[0], L"KX_LINK").value(),
              host::StringList{L"0|||01|\\機器|0|"});
    const host::StringList attributes =
        hostutil::XDataStrings(made[0], L"KX_ATTR").value_or(host::StringList{});
    EXPECT_NE(std::find(attributes.begin(), attributes.end(), L"$P01|2.5|6|0|99|0|"),
              attributes.end())
        << "the old part's $P01, trailing zeros trimmed";
}

TEST_F(KikiReplaceTest, ACancelledSelectionReplacesNothingAndPutsTheOptionBack)
{
    duct::DuctOptions().equipmentFromEntity = 1;
    host::ObjectId group;
    const host::ObjectId pump = Pump(4, {0, 0, 0}, 0, group);
    g_selected = {pump};
    g_cancelSelection = true;
    Choose(2);
    equipment::RunKikiReplaceCommand();
    // One call shows that the command got as far as selecting and did not ask again after the
    // cancel. The choice is used up all the same, so a later run needs a new one.
    EXPECT_EQ(g_selectionCalls, 1);
    EXPECT_FALSE(Gone(pump));
    EXPECT_FALSE(PendingReplacement().pending);
    EXPECT_EQ(duct::DuctOptions().equipmentFromEntity, 1);
}

TEST_F(KikiReplaceTest, WithoutATemplateNothingIsSelected)
{
    // Choose has not been called, so there is no template and the command must end before it
    // reaches the selection hook.
    equipment::RunKikiReplaceCommand();
    EXPECT_EQ(g_selectionCalls, 0);
    EXPECT_FALSE(PendingReplacement().pending);
}

}  // namespace
}  // namespace tarvo::testing
