// Parts an add-in makes from drawings and the 3D update it asks for, through the probe add-in's
// calls of the exports bound by name in the loaded Tarvo.arx: any DXF drawing as a block
// reference, a program part's drawing inserted and its elbow regenerated at its material's
// size, and the ids reported to the 3D view add-in named in the add-in list.
#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/addin_fixture.h"
#include "tarvo/common/routines/named_blocks.h"
#include "tarvo/common/routines/part_reads.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/ui/transcript.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::ObjectId;
using host::Point3d;

using ProbeDxfRead = int(const wchar_t*, const wchar_t*, const Point3d*, ObjectId*, int*);
using ProbeDxfEntity = int(ObjectId, const wchar_t*, const wchar_t*, const Point3d*, int, int,
                           ObjectId*, Point3d*, int*);
using ProbeMakeModel = int(const host::ObjectIdList*, int, int);

// A rectangle 100 by 40 from (0, 0).
constexpr char kRectangle100By40Dxf[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n100\n21\n0\n"
    "0\nLINE\n8\n0\n10\n100\n20\n0\n11\n100\n21\n40\n"
    "0\nLINE\n8\n0\n10\n100\n20\n40\n11\n0\n21\n40\n"
    "0\nLINE\n8\n0\n10\n0\n20\n40\n11\n0\n21\n0\n"
    "0\nENDSEC\n0\nEOF\n";
// The program elbow's link (material SGP in field 5) and its drawing's riser circle, which no
// generator draws.
constexpr wchar_t kElbowLink[] = L"0|1|2|3|SGP|02|";
// A member on this layer tells a drawing kept as it was (one circle) from a regenerated one
// (none).
constexpr wchar_t kRiserLayer[] = L"_KX_VERT";

// Each test calls Load first: it sets the members that the other helpers and the tests work on.
// The tests then call the probe's exports and look at the drawing itself, or at the transcript,
// for what came of it.
class PartCreateExportsTest : public AddInTest {
protected:
    // The plug-in in a new drawing with the route-part index C:\kx\Parts\索引, the SGP material
    // table and a 3D view add-in in the add-in list; the probe.
    bool Load()
    {
        // The settings, the material table and the add-in list are all in place before
        // NewDrawingWithPlugIn, so the plug-in finds them whenever it first reads them.
        UseSettingsText("経路部品索引=C:\\kx\\Parts\\索引\nﾌﾟﾛｸﾞﾗﾑ=C:\\kx\\Program",
                        "PROG_PARTS_SINGLE=ON");
        fs::create_directories(SystemDir() / "材質");
        // The third column is what the elbow test expects back as D1: 60.5 for 50A and 34.0 for
        // 25A. There is no row for 80A.
        WriteBytes(SystemDir() / "材質" / "SGP-RT.csv", "25A|x|34.0|\n50A|x|60.5|\n");
        fs::create_directories(IndexFolder());
        const fs::path addins = Installation() / "Program" / "Addin";
        fs::create_directories(addins);
        fs::copy_file(KX_VIEW3D_ADDIN_PATH, addins / "View3dTest.arx");
        // The last field is the name that starts the add-in's printed lines, which Heard looks
        // for. The first must match the file copied just above.
        WriteBytes(addins / "QZMEAEEEE2017.ain", "View3dTest.arx|KX3D|TestRefresh3D\n");
        m_db = NewDrawingWithPlugIn(m_tarvo);
        if (m_db == nullptr)
            return false;
        // Loading the probe gives the first export; the other two are looked up in the loaded
        // module, so they come after it.
        m_read = LoadTestAddIn<ProbeDxfRead>(KX_ADDIN_PROBE_PATH, "probe_dxf_read");
        m_insert =
            reinterpret_cast<ProbeDxfEntity*>(host::FindExport(m_addIn, "probe_make_dxf_entity"));
        m_model = reinterpret_cast<ProbeMakeModel*>(host::FindExport(m_addIn, "probe_make_model"));
        // A missing export fails Load, so ASSERT_TRUE(Load()) ends the test before a null function
        // pointer is called.
        return m_read != nullptr && m_insert != nullptr && m_model != nullptr;
    }
    // The folder the settings call C:\kx\Parts\索引, so the two must change together.
    fs::path IndexFolder() const { return Installation() / "Parts" / "索引"; }
    // The sample elbow drawing of view 02 under the name in the index folder; its path.
    std::wstring ElbowDrawing(const std::string& name)
    {
        // Overwriting is needed because two cases of the elbow test ask for ELB-02.dxf in the same
        // folder.
        fs::copy_file(TestData() / "progparts" / "ELB-02.dxf", IndexFolder() / fs::u8path(name),
                      fs::copy_options::overwrite_existing);
        // The path goes back in its C:\kx spelling, as the settings have it, and not as the folder
        // on disk that the file was copied to.
        return L"C:\\kx\\Parts\\索引\\" + host::FromUtf8(name);
    }
    // A placed program elbow of the size SSP1, its definition carrying the round elbow's record.
    ObjectId ProgramElbow(const std::wstring& size)
    {
        const ObjectId block = *BlockOrNewIn(*m_db, L"KK_ELB");
        // D1:20 and VsNo:1 differ from every value expected after a regeneration (60.5 or 34.0,
        // and VsNo:2), so a record merely copied cannot pass. The order matters too: the test
        // reads D1 at index 0 and VsNo at index 8.
        const host::StringList record = {L"D1:20",  L"D2:20", L"L1:0",         L"L2:0",
                                         L"B:0",    L"R2:90", L"A2:90.000000", L"複線PG:LJD420",
                                         L"VsNo:1", L"材質:0"};
        EXPECT_EQ(hostutil::WriteXDataStrings(block, L"KX_PROG_PARTS", record),
                  hostutil::XDataWrite::Written);
        // The program record sits on the block definition, while the link and the attributes go on
        // this reference; the size the test varies by is SSP1 here.
        const ObjectId id = Append(std::make_unique<host::BlockReference>(Point3d(), block));
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {kElbowLink}),
                  hostutil::XDataWrite::Written);
        EXPECT_EQ(
            hostutil::WriteXDataStrings(id, L"KX_ATTR", {L"1|ELB|1.00|", L"SSP1|" + size + L"|"}),
            hostutil::XDataWrite::Written);
        return id;
    }
    ObjectId Append(std::unique_ptr<host::Entity> entity)
    {
        auto space = host::OpenForWrite<host::BlockRecord>(m_db->ModelSpaceId());
        auto added = space->AppendEntity(std::move(entity));
        // ASSERT_TRUE cannot be used in a function that returns a value, so a failure is recorded
        // and a null id returned.
        EXPECT_TRUE(added);
        return added ? *added : ObjectId();
    }

    // Ids are compared rather than counts, so one object replaced by another shows as a change.
    struct DrawingSets {
        std::set<ObjectId> entities;
        std::set<ObjectId> blocks;
        friend bool operator==(const DrawingSets&, const DrawingSets&) = default;
    };
    DrawingSets Sets() const
    {
        DrawingSets sets;
        if (auto space = host::OpenForRead<host::BlockRecord>(m_db->ModelSpaceId())) {
            const host::ObjectIdList ids = space->EntityIds();
            sets.entities.insert(ids.begin(), ids.end());
        }
        // The block table is read as well, since a definition left behind without a reference
        // would not show in model space.
        if (auto table = host::OpenForRead<host::BlockTable>(m_db->BlockTableId())) {
            const host::ObjectIdList ids = table->Records();
            sets.blocks.insert(ids.begin(), ids.end());
        }
        return sets;
    }
    // How many members of the block are on the layer ("" counts them all).
    static std::size_t Members(ObjectId block, const std::wstring& layer = L"")
    {
        std::size_t count = 0;
        if (auto record = host::OpenForRead<host::BlockRecord>(block))
            for (const ObjectId id : record->EntityIds())
                if (auto entity = host::OpenForRead<host::Entity>(id))
                    count += layer.empty() || entity->Layer() == layer ? 1 : 0;
        return count;
    }
    static host::StringList ProgRecord(ObjectId block)
    {
        // A block without the record gives an empty list, which is how the test sees that nothing
        // was regenerated.
        return hostutil::XDataStrings(block, L"KX_PROG_PARTS").value_or(host::StringList{});
    }
    // The lines the 3D view add-in printed for its refresh calls, in order.
    static std::vector<std::wstring> Heard()
    {
        // The whole transcript is searched, so the result grows with each refresh until the
        // transcript is cleared.
        std::vector<std::wstring> heard;
        for (const std::wstring& line : host::Transcript::Get().Lines())
            if (line.find(L"TestRefresh3D") != std::wstring::npos)
                heard.push_back(line);
        return heard;
    }

    host::ModuleHandle m_tarvo;
    host::Database* m_db = nullptr;
    ProbeDxfRead* m_read = nullptr;
    ProbeDxfEntity* m_insert = nullptr;
    ProbeMakeModel* m_model = nullptr;
};

