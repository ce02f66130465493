// The import's DXF rewrite over small host-written AC1018 drawings, one table of fixtures: the
// CEQ file and the drawing are made per case (the drawing written by our host from a small R12
// text, its seed set where the case needs it), rewritten, checked as text and read back.
#include "AddIn/KXCeq/import/import_dxf_rewrite.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/symbol_table.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>

using namespace kxceq;
using kxceq_test::CeqFixture;
using kxceq_test::WriteCp932;
namespace fs = std::filesystem;

namespace import_dxf_cases {

// Binary mode keeps the bytes and line ends as written, which the searches for text between \n
// rely on. A file that cannot be opened gives an empty string.
std::string FileText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Splits at \n; a final \n adds no empty entry. In a DXF the even entries are therefore group
// codes and the odd ones their values, which the loops that step by two depend on.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// One piece of a case: its CEQ entry and its block and reference in the drawing.
struct Piece {
    std::string id;                        // 20 characters, "D..." or "P..."
    std::string kind = "3", sub2 = "1";    // a straight duct unless told
    std::string placement = "0,0,3000";    // CEQ placement
    // The directions at the two ends and the points they belong to: by default a level piece
    // running 1000 along +x at height 3000.
    std::string start = "1,0,0", end = "1,0,0";
    std::string point1 = "0,0,3000", point2 = "1000,0,3000";
    double x = 0, y = 0;                   // the DXF reference's position
    // Empty means that the reference has no " 50" at all, which the rewrite treats differently
    // from a given angle for some kinds.
    std::optional<double> rotation;        // the DXF reference's " 50"
    bool linked = false;                   // the reference carries KX_LINK already
    std::string layer = "0";
    std::optional<int> colour;
    bool inDrawing = true;
    std::string size = "25,34.0";           // a pipe's size line
    std::string use = "排気";
    bool styledLine = false;  // its block's line on a layer of its own, CONTINUOUS, colour 3
    bool nestsU3 = false;     // its block holds a reference of *U3
    bool nestedPoints = false;  // that reference carries a "1070" run of "1040" values
    // Written as they stand after the link, so an application name (1001) must come before its own
    // strings (1000).
    std::vector<std::pair<int, std::string>> records;  // more extended data of the reference
};

std::wstring CeqText(const std::vector<Piece>& pieces)
{
    std::wstring text = L"CEQ-FILE CASE\n";
    for (const Piece& p : pieces) {
        std::map<int, std::string> lines{{5, p.kind},         {6, p.sub2},   {7, "WA=400"},
                                         {8, "HA=300"},       {27, p.placement},
                                         {28, p.point1},      {29, p.point2}, {32, p.start},
                                         {33, p.end},         {34, p.use}};
        if (p.id.starts_with("P"))
            lines = {{5, p.kind},    {6, "01"},      {7, "01"},      {10, p.size},
                     {28, p.placement}, {29, p.point1}, {30, p.point2}, {35, "給水"}};
        text += host::FromUtf8(p.id) + L"\n";
        for (int n = 2; n <= 38; ++n)
            text += (lines.count(n) ? host::FromUtf8(lines[n]) : L"0") + L"\n";
    }
    return text;
}

std::string Pair(int code, const std::string& value)
{
    return std::to_string(code) + "\n" + value + "\n";
}

// The drawing as a small R12 text: a block with one line per piece (and *U3 when asked), a
// reference of each; the APPID table lists apps.
std::string R12Text(const std::vector<Piece>& pieces, bool anonymous,
                    const std::vector<std::string>& apps)
{
    std::string t = Pair(0, "SECTION") + Pair(2, "HEADER") + Pair(9, "$ACADVER") +
                    Pair(1, "AC1009") + Pair(9, "$DWGCODEPAGE") + Pair(3, "ANSI_932") +
                    Pair(0, "ENDSEC");
    t += Pair(0, "SECTION") + Pair(2, "TABLES") + Pair(0, "TABLE") + Pair(2, "APPID") +
         Pair(70, std::to_string(apps.size()));
    for (const std::string& app : apps)
        t += Pair(0, "APPID") + Pair(2, app) + Pair(70, "0");
    t += Pair(0, "ENDTAB") + Pair(0, "ENDSEC");
    t += Pair(0, "SECTION") + Pair(2, "BLOCKS");
    // Appends one BLOCK with its line to t. p is null for *U3, which has no piece behind it and
    // gets the plain line, so each use of p is guarded.
    auto block = [&](const std::string& name, int flags, const Piece* p) {
        t += Pair(0, "BLOCK") + Pair(8, "0") + Pair(2, name) + Pair(70, std::to_string(flags)) +
             Pair(10, "0.0") + Pair(20, "0.0") + Pair(30, "0.0") + Pair(3, name) +
             Pair(0, "LINE") + Pair(8, p && p->styledLine ? "L1" : "0");
        if (p && p->styledLine)
            t += Pair(6, "CONTINUOUS") + Pair(62, "3");
        t += Pair(10, "0") + Pair(20, "0") + Pair(30, "0.0") + Pair(11, "1000") + Pair(21, "0") +
             Pair(31, "0.0");
        if (p && p->nestsU3)
            t += Pair(0, "INSERT") + Pair(8, "0") + Pair(2, "*U3") + Pair(10, "7") +
                 Pair(20, "8") + Pair(30, "9");
        // Extended data belongs to the entity written last, here the nested reference. The run
        // holds the pair 100 and 0 and then the single value 50, so a case can tell values that
        // are turned from values that are only copied.
        if (p && p->nestedPoints)
            t += Pair(1001, "KX_LINK") + Pair(1000, "0|RUN|") + Pair(1070, "2") +
                 Pair(1040, "100") + Pair(1040, "0") + Pair(1040, "50");
        t += Pair(0, "ENDBLK") + Pair(8, "0");
    };
    // *U3 comes first so that it is defined before a piece's block refers to it. Flag 1 marks the
    // block as anonymous.
    if (anonymous)
        block("*U3", 1, nullptr);
    for (const Piece& p : pieces)
        if (p.inDrawing)
            block(p.id, 0, &p);
    t += Pair(0, "ENDSEC") + Pair(0, "SECTION") + Pair(2, "ENTITIES");
    for (const Piece& p : pieces) {
        if (!p.inDrawing)
            continue;
        t += Pair(0, "INSERT") + Pair(8, p.layer);
        if (p.colour)
            t += Pair(62, std::to_string(*p.colour));
        t += Pair(2, p.id) + Pair(10, std::to_string(p.x)) + Pair(20, std::to_string(p.y)) +
             Pair(30, "0.0");
        if (p.rotation)
            t += Pair(50, std::to_string(*p.rotation));
        // Extended data closes an entity, so it comes after position and rotation, and the extra
        // records follow it. The first letter of the id decides between a pipe link and a duct
        // link.
        if (p.linked)
            t += Pair(1001, "KX_LINK") + Pair(1000, p.id.starts_with("P") ? "1|PIPE|OLD|" : "2|DUCT|OLD|");
        for (const auto& [code, value] : p.records)
            t += Pair(code, value);
    }
    if (anonymous)
        t += Pair(0, "INSERT") + Pair(8, "0") + Pair(2, "*U3") + Pair(10, "5") + Pair(20, "5") +
             Pair(30, "0.0");
    t += Pair(0, "ENDSEC") + Pair(0, "EOF");
    auto bytes = host::Encode(host::FromUtf8(t), host::TextEncoding::Cp932);
    return bytes ? bytes.value() : std::string();
}

std::string DuctId(int n)
{
    std::string digits = std::to_string(n);
    return "D" + std::string(19 - digits.size(), '0') + digits;
}

std::vector<Piece> Straights(int count)
{
    std::vector<Piece> pieces;
    for (int n = 1; n <= count; ++n) {
        Piece p;
        p.id = DuctId(n);
        pieces.push_back(p);
    }
    return pieces;
}

// The APPID records of a text: name and handle, in file order.
std::vector<std::pair<std::string, std::string>> AppRecords(const std::vector<std::string>& lines)
{
    // Walks the code and value pairs and remembers the last handle seen. The start of an APPID
    // clears it, so a name without a handle is not paired with the handle of the record before.
    // The KX_ prefix leaves out the table head and other applications.
    std::vector<std::pair<std::string, std::string>> records;
    std::string handle;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        if (lines[i] == "  0" && lines[i + 1] == "APPID")
            handle.clear();
        else if (lines[i] == "  5")
            handle = lines[i + 1];
        else if (lines[i] == "  2" && lines[i + 1].starts_with("KX_") && !handle.empty())
            records.emplace_back(lines[i + 1], handle);
    }
    return records;
}

