// The preparation of the parametric equipment editor: pattern table, part drawing and pattern
// number from the block's KX_LINK record and attributes; refused blocks leave the globals alone.
#include "tarvo/equipment/engine/param_edit.h"

#include "tarvo/equipment/tower_link.h"

#include "route_drawing_fixture.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <string>

namespace tarvo::testing {
namespace {

// Fixture for the editor's preparation. The results of PrepareParamKikiEdit are globals, so SetUp
// gives each of them a recognisable value before every test, and Equipment places the blocks whose
// link record and attributes the routine reads.
class ParamEditTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        // The base class has to be set up first, because the drawing and the builder that
        // Equipment places blocks with come from there.
        RouteDrawingTest::SetUp();
        UseSettingsText("");  // 標準部品=C:\kx\Parts
        // The text "before", the null id and -7 differ from everything a successful preparation
        // yields in these tests, so a global that was left alone can be told from one that was
        // written.
        paramPatternCsv = paramPatternExtra = paramPartDrawing = L"before";
        paramEditObject = {};
        paramPatternNumber = -7;
    }
    // An equipment block with the KX_LINK first element and the attributes given.
    host::ObjectId Equipment(const std::wstring& name, const std::wstring& link,
                             std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.connectMarks = {{0, 0, 0}};
        spec.at = {50, 50, 0};
        spec.linkRecord = link;
        const host::ObjectId id = builder->Place(spec);
        // Attributes can be appended only once the reference exists in the drawing, so the placed
        // block is opened again for writing.
        auto reference = host::OpenForWrite<host::BlockReference>(id);
        // The pairs hold the tag first and the value second, while the Attribute constructor takes
        // the value before the tag.
        for (const auto& [tag, value] : attributes)
            EXPECT_TRUE(reference->AppendAttribute(
                std::make_unique<host::Attribute>(host::Point3d{50, 50, 0}, value, tag, 2.5)));
        return id;
    }
};

TEST_F(ParamEditTest, FillsTheGlobalsFromTheLinkRecordAndAttributes)
{
    struct Case {
        const char* name;
        // Fields are separated by "|" and counted from 0. Field 1 is the pattern path, field 3 the
        // two-digit view number, and field 5 decides whether the symbol name comes from SSNM (0)
        // or SDNM (1).
        std::wstring link;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes;
        std::wstring csv, drawing;
        int number;
    };
    // In the first case the .pat ending becomes .csv, and the drawing is the SPNM name without its
    // extension plus "-02", in the pattern's folder. In the second, the missing SPNM leaves an
    // empty stem and thus "-15.dxf", and the K of SSNM does no harm because kind 1 looks at SDNM.
    const Case cases[] = {
        {"symbol name from SSNM for kind 0",
         L"1|\\Pattern\\ABC.pat|x|02|9|0|",
         {{L"SSNM", L"P-100"}, {L"SPNM", L"SPNM.dxf"}},
         L"C:\\kx\\Parts\\Pattern\\ABC.csv",
         L"C:\\kx\\Parts\\Pattern\\SPNM-02.dxf",
         2},
        {"symbol name from SDNM for kind 1, no SPNM",
         L"1|\\Deep\\Pattern\\XYZ.PAT|x|15|9|1|",
         {{L"SSNM", L"K-1"}, {L"SDNM", L"PQ"}},
         L"C:\\kx\\Parts\\Deep\\Pattern\\XYZ.csv",
         L"C:\\kx\\Parts\\Deep\\Pattern\\-15.dxf",
         15},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A counter in the name gives each case a block name of its own, so no case is placed
        // under the name of an earlier one.
        const host::ObjectId id = Equipment(L"EQ-" + std::to_wstring(++n), c.link, c.attributes);
        // Success must empty this global, not merely leave it, so it gets a value that would be
        // noticed. A refused block, in contrast, keeps the old text.
        paramPatternExtra = L"stale";
        ASSERT_EQ(PrepareParamKikiEdit(id), 0);
        EXPECT_EQ(paramPatternCsv, c.csv);
        EXPECT_EQ(paramPatternExtra, L"");
        EXPECT_EQ(paramPartDrawing, c.drawing);
        EXPECT_EQ(paramEditObject, id);
        // The number is field 3 read as an integer, so "02" gives 2 while the drawing name keeps
        // the leading zero.
        EXPECT_EQ(paramPatternNumber, c.number);
    }
}

