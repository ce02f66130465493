// small.ifc's duct and elbow rebuilt in hostcad with the real Tarvo.arx loaded, on a copy of the
// sample data: a probe module hands the two imported objects to the add-in's rebuild, hostcad
// saves the drawing as DXF and pictures it. ezdxf audits the file and finds two program pieces
// with their records whose connection points meet; the picture is framed on the two pieces.
#include "AddIn/KXIfc/tests/module/sample_install_job.h"
#include "tools/testing/hostcad_run.h"

#include "host/base/profile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace rebuild_hostcad {

namespace fs = std::filesystem;

// ezdxf's view of the saved drawing: "audit <errors>", per model-space reference its records and
// the number of its connection points, then "meet" when a connection point of the first piece
// lies within 0.5 of one of the second, at the height of its axis (bottom S401 plus half its
// height S122), else "apart <distance>".
constexpr const char* kDescribeRebuild = R"(import sys, math, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print('audit', len(doc.audit().errors))
ends = []
for e in doc.modelspace().query('INSERT'):
    attr = {}
    if e.has_xdata('KX_ATTR'):
        for code, value in e.get_xdata('KX_ATTR'):
            fields = str(value).split('|')
            if code == 1000 and len(fields) > 1:
                attr[fields[0]] = fields[1]
    axis = float(attr.get('S401', 'nan')) + float(attr.get('S122', 'nan')) / 2
    m = e.matrix44()
    points = [m.transform(p.dxf.location) for p in doc.blocks.get(e.dxf.name)
              if p.dxftype() == 'POINT' and p.dxf.layer == '_KX_CONNECT']
    ends.append([(p.x, p.y, axis) for p in points])
    print('insert', 'link' if e.has_xdata('KX_LINK') else '-',
          'para' if e.has_xdata('KX_DUCTPARA') else '-', 'ends', len(points))
if len(ends) == 2 and ends[0] and ends[1]:
    d = min(math.dist(a, b) for a in ends[0] for b in ends[1])
    print('meet' if d <= 0.5 else 'apart %.3f' % d)
)";

}  // namespace rebuild_hostcad

namespace {

using namespace rebuild_hostcad;

class IfcRebuildInHostcad : public kxifc_test::SampleInstallJob {
protected:
    IfcRebuildInHostcad() : SampleInstallJob("ifc_rebuild_hostcad") {}
    // The job with the probe module after the main plug-in, saved and pictured.
    host::test::HostcadRun RunProbe(const std::string& script, const fs::path& drawing,
                                    const fs::path& picture)
    {
        return RunJob(script, {KX_TARVO_MODULE_PATH, KX_IFC_REBUILD_PROBE_PATH},
                      {"--save-as", drawing.string(), "--render", picture.string(),
                       "--picture-views", (m_root / "views.txt").string()});
    }
};

TEST_F(IfcRebuildInHostcad, SmallIfcDuctAndElbowBecomeProgramPiecesThatMeet)
{
    const fs::path& root = m_root;
    const fs::path drawing = root / "small_ducts.dxf";
    const fs::path picture = root / "small_ducts.png";
    // A new drawing comes framed by the drawing set-up; the host's import starts from an empty one.
    const auto run = RunProbe("_ERASE\nALL\n\nKXIFC_PROBE_REBUILD\n", drawing, picture);
    EXPECT_EQ(run.exitCode, 0) << run.out << kxifc_test::FileText(root / "stderr.txt");
    EXPECT_NE(run.out.find("rebuilt duct: 1 elbow: 1"), std::string::npos) << run.out;
    ASSERT_TRUE(fs::exists(drawing)) << run.out;

    const fs::path script = root / "describe_rebuild.py";
    std::ofstream(script) << kDescribeRebuild;
    const auto facts = host::test::DescribedFacts(script, drawing, root / "small_ducts.txt");
    const std::string described = kxifc_test::FileText(root / "small_ducts.txt");
    EXPECT_TRUE(facts.count("audit 0")) << described;
    EXPECT_TRUE(facts.count("insert link para ends 2")) << described;
    EXPECT_EQ(std::count(described.begin(), described.end(), '\n'), 4) << "two pieces only:\n"
                                                                       << described;
    EXPECT_TRUE(facts.count("meet")) << described;

    ASSERT_TRUE(fs::exists(picture)) << run.out;
    EXPECT_GT(fs::file_size(picture), 1000u);
    // Framed on the two pieces: the duct from x 0, the elbow's outer side to x 2800 and its end
    // to y 600, 200 either side of the duct's axis; a margin only.
    std::ifstream views(root / "views.txt");
    std::string kind;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    ASSERT_TRUE(views >> kind >> minX >> minY >> maxX >> maxY);
    EXPECT_EQ(kind, "drawing");
    EXPECT_LE(minX, 0);
    EXPECT_LE(minY, -200);
    EXPECT_GE(maxX, 2800);
    EXPECT_GE(maxY, 600);
    EXPECT_LT(maxX - minX, 1.2 * 2800) << minX << " " << maxX;
    EXPECT_LT(maxY - minY, 1.5 * 800) << minY << " " << maxY;
}

}  // namespace