TEST_F(PartCreateExportsTest, ADrawingIsReadAsANewBlockAndAReferenceAtThePoint)
{
    ASSERT_TRUE(Load());
    WriteBytes(Root() / "rectangle.dxf", kRectangle100By40Dxf);
    const std::wstring drawing = host::FromUtf8((Root() / "rectangle.dxf").string());
    const Point3d at{100, 200, 0};
    ObjectId id;
    // A starting value that is neither 0 nor -2, the results these tests expect, so an untouched
    // result fails.
    int result = -9;
    ASSERT_EQ(m_read(drawing.c_str(), L"KKP", &at, &id, &result), 1);
    ASSERT_EQ(result, 0);
    ASSERT_FALSE(id.IsNull()) << "the probe added the reference";
    auto reference = host::OpenForRead<host::BlockReference>(id);
    ASSERT_TRUE(reference);
    EXPECT_TRUE(reference->Position().IsEqualTo(at));
    const host::Scale3d scale = reference->ScaleFactors();
    EXPECT_EQ((std::array{scale.sx, scale.sy, scale.sz}), (std::array{1.0, 1.0, 1.0}));
    EXPECT_EQ(host::ToUpperAscii(reference->Linetype()), L"CONTINUOUS");
    const ObjectId block = reference->BlockRecordId();
    // The block id is taken before the close, as the reference cannot be used after it.
    reference.Close();
    EXPECT_EQ(Members(block), 4u) << "the drawing's four lines";
    EXPECT_TRUE(PartNameOf(id).starts_with(L"KKP-")) << host::ToUtf8(PartNameOf(id));
}

