// The part-to-3D dispatch: which conversions it tries, in which order, and the flags it leaves,
// for parts without and with a height; nothing stays open after any case.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/convert/conversion_state.h"

#include "host/db/open.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;
using testing_parts::PartSpec;
using testing_parts::SpecOf;

// Gives each test a folder tree of its own, with just the tables and part files its parts refer
// to, and points the folders in Env() at it. Both tests add parts through the base fixture, load
// them back by handle and compare the trace that dispatch writes with the conversions expected. A
// new case that refers to another table or file needs it written here first.
class DispatchOrderTest : public PartFixture {
public:
    void SetUp() override
    {
        // Runs first so that the folders assigned below replace whatever the base set-up puts in
        // Env(), not the other way round.
        PartFixture::SetUp();
        m_folder = fs::path(KX_TEST_OUTPUT_DIR) / "dispatch-order" /
                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left, since a stale table could let a conversion accept a
        // part. The folders are then created before any file, because an ofstream does not create
        // missing directories and would fail without a message.
        fs::remove_all(m_folder);
        for (const char* sub : {"dwg", "pipe", "duct", "parts/rack", "parts/rw", "parts/kiki",
                                "rack/親桁", "dxfkiki", "kiki", "kiki2d"})
            fs::create_directories(m_folder / sub);
        Cenv3d& env = Env();
        // Joining paths leaves no separator at the end, so the slash is added to give every folder
        // setting the same closed form.
        const auto folder = [&](const char* sub) { return host::PathToText(m_folder / sub) + L"/"; };
        env.dwgdir = folder("dwg");
        env.pipedir = folder("pipe");
        env.ductdir = folder("duct");
        env.parts3ddir = folder("parts");
        env.cablerackdir = folder("rack");
        env.dxfkikidir = folder("dxfkiki");
        env.paramkikidir = folder("kiki");
        env.paramKiki2ddir = folder("kiki2d");
        // The same text is the attribute key under which the rack parts carry RK and the pump
        // carries P100.
        env.parts2d = L"S2DN";
        env.matProp2ddir = host::PathToText(fs::path(KX_SAMPLE_DATA_DIR) / "System" / "材質") + L"/";
        std::ofstream(m_folder / "dwg" / "pump.dxf") << "0\nEOF\n";
        // The fitting file named in this row is not written, and neither is valve_50.kxx of the
        // next table. The elbow and valve cases still expect acceptance, so being taken does not
        // depend on those files existing.
        std::ofstream(m_folder / "duct" / "ELBOW.csv") << "tugite_ds_08.kxx\n";
        std::ofstream(m_folder / "pipe" / "VALVE.csv") << "KEY|FILE|D\n50A|valve_50.kxx|60\n";
        std::ofstream(m_folder / "rack" / "親桁" / "RK.csv") << "rack/oya.kxx\n";
        // The paths match the table rows once the parts folder is put in front: rack/oya.kxx from
        // RK.csv, rw/tray.kxx from the raceway line and kiki/box.kxx from FAN.csv.
        for (const char* file : {"parts/rack/oya.kxx", "parts/rw/tray.kxx", "parts/kiki/box.kxx"})
            std::ofstream(m_folder / file) << "<part/>\n";
        std::ofstream(m_folder / "dxfkiki" / "FAN.csv") << "ID|S121\nkiki/box.kxx|W\n";
        std::ofstream(m_folder / "kiki" / "P100.csv") << "W|H\n";
        std::ofstream(m_folder / "kiki2d" / "P100.pat") << "a|b|KEI|PMSK|WIDTH\n";
        // A fatal failure in SetUp keeps the test body from running, so a rejected raceway line is
        // reported here and not as a puzzling trace later. RWK and TRAY are the attribute key and
        // value of the raceway case.
        ASSERT_TRUE(env.raceway.addLine(L"rw/tray.kxx||RWK|TRAY"));
    }
    fs::path m_folder;
};

