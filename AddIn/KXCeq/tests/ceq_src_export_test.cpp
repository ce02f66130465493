// The whole export of the sample drawing data/Drawings/ceq_src.dxf: the drawing is what its
// builder makes, saved by our host; exported, it gives a DXF whose part blocks are named after the
// CEQ entries, entries whose ends are joined as the parts touch, leaves no temporary file and
// leaves the drawing as it was.
#include "AddIn/KXCeq/export/export_run.h"
#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "tools/testing/ceq_src_drawing.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace kxceq_test {
namespace {

fs::path CeqSourceDrawing()
{
    return fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq_src.dxf";
}

std::string CeqSrcBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The parts of the two runs in drawing order: their entries, classification codes (code 1 to 3
// of a pipe, code 1 and 3 of a duct, joined with "/"), joint line and end lines (end 1 to 4 joined
// with " "), each end joined to the part that touches it. The chamber (D00005) and the line box
// (D00006) stand between the runs; the chamber writes ends 1 and 3 only, the box none.
struct CeqSrcExpectation {
    const wchar_t* id;
    const wchar_t* codes;
    const wchar_t* joints;
    const wchar_t* ends;
};

const CeqSrcExpectation kCeqSrcParts[] = {
    {L"D00001", L"3/1", L"1,2,-1,-1", L"0.0,0.0,0.0,0 2000.0,0.0,0.0,D00002 0 0"},
    {L"D00002", L"1/1", L"2,2,-1,-1",
     L"2000.0,0.0,2600.0,D00001 2400.0,400.0,2600.0,D00003 0 0"},
    {L"D00003", L"3/1", L"2,2,-1,-1", L"2400.0,400.0,0.0,D00002 2400.0,2400.0,0.0,D00004 0 0"},
    {L"D00004", L"6/1", L"2,2,-1,-1", L"2400.0,2400.0,0.0,D00003 2400.0,2700.0,0.0,0 0 0"},
    {L"D00005", L"6/2", L"2,2,-1,-1", L"5000.0,0.0,0.0,0 5250.0,300.0,0.0,0 0 0"},
    {L"D00006", L"7/2", L"-1,-1,-1,-1", L"0 0 0 0"},
    {L"P00001", L"A10/1/2", L"2,2,-1,-1", L"0.0,5000.0,0.0,0 2000.0,5000.0,0.0,P00002 0 0"},
    {L"P00002", L"B10/1/1", L"2,2,-1,-1",
     L"2000.0,5000.0,0.0,P00001 2100.0,5100.0,0.0,P00003 0 0"},
    {L"P00003", L"A10/1/2", L"2,2,-1,-1",
     L"2100.0,5100.0,0.0,P00002 2100.0,6900.0,0.0,P00004 0 0"},
    {L"P00004", L"B20/1/1", L"2,2,2,-1",
     L"2100.0,6900.0,0.0,P00003 2100.0,7100.0,0.0,0 2200.0,7000.0,0.0,P00005 0"},
    {L"P00005", L"A10/1/2", L"2,2,-1,-1", L"2200.0,7000.0,0.0,P00004 3100.0,7000.0,0.0,0 0 0"},
};

// Lines of an entry joined with `glue`.
std::wstring JoinedLines(const host::StringList& lines, std::size_t first, std::size_t count,
                         const wchar_t* glue)
{
    std::wstring joined;
    for (std::size_t i = 0; i < count; ++i)
        joined += (i == 0 ? L"" : glue) + lines[first + i];
    return joined;
}

class CeqSrcExport : public CeqFixture {};

TEST_F(CeqSrcExport, TheSampleDrawingIsWhatItsBuilderMakes)
{
    kxcomn_test::RouteDrawingBuilder builder;
    ASSERT_EQ(kx_testing::BuildCeqSourceDrawing(builder), L"");
    host::dxf::WriteOptions options;
    options.version = L"AC1018";
    auto text = host::dxf::WriteText(builder.Db(), options);
    ASSERT_TRUE(text);
    EXPECT_TRUE(*text == CeqSrcBytes(CeqSourceDrawing()))
        << "data/Drawings/ceq_src.dxf is out of step with its builder: make_ceq_src_drawing writes it";
}

TEST_F(CeqSrcExport, TheExportNamesTheBlocksAfterTheEntriesAndJoinsTheEnds)
{
    const std::string sourceBefore = CeqSrcBytes(CeqSourceDrawing());
    auto drawing = host::dxf::Read(CeqSourceDrawing());
    ASSERT_TRUE(drawing);
    const fs::path target = root / "ceq_src.dxf";
    ASSERT_EQ(kxceq::CeqExport_Run(state, drawing->db, host::PathToText(target), 2), 0);

    // Entries in the order of the expectation table; ends and joints as it gives them.
    auto text = host::ReadTextFile(root / "ceq_src.ceq");
    ASSERT_TRUE(text);
    const host::StringList lines = host::Split(text->text, L"\r\n");
    ASSERT_EQ(lines.size(), 1u + std::size(kCeqSrcParts) * 38);
    EXPECT_EQ(lines[0], L"1,100,2.0,004,D6P5,ceq_src,NORDANE");
    auto read = host::dxf::Read(target);
    ASSERT_TRUE(read);
    auto table = read->db.OpenForRead<host::BlockTable>(read->db.BlockTableId());
    std::size_t at = 1;
    for (const CeqSrcExpectation& part : kCeqSrcParts) {
        SCOPED_TRACE(host::ToUtf8(part.id));
        const bool pipe = part.id[0] == L'P';
        const std::wstring& id = lines[at];
        EXPECT_TRUE(id.starts_with(part.id)) << host::ToUtf8(id);
        EXPECT_TRUE(table->Has(id)) << "the part's block is named after its entry";
        ASSERT_EQ(id.size(), 20u);
        EXPECT_EQ(id.substr(6), L"GP" + lines[1].substr(8)) << "one stamp for the export";
        EXPECT_EQ(JoinedLines(lines, at + 4, pipe ? 3 : 2, L"/"), part.codes);
        EXPECT_EQ(lines[at + (pipe ? 32 : 35)], part.joints);
        EXPECT_EQ(JoinedLines(lines, at + (pipe ? 28 : 27), 4, L" "), part.ends);
        at += 38;
    }

    // No temporary file is left; the sample drawing is as it was.
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find("bak"), std::string::npos) << name;
    }
    EXPECT_TRUE(CeqSrcBytes(CeqSourceDrawing()) == sourceBefore);
}

