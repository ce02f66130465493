// Entities of a plain form are read the short way; every file must read to the same drawing,
// warnings and errors as when every record is read the general way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/attribute.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/symbol_table.h"
#include "host/dxf/detail/general_read.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

namespace host::dxf {
namespace {

// Checks that two readers agree: drawings are built in memory through this helper, written to DXF
// text, changed by one small text edit per case, and read by both ReadText and
// detail::ReadTextTheGeneralWay. ExpectSameBothWays then compares errors, warnings and the
// drawings as saved again. Agreement alone would miss a mistake the two readers share, so the
// later tests also look at values in the drawing read. The edits search for exact written text, so
// the numbers, names and order used by the builders are tied to the patterns in the case tables.
ObjectId AppendTo(Database& db, ObjectId block, std::unique_ptr<Entity> entity,
                  std::wstring_view layer = L"0", bool withXData = false)
{
    EXPECT_EQ(entity->SetLayer(layer), Status::Ok);
    auto record = db.OpenForWrite<BlockRecord>(block);
    auto id = record->AppendEntity(std::move(entity));
    EXPECT_TRUE(id);
    // A failed append is reported and gives a null id, and the test goes on.
    if (!id)
        return {};
    // The block record is let go before the entity is opened, so the two are not held for writing
    // together.
    record.Close();
    if (withXData) {
        auto opened = db.OpenForWrite(*id);
        // The cases search for these groups as written, such as 1040 with 1.5 and 1070 with 3. A
        // changed value here makes those searches fail.
        EXPECT_EQ(opened->SetXData({{1001, std::wstring(L"KX_PLAIN")},
                                    {1000, std::wstring(L"size 200x100")},
                                    {1040, 1.5},
                                    {1070, std::int16_t{3}}}),
                  Status::Ok);
    }
    return *id;
}

// Lines of the plain form and others in model space, paper space and a block, beside the other
// common kinds, on an unlocked and a locked layer.
std::string MixedDrawingText()
{
    Database db = Database::CreateDefault();
    // The application is registered before an entity carries its data. The case that renames it to
    // KX_OTHER is about a name the drawing does not register.
    EXPECT_EQ(RegisterApp(db, L"KX_PLAIN"), Status::Ok);
    {
        auto layers = db.OpenForWrite<SymbolTable>(db.LayerTableId());
        EXPECT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"DUCT")));
        EXPECT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"Pipe")));
        auto locked = std::make_unique<LayerRecord>(L"LOCKED");
        EXPECT_EQ(locked->SetLocked(true), Status::Ok);
        EXPECT_TRUE(layers->Add(std::move(locked)));
    }
    ObjectId block;
    {
        auto blocks = db.OpenForWrite<SymbolTable>(db.BlockTableId());
        block = *blocks->Add(std::make_unique<BlockRecord>(L"FITTING"));
    }
    // This line ends at z 0, so the patterns with an end z of -3.0 pass it by and match only lines
    // made in the loop below.
    AppendTo(db, block, std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(1, 0, 0)), L"DUCT");
    const wchar_t* layers[] = {L"0", L"DUCT", L"Pipe", L"LOCKED"};
    // The remainders mix the properties differently at each step. For i = 4 the layer is 0, there
    // is extended data, and the space is paper; for i = 5 the layer is DUCT, there is no extended
    // data, the space is model and the line has a colour. Extended data goes with even i, hence
    // with layers 0 and Pipe alone. Each even i writes it four times, once per kind of entity,
    // which is what the nth argument of the cases counts through.
    for (int i = 0; i < 24; ++i) {
        // Several cases look for the numbers of i = 1: the point (10.25, -0.125, 1.5), and the
        // second polyline vertex (11.25, -1.125). The minus applies to the integer, so i = 0 gives
        // a y of 0.0 and not -0.0; the negative zeros in the cases come from their edits.
        const Point3d p(i * 10.25, -i * 0.125, i % 3 == 0 ? 0.0 : 1.5);
        const std::wstring_view layer = layers[i % 4];
        const bool xdata = i % 2 == 0;
        const ObjectId space = i % 5 == 4 ? db.PaperSpaceId() : db.ModelSpaceId();
        // Every line of the loop ends at z -3.0, which lets a case find the end of a line, and the
        // normal after it, without naming a position.
        auto line = std::make_unique<Line>(p, Point3d(p.x + 100.5, p.y - 20.25, -3.0));
        if (i % 6 == 5) {
            EXPECT_EQ(line->SetColorIndex(3), Status::Ok);  // a group the short way does not take
        }
        AppendTo(db, space, std::move(line), layer, xdata);
        // The number makes each text unique. Patterns include the line break after it, so DUCT-1
        // does not also match DUCT-10.
        AppendTo(db, space, std::make_unique<Text>(p, L"DUCT-" + std::to_wstring(i), 2.5), layer,
                 xdata);
        AppendTo(db, space, std::make_unique<BlockReference>(p, block), layer, xdata);
        auto polyline = std::make_unique<Polyline>();
        // Three vertices make the vertex count 3 in every polyline, and the polyline cases search
        // for that count.
        for (int v = 0; v < 3; ++v)
            (void)polyline->AddVertexAt(v, Point2d(p.x + v, p.y - v));
        AppendTo(db, space, std::move(polyline), layer, xdata);
    }
    auto text = WriteText(db);
    EXPECT_TRUE(text);
    // An empty string stands for a failed write; the caller must check for it before cutting the
    // text up.
    return text ? *text : std::string();
}

