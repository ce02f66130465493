// Parametric parts from their parameter tables, customer part numbers, the duct elbow
// record, pipe joint settings and part-drawing preview pictures, on the sample tables of data/
// copied into the test's installation and parts written by the test.
#include "tarvo/common/progparts/custom_part_numbers.h"
#include "tarvo/duct/core/part_lookups.h"
#include "tarvo/common/progparts/param_part_draw.h"
#include "tarvo/pipe/common/part_variables.h"
#include "tarvo/common/progparts/preview_image.h"
#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "kxcomn/ui/picture.h"
#include "tarvo_fixture.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/transcript.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Checks the part functions against a private copy of the sample tables, so a test can change or
// delete files without touching the source tree. SetUp fills the installation and opens a new
// document, whose database m_db holds the parts. A typical test builds a part with Part(), which
// stores its attributes under KX_ATTR and its link under KX_LINK, passes the id to the function
// under test and reads the outcome through Attribute(), a result code or a filled list. The
// settings text and the ini file name are set through free functions rather than members, so
// several tests rewrite the settings midway to see a feature switched off.
class PartVariablesTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        // Both switches start as ON because the preview and joint functions refuse to work
        // otherwise; the tests for them set OFF later and expect the refusal.
        UseSettingsText("", "PREVIEW_IMAGE=ON\nTSUGITE_CONFIG=ON");
        KxComn_SetIniFile(L"QZMEAEEEE2017.ini");
        const fs::path data = fs::path(KX_SOURCE_ROOT) / "data";
        // Only the parent is created beforehand, as the recursive copy makes the target folder
        // itself. The source name goes through u8path so that the Japanese folder names are read
        // as UTF-8 and not in the system code page.
        const auto copy = [&](const char* from, const fs::path& to) {
            fs::create_directories(to.parent_path());
            fs::copy(data / fs::u8path(from), to, fs::copy_options::recursive);
        };
        copy("Parts/Paramcsv", Installation() / "Parts" / "Paramcsv");
        copy("Parts/経路部品", Installation() / "Parts" / fs::u8path("経路部品"));
        copy("System/Custom", SystemDir() / "Custom");
        copy("System/経路部品", SystemDir() / fs::u8path("経路部品"));
        // Two rows of different length: 10:SGP:1 has three fields and is a complete setting,
        // 10:SGP:2 has two and makes ReadJointConfig answer 2.
        WriteBytes(SystemDir() / "KxConfig.ini",
                   "[配管詳細]\n10:SGP:1=ねじ込み,SGP,50\n10:SGP:2=溶接,SGP\n");
        auto doc = host::DocumentManager::Get().New();
        // A fatal failure in SetUp keeps the test body from running, so no test meets a null m_db.
        ASSERT_TRUE(doc);
        m_db = &(*doc)->GetDatabase();
    }

    void TearDown() override
    {
        // Takes back the name given in SetUp, which would otherwise outlive the fixture object.
        KxComn_SetIniFile(nullptr);
        TarvoTest::TearDown();
    }

    // A reference of a definition of the name carrying the attribute and link records.
    host::ObjectId Part(const std::wstring& blockName, const host::StringList& attributes,
                        const std::wstring& link = L"X|10|SGP|A|1|0|0|")
    {
        // The id is carried out of the inner scope, so the block table is closed again before the
        // model space is opened for writing.
        host::ObjectId definition;
        {
            auto table = host::OpenForWrite<host::BlockTable>(m_db->BlockTableId());
            // Parts of one name share a definition. The case loops call this with the same block
            // name again and again, and only the first call adds the record.
            auto known = table->GetId(blockName);
            auto added = known ? known : table->Add(std::make_unique<host::BlockRecord>(blockName));
            // EXPECT and not ASSERT, here and below, because ASSERT can return only from a void
            // function.
            EXPECT_TRUE(added);
            definition = *added;
        }
        auto space = host::OpenForWrite<host::BlockRecord>(m_db->ModelSpaceId());
        auto id = space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), definition));
        EXPECT_TRUE(id);
        space.Close();
        // The PART line comes first and the caller's attributes follow in their given order, which
        // is the layout the tests also use for record lists they pass in directly.
        host::StringList record = {L"PART|1.00|"};
        record.insert(record.end(), attributes.begin(), attributes.end());
        EXPECT_EQ(hostutil::WriteXDataStrings(*id, L"KX_ATTR", record), hostutil::XDataWrite::Written);
        // An empty link writes no KX_LINK record at all, which differs from a link with too few
        // fields; the joint test uses both.
        if (!link.empty()) {
            EXPECT_EQ(hostutil::WriteXDataStrings(*id, L"KX_LINK", {link}),
                      hostutil::XDataWrite::Written);
        }
        return *id;
    }

    std::wstring Attribute(host::ObjectId part, const wchar_t* id)
    {
        // The fallback text lets a failed comparison show a missing attribute apart from an empty
        // one.
        return AttributeValue(AttributesOf(part), id).value_or(L"(none)");
    }

    host::Database* m_db = nullptr;
};

