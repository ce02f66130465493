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

// The parts of the two runs in drawing order: their entries and end lines (end 1 to 4 joined with
// " "), each end joined to the part that touches it. The chamber (D00005) and the line box
// (D00006) stand between the runs.
struct CeqSrcExpectation {
    const wchar_t* id;
    const wchar_t* ends;
};

const CeqSrcExpectation kCeqSrcParts[] = {
    {L"D00001", L"0.0,0.0,0.0,0 2000.0,0.0,0.0,D00002 0 0"},
    {L"D00002", L"2000.0,0.0,0.0,D00001 2400.0,400.0,0.0,D00003 0 0"},
    {L"D00003", L"2400.0,400.0,0.0,D00002 2400.0,2400.0,0.0,D00004 0 0"},
    {L"D00004", L"2400.0,2400.0,0.0,D00003 2400.0,2700.0,0.0,0 0 0"},
    {L"D00005", nullptr},
    {L"D00006", nullptr},
    {L"P00001", L"0.0,5000.0,0.0,0 2000.0,5000.0,0.0,P00002 0 0"},
    {L"P00002", L"2000.0,5000.0,0.0,P00001 2100.0,5100.0,0.0,P00003 0 0"},
    {L"P00003", L"2100.0,5100.0,0.0,P00002 2100.0,6900.0,0.0,P00004 0 0"},
    {L"P00004", L"2100.0,6900.0,0.0,P00003 2100.0,7100.0,0.0,0 2200.0,7000.0,0.0,P00005 0"},
    {L"P00005", L"2200.0,7000.0,0.0,P00004 3100.0,7000.0,0.0,0 0 0"},
};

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
        if (part.ends == nullptr) {
            at += 38;
            continue;
        }
        const std::size_t firstEnd = at + (pipe ? 28 : 27);
        std::wstring ends;
        for (std::size_t e = 0; e < 4; ++e)
            ends += (e == 0 ? L"" : L" ") + lines[firstEnd + e];
        EXPECT_EQ(ends, part.ends);
        at += 38;
    }

    // No temporary file is left; the sample drawing is as it was.
    for (const auto& entry : fs::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.find("bak"), std::string::npos) << name;
    }
    EXPECT_TRUE(CeqSrcBytes(CeqSourceDrawing()) == sourceBefore);
}

}  // namespace
}  // namespace kxceq_test