// Replaces one occurrence, with nth counted from 0. In aXbXc, replacing X by Y with nth 1 finds
// position 1, searches on from 2, finds 3 and gives aXbYc. A pattern that is not there fails the
// test and leaves the text as it was; without that check, a case whose pattern no longer matched
// would quietly compare the unedited drawing. The failure prints the pattern, since the case
// tables are built before any case name is on the trace.
std::string Replaced(std::string text, const std::string& from, const std::string& to,
                     std::size_t nth = 0)
{
    std::size_t at = text.find(from);
    for (std::size_t i = 0; i < nth && at != std::string::npos; ++i)
        at = text.find(from, at + 1);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Both ways: the same error, or the same saved drawing and the same warnings.
void ExpectSameBothWays(const std::string& dxf)
{
    // Both readers get the same bytes and the same file name, so any difference comes from the way
    // of reading.
    auto shortWay = ReadText(dxf, L"plain.dxf");
    auto generalWay = detail::ReadTextTheGeneralWay(dxf, L"plain.dxf");
    // An assertion that fails here leaves only this function, so the caller's loop still runs its
    // remaining cases.
    ASSERT_EQ(bool(shortWay), bool(generalWay));
    // When both fail there is no drawing to compare, and the messages must be equal.
    if (!shortWay) {
        EXPECT_EQ(ToUtf8(shortWay.error().message), ToUtf8(generalWay.error().message));
        return;
    }
    // The counts must agree first, because the loop below uses one index for both lists. The
    // warnings must also come in the same order.
    ASSERT_EQ(shortWay->warnings.size(), generalWay->warnings.size());
    for (std::size_t i = 0; i < shortWay->warnings.size(); ++i) {
        const Diagnostic& a = shortWay->warnings[i];
        const Diagnostic& b = generalWay->warnings[i];
        EXPECT_EQ(a.line, b.line);
        EXPECT_EQ(a.groupCode, b.groupCode);
        EXPECT_EQ(ToUtf8(a.message), ToUtf8(b.message));
    }
    // The drawings are compared through the writer: whatever it puts into the text must be equal
    // byte for byte, handles and order of records included. A property the writer leaves out would
    // not be noticed here.
    auto savedShort = WriteText(shortWay->db);
    auto savedGeneral = WriteText(generalWay->db);
    ASSERT_TRUE(savedShort && savedGeneral);
    EXPECT_EQ(*savedShort, *savedGeneral);
}

// Walks the data directory with its subdirectories and takes files whose extension is exactly
// .dxf, in lower case.
TEST(DxfPlainEntities, EveryFixtureReadsTheSameBothWays)
{
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testing::DataDir())) {
        if (entry.path().extension() != ".dxf")
            continue;
        SCOPED_TRACE(entry.path().string());
        ExpectSameBothWays(testing::ReadBytes(entry.path()));
        ++files;
    }
    // Without this a missing or empty set of fixtures would pass, as the loop would compare
    // nothing. At least six files must have been read.
    EXPECT_GT(files, 5u);
}

