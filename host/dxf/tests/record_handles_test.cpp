// Records that follow or frame others (VERTEX, SEQEND, BLOCK, ENDBLK), the summary record and
// extension dictionaries: what a save writes, a read keeps, and the next save writes again.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyface_mesh.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/vertex_records.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>

namespace host::dxf {
namespace {

// Opens the block for writing only for the length of the call, so callers can append to several
// blocks in turn and save afterwards. The entity's ownership moves into the block. A failed open
// or append marks the test as failed and gives a null id.
ObjectId AppendIn(Database& db, ObjectId block, std::unique_ptr<Entity> entity)
{
    auto record = db.OpenForWrite<BlockRecord>(block);
    EXPECT_TRUE(record);
    // EXPECT_TRUE records a failure without leaving the function, so this guard keeps the append
    // from using a record that did not open.
    if (!record)
        return {};
    auto id = record->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    return id ? *id : ObjectId{};
}

// One non-zero value, 0.5, among the three per-vertex numbers means a value lost or moved to a
// neighbouring vertex shows up when the records are compared.
std::unique_ptr<Entity> MakePolyline2d()
{
    return std::make_unique<Polyline2d>(std::vector<Point3d>{{0, 0, 0}, {10, 0, 0}, {10, 5, 0}},
                                        std::vector<double>{0, 0.5, 0}, true, 1.5);
}

// The third coordinates differ and include a negative one, so a save that flattened the points or
// dropped a sign would not compare equal.
std::unique_ptr<Entity> MakePolyline3d()
{
    return std::make_unique<Polyline3d>(
        std::vector<Point3d>{{0, 0, 0}, {1, 2, 3}, {4, 5, 6}, {7, 1, -2}}, false);
}

std::unique_ptr<Entity> MakePolygonMesh()
{
    auto mesh = std::make_unique<PolygonMesh>();
    std::vector<Point3d> grid;
    for (int m = 0; m < 3; ++m) {
        // n runs fastest, so point (m, n) lands at index m * 2 + n: (2, 1) is the sixth and last
        // point, with height 2 * 1 * 0.5 = 1. Heights that vary with both indices make swapped
        // rows and columns visible.
        for (int n = 0; n < 2; ++n)
            grid.emplace_back(m, n, m * n * 0.5);
    }
    // The sizes match the loops above, 3 * 2 = 6 points. The two flags differ, so exchanging them
    // on the way through the file would be noticed.
    EXPECT_EQ(mesh->Set(3, 2, grid, false, true), Status::Ok);
    return mesh;
}

std::unique_ptr<Entity> MakePolyfaceMesh()
{
    auto mesh = std::make_unique<PolyfaceMesh>();
    for (const Point3d& p : {Point3d(0, 0, 0), Point3d(4, 0, 0), Point3d(4, 4, 0), Point3d(0, 4, 0),
                             Point3d(2, 2, 3)}) {
        EXPECT_EQ(mesh->AppendVertex(p), Status::Ok);
    }
    // Faces name vertices by number starting at 1, so 5 is the raised point (2, 2, 3). A 0 in the
    // last place leaves a three-sided face.
    EXPECT_EQ(mesh->AppendFace({1, 2, 5, 0}), Status::Ok);
    // The minus sign marks the edge that starts at vertex 3 as invisible; it is still vertex 3.
    // This checks that the sign survives the file.
    EXPECT_EQ(mesh->AppendFace({2, -3, 5, 0}), Status::Ok);
    EXPECT_EQ(mesh->AppendFace({1, 2, 3, 4}), Status::Ok);
    return mesh;
}

// The values of every record's handle group (5, 105) in a written file; $HANDSEED apart.
std::multiset<std::string> HandlesOf(const std::string& dxf)
{
    // A multiset keeps repeated handles, which lets a caller find duplicates by comparing its size
    // with that of a plain set.
    std::multiset<std::string> handles;
    std::istringstream in(dxf);
    std::string code, value, previous;
    // The text is read as pairs of lines, a group code and then its value. Reading one line at a
    // time would mistake a value such as 5 for a code.
    while (std::getline(in, code) && std::getline(in, value)) {
        // Codes are padded with blanks in the file ("  5"), so they are trimmed before the
        // comparison.
        const std::string trimmed = ToUtf8(Trim(FromUtf8(code)));
        if ((trimmed == "5" || trimmed == "105") && previous != "$HANDSEED")
            handles.insert(value);
        // Holds the value of the pair just passed. A header variable's name is itself such a
        // value, so the group 5 right after $HANDSEED can be told from a record's handle.
        previous = value;
    }
    return handles;
}

// Matches the exact layout of the header entry, padding included, and returns the seed as text up
// to the end of its line. A file without the entry gives an empty string.
std::string HandleSeedOf(const std::string& dxf)
{
    const auto at = dxf.find("$HANDSEED\n  5\n");
    if (at == std::string::npos)
        return {};
    const auto start = at + std::string("$HANDSEED\n  5\n").size();
    return dxf.substr(start, dxf.find('\n', start) - start);
}

std::size_t CountOf(const std::string& text, std::string_view what)
{
    std::size_t count = 0;
    // The search moves on by one character, not by the length of the match, so neighbours sharing
    // a newline both count: "\nVERTEX\nVERTEX\n" holds "\nVERTEX\n" twice.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++count;
    return count;
}

TEST(DxfPolylineRecords, EveryKindRoundTripsWithItsVertexRecords)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Entity>()> make;
        // A reference, because the class read back is later compared by address and must be the
        // very same ClassInfo object.
        const ClassInfo& type;
    };
    const Case cases[] = {
        {"polyline2d", MakePolyline2d, Polyline2d::Type()},
        {"polyline3d", MakePolyline3d, Polyline3d::Type()},
        {"polygon_mesh", MakePolygonMesh, PolygonMesh::Type()},
        {"polyface_mesh", MakePolyfaceMesh, PolyfaceMesh::Type()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Database db = Database::CreateDefault();
        const ObjectId id = AppendIn(db, db.ModelSpaceId(), c.make());
        const auto path = testing::OutputDir() / (std::string(c.name) + ".dxf");
        ASSERT_EQ(Write(db, path).status(), Status::Ok);

        auto original = db.OpenForRead<Entity>(id);
        ASSERT_TRUE(original);
        const int records = VertexRecordCount(*original);
        // Without at least one record the loop below would check nothing and still pass.
        ASSERT_GT(records, 0);
        const std::string text = testing::ReadBytes(path);
        // The newlines on both sides restrict the count to whole lines.
        EXPECT_EQ(CountOf(text, "\nVERTEX\n"), static_cast<std::size_t>(records));
        EXPECT_EQ(CountOf(text, "\nSEQEND\n"), 1u);

        auto read = Read(path);
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        for (const Diagnostic& w : read->warnings)
            ADD_FAILURE() << "warning: line " << w.line << ": " << ToUtf8(w.message);
        // Finding the copy through the original's handle also proves that the main record kept its
        // handle.
        auto copyId = read->db.IdFromHandle(original->GetHandle());
        ASSERT_TRUE(copyId);
        auto copy = read->db.OpenForRead<Entity>(*copyId);
        ASSERT_TRUE(copy);
        EXPECT_EQ(&copy->Class(), &c.type);
        // Must hold before the loop, which uses one index for both entities.
        ASSERT_EQ(VertexRecordCount(*copy), records);
        CodedList fieldsA, fieldsB;
        original->AppendDxfFields(fieldsA);
        copy->AppendDxfFields(fieldsB);
        EXPECT_EQ(fieldsA, fieldsB);
        for (int i = 0; i < records; ++i) {
            SCOPED_TRACE(i);
            CodedList vertexA, vertexB;
            ASSERT_EQ(AppendVertexRecordFields(*original, i, vertexA), Status::Ok);
            ASSERT_EQ(AppendVertexRecordFields(*copy, i, vertexB), Status::Ok);
            EXPECT_EQ(vertexA, vertexB);
            // The file gave every record a handle, and the copy keeps it.
            EXPECT_FALSE(VertexRecordHandle(*copy, i).IsNull());
        }
        EXPECT_FALSE(SeqEndRecordHandle(*copy).IsNull());
    }
}

// A POLYLINE's kind comes from its flags, whatever class the file names first.
TEST(DxfPolylineRecords, FlagsChooseTheKindAndVerticesFollowIt)
{
    // Group 70 carries the flags: 8 on the POLYLINE says 3D polyline, 32 on each VERTEX says 3D
    // polyline vertex. Handles 80 to 83 run through the header, both vertices and the SEQEND.
    const std::string text =
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nPOLYLINE\n  5\n80\n100\nAcDbEntity\n  8\n0\n100\nAcDb3dPolyline\n 66\n1\n"
        " 10\n0.0\n 20\n0.0\n 30\n0.0\n 70\n8\n"
        "  0\nVERTEX\n  5\n81\n100\nAcDbEntity\n  "
        "8\n0\n100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n"
        " 10\n1.0\n 20\n2.0\n 30\n3.0\n 70\n32\n"
        "  0\nVERTEX\n  5\n82\n100\nAcDbEntity\n  "
        "8\n0\n100\nAcDbVertex\n100\nAcDb3dPolylineVertex\n"
        " 10\n4.0\n 20\n5.0\n 30\n6.0\n 70\n32\n"
        "  0\nSEQEND\n  5\n83\n100\nAcDbEntity\n  8\n0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(text, L"3d.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_TRUE(read->warnings.empty());
    auto polyline = read->db.OpenForRead<Polyline3d>(*read->db.IdFromHandle(Handle(0x80)));
    ASSERT_TRUE(polyline);
    // Stops the test here if a vertex is missing, since the checks below index the second one.
    ASSERT_EQ(polyline->NumVerts(), 2);
    EXPECT_TRUE(polyline->Vertices()[1].position.IsEqualTo(Point3d(4, 5, 6)));
    EXPECT_EQ(polyline->Vertices()[1].handle, Handle(0x82));
    EXPECT_EQ(polyline->SeqEndHandle(), Handle(0x83));
}

// BLOCK, ENDBLK, SEQEND, VERTEX and DWGPROPS records keep their handles: saving what was read
// gives the same handles and the same seed.
TEST(DxfRecordHandles, StayTheSameFromSaveToSave)
{
    Database db = Database::CreateDefault();
    auto blocks = db.OpenForWrite<SymbolTable>(db.BlockTableId());
    ASSERT_TRUE(blocks);
    auto valve = blocks->Add(std::make_unique<BlockRecord>(L"VALVE"));
    ASSERT_TRUE(valve);
    // Ends the write access to the block table now; otherwise it would last to the end of the
    // test, through both saves.
    blocks.Close();
    AppendIn(db, *valve, std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(1, 0, 0)));
    // Placed inside a block definition so that VERTEX and SEQEND records also occur between BLOCK
    // and ENDBLK.
    AppendIn(db, *valve, MakePolyline3d());
    const ObjectId reference =
        AppendIn(db, db.ModelSpaceId(), std::make_unique<BlockReference>(Point3d(5, 5, 0), *valve));
    {
        // The inner scope closes the reference before the save. An attribute makes the insert a
        // record with followers of its own, ended by a SEQEND.
        auto opened = db.OpenForWrite<BlockReference>(reference);
        ASSERT_TRUE(opened->AppendAttribute(
            std::make_unique<Attribute>(Point3d(5, 6, 0), L"V-1", L"TAG", 2.5)));
    }
    AppendIn(db, db.ModelSpaceId(), MakePolyline2d());
    AppendIn(db, db.ModelSpaceId(), MakePolygonMesh());
    AppendIn(db, db.PaperSpaceId(), MakePolyfaceMesh());
    SummaryInfo summary;
    summary.title = L"Plant room";
    ASSERT_EQ(db.SetSummaryInfo(summary), Status::Ok);

