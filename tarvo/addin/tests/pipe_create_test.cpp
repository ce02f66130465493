// The pipe pieces, risers and pipe parts an add-in makes, each made through the probe add-in,
// which binds the export by name in the loaded Tarvo.arx: records, slopes, risers, the drawn
// line's ends, the element names of sloped fittings, the route layer of the table's folder and
// the names that must stay in the parts library.
#include "tarvo/addin/pipe_create_records.h"
#include "tarvo/app/tests/addin_fixture.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/modules.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::Point3d;

using ProbeMakePipe = int(bool, Point3d, Point3d, const wchar_t*, const wchar_t*, const wchar_t*,
                          ObjectId*, const Point3d*, const Point3d*);
using ProbeMakePipeAtt = int(const wchar_t*, int, Point3d, Point3d, const wchar_t*,
                             const wchar_t*, const wchar_t*, ObjectId*, const Point3d*,
                             const Point3d*);
using ProbeMakePipeParts = int(const wchar_t*, int, const wchar_t*, const wchar_t*, Point3d,
                               double, ObjectId*);
using ProbeMakePipeVert = int(ObjectId);

// The supply table comes with the sample data and the drain table is a copy of it that Load makes,
// so the two differ only in their folder. A difference between pieces made from them therefore
// comes from the folder and not from the table's content.
constexpr wchar_t kSupplyTable[] = L"C:\\kx\\Parts\\経路\\配管\\給水\\鋼管\\鋼管.csv";
constexpr wchar_t kDrainTable[] = L"C:\\kx\\Parts\\経路\\配管\\排水\\鋼管\\鋼管.csv";

// Each test calls Load first and stops when it returns false. Until then m_db and the three export
// pointers are null, and ModelSpaceCount uses m_db without a check. The data files live in the
// fixture's own installation, so a test may rewrite or move them.
class PipeCreateTest : public AddInTest {
protected:
    // The sample pipe library, a route-layer table with a row for the supply folder only, the
    // plug-in in a new drawing and the probe; false, with the failure recorded, when one fails.
    bool Load()
    {
        // The part tables the tests name as ねじ込み\L.csv are relative to this folder.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\経路部品\\配管部品");
        CopySampleFolders({"Parts/経路/配管", "Parts/経路部品/配管部品", "System/材質"});
        const fs::path supply = Installation() / "Parts" / "経路" / "配管" / "給水" / "鋼管";
        const fs::path drain = Installation() / "Parts" / "経路" / "配管" / "排水" / "鋼管";
        // copy_file does not create missing folders, so the drain folder has to exist before the
        // loop below.
        fs::create_directories(drain);
        for (const char* file : {"鋼管.csv", "鋼管.pro"})
            fs::copy_file(supply / fs::u8path(file), drain / fs::u8path(file));
        // The configuration names the layer table only by file name; the table itself is written
        // next to it.
        WriteBytes(SystemDir() / "KxConfig.ini", "[環境設定]\n経路画層=経路画層.lay\n");
        // The row names the folder 給水, one level above the folder that holds the supply table, so
        // a table is matched through a folder above it. Nothing here covers 排水, which is what
        // makes the drain table the case without a row.
        WriteBytes(SystemDir() / "経路画層.lay",
                   "経路画層テーブル\n画層|色|赤|緑|青|予備|種別|\n"
                   "_KX_給水|5|0|0|255||C:\\kx\\Parts\\経路\\配管\\給水|\n");
        // The settings, tables and copied samples are all written before the plug-in is loaded, so
        // whatever it reads while loading is already there.
        m_db = NewDrawingWithPlugIn(m_tarvo);
        if (m_db == nullptr)
            return false;
        // This call comes first because it loads the probe; the two lookups after it search
        // m_addIn for the other exports.
        makeAtt = LoadTestAddIn<ProbeMakePipeAtt>(KX_ADDIN_PROBE_PATH, "probe_make_pipe_att");
        make = host::FindExportAs<ProbeMakePipe*>(m_addIn, "probe_make_pipe");
        makeParts = host::FindExportAs<ProbeMakePipeParts*>(m_addIn, "probe_make_pipe_parts");
        return makeAtt != nullptr && make != nullptr && makeParts != nullptr;
    }