TEST(DxfPlainEntities, MixedDrawingReadsTheSameBothWaysInEveryForm)
{
    const std::string text = MixedDrawingText();
    ASSERT_FALSE(text.empty());
    testing::WriteBytes(testing::OutputDir() / "mixed.dxf", text);
    // A plain line as the writer gives it, and forms of it only the general way reads.
    const std::string plain = "100\nAcDbLine\n";
    // Each case starts again from the unedited text and changes one place, so cases do not build
    // on one another. The nth arguments spread the edits over different entities. An edit may make
    // the file invalid: the point is that both ways then give the same error or the same warnings,
    // not that the read succeeds. For example, 1070 with 40000 is beyond the 32767 a 16-bit
    // integer holds, and the case says nothing of which outcome that must have.
    struct Case {
        const char* name;
        // The whole edited file, not just the edit. The last case cuts the text instead: it keeps
        // the marker of the first matching line, the 10 below it and four bytes more, so the file
        // stops within that entity.
        std::string dxf;
    } cases[] = {
        {"as written", text},
        {"a line of another normal", Replaced(text, " 31\n-3.0\n210\n0.0\n220\n0.0\n230\n1.0\n", " 31\n-3.0\n210\n0.0\n220\n0.6\n230\n0.8\n", 1)},
        {"a line whose normal has a negative zero", Replaced(text, " 31\n-3.0\n210\n0.0\n", " 31\n-3.0\n210\n-0.0\n", 2)},
        {"a line whose normal lacks its z", Replaced(text, " 31\n-3.0\n210\n0.0\n220\n0.0\n230\n1.0\n", " 31\n-3.0\n210\n0.0\n220\n0.0\n", 3)},
        {"a thickness", Replaced(text, plain, plain + " 39\n2.5\n", 3)},
        {"no z", Replaced(text, " 31\n-3.0\n", "")},
        {"a layer the table lacks", Replaced(text, "  8\nDUCT\n100\nAcDbLine\n",
                                             "  8\nNOWHERE\n100\nAcDbLine\n", 2)},
        {"a layer spelt otherwise", Replaced(text, "  8\nPipe\n100\nAcDbLine\n",
                                             "  8\nPIPE\n100\nAcDbLine\n")},
        {"an application not registered", Replaced(text, "1001\nKX_PLAIN\n", "1001\nKX_OTHER\n")},
        {"extended data of every plain kind",
         Replaced(text, "1040\n1.5\n", "1040\n1.5\n1041\n-2.5e-3\n1042\n7\n1071\n-70000\n1000\n\n")},
        {"extended data of two applications",
         Replaced(text, "1070\n3\n", "1070\n3\n1001\nACAD\n1000\nsecond\n", 1)},
        {"extended data naming no group", Replaced(text, "1001\nKX_PLAIN\n1000\nsize 200x100\n1040\n1.5\n1070\n3\n", "1001\nKX_PLAIN\n", 2)},
        {"extended data with a point", Replaced(text, "1040\n1.5\n", "1010\n1.0\n1020\n2.0\n1030\n3.0\n", 3)},
        {"extended data with braces", Replaced(text, "1040\n1.5\n", "1002\n{\n1040\n1.5\n1002\n}\n", 4)},
        {"extended text of other characters", Replaced(text, "1000\nsize 200x100\n", "1000\nsize \xC3\xA9 \\U+00E9\n", 5)},
        {"extended data out of range", Replaced(text, "1070\n3\n", "1070\n40000\n", 6)},
        {"extended data that is no number", Replaced(text, "1040\n1.5\n", "1040\nabc\n", 7)},
        {"extended data of an application spelt otherwise", Replaced(text, "1001\nKX_PLAIN\n", "1001\nkx_plain\n", 8)},
        {"extended data out of order", Replaced(text, "1040\n1.5\n", "1040\n1.5\n 62\n1\n")},
        {"a text of no height", Replaced(text, "100\nAcDbText\n 10\n", "100\nAcDbText\n 40\n0.0\n 10\n", 2)},
        {"a text closed twice", Replaced(text, "100\nAcDbText\n", "100\nAcDbText\n 73\n2\n", 3)},
        {"a reference to a block the table lacks", Replaced(text, "  2\nFITTING\n 10\n", "  2\nNOBLOCK\n 10\n", 1)},
        {"a polyline vertex with a z", Replaced(text, "100\nAcDbPolyline\n", "100\nAcDbPolyline\n 10\n1.0\n 20\n2.0\n 30\n3.0\n", 2)},
        {"a text without its normal", Replaced(text, "  1\nDUCT-1\n210\n0.0\n220\n0.0\n230\n1.0\n", "  1\nDUCT-1\n")},
        {"a text without its second marker", Replaced(text, "  1\nDUCT-1\n210\n0.0\n220\n0.0\n230\n1.0\n100\nAcDbText\n", "  1\nDUCT-1\n")},
        {"a text with a rotation", Replaced(text, "  1\nDUCT-2\n", "  1\nDUCT-2\n 50\n30.0\n")},
        {"a text rotation that is no number", Replaced(text, "  1\nDUCT-2\n", "  1\nDUCT-2\n 50\nabc\n")},
        {"a text of another normal", Replaced(text, "  1\nDUCT-3\n210\n0.0\n220\n0.0\n230\n1.0\n", "  1\nDUCT-3\n210\n0.0\n220\n0.6\n230\n0.8\n")},
        {"a text of other characters", Replaced(text, "  1\nDUCT-4\n", "  1\nDUCT \xC3\xA9 \\U+00E9\n")},
        {"a text of a negative height", Replaced(text, " 40\n2.5\n  1\nDUCT-5\n", " 40\n-2.5\n  1\nDUCT-5\n")},
        {"a text at a negative zero", Replaced(text, "AcDbText\n 10\n10.25\n", "AcDbText\n 10\n-0.0\n")},
        {"a text with a style", Replaced(text, "  1\nDUCT-6\n", "  1\nDUCT-6\n  7\nSTANDARD\n")},
        {"a reference of scale factors and a rotation", Replaced(text, "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n", "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n 41\n2.0\n 42\n-1.0\n 43\n0.5\n 50\n45.0\n")},
        {"a reference of one scale factor", Replaced(text, "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n", "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n 42\n3.0\n")},
        {"a reference of a zero scale factor", Replaced(text, "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n", "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n 41\n0.0\n")},
        {"a reference of scale factors out of order", Replaced(text, "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n", "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n 43\n2.0\n 41\n3.0\n")},
        {"a reference of another normal", Replaced(text, "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n210\n0.0\n220\n0.0\n230\n1.0\n", "  2\nFITTING\n 10\n10.25\n 20\n-0.125\n 30\n1.5\n210\n0.0\n220\n0.6\n230\n0.8\n")},
        {"a reference to a block spelt otherwise", Replaced(text, "  2\nFITTING\n 10\n", "  2\nfitting\n 10\n", 2)},
        {"a reference said to have attributes", Replaced(text, "AcDbBlockReference\n  2\nFITTING\n", "AcDbBlockReference\n 66\n1\n  2\nFITTING\n", 3)},
        {"a closed polyline", Replaced(text, " 90\n3\n 70\n0\n", " 90\n3\n 70\n1\n", 1)},
        {"a polyline of linetype generation", Replaced(text, " 90\n3\n 70\n0\n", " 90\n3\n 70\n128\n", 2)},
        {"a polyline counting otherwise", Replaced(text, " 90\n3\n 70\n0\n", " 90\n4\n 70\n0\n", 3)},
        {"a polyline without its constant width", Replaced(text, " 90\n3\n 70\n0\n 43\n0.0\n", " 90\n3\n 70\n0\n", 4)},
        {"a polyline of a negative constant width", Replaced(text, " 90\n3\n 70\n0\n 43\n0.0\n", " 90\n3\n 70\n0\n 43\n-1.0\n", 5)},
        {"a polyline vertex without its height", Replaced(text, " 10\n11.25\n 20\n-1.125\n 30\n0.0\n", " 10\n11.25\n 20\n-1.125\n")},
        {"a polyline vertex of a height that is no number", Replaced(text, " 10\n11.25\n 20\n-1.125\n 30\n0.0\n", " 10\n11.25\n 20\n-1.125\n 30\nabc\n")},
        {"a polyline vertex of widths and a bulge", Replaced(text, " 10\n11.25\n 20\n-1.125\n 30\n0.0\n", " 10\n11.25\n 20\n-1.125\n 40\n0.5\n 41\n0.25\n 42\n1.0\n")},
        {"a polyline vertex of a negative width", Replaced(text, " 10\n11.25\n 20\n-1.125\n 30\n0.0\n", " 10\n11.25\n 20\n-1.125\n 40\n-0.5\n 41\n0.25\n")},
        {"a polyline vertex of an endless bulge", Replaced(text, " 10\n11.25\n 20\n-1.125\n 30\n0.0\n", " 10\n11.25\n 20\n-1.125\n 42\ninf\n")},
        {"a polyline vertex of a bulge before its widths", Replaced(text, " 10\n11.25\n 20\n-1.125\n 30\n0.0\n", " 10\n11.25\n 20\n-1.125\n 42\n0.5\n 40\n1.0\n 41\n1.0\n")},
        {"a value that is no number", Replaced(text, plain + " 10\n", plain + " 10\n1.2.3\n 99\n", 4)},
        {"a handle that is no handle",
         Replaced(text, "  0\nLINE\n  5\n", "  0\nLINE\n  5\nXYZ\n999\n", 5)},
        {"no handle", Replaced(text, "  0\nLINE\n  5\n", "  0\nLINE\n999\n", 6)},
        {"the file ends inside a line", text.substr(0, text.find(plain + " 10\n") + plain.size() + 8)},
    };
    for (const Case& c : cases) {
        // Names the case in every failure reported from the shared comparison, which cannot tell
        // by itself which edit it was given.
        SCOPED_TRACE(c.name);
        ExpectSameBothWays(c.dxf);
    }
}

