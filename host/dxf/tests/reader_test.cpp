// Reading fixtures: an R12 drawing, a CP932 drawing, a binary drawing, DWG names, malformed
// files, and records of unknown types written back as read.
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/opaque_objects.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

namespace host::dxf {
namespace {

// Gives an empty list when the block does not open, so a caller's check of the size fails in place
// of a crash here.
ObjectIdList EntitiesOf(const Database& db, ObjectId block)
{
    auto record = db.OpenForRead<BlockRecord>(block);
    return record ? record->EntityIds() : ObjectIdList{};
}

// Gives a null id for a name the table does not hold. A test that expects the block checks IsNull,
// or the size of what EntitiesOf finds in it.
ObjectId BlockNamed(const Database& db, std::wstring_view name)
{
    auto table = db.OpenForRead<SymbolTable>(db.BlockTableId());
    auto id = table->GetId(name);
    return id ? *id : ObjectId{};
}

TEST(DxfReader, ReadsAnR12DrawingAndGivesEveryObjectAHandle)
{
    auto read = Read(testing::DataDir() / "r12_small.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    // A warning does not end a read, so each one is turned into a failure here; this fixture must
    // be read without any.
    for (const Diagnostic& w : read->warnings)
        ADD_FAILURE() << "warning: line " << w.line << ": " << ToUtf8(w.message);
    EXPECT_EQ(RealOf(read->db.HeaderVar(L"LTSCALE")->value), 2.5);
    {
        auto layers = read->db.OpenForRead<SymbolTable>(read->db.LayerTableId());
        auto walls = layers->GetId(L"WALLS");
        ASSERT_TRUE(walls);
        auto layer = read->db.OpenForRead<LayerRecord>(*walls);
        EXPECT_EQ(layer->GetColor().Index(), 1);
    }
    const ObjectIdList model = EntitiesOf(read->db, read->db.ModelSpaceId());
    // Five counts the polyline and the tagged reference once each: their vertices and attribute
    // are not entities of the space. The indexes below rely on the file's order.
    ASSERT_EQ(model.size(), 5u);
    auto second = read->db.OpenForRead<Line>(model[1]);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Layer(), L"WALLS");
    // The line's own colour, 3, stands beside its layer's colour, 1, checked above: reading must
    // not replace the one by the other.
    EXPECT_EQ(second->ColorIndex(), 3);
    EXPECT_TRUE(second->End().IsEqualTo(Point3d(5000, 3000, 0)));
    const ObjectId door = BlockNamed(read->db, L"DOOR");
    ASSERT_FALSE(door.IsNull());
    EXPECT_EQ(EntitiesOf(read->db, door).size(), 1u);
    auto insert = read->db.OpenForRead<BlockReference>(model[2]);
    ASSERT_TRUE(insert);
    // The file names the block by its text; the reader must have turned that name into the id of
    // the very record the block table holds.
    EXPECT_EQ(insert->ReferencedBlockId(), door);
    // Vertices and attributes without handles belong to the record before them.
    auto polyline = read->db.OpenForRead<Polyline2d>(model[3]);
    ASSERT_TRUE(polyline);
    ASSERT_EQ(polyline->NumVerts(), 3);
    EXPECT_EQ(polyline->Vertices()[1].bulge, 0.5);
    EXPECT_TRUE(polyline->Vertices()[2].position.IsEqualTo(Point3d(100, 50, 0)));
    auto tagged = read->db.OpenForRead<BlockReference>(model[4]);
    ASSERT_TRUE(tagged);
    ASSERT_EQ(tagged->AttributeIds().size(), 1u);
    auto attribute = read->db.OpenForRead<Attribute>(tagged->AttributeIds()[0]);
    ASSERT_TRUE(attribute);
    EXPECT_EQ(attribute->TextString(), L"D-02");

    // The handle seed is the next handle to be given out, so it has to lie above those in use.
    // With a highest handle of 0x2F, a seed of 0x2F would give the next new object a handle that
    // is already taken.
    std::uint64_t highest = 0;
    for (ObjectId id : read->db.AllObjectIds()) {
        EXPECT_FALSE(id.GetHandle().IsNull());
        highest = std::max(highest, id.GetHandle().Value());
    }
    EXPECT_GT(read->db.HandleSeed().Value(), highest);
    ASSERT_EQ(Write(read->db, testing::OutputDir() / "r12_rewritten.dxf").status(), Status::Ok);
}

TEST(DxfReader, ReadsCodePage932Names)
{
    // The layer's name is stored twice, in the layer table and on the line. Both must be decoded
    // alike, or the line would lose its layer.
    auto read = Read(testing::DataDir() / "cp932_layers.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto layers = read->db.OpenForRead<SymbolTable>(read->db.LayerTableId());
    EXPECT_TRUE(layers->Has(L"空調ダクト"));
    const ObjectIdList model = EntitiesOf(read->db, read->db.ModelSpaceId());
    ASSERT_EQ(model.size(), 1u);
    auto line = read->db.OpenForRead<Line>(model[0]);
    EXPECT_EQ(line->Layer(), L"空調ダクト");
    EXPECT_EQ(line->GetHandle(), Handle(0x20));
    // Written back as UTF-8, the name survives.
    const auto path = testing::OutputDir() / "cp932_as_utf8.dxf";
    ASSERT_EQ(Write(read->db, path).status(), Status::Ok);
    // The file just written is read again, so a name the writer had spelled wrongly would be
    // missed in the second table.
    auto again = Read(path);
    ASSERT_TRUE(again);
    auto layers2 = again->db.OpenForRead<SymbolTable>(again->db.LayerTableId());
    EXPECT_TRUE(layers2->Has(L"空調ダクト"));
}

TEST(DxfReader, ReadsBinaryDxf)
{
    // The file has the same extension as the text fixtures, so the reader has to tell the binary
    // form from the content.
    auto read = Read(testing::DataDir() / "binary_r2000.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    const ObjectIdList model = EntitiesOf(read->db, read->db.ModelSpaceId());
    ASSERT_EQ(model.size(), 2u);
    auto line = read->db.OpenForRead<Line>(model[0]);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Layer(), L"PIPE");
    EXPECT_TRUE(line->End().IsEqualTo(Point3d(100, 50, 0)));
    auto circle = read->db.OpenForRead<Circle>(model[1]);
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle->Radius(), 2.5);
    ASSERT_EQ(Write(read->db, testing::OutputDir() / "binary_as_ascii.dxf").status(), Status::Ok);
}

// Before R13, binary files store group codes in one byte.
TEST(DxfReader, ReadsBinaryDxfWithOneByteCodes)
{
    // The width of the group codes has to be found out first: taken as two bytes, a one-byte code
    // would swallow the first byte of its value, and the groups after it would be out of step.
    auto read = Read(testing::DataDir() / "binary_r12.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    const ObjectIdList model = EntitiesOf(read->db, read->db.ModelSpaceId());
    ASSERT_EQ(model.size(), 1u);
    auto line = read->db.OpenForRead<Line>(model[0]);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->End().IsEqualTo(Point3d(1, 2, 0)));
}

TEST(DxfReader, ReadsTheDxfBesideADwgName)
{
    const auto dir = testing::OutputDir();
    // Without overwrite_existing, copy_file throws when the target is there, so a second run into
    // the same folder would fail.
    std::filesystem::copy_file(testing::DataDir() / "r12_small.dxf", dir / "plan.dxf",
                               std::filesystem::copy_options::overwrite_existing);
    // No file has either of these names. The read must go to plan.dxf for both, which covers the
    // drawing and the template extension, the latter in capitals.
    for (const char* name : {"plan.dwg", "plan.DWT"}) {
        SCOPED_TRACE(name);
        auto read = Read(dir / name);
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        EXPECT_EQ(EntitiesOf(read->db, read->db.ModelSpaceId()).size(), 5u);
    }
    auto plain = Read(dir / "nothing.dxf");
    ASSERT_FALSE(plain);
    EXPECT_EQ(plain.status(), Status::FileNotFound);
    auto missing = Read(dir / "other.dwg");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.status(), Status::FileNotFound);
    // For a DWG name the message has to give the DXF name that was looked for, so that the user
    // knows which file to supply.
    EXPECT_NE(missing.error().message.find(L"other.dxf"), std::wstring::npos);
}

// DrawingFileToRead answers with the path a read would open, or with nothing, and the file need
// not be parsed for it. For plan.dwg the answer is the DXF path although the DWG itself does not
// exist.
TEST(DxfReader, TheFileAReadTakesIsTheDxfBesideADwgNameAndNoneWhenItIsMissing)
{
    const auto dir = testing::OutputDir() / "file_to_read";
    // create_directories does not fail when the folder is already there, so the test can be run
    // again.
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(testing::DataDir() / "r12_small.dxf", dir / "plan.dxf",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_EQ(DrawingFileToRead(dir / "plan.dwg"), dir / "plan.dxf");
    EXPECT_EQ(DrawingFileToRead(dir / "plan.dxf"), dir / "plan.dxf");
    EXPECT_EQ(DrawingFileToRead(dir / "other.dwg"), std::nullopt);
    EXPECT_EQ(DrawingFileToRead(dir / "plan.txt"), std::nullopt);
    EXPECT_EQ(DrawingFileToRead(dir), std::nullopt) << "a folder is no drawing";
}

// Small drawings around one fault each.
constexpr char kHead[] = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  0\nENDSEC\n"
                         "  0\nSECTION\n  2\nENTITIES\n";

TEST(DxfReader, MalformedFilesEndInAnErrorNamingTheLine)
{
    // The expected message is a std::string, not a pointer, because one case puts it together from
    // parts.
    struct Case { const char* name; std::string text; std::string message; };
    const Case cases[] = {
        {"truncated", std::string(kHead) + "  0\nLINE\n  8\n0\n 10\n1.0\n 20\n",
         "bad.dxf:21: group 20: the file ends before the value"},
        {"no EOF", std::string(kHead) + "  0\nLINE\n  8\n0\n  0\nENDSEC\n",
         "bad.dxf:19: the file ends without EOF (truncated?)"},
        {"stray code", std::string(kHead) + "  0\nLINE\n  8\n0\nxyz\n1.0\n  0\nENDSEC\n  0\nEOF\n",
         "bad.dxf:19: not a group code: \"xyz\""},
        {"not a number", std::string(kHead) + "  0\nLINE\n 10\n1,5\n  0\nENDSEC\n  0\nEOF\n",
         "bad.dxf:18: group 10: not a number: \"1,5\""},
        {"not a finite coordinate",
         std::string(kHead) + "  0\nLINE\n 10\nnan\n  0\nENDSEC\n  0\nEOF\n",
         "bad.dxf:18: group 10: not a number: \"nan\""},
        {"an infinite coordinate",
         std::string(kHead) + "  0\nLINE\n 20\n-inf\n  0\nENDSEC\n  0\nEOF\n",
         "bad.dxf:18: group 20: not a number: \"-inf\""},
        {"NaN inside a whole point",
         std::string(kHead) + "  0\nLINE\n 10\n1.0\n 20\nnan\n 30\n0.0\n  0\nENDSEC\n  0\nEOF\n",
         "bad.dxf:20: group 20: not a number: \"nan\""},
        {"wrong encoding", std::string(kHead) + "  0\nLINE\n  8\nW\xE4nde\n  0\nENDSEC\n  0\nEOF\n",
         "bad.dxf:18: group 8: not valid UTF-8 text: \"W\\xE4nde\""},
        {"section cut", std::string(kHead) + "  0\nLINE\n  8\n0\n  0\nEOF\n",
         "bad.dxf:20: group 0: the section ends before ENDSEC"},
        {"empty", "", "bad.dxf: empty file"},
        {"blank lines only", "\n  \r\n\n", "bad.dxf: empty file"},
        {"no record at all", "999\na comment\n", "bad.dxf: the file ends without EOF (truncated?)"},
        {"unprintable code", std::string(kHead) + "  0\nLINE\n  8\n0\n\x01\xFF\xE5\xA3\x81z\n1.0\n",
         "bad.dxf:19: not a group code: \"\\x01\\xFF\xE5\xA3\x81z\""},
        {"long code", std::string(kHead) + "  0\nLINE\n" + std::string(60, 'x') + "\n1.0\n",
         "bad.dxf:17: not a group code: \"" + std::string(40, 'x') + "...\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No file is involved: the second argument is the name that the messages begin with.
        auto read = ReadText(c.text, L"bad.dxf");
        ASSERT_FALSE(read);
        // The whole message is compared, so a change to its wording, its quoting or its line count
        // shows up here.
        EXPECT_EQ(ToUtf8(read.error().message), c.message);
    }
}

// The bad value holds a tab and a control character: the message shows them escaped, so reading
// a damaged file never sends control codes to the terminal.
TEST(DxfReader, QuotesABadValueWithItsControlCharactersEscaped)
{
    // Read from disk, the drawing goes by its file name alone in the message, without the folder.
    auto db = Read(testing::DataDir() / "control_char_value.dxf");
    ASSERT_FALSE(db);
    EXPECT_EQ(db.error().status, Status::ReadFailed);
    EXPECT_EQ(ToUtf8(db.error().message),
              "control_char_value.dxf:20: group 10: not a number: \"1.5\\t\\x01\"");
}

// Every integer group must fit its code's type: 16 bits (62, 70), 32 bits (90), 64 bits (160),
// a byte (290); a real where an integer belongs must be whole and in range too.
TEST(DxfReader, IntegersOutsideTheirCodesRangeEndTheRead)
{
    const std::string layerHead = "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nLAYER\n"
                                  "  0\nLAYER\n  2\nA\n";
    const std::string tail = "  0\nENDSEC\n  0\nEOF\n";
    struct Case { const char* name; std::string text; const char* message; };
    // Several values are the first beyond their limit: 32768 for 16 bits, 2147483648 for 32, 256
    // for a byte, -32769 at the lower end. Others would do harm if they were cut to size: the low
    // 16 bits of 4294967296 and of -2147483648 are zero, so a plain cast would pass them on as 0.
    // "nan" has another message, as it is no integer at all rather than one out of range.
    const Case cases[] = {
        {"a layer colour below 32 bits' negation", layerHead + " 62\n-2147483648\n" + tail,
         "bad.dxf:14: group 62: out of range: \"-2147483648\""},
        {"colour 32768", std::string(kHead) + "  0\nLINE\n 62\n32768\n" + tail,
         "bad.dxf:18: group 62: out of range: \"32768\""},
        {"flags of 2^32", std::string(kHead) + "  0\nLWPOLYLINE\n 70\n4294967296\n" + tail,
         "bad.dxf:18: group 70: out of range: \"4294967296\""},
        {"a count past 32 bits", std::string(kHead) + "  0\nLWPOLYLINE\n 90\n2147483648\n" + tail,
         "bad.dxf:18: group 90: out of range: \"2147483648\""},
        {"past 64 bits", std::string(kHead) + "  0\nLINE\n160\n9223372036854775808\n" + tail,
         "bad.dxf:18: group 160: out of range: \"9223372036854775808\""},
        {"a flag past a byte", layerHead + "290\n256\n" + tail,
         "bad.dxf:14: group 290: out of range: \"256\""},
        {"a huge real as colour", std::string(kHead) + "  0\nLINE\n 62\n1e300\n" + tail,
         "bad.dxf:18: group 62: out of range: \"1e300\""},
        {"a whole real past 16 bits", std::string(kHead) + "  0\nLINE\n 62\n40000.0\n" + tail,
         "bad.dxf:18: group 62: out of range: \"40000.0\""},
        {"not a number as colour", std::string(kHead) + "  0\nLINE\n 62\nnan\n" + tail,
         "bad.dxf:18: group 62: not an integer: \"nan\""},
        {"extended data past 16 bits",
         std::string(kHead) + "  0\nLINE\n  8\n0\n1001\nACAD\n1070\n-32769\n" + tail,
         "bad.dxf:22: group 1070: out of range: \"-32769\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = ReadText(c.text, L"bad.dxf");
        ASSERT_FALSE(read);
        EXPECT_EQ(ToUtf8(read.error().message), c.message);
    }
}

// Names no command would make (a '?', '<', '|', '*', '"' ...) are kept as the file spells them,
// in every table; entities stay on their layer, the current layer stays current, and a save
// writes the names back.
TEST(DxfReader, KeepsNamesACommandWouldRefuse)
{
    // Builds the part that the records of all three tables share and stops after the flags, so the
    // caller can append the groups of its own type. No handle is written; the reader has to supply
    // it.
    auto record = [](const char* type, const char* marker, const std::string& name) {
        return std::string("  0\n") + type + "\n100\nAcDbSymbolTableRecord\n100\n" + marker +
               "\n  2\n" + name + "\n 70\n0\n";
    };
    // The records come ready made; this adds the table's start and its ENDTAB around them.
    auto table = [](const char* name, const std::string& records) {
        return std::string("  0\nTABLE\n  2\n") + name + "\n" + records + "  0\nENDTAB\n";
    };
    // The odd names refer to one another: $CLAYER and the LINE to layer A?B, that layer and the
    // LINE to linetype D<1>, the TEXT to style S|1, the INSERT to block B*1. Layer Q"R is named by
    // the TEXT alone and has no record in the LAYER table, so the reader has to add it under that
    // spelling.
    const std::string dxf =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n  9\n$CLAYER\n  8\nA?B\n"
        "  0\nENDSEC\n  0\nSECTION\n  2\nTABLES\n" +
        table("LTYPE", record("LTYPE", "AcDbLinetypeTableRecord", "D<1>") +
                           " 72\n65\n 73\n0\n 40\n0.0\n") +
        table("LAYER", record("LAYER", "AcDbLayerTableRecord", "A?B") + " 62\n3\n  6\nD<1>\n") +
        table("STYLE", record("STYLE", "AcDbTextStyleTableRecord", "S|1") +
                           " 40\n0.0\n 41\n1.0\n  3\ntxt\n") +
        "  0\nENDSEC\n  0\nSECTION\n  2\nBLOCKS\n"
        "  0\nBLOCK\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockBegin\n  2\nB*1\n 70\n0\n"
        " 10\n0.0\n 20\n0.0\n  0\nENDBLK\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockEnd\n"
        "  0\nENDSEC\n  0\nSECTION\n  2\nENTITIES\n"
        "  0\nLINE\n100\nAcDbEntity\n  8\nA?B\n  6\nD<1>\n100\nAcDbLine\n"
        " 10\n0.0\n 20\n0.0\n 11\n1.0\n 21\n0.0\n"
        "  0\nTEXT\n100\nAcDbEntity\n  8\nQ\"R\n100\nAcDbText\n 10\n0.0\n 20\n0.0\n 40\n1.0\n"
        "  1\nnote\n  7\nS|1\n"
        "  0\nINSERT\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockReference\n  2\nB*1\n"
        " 10\n0.0\n 20\n0.0\n  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(dxf, L"names.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    // The drawing goes through the writer and the reader once more, so that a name which is read
    // well but refused or altered on saving is found too.
    auto text = WriteText(read->db);
    ASSERT_TRUE(text) << ToUtf8(text.error().message);
    auto saved = ReadText(*text, L"saved.dxf");
    ASSERT_TRUE(saved) << ToUtf8(saved.error().message);
    // The same checks run on both databases, and the trace says which of them failed.
    for (const Database* db : {&read->db, &saved->db}) {
        SCOPED_TRACE(db == &read->db ? "as read" : "saved and read again");
        struct Name { ObjectId table; const wchar_t* name; };
        // Q"R is looked up in the layer table although the file gave it no record there.
        const Name names[] = {{db->LayerTableId(), L"A?B"},     {db->LayerTableId(), L"Q\"R"},
                              {db->LinetypeTableId(), L"D<1>"}, {db->TextStyleTableId(), L"S|1"},
                              {db->BlockTableId(), L"B*1"}};
        for (const Name& n : names) {
            SCOPED_TRACE(ToUtf8(n.name));
            EXPECT_TRUE(db->OpenForRead<SymbolTable>(n.table)->Has(n.name));
        }
        // The current layer is held as an id. Were A?B refused or renamed, $CLAYER would no longer
        // lead to a layer of that name.
        auto layer = db->OpenForRead<SymbolRecord>(db->CurrentLayer());
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->Name(), L"A?B");
        const ObjectIdList model = EntitiesOf(*db, db->ModelSpaceId());
        ASSERT_EQ(model.size(), 3u);
        auto line = db->OpenForRead<Line>(model[0]);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->Layer(), L"A?B");
        EXPECT_EQ(line->Linetype(), L"D<1>");
        EXPECT_EQ(db->OpenForRead<Entity>(model[1])->Layer(), L"Q\"R");
        auto insert = db->OpenForRead<BlockReference>(model[2]);
        ASSERT_TRUE(insert);
        // Compares ids, not names: the reference must lead to the one record that the block table
        // has under B*1.
        EXPECT_EQ(insert->BlockRecordId(), BlockNamed(*db, L"B*1"));
    }
}

TEST(DxfReader, KeepsRecordsOfUnknownTypesAndWritesThemBack)
{
    const std::string classes =
        "  0\nSECTION\n  2\nCLASSES\n  0\nCLASS\n  1\nKX_SETTINGS\n  2\nKxSettingsClass\n"
        "  3\nKx\n 90\n0\n 91\n1\n280\n0\n281\n0\n  0\nENDSEC\n";
    std::string head = kHead;
    // kHead ends with the ENTITIES section already open, so the classes cannot be appended. They
    // go in front of that section's start, after the header.
    head.insert(head.find("  0\nSECTION\n  2\nENTITIES"), classes);
    // The object B0 points with group 340 at the widget A0, which is in an earlier section. Both
    // carry their own handles, by which the loop finds them again.
    const std::string text = head +
        "  0\nKX_WIDGET\n  5\nA0\n100\nAcDbEntity\n  8\n0\n100\nKxWidget\n  1\nfan\n 10\n1.0\n 20\n2.0\n 30\n0.0\n 90\n7\n"
        "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n"
        "  0\nKX_SETTINGS\n  5\nB0\n100\nKxSettings\n  1\nmetric\n340\nA0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(text, L"unknown.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    // Round 0 checks the drawing as read, then writes it and puts the result of reading that in
    // its place. Round 1 repeats the checks on it, so anything lost in writing shows up there.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        auto widgetId = read->db.IdFromHandle(Handle(0xA0));
        ASSERT_TRUE(widgetId);
        auto widget = read->db.OpenForRead<OpaqueEntity>(*widgetId);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->DxfTypeName(), L"KX_WIDGET");
        // What the entity base takes is not kept here: the handle, the AcDbEntity marker and the
        // layer. The list starts at the type's own marker, and codes 10, 20 and 30 have become one
        // point, (1, 2, 0).
        const CodedList expectedWidget = {{100, std::wstring(L"KxWidget")},
                                          {1, std::wstring(L"fan")},
                                          {10, Point3d(1, 2, 0)},
                                          {90, std::int32_t{7}}};
        EXPECT_EQ(widget->KeptGroups(), expectedWidget);
        auto settings = read->db.OpenForRead<OpaqueObject>(*read->db.IdFromHandle(Handle(0xB0)));
        ASSERT_TRUE(settings);
        EXPECT_EQ(settings->RecordType(), L"KX_SETTINGS");
        // The three are the marker 100, the text 1 and the pointer 340; the handle in group 5 is
        // not among them. The pointer is therefore at index 2.
        ASSERT_EQ(settings->Groups().size(), 3u);
        EXPECT_EQ(IdOf(settings->Groups()[2].value), *widgetId);  // the pointer resolved
        // Both objects belong to the database that is replaced at the end of the round, so they
        // are closed before that.
        widget.Close();
        settings.Close();
        auto written = WriteText(read->db);
        ASSERT_TRUE(written);
        // The class entry has to be written with its record name and its class name, one after the
        // other, as they were read.
        EXPECT_NE(written->find("CLASS\n  1\nKX_SETTINGS\n  2\nKxSettingsClass\n"),
                  std::string::npos);
        auto reread = ReadText(*written, L"again.dxf");
        ASSERT_TRUE(reread) << ToUtf8(reread.error().message);
        read->db = std::move(reread->db);
    }
}

