// Adding a placed part to the drawing as equipment, as a route part, finished or as drawn, and the
// design manager's values a part it places takes over.
#include "kxcomn/data/layer_names.h"
#include "tarvo/common/windows/design_manager.h"
#include "tarvo/equipment/palette/kiki_part_adders.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_records.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/linetype_record.h"
#include "host/db/symbol_table.h"

#include <utility>
#include <vector>

namespace tarvo::testing {
namespace {

using equipment::KikiPlacement;

// Part fills the member list with the ids of the two lines it makes, and Member reads them back
// after an adder has run, so a test sees what the adder did to the definition and not only to the
// reference.
class KikiPartAddersTest : public PartBlocksTest {
protected:
    // Gives the line a colour, linetype and weight of its own. None of them is a by-block value,
    // so a property an adder changes differs from its start, and one it leaves can be recognised.
    std::unique_ptr<host::Entity> LineOn(const wchar_t* layer)
    {
        auto line = On<host::Line>(layer, host::Point3d{0, 0, 0}, host::Point3d{100, 0, 0});
        (void)line->SetColorIndex(1);
        (void)line->SetLinetype(L"CONTINUOUS");
        (void)line->SetLineWeight(host::LineWeight::W050);
        return line;
    }
    // A part on layer "経路" outside the drawing, its block holding a line on "0" and one on the
    // connection layer.
    std::unique_ptr<host::Entity> Part(const std::wstring& name)
    {
        // The results of the setters here are discarded, so a layer that could not be set would
        // show up only later, in the expectations on the members' layer.
        EnsureLayer(L"経路");
        // The order fixes the indexes the tests use: Member(0) is the line on "0", Member(1) the
        // one on the connection layer.
        const host::ObjectId block =
            MakeBlock(name, List(LineOn(L"0"), LineOn(KXCONECT_LAYER.c_str())), &members);
        auto reference = std::make_unique<host::BlockReference>(host::Point3d{500, 0, 0}, block);
        (void)reference->SetLayer(L"経路");
        // The reference belongs to the caller and is not in the drawing yet; the adder under test
        // takes it out of the pointer.
        return reference;
    }
    void EnsureLinetype(const std::wstring& name)
    {
        // The name is looked up first, so a second call for the same linetype adds nothing. A
        // failed ASSERT ends just this helper and not the test that called it.
        auto table = host::OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
        if (!table->Has(name))
            ASSERT_TRUE(table->Add(std::make_unique<host::LinetypeRecord>(name)));
    }
    // The index is checked by at(), so a block with fewer members than expected throws instead of
    // reading past the list.
    host::Opened<host::Entity> Member(std::size_t i)
    {
        return host::OpenForRead<host::Entity>(members.at(i));
    }

