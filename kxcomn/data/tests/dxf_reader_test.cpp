// The part-drawing reader: ASCII and binary DXF records, extents, figure lines and which file of
// a part is read.
#include "kxcomn/data/dxf/dxf_reader.h"

#include "dxf_test_support.h"

#include "host/dxf/read_counter.h"

#include <gtest/gtest.h>

#include <numbers>
#include <vector>

namespace kxcomn_test {
namespace {

using kxcomn::DxfFileReader;

// Reduces a table to its type codes in file order, so a whole sequence can be compared at once.
std::vector<int> Types(const CTable<CEnt>& records)
{
    std::vector<int> types;
    for (const auto& r : records)
        types.push_back(r->type);
    return types;
}

// The cast is unchecked: T has to be the record's real kind, so check the types first. The
// reference points into the reader and must not outlive it.
template <class T>
const T& At(const DxfFileReader& reader, std::size_t index)
{
    return static_cast<const T&>(*reader.Entities().GetAt(index));
}

TEST(DxfReader, AsciiFileGivesEveryDrawableRecordInOrder)
{
    DxfFileReader reader(DxfFixture("part_all_kinds.dxf"), 0, 0, 0);
    EXPECT_EQ(reader.LoadError(), L"");
    EXPECT_EQ(reader.TextMode(), 1);
    EXPECT_EQ(reader.Version(), 1015);
    EXPECT_EQ(reader.SourceKind(), kxcomn::DXF_SOURCE_DXF);

    // HATCH is skipped with its points; SEQEND ends the polyline.
    const std::vector<int> expected{DXF_LINE,    DXF_LWPOLYLINE, DXF_CIRCLE, DXF_ARC,
                                    DXF_ELLIPSE, DXF_POLYLINE,   DXF_TEXT,   DXF_MTEXT,
                                    DXF_POINT,   DXF_DIMENSION,  DXF_INSERT, DXF_LINE};
    // This has to stop the test on a mismatch, because the casts by index below rely on exactly
    // this order.
    ASSERT_EQ(Types(reader.Entities()), expected);

    const auto& lw = At<CLwPline>(reader, 1);
    EXPECT_EQ(lw.layer, L"2");
    // Only bit 1, the closed flag, is tested; other bits may be set beside it.
    EXPECT_EQ(lw.flags & 1, 1);
    ASSERT_EQ(lw.vertices.GetCount(), 4u);
    EXPECT_EQ(lw.vertices.GetAt(2)->x, 10.0);
    EXPECT_EQ(lw.vertices.GetAt(2)->y, 10.0);

    const auto& arc = At<CArc>(reader, 3);
    EXPECT_EQ(arc.radius, 10.0);
    EXPECT_EQ(arc.endAngle, 90.0);

    const auto& ellipse = At<CEllipse>(reader, 4);
    EXPECT_EQ(ellipse.majorX, 4.0);
    EXPECT_EQ(ellipse.ratio, 0.5);
    // Ellipse parameters are in radians, unlike the arc angles above, which are in degrees. A full
    // ellipse ends at 2 pi.
    EXPECT_NEAR(ellipse.endParam, 2 * std::numbers::pi, 1e-12);

    const auto& pl = At<CPline>(reader, 5);
    ASSERT_EQ(pl.vertices.GetCount(), 3u);
    EXPECT_EQ(pl.vertices.GetAt(1)->x, 2.0);
    EXPECT_EQ(pl.vertices.GetAt(1)->y, 2.0);

    const auto& text = At<CText>(reader, 6);
    EXPECT_EQ(text.text, L"ABC");
    EXPECT_EQ(text.height, 2.5);
    EXPECT_EQ(text.hJust, 1);
    EXPECT_EQ(At<CMtext>(reader, 7).text, L"Note");
    EXPECT_EQ(At<CAcPoint>(reader, 8).layer, L"11");
    EXPECT_EQ(At<CDim>(reader, 9).blockName, L"*D1");
    EXPECT_EQ(At<CInsert>(reader, 10).blockName, L"OUTER");
    // The line in paper space stays in the table with its space marked; it is up to the users of
    // the table to leave it out.
    EXPECT_EQ(At<CLine>(reader, 11).space, 1);

    ASSERT_EQ(reader.Layers().GetCount(), 4u);
    EXPECT_EQ(reader.Layers().GetAt(2)->name, L"2");
    // The sign is kept, since a negative colour marks a layer that is switched off in DXF.
    EXPECT_EQ(reader.Layers().GetAt(2)->colour, -3);

    ASSERT_EQ(reader.Blocks().GetCount(), 3u);
    const CBlock* outer = reader.FindBlock(L"OUTER");
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->GetCount(), 1u);
    // A block is itself a table of records, so an insert inside it is read like one among the
    // entities.
    const auto& nested = static_cast<const CInsert&>(*outer->GetAt(0));
    EXPECT_EQ(nested.blockName, L"INNER");
    EXPECT_EQ(nested.scaleX, 2.0);
    EXPECT_EQ(nested.rotation, 90.0);
    EXPECT_EQ(reader.FindBlock(L"INNER")->baseX, 1.0);
    // Block names are compared with their case, so "outer" does not find OUTER.
    EXPECT_EQ(reader.FindBlock(L"outer"), nullptr);
}

// The extents are the union of the drawable model-space entities, here (0, 0) to (100, 50). Had
// the header been merged in, the minimum would be -5 and the maximum 105.
TEST(DxfReader, EntitiesReplaceHeaderExtentsLeavingOutPaperSpaceAndSkippedKinds)
{
    DxfFileReader reader(DxfFixture("part_all_kinds.dxf"), 0, 0, 0);
    // The header says (-5,-5)-(105,55); the paper-space line reaches -1000 and the hatch 900.
    EXPECT_EQ(reader.MinX(), 0.0);
    EXPECT_EQ(reader.MinY(), 0.0);
    EXPECT_EQ(reader.MaxX(), 100.0);
    EXPECT_EQ(reader.MaxY(), 50.0);
}

// The ASCII result serves as the expected value, so the two fixtures have to be changed together.
// Block contents are compared as well as the entities.
TEST(DxfReader, BinaryFileGivesTheSameRecordsAsItsAsciiSource)
{
    DxfFileReader ascii(DxfFixture("part_all_kinds.dxf"), 0, 0, 0);
    DxfFileReader binary(DxfFixture("part_all_kinds_binary.dxf"), 0, 0, 0);
    EXPECT_EQ(binary.LoadError(), L"");
    EXPECT_EQ(binary.TextMode(), 0);
    EXPECT_EQ(binary.Version(), 1015);
    EXPECT_EQ(Summary(binary.Entities()), Summary(ascii.Entities()));
    // The counts must match before the loop, which uses the ASCII index on both tables.
    ASSERT_EQ(binary.Blocks().GetCount(), ascii.Blocks().GetCount());
    for (std::size_t i = 0; i < ascii.Blocks().GetCount(); ++i)
        EXPECT_EQ(Summary(*binary.Blocks().GetAt(i)), Summary(*ascii.Blocks().GetAt(i)));
    EXPECT_EQ(binary.Layers().GetCount(), ascii.Layers().GetCount());
    EXPECT_EQ(binary.MaxX(), ascii.MaxX());
}

TEST(DxfReader, BinaryReadsEveryPublishedValueTypeAndDecodesTextLikeAscii)
{
    // Header variables of every value type (bool, chunk, 16/32/64-bit, handles, reals, texts), a
    // comment, then a line on the riser layer "立管" with line weight 50.
    for (const char* name : {"value_types.dxf", "value_types_binary.dxf"}) {
        SCOPED_TRACE(name);
        DxfFileReader reader(DxfFixture(name), 0, 0, 0);
        EXPECT_EQ(reader.LoadError(), L"");
        EXPECT_EQ(reader.Version(), 1021);
        ASSERT_EQ(reader.Entities().GetCount(), 1u);
        const auto& line = At<CLine>(reader, 0);
        EXPECT_EQ(line.layer, L"立管");
        EXPECT_EQ(line.lineWeight, 50);
        EXPECT_EQ(line.endY, 4.0);
    }
}

// Builds a binary DXF file in memory: the sentinel, then each group as a two-byte code followed by
// its value. The value is copied as it stands, so the caller has to encode it with Text or Real in
// the form its code requires.
std::string Binary(std::initializer_list<std::pair<int, std::string>> groups)
{
    // The sentinel is 22 bytes long: 18 of text, the line end, the 1A byte and a zero. The zero is
    // added separately because the length given here stops before it.
    std::string out("AutoCAD Binary DXF\r\n\x1a", 21);
    out.push_back('\0');
    for (const auto& [code, value] : groups) {
        // The code goes low byte first, so a code above 255 needs the second byte.
        out.push_back(static_cast<char>(code & 0xFF));
        out.push_back(static_cast<char>(code >> 8));
        out += value;
    }
    return out;
}

// Binary text ends at a zero byte and carries no length, so the zero is part of the value.
std::string Text(const char* s)
{
    return std::string(s) + '\0';
}

// Copies the eight bytes as the host holds them, which matches the file's low-byte-first order
// only on a little-endian host.
std::string Real(double v)
{
    return std::string(reinterpret_cast<const char*>(&v), sizeof v);
}

TEST(DxfReader, BinaryUnknownGroupCodeStopsWithTheRecordsBeforeIt)
{
    // In binary DXF the group code decides how long the value is, so after the unknown code 85 the
    // reader cannot tell where the next group starts. It stops there: the LINE and the POINT
    // before it are kept with their values, and the LINE after it is not read.
    const std::string bytes = Binary({{0, Text("SECTION")},
                                      {2, Text("ENTITIES")},
                                      {0, Text("LINE")},
                                      {8, Text("1")},
                                      {11, Real(7)},
                                      {0, Text("POINT")},
                                      {10, Real(3)},
                                      {85, "xx"},
                                      {0, Text("LINE")}});
    BytesReader reader(bytes);
    ASSERT_EQ(Types(reader.Entities()), (std::vector<int>{DXF_LINE, DXF_POINT}));
    EXPECT_EQ(At<CLine>(reader, 0).endX, 7.0);
    EXPECT_EQ(reader.Entities().GetAt(1)->x, 3.0);
    // Binary input has no lines, so the message gives a byte position.
    EXPECT_NE(reader.LoadError().find(L"test.dxf: byte"), std::wstring::npos) << reader.LoadError();
    EXPECT_NE(reader.LoadError().find(L"unknown group code 85"), std::wstring::npos);
}

// Cuts the file at every possible length, so that every kind of value is at some point broken off
// in the middle. A cut may lose records but must not invent any beyond the 12 of the whole file.
TEST(DxfReader, EveryTruncationOfABinaryFileEndsCleanly)
{
    const std::string whole = FileBytes(DxfFixture("part_all_kinds_binary.dxf"));
    for (std::size_t n = 0; n < whole.size(); ++n) {
        BytesReader reader(std::string_view(whole).substr(0, n));
        EXPECT_LE(reader.Entities().GetCount(), 12u);
        // The first 18 bytes, the words of the sentinel, mark a file as binary. Shorter input is
        // taken for ASCII and fails there; from 18 to 21 bytes it counts as binary with a broken
        // sentinel.
        if (n > 0 && n < 18) {
            EXPECT_NE(reader.LoadError(), L"") << n;  // not even the sentinel: read as text
        } else if (n >= 18 && n < 22) {
            EXPECT_NE(reader.LoadError().find(L"sentinel"), std::wstring::npos) << n;
        }
    }
    BytesReader reader(whole);
    EXPECT_EQ(reader.Entities().GetCount(), 12u);
}

TEST(DxfReader, EveryTruncationOfAnAsciiFileEndsCleanly)
{
    const std::string whole = FileBytes(DxfFixture("part_all_kinds.dxf"));
    std::size_t previous = 0;
    for (std::size_t n = 0; n <= whole.size(); n += 7) {
        BytesReader reader(std::string_view(whole).substr(0, n));
        // The + 1 lets a longer cut give one record fewer than the cut before it, but not more
        // than one.
        EXPECT_GE(reader.Entities().GetCount() + 1, previous) << n;
        previous = reader.Entities().GetCount();
    }
}

TEST(DxfReader, CommentsChangeNothing)
{
    const std::string plain =
        Pairs("0 SECTION|2 ENTITIES|0 LINE|8 1|10 1|20 2|11 3|21 4|0 ENDSEC|0 EOF");
    // The comments stand before the first section, inside the section, between the groups of one
    // record, and once with no text. Treating any of them as data would shift the pairs or end the
    // record early.
    const std::string commented = Pairs(
        "999 first|0 SECTION|2 ENTITIES|999 x|0 LINE|999 y|8 1|10 1|20 2|999|11 3|21 4|0 ENDSEC|0 "
        "EOF");
    BytesReader a(plain), b(commented);
    EXPECT_EQ(Summary(b.Entities()), Summary(a.Entities()));
    EXPECT_EQ(a.Entities().GetCount(), 1u);
    EXPECT_EQ(b.LoadError(), L"");
}

// A numeric field of the first record, widened to double.
template <class Record, auto member>
double FieldOf(const CEnt& first)
{
    // The cast trusts the caller: Record has to be the kind that the case's groups create. The
    // member may belong to the base CEnt, which is how x, y and colour are read through any kind.
    return static_cast<double>(static_cast<const Record&>(first).*member);
}

// A field of the polyline's last vertex.
template <auto member>
double VertexFieldOf(const CEnt& first)
{
    // The polyline must have at least one vertex, since the tail is used without a check.
    return static_cast<double>(static_cast<const CPline&>(first).vertices.GetTail()->*member);
}

TEST(DxfReader, EachKindTakesItsOwnGroupCodes)
{
    // Each FieldOf or VertexFieldOf instance is an ordinary function with the same signature, so
    // one table can hold fields of different classes and types.
    struct Case {
        const char* groups;  // one entity
        double (*field)(const CEnt& first);
        double expected;
    };
    // Where a code does not belong to the kind, the expected value is what the field starts with:
    // 0 for a coordinate, 256 for a colour, 1 for the attachment. Such rows show that a code is
    // ignored or goes elsewhere, for example that 62 after VERTEX colours the polyline and leaves
    // the vertex at 256.
    const Case cases[] = {
        {"0 LINE|62 3", FieldOf<CLine, &CEnt::colour>, 3},
        {"0 LINE|67 1", FieldOf<CLine, &CEnt::space>, 1},
        {"0 LINE|370 35", FieldOf<CLine, &CEnt::lineWeight>, 35},
        {"0 CIRCLE|10 4", FieldOf<CCircle, &CEnt::x>, 4},
        {"0 CIRCLE|20 5", FieldOf<CCircle, &CEnt::y>, 5},
        {"0 LINE|11 7", FieldOf<CLine, &CLine::endX>, 7},
        {"0 LINE|21 8", FieldOf<CLine, &CLine::endY>, 8},
        {"0 LWPOLYLINE|10 1|20 2|10 3", FieldOf<CLwPline, &CEnt::x>, 0},  // points go to vertices
        {"0 LWPOLYLINE|20 6", FieldOf<CLwPline, &CEnt::y>, 0},            // no vertex yet: dropped
        {"0 LWPOLYLINE|70 1", FieldOf<CLwPline, &CLwPline::flags>, 1},
        {"0 CIRCLE|40 2.5", FieldOf<CCircle, &CCircle::radius>, 2.5},
        {"0 ARC|40 3", FieldOf<CArc, &CCircle::radius>, 3},
        {"0 ARC|50 30", FieldOf<CArc, &CArc::startAngle>, 30},
        {"0 ARC|51 60", FieldOf<CArc, &CArc::endAngle>, 60},
        {"0 ELLIPSE|11 4", FieldOf<CEllipse, &CEllipse::majorX>, 4},
        {"0 ELLIPSE|21 -2", FieldOf<CEllipse, &CEllipse::majorY>, -2},
        {"0 ELLIPSE|40 0.25", FieldOf<CEllipse, &CEllipse::ratio>, 0.25},
        {"0 ELLIPSE|41 0.5", FieldOf<CEllipse, &CEllipse::startParam>, 0.5},
        {"0 ELLIPSE|42 1.5", FieldOf<CEllipse, &CEllipse::endParam>, 1.5},
        {"0 POLYLINE|70 1", FieldOf<CPline, &CPline::flags>, 1},
        {"0 POLYLINE|0 VERTEX|10 6", VertexFieldOf<&CVertex::x>, 6},
        {"0 POLYLINE|0 VERTEX|20 7", VertexFieldOf<&CVertex::y>, 7},
        {"0 POLYLINE|0 VERTEX|42 0.5", VertexFieldOf<&CVertex::bulge>, 0.5},
        {"0 POLYLINE|0 VERTEX|70 16", VertexFieldOf<&CVertex::flags>, 16},
        {"0 POLYLINE|0 VERTEX|10 6", FieldOf<CPline, &CEnt::x>, 0},
        {"0 POLYLINE|0 VERTEX|62 5", FieldOf<CPline, &CEnt::colour>, 5},  // common: the polyline's
        {"0 POLYLINE|0 VERTEX|62 5", VertexFieldOf<&CEnt::colour>, 256},
        {"0 INSERT|41 2", FieldOf<CInsert, &CInsert::scaleX>, 2},
        {"0 INSERT|42 3", FieldOf<CInsert, &CInsert::scaleY>, 3},
        {"0 INSERT|50 45", FieldOf<CInsert, &CInsert::rotation>, 45},
        {"0 TEXT|11 1", FieldOf<CText, &CText::alignX>, 1},
        {"0 TEXT|21 2", FieldOf<CText, &CText::alignY>, 2},
        {"0 TEXT|40 3", FieldOf<CText, &CText::height>, 3},
        {"0 TEXT|41 0.8", FieldOf<CText, &CText::widthFactor>, 0.8},
        {"0 TEXT|50 90", FieldOf<CText, &CText::rotation>, 90},
        {"0 TEXT|72 2", FieldOf<CText, &CText::hJust>, 2},
        {"0 TEXT|73 3", FieldOf<CText, &CText::vJust>, 3},
        {"0 MTEXT|11 0", FieldOf<CMtext, &CMtext::dirX>, 0},
        {"0 MTEXT|21 1", FieldOf<CMtext, &CMtext::dirY>, 1},
        {"0 MTEXT|40 4", FieldOf<CMtext, &CMtext::height>, 4},
        {"0 MTEXT|71 5", FieldOf<CMtext, &CMtext::attachment>, 5},
        {"0 MTEXT|72 5", FieldOf<CMtext, &CMtext::attachment>, 1},  // a TEXT code
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.groups);
        // The groups are wrapped in a complete file with its section and EOF record, because
        // otherwise LoadError would not be empty.
        BytesReader reader(
            Pairs(std::string("0 SECTION|2 ENTITIES|") + c.groups + "|0 ENDSEC|0 EOF"));
        EXPECT_EQ(reader.LoadError(), L"");
        ASSERT_EQ(reader.Entities().GetCount(), 1u);
        EXPECT_EQ(c.field(*reader.Entities().GetAt(0)), c.expected);
    }
}