// The golden file is written from the sample drawing's parts, entry by entry; the stamp of the
// export (the twelve digits after each id's "GP") is masked as "YYYYMMDDhhmm".
TEST_F(CeqSrcExport, TheCeqFileEqualsTheGoldenOneExceptItsStamp)
{
    auto drawing = host::dxf::Read(CeqSourceDrawing());
    ASSERT_TRUE(drawing);
    const fs::path target = root / "ceq_src.dxf";
    ASSERT_EQ(kxceq::CeqExport_Run(state, drawing->db, host::PathToText(target), 2), 0);
    std::string exported = CeqSrcBytes(root / "ceq_src.ceq");
    const std::size_t firstId = exported.find("\r\nD00001GP");
    ASSERT_NE(firstId, std::string::npos);
    const std::string stamp = "GP" + exported.substr(firstId + 10, 12);
    ASSERT_EQ(stamp.find_first_not_of("0123456789", 2), std::string::npos) << stamp;
    std::size_t masked = 0;
    for (std::size_t at = exported.find(stamp); at != std::string::npos;
         at = exported.find(stamp, at + stamp.size())) {
        exported.replace(at + 2, 12, "YYYYMMDDhhmm");
        ++masked;
    }
    EXPECT_EQ(masked, std::size(kCeqSrcParts));
    EXPECT_TRUE(exported == CeqSrcBytes(host::test::DataFile("ceq_src.ceq")))
        << "the export of data/Drawings/ceq_src.dxf differs from tests/data/ceq_src.ceq";
}

}  // namespace
}  // namespace kxceq_test