TEST_F(ParamEditTest, JoinsThePartsFolderAndThePatternPathWithOneSeparator)
{
    struct Case {
        const char* folder;
        std::wstring link;
        std::wstring csv, drawing;
    };
    // The first three cases have a separator on neither side, on the folder only and on both
    // sides, and all must give the same two paths. In the last one the pattern has no folder of
    // its own, so both files lie directly in the parts folder.
    const Case cases[] = {
        {"C:\\kx\\Parts", L"0|機器\\P_PUMP.pat|2|03|0|0|", L"C:\\kx\\Parts\\機器\\P_PUMP.csv",
         L"C:\\kx\\Parts\\機器\\D-03.dxf"},
        {"C:\\kx\\Parts\\", L"0|機器\\P_PUMP.pat|2|03|0|0|", L"C:\\kx\\Parts\\機器\\P_PUMP.csv",
         L"C:\\kx\\Parts\\機器\\D-03.dxf"},
        {"C:\\kx\\Parts\\", L"0|\\機器\\P_PUMP.pat|2|03|0|0|", L"C:\\kx\\Parts\\機器\\P_PUMP.csv",
         L"C:\\kx\\Parts\\機器\\D-03.dxf"},
        {"D:\\Std", L"0|P_FAN.pat|2|11|0|0|", L"D:\\Std\\P_FAN.csv", L"D:\\Std\\D-11.dxf"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.folder) + " + " + host::ToUtf8(c.link));
        // The settings file is rewritten in each pass and no reset is called here before the
        // preparation, so the routine must work with the new folder and not with one remembered
        // from the previous case.
        WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
                   std::string("[環境設定]\n標準部品=") + c.folder + "\n");
        const host::ObjectId id = Equipment(L"JN-" + std::to_wstring(++n), c.link,
                                            {{L"SSNM", L"P-1"}, {L"SPNM", L"D.dxf"}});
        ASSERT_EQ(PrepareParamKikiEdit(id), 0);
        EXPECT_EQ(paramPatternCsv, c.csv);
        EXPECT_EQ(paramPartDrawing, c.drawing);
    }
}

// A part placed from the palette has its symbol and drawing names as attribute items (KX_ATTR),
// not as reference attributes; the items decide, and are taken over a reference attribute.
TEST_F(ParamEditTest, ReadsTheNamesFromThePartsAttributeItems)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::wstring, std::wstring>> items;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes;
        int result;
        std::wstring drawing;
    };
    // The second case shows which source wins: the item K001 leads to a refusal although the
    // reference attribute P001 alone would be accepted. In the third, VP-1 replaces OLD, and the
    // hyphen inside the name survives, giving VP-1-01.dxf.
    const Case cases[] = {
        {"items only", {{L"SSNM", L"P001"}, {L"SPNM", L"VP-1.dxf"}}, {}, 0,
         L"C:\\kx\\Parts\\機器\\VP-1-01.dxf"},
        {"an item beginning with K over a reference attribute beginning with P",
         {{L"SSNM", L"K001"}}, {{L"SSNM", L"P001"}}, -1, L"before"},
        {"the item's drawing name over the reference attribute's",
         {{L"SSNM", L"P001"}, {L"SPNM", L"VP-1.dxf"}}, {{L"SPNM", L"OLD.dxf"}}, 0,
         L"C:\\kx\\Parts\\機器\\VP-1-01.dxf"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A successful case writes this global, and the refused case after it expects "before", so
        // it is put back in every pass.
        paramPartDrawing = L"before";
        kxcomn_test::PartSpec spec;
        spec.name = L"AI-" + std::to_wstring(++n);
        spec.connectMarks = {{0, 0, 0}};
        spec.at = {50, 50, 0};
        spec.linkRecord = L"0|機器\\VP-1.pat||01|機器|0|";
        spec.attributes = c.items;
        const host::ObjectId id = builder->Place(spec);
        {
            // The inner scope ends the write access to the reference before PrepareParamKikiEdit
            // opens the same block.
            auto reference = host::OpenForWrite<host::BlockReference>(id);
            for (const auto& [tag, value] : c.attributes)
                EXPECT_TRUE(reference->AppendAttribute(
                    std::make_unique<host::Attribute>(host::Point3d{50, 50, 0}, value, tag, 2.5)));
        }
        EXPECT_EQ(PrepareParamKikiEdit(id), c.result);
        EXPECT_EQ(paramPartDrawing, c.drawing);
        // The other globals are compared only on success. They are not put back between passes, so
        // after the refusal they still hold the values of the first case.
        if (c.result == 0) {
            EXPECT_EQ(paramPatternCsv, L"C:\\kx\\Parts\\機器\\VP-1.csv");
            EXPECT_EQ(paramEditObject, id);
            EXPECT_EQ(paramPatternNumber, 1);
        }
    }
}