// Some writers name the space as the owner of an attribute; it still belongs to the reference
// before it. 64-bit header values keep their integer form.
TEST(DxfReader, AttributesFollowTheirReferenceWhateverOwnerTheyName)
{
    // The INSERT is 95 and the model space 1F. The ATTRIB names 1F as its owner, although it
    // stands between the INSERT and the SEQEND, which names 95. Its place in the file has to
    // decide, not its group 330.
    const std::string text =
        "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1032\n"
        "  9\n$REQUIREDVERSIONS\n160\n5\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nTABLES\n  0\nTABLE\n  2\nBLOCK_RECORD\n  5\n1\n330\n0\n"
        "100\nAcDbSymbolTable\n 70\n2\n"
        "  0\nBLOCK_RECORD\n  5\n1F\n330\n1\n100\nAcDbSymbolTableRecord\n"
        "100\nAcDbBlockTableRecord\n  2\n*Model_Space\n"
        "  0\nBLOCK_RECORD\n  5\n20\n330\n1\n100\nAcDbSymbolTableRecord\n"
        "100\nAcDbBlockTableRecord\n  2\nB1\n  0\nENDTAB\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nINSERT\n  5\n95\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbBlockReference\n"
        " 66\n1\n  2\nB1\n 10\n3.0\n 20\n3.0\n 30\n0.0\n"
        "  0\nATTRIB\n  5\n97\n330\n1F\n100\nAcDbEntity\n  8\n0\n100\nAcDbText\n"
        " 10\n3.0\n 20\n3.0\n 30\n0.0\n 40\n2.5\n  1\nval\n100\nAcDbAttribute\n  2\nTAG\n 70\n0\n"
        "  0\nSEQEND\n  5\n98\n330\n95\n100\nAcDbEntity\n  8\n0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(text, L"owners.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    const ObjectIdList model = EntitiesOf(read->db, read->db.ModelSpaceId());
    // Had the attribute been given to the owner it names, the space would hold two entities and
    // the reference no attribute.
    ASSERT_EQ(model.size(), 1u);
    auto reference = read->db.OpenForRead<BlockReference>(model[0]);
    ASSERT_TRUE(reference);
    ASSERT_EQ(reference->AttributeIds().size(), 1u);
    EXPECT_EQ(reference->AttributeIds()[0].GetHandle(), Handle(0x97));
    reference.Close();
    auto written = WriteText(read->db);
    ASSERT_TRUE(written);
    // The code must still be 160 after writing; under a 16-bit or 32-bit code the value would have
    // changed its type.
    EXPECT_NE(written->find("$REQUIREDVERSIONS\n160\n5\n"), std::string::npos);
}

