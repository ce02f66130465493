// The automatic bends as a user meets them in hostcad with Tarvo.arx on a copy of the sample
// installation: a route drawn from the pipe palette is started at one piece of equipment's port
// and the other's port is picked; the drawing takes the bend it works out as the cursor moves,
// and the saved drawing (read by ezdxf) holds a route whose parts reach both ports.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// Cursor moves over the drawing: the drag hands over one automatic point at each.
std::string Moves(int count)
{
    std::string moves;
    for (int i = 0; i < count; ++i)
        moves += "@move 500,500\n";
    return moves;
}

struct PlanPoint {
    double x = 0, y = 0;
};

class AutoBendsScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(WriteDrawing());
    }
    std::vector<std::wstring> handles;
    // The first equipment's connection type; none unless a test gives one.
    std::wstring firstConnType;
    fs::path Data() const { return Root() / "root" / "data"; }
    static std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Two pieces of equipment: one with its port at 100,0 facing +x, one with its port at
    // 2000,1000 facing -y, both at 2500.
    void WriteDrawing()
    {
        host::Database drawing = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(drawing);
            const auto equipment = [&](const wchar_t* name, host::Point3d at,
                                       host::Point3d port) {
                kxcomn_test::PartSpec spec{.name = name, .at = at};
                spec.connectMarks = {port};
                // The drawing's line runs along the port, not across it as a port face would:
                // on a layer of its own, so that it gives no port direction.
                spec.codeLayerLines.emplace_back(L"EQUIPMENT", port);
                spec.linkKind = 0;
                spec.attributes = {{L"S401", L"2500"}, {L"SSP1", L"50x50"},
                                   {L"SPP1", L"P,,,,50,0,D"}};
                // The first is flanged, as a part the oblique start leaves from must be.
                if (std::wstring(name) == L"KK-001") {
                    spec.attributes.emplace_back(L"FGTP", L"RF");
                    if (!firstConnType.empty())
                        spec.attributes.emplace_back(L"CTYP", firstConnType);
                }
                return builder.Place(spec).GetHandle().ToText();
            };
            handles = {equipment(L"KK-001", {0, 0, 0}, {100, 0, 0}),
                       equipment(L"KK-002", {2000, 1100, 0}, {0, -100, 0})};
        }
        ASSERT_TRUE(host::dxf::Write(drawing, Root() / "in.dxf"));
    }
    host::test::HostcadRun Run(const std::string& script)
    {
        WriteBytes(Data() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        WriteBytes(Root() / "root" / "job.scr", script);
        const fs::path was = fs::current_path();
        fs::current_path(Root() / "root");
        const host::test::HostcadRun run = host::test::RunHostcad(
            {"--root", Data().string(), "--open", (Root() / "in.dxf").string(), "--load",
             KX_TARVO_MODULE_PATH, "--script", (Root() / "root" / "job.scr").string()},
            Root() / "stderr.txt");
        fs::current_path(was);
        return run;
    }
    // The plan connection points of every route part of the saved drawing but the equipment, as
    // ezdxf reads them.
    std::vector<PlanPoint> PieceEnds(const fs::path& saved)
    {
        WriteBytes(Root() / "ends.py",
                   "import sys, ezdxf\n"
                   "doc = ezdxf.readfile(sys.argv[1])\n"
                   "for e in doc.modelspace().query('INSERT'):\n"
                   "    if not e.has_xdata('KX_LINK') or not e.has_xdata('KX_ATTR'):\n"
                   "        continue\n"
                   "    name = [v for c, v in e.get_xdata('KX_ATTR')][0].split('|')[1]\n"
                   "    if name.startswith('KK'):\n"
                   "        continue\n"
                   "    for v in e.virtual_entities():\n"
                   "        if v.dxftype() == 'POINT' and v.dxf.layer == '_KX_CONNECT':\n"
                   "            print(v.dxf.location.x, v.dxf.location.y)\n");
        const fs::path listed = Root() / "ends.txt";
        const std::string command = "/usr/bin/python3 '" + (Root() / "ends.py").string() + "' '" +
                                    saved.string() + "' > '" + listed.string() + "' 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << ReadAll(listed);
        std::istringstream in(ReadAll(listed));
        std::vector<PlanPoint> ends;
        for (PlanPoint p; in >> p.x >> p.y;)
            ends.push_back(p);
        return ends;
    }
    static bool Reaches(const std::vector<PlanPoint>& ends, PlanPoint port)
    {
        for (const PlanPoint& p : ends)
            if (std::hypot(p.x - port.x, p.y - port.y) <= 0.5)
                return true;
        return false;
    }
};