TEST(DxfReader, VertexWithoutPolylineIsSkippedWithItsCodes)
{
    // The codes of a stray VERTEX must be dropped with it. If they went to the record before it,
    // the line would end up at x = 9 instead of 1.
    BytesReader reader(
        Pairs("0 SECTION|2 ENTITIES|0 VERTEX|10 5|20 6|42 1|0 LINE|10 1|20 1|"
              "0 VERTEX|10 9|20 9|0 SEQEND|0 ENDSEC|0 EOF"));
    ASSERT_EQ(Types(reader.Entities()), std::vector<int>{DXF_LINE});
    EXPECT_EQ(reader.Entities().GetAt(0)->x, 1.0);
    EXPECT_EQ(reader.LoadError(), L"");
}

TEST(DxfReader, UnreadableInputEndsWithAMessageNamingTheLine)
{
    // The records field is the number kept when reading stops: an error does not discard what was
    // read before it.
    struct Case {
        const char* name;
        std::string bytes;
        const wchar_t* message;
        std::size_t records;
    };
    const Case cases[] = {
        {"group code not a number", Pairs("0 SECTION|2 ENTITIES|0 LINE|x1 5"),
         L"line 7: group code expected", 1},
        {"ends after a code", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10",
         L"the file ends after group code 10", 1},
        {"huge coordinate", Pairs("0 SECTION|2 ENTITIES|0 POINT|10 1|0 LINE|10 1e400"),
         L"number out of range", 2},
        {"coordinate beyond 1e15", Pairs("0 SECTION|2 ENTITIES|0 LINE|11 -2e16"), L"group code 11",
         1},
        {"a real the kind keeps no field for", Pairs("0 SECTION|2 ENTITIES|0 POINT|51 2e16"),
         L"group code 51", 1},
        {"no section", Pairs("0 TABLE|2 LAYER"), L"SECTION expected", 0},
        // A part drawing ends in its EOF record: one without it was cut at a record's end.
        {"no EOF record", Pairs("0 SECTION|2 ENTITIES|0 LINE|8 1|0 ENDSEC"),
         L"test.dxf: line 10: the file ends before its EOF record", 1},
        {"empty", "", L"test.dxf: the file is empty", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BytesReader reader(c.bytes);
        EXPECT_NE(reader.LoadError().find(c.message), std::wstring::npos) << reader.LoadError();
        EXPECT_EQ(reader.Entities().GetCount(), c.records);
    }
}

TEST(DxfReader, LayerSwitchesDecideWhichLayersWidenTheExtents)
{
    // The first line reaches (10, 5), the one on layer 13 reaches x = 50 and the one on layer 15
    // reaches y = 60, so each maximum tells which layer was counted. The paper-space line to -99
    // would show in the minimum.
    const std::string bytes = Pairs(
        "0 SECTION|2 HEADER|9 $EXTMIN|10 -1|20 -2|9 $EXTMAX|10 3|20 4|0 ENDSEC|0 SECTION|2 "
        "ENTITIES|"
        "0 LINE|8 1|10 0|20 0|11 10|21 5|0 LINE|8 13|11 50|21 0|0 LINE|8 15|11 0|21 60|"
        "0 LINE|8 1|67 1|11 -99|21 -99|0 ENDSEC|0 EOF");
    struct Case {
        int layer13, layer15;
        double maxX, maxY;
    };
    // The two switches work in opposite directions: layer 13 counts only when its switch is set,
    // layer 15 only when its switch is 0. With 1 and 0 both count and the maximum is (50, 60).
    for (const Case c :
         {Case{0, 0, 10, 60}, Case{1, 0, 50, 60}, Case{0, 1, 10, 5}, Case{1, 1, 50, 5}}) {
        SCOPED_TRACE(testing::Message() << c.layer13 << "/" << c.layer15);
        BytesReader reader(bytes, false, c.layer13, c.layer15);
        EXPECT_EQ(reader.MinX(), 0.0);
        EXPECT_EQ(reader.MinY(), 0.0);
        EXPECT_EQ(reader.MaxX(), c.maxX);
        EXPECT_EQ(reader.MaxY(), c.maxY);
    }
    // With no entities to measure, the extents of the header stay in force.
    BytesReader empty(
        Pairs("0 SECTION|2 HEADER|9 $EXTMIN|10 -1|20 -2|9 $EXTMAX|10 3|20 4|0 ENDSEC|"
              "0 SECTION|2 ENTITIES|0 ENDSEC|0 EOF"));
    EXPECT_EQ(empty.MinX(), -1.0);
    EXPECT_EQ(empty.MaxY(), 4.0);
}

TEST(DxfReader, ArcExtentsTakeTheQuadrantPointsItPasses)
{
    // The arc runs from 45 to 135 degrees, so its ends lie at x = 7.07 and -7.07 with y = 7.07. It
    // passes 90 degrees, which lifts the maximum to the full radius of 10. The other quadrant
    // points are not on the arc, so the minimum y stays 7.07.
    BytesReader reader(
        Pairs("0 SECTION|2 ENTITIES|0 ARC|10 0|20 0|40 10|50 45|51 135|0 ENDSEC|0 EOF"));
    EXPECT_NEAR(reader.MinX(), -7.0710678, 1e-6);
    EXPECT_NEAR(reader.MaxX(), 7.0710678, 1e-6);
    EXPECT_NEAR(reader.MinY(), 7.0710678, 1e-6);
    EXPECT_EQ(reader.MaxY(), 10.0);
}

TEST(DxfReader, FigureFileKeepsItsLinesAndTheLastExtentsRecord)
{
    DxfFileReader reader(DxfFixture("figure_all_kinds.dxf"), 0, 0, 0);
    EXPECT_EQ(reader.SourceKind(), kxcomn::DXF_SOURCE_FIGURE);
    EXPECT_EQ(reader.LoadError(), L"");
    ASSERT_EQ(reader.FigureLines().size(), 31u);
    EXPECT_EQ(reader.FigureLines()[6], L"1 5 5 0");
    EXPECT_EQ(reader.MinX(), 0.0);
    EXPECT_EQ(reader.MaxX(), 100.0);
    EXPECT_EQ(reader.MaxY(), 50.0);
    EXPECT_TRUE(reader.Entities().IsEmpty());

    // Lines can also be handed over directly, without a file. The H record sets the extents, and a
    // line longer than 255 characters is cut to that length.
    const host::StringList lines{L"H 0 0 100 50", L"L 1", std::wstring(300, L'x')};
    DxfFileReader fromLines(lines, 0, 0);
    EXPECT_EQ(fromLines.SourceKind(), kxcomn::DXF_SOURCE_FIGURE);
    EXPECT_EQ(fromLines.MaxY(), 50.0);
    EXPECT_EQ(fromLines.FigureLines()[2].size(), 255u);
    // An empty list leaves the source kind at DXF and holds no figure lines.
    DxfFileReader none(host::StringList{}, 0, 0);
    EXPECT_EQ(none.SourceKind(), kxcomn::DXF_SOURCE_DXF);
    EXPECT_TRUE(none.FigureLines().empty());
}

// Fields are counted from 0, the record code itself, so in "5 1.5 2 3" field 1 is "1.5" and field
// 4 does not exist.
TEST(DxfReader, FieldsOfAFigureLine)
{
    struct Case {
        int k;
        const wchar_t* line;
        int result;
        const wchar_t* field;
    };
    // The doubled blank makes field 2 of "5 1  2 3" empty, and field 3 is then "3"; the "2" is
    // returned for neither. Code that reads figure lines by number depends on these results.
    const Case cases[] = {
        {1, L"5 1.5 2 3", 0, L"1.5"}, {3, L"5 1.5 2 3", 0, L"3"},
        {4, L"5 1.5 2 3", -1, L""},   {2, L"5 1  2 3", 0, L""},
        {3, L"5 1  2 3", 0, L"3"},    {7, L"8 0 0 0 0 0 0 AB CD", 0, L"AB"},
        {1, L"L", -1, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.k << " of '" << host::ToUtf8(c.line) << "'");
        // Starting from "old" shows that a failing call also clears the field and does not leave
        // the previous value in it.
        std::wstring field = L"old";
        EXPECT_EQ(DxfFileReader::GetRecordMember(c.k, c.line, field), c.result);
        EXPECT_EQ(field, c.field);
    }
}

// The extension in the given name does not matter: it is replaced in turn by .dxf, .kxf and .dwg,
// and the first file that exists is taken. A.dwg therefore reads A.dxf.
TEST(DxfReader, PartFileIsFoundByBaseNameAsDxfThenFigureThenDrawing)
{
    struct Case {
        const char* given;
        int kind;
        const char* resolved;
        std::size_t entities, lines;
        const wchar_t* error;
    };
    // When no file exists, as for d, the resolved path is still the last one tried, d.dwg, but the
    // kind stays DXF. The error text then tells this from c, whose .dwg exists but cannot be read.
    const Case cases[] = {
        {"A.dwg", kxcomn::DXF_SOURCE_DXF, "A.dxf", 3, 0, L""},
        {"b.dxf", kxcomn::DXF_SOURCE_FIGURE, "b.kxf", 0, 3, L""},
        {"c.kxf", kxcomn::DXF_SOURCE_DRAWING, "c.dwg", 0, 0, L"cannot be read"},
        {"d.dxf", kxcomn::DXF_SOURCE_DXF, "d.dwg", 0, 0, L"no part drawing"},
    };
    const std::wstring folder = DxfFixture("lookup") + L"/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        DxfFileReader reader(folder + host::FromUtf8(c.given), 1, 0, 0);
        EXPECT_EQ(reader.SourceKind(), c.kind);
        EXPECT_EQ(reader.ResolvedPath(), folder + host::FromUtf8(c.resolved));
        EXPECT_EQ(reader.Entities().GetCount(), c.entities);
        EXPECT_EQ(reader.FigureLines().size(), c.lines);
        EXPECT_NE(reader.LoadError().find(c.error), std::wstring::npos) << reader.LoadError();
    }
    // The DXF file wins over a figure file of the same name.
    DxfFileReader both(DxfFixture("part_all_kinds.kxf"), 0, 0, 0);  // beside part_all_kinds.dxf
    EXPECT_EQ(both.SourceKind(), kxcomn::DXF_SOURCE_DXF);
    EXPECT_EQ(both.Entities().GetCount(), 12u);
    // Without a "." the base is empty.
    DxfFileReader bare(folder + L"A", 0, 0, 0);
    // The folder is lost together with the name, since the base is everything before the dot.
    EXPECT_EQ(bare.ResolvedPath(), L".dwg");
}