TEST_F(PartVariablesTest, MakePartsVariableAnswersByTableAndRow)
{
    struct Case {
        const char* what;
        host::StringList attributes;
        std::wstring link;
        int expected;
    };
    const std::wstring single = L"X|10|SGP|A|1|0|0|";
    const std::wstring dual = L"X|10|SGP|A|1|0|1|";  // the line flag last
    // The code tells how far the lookup came: 1 when the part names no usable parameter part, 2
    // when its table is missing, 3 when the table has no row for the size, 0 when the block was
    // drawn. The last link field picks the name attribute: with 0, SSNM=Q001 ends in 1 although
    // SDNM is P001; with 1, the same pair is drawn.
    const std::vector<Case> cases = {
        {"single-line name not beginning P", {L"SPRM|P001|", L"SSNM|Q001|", L"SDNM|P001|", L"SSP1|200A|"}, single, 1},
        {"no parameter table named", {L"SSNM|P001|", L"SSP1|200A|"}, single, 1},
        {"parameter table missing", {L"SPRM|NONE|", L"SSNM|P001|", L"SSP1|200A|"}, single, 2},
        {"no row for the size", {L"SPRM|P001|", L"SSNM|P001|", L"SSP1|999A|"}, single, 3},
        {"size case counts", {L"SPRM|P001|", L"SSNM|P001|", L"SSP1|200a|"}, single, 3},
        // The row is found and the dispatcher draws P001's plan.
        {"row found, plan drawn", {L"SPRM|P001|", L"SSNM|P001|", L"SSP1|200A|"}, single, 0},
        {"double-line part reads SDNM", {L"SPRM|P001|", L"SSNM|Q001|", L"SDNM|P001|", L"SSP1|200A|"}, dual, 0},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = Part(L"KKPARAM", c.attributes, c.link);
        // A new block name for each case, and a further one with X for the exported function, so
        // that no call meets a block made by an earlier one.
        const std::wstring block = L"PARAM" + std::to_wstring(++n);
        EXPECT_EQ(KxceComn_MakePartsVariable(part, block, 1), c.expected);
        const std::wstring exported = block + L"X";
        EXPECT_EQ(_stMakePartsVariable(part, exported.c_str(), 1), c.expected);
    }
    // A null part with a null block name is answered with 1 as well, so the exported function must
    // check its arguments before using them.
    EXPECT_EQ(_stMakePartsVariable(host::ObjectId{}, nullptr, 1), 1);
}

TEST_F(PartVariablesTest, ParamRowFillsValuesInOrderAndLeavesTheRestAtThousand)
{
    const fs::path table = Root() / "params.csv";
    std::string wide = " 100A | x ";
    for (int i = 1; i <= 24; ++i)
        wide += "|" + std::to_string(i);
    // The blank first line must be skipped and blanks around fields trimmed. The first field is
    // the size, the second is passed over and values start at the third. The row 200a has other
    // numbers, so a search that ignored case and kept the last match would give 1 instead of 150.
    WriteBytes(table, "\n 200A | - | 150 | 80 | 12 \n200a|-|1|2|3\n" + wide + "\n");
    const std::wstring path = host::PathToText(table);
    ParamValues values{};
    ASSERT_EQ(KxceComn_ReadParamRow(path, L"200A", values), 0);
    EXPECT_DOUBLE_EQ(values[0], 150);
    EXPECT_DOUBLE_EQ(values[1], 80);
    EXPECT_DOUBLE_EQ(values[2], 12);
    // Three values are given for 200A, so the elements from index 3 on must hold the unset marker
    // and not the zeros the array began with.
    for (std::size_t i = 3; i < values.size(); ++i)
        EXPECT_DOUBLE_EQ(values[i], kUnsetParamValue) << "value " << i + 1;

    ASSERT_EQ(KxceComn_ReadParamRow(path, L"100A", values), 0);
    EXPECT_DOUBLE_EQ(values[0], 1);
    EXPECT_DOUBLE_EQ(values[19], 20);  // fields past the twentieth value are ignored

    EXPECT_EQ(KxceComn_ReadParamRow(path, L"300A", values), 1);
    // The previous read left 1 here. A size that is not found must reset the array, so a caller
    // never goes on with the values of another size.
    EXPECT_DOUBLE_EQ(values[0], kUnsetParamValue);
    // A missing file gives the same 1 as a missing row; this function does not tell the two apart.
    EXPECT_EQ(KxceComn_ReadParamRow(path + L"x", L"200A", values), 1);
}