TEST_F(AutoBendsScriptTest, ARouteStartedOnEquipmentBendsToThePickedEquipment)
{
    const fs::path saved = Root() / "bent.dxf";
    const host::test::HostcadRun run =
        Run("@key ESC\n"
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "KX_MAKE_PIPE\n"
            "@pick 100,0\n@pick 2000,1000\n" + Moves(4) +
            "@esc\n"
            "@save \"" + saved.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_TRUE(fs::exists(saved)) << run.out << run.err;
    const std::vector<PlanPoint> ends = PieceEnds(saved);
    ASSERT_FALSE(ends.empty()) << run.out;
    EXPECT_TRUE(Reaches(ends, {100, 0})) << run.out;
    EXPECT_TRUE(Reaches(ends, {2000, 1000})) << run.out;
    // The drag took the one bend where the port lines meet, then the second port.
    const std::size_t bend = run.out.find(":2000.000000,0.000000");
    ASSERT_NE(bend, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(":2000.000000,1000.000000", bend), std::string::npos) << run.out;
}

TEST_F(AutoBendsScriptTest, AnObliqueFirstSegmentLeavesThePortStraightAndBendsOnce)
{
    const fs::path saved = Root() / "oblique.dxf";
    const host::test::HostcadRun run =
        Run("@key ESC\n"
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "KX_MAKE_PIPE\n"
            "@pick 100,0\n@pick 1100,400\n" + Moves(3) +
            "@esc\n"
            "@save \"" + saved.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Along the port's axis to below the cursor, then up to it.
    const std::size_t bend = run.out.find(":1100.000000,0.000000");
    ASSERT_NE(bend, std::string::npos) << run.out;
    EXPECT_NE(run.out.find(":1100.000000,400.000000", bend), std::string::npos) << run.out;
}

// A route drawn between the first equipment's port and another point, the first equipment
// flanged ("RF") or not ("-"), on the sample installation as it is (the double-line route of size
// 50 takes the gasket and flange drawing of that size, 3 thick): the saved drawing holds the
// gasket and the flange laid out from the port along the route, one after the other, or neither;
// a route started there begins after the flange (its first part, an elbow, does not overlap them),
// and one ended there ends at the flange (its last piece is cut back to it).
// The route's first pick and second pick are given.
TEST_F(AutoBendsScriptTest, ARouteAtAFlangedPortSavesItsGasketAndFlangeAtThePort)
{
    struct Case {
        const wchar_t* connType;
        const char* picks;
        const char* what;
    };
    for (const Case c : {Case{L"RF", "@pick 100,0\n@pick 1000,0\n", "started"},
                         Case{L"-", "@pick 100,0\n@pick 1000,0\n", "started"},
                         Case{L"RF", "@pick 2000,1000\n@pick 100,0\n", "ended"},
                         Case{L"-", "@pick 2000,1000\n@pick 100,0\n", "ended"}}) {
        const bool flanged = std::wstring(c.connType) == L"RF";
        SCOPED_TRACE(std::string(c.what) + (flanged ? " RF" : " -"));
        firstConnType = c.connType;
        ASSERT_NO_FATAL_FAILURE(WriteDrawing());
        const fs::path saved = Root() / "flanges.dxf";
        fs::remove(saved);
        const host::test::HostcadRun run =
            Run("@key ESC\n"
                "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
                "@ui \"配管\" 358 set \"2500\"\n"
                "KX_MAKE_PIPE\n" + std::string(c.picks) + Moves(4) +
                "@esc\n"
                "@save \"" + saved.string() + "\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        // One line a route part: its kind and its plan connection points.
        WriteBytes(Root() / "parts.py",
                   "import sys, ezdxf\n"
                   "doc = ezdxf.readfile(sys.argv[1])\n"
                   "for e in doc.modelspace().query('INSERT'):\n"
                   "    if not e.has_xdata('KX_LINK') or not e.has_xdata('KX_ATTR'):\n"
                   "        continue\n"
                   "    rows = [v.split('|') for c, v in e.get_xdata('KX_ATTR')]\n"
                   "    if rows[0][1].startswith('KK'):\n"
                   "        continue\n"
                   "    ids = {r[0]: r[1] for r in rows[1:] if len(r) > 1}\n"
                   "    record = doc.blocks.get(e.dxf.name).block_record\n"
                   "    element = [v for c, v in record.get_xdata('KX_ELEMENT')]"
                   " if record.has_xdata('KX_ELEMENT') else ['']\n"
                   "    kind = 'gasket' if 'GSKT' in ids else 'flange' if ids.get('CTYP') == 'RF'"
                   " else 'piece' if element[0].startswith('RT') else 'other'\n"
                   "    points = [v.dxf.location for v in e.virtual_entities()\n"
                   "              if v.dxftype() == 'POINT' and v.dxf.layer == '_KX_CONNECT']\n"
                   "    print(kind, len(points), ' '.join('%f %f' % (p.x, p.y) for p in points))\n");
        const fs::path listed = Root() / "parts.txt";
        const std::string command = "/usr/bin/python3 '" + (Root() / "parts.py").string() +
                                    "' '" + saved.string() + "' > '" + listed.string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(listed);
        const std::string parts = ReadAll(listed);
        std::istringstream in(parts);
        int gaskets = 0, flanges = 0, pieces = 0;
        bool routeTouchesFlange = false, routeTouchesPort = false;
        double routeNearest = 1e9;
        std::string kind;
        for (std::size_t count = 0; in >> kind >> count;) {
            std::vector<PlanPoint> points(count);
            for (PlanPoint& p : points)
                in >> p.x >> p.y;
            double low = 1e9, high = -1e9;
            bool onAxis = true;
            for (const PlanPoint& p : points) {
                onAxis = onAxis && std::abs(p.y) <= 0.5;
                low = std::min(low, p.x);
                high = std::max(high, p.x);
            }
            if (kind == "gasket" || kind == "flange") {
                EXPECT_TRUE(onAxis) << kind << "\n" << parts;
                ++(kind == "gasket" ? gaskets : flanges);
                // The gasket from the port, the flange after it, each 3 along the axis.
                const double from = kind == "gasket" ? 100.0 : 103.0;
                EXPECT_NEAR(low, from, 0.5) << kind << "\n" << parts;
                EXPECT_NEAR(high, from + 3.0, 0.5) << kind << "\n" << parts;
                continue;
            }
            pieces += kind == "piece" ? 1 : 0;
            // The route's parts along the port's axis.
            if (!onAxis)
                continue;
            routeNearest = std::min(routeNearest, low);
            routeTouchesFlange = routeTouchesFlange || std::abs(low - 106.0) <= 0.5;
            routeTouchesPort = routeTouchesPort || std::abs(low - 100.0) <= 0.5;
        }
        EXPECT_EQ(gaskets, flanged ? 1 : 0) << parts;
        EXPECT_EQ(flanges, flanged ? 1 : 0) << parts;
        EXPECT_GE(pieces, 1) << parts;
        // The route's parts reach as far as the flange's end, else the port, and no further.
        EXPECT_NEAR(routeNearest, flanged ? 106.0 : 100.0, 0.5) << parts;
        EXPECT_TRUE(flanged ? routeTouchesFlange : routeTouchesPort) << parts;
    }
}

}  // namespace
}  // namespace tarvo::testing