// Each DXF or figure file the reader loads counts as one drawing-file read; a drawing it cannot
// read counts nothing.
TEST(DxfReader, EachDxfOrFigureFileLoadedCountsAsOneDrawingRead)
{
    const std::wstring folder = DxfFixture("lookup") + L"/";
    struct Case { const char* given; std::size_t reads; };
    const Case cases[] = {{"A.dwg", 1}, {"b.dxf", 1}, {"c.kxf", 0}, {"d.dxf", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.given);
        // The counter is shared by the whole process, so it is set back before each reader to
        // count that reader alone.
        host::dxf::ResetDrawingFileReads();
        DxfFileReader reader(folder + host::FromUtf8(c.given), 1, 0, 0);
        EXPECT_EQ(host::dxf::DrawingFileReads(), c.reads);
    }
}

// A dot in a folder's name is no extension: the same parts, copied under folders named like a
// version and a temporary folder, are found as in the fixture folder.
TEST(DxfReader, PartFileLookUpIgnoresDotsInFolderNames)
{
    namespace fs = std::filesystem;
    // Both folder names contain a dot, and one also has a blank and characters outside ASCII, so
    // the path conversion is tested as well.
    const fs::path folder = fs::path(KX_TEST_OUTPUT_DIR) / "parts v1.2 部品" / "tmp.X1b2";
    // Copying onto files left by an earlier run would fail, because fs::copy does not overwrite
    // unless told to.
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy(fs::path(KX_TEST_DATA_DIR) / "dxf" / "lookup", folder);
    const std::wstring base = host::PathToText(folder) + L"/";
    struct Case { const wchar_t* given; int kind; std::wstring resolved; };
    const Case cases[] = {
        {L"A.dwg", kxcomn::DXF_SOURCE_DXF, base + L"A.dxf"},
        {L"b.dxf", kxcomn::DXF_SOURCE_FIGURE, base + L"b.kxf"},
        {L"c.kxf", kxcomn::DXF_SOURCE_DRAWING, base + L"c.dwg"},
        {L"A", kxcomn::DXF_SOURCE_DXF, L".dwg"},  // a name without a dot has no base
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.given));
        DxfFileReader reader(base + c.given, 0, 0, 0);
        EXPECT_EQ(reader.SourceKind(), c.kind);
        // For "A" the last dot in the path belongs to the folder "tmp.X1b2". Taking it for an
        // extension would give a path ending in "tmp.dwg" instead of a bare ".dwg".
        EXPECT_EQ(reader.ResolvedPath(), c.resolved);
    }
}