// Every cut of a fixture is an error (the EOF group is missing), never a crash.
TEST(DxfReader, TruncatedFixturesFailCleanlyWhereverTheyAreCut)
{
    // The three fixtures take different ways through the reader: plain text, binary and CP932
    // text. ReadText accepts the binary bytes as well.
    for (const char* name : {"r12_small.dxf", "binary_r2000.dxf", "cp932_layers.dxf"}) {
        SCOPED_TRACE(name);
        const std::string bytes = testing::ReadBytes(testing::DataDir() / name);
        ASSERT_GT(bytes.size(), 100u);
        // Limits the work to about 300 cuts a file: 3000 bytes give a step of 10. Below 300 bytes
        // the division gives 0, which would keep the loop at the same cut for ever, hence the
        // lower bound of 1.
        const std::size_t step = std::max<std::size_t>(1, bytes.size() / 300);
        // The last 8 bytes are left out because "  0\nEOF\n" is that long. A cut within them could
        // take off no more than the final line break and leave a file that still ends in EOF. The
        // first cut, at 0, is the empty file.
        for (std::size_t cut = 0; cut + 8 < bytes.size(); cut += step) {
            auto read = ReadText(std::string_view(bytes).substr(0, cut), L"cut.dxf");
            ASSERT_FALSE(read) << "cut at " << cut;
            // rfind from position 0 asks whether the message starts with the name. The colon fits
            // both forms, with a line number after it and without.
            EXPECT_EQ(ToUtf8(read.error().message).rfind("cut.dxf:", 0), 0u);
        }
    }
}