    // Ids in the order the lines were given to MakeBlock. They stay usable after the adder has
    // run, which is how its changes are observed.
    host::ObjectIdList members;
};

// AddPartEntity returns 0 and empties the caller's pointer on success. Member 0 then has the
// reference's layer and by-block display, while member 1 on the connection layer stays as it was
// made.
TEST_F(KikiPartAddersTest, AnEquipmentPartsMembersTakeTheirDisplayFromTheBlock)
{
    std::unique_ptr<host::Entity> part = Part(L"KKPUMP");
    host::ObjectId added;
    ASSERT_EQ(equipment::AddPartEntity(part, added), 0);
    EXPECT_EQ(part, nullptr) << "the drawing owns it";
    auto placed = host::OpenForRead<host::BlockReference>(added);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->OwnerId(), Db().ModelSpaceId());
    // The block was made under the name KKPUMP, yet the placed reference stands on an unnamed
    // definition. The ids recorded earlier still lead to the restyled members.
    EXPECT_TRUE(host::OpenForRead<host::BlockRecord>(placed->BlockRecordId())->IsAnonymous());
    EXPECT_EQ(Member(0)->Layer(), L"経路");
    // Colour index 0 is the by-block colour, in line with the linetype and weight checked next;
    // the line began with index 1.
    EXPECT_EQ(Member(0)->ColorIndex(), 0);
    EXPECT_EQ(Member(0)->Linetype(), L"ByBlock");
    EXPECT_EQ(Member(0)->GetLineWeight(), host::LineWeight::ByBlock);
    EXPECT_EQ(Member(1)->Layer(), KXCONECT_LAYER) << "connection points stay on their layer";
    EXPECT_EQ(Member(1)->ColorIndex(), 1);
}

// Compared with AddPartEntity the linetype is the one difference seen here: colour and weight
// become by block in both, but CONTINUOUS stays CONTINUOUS.
TEST_F(KikiPartAddersTest, ARoutePartKeepsItsLinetypesAndTakesColourZeroOnItsLayer)
{
    std::unique_ptr<host::Entity> part = Part(L"RBS1");
    host::ObjectId added;
    ASSERT_EQ(equipment::AddRoutePartEntity(part, added), 0);
    EXPECT_EQ(part, nullptr);
    EXPECT_EQ(Member(0)->Layer(), L"経路");
    EXPECT_EQ(Member(0)->ColorIndex(), 0);
    EXPECT_TRUE(host::EqualCaseless(Member(0)->Linetype(), L"CONTINUOUS")) << "no linetype given";
    EXPECT_EQ(Member(0)->GetLineWeight(), host::LineWeight::ByBlock);
    EXPECT_EQ(Member(1)->Layer(), KXCONECT_LAYER);
    EXPECT_EQ(Member(1)->ColorIndex(), 1) << "a reserved layer is left alone";

    // An empty pointer is refused with -1 by both adders. The id from the successful call above is
    // passed again, and its value after a refusal is not checked.
    std::unique_ptr<host::Entity> none;
    EXPECT_EQ(equipment::AddPartEntity(none, added), -1);
    EXPECT_EQ(equipment::AddRoutePartEntity(none, added), -1);
}

// AddFinishedPartEntity decides on the linetype member by member: CONTINUOUS turns into ByBlock,
// DASHED stays. The colour becomes 0 in both cases. AddPlainPartEntity changes neither colour,
// linetype nor weight.
TEST_F(KikiPartAddersTest, AFinishedPartKeepsItsOwnLinetypesAndAPlainOneItsWholeDisplay)
{
    // The linetype goes into the table before a line is given its name, because SetLinetype's
    // result is discarded below and the later check for DASHED relies on it.
    EnsureLinetype(L"DASHED");
    std::unique_ptr<host::Entity> dashed = LineOn(L"0");
    (void)dashed->SetLinetype(L"DASHED");
    const host::ObjectId block =
        MakeBlock(L"KKVAR", List(LineOn(L"0"), std::move(dashed)), &members);
    // Built by hand instead of through Part, since this block needs a dashed second member in
    // place of the connection line.
    std::unique_ptr<host::Entity> part =
        std::make_unique<host::BlockReference>(host::Point3d{500, 0, 0}, block);
    host::ObjectId added;
    ASSERT_EQ(equipment::AddFinishedPartEntity(part, added), 0);
    EXPECT_EQ(part, nullptr);
    EXPECT_EQ(Member(0)->Linetype(), L"ByBlock") << "a continuous member is drawn by block";
    EXPECT_EQ(Member(0)->ColorIndex(), 0);
    EXPECT_EQ(Member(0)->GetLineWeight(), host::LineWeight::ByBlock);
    EXPECT_TRUE(host::EqualCaseless(Member(1)->Linetype(), L"DASHED")) << "its own linetype stays";
    EXPECT_EQ(Member(1)->ColorIndex(), 0);

    // Part writes to the same list, so it is emptied first; index 0 below then means the first
    // line of KKPLAIN and not that of KKVAR.
    members.clear();
    std::unique_ptr<host::Entity> plain = Part(L"KKPLAIN");
    ASSERT_EQ(equipment::AddPlainPartEntity(plain, added), 0);
    EXPECT_EQ(Member(0)->ColorIndex(), 1) << "drawn as it is";
    EXPECT_TRUE(host::EqualCaseless(Member(0)->Linetype(), L"CONTINUOUS"));
    EXPECT_EQ(Member(0)->GetLineWeight(), host::LineWeight::W050);
    std::unique_ptr<host::Entity> none;
    EXPECT_EQ(equipment::AddFinishedPartEntity(none, added), -1);
}

// The design manager's frame as the placement reads it: tabs, a selected row and its grid.
class DesignManagerStandIn : public CKFrameWnd {
public:
    // The two values a case varies are fixed here: whether the layout has tabs, and the number
    // returned along with the attributes.
    DesignManagerStandIn(bool tabs, int number) : m_tabs(tabs), m_number(number) {}
    bool IsTabLayout() const override { return m_tabs; }
    // Hands out the same attributes for every number, so when a case copies nothing, the reason is
    // the number, the tabs or the command and not missing data.
    int GetAttributesAndNumber(
        std::vector<std::pair<std::wstring, std::wstring>>& attributes) const override
    {
        // S401 has a row in the list but must not be taken over. SNA is merely the beginning of
        // SNAM, and SXYZ has no row at all; neither may alter a row or add one.
        attributes = {{L"SNAM", L"新名"}, {L"S401", L"999"}, {L"SBNM", L"B-2"}, {L"SNA", L"x"},
                      {L"SXYZ", L"none"}};
        return m_number;
    }

private:
    bool m_tabs;
    int m_number;
};

// Three conditions have to hold together before a value is copied: the command is KX_DRAW_MANAGER,
// the frame shows tabs, and the number is not 2. The cases break them one at a time.
TEST_F(KikiPartAddersTest, OnlyTheDesignManagersTabbedRowsGiveTheirValues)
{
    // The first row has no code. In the others the code comes first and the value second, and the
    // fields after the value must come through unchanged.
    const host::StringList original = {L"4|ポンプ|1.00|", L"SNAM|旧名|6|1|99|1|",
                                       L"S401|2400|6|1|99|1|", L"SBNM|B-1|6|1|99|1|"};
    // SNAM goes from 旧名 to 新名 and SBNM from B-1 to B-2, while S401 keeps 2400 although the frame
    // offers 999.
    const host::StringList taken = {L"4|ポンプ|1.00|", L"SNAM|新名|6|1|99|1|",
                                    L"S401|2400|6|1|99|1|", L"SBNM|B-2|6|1|99|1|"};
    struct Case {
        const char* name;
        const wchar_t* command;
        bool tabs;
        int number;
        bool skipName;
        const host::StringList* expected;
    };
    // Index 3 is the SBNM row, so that is the row skipName protects; SNAM in row 1 is still
    // replaced.
    host::StringList nameKept = taken;
    nameKept[3] = original[3];
    const Case cases[] = {
        {"row 1 of the tabs: all but S401", L"KX_DRAW_MANAGER", true, 1, false, &taken},
        {"row 3", L"KX_DRAW_MANAGER", true, 3, false, &taken},
        {"the name kept when asked", L"KX_DRAW_MANAGER", true, 0, true, &nameKept},
        {"row 2 gives nothing", L"KX_DRAW_MANAGER", true, 2, false, &original},
        {"no tabs", L"KX_DRAW_MANAGER", false, 1, false, &original},
        {"another parts command", L"KX_KIKI_PARTS", true, 1, false, &original},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The command is not an argument but is read from the shared placement state, so it has to
        // be set before the call.
        KikiPlacement().partsCommand = c.command;
        const DesignManagerStandIn frame(c.tabs, c.number);
        // The function edits the list in place, hence a fresh copy for each case.
        host::StringList list = original;
        equipment::CopyDesignManagerAttributes(&frame, list, c.skipName);
        EXPECT_EQ(list, *c.expected);
    }
    // The last case left another command behind. With the accepted one back in place, the
    // unchanged list below can be put down to the missing frame alone, which this overload looks
    // up itself.
    KikiPlacement().partsCommand = L"KX_DRAW_MANAGER";
    host::StringList list = original;
    equipment::CopyDesignManagerAttributes(list, false);
    EXPECT_EQ(list, original) << "no design manager open";
}

}  // namespace
}  // namespace tarvo::testing
