// Flange sets of pipe-side parts (the connection text, the rows put end to end, no flanges
// without the pipe palette) and the finishing of a placed part's block members.
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/equipment/palette/kiki_part_finish.h"
#include "tarvo/equipment/palette/tests/part_blocks_fixture.h"

#include "host/db/entities/line.h"
#include "host/db/linetype_record.h"
#include "host/db/symbol_table.h"

namespace tarvo::testing {
namespace {

using Rows = std::vector<host::StringList>;

// The result has two ways of saying no: nullopt when the table carries FGTP with 1, even though a
// CTYP is there, and the text "-" when the connection type itself is a dash.
TEST(KikiFlangeSets, TheTableGivesTheConnectionUnlessItTakesNoFlanges)
{
    EXPECT_EQ(equipment::FlangeConnectionText({L"FGTP|1|1|1|99|1|", L"CTYP|F|1|1|99|1|"}),
              std::nullopt);
    // The value of CTYP comes first and that of CGKT follows after a separator.
    EXPECT_EQ(equipment::FlangeConnectionText({L"CTYP|F|1|1|99|1|", L"CGKT|10K|1|1|99|1|"}),
              L"F|10K");
    // A dash stands alone; the CGKT value is dropped and not appended.
    EXPECT_EQ(equipment::FlangeConnectionText({L"CTYP|-|1|1|99|1|", L"CGKT|10K|1|1|99|1|"}),
              L"-");
    // Without a CGKT row there is no trailing separator.
    EXPECT_EQ(equipment::FlangeConnectionText({L"CTYP|F|1|1|99|1|"}), L"F");
}

// The rows run from one end of the part to the other: end flange, middle, the part, middle, end
// flange. The second field of an end row is 0 at the first end and 1 at the last.
TEST(KikiFlangeSets, OneFlangeNameGivesFiveRowsForAPartWithTwoConnectionPoints)
{
    // An empty middle name still yields its two rows, and "-" holds the place of the part when no
    // placement set is given.
    EXPECT_EQ(equipment::FlangeAssemblyRows(L"FL10K", L"", 2, {}, 0),
              (Rows{{L"FL10K", L"0"}, {L""}, {L"-"}, {L""}, {L"FL10K", L"1"}}));
    EXPECT_EQ(equipment::FlangeAssemblyRows(L"FL10K", L"", 1, {}, 0),
              (Rows{{L"-"}, {L""}, {L"FL10K", L"1"}}))
        << "one connection point: the last three";
    // The set's two rows replace the single "-", and the angle joins the first field with six
    // decimals: A becomes A|45.000000, while its second field x is untouched. Three connection
    // points give both ends, as two do.
    EXPECT_EQ(equipment::FlangeAssemblyRows(L"END", L"MID", 3, {{L"A", L"x"}, {L"B"}}, 45),
              (Rows{{L"END", L"0"},
                    {L"MID"},
                    {L"A|45.000000", L"x"},
                    {L"B|45.000000"},
                    {L"MID"},
                    {L"END", L"1"}}))
        << "a placement set's rows carry the extra angle";
}

// The settings name the linetype that replaces a broken line in a part, so the file has to be in
// place before FinishPartBlock runs.
class KikiPartFinishTest : public PartBlocksTest {
protected:
    void SetUp() override
    {
        PartBlocksTest::SetUp();
        // The first key of the linetype section gives HIDDEN, the linetype the DASH(01) member is
        // expected to end with.
        UseSettingsText("区切り記号=|\n[線種]\n可変部品破線=HIDDEN\n可変部品一点鎖線=");
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        // The path is replaced while the base class still stands, the reverse of the order in
        // SetUp.
        KxComn_SetIniFile(L"");
        PartBlocksTest::TearDown();
    }
    // Adds the linetype if it is not there yet, so tests can name their linetypes without knowing
    // what the drawing already holds.
    void EnsureLinetype(const std::wstring& name)
    {
        auto table = host::OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
        if (!table->Has(name))
            ASSERT_TRUE(table->Add(std::make_unique<host::LinetypeRecord>(name)));
    }
    // Colour 3 and weight W030 are values of the member's own, so both the change to by block and
    // the exemption of the basis layer can be seen.
    std::unique_ptr<host::Entity> Member(const wchar_t* layer, const wchar_t* linetype)
    {
        auto line = On<host::Line>(layer, host::Point3d{0, 0, 0}, host::Point3d{10, 0, 0});
        (void)line->SetColorIndex(3);
        (void)line->SetLineWeight(host::LineWeight::W030);
        (void)line->SetLinetype(linetype);
        return line;
    }
};

// Colour and weight depend on the layer alone; the linetype also depends on its name. Continuous
// becomes ByBlock, DASHED and DASH-DOTX1(01) stay, and DASH(01) becomes HIDDEN.
TEST_F(KikiPartFinishTest, MembersTakeTheirDisplayFromThePartButTheBasisLayerKeepsItsOwn)
{
    EnsureLinetype(L"DASHED");
    EnsureLinetype(L"DASH(01)");
    EnsureLinetype(L"DASH-DOTX1(01)");
    // No member starts with this linetype; it is the replacement from the settings and has to
    // exist in the drawing to be assigned.
    EnsureLinetype(L"HIDDEN");
    host::ObjectIdList members;
    const host::ObjectId block =
        MakeBlock(L"KKFINISH",
                  List(Member(L"0", L"Continuous"), Member(KXBASIS_LAYER.c_str(), L"Continuous"),
                       Member(L"0", L"DASHED"), Member(L"0", L"DASH(01)"),
                       Member(L"0", L"DASH-DOTX1(01)")),
                  &members);
    const host::ObjectId part = Insert(block);
    ASSERT_EQ(equipment::FinishPartBlock(part), 0);
    struct Want {
        int colour;
        host::LineWeight weight;
        const wchar_t* linetype;
    };
    // One entry for each member, in the order they were given to MakeBlock. The second is the line
    // on the basis layer, which keeps colour, weight and linetype.
    const Want want[] = {{0, host::LineWeight::ByBlock, L"ByBlock"},
                         {3, host::LineWeight::W030, L"Continuous"},
                         {0, host::LineWeight::ByBlock, L"DASHED"},
                         {0, host::LineWeight::ByBlock, L"HIDDEN"},
                         {0, host::LineWeight::ByBlock, L"DASH-DOTX1(01)"}};
    for (std::size_t i = 0; i < members.size(); ++i) {
        SCOPED_TRACE(i);
        auto member = host::OpenForRead<host::Entity>(members[i]);
        ASSERT_TRUE(member);
        EXPECT_EQ(member->ColorIndex(), want[i].colour);
        EXPECT_EQ(member->GetLineWeight(), want[i].weight);
        // Linetype names are compared without regard to case.
        EXPECT_TRUE(host::EqualCaseless(member->Linetype(), want[i].linetype))
            << host::ToUtf8(member->Linetype());
    }
    // The id is valid but belongs to a line, so the call is refused by the kind of entity.
    EXPECT_EQ(equipment::FinishPartBlock(members[0]), -1) << "a line is no part";
}

// No pipe palette is set up here. The row function reaches the same answer when called directly,
// and its nullopt differs from an empty set of rows.
TEST_F(KikiPartFinishTest, NoFlangesWithoutThePipePalette)
{
    EXPECT_FALSE(equipment::FlangesAllowed());
    EXPECT_EQ(equipment::PipeRouteFlangeRows(L"C:\\kx\\Parts\\配管\\弁.csv", {}, 2, {}, 0),
              std::nullopt);
}

}  // namespace
}  // namespace tarvo::testing