TEST_F(DispatchOrderTest, EachPartIsTriedInTheFixedOrderUpToItsConversion)
{
    struct Case {
        const char* what;
        PartSpec spec;
        // The whole expected trace in order. The last entry ends in " accepted" when a conversion
        // takes the part; a list without that ending means that all of them refused.
        host::StringList tries;
        bool fromXml;
        bool fromLibrary;
    };
    const std::vector<host::Point3d> run = {{0, 0, 0}, {1000, 0, 0}};
    // Having S401 is what selects the long order starting with the part drawing; cases without it
    // expect at most straight piece, rectangular duct and cable rack.
    const std::pair<std::wstring, std::wstring> height{L"S401", L"2500"};
    // The two points lie 300 apart in plan, from -150 to 150, so the part also looks like a level
    // run. That makes it sensitive to the pipe riser being tried before the straight piece.
    PartSpec riser = SpecOf({L"1", L"a", L"b", L"c", L"SGP"},
                            {{L"SHAPE", L"MARU"}, {L"S120", L"50"}, {L"S304", L"0"}, height}, {},
                            {}, {{-150, 0, 0}, {150, 0, 0}});
    riser.partName = L"RBS-1";
    // Rows are chosen so that order matters. The second one has S3DP set to pump.dxf but no
    // height, so the part drawing is not even tried; the fourth has the same value with a height
    // and is taken at once, although its ELBOW would also suit the library fitting.
    const std::vector<Case> cases = {
        {"no height: rectangular duct after the straight piece",
         SpecOf({L"2"}, {{L"SHAPE", L"KAKU"}, {L"S121", L"400"}, {L"S122", L"200"}}, {}, {}, run),
         {L"straight piece", L"rectangular duct accepted"}, true, false},
        {"no height: all three refuse",
         SpecOf({L"2"}, {{L"SHAPE", L"OTHER"}, {L"S3DP", L"pump.dxf"}}, {L"DV:1", L"W1:300"}, {}, run),
         {L"straight piece", L"rectangular duct", L"cable rack"}, false, false},
        {"no height: a rack with its out flag",
         SpecOf({L"4", L"0", L"1", L"LRDF0"}, {{L"SSP1", L"200 100 300 100"}, {L"S2DN", L"RK"}}, {}, {}, {}),
         {L"straight piece", L"rectangular duct", L"cable rack accepted"}, true, false},
        {"a part drawing beats a library fitting",
         SpecOf({L"2"}, {{L"S3DP", L"pump.dxf"}, {L"SNAME", L"ELBOW"}, height}, {L"DV:1", L"W1:300"}, {}, run),
         {L"part drawing accepted"}, false, false},
        {"a rack with its out flag clear",
         SpecOf({L"4", L"0", L"1", L"X"}, {{L"SSP1", L"200 100 300 100"}, {L"S2DN", L"RK"}, height}, {}, {}, {}),
         {L"part drawing", L"cable rack accepted"}, false, false},
        {"a raceway part",
         SpecOf({L"6", L"a", L"b", L"c", L"d"}, {{L"RWK", L"TRAY"}, {L"SSP1", L"400x100x400x100"}, height}, {}, {}, run),
         {L"part drawing", L"cable rack", L"pipe category accepted"}, false, false},
        {"equipment from a DXF figure",
         SpecOf({L"0"}, {{L"SNAME", L"FAN.DXF"}, {L"S121", L"300"}, height}, {}, {}, {{0, 0, 0}}),
         {L"part drawing", L"cable rack", L"pipe category", L"equipment figure accepted"}, false, false},
        {"equipment by its parameters after the others refused",
         SpecOf({L"0"}, {{L"SZA1", L"P100"}, {L"S2DN", L"P100"}, height}, {}, {}, {{0, 0, 0}}),
         {L"part drawing", L"cable rack", L"pipe category", L"equipment figure",
          L"equipment parameters accepted"}, false, false},
        {"a parametric valve",
         SpecOf({L"1", L"a", L"1"}, {{L"SZA1", L"VALVE"}, {L"SELB", L"50A"}, height}, {}, {}, run),
         {L"part drawing", L"cable rack", L"pipe category", L"equipment figure",
          L"equipment parameters", L"parametric row accepted"}, false, false},
        {"a library elbow",
         SpecOf({L"2"}, {{L"SNAME", L"ELBOW"}, height}, {L"DV:1", L"W1:300"}, {}, run),
         {L"part drawing", L"cable rack", L"pipe category", L"equipment figure",
          L"equipment parameters", L"parametric row", L"library fitting accepted"}, false, true},
        {"a round duct with a height",
         SpecOf({L"2"}, {{L"SHAPE", L"MARU"}, {L"S120", L"200"}, height}, {}, {}, run),
         {L"part drawing", L"cable rack", L"pipe category", L"equipment figure",
          L"equipment parameters", L"parametric row", L"library fitting", L"pipe riser",
          L"straight piece accepted"},
         true, false},
        {"a riser before the straight piece, which would lay it level",
         riser, {L"part drawing", L"cable rack", L"pipe category", L"equipment figure",
          L"equipment parameters", L"parametric row", L"library fitting", L"pipe riser accepted"},
         true, false},
        {"a pipe elbow after the route pieces",
         SpecOf({L"1", L"a", L"b", L"c", L"SGP"}, {{L"S120", L"50x50"}, height}, {}, {},
                {{-300, 0, 0}, {0, 300, 0}}),
         {L"part drawing", L"cable rack", L"pipe category", L"equipment figure",
          L"equipment parameters", L"parametric row", L"library fitting", L"pipe riser",
          L"straight piece", L"rectangular duct", L"pipe fitting accepted"}, true, false},
        {"equipment nothing else takes as its box",
         SpecOf({L"0"}, {{L"SSW0", L"800"}, {L"SSL0", L"600"}, {L"SSH0", L"900"}, height}, {}, {},
                {{0, 0, 0}}),
         {L"part drawing", L"cable rack", L"pipe category", L"equipment figure",
          L"equipment parameters", L"parametric row", L"library fitting", L"pipe riser",
          L"straight piece", L"rectangular duct", L"pipe fitting", L"equipment box accepted"},
         false, false},
        {"nothing takes it",
         SpecOf({L"0"}, {{L"SHAPE", L"OTHER"}, height}, {}, {}, {{0, 0, 0}}),
         {L"part drawing", L"cable rack", L"pipe category", L"equipment figure",
          L"equipment parameters", L"parametric row", L"library fitting", L"pipe riser",
          L"straight piece", L"rectangular duct", L"pipe fitting", L"equipment box"}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::wstring handle = AddPart(c.spec);
        Ckx2dparts part = Loaded(handle);
        // A value other than zero, set again for every case, so that the check for 0 below proves
        // a reset by this dispatch and not a leftover from the case before.
        InsulationAllowance() = 12.0;
        host::StringList tries;
        const bool accepted = part.dispatch(&tries);
        EXPECT_EQ(tries, c.tries);
        // Derived from the last expected entry, so a row cannot contradict itself; every row
        // therefore needs at least one entry.
        EXPECT_EQ(accepted, c.tries.back().ends_with(L" accepted"));
        EXPECT_EQ(part.builtFromXml, c.fromXml);
        EXPECT_EQ(part.madeFromFittingLibrary, c.fromLibrary);
        // The reset from 12 to 0 is expected only of parts with a height; for the others nothing
        // is claimed about the allowance.
        if (!part.attribute(L"S401").empty())
            EXPECT_EQ(InsulationAllowance(), 0.0);
        // Nothing is left open: the part opens for write at once.
        EXPECT_TRUE(host::OpenForWrite<host::BlockReference>(IdOf(handle)));
    }
}

}  // namespace
}  // namespace kx3d

