// The two-part connection as a user runs it in hostcad with Tarvo.arx on a copy of the sample
// installation: a drawing with two pieces of equipment, the pipe palette opened, the command run
// and both pieces of equipment picked (by handle), the cursor moved while the drawing takes the
// route's vertices; the saved drawing (read by ezdxf) holds a route whose parts reach both ports.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

// Cursor moves over the drawing: the drag hands over one automatic point at each.
std::string ConnectMoves(int count)
{
    std::string moves;
    for (int i = 0; i < count; ++i)
        moves += "@move 500,500\n";
    return moves;
}

struct ConnectPlanPoint {
    double x = 0, y = 0;
};

class PartsConnectScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        fs::create_directories(Data().parent_path());
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", Data(), fs::copy_options::recursive);
        ASSERT_NO_FATAL_FAILURE(WriteDrawing());
    }
    std::vector<std::wstring> handles;
    fs::path Data() const { return Root() / "root" / "data"; }
    static std::string ReadAll(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Two pieces of equipment, both at 2500: one with its port at 100,0 facing +x, the other at
    // secondAt with its port at secondPort from there (by default at 2000,1000 facing -y).
    void WriteDrawing(host::Point3d secondAt = {2000, 1100, 0},
                      host::Point3d secondPort = {0, -100, 0})
    {
        host::Database drawing = host::Database::CreateDefault();
        {
            kxcomn_test::RouteDrawingBuilder builder(drawing);
            const auto equipment = [&](const wchar_t* name, host::Point3d at,
                                       host::Point3d port) {
                kxcomn_test::PartSpec spec{.name = name, .at = at};
                spec.connectMarks = {port};
                spec.codeLayerLines.emplace_back(L"0", port);
                spec.linkKind = 0;
                spec.attributes = {{L"S401", L"2500"}, {L"SSP1", L"50x50"},
                                   {L"SPP1", L"P,,,,50,0,D"}};
                return builder.Place(spec).GetHandle().ToText();
            };
            handles = {equipment(L"KK-001", {0, 0, 0}, {100, 0, 0}),
                       equipment(L"KK-002", secondAt, secondPort)};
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
    std::vector<ConnectPlanPoint> PieceEnds(const fs::path& saved)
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
        std::vector<ConnectPlanPoint> ends;
        for (ConnectPlanPoint p; in >> p.x >> p.y;)
            ends.push_back(p);
        return ends;
    }
    static bool Reaches(const std::vector<ConnectPlanPoint>& ends, ConnectPlanPoint port)
    {
        for (const ConnectPlanPoint& p : ends)
            if (std::hypot(p.x - port.x, p.y - port.y) <= 0.5)
                return true;
        return false;
    }
};

// Puts line at the top of the section of a settings file of the installation copy (CP932).
void AddSettingLine(const fs::path& file, const std::wstring& section, const std::wstring& line)
{
    const auto read = host::ReadTextFile(host::PathArg(host::FromUtf8(file.string())));
    ASSERT_TRUE(read.HasValue()) << file;
    std::wstring text = read->text;
    const std::size_t header = text.find(L"[" + section + L"]");
    ASSERT_NE(header, std::wstring::npos) << host::ToUtf8(section);
    const std::size_t next = text.find(L'\n', header);
    ASSERT_NE(next, std::wstring::npos);
    text.insert(next + 1, line + L"\r\n");
    ASSERT_EQ(host::WriteTextFile(host::PathArg(host::FromUtf8(file.string())), text,
                                  host::TextEncoding::Cp932),
              host::Status::Ok);
}

// The command typed, and run from the pipe palette's context menu (shown with the settings'
// ボス直付 on, its entry with the option 2011_SUMMER on): both parts picked, the route ends on
// both ports.
TEST_F(PartsConnectScriptTest, TheRouteBetweenTwoPickedPartsEndsOnBothPorts)
{
    ASSERT_NO_FATAL_FAILURE(
        AddSettingLine(Data() / "System" / "KxConfig.ini", L"環境設定", L"ボス直付=ON"));
    ASSERT_NO_FATAL_FAILURE(AddSettingLine(Data() / "Windows" / "QZMEAEEEE2017.ini",
                                           L"ｵﾌﾟｼｮﾝ", L"2011_SUMMER=ON"));
    struct Case {
        const char* name;
        const char* start;
    };
    for (const Case& c : {Case{"typed", "KX_PARTS_CONNECT\n"},
                          Case{"context menu", "@ui \"配管\" 358 rightclick\n"
                                               "@menu \"２部品接続\"\n"}}) {
        SCOPED_TRACE(c.name);
        const fs::path saved = Root() / "connected.dxf";
        fs::remove(saved);
        const host::test::HostcadRun run =
            Run("@key ESC\n"
                "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n" + std::string(c.start) +
                "@pick " + Narrow(handles[0]) + "\n@pick " + Narrow(handles[1]) + "\n" +
                ConnectMoves(8) +
                "@esc\n"
                "@save \"" + saved.string() + "\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("最初の部品を選択"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("is not available yet"), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("作図ができません"), std::string::npos) << run.out;
        ASSERT_TRUE(fs::exists(saved)) << run.out << run.err;
        const std::vector<ConnectPlanPoint> ends = PieceEnds(saved);
        ASSERT_FALSE(ends.empty()) << run.out;
        EXPECT_TRUE(Reaches(ends, {100, 0})) << run.out;
        EXPECT_TRUE(Reaches(ends, {2000, 1000})) << run.out;
    }
}

// Ports whose lines do not meet: side by side facing the same way, the route cranks 5 port sizes
// out from the first port; in line facing each other, both bends fall on the midpoint and the
// route runs straight. The bend position is left to Enter; the drag takes the bends, the tail
// point and the second port in order, and the route ends on both ports.
TEST_F(PartsConnectScriptTest, PortsWhoseLinesDoNotMeetAreJoinedThroughTwoBends)
{
    struct Case {
        const char* name;
        host::Point3d secondAt;
        host::Point3d secondPort;
        ConnectPlanPoint port;
        std::vector<const char*> points;  // the drag's points after the first port, in order
    };
    const Case cases[] = {
        {"side by side", {0, 1000, 0}, {100, 0, 0}, {100, 1000},
         {":350.000000,0.000000", ":350.000000,1000.000000", ":225.000000,1000.000000",
          ":100.000000,1000.000000"}},
        {"in line", {2000, 0, 0}, {-100, 0, 0}, {1900, 0},
         {":1000.000000,0.000000", ":1000.000000,0.000000", ":1600.000000,0.000000",
          ":1900.000000,0.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(WriteDrawing(c.secondAt, c.secondPort));
        const fs::path saved = Root() / "connected.dxf";
        fs::remove(saved);
        const host::test::HostcadRun run =
            Run("@key ESC\n"
                "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
                "KX_PARTS_CONNECT\n"
                "@pick " + Narrow(handles[0]) + "\n@pick " + Narrow(handles[1]) + "\n\n" +
                ConnectMoves(10) +
                "@esc\n"
                "@save \"" + saved.string() + "\"\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_NE(run.out.find("曲がり位置を指示またはENTERで中点"), std::string::npos) << run.out;
        std::size_t at = run.out.find(":100.000000,0.000000");
        ASSERT_NE(at, std::string::npos) << run.out;
        for (const char* point : c.points) {
            at = run.out.find(point, at + 1);
            ASSERT_NE(at, std::string::npos) << point << "\n" << run.out;
        }
        const std::vector<ConnectPlanPoint> ends = PieceEnds(saved);
        EXPECT_TRUE(Reaches(ends, {100, 0})) << run.out;
        EXPECT_TRUE(Reaches(ends, c.port)) << run.out;
    }
}

// The route parts of a saved drawing (all but the equipment) as ezdxf reads them, one line each,
// sorted: the part's element kind (RT a straight piece, RB... a fitting) and its table, its height, its insertion point, rotation and
// scale, and the geometry its block draws there (rounded to 0.01); handles and block names left
// out.
std::string RouteGeometry(const fs::path& saved, const fs::path& work)
{
    const auto read = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    WriteBytes(work / "geometry.py",
               "import sys, ezdxf\n"
               "doc = ezdxf.readfile(sys.argv[1])\n"
               "def r(v):\n"
               "    return '%.2f,%.2f,%.2f' % (round(v.x, 2) + 0.0, round(v.y, 2) + 0.0, round(v.z, 2) + 0.0)\n"
               "out = []\n"
               "for e in doc.modelspace().query('INSERT'):\n"
               "    if not e.has_xdata('KX_ATTR'):\n"
               "        continue\n"
               "    rows = [v.split('|') for c, v in e.get_xdata('KX_ATTR')]\n"
               "    if rows[0][1].startswith('KK'):\n"
               "        continue\n"
               "    ids = {x[0]: x[1] for x in rows[1:] if len(x) > 1}\n"
               "    record = doc.blocks.get(e.dxf.name).block_record\n"
               "    element = [v for c, v in record.get_xdata('KX_ELEMENT')]"
               " if record.has_xdata('KX_ELEMENT') else ['']\n"
               "    parts = []\n"
               "    for v in e.virtual_entities():\n"
               "        t = v.dxftype()\n"
               "        if t == 'LINE':\n"
               "            parts.append('LINE %s %s %s' % (v.dxf.layer, r(v.dxf.start), r(v.dxf.end)))\n"
               "        elif t == 'POINT':\n"
               "            parts.append('POINT %s %s' % (v.dxf.layer, r(v.dxf.location)))\n"
               "        elif t in ('ARC', 'CIRCLE'):\n"
               "            parts.append('%s %s %s %.2f' % (t, v.dxf.layer, r(v.dxf.center), v.dxf.radius))\n"
               "        else:\n"
               "            parts.append(t + ' ' + v.dxf.layer)\n"
               "    out.append('%s %s S401=%s at %s rot %.2f scale %.2f,%.2f layer %s | %s' % (\n"
               "        element[0].split('-')[0], rows[0][1], ids.get('S401', ''), r(e.dxf.insert), e.dxf.rotation,\n"
               "        e.dxf.xscale, e.dxf.yscale, e.dxf.layer, ' ; '.join(sorted(parts))))\n"
               "print('\\n'.join(sorted(out)))\n");
    const fs::path listed = work / (saved.stem().string() + ".txt");
    const std::string command = "/usr/bin/python3 '" + (work / "geometry.py").string() + "' '" +
                                saved.string() + "' > '" + listed.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << read(listed);
    return read(listed);
}

TEST_F(PartsConnectScriptTest, TheConnectedRouteIsTheRouteDrawnByHandThroughItsVertices)
{
    const fs::path connected = Root() / "connected.dxf";
    const host::test::HostcadRun run =
        Run("@key ESC\n"
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "KX_PARTS_CONNECT\n"
            "@pick " + Narrow(handles[0]) + "\n@pick " + Narrow(handles[1]) + "\n" + ConnectMoves(8) +
            "@esc\n"
            "@save \"" + connected.string() + "\"\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const fs::path drawn = Root() / "drawn.dxf";
    const host::test::HostcadRun byHand =
        Run("@key ESC\n"
            "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
            "KX_MAKE_PIPE\n"
            "@pick 100,0\n@pick 2000,0\n@pick 2000,700\n@pick 2000,1000\n" + ConnectMoves(2) +
            "@esc\n"
            "@save \"" + drawn.string() + "\"\n");
    ASSERT_EQ(byHand.exitCode, 0) << byHand.out << byHand.err;
    const std::string expected = RouteGeometry(drawn, Root());
    // The hand-drawn route has its straight pieces (elements RT and RTM) and its bends.
    std::size_t pieces = 0;
    std::istringstream lines(expected);
    for (std::string line; std::getline(lines, line);)
        pieces += line.starts_with("RT") ? 1 : 0;
    ASSERT_GE(pieces, 2u) << expected;
    EXPECT_EQ(RouteGeometry(connected, Root()), expected) << run.out << "\n" << byHand.out;
}

}  // namespace
}  // namespace tarvo::testing