// The suite's parts as its writer gives them: references with three attributes each and
// extended data of two applications, with text in the drawing's language.
std::string PartsDrawingText()
{
    Database db = Database::CreateDefault();
    // Both applications are registered, so that the unedited drawing reads without warnings, as a
    // later test demands.
    EXPECT_EQ(RegisterApp(db, L"KX_ATTR"), Status::Ok);
    EXPECT_EQ(RegisterApp(db, L"KX_LINK"), Status::Ok);
    {
        auto layers = db.OpenForWrite<SymbolTable>(db.LayerTableId());
        EXPECT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"KX_DUCT")));
    }
    ObjectId block;
    {
        auto blocks = db.OpenForWrite<SymbolTable>(db.BlockTableId());
        block = *blocks->Add(std::make_unique<BlockRecord>(L"KX_ELBOW"));
    }
    AppendTo(db, block, std::make_unique<Line>(Point3d(-150, 0, 0), Point3d(150, 0, 0)), L"0");
    // The order of the tags fixes the order of the attributes: SIZE is the second of each
    // reference. Counted over the whole file from 0, attribute 4 is therefore the SIZE of the
    // second reference.
    const wchar_t* tags[] = {L"SYSTEM", L"SIZE", L"NUMBER"};
    for (int i = 0; i < 6; ++i) {
        const Point3d p(i * 500.25, -i * 125.5, 0.0);
        // The reference is appended first and then opened again by its id, so its attributes are
        // added to a reference that is already in the drawing.
        const ObjectId id = AppendTo(db, db.ModelSpaceId(),
                                     std::make_unique<BlockReference>(p, block), L"KX_DUCT");
        auto reference = db.OpenForWrite<BlockReference>(id);
        for (int t = 0; t < 3; ++t) {
            // Attributes stand 40 apart below the insertion point. For i = 1 the point has y
            // -125.5, and the three lie at -165.5, -205.5 and -245.5.
            auto attribute = std::make_unique<Attribute>(
                Point3d(p.x, p.y - 40.0 * (t + 1), 0.0),
                t == 2 ? L"E" + std::to_wstring(i) : std::wstring(t == 0 ? L"給気" : L"200x150"),
                tags[t], 30.0);
            // One rotated attribute, the SIZE of the second reference; its angle is checked after
            // a read further down.
            if (i == 1 && t == 1) {
                EXPECT_EQ(attribute->SetRotationRad(0.5), Status::Ok);
            }
            // The invisible one is a SYSTEM attribute, so the flags of all six SIZE attributes
            // stay 0. The cases that search for a SIZE attribute with flags 0 count on finding
            // six.
            if (i == 2 && t == 0) {
                EXPECT_EQ(attribute->SetInvisible(true), Status::Ok);
            }
            EXPECT_TRUE(reference->AppendAttribute(std::move(attribute)));
        }
        // One list holds the data of both applications, and each 1001 starts the next one's part.
        // KX_ATTR gets four groups and KX_LINK three, with the name itself counted in both.
        EXPECT_EQ(reference->SetXData({{1001, std::wstring(L"KX_ATTR")},
                                       {1000, L"2|EL-0" + std::to_wstring(i) + L"|1.0|"},
                                       {1000, std::wstring(L"SNAM|エルボ|0|1|1|1|")},
                                       {1000, std::wstring(L"S120|200|0|1|2|1|")},
                                       {1001, std::wstring(L"KX_LINK")},
                                       {1000, std::to_wstring(i) + L"|DUCT|0|"},
                                       {1070, std::int16_t{2}}}),
                  Status::Ok);
    }
    auto text = WriteText(db);
    EXPECT_TRUE(text);
    return text ? *text : std::string();
}

// The nth record of type with the owner the model space's block record, as some writers give
// attributes and sequence ends.
std::string OwnedByModelSpace(std::string text, const std::string& type, std::size_t nth)
{
    // The record's name comes after its handle, so the search finds the name first and then goes
    // back to the nearest record start before it. That start is the one belonging to the model
    // space, and the line after its 5 is the handle.
    const std::size_t name = text.find("\n  2\n*Model_Space\n");
    const std::size_t record = text.rfind("BLOCK_RECORD\n  5\n", name);
    EXPECT_TRUE(name != std::string::npos && record != std::string::npos);
    // Both positions are used in arithmetic below, so a missing one has to end the function here,
    // with the text unchanged.
    if (name == std::string::npos || record == std::string::npos)
        return text;
    const std::size_t from = record + std::string("BLOCK_RECORD\n  5\n").size();
    const std::string space = text.substr(from, text.find('\n', from) - from);
    // The search includes the 0 group before the type, so the type's name inside some other value
    // is not counted. nth is counted from 0: with three attributes to a reference, ATTRIB 2 is the
    // last attribute of the first one.
    std::size_t at = text.find("  0\n" + type + "\n");
    for (std::size_t i = 0; i < nth && at != std::string::npos; ++i)
        at = text.find("  0\n" + type + "\n", at + 1);
    // Takes the first 330 after the start of the record. The search does not stop at the record's
    // end, so the record must have an owner group of its own.
    const std::size_t owner = at == std::string::npos ? at : text.find("330\n", at);
    EXPECT_NE(owner, std::string::npos) << type;
    if (owner == std::string::npos)
        return text;
    // Four is the length of the 330 and its line break. Only the handle up to the next break is
    // replaced, so the old and new handles may differ in length.
    const std::size_t value = owner + 4;
    text.replace(value, text.find('\n', value) - value, space);
    return text;
}