TEST_F(PartCreateExportsTest, ADrawingThatIsNotThereMakesNothing)
{
    ASSERT_TRUE(Load());
    // Taken after Load, so that only what the call itself does can make a difference.
    const DrawingSets before = Sets();
    const Point3d at{0, 0, 0};
    ObjectId id;
    int result = -9;
    // The probe's return value and the result are separate answers: here the call was made (1)
    // though the drawing was not found (-2).
    ASSERT_EQ(m_read(L"C:\\kx\\Parts\\NoSuch.dxf", L"KKP", &at, &id, &result), 1);
    EXPECT_EQ(result, -2);
    EXPECT_TRUE(id.IsNull());
    EXPECT_EQ(Sets(), before) << "no block is left behind";
}

TEST_F(PartCreateExportsTest, AProgramPartsDrawingIsInsertedAndItsElbowRegenerated)
{
    ASSERT_TRUE(Load());
    // Worked through: SSP1 50Ax25A cut at its last x leaves 50A, hence 60.5. In ELB80Ax25A-02.dxf
    // the size is 80Ax25A, and the 34.0 expected is the table's value for 25A.
    struct Case {
        const char* what;
        const char* file;
        const wchar_t* blockName;
        int doubleLine;
        const wchar_t* diameter;  // D1 of the regenerated record; null: not regenerated
    };
    // The elbow's SSP1 is 50Ax25A; the table gives 50A 60.5 and 25A 34.0.
    const Case cases[] = {
        {"a name without L is the drawing as it is", "ELB-02.dxf", L"RBT", 0, nullptr},
        {"single-line: the size of SSP1 up to its last x", "ELB-02.dxf", L"RBL", 0, L"D1:60.5"},
        {"double-line: the size in the file name", "ELB80Ax25A-02.dxf", L"RBL", 1, L"D1:34.0"},
    };
    // One source elbow serves all the cases.
    const ObjectId source = ProgramElbow(L"50Ax25A");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring path = ElbowDrawing(c.file);
        const DrawingSets before = Sets();
        const Point3d at{5, 6, 0};
        ObjectId block;
        // Starts away from the insertion point, so a position that is never filled in fails the
        // check.
        Point3d position{-1, -1, -1};
        int result = -9;
        ASSERT_EQ(m_insert(source, path.c_str(), c.blockName, &at, 1, c.doubleLine, &block,
                           &position, &result),
                  1);
        ASSERT_EQ(result, 0);
        ASSERT_FALSE(block.IsNull());
        EXPECT_TRUE(position.IsEqualTo(at));
        // Only the entities are compared, because a new block definition is what the call is meant
        // to make.
        EXPECT_EQ(Sets().entities, before.entities) << "the reference is not added";
        const host::StringList record = ProgRecord(block);
        if (c.diameter == nullptr) {
            EXPECT_EQ(Members(block, kRiserLayer), 1u) << "the drawing's own members";
            EXPECT_TRUE(record.empty());
        } else {
            EXPECT_EQ(Members(block, kRiserLayer), 0u) << "drawn again by the generator";
            EXPECT_GT(Members(block), 0u);
            // Asserted before indexing: the checks below read up to index 8.
            ASSERT_GT(record.size(), 8u);
            EXPECT_EQ(record[0], c.diameter);
            EXPECT_EQ(record[8], L"VsNo:2") << "the drawing's view";
        }
    }
}

