// A plan drawing of parts built in code, each offered to the conversions in the dispatch's order:
// every part is taken by the conversion its kind names, and parts with a damaged record are
// skipped with a log line naming their handle while the others convert.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "host/base/result.h"

#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;
using testing_parts::SpecOf;

std::vector<std::wstring> g_traceLog;
void KeepTraceLine(const std::wstring& line) { g_traceLog.push_back(line); }

// Which conversion took the part, told by what it left in the record.
std::string TakenBy(const Ckx2dparts& part)
{
    if (part.madeFromFittingLibrary)
        return "library fitting";
    if (part.builtFromXml)
        return part.isRoundPart() ? "straight piece" : "rectangular duct piece";
    if (!part.modelFileName.empty() && part.shapeName.empty())
        return "part drawing";
    if (!part.shapeName.empty())
        return "parametric row";
    return "another";
}

class ConversionTraceTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "trace" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        for (const char* sub : {"dwg", "pipe", "duct", "parts"})
            fs::create_directories(m_folder / sub);
        Env().dwgdir = host::PathToText(m_folder / "dwg") + L"/";
        Env().pipedir = host::PathToText(m_folder / "pipe") + L"/";
        Env().ductdir = host::PathToText(m_folder / "duct") + L"/";
        Env().parts3ddir = host::PathToText(m_folder / "parts") + L"/";
        Env().matProp2ddir = host::PathToText(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "材質") + L"/";
        std::ofstream(m_folder / "dwg" / "pump.dxf") << "0\nEOF\n";
        std::ofstream(m_folder / "duct" / "ELBOW.csv") << "tugite_ds_08.kxx\n";
        std::ofstream(m_folder / "pipe" / "VALVE.csv") << "KEY|FILE|D\n50A|valve_50.kxx|60\n";
        g_traceLog.clear();
        host::SetLogSink(&KeepTraceLine);
    }
    void TearDown() override
    {
        host::SetLogSink(nullptr);
        PartFixture::TearDown();
    }
    fs::path m_folder;
};

TEST_F(ConversionTraceTest, EveryPartIsTakenByItsConversionAndDamagedOnesAreSkipped)
{
    struct Part {
        const char* what;
        PartSpec spec;
        std::string takenBy;
    };
    const std::vector<host::Point3d> run = {{0, 0, 0}, {1000, 0, 0}};
    std::vector<Part> parts = {
        {"rectangular duct",
         SpecOf({L"2"}, {{L"SHAPE", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}}, {}, {}, run),
         "rectangular duct piece"},
        {"round duct with a height", SpecOf({L"2"}, {{L"SHAPE", L"MARU"}, {L"S120", L"200"},
                                               {L"S401", L"2500"}}, {}, {}, run),
         "straight piece"},
        {"pipe", SpecOf({L"1", L"a", L"b", L"c", L"SGP"}, {{L"SHAPE", L"MARU"}, {L"S120", L"50"},
                                                     {L"S401", L"2500"}}, {}, {}, run),
         "straight piece"},
        {"riser", SpecOf({L"1", L"a", L"b", L"c", L"SGP"}, {{L"SHAPE", L"MARU"}, {L"S120", L"50"}},
                   {}, {}, {{0, 0, 0}, {0, 0, 0}}),
         "straight piece"},
        {"library elbow",
         SpecOf({L"2"}, {{L"SNAME", L"ELBOW"}, {L"S401", L"2500"}}, {L"DV:1", L"W1:300"},
                           {}, run),
         "library fitting"},
        {"equipment with a part drawing", SpecOf({L"0"}, {{L"S3DP", L"pump.dxf"}, {L"S401", L"0"}},
                                           {}, {}, {{0, 0, 0}}),
         "part drawing"},
        {"parametric valve", SpecOf({L"1", L"a", L"1"}, {{L"SZA1", L"VALVE"}, {L"SELB", L"50A"},
                                                    {L"S401", L"2500"}}, {}, {}, run),
         "parametric row"},
        {"duct with a size that is no number",
         SpecOf({L"2"}, {{L"SHAPE", L"KAKU"}, {L"S121", L"400mm"}, {L"S122", L"200"}}, {}, {}, run),
         "none"},
        {"elbow whose parameters lack the version",
         SpecOf({L"2"}, {{L"SNAME", L"ELBOW"}, {L"S401", L"2500"}}, {L"W1:300"}, {}, run), "none"},
        {"equipment nothing takes", SpecOf({L"0"}, {{L"S401", L"0"}}, {}, {}, {{0, 0, 0}}), "none"},
    };
    std::vector<std::wstring> handles;
    for (Part& part : parts)
        handles.push_back(AddPart(part.spec));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i].what);
        Ckx2dparts record(&Db(), handles[i]);
        ASSERT_TRUE(record.load());
        const bool taken = record.dispatch();
        EXPECT_EQ(taken, parts[i].takenBy != "none");
        if (taken)
            EXPECT_EQ(TakenBy(record), parts[i].takenBy);
    }
    // One log line for each damaged part, naming it.
    ASSERT_EQ(g_traceLog.size(), 2u);
    EXPECT_NE(g_traceLog[0].find(L"part " + handles[7] + L":"), std::wstring::npos);
    EXPECT_NE(g_traceLog[0].find(L"400mm"), std::wstring::npos);
    EXPECT_NE(g_traceLog[1].find(L"part " + handles[8] + L":"), std::wstring::npos);
}

}  // namespace
}  // namespace kx3d