// The nth record of type with the owner the first reference, which it does not follow.
std::string OwnedByFirstReference(std::string text, const std::string& type, std::size_t nth)
{
    // The block holds just a line, so the first INSERT is the reference made for i = 0. The
    // pattern requires its handle to follow at once.
    const std::size_t first = text.find("  0\nINSERT\n  5\n");
    EXPECT_NE(first, std::string::npos);
    if (first == std::string::npos)
        return text;
    const std::size_t from = first + std::string("  0\nINSERT\n  5\n").size();
    const std::string reference = text.substr(from, text.find('\n', from) - from);
    std::size_t at = text.find("  0\n" + type + "\n");
    for (std::size_t i = 0; i < nth && at != std::string::npos; ++i)
        at = text.find("  0\n" + type + "\n", at + 1);
    const std::size_t owner = at == std::string::npos ? at : text.find("330\n", at);
    EXPECT_NE(owner, std::string::npos) << type;
    // The owner's handle is all that changes. The record keeps its place in the file, after a
    // different reference from the one it now names.
    if (owner != std::string::npos)
        text.replace(owner + 4, text.find('\n', owner + 4) - owner - 4, reference);
    return text;
}

// The nth record of type with groups added at its end.
std::string EndedWith(std::string text, const std::string& type, std::size_t nth,
                      const std::string& groups)
{
    // Same count from 0 as in the helpers above: SEQEND 3 is the sequence end of the fourth
    // reference.
    std::size_t at = text.find("  0\n" + type + "\n");
    for (std::size_t i = 0; i < nth && at != std::string::npos; ++i)
        at = text.find("  0\n" + type + "\n", at + 1);
    // The record ends where the next 0 group starts. That code is written with two blanks before
    // it, while a value of 0 has none, so a flag of 0 is not taken for the end.
    const std::size_t end = at == std::string::npos ? at : text.find("\n  0\n", at + 1);
    EXPECT_NE(end, std::string::npos) << type;
    // Inserted after the line break, so the new groups become the last of this record and the next
    // record still starts on its own line.
    if (end != std::string::npos)
        text.insert(end + 1, groups);
    return text;
}

// The text without its first count records of type (every one when count is npos).
std::string WithoutRecords(std::string text, const std::string& type,
                           std::size_t count = std::string::npos)
{
    // Each pass removes the first record left, so the search can start from the beginning again.
    // With the default count the loop ends at the break, when no record is left. Removing three
    // ATTRIB records takes all the attributes of the first reference and leaves its sequence end
    // behind.
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = text.find("  0\n" + type + "\n");
        if (at == std::string::npos)
            break;
        // Cuts from this record's 0 group up to the next one's. The added 1 keeps the line break
        // out of the search result's place and removes it with the record, so no empty line
        // remains.
        text.erase(at, text.find("\n  0\n", at + 1) + 1 - at);
    }
    return text;
}

