// The CEQ file writer, the exchange DXF rewrite and a whole export of a drawing.
#include "AddIn/KXCeq/export/ceq_writer.h"
#include "AddIn/KXCeq/export/export_dxf_rewrite.h"
#include "AddIn/KXCeq/export/export_run.h"
#include "AddIn/KXCeq/tests/ceq_test_support.h"
#include "AddIn/KXCeq/tests/export_drawing_support.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

namespace kxceq_test {
namespace {

using kxceq::ExportElementRecord;

// Reads the raw bytes in binary mode, so that "\r\n" and "\n" stay distinct on every platform; the
// line end checks of the rewrite rest on this. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Goes through the host's text reader and so compares decoded text, not bytes. A failed read is
// recorded as a test failure and answered with empty text, so the caller goes on to its own
// checks.
std::wstring CeqText(const fs::path& path)
{
    auto text = host::ReadTextFile(path);
    EXPECT_TRUE(text) << path;
    return text ? text->text : std::wstring();
}

host::StringList CeqLines(const fs::path& path)
{
    return host::Split(CeqText(path), L"\r\n");
}

// Fills export records by hand and writes them with WriteCeqFile alone, without a drawing. A test
// sets up its records first, calls Write once and then looks lines up by entry and line number
// with At.
class CeqWriter : public CeqFixture {
protected:
    ExportElementRecord& Duct(const wchar_t* id, const wchar_t* code1, const wchar_t* code3)
    {
        auto& r = CurrentExport(kxceq::kDuctElement);
        r.elementId = id;
        r.kindCode = code1;
        r.subCode2 = code3;
        r.partName = L"給水";
        r.basePointText = L"1.0,2.0,3.0";
        return r;
    }
    ExportElementRecord& Pipe(const wchar_t* id, const wchar_t* code1)
    {
        auto& r = CurrentExport(kxceq::kPipeElement);
        r.elementId = id;
        r.kindCode = code1;
        r.subCode1 = L"1";
        r.subCode2 = L"1";
        r.partName = L"排水";
        r.basePointText = L"4.0,5.0,6.0";
        return r;
    }
    host::StringList Write()
    {
        // A fixed stamp makes the id line predictable: element id, "GP", then the stamp, as in
        // D00001GP202401311530.
        state.exportStamp = L"202401311530";
        EXPECT_EQ(kxceq::WriteCeqFile(state, host::PathToText(root / "out.ceq")), 0);
        return CeqLines(root / "out.ceq");
    }
    // Line n (from 1) of entry e (from 0), after the header.
    static const std::wstring& At(const host::StringList& lines, int e, int n)
    {
        return lines.at(static_cast<std::size_t>(1 + e * 38 + n - 1));
    }
};

// Writes a straight duct, a box, a straight pipe and an unclassified record, which together show
// how the line layout changes with the kind and its codes. The header's D2P1 counts two ducts and
// one pipe; the unclassified record is in neither count.
TEST_F(CeqWriter, HeaderEntriesAndTheLastLine)
{
    auto& d1 = Duct(L"D00001", L"3", L"1");
    d1.rotation = 30;
    d1.sizeLines = L"WA=400\nHA=200\n";
    d1.sizeLineCount = 2;
    d1.midpointText = L"5.0,0.0,3.0";
    // This end already names its neighbour after the coordinates and is written as it stands. The
    // next one has coordinates only and gets ",0" in the neighbour's place.
    d1.ports[0].pointText = L"0.0,0.0,3.0,P00001";
    d1.ports[1].pointText = L"10.0,0.0,3.0";
    d1.ports[0].connectedPortNumber = d1.ports[1].connectedPortNumber = 1;
    d1.s503 = L"150";
    Duct(L"D00002", L"7", L"3").ports[0].pointText = L"1,1,1";
    auto& p = Pipe(L"P00001", L"A10");
    p.sizeParameterText = L"25,SGP";
    p.midpointText = L"2.0,0.0,0.0";
    p.ports[0].pointText = L"0.0,0.0,0.0,D00001";
    p.ports[1].pointText = L"4.0,0.0,0.0";
    CurrentExport(-1);  // not classified: no entry
    const auto lines = Write();
    ASSERT_EQ(lines.size(), 1u + 3 * 38);
    EXPECT_EQ(lines[0], L"1,100,2.0,004,D2P1,out,NORDANE");
    const std::wstring text = CeqText(root / "out.ceq");
    EXPECT_TRUE(text.ends_with(L"\r\n0")) << "the last entry ends in 0 without a line end";

    // The straight duct.
    EXPECT_EQ(At(lines, 0, 1), L"D00001GP202401311530");
    EXPECT_EQ(At(lines, 0, 2), L"1");  // use code of 給水
    EXPECT_EQ(At(lines, 0, 5), L"3");
    EXPECT_EQ(At(lines, 0, 6), L"1");
    EXPECT_EQ(At(lines, 0, 7), L"WA=400");
    EXPECT_EQ(At(lines, 0, 8), L"HA=200");
    EXPECT_EQ(At(lines, 0, 9), L"0");
    EXPECT_EQ(At(lines, 0, 25), L"");
    EXPECT_EQ(At(lines, 0, 27), L"5.0,0.0,3.0");
    EXPECT_EQ(At(lines, 0, 28), L"0.0,0.0,3.0,P00001");
    EXPECT_EQ(At(lines, 0, 29), L"10.0,0.0,3.0,0");
    EXPECT_EQ(At(lines, 0, 30), L"0");
    // The rotation of 30 degrees as a direction: cosine 0.866025 and sine 0.5. The next line is
    // the same direction turned by a quarter, (-sine, cosine).
    EXPECT_EQ(At(lines, 0, 32), L"0.866025,0.5,0.0");
    EXPECT_EQ(At(lines, 0, 33), L"-0.5,0.866025,0.0");
    EXPECT_EQ(At(lines, 0, 34), L"W");
    // One number for each of four ends: the two ends written give their connectedPortNumber, here
    // 1, and the two not written give -1.
    EXPECT_EQ(At(lines, 0, 36), L"1,1,-1,-1");
    EXPECT_EQ(At(lines, 0, 37), L"150,0,0");
    EXPECT_EQ(At(lines, 0, 38), L"1");
    // The box: no end lines.
    for (int n = 28; n <= 31; ++n)
        EXPECT_EQ(At(lines, 1, n), L"0") << n;
    EXPECT_EQ(At(lines, 1, 36), L"-1,-1,-1,-1");
    // The straight pipe: the material size twice, fourteen "0".
    EXPECT_EQ(At(lines, 2, 1), L"P00001GP202401311530");
    EXPECT_EQ(At(lines, 2, 2), L"2");
    EXPECT_EQ(At(lines, 2, 5), L"A10");
    EXPECT_EQ(At(lines, 2, 10), L"25,SGP");
    EXPECT_EQ(At(lines, 2, 11), L"25,SGP");
    for (int n = 12; n <= 25; ++n)
        EXPECT_EQ(At(lines, 2, n), L"0") << n;
    EXPECT_EQ(At(lines, 2, 26), L"0");  // no vectors: the pipe's fallback
    // A pipe's midpoint and ends stand one line lower than a duct's: 28, 29 and 30 against 27, 28
    // and 29.
    EXPECT_EQ(At(lines, 2, 28), L"2.0,0.0,0.0");
    EXPECT_EQ(At(lines, 2, 29), L"0.0,0.0,0.0,D00001");
    EXPECT_EQ(At(lines, 2, 30), L"4.0,0.0,0.0,0");
    EXPECT_EQ(At(lines, 2, 35), L"D");
    EXPECT_EQ(At(lines, 2, 38), L"0");
}

TEST_F(CeqWriter, AChamberWritesEndsOneAndThree)
{
    auto& c = Duct(L"D00001", L"6", L"2");
    c.parameterLines = L"WA=430\n";
    c.parameterLineCount = 1;
    for (int i = 0; i < 4; ++i)
        c.ports[i].pointText = std::to_wstring(i) + L".0,0.0,0.0";
    const auto lines = Write();
    EXPECT_EQ(At(lines, 0, 7), L"WA=430");
    // No midpoint was set, so the line holds the base point that Duct gave the record.
    EXPECT_EQ(At(lines, 0, 27), L"1.0,2.0,3.0");
    EXPECT_EQ(At(lines, 0, 28), L"0.0,0.0,0.0,0");
    EXPECT_EQ(At(lines, 0, 29), L"2.0,0.0,0.0,0");
    EXPECT_EQ(At(lines, 0, 30), L"0");
    EXPECT_EQ(At(lines, 0, 31), L"0");
    // The connected port numbers were left alone and come out as 0 for the two written ends; -1
    // stays the mark of an end that is not written.
    EXPECT_EQ(At(lines, 0, 36), L"0,0,-1,-1");
}

TEST_F(CeqWriter, AMissingUseTableLeavesTheHeaderAndTheFirstId)
{
    Duct(L"D00001", L"3", L"1");
    Duct(L"D00002", L"3", L"1");
    fs::remove(root / "System/KXCeq/用途対応表(出力).csv");
    state.exportStamp = L"202401311530";
    EXPECT_EQ(kxceq::WriteCeqFile(state, host::PathToText(root / "out.ceq")), -1);
    EXPECT_EQ(CeqText(root / "out.ceq"), L"1,100,2.0,004,D2P0,out,NORDANE\r\nD00001GP202401311530\r\n");
    // A target whose folder does not exist gives -1 as well.
    EXPECT_EQ(kxceq::WriteCeqFile(state, host::PathToText(root / "no/such/folder/x.ceq")), -1);
}

// Sets up what the DXF rewrite needs: a source file, a record that ties a block name to an element
// id, and the stamp. The new block name is id + "GP" + stamp, the same text as the first line of
// the CEQ entry.
class ExportDxf : public CeqFixture {
protected:
    // A drawing of one duct (block *U..) with its record D00003, plus an unexported hatch-like
    // anonymous block, written as 2004 DXF as the export's source.
    void MakeSource()
    {
        kxcomn_test::RouteDrawingBuilder builder;
        ExportPart duct;
        duct.link = L"2|角ダクト|ダクト|";
        duct.attributes = {{L"SNAM", L"ダクト"}, {L"SBNM", L"給気ダクト"}};
        duct.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
        duct.at = {100, 100, 2500};
        const host::ObjectId id = PlaceExportPart(builder, duct);
        ExportPart loose;  // a reference without a link: its block keeps its name
        PlaceExportPart(builder, loose);
        auto reference = host::OpenForRead<host::BlockReference>(id);
        // The name is read back from the drawing because the host chooses it when the anonymous
        // block is made; the rewrite finds the block by this exact text.
        blockName = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->Name();
        source = root / "sourcebak.dxf";
        WriteAs2004(builder.Db(), source);
        auto& r = CurrentExport(kxceq::kDuctElement);
        r.blockName = blockName;
        r.elementId = L"D00003";
        state.exportSourcePath = host::PathToText(source);
        state.exportStamp = L"202401311530";
    }
    fs::path source;
    std::wstring blockName;
};

// Compares source and target line by line. The rewrite may change the line ends from "\n" to
// "\r\n", the block's name and its flags, but neither adds nor drops a line, so equal indices mean
// the same line.
TEST_F(ExportDxf, ExportedBlocksAreRenamedEverywhere)
{
    MakeSource();
    state.DxfOutVersion = 2;
    const fs::path target = root / "out.dxf";
    ASSERT_EQ(kxceq::WriteExportDxf(state, host::PathToText(target)), 0);
    const std::string before = Bytes(source), after = Bytes(target);
    const auto sourceLines = host::Split(CeqText(source), L"\n");
    const auto targetLines = host::Split(CeqText(target), L"\r\n");
    EXPECT_EQ(sourceLines.size(), targetLines.size());
    int renamed = 0;
    for (std::size_t i = 0; i < sourceLines.size() && i < targetLines.size(); ++i) {
        if (sourceLines[i] == blockName) {
            EXPECT_EQ(targetLines[i], L"D00003GP202401311530") << i;
            ++renamed;
            // Where a flags pair follows the name, its value must become 0: the block now has an
            // ordinary name and may no longer be marked as anonymous.
            if (targetLines[i + 1] == L" 70")
                EXPECT_EQ(targetLines[i + 2], L"     0") << "the flags line";
        } else if (sourceLines[i] != L"     1" && sourceLines[i] != L"1") {
            EXPECT_EQ(targetLines[i], sourceLines[i]) << i;
        }
    }
    EXPECT_EQ(renamed, 4) << "BLOCK_RECORD, BLOCK (2 and 3) and INSERT";
    EXPECT_NE(after.find("*U"), std::string::npos) << "the other anonymous block keeps its name";
    // The host reads the exchange DXF with the renamed block and its reference.
    auto read = host::dxf::Read(target);
    ASSERT_TRUE(read);
    auto table = read->db.OpenForRead<host::BlockTable>(read->db.BlockTableId());
    EXPECT_TRUE(table->Has(L"D00003GP202401311530"));
}

// A source of some MB goes to the file in pieces: a name on either side of a piece's end, or as
// the last line without its end, is renamed as anywhere else, and every other line is kept.
TEST_F(ExportDxf, ALargeSourceIsRenamedAcrossItsPieces)
{
    auto& r = CurrentExport(kxceq::kDuctElement);
    r.blockName = L"*U12";
    r.elementId = L"D00003";
    state.exportStamp = L"202401311530";
    state.DxfOutVersion = 2;
    const std::string filler(70, 'x');
    std::string source = "  2\r\n*U12\r\n 70\r\n     1\r\n";
    std::string expected = "  2\r\nD00003GP202401311530\r\n 70\r\n     0\r\n";
    for (int n = 0; n < 150000; ++n) {  // some 11 MB: three pieces and a part
        // The name comes up at n = 0, 9973, 19946 and so on, 16 times in the loop. "*U7" is a
        // similar name without a record and must stay. Line ends alternate between "\r\n" and
        // "\n", yet all are expected as "\r\n".
        const std::string line = n % 9973 == 0 ? "*U12" : n % 5 == 0 ? "*U7" : filler;
        source += line + (n % 2 == 0 ? "\r\n" : "\n");
        expected += (line == "*U12" ? std::string("D00003GP202401311530") : line) + "\r\n";
    }
    source += "  2\n*U12";
    expected += "  2\r\nD00003GP202401311530\r\n";
    const fs::path target = root / "large.dxf";
    ASSERT_EQ(kxceq::CeqExport_RewriteText(state, source, host::PathToText(target)), 0);
    const std::string written = Bytes(target);
    ASSERT_EQ(written.size(), expected.size());
    // Compared inside EXPECT_TRUE so that a difference does not print megabytes of text; the size
    // check before it reports the two lengths.
    EXPECT_TRUE(written == expected);
    // The same source given in pieces cut at line ends: after the first name line (its code
    // and flags in the next piece), and at every 40,000th line end after it.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // The first cut falls at byte 11, 5 for the code line and 6 for the name line. The flags to be
    // cleared then open the second piece, so the rewriter must remember across pieces that it has
    // just renamed a block.
    std::size_t cut = source.find("*U12\r\n") + 6;
    while (cut < source.size()) {
        // The pieces are views into source, which has to stay alive and unchanged until the
        // rewrite has run.
        pieces.push_back(std::string_view(source).substr(start, cut - start));
        start = cut;
        for (int k = 0; k < 40000 && cut < source.size(); ++k) {
            const std::size_t end = source.find('\n', cut);
            // The last line has no line end, so the search finds nothing and the cut moves to the
            // end of the text. That ends the outer loop, and the rest is added after it: five
            // pieces in all.
            cut = end == std::string::npos ? source.size() : end + 1;
        }
    }
    pieces.push_back(std::string_view(source).substr(start));
    ASSERT_GT(pieces.size(), 3u);
    const fs::path inPieces = root / "pieces.dxf";
    ASSERT_EQ(kxceq::CeqExport_RewriteText(state, pieces, host::PathToText(inPieces)), 0);
    EXPECT_TRUE(Bytes(inPieces) == expected);
}

// The three choices start from the same 2004 source, and each result must come from the host's
// writer and still hold the renamed block.
TEST_F(ExportDxf, OtherVersionsAreWrittenAgainByTheHost)
{
    MakeSource();
    const struct {
        int choice;
        const char* version;
    } versions[] = {{1, "AC1027"}, {3, "AC1015"}, {4, "AC1009"}};
    for (const auto& [choice, version] : versions) {
        SCOPED_TRACE(version);
        state.DxfOutVersion = choice;
        const fs::path target = root / ("v" + std::to_string(choice) + ".dxf");
        ASSERT_EQ(kxceq::WriteExportDxf(state, host::PathToText(target)), 0);
        const std::string text = Bytes(target);
        // The plain "\n" ends show that the host wrote this file; text straight from the rewrite
        // has "\r\n".
        EXPECT_NE(text.find(std::string("$ACADVER\n  1\n") + version + "\n"), std::string::npos);
        auto read = host::dxf::Read(target);
        ASSERT_TRUE(read);
        auto table = read->db.OpenForRead<host::BlockTable>(read->db.BlockTableId());
        EXPECT_TRUE(table->Has(L"D00003GP202401311530"));
        // The renamed block's reference keeps its link record.
        auto space = read->db.OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
        int linked = 0;
        for (host::ObjectId id : space->EntityIds()) {
            auto reference = read->db.OpenForRead<host::BlockReference>(id);
            if (!reference || reference->XData(L"KX_LINK").empty())
                continue;
            ++linked;
            EXPECT_EQ(reference->BlockName(), L"D00003GP202401311530");
        }
        // The drawing also holds a part without a link, which is skipped above, so exactly one
        // reference is counted.
        EXPECT_EQ(linked, 1);
    }
    // The drawing used on the way to another version must be gone. The fixture's own sourcebak.dxf
    // does not match, as the search is for "bak.dwg".
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_EQ(entry.path().string().find("bak.dwg"), std::string::npos) << entry.path();
}

TEST_F(ExportDxf, AFailedConversionAnswersMinusOneAndKeepsTheRewrittenText)
{
    MakeSource();
    // Group code 10 takes a coordinate, so the host cannot read this text. The rewrite does not
    // look at values and still succeeds, which puts the failure in the conversion after it.
    std::ofstream(source, std::ios::binary) << "  0\nSECTION\n  2\nENTITIES\n 10\nnot a number\n";
    state.DxfOutVersion = 1;
    const fs::path target = root / "broken.dxf";
    EXPECT_EQ(kxceq::WriteExportDxf(state, host::PathToText(target)), -1);
    EXPECT_EQ(Bytes(target), "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n 10\r\nnot a number\r\n");
    state.exportSourcePath = host::PathToText(root / "missing.dxf");
    EXPECT_EQ(kxceq::WriteExportDxf(state, host::PathToText(target)), -1);
    // Not drawings: kept out of the audit of written files.
    fs::remove(target);
    fs::remove(source);
}

TEST_F(ExportDxf, BackupNamesSkipThoseThatExist)
{
    const fs::path target = root / "plan.dxf";
    EXPECT_EQ(kxceq::FreeBackupName(target, L".dwg"), root / "planbak.dwg");
    std::ofstream(root / "planbak.dwg") << "x";
    std::ofstream(root / "planbak0.dxf") << "x";
    // Only the asked extension counts here: planbak.dwg is taken, while planbak0.dxf does not
    // stand in the way of planbak0.dwg.
    EXPECT_EQ(kxceq::FreeBackupName(target, L".dwg"), root / "planbak0.dwg");
    // With a second extension a name must be free under both. "planbak" fails on its .dwg and
    // "planbak0" on its .dxf, so "planbak1" is the first that fits.
    EXPECT_EQ(kxceq::FreeBackupName(target, L".dxf", L".dwg"), root / "planbak1.dxf");
}

TEST(ExportVersions, TheVersionChoiceNamesTheHostVersion)
{
    EXPECT_EQ(kxceq::DxfVersionName(1), L"AC1027");
    EXPECT_EQ(kxceq::DxfVersionName(2), L"AC1018");
    EXPECT_EQ(kxceq::DxfVersionName(3), L"AC1015");
    EXPECT_EQ(kxceq::DxfVersionName(4), L"AC1009");
    // A choice outside 1 to 4 has no version and gives an empty name.
    EXPECT_EQ(kxceq::DxfVersionName(5), L"");
    EXPECT_EQ(kxceq::ExportStampNow().size(), 12u);
}

// A whole export: the blocks of the exchange DXF are named after the CEQ entries, no backup is
// left and the drawing is unchanged.
TEST_F(ExportDxf, AWholeExportWritesThePair)
{
    kxcomn_test::RouteDrawingBuilder builder;
    ExportPart duct;
    duct.link = L"2|角ダクト|ダクト|";
    duct.attributes = {{L"SNAM", L"ダクト"}, {L"SBNM", L"給気ダクト"}, {L"S401", L"2500"},
                       {L"S121", L"400"}, {L"S122", L"200"}};
    duct.ductParameters = {L"H1:200"};
    duct.connectMarks = {{0, 0, 0}, {1000, 0, 0}};
    ExportPart elbow;
    elbow.link = L"2|角ダクト|角ダクトエルボ|";
    elbow.attributes = {{L"SNAM", L"角ダクトエルボ"}, {L"S401", L"2500"}};
    elbow.ductParameters = {L"VsNo:1", L"W1:400", L"H1:200", L"R2:200"};
    elbow.connectMarks = {{0, 0, 0}, {0, 500, 0}};
    elbow.at = {1000, 0, 0};
    ExportPart pipe;
    pipe.link = L"1|排水|SGP|x|y|01|";
    pipe.attributes = {{L"SBNM", L"SGP"}, {L"S120", L"25"}, {L"S040", L"SGP"}};
    pipe.connectMarks = {{0, 0, 0}, {0, 2000, 0}};
    pipe.at = {0, 5000, 1000};
    // The order of placing matters to the checks below, which take the duct as entry 0 and the
    // elbow as entry 1.
    for (const ExportPart& part : {duct, elbow, pipe})
        PlaceExportPart(builder, part);
    const std::size_t entities =
        builder.Db().OpenForRead<host::BlockRecord>(builder.Db().ModelSpaceId())->EntityIds().size();

    const fs::path target = root / "job.dxf";
    ASSERT_EQ(kxceq::CeqExport_Run(state, builder.Db(), host::PathToText(target), 2), 0);
    const auto ceq = CeqLines(root / "job.ceq");
    ASSERT_EQ(ceq.size(), 1u + 3 * 38);
    EXPECT_EQ(ceq[0], L"1,100,2.0,004,D2P1,job,NORDANE");
    auto read = host::dxf::Read(target);
    ASSERT_TRUE(read);
    auto table = read->db.OpenForRead<host::BlockTable>(read->db.BlockTableId());
    for (int e = 0; e < 3; ++e) {
        const std::wstring& id = ceq[static_cast<std::size_t>(1 + e * 38)];
        // The stamp is not fixed in this test, so the id is checked by length: 6 for the element
        // id, 2 for "GP" and 12 for the stamp. The same text must then name a block in the DXF.
        EXPECT_EQ(id.size(), 20u);
        EXPECT_TRUE(table->Has(id)) << id;
    }
    // The duct and the elbow are joined at (1000,0).
    const std::wstring& ductEnd2 = ceq[1 + 28];
    EXPECT_EQ(ductEnd2, L"1000.0,0.0,0.0,D00002");
    // The two ends agree in x and y but are written with heights 0 and 2600, and still name each
    // other as neighbours.
    EXPECT_EQ(ceq[1 + 38 + 27], L"1000.0,0.0,2600.0,D00001") << "the elbow's end at its height";
    for (const auto& entry : fs::directory_iterator(root))
        EXPECT_EQ(entry.path().filename().string().find("bak"), std::string::npos) << entry.path();
    EXPECT_EQ(builder.Db().OpenForRead<host::BlockRecord>(builder.Db().ModelSpaceId())->EntityIds().size(),
              entities);
    // A finished run leaves no records behind in the state.
    EXPECT_TRUE(state.exportList.Empty());
}

}  // namespace
}  // namespace kxceq_test