TEST(DxfReader, WarnsAboutPointersToNothingAndGoesOn)
{
    // kHead has opened ENTITIES, so the text first closes that section, empty, and then gives one
    // object whose pointer FFF is the handle of nothing in the file.
    const std::string text = std::string(kHead) +
        "  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS\n"
        "  0\nKX_SETTINGS\n  5\nB0\n100\nKxSettings\n340\nFFF\n"
        "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(text, L"dangling.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    ASSERT_EQ(read->warnings.size(), 1u);
    const Diagnostic& w = read->warnings[0];
    EXPECT_EQ(w.file, L"dangling.dxf");
    // The warning names the start of the record, not the pointer's own line: 14 lines of kHead and
    // 6 more come before it.
    EXPECT_EQ(w.line, 21u);  // the record's "0" group
    EXPECT_EQ(w.groupCode, 340);
    EXPECT_NE(w.message.find(L"FFF"), std::wstring::npos);
    auto settings = read->db.OpenForRead<OpaqueObject>(*read->db.IdFromHandle(Handle(0xB0)));
    ASSERT_TRUE(settings);
    // The group stays in its place, index 1 after the marker, and holds a null id. The record
    // keeps its shape although the target is missing.
    EXPECT_TRUE(IdOf(settings->Groups()[1].value)->IsNull());
}

