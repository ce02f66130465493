// A plan drawing of parts built in code, each offered to the conversions in the dispatch's order:
// the dispatch's trace shows every part tried by exactly the conversions before the one its kind
// names and taken by that one, and parts with a damaged record tried by all and skipped with a
// log line naming their handle while the others convert.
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

class ConversionTraceTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "trace" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_folder);
        for (const char* sub : {"dwg", "pipe", "duct", "parts/rack", "rack/親桁"})
            fs::create_directories(m_folder / sub);
        Env().dwgdir = host::PathToText(m_folder / "dwg") + L"/";
        Env().pipedir = host::PathToText(m_folder / "pipe") + L"/";
        Env().ductdir = host::PathToText(m_folder / "duct") + L"/";
        Env().parts3ddir = host::PathToText(m_folder / "parts") + L"/";
        Env().cablerackdir = host::PathToText(m_folder / "rack") + L"/";
        Env().parts2d = L"S2DN";
        Env().matProp2ddir = host::PathToText(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "材質") + L"/";
        std::ofstream(m_folder / "dwg" / "pump.dxf") << "0\nEOF\n";
        std::ofstream(m_folder / "duct" / "ELBOW.csv") << "tugite_ds_08.kxx\n";
        std::ofstream(m_folder / "parts" / "tugite_ds_08.kxx") << "<part/>\n";
        std::ofstream(m_folder / "pipe" / "VALVE.csv") << "KEY|FILE|D\n50A|valve_50.kxx|60\n";
        std::ofstream(m_folder / "rack" / "親桁" / "RK.csv") << "rack/oya.kxx\n";
        std::ofstream(m_folder / "parts" / "rack" / "oya.kxx") << "<part/>\n";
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
        host::StringList tries;  // the last one " accepted" when a conversion takes the part
    };
    const std::vector<host::Point3d> run = {{0, 0, 0}, {1000, 0, 0}};
    // With a height every conversion up to the part's own is tried, in the dispatch's order.
    const host::StringList withHeight = {L"part drawing",         L"cable rack",
                                         L"pipe category",        L"equipment figure",
                                         L"equipment parameters", L"parametric row",
                                         L"library fitting",      L"pipe riser",
                                         L"straight piece",       L"rectangular duct",
                                         L"pipe fitting",         L"equipment box"};
    const auto upTo = [&](const std::wstring& taker) {
        host::StringList tries;
        for (const std::wstring& name : withHeight) {
            tries.push_back(name == taker ? name + L" accepted" : name);
            if (name == taker)
                break;
        }
        return tries;
    };
    const host::StringList noHeightRefused = {L"straight piece", L"rectangular duct", L"cable rack"};
    std::vector<Part> parts = {
        {"rectangular duct",
         SpecOf({L"2"}, {{L"SHAPE", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}}, {}, {}, run),
         {L"straight piece", L"rectangular duct accepted"}},
        {"round duct with a height", SpecOf({L"2"}, {{L"SHAPE", L"MARU"}, {L"S120", L"200"},
                                               {L"S401", L"2500"}}, {}, {}, run),
         upTo(L"straight piece")},
        {"pipe", SpecOf({L"1", L"a", L"b", L"c", L"SGP"}, {{L"SHAPE", L"MARU"}, {L"S120", L"50"},
                                                     {L"S401", L"2500"}}, {}, {}, run),
         upTo(L"straight piece")},
        {"riser", SpecOf({L"1", L"a", L"b", L"c", L"SGP"}, {{L"SHAPE", L"MARU"}, {L"S120", L"50"}},
                   {}, {}, {{0, 0, 0}, {0, 0, 0}}),
         {L"straight piece accepted"}},
        {"library elbow",
         SpecOf({L"2"}, {{L"SNAME", L"ELBOW"}, {L"S401", L"2500"}}, {L"DV:1", L"W1:300"},
                           {}, run),
         upTo(L"library fitting")},
        {"equipment with a part drawing", SpecOf({L"0"}, {{L"S3DP", L"pump.dxf"}, {L"S401", L"0"}},
                                           {}, {}, {{0, 0, 0}}),
         {L"part drawing accepted"}},
        {"parametric valve", SpecOf({L"1", L"a", L"1"}, {{L"SZA1", L"VALVE"}, {L"SELB", L"50A"},
                                                    {L"S401", L"2500"}}, {}, {}, run),
         upTo(L"parametric row")},
        {"rack piece LJDF22", SpecOf({L"4", L"0", L"1", L"LJDF22"}, {{L"SSP1", L"200 100 300 100"},
                                      {L"S2DN", L"RK"}, {L"S401", L"2500"}}, {}, {}, {}),
         upTo(L"cable rack")},
        {"rack route piece without a height",
         SpecOf({L"4", L"0", L"1", L"LRDF0"}, {{L"SSP1", L"200 100 300 100"}, {L"S2DN", L"RK"}},
                {}, {}, {}),
         {L"straight piece", L"rectangular duct", L"cable rack accepted"}},
        {"duct with a size that is no number",
         SpecOf({L"2"}, {{L"SHAPE", L"KAKU"}, {L"S121", L"400mm"}, {L"S122", L"200"}}, {}, {}, run),
         noHeightRefused},
        {"elbow whose parameters lack the version",
         SpecOf({L"2"}, {{L"SNAME", L"ELBOW"}, {L"S401", L"2500"}}, {L"W1:300"}, {}, run),
         withHeight},
        {"equipment nothing takes", SpecOf({L"0"}, {{L"S401", L"0"}}, {}, {}, {{0, 0, 0}}),
         withHeight},
    };
    std::vector<std::wstring> handles;
    std::vector<std::pair<bool, bool>> fromXmlAndLibrary;
    for (Part& part : parts)
        handles.push_back(AddPart(part.spec));
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i].what);
        Ckx2dparts record(&Db(), handles[i]);
        ASSERT_TRUE(record.load());
        host::StringList tries;
        const bool taken = record.dispatch(&tries);
        EXPECT_EQ(tries, parts[i].tries);
        EXPECT_EQ(taken, parts[i].tries.back().ends_with(L" accepted"));
        // What the taking conversion leaves for the 3D builder.
        if (taken)
            EXPECT_TRUE(!record.shapeName.empty() || !record.modelFileName.empty());
        fromXmlAndLibrary.emplace_back(record.builtFromXml, record.madeFromFittingLibrary);
    }
    // Route pieces are built from their XML definitions, the elbow from the library; the
    // LJDF22 rack piece is neither, the rack route piece (its end type set) from XML.
    const std::vector<std::pair<bool, bool>> flags = {
        {true, false},  {true, false},  {true, false},  {true, false},
        {false, true},  {false, false}, {false, false}, {false, false},
        {true, false},  {false, false}, {false, false}, {false, false}};
    EXPECT_EQ(fromXmlAndLibrary, flags);
    // One log line for each damaged part, naming it.
    ASSERT_EQ(g_traceLog.size(), 2u);
    EXPECT_NE(g_traceLog[0].find(L"part " + handles[9] + L":"), std::wstring::npos);
    EXPECT_NE(g_traceLog[0].find(L"400mm"), std::wstring::npos);
    EXPECT_NE(g_traceLog[1].find(L"part " + handles[10] + L":"), std::wstring::npos);
}

}  // namespace
}  // namespace kx3d