TEST(DxfReader, InsertStackRefusesABlockAlreadyBeingExpandedAndComposesPlacements)
{
    DxfFileReader reader(DxfFixture("part_all_kinds.dxf"), 0, 0, 0);
    CInsert outer;
    outer.blockName = L"OUTER";
    outer.x = 50;
    const auto& nested = static_cast<const CInsert&>(*reader.FindBlock(L"OUTER")->GetAt(0));
    // Inserts are pushed from the outside in, because each placement is applied inside the one
    // below it on the stack.
    ASSERT_TRUE(reader.PushInsert(outer));
    ASSERT_TRUE(reader.PushInsert(nested));
    // OUTER is still on the stack under INNER. The refused push adds nothing, so the two pops
    // below are enough to empty it.
    EXPECT_FALSE(reader.PushInsert(outer));
    // INNER's (11, 0): base (1, 0) off, scaled 2, turned 90 degrees, at (5, 5), then at (50, 0).
    double x = 11, y = 0;
    // Step by step: (11, 0) less the base is (10, 0), scaled (20, 0), turned (0, 20), moved (5,
    // 25) and finally (55, 25).
    reader.InsertTransform().Apply(x, y);
    EXPECT_NEAR(x, 55, 1e-9);
    EXPECT_NEAR(y, 25, 1e-9);
    reader.PopInsert();
    reader.PopInsert();
    EXPECT_TRUE(reader.InsertStack().empty());
    // With the stack empty, points pass through unchanged again.
    EXPECT_TRUE(reader.InsertTransform().IsIdentity());
}

