// Equipment placed double-line as an add-in places it in hostcad: PROBE_EQUIPMENT_DOUBLE places the
// sample pumps PUMP-A and P100, the fan and the damper through KXAddinMakeEquipment by name with
// the display flag 1. Each is a block reference of its double-line drawing (the list's SDNM; the
// names begin with "P", but without parameters the parts are drawings, not parametric codes): the
// saved drawing, read with ezdxf, holds for each the lines that drawing keeps in double-line.
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One line per placed item: its x, its KX_LINK and the kinds of its block's members other than
// connection points.
constexpr char kPlacedFacts[] =
    "import sys, ezdxf\n"
    "doc = ezdxf.readfile(sys.argv[1])\n"
    "def strings(e, app):\n"
    "    return [str(v) for c, v in e.get_xdata(app) if c == 1000] if e.has_xdata(app) else []\n"
    "for e in doc.modelspace().query('INSERT'):\n"
    "    if not e.has_xdata('KX_LINK'):\n"
    "        continue\n"
    "    members = sorted(m.dxftype() for m in doc.blocks.get(e.dxf.name)\n"
    "                     if m.dxftype() != 'POINT')\n"
    "    print(round(e.dxf.insert.x), strings(e, 'KX_LINK')[0], ' '.join(members))\n";

std::string JoinedFacts(const std::set<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& line : lines)
        out << line << '\n';
    return out.str();
}

class EquipmentDoubleLineHostcad : public tarvo::addin::testing::ProbeHostcadTest {};

TEST_F(EquipmentDoubleLineHostcad, PumpsFanAndDamperPlaceAsTheirDoubleLineDrawings)
{
    const fs::path saved = Root() / "placed.dxf";
    const host::test::HostcadRun run =
        RunWithProbe("PROBE_EQUIPMENT_DOUBLE\n", {}, {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line : {
             "PROBE KXAddinMakeEquipment-double-pump 0 placed",
             "PROBE KXAddinMakeEquipment-double-fan 0 placed",
             "PROBE KXAddinMakeEquipment-double-damper 0 placed",
             "PROBE KXAddinMakeEquipment-double-plant-pump 0 placed",
         }) {
        SCOPED_TRACE(line);
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    }

    std::ofstream(Root() / "facts.py", std::ios::binary) << kPlacedFacts;
    const std::set<std::string> facts =
        host::test::DescribedFacts(Root() / "facts.py", saved, Root() / "facts.txt");
    ASSERT_FALSE(facts.empty()) << "the saved drawing could not be read";
    // The pumps at 0 and 9000 (PUMP-A-01 and P100-01: the outline of layer "2" and the four
    // hidden lines of "13"), the fan at 3000 (FAN-01: its circles and lines of layer "0"), the
    // damper at 6000 (PDAMPER-01: its five lines of "0").
    for (const char* fact : {
             "0 0|||01|\\機器\\ポンプ\\|1| LINE LINE LINE LINE LWPOLYLINE",
             "3000 0|||01|\\機器\\空調機器\\ファン\\|1| CIRCLE CIRCLE LINE LINE",
             "6000 0|||01|\\機器\\空調機器\\ファン\\|1| LINE LINE LINE LINE LINE",
             "9000 0|||01|\\機器\\ポンプ\\|1| LINE LINE LINE LINE LWPOLYLINE",
         }) {
        SCOPED_TRACE(fact);
        EXPECT_TRUE(facts.contains(fact)) << JoinedFacts(facts);
    }
    EXPECT_EQ(facts.size(), 4U) << JoinedFacts(facts);
}

}  // namespace