    const auto dir = testing::OutputDir();
    ASSERT_EQ(Write(db, dir / "first.dxf").status(), Status::Ok);
    const std::string first = testing::ReadBytes(dir / "first.dxf");
    auto read = Read(dir / "first.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_TRUE(read->warnings.empty());
    // Saves the database that was read, not the one built above, so the second file can only
    // repeat handles the read has kept.
    ASSERT_EQ(Write(read->db, dir / "second.dxf").status(), Status::Ok);
    const std::string second = testing::ReadBytes(dir / "second.dxf");

    const auto handles = HandlesOf(first);
    EXPECT_EQ(HandlesOf(second), handles);
    EXPECT_EQ(HandleSeedOf(second), HandleSeedOf(first));
    // The helper returns an empty string when there is no seed, so two files lacking it would pass
    // the equality check above.
    EXPECT_FALSE(HandleSeedOf(first).empty());
    // Every handle once: nothing written twice.
    EXPECT_EQ(std::set<std::string>(handles.begin(), handles.end()).size(), handles.size());

    // An object added after the read takes a handle no kept record writes.
    const ObjectId added =
        AppendIn(read->db, read->db.ModelSpaceId(),
                 std::make_unique<Line>(Point3d(), Point3d(1, 1, 0)));
    EXPECT_EQ(handles.count(ToUtf8(added.GetHandle().ToText())), 0u);
}

// A file may list an extension dictionary before the object that owns it.
// Handles below and above the file's seed, rising or not: a repeated one is renumbered with a
// warning, every other one is kept.
TEST(DxfRecordHandles, ARepeatedHandleIsRenumberedWhereverItLies)
{
    auto line = [](const char* handle) {
        return std::string("  0\nLINE\n  5\n") + handle +
               "\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n 10\n0.0\n 20\n0.0\n 11\n1.0\n"
               " 21\n0.0\n";
    };
    // The seed is 200 hexadecimal: 1F0, 40 and 41 lie below it and 300 above. The order falls from
    // 1F0 to 40 and climbs again, and the repeats are the third, fourth and seventh lines.
    const std::string dxf = std::string("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n"
                                        "  9\n$HANDSEED\n  5\n200\n  0\nENDSEC\n"
                                        "  0\nSECTION\n  2\nENTITIES\n") +
                            line("1F0") + line("40") + line("40") + line("1F0") + line("41") +
                            line("300") + line("300") + "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(dxf, L"handles.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    const Database& db = read->db;
    std::vector<std::wstring> handles;
    auto model = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
    for (ObjectId id : model->EntityIds())
        handles.push_back(db.OpenForRead<Entity>(id)->GetHandle().ToText());
    ASSERT_EQ(handles.size(), 7u);
    EXPECT_EQ(handles[0], L"1F0");
    EXPECT_EQ(handles[1], L"40");
    EXPECT_EQ(handles[4], L"41");
    EXPECT_EQ(handles[5], L"300");
    // Positions 2, 3 and 6 hold the repeats. Their new handles are not fixed here; they only have
    // to differ from each other and from the four kept ones.
    EXPECT_EQ(std::set<std::wstring>(handles.begin(), handles.end()).size(), 7u);
    int renumbered = 0;
    for (const Diagnostic& w : read->warnings)
        renumbered += w.message.find(L"used twice: renumbered") != std::wstring::npos ? 1 : 0;
    // One each for the second 40, the second 1F0 and the second 300.
    EXPECT_EQ(renumbered, 3);
    // Told in one line naming the file and the first repeat's line.
    const std::wstring told = ReadWarningsLine(read->warnings);
    // rfind with start 0 can only match at the very beginning, so this is a prefix check.
    EXPECT_EQ(told.rfind(L"handles.dxf:", 0), 0u) << ToUtf8(told);
    // 40 is the first handle to repeat in file order, although 1F0 was the first one used. The
    // other two warnings make up the "2 more".
    EXPECT_NE(told.find(L"handle 40 used twice: renumbered"), std::wstring::npos) << ToUtf8(told);
    EXPECT_NE(told.find(L"(and 2 more in the file)"), std::wstring::npos) << ToUtf8(told);
    EXPECT_EQ(ReadWarningsLine({}), L"");
}

TEST(DxfReader, AttachesAnExtensionDictionaryListedBeforeItsOwner)
{
    // Dictionary C0 names D0 as its owner before D0 has appeared, and D0 names C0 in its
    // ACAD_XDICTIONARY group. C lists D0 as an entry, so the owner itself is reachable.
    const std::string text =
        "  0\nSECTION\n  2\nOBJECTS\n"
        "  0\nDICTIONARY\n  5\nC\n330\n0\n100\nAcDbDictionary\n  3\nKX_LATE\n350\nD0\n"
        "  0\nDICTIONARY\n  5\nC0\n330\nD0\n100\nAcDbDictionary\n  3\nKX_NOTE\n350\nC1\n"
        "  0\nXRECORD\n  5\nC1\n330\nC0\n100\nAcDbXrecord\n  1\ninside\n"
        "  0\nXRECORD\n  5\nD0\n102\n{ACAD_XDICTIONARY\n360\nC0\n102\n}\n330\nC\n"
        "100\nAcDbXrecord\n  1\nowner\n"
        "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(text, L"late_owner.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    for (const Diagnostic& w : read->warnings)
        ADD_FAILURE() << "warning: line " << w.line << ": " << ToUtf8(w.message);
    auto ownerId = read->db.IdFromHandle(Handle(0xD0));
    auto dictionaryId = read->db.IdFromHandle(Handle(0xC0));
    ASSERT_TRUE(ownerId);
    ASSERT_TRUE(dictionaryId);
    {
        // Both directions of the link are checked, owner to dictionary and back. The scope closes
        // the two objects before the save.
        auto owner = read->db.OpenForRead(*ownerId);
        ASSERT_TRUE(owner);
        EXPECT_EQ(owner->ExtensionDictionary(), *dictionaryId);
        auto dictionary = read->db.OpenForRead<Dictionary>(*dictionaryId);
        ASSERT_TRUE(dictionary);
        EXPECT_EQ(dictionary->OwnerId(), *ownerId);
    }
    const auto path = testing::OutputDir() / "late_owner.dxf";
    ASSERT_EQ(Write(read->db, path).status(), Status::Ok);
    // The saved record must carry the group directly after its handle and still with C0, so the
    // link survives a save as well as a read.
    EXPECT_NE(testing::ReadBytes(path).find("XRECORD\n  5\nD0\n102\n{ACAD_XDICTIONARY\n360\nC0\n"),
              std::string::npos);
}

}  // namespace
}  // namespace host::dxf