// The value of the group code in the reference of block in the ENTITIES section (nullopt when
// the reference has no such group).
std::optional<std::string> ValueAfter(const std::vector<std::string>& lines,
                                      const std::string& block, const std::string& code)
{
    // The ENTITIES line is a value, so the search moves one line at a time until code and block
    // name stand together; from there it goes in pairs to the next 0 code. Only the first
    // reference of the block is looked at, and only the groups after its name. Without the section
    // the loop does not run.
    const auto entities = std::find(lines.begin(), lines.end(), "ENTITIES");
    for (std::size_t i = entities - lines.begin(); i + 1 < lines.size(); ++i) {
        if (lines[i] != "  2" || lines[i + 1] != block)
            continue;
        for (std::size_t j = i + 2; j + 1 < lines.size() && lines[j] != "  0"; j += 2)
            if (lines[j] == code)
                return lines[j + 1];
        return std::nullopt;
    }
    return std::nullopt;
}

// Steps on by one character after a hit, so matches may share a character: \n5\n is found twice in
// \n5\n5\n, the middle line end serving both. A \n on each side of a search text makes it match
// whole lines only.
std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class ImportDxfCases : public CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        // The transcript is one object for the whole process, and the test of the damaged drawing
        // counts its message boxes exactly.
        host::Transcript::Get().Clear();
    }
    // The host-written drawing of the case, its seed replaced when given.
    fs::path Drawing(const std::vector<Piece>& pieces, bool anonymous,
                     const std::vector<std::string>& apps, const std::string& seed)
    {
        // The R12 text gives no handles. Reading it and writing it again as AC1018 leaves that to
        // the host, so the rewrite starts from a drawing with handles and a seed.
        auto read = host::dxf::ReadText(R12Text(pieces, anonymous, apps), L"case.dxf");
        EXPECT_TRUE(read) << (read ? "" : host::ToUtf8(read.error().message));
        if (anonymous)
            MarkAnonymousBlock(read.value().db);
        host::dxf::WriteOptions options;
        options.version = L"AC1018";
        const fs::path file = root / "case.dxf";
        EXPECT_TRUE(host::dxf::Write(read.value().db, file, options));
        if (!seed.empty()) {
            std::vector<std::string> lines = Lines(FileText(file));
            // The value stands two lines after the variable name, with its group code between
            // them. The lines go back in binary mode with the \n they were split at, so nothing
            // but the seed changes.
            for (std::size_t i = 0; i + 2 < lines.size(); ++i)
                if (lines[i] == "$HANDSEED")
                    lines[i + 2] = seed;
            std::ofstream out(file, std::ios::binary | std::ios::trunc);
            for (const std::string& line : lines)
                out << line << '\n';
        }
        return file;
    }
    // *U3 carries the element code of an earlier import on its block record.
    static void MarkAnonymousBlock(host::Database& db)
    {
        ASSERT_EQ(host::RegisterApp(db, L"KX_ELEMENT"), host::Status::Ok);
        auto table = host::OpenForRead<host::BlockTable>(db.BlockTableId());
        ASSERT_TRUE(table);
        for (host::ObjectId id : table->Records()) {
            auto record = host::OpenForWrite<host::BlockRecord>(id);
            if (record && record->Name().starts_with(L"*U"))
                record->SetXData(host::CodedList{{1001, std::wstring(L"KX_ELEMENT")},
                                                 {1000, std::wstring(L"RTM-3")}});
        }
    }
    // The CEQ file is made from pieces, which need not be the list the drawing was made from; that
    // is how a test gets a CEQ file without elements for a good drawing.
    int Rewrite(const std::vector<Piece>& pieces, const fs::path& drawing)
    {
        WriteCp932(root / "case.ceq", CeqText(pieces));
        return RewriteImportDxf(state, host::PathToText(drawing), host::PathToText(root / "case.ceq"));
    }
};