// An entity type name with bytes that are neither UTF-8 nor the code page's is a damaged record,
// not another program's type: it is kept as an unknown entity, and the warning names its line.
TEST(DxfReader, WarnsAboutAnEntityTypeNameThatIsNoText)
{
    struct Case {
        const char* type;
        bool warned;
    };
    // The reader has to tell a name it does not know from one that is damaged. An unknown type is
    // normal and must stay silent, or drawings with other programs' objects would fill the log.
    const Case cases[] = {
        {"KX_WIDGET", false},         // another program's type: kept without a word
        {"KX_\xfd\xffWIDGET", true},  // neither UTF-8 nor CP932
        {"LI\x80\xa0NE", true},       // a known type's name broken by the same bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string text = std::string(kHead) + "  0\nLINE\n  8\n0\n" + "  0\n" + c.type +
                                 "\n  8\n0\n 10\n1.0\n  0\nENDSEC\n  0\nEOF\n";
        auto read = ReadText(text, L"damaged.dxf");
        // Bytes that are no text end the read when they are in a layer name, as the "wrong
        // encoding" case above shows. In a type name they lead to a warning and no more.
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        EXPECT_EQ(EntitiesOf(read->db, read->db.ModelSpaceId()).size(), 2u) << "nothing is lost";
        ASSERT_EQ(read->warnings.size(), c.warned ? 1u : 0u);
        if (!c.warned)
            continue;
        const Diagnostic& w = read->warnings[0];
        EXPECT_EQ(w.file, L"damaged.dxf");
        EXPECT_EQ(w.line, 19u);  // the record's "0" group
        EXPECT_NE(w.message.find(L"type name holds bytes that are not text"), std::wstring::npos)
            << ToUtf8(w.message);
        // The line made for the log starts with the file and the line number of the warning, in
        // the same form as the error messages.
        EXPECT_EQ(ReadWarningsLine(read->warnings).rfind(L"damaged.dxf:19: ", 0), 0u);
    }
}