TEST_F(PartVariablesTest, ParamPartBlockIsAddedThenTheFailedDrawingReported)
{
    ParamValues values{};
    values.fill(kUnsetParamValue);
    // P001 has no bottom view.
    EXPECT_EQ(KxceComn_DrawParamPartBlock(L"PB1", L"P001", 1.0, values, 2), -1);
    // The block is created before the drawing is tried, so a result of -1 does not mean that the
    // name is still free.
    auto table = host::OpenForRead<host::BlockTable>(m_db->BlockTableId());
    EXPECT_TRUE(table->GetId(L"PB1"));
    // An empty block name also gives -1, here with view 1 and not the view 2 that P001 lacks.
    EXPECT_EQ(KxceComn_DrawParamPartBlock(L"", L"P001", 1.0, values, 1), -1);
}

// A drawer standing in for the parametric-part library: it records what it was handed and draws
// an open polyline of three vertices, a closed one of four and a line into the definition.
struct DrawnParamPart {
    std::wstring code;
    double firstValue = 0;
    double scale = 0;
    int view = 0;
};
// The drawer is registered as a plain function pointer and cannot carry state, so what it was
// handed goes into this one static object, overwritten at every call.
DrawnParamPart& DrawnParam()
{
    static DrawnParamPart drawn;
    return drawn;
}

int DrawPolylines(const wchar_t* code, host::ObjectId definition, const double* values,
                  double scale, int view)
{
    // Recorded before the definition is opened, so the arguments can be checked even when the open
    // fails.
    DrawnParam() = {code, values[0], scale, view};
    auto record = host::OpenForWrite<host::BlockRecord>(definition);
    if (!record)
        return -1;
    // Three vertices left open give two segments; for the 200A row they run from (0,0) to (150,0)
    // to (150,80).
    auto open = std::make_unique<host::Polyline>();
    (void)open->AddVertexAt(0, {0, 0});
    (void)open->AddVertexAt(1, {values[0], 0});
    (void)open->AddVertexAt(2, {values[0], values[1]});
    auto closed = std::make_unique<host::Polyline>();
    // The index conditions walk round a square: i = 0 to 3 gives (0,0), (10,0), (10,10) and
    // (0,10). Closing it adds the fourth segment.
    for (int i = 0; i < 4; ++i)
        (void)closed->AddVertexAt(i, {i == 1 || i == 2 ? 10.0 : 0.0, i >= 2 ? 10.0 : 0.0});
    (void)closed->SetClosed(true);
    (void)record->AppendEntity(std::move(open));
    (void)record->AppendEntity(std::move(closed));
    (void)record->AppendEntity(std::make_unique<host::Line>(host::Point3d(0, 0, 0),
                                                            host::Point3d(0, 5, 0)));
    return 0;
}