namespace kx3d {
namespace {

// A plant's parts built in code (round runs with two elbows, a level change and a riser, a rack
// riser between two rack pieces, a sloped rack, the pump P100): each reaches exactly one
// conversion and leaves its 3D parameters in the record.
TEST_F(DispatchOrderTest, EveryPlantPartReachesExactlyOneConversion)
{
    const std::pair<std::wstring, std::wstring> height{L"S401", L"2500"};
    const host::StringList rack = {L"4", L"0", L"1", L"X"};
    // The fifth part has no height and two equal points, so it goes through the short order, while
    // the others have S401 and go through the long one.
    std::vector<PartSpec> plant = {
        SpecOf({L"2"}, {{L"SHAPE", L"MARU"}, {L"S120", L"200"}, height}, {}, {}, {{0, 0, 0}, {3000, 0, 0}}),
        SpecOf({L"2"}, {{L"SNAME", L"ELBOW"}, height}, {L"DV:1", L"W1:200"}, {}, {{0, 0, 0}, {0, 300, 0}}),
        SpecOf({L"2"}, {{L"SHAPE", L"MARU"}, {L"S120", L"200"}, {L"S401", L"3000"}}, {}, {},
         {{0, 0, 0}, {0, 3000, 0}}),
        SpecOf({L"2"}, {{L"SNAME", L"ELBOW"}, {L"S401", L"3000"}}, {L"DV:1", L"W1:200"}, {},
         {{0, 0, 0}, {300, 0, 0}}),
        SpecOf({L"2"}, {{L"SHAPE", L"MARU"}, {L"S120", L"200"}}, {}, {}, {{0, 0, 0}, {0, 0, 0}}),
        SpecOf(rack, {{L"S121", L"300"}, {L"S122", L"100"}, {L"S2DN", L"RK"}, {L"S401", L"1000"},
                {L"S304", L"2000"}}, {}, {}, {{0, 0, 0}, {0, 0, 0}}),
        SpecOf({L"4", L"0", L"1", L"X", L"", L"", L"45"},
         {{L"S121", L"300"}, {L"S122", L"100"}, {L"S2DN", L"RK"}, {L"S401", L"1200"}}, {}, {},
         {{0, 0, 0}, {500, 0, 0}}),
        SpecOf({L"0"}, {{L"SZA1", L"P100"}, {L"S2DN", L"P100"}, {L"PMSK", L"5"}, {L"S401", L"0"}}, {}, {},
         {{0, 0, 0}}),
    };
    for (std::size_t i = 0; i < plant.size(); ++i) {
        // The rows have no names, so a failure is identified by its index, counted from zero.
        SCOPED_TRACE(i);
        const std::wstring handle = AddPart(plant[i]);
        Ckx2dparts part = Loaded(handle);
        host::StringList tries;
        // Ends the test at the first part refused, so the parts after it are not dispatched; the
        // checks below let the loop go on.
        ASSERT_TRUE(part.dispatch(&tries));
        // The count and the check of the last entry work together: a trace with an acceptance
        // followed by a further try would still count 1, but its last entry would lack the ending.
        const auto accepted = std::count_if(tries.begin(), tries.end(), [](const std::wstring& t) {
            return t.ends_with(L" accepted");
        });
        EXPECT_EQ(accepted, 1);
        EXPECT_TRUE(tries.back().ends_with(L" accepted"));
        // The equipment parameters fill the parameters only; the others also name the shape.
        if (tries.back() != L"equipment parameters accepted")
            EXPECT_TRUE(!part.shapeName.empty() || !part.modelFileName.empty()) << host::ToUtf8(tries.back());
        // Asked of every part, the pump included, for which it is the only check of what the
        // conversion left in the record.
        EXPECT_FALSE(part.shapeParameters.empty()) << host::ToUtf8(tries.back());
        // The record is still in scope here, so the write open also shows that a loaded and
        // dispatched record does not itself keep the block open.
        EXPECT_TRUE(host::OpenForWrite<host::BlockReference>(IdOf(handle)));
    }
}

}  // namespace
}  // namespace kx3d
