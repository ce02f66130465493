// KX_IFC_CLOUD in hostcad, loaded after Tarvo.arx on a copy of the sample data: an IFC file of
// two objects without a category code is imported, the explode leaves them as AEC objects and
// marks them, and KX_IFC_CLOUD draws a red cloud round each (the marked objects are no
// polylines, so no cloud is widened) with the current colour set back; a second KX_IFC_CLOUD
// finds the list emptied. The saved drawing is read with ezdxf.
#include "AddIn/KXIfc/tests/module/sample_install_job.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Two terminals at (5000, 0) and (0, 4000) of the storey, each with a property set of no
// BE-Bridge kind: the import rewrite keeps both and the host imports them.
constexpr char kTwoObjectsIfc[] = R"(ISO-10303-21;
HEADER;
FILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');
FILE_NAME('two.ifc','2027-01-02T12:00:00',(''),(''),'KX','KX','');
FILE_SCHEMA(('IFC2X3'));
ENDSEC;
DATA;
#1= IFCPERSON($,$,'',$,$,$,$,$);
#2= IFCORGANIZATION($,'KX',$,$,$);
#3= IFCPERSONANDORGANIZATION(#1,#2,$);
#4= IFCAPPLICATION(#2,'1','KX','KX');
#5= IFCOWNERHISTORY(#3,#4,$,.ADDED.,$,$,$,0);
#6= IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#7= IFCUNITASSIGNMENT((#6));
#8= IFCCARTESIANPOINT((0.,0.,0.));
#9= IFCDIRECTION((0.,0.,1.));
#10= IFCDIRECTION((1.,0.,0.));
#11= IFCAXIS2PLACEMENT3D(#8,#9,#10);
#12= IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#11,$);
#13= IFCPROJECT('0KxCloud00000000000013',#5,'two',$,$,$,$,(#12),#7);
#14= IFCLOCALPLACEMENT($,#11);
#15= IFCSITE('0KxCloud00000000000015',#5,'site',$,$,#14,$,$,.ELEMENT.,$,$,$,$,$);
#16= IFCLOCALPLACEMENT(#14,#11);
#17= IFCBUILDING('0KxCloud00000000000017',#5,'building',$,$,#16,$,$,.ELEMENT.,$,$,$);
#18= IFCLOCALPLACEMENT(#16,#11);
#19= IFCBUILDINGSTOREY('0KxCloud00000000000019',#5,'1F',$,$,#18,$,$,.ELEMENT.,0.);
#20= IFCRELAGGREGATES('0KxCloud00000000000020',#5,$,$,#13,(#15));
#21= IFCRELAGGREGATES('0KxCloud00000000000021',#5,$,$,#15,(#17));
#22= IFCRELAGGREGATES('0KxCloud00000000000022',#5,$,$,#17,(#19));
#101= IFCCARTESIANPOINT((5000.,0.,0.));
#102= IFCAXIS2PLACEMENT3D(#101,#9,#10);
#103= IFCLOCALPLACEMENT(#18,#102);
#104= IFCFLOWTERMINAL('0KxCloud00000000000104',#5,'grille',$,$,#103,$,$);
#105= IFCPROPERTYSINGLEVALUE('Reference',$,IFCLABEL('G-1'),$);
#106= IFCPROPERTYSET('0KxCloud00000000000106',#5,'Pset_Other',$,(#105));
#107= IFCRELDEFINESBYPROPERTIES('0KxCloud00000000000107',#5,$,$,(#104),#106);
#111= IFCCARTESIANPOINT((0.,4000.,0.));
#112= IFCAXIS2PLACEMENT3D(#111,#9,#10);
#113= IFCLOCALPLACEMENT(#18,#112);
#114= IFCFLOWTERMINAL('0KxCloud00000000000114',#5,'diffuser',$,$,#113,$,$);
#115= IFCPROPERTYSINGLEVALUE('Reference',$,IFCLABEL('D-1'),$);
#116= IFCPROPERTYSET('0KxCloud00000000000116',#5,'Pset_Other',$,(#115));
#117= IFCRELDEFINESBYPROPERTIES('0KxCloud00000000000117',#5,$,$,(#114),#116);
#200= IFCRELCONTAINEDINSPATIALSTRUCTURE('0KxCloud00000000000200',#5,$,$,(#104,#114),#19);
ENDSEC;
END-ISO-10303-21;
)";