// A part placed from the variable-part pane links no pattern (field 1 empty): its table is the one
// of its own name (SPNM) in its part folder (field 4, below the standard-parts folder or a full
// path); without either it is refused.
TEST_F(ParamEditTest, ALinkWithoutAPatternLeadsToThePartsTableInItsFolder)
{
    struct Case {
        const char* name;
        std::wstring link;
        std::vector<std::pair<std::wstring, std::wstring>> items;
        int result;
        std::wstring csv, drawing;
    };
    // Shared by the cases that have both names. The last case leaves out SPNM, and with it the
    // only name the table could be found by.
    const std::vector<std::pair<std::wstring, std::wstring>> named{{L"SSNM", L"P001"},
                                                                   {L"SPNM", L"VP-1.dxf"}};
    // The folder comes from field 4 and the file names from SPNM: VP-1.dxf gives VP-1.csv, and
    // with view 02 VP-1-02.dxf. Leading and trailing separators of the folder make no difference,
    // and a folder with a drive letter is used as it stands, not put below C:\kx\Parts.
    const Case cases[] = {
        {"folder cut below the standard parts", L"0|||01|\\機器\\可変|0|", named, 0,
         L"C:\\kx\\Parts\\機器\\可変\\VP-1.csv", L"C:\\kx\\Parts\\機器\\可変\\VP-1-01.dxf"},
        {"folder with a trailing separator, view 02", L"0|||02|機器\\可変\\|0|", named, 0,
         L"C:\\kx\\Parts\\機器\\可変\\VP-1.csv", L"C:\\kx\\Parts\\機器\\可変\\VP-1-02.dxf"},
        {"a full path", L"0|||01|D:\\Other\\可変|0|", named, 0, L"D:\\Other\\可変\\VP-1.csv",
         L"D:\\Other\\可変\\VP-1-01.dxf"},
        {"no folder", L"0|||01||0|", named, -1, L"before", L"before"},
        {"no drawing name", L"0|||01|\\機器\\可変|0|", {{L"SSNM", L"P001"}}, -1, L"before",
         L"before"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The accepted cases come first and fill these globals, so without this the two refused
        // cases would meet old paths instead of "before".
        paramPatternCsv = paramPartDrawing = L"before";
        paramEditObject = {};
        kxcomn_test::PartSpec spec;
        spec.name = L"PF-" + std::to_wstring(++n);
        spec.connectMarks = {{0, 0, 0}};
        spec.at = {50, 50, 0};
        spec.linkRecord = c.link;
        spec.attributes = c.items;
        const host::ObjectId id = builder->Place(spec);
        EXPECT_EQ(PrepareParamKikiEdit(id), c.result);
        EXPECT_EQ(paramPatternCsv, c.csv);
        EXPECT_EQ(paramPartDrawing, c.drawing);
        // The object global was cleared at the top of the pass, so a refusal must leave it null,
        // while success sets it to the placed part.
        EXPECT_EQ(paramEditObject, c.result == 0 ? id : host::ObjectId{});
    }
}

TEST_F(ParamEditTest, RefusedBlocksLeaveTheGlobalsAlone)
{
    struct Case {
        const char* name;
        std::wstring link;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> attributes;
    };
    // Each case departs from an accepted record in one respect. Kind 0 asks for SSNM, so the SDNM
    // in the third case does not stand in for it, and the last record has 9 in field 5 where
    // accepted ones have 0 or 1.
    const Case cases[] = {
        {"symbol name beginning with K", L"1|\\Pattern\\ABC.pat|x|02|9|0|", {{L"SSNM", L"K-100"}}},
        {"three fields", L"\\Pattern\\ABC.pat|0|9", {{L"SSNM", L"P-100"}}},
        {"no symbol name", L"1|\\Pattern\\ABC.pat|x|02|9|0|", {{L"SDNM", L"P-100"}}},
        {"link kind 2", L"1|\\Pattern\\ABC.pat|x|02|2|9|", {{L"SSNM", L"P-100"}}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing is put back inside this loop: the values from SetUp have to survive all four
        // refusals in a row.
        const host::ObjectId id = Equipment(L"RF-" + std::to_wstring(++n), c.link, c.attributes);
        EXPECT_EQ(PrepareParamKikiEdit(id), -1);
        EXPECT_EQ(paramPatternCsv, L"before");
        EXPECT_EQ(paramPartDrawing, L"before");
        EXPECT_EQ(paramPatternExtra, L"before");
        EXPECT_TRUE(paramEditObject.IsNull());
        EXPECT_EQ(paramPatternNumber, -7);
    }
}

TEST_F(ParamEditTest, TowerLinkedObjectIsPreparedInstead)
{
    const host::ObjectId target = Equipment(L"EQ-T", L"1|\\Pattern\\ABC.pat|x|03|9|0|",
                                            {{L"SSNM", L"P-9"}, {L"SPNM", L"T.DXF"}});
    // The tower block is itself fit for editing, with its own pattern Q and view 04. If the link
    // were not followed, the checks below would find Q.csv and the number 4.
    const host::ObjectId tower = Equipment(L"EQ-U", L"1|\\Other\\Q.pat|x|04|9|0|",
                                           {{L"SSNM", L"P-8"}});
    const std::wstring handle = target.GetHandle().ToText();
    // The record starts with the tower's own handle, and the links follow it. After the target
    // come an empty element and a text that is no hexadecimal handle.
    ASSERT_EQ(hostutil::WriteXDataStrings(tower, L"KX_TOWER",
                                          {tower.GetHandle().ToText(), handle, L"", L"ZZZZ"}),
              hostutil::XDataWrite::Written);

    struct Case {
        int position;
        host::ObjectId expected;
    };
    // Position p reads element p + 1, so 0 gives the target. Positions 1 and 2 meet the empty text
    // and "ZZZZ", 3 lies past the end, and -1 must not reach the tower's own handle in element 0.
    for (const Case& c : {Case{0, target}, Case{1, {}}, Case{2, {}}, Case{3, {}}, Case{-1, {}}})
        EXPECT_EQ(GetTowerLinkedId(tower, c.position), c.expected) << c.position;
    EXPECT_TRUE(GetTowerLinkedId(target, 0).IsNull()) << "no KX_TOWER data";

    // The call is given the tower, yet each result checked below belongs to the target: its id,
    // ABC.csv, the stem T with view 03, and the number 3.
    ASSERT_EQ(PrepareParamKikiEdit(tower), 0);
    EXPECT_EQ(paramEditObject, target);
    EXPECT_EQ(paramPatternCsv, L"C:\\kx\\Parts\\Pattern\\ABC.csv");
    EXPECT_EQ(paramPartDrawing, L"C:\\kx\\Parts\\Pattern\\T-03.dxf");
    EXPECT_EQ(paramPatternNumber, 3);
}

TEST_F(ParamEditTest, TowerLinksNeedTheFourElementRecordAndALiveBlock)
{
    // Neither block has a symbol name, since here they are only looked up as links and never
    // prepared for editing.
    const host::ObjectId body = Equipment(L"EQ-B", L"1|\\Pattern\\ABC.pat|x|03|9|0|", {});
    const host::ObjectId skirt = Equipment(L"EQ-S", L"1|\\Pattern\\ABC.pat|x|03|9|0|", {});
    // The order is that of the positions asked for below: 0 is the body, 1 the skirt itself, and 2
    // the handle "0", which belongs to no object.
    const host::StringList handles = {body.GetHandle().ToText(), skirt.GetHandle().ToText(),
                                      L"0"};
    ASSERT_EQ(hostutil::WriteXDataStrings(skirt, L"KX_TOWER", TowerRecordOf(skirt, handles)),
              hostutil::XDataWrite::Written);
    EXPECT_EQ(GetTowerLinkedId(skirt, 0), body);
    EXPECT_EQ(GetTowerLinkedId(skirt, 1), skirt);
    EXPECT_TRUE(GetTowerLinkedId(skirt, 2).IsNull()) << "no base";

    // The three-handle layout names no tower block.
    ASSERT_EQ(hostutil::WriteXDataStrings(body, L"KX_TOWER", handles),
              hostutil::XDataWrite::Written);
    EXPECT_TRUE(GetTowerLinkedId(body, 0).IsNull());

    // An erased body is no link.
    {
        // The scope closes the body after erasing it. The skirt's record still carries its handle,
        // so the lookup must notice that the object is erased and not just that the handle is
        // known.
        auto erased = host::OpenForWrite<host::Entity>(body);
        ASSERT_TRUE(erased);
        ASSERT_EQ(erased->Erase(), host::Status::Ok);
    }
    EXPECT_TRUE(GetTowerLinkedId(skirt, 0).IsNull());
    // One dead link must not spoil the others in the same record.
    EXPECT_EQ(GetTowerLinkedId(skirt, 1), skirt);
}

}  // namespace
}  // namespace tarvo::testing
