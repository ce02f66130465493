// The sample data's part tables read through the sample settings: the generated pump P100's
// parameter table, aliases and connection expressions, the cable-rack definitions of both
// girder folders, an equipment figure's CSV, and the joint codes through the main plug-in.
#include "AddIn/kx3dview/tests/part_fixture.h"

#include "AddIn/kx3dview/parts/connect_points.h"
#include "AddIn/kx3dview/parts/part_params.h"

#include <filesystem>

namespace kx3d {
namespace {

namespace fs = std::filesystem;
using testing_parts::PartFixture;

// Checks the sample data's part tables by running the conversion's own readers over them and
// comparing what lands in shapeName and shapeParameters. The fixture fills the shared Env() from
// the sample System and Parts folders before each test. The tests then set link fields and
// attributes directly on a Ckx2dparts instead of adding a part to a drawing. Attribute keys such
// as dualName and parts2d come from those settings, so a part can only be put together after SetUp
// has run.
class SamplePartTablesTest : public PartFixture {
public:
    void SetUp() override
    {
        PartFixture::SetUp();
        Env() = Cenv3d();
        // A fatal failure here keeps the test body from running, so no test works on half-read
        // settings.
        ASSERT_TRUE(ReadEnvFile({host::PathToText(m_data / "System"), host::PathToText(m_data / "Parts")},
                                Env()));
    }
    Ckx2dparts Pump() const
    {
        const Cenv3d& env = Env();
        Ckx2dparts part;
        part.linkFields = {L"0"};
        part.attributes = {{env.dualName, L"P100"}, {env.parts2d, L"P100"}, {L"PMSK", L"5"},
                           {L"SWID", L"300"}};
        return part;
    }
    const fs::path m_data{KX_SAMPLE_DATA_DIR};
};

TEST_F(SamplePartTablesTest, ThePumpsParametersAndConnectionLengths)
{
    Ckx2dparts pump = Pump();
    ASSERT_TRUE(pump.loadEquipmentParams());
    EXPECT_EQ(pump.equipmentTableLine, L"W|H|D|L1");
    // The PMSK attribute comes back under its alias SKUD, while SWID keeps its own name.
    EXPECT_EQ(pump.shapeParameters[L"SKUD"], L"5");
    EXPECT_EQ(pump.shapeParameters[L"SWID"], L"300");

    // L1 and D must be set before the list is built from the pump: with 100 and 80 the two
    // connection lengths come out as 150 and 40.
    pump.shapeParameters[L"L1"] = L"100";
    pump.shapeParameters[L"D"] = L"80";
    CpipeConnect::_cptlist list(pump, pump.pipeTableFile());
    ASSERT_TRUE(list.readConnectPoints());
    ASSERT_EQ(list.points.size(), 2u);
    EXPECT_DOUBLE_EQ(list.points[0].length, 150);
    EXPECT_DOUBLE_EQ(list.points[1].length, 40);
    EXPECT_DOUBLE_EQ(list.bendAngle, 90);
}

TEST_F(SamplePartTablesTest, TheRackDefinitionsOfBothGirderFolders)
{
    // std::pair turns the literals into pointers, so entries with literals of different lengths
    // share one type and fit one braced list.
    for (const auto& [field1, definition] : {std::pair{L"0", L"rack_straight.kxx"},
                                             std::pair{L"00", L"RW/rw_01.kxx"}}) {
        SCOPED_TRACE(host::ToUtf8(field1));
        Ckx2dparts rack;
        rack.linkFields = {L"4", field1, L"1"};
        rack.attributes = {{Env().parts2d, L"RK"}, {L"SSP1", L"200 100 200 100"}};
        // Starts as true so that the false expected below proves the call wrote it.
        bool endType = true;
        ASSERT_TRUE(rack.prepareRackPiece(endType));
        EXPECT_EQ(rack.shapeName, definition);
        EXPECT_FALSE(endType);
    }
}

TEST_F(SamplePartTablesTest, AnEquipmentFiguresCsvSizesIt)
{
    Ckx2dparts fan;
    fan.linkFields = {L"0"};
    fan.attributes = {{Env().ductName, L"FAN.DXF"}, {L"S121", L"600"}, {L"S122", L"450"}};
    ASSERT_TRUE(fan.sizeDxfEquipment());
    EXPECT_EQ(fan.shapeName, L"square_duct_flange.kxx");
    // The size passes through a number on its way: the text 600 returns with six decimals.
    EXPECT_EQ(fan.shapeParameters[L"W"], L"600.000000");
    EXPECT_EQ(fan.shapeParameters[L"H"], L"450.000000");
}

TEST_F(SamplePartTablesTest, TheJointCodesOfTheSampleSystemFolder)
{
    UseMainPlugIn();
    // The joint codes are looked up below the test's own root once the main plug-in is in use, so
    // the sample file is copied there first.
    fs::create_directories(m_root / "System" / "Custom");
    fs::copy_file(m_data / "System" / "Custom" / "SPNO.csv", m_root / "System" / "Custom" / "SPNO.csv");
    EXPECT_EQ(ReadJointCodes(), (host::StringList{L"FJMD", L"FJSD"}));
    // The file's code is FJSD; the lookup ignores case.
    EXPECT_TRUE(IsJointCode(L"fjsd"));
}

}  // namespace
}  // namespace kx3d