// One described cloud (describe_clouds.py).
struct Cloud {
    int colour = 0;
    double width = 0.0;
    int arcs = 0;
    int minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool Encloses(double x, double y) const { return minX < x && x < maxX && minY < y && y < maxY; }
};

std::vector<Cloud> Clouds(const std::set<std::string>& facts)
{
    std::vector<Cloud> clouds;
    for (const std::string& fact : facts) {
        std::istringstream in(fact);
        std::string word;
        Cloud cloud;
        if (in >> word >> cloud.colour >> cloud.width >> cloud.arcs >> cloud.minX >> cloud.minY >>
                cloud.maxX >> cloud.maxY &&
            word == "cloud")
            clouds.push_back(cloud);
    }
    return clouds;
}

class IfcCloudHostcadTest : public kxifc_test::SampleInstallJob {
protected:
    IfcCloudHostcadTest() : SampleInstallJob("ifc_cloud_hostcad") {}
    void SetUp() override
    {
        SampleInstallJob::SetUp();
        std::ofstream(m_root / "two.ifc", std::ios::binary) << kTwoObjectsIfc;
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        return RunJob(script, {KX_TARVO_MODULE_PATH, KX_IFC_MODULE_PATH});
    }
    std::vector<Cloud> SavedClouds()
    {
        const fs::path script =
            fs::path(KX_SOURCE_ROOT) / "AddIn" / "KXIfc" / "tests" / "data" / "describe_clouds.py";
        m_facts = host::test::DescribedFacts(script, m_root / "out" / "Two.dxf", m_root / "clouds.txt");
        return Clouds(m_facts);
    }
    std::set<std::string> m_facts;
};

constexpr char kImport[] = "KX_IFC_IN\n@file \"two.ifc\"\n@file \"out/Two.dwg\"\n";

TEST_F(IfcCloudHostcadTest, TheImportsObjectsWithoutACategoryCodeGetRedClouds)
{
    const auto run = Run(std::string(kImport) + "SETVAR CECOLOR 3\nKX_IFC_CLOUD\nKX_IFC_CLOUD\nQSAVE\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    ASSERT_TRUE(fs::exists(m_root / "out" / "Two.dxf")) << run.out;
    const std::vector<Cloud> clouds = SavedClouds();
    ASSERT_EQ(clouds.size(), 2u) << run.out;
    // the second run found the list empty: one REVCLOUD per object only
    std::size_t revclouds = 0;
    for (std::size_t at = run.out.find("Revision cloud [Object]"); at != std::string::npos;
         at = run.out.find("Revision cloud [Object]", at + 1))
        ++revclouds;
    EXPECT_EQ(revclouds, 2u) << run.out;
    const double objects[][2] = {{5000, 0}, {0, 4000}};
    for (const auto& at : objects) {
        SCOPED_TRACE(std::to_string(at[0]) + "," + std::to_string(at[1]));
        int round = 0;
        for (const Cloud& cloud : clouds) {
            if (!cloud.Encloses(at[0], at[1]))
                continue;
            ++round;
            EXPECT_EQ(cloud.colour, 1) << "red";
            EXPECT_EQ(cloud.width, 0.0) << "the marked object is no polyline";
            EXPECT_GE(cloud.arcs, 4);
            EXPECT_LT(cloud.maxX - cloud.minX, 1000) << "round the object only";
        }
        EXPECT_EQ(round, 1) << "one cloud round the object";
    }
    EXPECT_EQ(m_facts.count("cecolor 3"), 1u) << "the current colour set back";
}

TEST_F(IfcCloudHostcadTest, WithNothingImportedTheCloudCommandDoesNothing)
{
    const auto run = Run("KX_IFC_CLOUD\n");
    ASSERT_EQ(run.exitCode, 0) << run.out;
    EXPECT_EQ(run.out.find("Revision cloud"), std::string::npos) << run.out;
}

}  // namespace