    // The part name of the block reference (its block's KX_ELEMENT, else the block's name).
    static std::wstring PartName(ObjectId id)
    {
        // An id that opens no block reference gives an empty name, so a wrong id shows up as a
        // failed comparison in the test and not as a crash.
        auto reference = host::OpenForRead<host::BlockReference>(id);
        if (!reference)
            return L"";
        // The record is read from the block definition, not from the reference, and its first
        // string is the name.
        if (auto element = hostutil::XDataStrings(reference->BlockRecordId(), kKxElementApp);
            element && !element->empty())
            return element->front();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        return block ? block->Name() : L"";
    }
    // Each string of the record starts with an id and a value, both closed by a bar. The result is
    // nullopt when the entity has no such record or no string for the id, which differs from an
    // item with an empty value.
    static std::optional<std::wstring> Attribute(ObjectId id, const wchar_t* attributeId)
    {
        const auto record = hostutil::XDataStrings(id, kxcomn::kAttributeApp);
        if (!record)
            return std::nullopt;
        // The bar belongs to the prefix so that a shorter id does not match a longer one: S40|
        // does not fit S402|0.1|.
        const std::wstring prefix = std::wstring(attributeId) + L"|";
        // For S402|0.1| the prefix is 5 characters long and the next bar is at 8, so 3 characters
        // are taken, 0.1. Without a closing bar the count becomes very large and substr stops at
        // the end of the string, which gives the whole rest.
        for (const std::wstring& element : *record)
            if (element.starts_with(prefix))
                return element.substr(prefix.size(), element.find(L'|', prefix.size()) -
                                                         prefix.size());
        return std::nullopt;
    }
    // The model space entities that are not erased.
    int ModelSpaceCount() const
    {
        // A space that cannot be opened counts as -1, so it is not mistaken for an empty one.
        auto space = host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId());
        return space ? static_cast<int>(space->EntityIds().size()) : -1;
    }

    host::ModuleHandle m_tarvo;
    host::Database* m_db = nullptr;
    ProbeMakePipeAtt* makeAtt = nullptr;
    ProbeMakePipe* make = nullptr;
    ProbeMakePipeParts* makeParts = nullptr;
};

// Only the end points change between the cases, so the slope item and the choice between a piece
// and a riser must follow from the geometry.
TEST_F(PipeCreateTest, ARouteTableGivesThePieceItsRecordsAndAnUprightOneBecomesARiser)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        Point3d start, end;
        const wchar_t* partPrefix;
        std::optional<std::wstring> slope;  // S402; nullopt: no item
    };
    // The first x is chosen so that the 3D length is 1000: the root of 994.987² + 100². The slope
    // is then 100 / 1000 = 0.1, while dividing by the plan length would give about 0.1005. The
    // second case would give 0.001 but has to stay without the item.
    const Case cases[] = {
        {"100 down to 0 over a 3D length of 1000", {0, 0, 100}, {994.98743710662, 0, 0}, L"RT",
         L"0.1"},
        {"a fall of 1 is level", {0, 500, 100}, {1000, 500, 99}, L"RT", std::nullopt},
        {"a level piece", {0, 1000, 2800}, {1000, 1000, 2800}, L"RT", std::nullopt},
        {"upright within 0.1 in plan", {0, 0, 3000}, {0.05, 0, 0}, L"RBS", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = ModelSpaceCount();
        // The id starts as an arbitrary value that is not null, so the export has to write its own
        // result over it before the reads below can find a piece.
        ObjectId made = ObjectId::FromBits(0x77);
        // The text 2800 is passed in every case although the start heights are 100, 2800 and 3000,
        // so it cannot be the source of the slope.
        EXPECT_EQ(makeAtt(kSupplyTable, 0, c.start, c.end, L"50", L"2800", L"SGP", &made, nullptr,
                          nullptr),
                  0);
        ASSERT_FALSE(made.IsNull());
        EXPECT_TRUE(PartName(made).starts_with(c.partPrefix)) << host::ToUtf8(PartName(made));
        // Two optionals are compared: a level piece must lack the item altogether, and an item
        // with an empty value would fail.
        EXPECT_EQ(Attribute(made, L"S402"), c.slope);
        EXPECT_EQ(Attribute(made, L"S120"), L"50");
        EXPECT_EQ(Attribute(made, L"$P03"), L"鋼管");
        // The riser stands in the piece's place: one new entity either way.
        EXPECT_EQ(ModelSpaceCount(), before + 1);
        // The riser must carry the same link record as the level pieces. The fields after SGP hold
        // the linetype and line weight of the product row, which TheProductTableIsReadByField
        // varies.
        const auto link = hostutil::XDataStrings(made, kxcomn::kLinkApp);
        ASSERT_TRUE(link && !link->empty());
        EXPECT_TRUE(link->front().starts_with(L"1|給水|鋼管|KX01|SGP|CONTINUOUS|25|CONTINUOUS|"))
            << host::ToUtf8(link->front());
    }
}