TEST(DxfPlainEntities, PartsDrawingReadsTheSameBothWaysInEveryForm)
{
    const std::string text = PartsDrawingText();
    ASSERT_FALSE(text.empty());
    testing::WriteBytes(testing::OutputDir() / "parts.dxf", text);
    // Matches the start of a SIZE attribute, which occurs once per reference; nth from 0 to 5
    // picks the reference.
    const std::string attribute = "100\nAcDbAttribute\n280\n0\n  2\nSIZE\n 70\n0\n";
    const std::string link = "1001\nKX_LINK\n";
    // One byte more than the 255 that DXF allows in a string of extended data.
    const std::string overlong(256, 'x');
    // Where Replaced is nested, the inner call changes one group of the attribute pattern and the
    // outer call puts the result in place of the nth attribute. This keeps the edit inside an
    // attribute, as a short piece like 70 with 0 also occurs elsewhere. Flags of 15 set the four
    // lowest bits together, and 16 is the first value past them. The case of five applications
    // adds three names to the two each reference already has.
    struct Case {
        const char* name;
        std::string dxf;
    } cases[] = {
        {"as written", text},
        {"a tag in lower case", Replaced(text, "  2\nSIZE\n", "  2\nsize\n", 1)},
        {"a tag with a blank", Replaced(text, "  2\nSIZE\n", "  2\nSI ZE\n", 2)},
        {"a tag in the drawing's language", Replaced(text, "  2\nSIZE\n", "  2\n寸法\n", 3)},
        {"no tag", Replaced(text, "  2\nSIZE\n 70\n", " 70\n", 4)},
        {"flags out of range", Replaced(text, attribute, Replaced(attribute, " 70\n0\n", " 70\n16\n"))},
        {"flags that are no number", Replaced(text, attribute, Replaced(attribute, " 70\n0\n", " 70\nx\n"), 1)},
        {"every flag", Replaced(text, attribute, Replaced(attribute, " 70\n0\n", " 70\n15\n"), 2)},
        {"another version", Replaced(text, attribute, Replaced(attribute, "280\n0\n", "280\n1\n"), 3)},
        {"no version", Replaced(text, attribute, Replaced(attribute, "280\n0\n", ""), 4)},
        {"a field length", Replaced(text, attribute, attribute + " 73\n5\n", 5)},
        {"a vertical mode", Replaced(text, attribute, attribute + " 74\n2\n", 1)},
        {"a justification", Replaced(text, attribute, attribute + " 72\n1\n 11\n1.0\n 21\n2.0\n 31\n0.0\n", 2)},
        {"an attribute of no height", Replaced(text, " 40\n30.0\n  1\n200x150\n", " 40\n0.0\n  1\n200x150\n", 1)},
        {"an attribute with a style", Replaced(text, "  1\n200x150\n", "  1\n200x150\n  7\nSTANDARD\n", 2)},
        {"an attribute with extended data", Replaced(text, attribute + "  0\n", attribute + link + "1000\nnote\n  0\n", 3)},
        {"an attribute without its reference", Replaced(text, "AcDbBlockReference\n 66\n1\n", "AcDbBlockReference\n", 1)},
        {"an attribute owned by the space", OwnedByModelSpace(text, "ATTRIB", 2)},
        {"a sequence end owned by the space", OwnedByModelSpace(text, "SEQEND", 1)},
        {"an attribute owned by the reference before", OwnedByFirstReference(text, "ATTRIB", 4)},
        {"a sequence end owned by the reference before", OwnedByFirstReference(text, "SEQEND", 2)},
        {"a sequence end with extended data", EndedWith(text, "SEQEND", 3, link + "1000\nx\n")},
        {"a sequence end with a colour", EndedWith(text, "SEQEND", 4, " 62\n1\n")},
        {"a sequence end on a layer that is no text", Replaced(text, "AcDbEntity\n  8\nKX_DUCT\n  0\nINSERT", "AcDbEntity\n  8\n0\xFE\xFF\xFF\x1F\n  0\nINSERT")},
        {"attributes without their sequence end", WithoutRecords(text, "SEQEND", 1)},
        {"no sequence ends", WithoutRecords(text, "SEQEND")},
        {"a sequence end of no attributes", WithoutRecords(text, "ATTRIB", 3)},
        {"a sequence end without its layer", Replaced(text, "AcDbEntity\n  8\nKX_DUCT\n  0\nINSERT", "AcDbEntity\n  0\nINSERT")},
        {"a reference saying attributes follow with no number", Replaced(text, " 66\n1\n", " 66\nx\n", 2)},
        {"extended data of an application named twice", Replaced(text, link, "1001\nKX_ATTR\n", 1)},
        {"extended data of an application spelt otherwise the second time", Replaced(text, link, "1001\nkx_attr\n", 2)},
        {"extended data of a second application not registered", Replaced(text, link, "1001\nKX_OTHER\n", 3)},
        {"extended data naming an application with no groups", Replaced(text, "1001\nKX_ATTR\n1000\n2|EL-04|1.0|\n1000\nSNAM|エルボ|0|1|1|1|\n1000\nS120|200|0|1|2|1|\n", "1001\nKX_ATTR\n")},
        {"extended data of five applications", Replaced(text, "1070\n2\n", "1070\n2\n1001\nACAD\n1000\na\n1001\nKX_PLAIN\n1000\nb\n1001\nKX_MORE\n1000\nc\n", 5)},
        {"extended text too long", Replaced(text, "1000\n2|EL-00|1.0|\n", "1000\n" + overlong + "\n")},
        {"extended text in the drawing's language too long", Replaced(text, "1000\nSNAM|エルボ|0|1|1|1|\n", "1000\n" + std::string(120, 'x') + "エルボエルボ\n", 1)},
        {"extended text that is no text", Replaced(text, "1000\nSNAM|エルボ|0|1|1|1|\n", "1000\nSNAM|\xff\xfe|\n", 2)},
        {"extended text with an escape", Replaced(text, "1000\nSNAM|エルボ|0|1|1|1|\n", "1000\nSNAM|\\U+30A8|\n", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameBothWays(c.dxf);
    }
}

// Looks at the values themselves, which the comparison of the two ways cannot judge. The text is
// the unedited one.
TEST(DxfPlainEntities, PartsKeepTheirAttributesAndBothApplicationsData)
{
    auto read = ReadText(PartsDrawingText(), L"parts.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_TRUE(read->warnings.empty());
    auto model = read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId());
    const auto ids = model->EntityIds();
    // Attributes belong to their references and are not listed in the space, so six references
    // make six ids and not twenty-four.
    ASSERT_EQ(ids.size(), 6u);
    auto reference = read->db.OpenForRead<BlockReference>(ids[1]);
    ASSERT_TRUE(reference);
    EXPECT_EQ(reference->Layer(), L"KX_DUCT");
    const ObjectIdList attributes = reference->AttributeIds();
    ASSERT_EQ(attributes.size(), 3u);
    auto system = read->db.OpenForRead<Attribute>(attributes[0]);
    auto size = read->db.OpenForRead<Attribute>(attributes[1]);
    ASSERT_TRUE(system && size);
    EXPECT_EQ(system->Tag(), L"SYSTEM");
    EXPECT_EQ(system->TextString(), L"給気");
    EXPECT_EQ(size->Tag(), L"SIZE");
    // DXF stores the angle in degrees, about 28.65 for this one. The comparison leaves room for
    // the rounding of the two conversions.
    EXPECT_DOUBLE_EQ(size->RotationRad(), 0.5);
    EXPECT_DOUBLE_EQ(size->Height(), 30.0);
    EXPECT_EQ(size->OwnerId(), ids[1]);
    auto hidden = read->db.OpenForRead<Attribute>(
        read->db.OpenForRead<BlockReference>(ids[2])->AttributeIds()[0]);
    EXPECT_TRUE(hidden->IsInvisible());
    const CodedList attr = reference->XData(L"KX_ATTR");
    // The application's name is the first group in the list, so the three strings are at 1 to 3,
    // and index 2 is the second of them.
    ASSERT_EQ(attr.size(), 4u);
    EXPECT_EQ(TextOf(attr[2].value), L"SNAM|エルボ|0|1|1|1|");
    const CodedList link = reference->XData(L"KX_LINK");
    ASSERT_EQ(link.size(), 3u);
    EXPECT_EQ(TextOf(link[1].value), L"1|DUCT|0|");
    EXPECT_EQ(IntOf(link[2].value), 2);
}

// An attribute goes to the reference its owner names, not to the one it follows.
TEST(DxfPlainEntities, AnAttributeGoesToTheReferenceItNames)
{
    // Attribute 4 is the SIZE of the second reference, now with the first reference as its owner.
    auto read = ReadText(OwnedByFirstReference(PartsDrawingText(), "ATTRIB", 4), L"parts.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto model = read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId());
    const auto ids = model->EntityIds();
    ASSERT_EQ(ids.size(), 6u);
    auto first = read->db.OpenForRead<BlockReference>(ids[0]);
    auto second = read->db.OpenForRead<BlockReference>(ids[1]);
    ASSERT_TRUE(first && second);
    // Three of its own and the moved one make four; the second reference is left with two.
    ASSERT_EQ(first->AttributeIds().size(), 4u);
    EXPECT_EQ(second->AttributeIds().size(), 2u);
    // The moved attribute is read after the first reference's own three, so it comes last in the
    // list.
    auto moved = read->db.OpenForRead<Attribute>(first->AttributeIds().back());
    EXPECT_EQ(moved->Tag(), L"SIZE");
}

// A reference is held open while its attributes are read: whatever ends them (its sequence end,
// the next reference, the section's end), it is closed after the read and keeps its attributes.
TEST(DxfPlainEntities, EveryReferenceIsClosedWithItsAttributesWhateverEndsThem)
{
    const std::string text = PartsDrawingText();
    struct Case {
        const char* name;
        std::string dxf;
        // Tells whether each reference in the file must have a sequence end after the read.
        bool sequenceEnds;
    } cases[] = {
        {"as written", text, true},
        {"no sequence ends", WithoutRecords(text, "SEQEND"), false},
        {"an attribute owned by the reference before", OwnedByFirstReference(text, "ATTRIB", 4),
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto read = ReadText(c.dxf, L"parts.dxf");
        ASSERT_TRUE(read) << ToUtf8(read.error().message);
        auto model = read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId());
        ASSERT_TRUE(model);
        std::size_t attributes = 0;
        for (ObjectId id : model->EntityIds()) {
            // Opening for writing is the check itself: it would be refused if the read had left
            // the reference open.
            auto reference = read->db.OpenForWrite<BlockReference>(id);
            ASSERT_TRUE(reference) << StatusName(reference.status());
            EXPECT_EQ(!reference->SeqEndHandle().IsNull(), c.sequenceEnds);
            for (ObjectId attribute : reference->AttributeIds()) {
                // The attributes must be free too. The opened attribute is let go at the end of
                // the statement, before the next one is tried.
                EXPECT_TRUE(read->db.OpenForWrite<Attribute>(attribute));
                ++attributes;
            }
        }
        // Six references with three attributes each. Moving one to another reference changes where
        // it is counted and not the sum, so the same 18 holds for every case.
        EXPECT_EQ(attributes, 18u);
    }
}

TEST(DxfPlainEntities, PlainLineKeepsItsPointsLayerAndExtendedData)
{
    Database source = Database::CreateDefault();
    ASSERT_EQ(RegisterApp(source, L"KX_PLAIN"), Status::Ok);
    {
        auto layers = source.OpenForWrite<SymbolTable>(source.LayerTableId());
        ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(L"DUCT")));
    }
    // Coordinates such as 0.1 and a third of a million have no exact binary or short decimal form.
    // They come back equal only if enough digits are written and the reader converts them exactly.
    const Point3d from(-35233.447033, -69830.165215, 0.5);
    const Point3d to(1e6 / 3.0, 0.1, -7.25);
    AppendTo(source, source.ModelSpaceId(), std::make_unique<Line>(from, to), L"DUCT", true);
    auto text = WriteText(source);
    ASSERT_TRUE(text);
    auto read = ReadText(*text, L"plain.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_TRUE(read->warnings.empty());
    auto model = read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId());
    ASSERT_EQ(model->EntityIds().size(), 1u);
    auto line = read->db.OpenForRead<Line>(model->EntityIds().front());
    ASSERT_TRUE(line);
    // Exactly as written: the same conversion as the general way.
    for (const auto& [read, written] : {std::pair(line->Start(), from), std::pair(line->End(), to)}) {
        // Compared for strict equality, without the tolerance of EXPECT_DOUBLE_EQ. Inside this
        // loop read is the point read back, not the drawing.
        EXPECT_EQ(read.x, written.x);
        EXPECT_EQ(read.y, written.y);
        EXPECT_EQ(read.z, written.z);
    }
    EXPECT_EQ(line->Layer(), L"DUCT");
    // The name and the id are checked apart: the line must refer to the very record that the table
    // gives for DUCT.
    EXPECT_EQ(line->LayerId(), *read->db.OpenForRead<SymbolTable>(read->db.LayerTableId())
                                    ->GetId(L"DUCT"));
    const CodedList xdata = line->XData(L"KX_PLAIN");
    ASSERT_EQ(xdata.size(), 4u);
    EXPECT_EQ(TextOf(xdata[1].value), L"size 200x100");
    EXPECT_EQ(RealOf(xdata[2].value), 1.5);
    EXPECT_EQ(IntOf(xdata[3].value), 3);
}

// Layers, applications and blocks are told apart by every byte of their names, whatever the
// names' lengths: names of 1 to 20 bytes that differ from the one before only in their first,
// middle or last byte, used in turn.
TEST(DxfPlainEntities, NamesAreToldApartByEveryByteWhateverTheirLength)
{
    Database source = Database::CreateDefault();
    std::vector<std::wstring> names;
    for (std::size_t length = 1; length <= 20; ++length) {
        const std::wstring base(length, L'N');
        // For length 5 this gives NNNNN before each of MNNNN, NNMNN and NNNNM. At length 1 the
        // three places are all 0, so the same pair comes three times. In all there are 120
        // entries, many of them repeats.
        for (std::size_t at : {std::size_t{0}, length / 2, length - 1}) {
            std::wstring other = base;
            other[at] = L'M';
            names.push_back(base);
            names.push_back(other);
        }
    }
    {
        auto layers = source.OpenForWrite<SymbolTable>(source.LayerTableId());
        auto blocks = source.OpenForWrite<SymbolTable>(source.BlockTableId());
        for (const std::wstring& name : names) {
            // The list repeats names, and each may be added only once. The layer, the block and
            // the application of one name are made together, so a check on the layers is enough
            // for all three.
            if (!layers->Has(name)) {
                ASSERT_TRUE(layers->Add(std::make_unique<LayerRecord>(name)));
                ASSERT_TRUE(blocks->Add(std::make_unique<BlockRecord>(name)));
                ASSERT_EQ(RegisterApp(source, name), Status::Ok);
            }
        }
    }
    // Goes through the list with its repeats, so that each name is looked up right after one that
    // differs in a single byte. A reader that compared only part of a name would give the wrong
    // layer, block or application here.
    for (const std::wstring& name : names) {
        auto line = std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0));
        ASSERT_EQ(line->SetXData({{1001, name}, {1070, std::int16_t{1}}}), Status::Ok);
        AppendTo(source, source.ModelSpaceId(), std::move(line), name);
        const ObjectId block = *source.OpenForRead<SymbolTable>(source.BlockTableId())->GetId(name);
        AppendTo(source, source.ModelSpaceId(),
                 std::make_unique<BlockReference>(Point3d(0, 0, 0), block), name);
    }
    auto written = WriteText(source);
    ASSERT_TRUE(written);
    ExpectSameBothWays(*written);
    auto read = ReadText(*written, L"plain.dxf");
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    auto model = read->db.OpenForRead<BlockRecord>(read->db.ModelSpaceId());
    const auto ids = model->EntityIds();
    // Each name made one line and then one reference, 240 entities in all, so the pair for name i
    // is at 2i and 2i + 1.
    ASSERT_EQ(ids.size(), 2 * names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(ToUtf8(names[i]));
        auto line = read->db.OpenForRead<Line>(ids[2 * i]);
        auto reference = read->db.OpenForRead<BlockReference>(ids[2 * i + 1]);
        ASSERT_TRUE(line && reference);
        EXPECT_EQ(line->Layer(), names[i]);
        // Two groups: the application's name and the one integer.
        EXPECT_EQ(line->XData(names[i]).size(), 2u);
        EXPECT_EQ(reference->Layer(), names[i]);
        EXPECT_EQ(reference->BlockName(), names[i]);
    }
}