// Counts the inserts the stack lets through when every insert of the records is expanded.
std::size_t ExpandAll(DxfFileReader& reader, const CTable<CEnt>& records)
{
    std::size_t count = 0;
    for (const auto& r : records) {
        if (r->type != DXF_INSERT)
            continue;
        const auto& insert = static_cast<const CInsert&>(*r);
        const CBlock* block = reader.FindBlock(insert.blockName);
        // An unknown block or a refused push is skipped without a pop; popping there would remove
        // the insert of the level above.
        if (block == nullptr || !reader.PushInsert(insert))
            continue;
        // Counts this insert and everything expanded below it. The pop follows only after the
        // nested records, so the block stays marked as open while they are walked.
        count += 1 + ExpandAll(reader, *block);
        reader.PopInsert();
    }
    return count;
}

TEST(DxfReader, BlocksInsertingEachOtherManyTimesStopAtTheBudget)
{
    // B0 inserts B1 twice, B1 inserts B2 twice ... 2^18 expansions in all without a limit.
    std::string compact = "0 SECTION|2 BLOCKS";
    // The last block, B17, names a B18 that does not exist, so the chain ends there. Each level
    // doubles the inserts of the one above, though no block contains itself and the check for open
    // blocks never applies.
    for (int i = 0; i < 18; ++i) {
        compact += "|0 BLOCK|2 B" + std::to_string(i) + "|0 INSERT|2 B" + std::to_string(i + 1) +
                   "|0 INSERT|2 B" + std::to_string(i + 1) + "|0 ENDBLK";
    }
    compact += "|0 ENDSEC|0 SECTION|2 ENTITIES|0 INSERT|2 B0|0 ENDSEC|0 EOF";
    BytesReader reader(Pairs(compact));
    ASSERT_EQ(reader.Blocks().GetCount(), 18u);
    reader.ResetInsertBudget();
    // The count stops exactly at the limit, so it is the budget that ends the walk and not the
    // nesting.
    EXPECT_EQ(ExpandAll(reader, reader.Entities()), DxfFileReader::kMaxInsertExpansions);
    // The budget is not given back when inserts are popped: a second walk expands nothing until it
    // is reset.
    EXPECT_EQ(ExpandAll(reader, reader.Entities()), 0u);
    reader.ResetInsertBudget();
    EXPECT_EQ(ExpandAll(reader, reader.Entities()), DxfFileReader::kMaxInsertExpansions);
}

}  // namespace
}  // namespace kxcomn_test