TEST_F(PipeCreateTest, TheRouteLayerOfTheTablesFolderColoursThePieceAndNoRowGivesByLayer)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        const wchar_t* table;
        const wchar_t* layer;  // null: any
        int colour;
    };
    // The case with a row runs first, so a layer or colour left over from it would show in the
    // second. Colour 256 is ByLayer.
    const Case cases[] = {
        {"the supply folder's row", kSupplyTable, L"_KX_給水", 5},
        {"a folder without a row", kDrainTable, nullptr, 256},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The current layer is read anew for each case, just before the call, so the comparison at
        // the end covers that one call.
        const auto layerBefore = m_db->HeaderVar(L"CLAYER");
        ObjectId made;
        ASSERT_EQ(makeAtt(c.table, 0, {0, 0, 0}, {1000, 0, 0}, L"50", L"0", L"SGP", &made,
                          nullptr, nullptr),
                  0);
        auto piece = host::OpenForRead<host::BlockReference>(made);
        ASSERT_TRUE(piece);
        EXPECT_EQ(piece->ColorIndex(), c.colour);
        if (c.layer != nullptr)
            EXPECT_EQ(piece->Layer(), c.layer);
        EXPECT_EQ(m_db->HeaderVar(L"CLAYER"), layerBefore) << "the current layer is given back";
    }
}