TEST_F(PartVariablesTest, ADrawnParamPartHasItsPolylinesBrokenIntoPieces)
{
    // Must come before the part is made, since the call below reaches DrawPolylines through this
    // registration.
    progparts::SetParamPartDrawer(&DrawPolylines);
    const host::ObjectId part = Part(L"KKPARAM", {L"SPRM|P001|", L"SSNM|P001|", L"SSP1|200A|"},
                                     L"X|10|SGP|A|1|0|0|");
    ASSERT_EQ(_stMakePartsVariable(part, L"PB2", 3), 0);
    EXPECT_EQ(DrawnParam().code, L"P001");
    EXPECT_DOUBLE_EQ(DrawnParam().firstValue, 150);  // the table row of 200A
    EXPECT_DOUBLE_EQ(DrawnParam().scale, 1.0);
    EXPECT_EQ(DrawnParam().view, 3);

    auto table = host::OpenForRead<host::BlockTable>(m_db->BlockTableId());
    const auto block = table->GetId(L"PB2");
    ASSERT_TRUE(block);
    table.Close();
    int lines = 0;
    auto record = host::OpenForRead<host::BlockRecord>(*block);
    for (host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        EXPECT_EQ(dynamic_cast<const host::Polyline*>(&*entity), nullptr) << "no polyline stays";
        // Counts line entities alone, so a piece of another type would pass the polyline check
        // above but leave the total short of 7.
        lines += dynamic_cast<const host::Line*>(&*entity) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(lines, 2 + 4 + 1) << "two pieces, four pieces and the line drawn as such";
}

TEST_F(PartVariablesTest, SpecNumberFromTheSizeTable)
{
    // The lower-case 50a still leads to V,50, whereas the parameter tables treat 200a and 200A as
    // different sizes.
    const host::StringList sized = {L"SSIZ|SGP|", L"SSP1|50a|", L"SPNO|old|"};
    const host::ObjectId part = Part(L"KKVALVE", sized);
    EXPECT_EQ(KxceComn_SetSpecNoFromSizeTable(part, nullptr), 0);
    EXPECT_EQ(Attribute(part, L"SPNO"), L"V,50");

    // Given records get the number; the part keeps its own.
    const host::ObjectId other = Part(L"KKVALVE", sized);
    // This list has no SPNO line, so the function has to add one and not merely replace it.
    host::StringList records = {L"PART|1.00|", L"SSIZ|SGP|", L"SSP1|65A|"};
    EXPECT_EQ(KxceComn_SetSpecNoFromSizeTable(other, &records), 0);
    EXPECT_EQ(AttributeValue(records, L"SPNO").value_or(L""), L"V,65");
    EXPECT_EQ(Attribute(other, L"SPNO"), L"old");

    struct Case {
        const char* what;
        std::wstring block;
        host::StringList attributes;
        int expected;
    };
    // The first two are refused with 1 because of what the part is. The last two return 0 although
    // nothing was found, so 0 alone does not prove that a number was written.
    const std::vector<Case> untouched = {
        {"route piece", L"RTPIPE", sized, 1},
        {"program part", L"KKVALVE", {L"PROG|1|", L"SSIZ|SGP|", L"SSP1|50A|", L"SPNO|old|"}, 1},
        {"size not in the table", L"KKVALVE", {L"SSIZ|SGP|", L"SSP1|80A|", L"SPNO|old|"}, 0},
        {"no size table", L"KKVALVE", {L"SSP1|50A|", L"SPNO|old|"}, 0},
    };
    for (const Case& c : untouched) {
        SCOPED_TRACE(c.what);
        const host::ObjectId id = Part(c.block, c.attributes);
        EXPECT_EQ(KxceComn_SetSpecNoFromSizeTable(id, nullptr), c.expected);
        EXPECT_EQ(Attribute(id, L"SPNO"), L"old");
    }
}

TEST_F(PartVariablesTest, CustomSpecRemapsProgramPartsThroughModelNames)
{
    struct Case {
        const char* what;
        host::StringList attributes;
        std::wstring expected;
    };
    // A valve gets the model name in both fields, insulation (H) in the second alone, and a size
    // without an entry turns both into なし. The last three must come out as they went in. In the
    // first case the name ends in 65, the middle of 50x65x80, although S120 is 50.
    const std::vector<Case> cases = {
        {"middle of an x-joined size, then J",
         {L"PROG|1|", L"SPNO|V,1|", L"S120|50|", L"SSP1|50x65x80|"}, L"VB-65,VB-65"},
        {"diameter as size key", {L"PROG|1|", L"SPNO|V,1|", L"S120|65|", L"SSP1|65A|"}, L"VB-65,VB-65"},
        {"insulation keeps its first field", {L"PROG|1|", L"SPNO|H,1|", L"S120|65|"}, L"H,HI-25"},
        {"no entry for the size", {L"PROG|1|", L"SPNO|V,1|", L"S120|80|"}, L"なし,なし"},
        {"already none", {L"PROG|1|", L"SPNO|なし,1|", L"S120|65|"}, L"なし,1"},
        {"not two fields", {L"PROG|1|", L"SPNO|V|", L"S120|65|"}, L"V"},
        {"unknown model", {L"PROG|1|", L"SPNO|Z,1|", L"S120|65|"}, L"Z,1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::ObjectId part = Part(L"KKVALVE", c.attributes);
        KxceComn_ApplyCustomSpec(part, nullptr);
        EXPECT_EQ(Attribute(part, L"SPNO"), c.expected);
    }
    // Given records, or an ordinary part: no re-mapping; a link too short ends it unchanged.
    const host::ObjectId program = Part(L"KKVALVE", {L"PROG|1|", L"SPNO|V,1|", L"S120|65|"});
    // Passing a record list switches the re-mapping off even for a part marked PROG, which the
    // first case shows would otherwise change.
    host::StringList records = {L"SPNO|V,1|"};
    KxceComn_ApplyCustomSpec(program, &records);
    EXPECT_EQ(Attribute(program, L"SPNO"), L"V,1");
    // The same attributes without PROG. This function changes program parts, the very ones
    // KxceComn_SetSpecNoFromSizeTable turns away.
    const host::ObjectId ordinary = Part(L"KKVALVE", {L"SPNO|V,1|", L"S120|65|"});
    KxceComn_ApplyCustomSpec(ordinary, nullptr);
    EXPECT_EQ(Attribute(ordinary, L"SPNO"), L"V,1");
    const host::ObjectId shortLink = Part(L"KKVALVE", {L"PROG|1|", L"SPNO|V,1|", L"S120|65|"}, L"X");
    KxceComn_ApplyCustomSpec(shortLink, nullptr);
    EXPECT_EQ(Attribute(shortLink, L"SPNO"), L"V,1");
}

TEST_F(PartVariablesTest, DuctElbowRecordByBendAngle)
{
    struct Case {
        double angle;
        const wchar_t* code;
    };
    // The tables tell themselves apart by their bend angle S301.
    for (const Case& c : {Case{45.0, L"45"}, Case{0.0, L"45"}, Case{45.5, L"90"}, Case{90.0, L"90"}}) {
        SCOPED_TRACE(c.angle);
        // The entry already in the list proves that records are appended and the caller's content
        // is not cleared.
        host::StringList out = {L"kept"};
        ASSERT_EQ(KxceComn_ReadDuctElbowRecord(c.angle, false, out), 1);
        ASSERT_GT(out.size(), 1u);
        EXPECT_EQ(out[0], L"kept");
        const std::wstring joined = host::Join(out, L"\n");
        // The closing bar belongs to the search, so that 45 cannot match a longer number that
        // begins with it. The cases fix the limit: 45.0 still reads the 45 table, 45.5 reads the
        // 90 one.
        EXPECT_NE(joined.find(std::wstring(L"S301|") + c.code + L"|"), std::wstring::npos) << host::ToUtf8(joined);
        EXPECT_NE(joined.find(L"S016|KAKU|"), std::wstring::npos) << host::ToUtf8(joined);
    }
    host::StringList round;
    ASSERT_EQ(KxceComn_ReadDuctElbowRecord(45.0, true, round), 1);  // the round folder's table
    EXPECT_NE(host::Join(round, L"\n").find(L"S016|MARU|"), std::wstring::npos);
    // Removes the copy in the test's installation. The read above has just succeeded with the same
    // arguments, so the missing file is the cause of the -1.
    fs::remove(Installation() / "Parts" / fs::u8path("経路部品/ダクト継手/丸ダクト継手/エルボ４５゜.csv"));
    host::StringList none;
    EXPECT_EQ(KxceComn_ReadDuctElbowRecord(45.0, true, none), -1);  // no such table
    EXPECT_TRUE(none.empty());
}

TEST_F(PartVariablesTest, DefaultDuctPartIsTheFirstPlacedMemberOfEachSet)
{
    const fs::path family = Installation() / "Parts" / fs::u8path("経路/ダクト/丸ダクト/給気");
    // Each line is a name and its rank, the lowest rank wins and 9999 means not placed. 低圧 and 中圧
    // tie at 1 and the earlier line is taken; below it GI with 3 beats AL with 5. The test writes
    // a part table for 低圧/GI alone, so another choice would find none.
    WriteBytes(family / fs::u8path("給気.odr"), "高圧|2\n低圧|1\n中圧|1\n無|9999\n");
    WriteBytes(family / fs::u8path("低圧/低圧.odr"), "AL|5\nGI|3\n");
    WriteBytes(family / fs::u8path("低圧/GI/GI.csv"), "GI|丸ダクト|S016|MARU|0|0|1|1|\n");
    host::StringList out = {L"kept"};
    ASSERT_EQ(KxceComn_ReadDefaultDuctPart(L"給気", true, out), 1);
    ASSERT_GE(out.size(), 2u);
    EXPECT_EQ(out[0], L"kept");
    // The table line begins with GI, yet the first record handed back must name 給気 and not the
    // member it was read from.
    EXPECT_EQ(out[1].find(L"GI"), std::wstring::npos) << host::ToUtf8(out[1]);
    EXPECT_NE(out[1].find(L"給気"), std::wstring::npos) << host::ToUtf8(out[1]);
    EXPECT_NE(host::Join(out, L"\n").find(L"S016|MARU|"), std::wstring::npos);

    struct Case {
        const char* what;
        const char* file;
        const char* text;
    };
    // The files stay changed from one round to the next. Either level without a placed member is
    // enough to end the search with -1 and an untouched list.
    for (const Case& c : {Case{"no sub-member placed", "低圧/低圧.odr", "GI|9999\n"},
                          Case{"no member placed", "給気.odr", "低圧|9999\n"}}) {
        SCOPED_TRACE(c.what);
        WriteBytes(family / fs::u8path(c.file), c.text);
        host::StringList none;
        EXPECT_EQ(KxceComn_ReadDefaultDuctPart(L"給気", true, none), -1);
        EXPECT_TRUE(none.empty());
    }
    host::StringList none;
    EXPECT_EQ(KxceComn_ReadDefaultDuctPart(L"給気", false, none), -1);
}

TEST_F(PartVariablesTest, JointConfigurationsOfPipeParts)
{
    host::StringList out = {L"kept"};
    EXPECT_EQ(KxceComn_ReadJointConfig(L"10:SGP:1", out), 0);
    EXPECT_EQ(out, (host::StringList{L"kept", L"ねじ込み", L"SGP", L"50"}));
    host::StringList unchanged;
    EXPECT_EQ(KxceComn_ReadJointConfig(L"10:SGP:9", unchanged), 1);
    // An unknown key gives 1 and a row with too few fields 2; neither may leave part of a row in
    // the list.
    EXPECT_EQ(KxceComn_ReadJointConfig(L"10:SGP:2", unchanged), 2);
    EXPECT_TRUE(unchanged.empty());

    // The link leads to the key 10:SGP:1, made up of its second, third and fifth fields, and so to
    // the first row written in SetUp.
    const host::ObjectId part = Part(L"KKPIPE", {}, L"X|10|SGP|A|1|0|0|");
    host::StringList fromPart;
    EXPECT_EQ(KxceComn_ReadPartJointConfig(part, fromPart), 0);
    EXPECT_EQ(fromPart, (host::StringList{L"ねじ込み", L"SGP", L"50"}));
    // Unlike ReadJointConfig, which appends, this function replaces the list: two old rows go in
    // and one comes out, headed by the name passed in.
    std::vector<host::StringList> records = {{L"old"}, {L"rows"}};
    EXPECT_EQ(KxceComn_ReadPartRecords(part, L"継手", records), 0);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], (host::StringList{L"継手", L"ねじ込み", L"SGP", L"50"}));

    const host::ObjectId noLink = Part(L"KKPIPE", {}, L"");
    EXPECT_EQ(KxceComn_ReadPartJointConfig(noLink, fromPart), -1);
    const host::ObjectId shortLink = Part(L"KKPIPE", {}, L"X|10|SGP|");
    EXPECT_EQ(KxceComn_ReadPartRecords(shortLink, L"継手", records), -1);
    // A failed read keeps the row of the last successful one, so callers must look at the result
    // and not at the list.
    EXPECT_EQ(records.size(), 1u);

    UseSettingsText("", "TSUGITE_CONFIG=OFF");
    // The key is the one that succeeded at the start of the test, so the switch alone accounts for
    // the -1.
    EXPECT_EQ(KxceComn_ReadJointConfig(L"10:SGP:1", unchanged), -1);
    EXPECT_TRUE(unchanged.empty());
}