namespace rebuild_hostcad {

// ezdxf's view of the rebuilt route: "audit <errors>", "pieces <n>" (references with a link
// record), then per group "group <members> <first fields of their links>" sorted.
constexpr const char* kDescribeRoute = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
print('audit', len(doc.audit().errors))
def kind(e):
    if not e.has_xdata('KX_LINK'):
        return '-'
    return str(e.get_xdata('KX_LINK')[0][1]).split('|')[0]
pieces = [e for e in doc.modelspace().query('INSERT') if e.has_xdata('KX_LINK')]
print('pieces', len(pieces))
lines = []
for name, group in doc.groups:
    members = [e for e in group if e.dxftype() == 'INSERT']
    lines.append('group %d %s' % (len(members), ''.join(sorted(kind(e) for e in members))))
for line in sorted(lines):
    print(line)
)";

// The groups the job makes, one per route: the pipe run alone, the flexible pipe's two pieces
// and elbow, the pump alone (link kinds 1 pipe, 0 equipment).
constexpr const char* kExpectedRouteGroups[] = {"group 1 0", "group 1 1", "group 3 111"};

}  // namespace rebuild_hostcad

namespace {

using namespace rebuild_hostcad;

TEST_F(IfcRebuildInHostcad, SmallIfcPipesAndPumpAreRebuiltAndJoinedIntoRoutes)
{
    const fs::path& root = m_root;
    // The job's pipe material table: the pipe run's steel and the flexible pipe's copper.
    std::ofstream(root / "data" / "System" / "IFC" / "RouteJobPipeMaterial.csv", std::ios::binary)
        << "-|S040|*|A|10|01|\x8b\x8b\x90\x85\\\x8d\x7c\x8a\xc7|SGP|-\r\n"
        << "-|S040|*|A|20|02|\x8b\x8b\x90\x85\\\x8d\x7c\x8a\xc7|CU|-\r\n";
    ASSERT_TRUE(host::WriteProfileString(root / "data" / "Windows" / "QZMEAEEEE2017.ini", L"ｵﾌﾟｼｮﾝ",
                                         L"IfcPipeComnMaterial",
                                         L"\\IFC\\RouteJobPipeMaterial.csv"));
    const fs::path drawing = root / "small_route.dxf";
    const fs::path picture = root / "small_route.png";
    const auto run = RunProbe("_ERASE\nALL\n\nKXIFC_PROBE_ROUTE\n", drawing, picture);
    EXPECT_EQ(run.exitCode, 0) << run.out << kxifc_test::FileText(root / "stderr.txt");
    EXPECT_NE(run.out.find("rebuilt pipe run: 1 flexible pipe: 1 pump: 1"), std::string::npos)
        << run.out;
    ASSERT_TRUE(fs::exists(drawing)) << run.out;

    const fs::path script = root / "describe_route.py";
    std::ofstream(script) << kDescribeRoute;
    const auto facts = host::test::DescribedFacts(script, drawing, root / "small_route.txt");
    const std::string described = kxifc_test::FileText(root / "small_route.txt");
    EXPECT_TRUE(facts.count("audit 0")) << described;
    EXPECT_TRUE(facts.count("pieces 5")) << described;
    for (const char* group : kExpectedRouteGroups)
        EXPECT_TRUE(facts.count(group)) << group << "\n" << described;
    EXPECT_EQ(std::count(described.begin(), described.end(), '\n'), 5) << described;

    ASSERT_TRUE(fs::exists(picture)) << run.out;
    EXPECT_GT(fs::file_size(picture), 1000u);
    // Framed on the rebuilt route: the pipe run from x 0 at y 1000, the flexible pipe up to
    // y 2500 and the pump at (3000, 3000); a margin only.
    std::ifstream views(root / "views.txt");
    std::string kind;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    ASSERT_TRUE(views >> kind >> minX >> minY >> maxX >> maxY);
    EXPECT_LE(minX, 0);
    EXPECT_LE(minY, 1000);
    EXPECT_GE(maxX, 3000);
    EXPECT_GE(maxY, 3000);
    EXPECT_LT(maxX - minX, 2.0 * 3000) << minX << " " << maxX;
    EXPECT_LT(maxY - minY, 2.0 * 3000) << minY << " " << maxY;
}

}  // namespace