TEST_F(PartCreateExportsTest, AMissingDrawingOfAPartWithoutRecordsMakesNoBlock)
{
    ASSERT_TRUE(Load());
    // A plain line carries neither link, attributes nor program record. ELB-04.dxf is never copied
    // to the index folder, so the drawing is missing as well.
    const ObjectId bare = Append(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1, 0, 0)));
    const DrawingSets before = Sets();
    const Point3d at{0, 0, 0};
    ObjectId block;
    Point3d position;
    int result = -9;
    ASSERT_EQ(m_insert(bare, L"C:\\kx\\Parts\\索引\\ELB-04.dxf", L"RBL", &at, 1, 0, &block,
                       &position, &result),
              1);
    EXPECT_EQ(result, -2);
    EXPECT_TRUE(block.IsNull());
    // Unlike the successful insertion, this compares the block table too.
    EXPECT_EQ(Sets(), before);
}

TEST_F(PartCreateExportsTest, TheReportedIdsReachThe3DViewAtTheRefresh)
{
    ASSERT_TRUE(Load());
    const ObjectId pump = *BlockOrNewIn(*m_db, L"PUMP");
    // A reference and a line together show both forms of an entry, handle/block/kind: the line has
    // no block, so its middle part is empty, as in "//2".
    const ObjectId placed = Append(std::make_unique<host::BlockReference>(Point3d(1, 2, 0), pump));
    const ObjectId line = Append(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(5, 0, 0)));
    const std::wstring p = placed.GetHandle().ToText();
    const std::wstring l = line.GetHandle().ToText();
    struct Call {
        host::ObjectIdList ids;
        int kind;
        int refresh;
        // Everything heard since the case began, not just this call's lines.
        std::vector<std::wstring> heard;  // what the add-in has printed after the call
    };
    struct Case {
        const char* what;
        std::vector<Call> calls;
    };
    // In the second case the pump keeps the kind 0 it was reported with, though the refresh comes
    // with a call of kind 2. Each case ends in a refresh, so no id is left waiting for the next
    // one.
    const Case cases[] = {
        {"a refreshed report hands every id over with its block and the kind",
         {{{placed, line}, 2, 1, {L"TestRefresh3D 2: " + p + L"/PUMP/2 " + l + L"//2"}}}},
        {"a report without refresh waits for the next refresh",
         {{{placed}, 0, 0, {}},
          {{line}, 2, 1, {L"TestRefresh3D 2: " + p + L"/PUMP/0 " + l + L"//2"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared once for each case and not for each call, to match the running lists in heard.
        host::Transcript::Get().Clear();
        for (const Call& call : c.calls) {
            ASSERT_EQ(m_model(&call.ids, call.kind, call.refresh), 1);
            EXPECT_EQ(Heard(), call.heard);
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