TEST_F(PartVariablesTest, MarkedDrawingShowsThePlainDrawingsPicture)
{
    const fs::path folder = Installation() / "Parts" / fs::u8path("機器/空調機器");
    fs::create_directories(folder.parent_path());
    fs::copy(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path("機器/空調機器"), folder,
             fs::copy_options::recursive);
    // Proves that the marked drawing has no picture of its own, so whatever is drawn below must
    // come from the plain drawing's file.
    ASSERT_FALSE(fs::exists(folder / "FCUD-01.jpg"));
    const std::wstring marked = host::PathToText(folder / "FCUD-01.dxf");
    host::Canvas canvas(80, 40);
    const host::RectPx box{8, 4, 72, 36};
    ASSERT_TRUE(KxceComn_DrawPreviewImage(marked, box, &canvas));
    const host::Bitmap picture = canvas.RenderToBitmap();
    const fs::path png = Root() / "preview.png";
    ASSERT_TRUE(host::WritePngFile(picture, host::PathToText(png)));
    auto read = host::ReadImageFile(host::PathToText(png));
    ASSERT_TRUE(read);
    // The sample picture is red on its left half and blue on its right, stretched into the box.
    const host::Rgba left = read->At(20, 20), right = read->At(60, 20), outside = read->At(2, 2);
    // Limits instead of exact colours, because JPEG compression and stretching shift the values a
    // little.
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 60);
    EXPECT_EQ(outside, (host::Rgba{255, 255, 255, 255}));

    host::Canvas blank(80, 40);
    EXPECT_FALSE(KxceComn_DrawPreviewImage(host::PathToText(folder / "FCU_50-01.dxf"), box, &blank));
    EXPECT_FALSE(KxceComn_DrawPreviewImage(host::PathToText(folder / "FCUX-01.dxf"), box, &blank));
    UseSettingsText("", "PREVIEW_IMAGE=OFF");
    EXPECT_FALSE(KxceComn_DrawPreviewImage(marked, box, &blank));
    // The three refused calls all drew to this canvas, so one white pixel at the centre of the box
    // shows that none of them painted there.
    EXPECT_EQ(blank.RenderToBitmap().At(40, 20), (host::Rgba{255, 255, 255, 255}));
}