// Extended text is kept as its bytes only when they are plain ASCII: an escape or a byte above
// ASCII anywhere in it, in the first eight bytes, the next or the last few, is decoded.
TEST(DxfPlainEntities, ExtendedTextIsDecodedWhereverItsEscapeOrOtherByteLies)
{
    Database source = Database::CreateDefault();
    ASSERT_EQ(RegisterApp(source, L"KX_PLAIN"), Status::Ok);
    AppendTo(source, source.ModelSpaceId(),
             std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 2, 0)), L"0", true);
    auto written = WriteText(source);
    ASSERT_TRUE(written);
    const std::string padding(20, 'x');
    // Seventeen filler characters surround the special part wherever it stands. For at = 3 and the
    // escape, the text is xxx, the seven bytes of the escape and fourteen more x, and it must read
    // as xxx, é and fourteen x.
    for (std::size_t at = 0; at <= 17; ++at) {
        // An escape made of plain ASCII bytes, a character of two bytes above ASCII, the highest
        // ASCII byte, and an ordinary character that needs no decoding.
        for (const std::string& special : {std::string("\\U+00E9"), std::string("\xC3\xA9"),
                                           std::string("\x7F"), std::string("-")}) {
            const std::string value = padding.substr(0, at) + special + padding.substr(0, 17 - at);
            SCOPED_TRACE(::testing::Message() << at << " " << value);
            const std::string dxf =
                Replaced(*written, "1000\nsize 200x100\n", "1000\n" + value + "\n");
            auto shortWay = ReadText(dxf, L"plain.dxf");
            auto generalWay = detail::ReadTextTheGeneralWay(dxf, L"plain.dxf");
            ASSERT_TRUE(shortWay && generalWay);
            // Gives a question mark when the data does not have its four groups or the second is
            // no text, so such a loss shows up as a wrong text in the checks below.
            auto textOf = [](Database& db) {
                auto model = db.OpenForRead<BlockRecord>(db.ModelSpaceId());
                auto line = db.OpenForRead<Line>(model->EntityIds().front());
                const CodedList xdata = line->XData(L"KX_PLAIN");
                return xdata.size() == 4u ? TextOf(xdata[1].value).value_or(L"?") : L"?";
            };
            const std::wstring text = textOf(shortWay->db);
            EXPECT_EQ(text, textOf(generalWay->db));
            // The escape must become one character, and the two ASCII bytes must stay as they are.
            // For the two-byte character the check above, that both ways agree, is the one that
            // applies.
            if (special.front() == '\\') {
                EXPECT_EQ(text, std::wstring(at, L'x') + L"\u00E9" + std::wstring(17 - at, L'x'));
            } else if (special == "-" || special == "\x7F") {
                EXPECT_EQ(text, std::wstring(at, L'x') + FromUtf8(special) + std::wstring(17 - at, L'x'));
            }
        }
    }
}

}  // namespace
}  // namespace host::dxf