// Entities are made on layer "0" before their own fields are read. A file whose table lacks that
// layer (with the linetype and model space it needs otherwise) gains it once, whatever block the
// first entity is in; a locked layer of the file stays locked and keeps no entity from being read
// onto it.
TEST(DxfReader, EntitiesOfAFileWithoutLayerZeroAreReadOntoTheirLayers)
{
    // BLOCKS comes before ENTITIES, so the first entity read is the one inside PIECE, not one of
    // the model space. Layer PIPE has flag 4, locked. The second LINE of the space has no group 8
    // and must stay on the layer it was made on.
    const std::string text =
        "  0\nSECTION\n  2\nTABLES\n"
        "  0\nTABLE\n  2\nLTYPE\n 70\n1\n"
        "  0\nLTYPE\n  2\nByLayer\n 70\n0\n  3\n\n 72\n65\n 73\n0\n 40\n0.0\n"
        "  0\nENDTAB\n"
        "  0\nTABLE\n  2\nBLOCK_RECORD\n 70\n2\n"
        "  0\nBLOCK_RECORD\n  2\n*Model_Space\n"
        "  0\nBLOCK_RECORD\n  2\nPIECE\n"
        "  0\nENDTAB\n"
        "  0\nTABLE\n  2\nLAYER\n 70\n1\n"
        "  0\nLAYER\n  2\nPIPE\n 70\n4\n 62\n5\n  6\nContinuous\n"
        "  0\nENDTAB\n  0\nENDSEC\n"
        "  0\nSECTION\n  2\nBLOCKS\n"
        "  0\nBLOCK\n  8\n0\n  2\nPIECE\n 70\n0\n 10\n0\n 20\n0\n 30\n0\n"
        "  0\nLINE\n  8\nPIPE\n 10\n0\n 20\n0\n 30\n0\n 11\n1\n 21\n0\n 31\n0\n"
        "  0\nENDBLK\n  8\n0\n"
        "  0\nENDSEC\n"
        "  0\nSECTION\n  2\nENTITIES\n"
        "  0\nLINE\n  8\nPIPE\n 10\n1\n 20\n2\n 30\n0\n 11\n3\n 21\n4\n 31\n0\n"
        "  0\nLINE\n 10\n5\n 20\n6\n 30\n0\n 11\n7\n 21\n8\n 31\n0\n"
        "  0\nINSERT\n  8\nPIPE\n  2\nPIECE\n 10\n9\n 20\n10\n 30\n0\n"
        "  0\nENDSEC\n  0\nEOF\n";
    auto read = ReadText(text, L"no_layer_zero.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    Database& db = read->db;
    auto layers = db.OpenForRead<SymbolTable>(db.LayerTableId());
    ASSERT_TRUE(layers->Has(L"0"));
    // Has cannot tell one layer "0" from two, so the records are counted: adding it again for a
    // later entity or for the second block would make two.
    int zeros = 0;
    for (ObjectId id : layers->Records()) {
        if (db.OpenForRead<LayerRecord>(id)->Name() == L"0")
            ++zeros;
    }
    EXPECT_EQ(zeros, 1);
    // Reading onto the locked layer must not have unlocked it for good.
    EXPECT_TRUE(db.OpenForRead<LayerRecord>(*layers->GetId(L"PIPE"))->IsLocked());

    const ObjectIdList model = EntitiesOf(db, db.ModelSpaceId());
    ASSERT_EQ(model.size(), 3u);
    auto onPipe = db.OpenForRead<Line>(model[0]);
    ASSERT_TRUE(onPipe);
    EXPECT_EQ(onPipe->Layer(), L"PIPE");
    // The file gives this line no linetype, so it keeps the one it was made with.
    EXPECT_EQ(onPipe->Linetype(), L"ByLayer");
    EXPECT_TRUE(onPipe->End().IsEqualTo(Point3d(3, 4, 0)));
    auto onZero = db.OpenForRead<Line>(model[1]);
    ASSERT_TRUE(onZero);
    // With no layer in the file, the line shows the one it was made on. Its start point shows that
    // its other fields were still read.
    EXPECT_EQ(onZero->Layer(), L"0");
    EXPECT_TRUE(onZero->Start().IsEqualTo(Point3d(5, 6, 0)));
    auto reference = db.OpenForRead<BlockReference>(model[2]);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Layer(), L"PIPE");
    EXPECT_TRUE(reference->Position().IsEqualTo(Point3d(9, 10, 0)));
    const ObjectIdList inBlock = EntitiesOf(db, BlockNamed(db, L"PIECE"));
    // BLOCK and ENDBLK are the block's frame and not among its entities, so the line is the single
    // member.
    ASSERT_EQ(inBlock.size(), 1u);
    auto member = db.OpenForRead<Line>(inBlock[0]);
    ASSERT_TRUE(member);
    EXPECT_EQ(member->Layer(), L"PIPE");
    EXPECT_TRUE(member->End().IsEqualTo(Point3d(1, 0, 0)));
}

}  // namespace
}  // namespace host::dxf