TEST_F(PartVariablesTest, PictureLoaderLoadsDrawsAndReports)
{
    CPicture picture;
    EXPECT_FALSE(picture.HasPicture());
    host::Canvas canvas(10, 10);
    EXPECT_FALSE(picture.Draw(&canvas, {0, 0, 10, 10}));

    const fs::path jpeg = Root() / "a.jpg";
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / fs::u8path("機器/空調機器/FCU-01.jpg"), jpeg);
    ASSERT_TRUE(picture.Load(host::PathToText(jpeg), true));
    EXPECT_EQ(picture.Width(), 32);
    EXPECT_EQ(picture.Height(), 16);
    // The size is that of the file as stored, not of the decoded 32 by 16 pixels.
    EXPECT_EQ(picture.DataSize(), fs::file_size(jpeg));
    EXPECT_FALSE(picture.Draw(nullptr, {0, 0, 10, 10}));
    EXPECT_TRUE(picture.Draw(&canvas, {0, 0, 10, 10}));

    // A second load frees the first picture; data that is no picture leaves none.
    const fs::path junk = Root() / "junk.gif";
    // The data starts with a genuine GIF signature, so it has to fail in decoding and not merely
    // by its first bytes.
    WriteBytes(junk, "GIF89a-not-really");
    EXPECT_FALSE(picture.Load(host::PathToText(junk), true));
    EXPECT_FALSE(picture.HasPicture());
    EXPECT_EQ(picture.Width(), 0);

    // Earlier loads with reporting on may have left messages, so the transcript is emptied before
    // counting. The second argument decides: false fails silently, true shows one error box.
    host::Transcript::Get().Clear();
    EXPECT_FALSE(picture.Load(host::PathToText(Root() / "missing.jpg"), false));
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_FALSE(picture.Load(host::PathToText(Root() / "missing.jpg"), true));
    // Fatal, because the next lines index the first message box.
    ASSERT_EQ(host::Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].caption, L"CPicture Error");
    EXPECT_EQ(host::Transcript::Get().MessageBoxes()[0].icon, host::MessageBoxIcon::Error);
}

}  // namespace
}  // namespace tarvo::testing