TEST_F(ImportDxfCases, EachFixtureRewritesAsItsCaseSays)
{
    using Check = std::function<void(const std::string& out, const std::vector<std::string>& lines)>;
    struct Case {
        const char* what;
        std::vector<Piece> pieces;
        bool anonymous = false;
        std::vector<std::string> apps;
        std::string seed;
        Check check;
    };
    Piece turned;  // a round elbow turning from -x: the insert rotation is 2 pi
    turned.id = DuctId(1);
    turned.kind = "15";
    turned.sub2 = "3";
    turned.start = "-1,0,0";
    turned.end = "0,1,0";
    Piece kept;  // a kept-position kind: its reference stays where the DXF put it in y
    kept.id = DuctId(1);
    kept.sub2 = "2";
    kept.placement = "100,200,3000";
    kept.x = 500;
    kept.y = 700;
    // The positions are those of kept, so the kind decides alone: y becomes 700.0 for kept, in the
    // drawing's spelling, and 200 for this one, in the CEQ's.
    Piece moved = kept;
    moved.kind = "1";
    moved.sub2 = "1";
    moved.start = "1,0,0";
    moved.end = "0,1,0";
    Piece linked;
    linked.id = DuctId(1);
    linked.linked = true;
    linked.layer = "OWN";
    linked.colour = 5;
    linked.rotation = 30;
    Piece linkedPair[] = {linked, linked};
    linkedPair[1].id = DuctId(2);
    Piece sized = linked;  // an elbow whose records take the CEQ's sizes through the shape table
    sized.kind = "1";
    sized.start = "1,0,0";
    sized.end = "0,1,0";
    sized.records = {{1001, "KX_ATTR"}, {1000, "SNAM|エルボ|1|1|2|1|"}, {1001, "KX_DUCTPARA"},
                     {1000, "W1:100"}, {1000, "H1:100"}, {1000, "VsNo:1"}};
    // S401 stands before and after $P01 with the same text, so counting both forms shows that the
    // changes stop at $P01. S120 goes from 20 to the 25 of the size line.
    Piece pipe;
    pipe.id = "P0000000000000000001";
    pipe.kind = "A10";
    pipe.linked = true;
    pipe.placement = pipe.point1 = "0,0,1500";
    pipe.point2 = "1000,0,1500";
    pipe.records = {{1001, "KX_ATTR"},         {1000, "S120|20|1|1|7|1|"},
                    {1000, "S401|0|6|1|9|1|"}, {1000, "$P01|1|6|0|99|0|"},
                    {1000, "S401|0|6|1|9|1|"}};
    Piece standing = kept;  // kept kind turned by its CEQ ends
    standing.placement = "0,0,3000";
    standing.x = standing.y = 0;
    standing.start = standing.end = "0,1,0";
    standing.point2 = "0,1000,3000";
    Piece standingTurned = standing;
    standingTurned.rotation = 10;
    Piece styled;  // an unknown use: the use table's fallback layer and colour
    styled.id = DuctId(1);
    styled.use = "未知の用途";
    styled.styledLine = true;
    styled.nestsU3 = true;
    // Off the origin and equal to the reference's own position, so the nested reference has to
    // land at -100,-50 and cannot be confused with the 7,8,9 it was written with.
    styled.placement = styled.point1 = "100,50,3000";
    styled.point2 = "1100,50,3000";
    styled.x = 100;
    styled.y = 50;
    Piece upward = styled;  // a kept-position duct along +y: turned a quarter
    upward.sub2 = "2";
    upward.use = "排気";
    upward.styledLine = false;
    upward.nestedPoints = true;
    upward.start = upward.end = "0,1,0";
    upward.point2 = "100,1050,3000";

    const Case cases[] = {
        {"an APPID table with all four applications gets no record",
         Straights(1), false, {"KX_ELEMENT", "KX_LINK", "KX_ATTR", "KX_DUCTPARA"}, "",
         [](const std::string&, const std::vector<std::string>& lines) {
             EXPECT_EQ(AppRecords(lines).size(), 4u);
         }},
        {"with KX_LINK only: three records with consecutive handles", Straights(1), false,
         {"KX_LINK"}, "",
         [](const std::string&, const std::vector<std::string>& lines) {
             const auto records = AppRecords(lines);
             ASSERT_EQ(records.size(), 4u);
             EXPECT_EQ(records[1].first, "KX_ELEMENT");
             EXPECT_EQ(records[2].first, "KX_ATTR");
             EXPECT_EQ(records[3].first, "KX_DUCTPARA");
             const auto h = [&](int i) { return std::stoull(records[i].second, nullptr, 16); };
             EXPECT_EQ(h(2), h(1) + 1);
             EXPECT_EQ(h(3), h(2) + 1);
             for (const auto& record : records)  // lower-case hex, no leading zeros
                 EXPECT_EQ(record.second.find_first_of("ABCDEF"), std::string::npos);
         }},
        {"12 elements renumber *U3 to *U15 and RTM-3 to RTM-15", Straights(12), true,
         {"KX_LINK"}, "",
         [](const std::string& out, const std::vector<std::string>&) {
             // The elements take *U1 to *U12, so the block already called *U3 moves on by twelve.
             // If it kept its number it would share it with the third element and add its own
             // lines to the four counted here.
             EXPECT_EQ(Count(out, "\n*U3\n"), 4u);   // now the third element's block
             EXPECT_EQ(Count(out, "\n*U15\n"), 4u);  // BLOCK_RECORD, BLOCKS twice, ENTITIES
             EXPECT_EQ(Count(out, "\nRTM-15\n"), 1u);
             EXPECT_EQ(Count(out, "\nRTM-3\n"), 1u);  // the element numbered 4
             EXPECT_EQ(Count(out, "\n*U12\n"), 4u);   // the last element's block and reference
         }},
        {"seed 2A5 and 7 handles: 2ac patched in place", {Straights(2)}, false, {"KX_LINK"},
         "2A5",
         [this](const std::string& out, const std::vector<std::string>& lines) {
             // Three application records and two points for each of the two ducts take seven
             // handles, 2a5 to 2ab, and leave the seed at 2ac. That is as long as 2A5, so it fits
             // over the old value in casebak.dxf, which then remains as the output.
             EXPECT_EQ(host::NormalizePath(state.currentDxfPath).filename(), "casebak.dxf");
             EXPECT_FALSE(fs::exists(root / "case.dxf"));
             const auto seed = std::find(lines.begin(), lines.end(), "$HANDSEED");
             ASSERT_LT(seed + 2, lines.end());
             EXPECT_EQ(*(seed + 2), "2ac");
             EXPECT_EQ(Count(out, "\n2ab\n"), 1u);  // the last handle given
         }},
        {"seed FFFF and 3 handles: 10002 through a second copy", {linked}, false, {"KX_LINK"},
         "FFFF",
         [this](const std::string& out, const std::vector<std::string>& lines) {
             // A linked piece gets no points, so only the three application records take handles:
             // ffff, 10000 and 10001. The new seed 10002 has five digits where FFFF has four and
             // does not fit over it; the second copy puts the result back under the drawing's
             // first name.
             EXPECT_EQ(host::NormalizePath(state.currentDxfPath), root / "case.dxf");
             EXPECT_FALSE(fs::exists(root / "casebak.dxf"));
             const auto seed = std::find(lines.begin(), lines.end(), "$HANDSEED");
             ASSERT_LT(seed + 3, lines.end());
             EXPECT_EQ(*(seed + 2), "10002");
             // The next header variable still starts here, so the longer seed has not run over the
             // line after it.
             EXPECT_EQ(*(seed + 3), "  9");
             EXPECT_EQ(Count(out, "\n10001\n"), 1u);
         }},
        {"rotation 2 pi: \" 50\" \"0.0\"", {turned}, false, {}, "",
         [](const std::string&, const std::vector<std::string>& lines) {
             // A full turn is not 0 in the record, so the group is written, with the angle brought
             // back to 0.0. A rotation of exactly 0 writes no group, as the next case shows.
             EXPECT_EQ(ValueAfter(lines, "*U1", " 50"), "0.0");
         }},
        {"rotation 0: no \" 50\"", Straights(1), false, {}, "",
         [](const std::string&, const std::vector<std::string>& lines) {
             EXPECT_EQ(ValueAfter(lines, "*U1", " 50"), std::nullopt);
             EXPECT_EQ(ValueAfter(lines, "*U1", " 10"), "0");  // the CEQ placement
         }},
        {"references already carrying KX_LINK keep layer, colour and rotation",
         {linkedPair[0], linkedPair[1]}, false, {"KX_LINK"}, "",
         [](const std::string& out, const std::vector<std::string>& lines) {
             EXPECT_EQ(Count(out, "\n  8\nOWN\n"), 2u);
             EXPECT_EQ(Count(out, "\n 62\n5\n"), 2u);
             EXPECT_EQ(Count(out, "\n 50\n30.0\n"), 2u);
             EXPECT_EQ(Count(out, "_KX_CONNECT"), 0u);  // their blocks get no points
             EXPECT_EQ(ValueAfter(lines, "*U2", " 50"), "30.0");
         }},
        {"a seed past 32 bits is read and patched whole", Straights(1), false, {"KX_LINK"},
         "1FFFFFFFF",
         [](const std::string& out, const std::vector<std::string>& lines) {
             const auto seed = std::find(lines.begin(), lines.end(), "$HANDSEED");
             ASSERT_LT(seed + 2, lines.end());
             // Three application records and two points make five handles: 1ffffffff + 5 =
             // 200000004. The seed itself is the first handle given and 200000003 the last; a
             // 32-bit number would have lost the leading digit.
             EXPECT_EQ(*(seed + 2), "200000004");
             EXPECT_EQ(Count(out, "\n1ffffffff\n"), 1u);
             EXPECT_EQ(Count(out, "\n200000003\n"), 1u);
         }},
        {"a seed below the handles in use gives none of them again", Straights(2), false,
         {"KX_LINK"}, "1",
         [](const std::string&, const std::vector<std::string>& lines) {
             const auto seed = std::find(lines.begin(), lines.end(), "$HANDSEED");
             ASSERT_LT(seed + 2, lines.end());
             // Counting from 1 would hit handles the drawing already uses, so the new ones have to
             // start above them. The check for repeated handles in the loop below covers the rest.
             EXPECT_GT(std::stoull(*(seed + 2), nullptr, 16), 0x20u);
         }},
        {"a duct reference with records takes the CEQ's sizes", {sized}, false,
         {"KX_LINK", "KX_ATTR", "KX_DUCTPARA"}, "",
         [](const std::string& out, const std::vector<std::string>&) {
             // WA=400 and HA=300 of the CEQ replace the two values of 100 and are written with six
             // decimals. VsNo is not a size and stays, as does the rotation of a reference that
             // was linked before.
             EXPECT_EQ(Count(out, "\nW1:400.000000\n"), 1u);
             EXPECT_EQ(Count(out, "\nH1:300.000000\n"), 1u);
             EXPECT_EQ(Count(out, "\nVsNo:1\n"), 1u);
             EXPECT_EQ(Count(out, "\n 50\n30.0\n"), 1u);
         }},
        {"a pipe reference with records takes its size and height up to $P01", {pipe}, false,
         {"KX_LINK", "KX_ATTR"}, "",
         [this](const std::string& out, const std::vector<std::string>&) {
             EXPECT_EQ(Count(out, "\nS120|25|1|1|7|1|\n"), 1u);
             const std::string height = host::ToUtf8(state.importList.Head()->elevationText);
             EXPECT_EQ(Count(out, "\nS401|" + height + "|6|1|9|1|\n"), 1u);
             EXPECT_EQ(Count(out, "\nS401|0|6|1|9|1|\n"), 1u);  // after $P01: as it was
             EXPECT_EQ(Count(out, "\n1|PIPE|OLD|\n"), 1u);
         }},
        {"a kept-position kind without \" 50\" gets no rotation", {standing}, false, {}, "",
         [this](const std::string&, const std::vector<std::string>& lines) {
             // The record does have a rotation, so the group is absent because of the rule for
             // this kind and not because the angle is 0. The next case differs only in having a "
             // 50".
             EXPECT_NE(state.importList.Head()->insertRotation, 0.0);
             EXPECT_EQ(ValueAfter(lines, "*U1", " 50"), std::nullopt);
         }},
        {"with a \" 50\" it gets the CEQ's rotation", {standingTurned}, false, {}, "",
         [this](const std::string&, const std::vector<std::string>& lines) {
             const double degrees = state.importList.Head()->insertRotation * 180.0 / 3.141592653589793;
             EXPECT_NEAR(std::stod(ValueAfter(lines, "*U1", " 50").value_or("-1")), degrees, 1e-6);
         }},
        {"the CEQ's layer and colour; a nested reference placed against the piece", {styled},
         true, {}, "",
         [](const std::string& out, const std::vector<std::string>&) {
             // The reference and the block's line: the piece's layer and colour, the linetype
             // written Continuous (the reference had none; the line's was CONTINUOUS).
             EXPECT_EQ(Count(out, "\n  8\nAD-PA\n  6\nContinuous\n 62\n   131\n"), 2u);
             EXPECT_EQ(Count(out, "\n  8\nL1\n"), 0u);
             // The reference of *U3 inside the element block: renumbered, at minus the placement.
             EXPECT_EQ(Count(out, "\n  2\n*U4\n 10\n-100.0\n 20\n-50.0\n 30\n0.0\n"), 1u);
         }},
        {"a nested reference's point run turned into the piece's frame", {upward}, true,
         {"KX_LINK"}, "",
         [this](const std::string& out, const std::vector<std::string>&) {
             ASSERT_NEAR(state.importList.Head()->insertRotation, 3.141592653589793 / 2, 1e-12);
             // (100, 0) turned by the quarter; the single value after the pair is copied.
             EXPECT_EQ(Count(out, "\n1040\n0.0\n1040\n100.0\n1040\n50.0\n"), 1u) << out;
         }},
        {"a kept-position kind keeps the DXF's y", {kept}, false, {}, "",
         [](const std::string&, const std::vector<std::string>& lines) {
             EXPECT_EQ(ValueAfter(lines, "*U1", " 20"), "700.0");
         }},
        {"another kind takes the CEQ placement", {moved}, false, {}, "",
         [](const std::string&, const std::vector<std::string>& lines) {
             EXPECT_EQ(ValueAfter(lines, "*U1", " 20"), "200");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The output may have either name, so both are removed; a file left by the case before
        // could otherwise be checked in place of a new one.
        fs::remove_all(root / "case.dxf");
        fs::remove_all(root / "casebak.dxf");
        // The checks read importList.Head() and currentDxfPath, so a case must not find the
        // records or the path of the one before.
        ResetExchangeState(state);
        const fs::path drawing = Drawing(c.pieces, c.anonymous, c.apps, c.seed);
        ASSERT_EQ(Rewrite(c.pieces, drawing), 0);
        const fs::path out = host::NormalizePath(state.currentDxfPath);
        const std::string text = FileText(out);
        c.check(text, Lines(text));
        std::map<std::string, int> handles;
        const std::vector<std::string> all = Lines(text);
        // Goes in pairs so that a value such as 5 is not taken for a code. A handle stands under
        // code 5, or under 105 for a dimension style, and may appear there once in the whole
        // drawing.
        for (std::size_t i = 0; i + 1 < all.size(); i += 2)
            if (all[i] == "  5" || all[i] == "105")
                EXPECT_EQ(++handles[all[i + 1]], 1) << "handle " << all[i + 1] << " twice";
        // The rewrite edits the drawing as text, so the host reads the result once more, and even
        // a warning counts as a failure.
        auto reread = host::dxf::Read(out);
        ASSERT_TRUE(reread) << host::ToUtf8(reread.error().message);
        EXPECT_EQ(host::dxf::ReadWarningsLine(reread.value().warnings), L"");
    }
}

TEST_F(ImportDxfCases, NoElementFailsAndWritesNothingAndAMissingBlockIsSkippedAndCounted)
{
    const fs::path drawing = Drawing(Straights(1), false, {}, "");
    const std::string before = FileText(drawing);
    ASSERT_EQ(Rewrite({}, drawing), -1);  // a CEQ file without elements is refused
    EXPECT_FALSE(fs::exists(root / "casebak.dxf"));
    EXPECT_EQ(FileText(drawing), before);

    std::vector<Piece> pieces = Straights(2);
    pieces[1].inDrawing = false;
    // The second element has no block, yet the result is 0: it is counted in importSkippedCount
    // and the others go on. The two _KX_CONNECT points found below belong to the first element.
    ASSERT_EQ(Rewrite(pieces, Drawing(pieces, false, {}, "")), 0);
    EXPECT_EQ(state.importSkippedCount, 1);
    EXPECT_EQ(Count(FileText(host::NormalizePath(state.currentDxfPath)), "_KX_CONNECT"), 2u);
}

TEST_F(ImportDxfCases, ADamagedDrawingIsNamedAndLeavesNothingBehind)
{
    const fs::path drawing = Drawing(Straights(2), false, {}, "");
    std::string text = FileText(drawing);
    text.resize(text.find("ENTITIES") + 120);  // cut inside the ENTITIES section
    // The temporary stream closes at the end of this statement, so the shortened file is complete
    // on disk before Rewrite opens it.
    std::ofstream(drawing, std::ios::binary | std::ios::trunc) << text;
    // Stands for the result of an earlier import. The copy is compared afterwards, since a failed
    // rewrite has to leave currentDxfPath as it was.
    const std::wstring before = state.currentDxfPath = L"earlier.dxf";

    EXPECT_EQ(Rewrite(Straights(2), drawing), -1);
    EXPECT_EQ(state.currentDxfPath, before);
    EXPECT_FALSE(fs::exists(root / "casebak.dxf"));
    EXPECT_EQ(FileText(drawing), text);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    // Exactly one message, and it names the drawing. SetUp emptied the transcript, so a box from
    // another test is not counted.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(host::PathToText(drawing)), std::wstring::npos);
    fs::remove(drawing);  // damaged on purpose: not a drawing the output audit should read
}

TEST_F(ImportDxfCases, OurReaderReportsAHandleGivenTwice)
{
    const fs::path drawing = Drawing(Straights(1), false, {"KX_LINK"}, "");
    ASSERT_EQ(Rewrite(Straights(1), drawing), 0);
    std::vector<std::string> lines = Lines(FileText(host::NormalizePath(state.currentDxfPath)));
    const auto records = AppRecords(lines);
    ASSERT_EQ(records.size(), 4u);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i] == "  5" && lines[i + 1] == records[2].second)
            lines[i + 1] = records[1].second;  // KX_ATTR takes KX_ELEMENT's handle
    std::string twice;
    for (const std::string& line : lines)
        twice += line + "\n";
    auto read = host::dxf::ReadText(twice, L"twice.dxf");
    // A repeated handle does not make the read fail; it only adds a warning. That is why the
    // fixture cases above ask for an empty warnings line and not just for a successful read.
    ASSERT_TRUE(read);
    EXPECT_NE(host::dxf::ReadWarningsLine(read.value().warnings).find(L"used twice"),
              std::wstring::npos);
}

}  // namespace import_dxf_cases