TEST_F(PipeCreateTest, WithoutPlanPointsTheLineRunsFromStartToEnd)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        std::optional<Point3d> planStart, planEnd;
        Point3d lineStart, lineEnd;
    };
    // The drawn line is flat: the piece's height of 500 and the plan points' height of 7 both end
    // as 0. In the second case the plan points replace the ends in plan too, giving x from 100 to
    // 900 instead of 0 to 1000.
    const Case cases[] = {
        {"no plan points", std::nullopt, std::nullopt, {0, 0, 0}, {1000, 0, 0}},
        {"plan points", Point3d(100, 50, 7), Point3d(900, 50, 7), {100, 50, 0}, {900, 50, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ObjectId made;
        // The first argument false asks for the single-line form. A missing plan point is passed
        // as a null pointer; a present one points into the case table, which outlives the call.
        ASSERT_EQ(make(false, {0, 0, 500}, {1000, 0, 500}, L"50", L"500", L"SGP", &made,
                       c.planStart ? &*c.planStart : nullptr, c.planEnd ? &*c.planEnd : nullptr),
                  0);
        Point3d from, to;
        // The ends are read back from the made piece in order, so a line drawn from end to start
        // would miss by its whole length.
        ASSERT_EQ(RuleComn_rootPoint(made, from, to, false), 0);
        EXPECT_NEAR(from.DistanceTo(c.lineStart), 0.0, 1e-6);
        EXPECT_NEAR(to.DistanceTo(c.lineEnd), 0.0, 1e-6);
    }
}

TEST_F(PipeCreateTest, AnElbowsJointAndCodeNameItsSlopedBlock)
{
    ASSERT_TRUE(Load());
    struct Case {
        const wchar_t* code;
        const wchar_t* element;
    };
    // Table, size and point are the same for both codes, so the different block name can only come
    // from the code.
    for (const Case& c : {Case{L"03", L"RBSLD-000"}, Case{L"04", L"RBSLU-000"}}) {
        SCOPED_TRACE(host::ToUtf8(c.code));
        ObjectId made;
        ASSERT_EQ(makeParts(L"ねじ込み\\L.csv", 1, c.code, L"50x50", {500, 500, 1200}, 0.5, &made),
                  0);
        EXPECT_EQ(PartName(made), c.element);
        EXPECT_EQ(Attribute(made, L"SSP1"), L"50x50");
        // The height attribute comes from the z of the insertion point, written without decimals.
        EXPECT_EQ(Attribute(made, L"S401"), L"1200");
        EXPECT_EQ(Attribute(made, L"$TCB"), L"C");
        auto part = host::OpenForRead<host::BlockReference>(made);
        ASSERT_TRUE(part);
        // The angle goes in and comes out in radians; a conversion to degrees on the way would
        // show here.
        EXPECT_DOUBLE_EQ(part->RotationRad(), 0.5);
    }
}

TEST_F(PipeCreateTest, WithFoldersRelativeToTheInstallationAPartIsMadeFromEitherTablePath)
{
    ASSERT_TRUE(Load());
    // The sample settings name the parts folders relative to the installation, the current
    // folder: the table is found whether the add-in names it inside the index folder or with
    // the index folder in front.
    WriteBytes(Root() / "Windows" / "QZMEAEEEE2017.ini",
               "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n標準部品=kx\\Parts\n"
               "経路部品索引=kx\\Parts\\経路部品\\配管部品\n[ｵﾌﾟｼｮﾝ]\n");
    // The current folder belongs to the whole process, so it is kept here and set back after the
    // loop. The checks in the loop are EXPECT and not ASSERT so that a failure still reaches that
    // line and later tests do not run in the wrong folder.
    const fs::path was = fs::current_path();
    // From this folder the relative path kx\Parts leads to the installation's parts.
    fs::current_path(Root() / "drive-c");
    // Both names must reach the same table. Putting the index folder in front of the second one as
    // well would repeat it and find no file.
    for (const wchar_t* table :
         {L"ねじ込み\\L.csv", L"kx\\Parts\\経路部品\\配管部品\\ねじ込み\\L.csv"}) {
        SCOPED_TRACE(host::ToUtf8(table));
        ObjectId made;
        EXPECT_EQ(makeParts(table, 1, L"03", L"50x50", {500, 500, 1200}, 0.0, &made), 0);
        EXPECT_EQ(PartName(made), L"RBSLD-000");
        EXPECT_EQ(Attribute(made, L"SSP1"), L"50x50");
    }
    fs::current_path(was);
}

// A part table or a piece drawing the library lacks would leave the rebuilt part without its
// records, or make no piece, without a word: each is named once on the command line.
TEST_F(PipeCreateTest, AMissingPartTableOrPieceDrawingIsNamed)
{
    ASSERT_TRUE(Load());
    struct Case {
        const char* what;
        fs::path removed;
        const wchar_t* said;
    };
    // The first file is needed by makeParts and the second by the double-line form of make; its
    // name joins the material SGP and the size 50.
    const Case cases[] = {
        {"a part table", Installation() / fs::u8path("Parts/経路部品/配管部品/ねじ込み/L.csv"),
         L"L.csv: not found; the part takes no attributes from it"},
        {"a double-line piece drawing", SystemDir() / fs::u8path("材質/SGP50.dxf"),
         L"SGP50.dxf: not found; no double-line piece is made of it"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Warnings already given are forgotten and the transcript is emptied, so the text read
        // below belongs to this case alone.
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        ObjectId made;
        (void)makeParts(L"ねじ込み\\L.csv", 1, L"03", L"50x50", {500, 500, 1200}, 0.0, &made);
        // With the library whole the double-line piece must succeed. After the file is taken away
        // the results are ignored, since only the message is under test there.
        EXPECT_EQ(make(true, {0, 0, 500}, {1000, 0, 500}, L"50", L"500", L"SGP", &made, nullptr,
                       nullptr),
                  0);
        // This check shows that the message found later is caused by the missing file and was not
        // there before.
        EXPECT_EQ(host::Transcript::Get().Text().find(L"not found"), std::wstring::npos)
            << "the sound library says nothing";
        // The file is moved out of the installation and not deleted, so that it can be put back
        // unchanged.
        const fs::path kept = Root() / "kept";
        fs::rename(c.removed, kept);
        (void)makeParts(L"ねじ込み\\L.csv", 1, L"03", L"50x50", {500, 500, 1200}, 0.0, &made);
        (void)make(true, {0, 0, 500}, {1000, 0, 500}, L"50", L"500", L"SGP", &made, nullptr,
                   nullptr);
        EXPECT_NE(host::Transcript::Get().Text().find(c.said), std::wstring::npos)
            << host::ToUtf8(host::Transcript::Get().Text());
        // The next case starts by checking that the whole library gives no message, so the file
        // must be back before it.
        fs::rename(kept, c.removed);
    }
}

// The product table is read by field: rows with a field taken off or fields added keep the
// product's line weight and linetype in their places, and a product row short of them takes none
// from the row after it, which is said with the file and line.
TEST_F(PipeCreateTest, TheProductTableIsReadByField)
{
    ASSERT_TRUE(Load());
    const fs::path product = Installation() / fs::u8path("Parts/経路/配管/給水/鋼管/鋼管.pro");
    // The bytes are read in binary, line ends included, so that the last line of the test can
    // write the table back exactly as it was.
    std::string sound;
    {
        std::ifstream in(product, std::ios::binary);
        sound.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::string row = "KX01|25|CONTINUOUS|0|1,2,3,4,5,6";
    const std::size_t at = sound.find(row);
    // The cases are built by replacing this row. If the sample no longer held it, replace would
    // throw on the position, so the test stops here first.
    ASSERT_NE(at, std::string::npos);
    // Each call works on a fresh copy of the sound table, so no case builds on the change of
    // another.
    const auto withRow = [&](const std::string& replacement) {
        return std::string(sound).replace(at, row.size(), replacement);
    };
    struct Case {
        const char* what;
        std::string text;
        const wchar_t* link;  // how the link record starts
        const wchar_t* said;  // null: nothing said of the table
    };
    // In the last case a reader that ran from bar to bar over the line end would take CONTINUOUS
    // from the row after as the third field. The expected record leaves both linetype and line
    // weight empty, although 25 is present: a short row gives neither. The CONTINUOUS that remains
    // does not come from that row.
    const Case cases[] = {
        {"sound", sound, L"1|給水|鋼管|KX01|SGP|CONTINUOUS|25|CONTINUOUS|", nullptr},
        {"a field taken off", withRow("KX01|25|CONTINUOUS|0"),
         L"1|給水|鋼管|KX01|SGP|CONTINUOUS|25|CONTINUOUS|", nullptr},
        {"fields added", withRow(row + "|x|x"), L"1|給水|鋼管|KX01|SGP|CONTINUOUS|25|CONTINUOUS|",
         nullptr},
        {"a short product row before another", withRow("KX01|25\r\nX|CONTINUOUS|Y"),
         L"1|給水|鋼管|KX01|SGP|||CONTINUOUS|",
         L"鋼管.pro:3: the product row holds 2 of the 3 fields product|line weight|linetype"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kxcomn::ResetDataWarnings();
        host::Transcript::Get().Clear();
        // The table changes on disk between calls in the same session, so the test also needs each
        // call to see the current file.
        WriteBytes(product, c.text);
        ObjectId made;
        EXPECT_EQ(makeAtt(kSupplyTable, 0, {0, 0, 2800}, {1000, 0, 2800}, L"50", L"2800", L"SGP",
                          &made, nullptr, nullptr),
                  0);
        ASSERT_FALSE(made.IsNull());
        const auto link = hostutil::XDataStrings(made, kxcomn::kLinkApp);
        ASSERT_TRUE(link && !link->empty());
        EXPECT_TRUE(link->front().starts_with(c.link)) << host::ToUtf8(link->front());
        const std::wstring lines = host::Transcript::Get().Text();
        // Only lines that name the table count here; other messages do not fail the case.
        if (c.said == nullptr)
            EXPECT_EQ(lines.find(L"鋼管.pro"), std::wstring::npos) << host::ToUtf8(lines);
        else
            EXPECT_NE(lines.find(c.said), std::wstring::npos) << host::ToUtf8(lines);
    }
    WriteBytes(product, sound);
}

TEST_F(PipeCreateTest, NamesThatLeaveThePartsLibraryMakeNothing)
{
    ASSERT_TRUE(Load());
    const int before = ModelSpaceCount();
    // The non-null start value shows that makeAtt clears the id when it refuses a table. It still
    // returns 0 then, so a caller has to look at the id.
    ObjectId made = ObjectId::FromBits(0x77);
    // The first path leads back into the library once its .. is resolved, and is refused all the
    // same: the .. itself is enough.
    for (const wchar_t* table : {L"C:\\kx\\Parts\\..\\Parts\\経路\\配管\\給水\\鋼管\\鋼管.csv",
                                 L"C:\\elsewhere\\鋼管.csv", L"..\\鋼管.csv"}) {
        SCOPED_TRACE(host::ToUtf8(table));
        EXPECT_EQ(makeAtt(table, 0, {0, 0, 0}, {1000, 0, 0}, L"50", L"0", L"SGP", &made, nullptr,
                          nullptr),
                  0);
        EXPECT_TRUE(made.IsNull());
    }
    struct Case {
        const wchar_t* table;
        const wchar_t* code;
        const wchar_t* size;
    };
    // Each case has one bad name among good ones, so table, code and size are each shown to be
    // checked. The size uses forward slashes, which must count as separators too.
    for (const Case& c : {Case{L"..\\配管部品\\ねじ込み\\L.csv", L"03", L"50x50"},
                          Case{L"ねじ込み\\L.csv", L"03\\..\\..\\x", L"50x50"},
                          Case{L"ねじ込み\\L.csv", L"03", L"50/../../x"},
                          Case{L"C:\\elsewhere\\L.csv", L"03", L"50x50"}}) {
        SCOPED_TRACE(host::ToUtf8(c.table) + " " + host::ToUtf8(c.code));
        // Unlike makeAtt, this export reports a refused name by returning -1.
        EXPECT_EQ(makeParts(c.table, 1, c.code, c.size, {0, 0, 0}, 0.0, &made), -1);
    }
    EXPECT_EQ(make(false, {0, 0, 0}, {1000, 0, 0}, L"50", L"0", L"..\\SGP", &made, nullptr,
                   nullptr),
              -1);
    // The count was taken before the first call, so an entity left by any of the calls above would
    // show.
    EXPECT_EQ(ModelSpaceCount(), before);
}

TEST_F(PipeCreateTest, AVerticalPartIsRedrawnFromItsMaterialsVerticalDrawingOnly)
{
    ASSERT_TRUE(Load());
    // Load does not look this export up, since only this test uses it.
    auto* vert = host::FindExportAs<ProbeMakePipeVert*>(m_addIn, "probe_make_pipe_vert");
    ASSERT_NE(vert, nullptr);
    // Our own vertical drawing of SGP 50 for this test, a copy of the sample riser drawing.
    fs::create_directories(SystemDir() / "立管");
    // The copy is named after size 50, so the first riser below finds a drawing and the one of
    // size 999 does not.
    fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "立管" / "立管VU100.dxf",
                  SystemDir() / "立管" / "立管50.dxf");
    // An id that is no block reference gives an empty list, hence the checks that the lists are
    // not empty.
    const auto blockIds = [](ObjectId part) {
        ObjectId block;
        if (auto reference = host::OpenForRead<host::BlockReference>(part))
            block = reference->BlockRecordId();
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->EntityIds() : host::ObjectIdList{};
    };
    ObjectId riser, other;
    ASSERT_EQ(makeAtt(kSupplyTable, 0, {0, 0, 3000}, {0, 0, 0}, L"50", L"3000", L"SGP", &riser,
                      nullptr, nullptr),
              0);
    ASSERT_EQ(makeAtt(kSupplyTable, 0, {500, 0, 3000}, {500, 0, 0}, L"999", L"3000", L"SGP",
                      &other, nullptr, nullptr),
              0);
    // The ids are taken before the redraw; an empty list would let the check for old entities pass
    // without proving anything.
    const host::ObjectIdList before = blockIds(riser);
    ASSERT_FALSE(before.empty());
    // The reference stays and the content of its block is exchanged. The ids are compared because
    // new entities may look just like the old ones.
    EXPECT_EQ(vert(riser), 0);
    const host::ObjectIdList after = blockIds(riser);
    ASSERT_FALSE(after.empty());
    for (const ObjectId id : after)
        EXPECT_EQ(std::count(before.begin(), before.end(), id), 0) << "an old entity stayed";

    // No drawing for the size, or no block reference: -1 and nothing changes.
    const host::ObjectIdList kept = blockIds(other);
    EXPECT_EQ(vert(other), -1);
    // Equal lists mean the same entities in the same order, so a failed call must not have emptied
    // or rebuilt the block.
    EXPECT_EQ(blockIds(other), kept);
    EXPECT_EQ(vert(ObjectId()), -1);
}

TEST(PipeCreateRecords, ATablePathStaysInsideItsFolder)
{
    struct Case {
        const wchar_t* path;
        std::optional<std::wstring> full;
    };
    // A relative path is joined to the folder, and a full path that already begins with it comes
    // back as written, letter case included. An empty component, as in a\\b.csv, is refused, and
    // so is a path from the root without a drive.
    const Case cases[] = {
        {L"ねじ込み\\L.csv", L"C:\\kx\\P\\ねじ込み\\L.csv"},
        {L"c:\\KX\\p\\a\\b.csv", L"c:\\KX\\p\\a\\b.csv"},  // the folder ignoring case
        {L"C:\\kx\\P2\\b.csv", std::nullopt},               // a folder that only begins alike
        {L"C:\\kx\\P\\a\\..\\..\\b.csv", std::nullopt},
        {L"a\\\\b.csv", std::nullopt},
        {L"\\kx\\P\\b.csv", std::nullopt},
        {L"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.path));
        EXPECT_EQ(tarvo::addin::PathInsideFolder(L"C:\\kx\\P\\", c.path), c.full);
    }
    // With no folder set there is nothing a path could be inside of, so even a plain file name is
    // refused.
    EXPECT_EQ(tarvo::addin::PathInsideFolder(L"", L"a.csv"), std::nullopt);
    // A folder set relative to the host root: the library's paths begin with it as written.
    EXPECT_EQ(tarvo::addin::PathInsideFolder(L"data\\Parts", L"data\\Parts\\a\\b.csv"),
              L"data\\Parts\\a\\b.csv");
}

}  // namespace
}  // namespace tarvo::testing
