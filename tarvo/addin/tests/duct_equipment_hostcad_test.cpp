// The duct and equipment creation as an add-in drives it in hostcad: Tarvo.arx loaded by the host
// on the sample data, the probe after it, PROBE_DUCT drawing a level duct piece, a riser and an
// elbow and PROBE_EQUIPMENT placing the sample box item and a text, each through its export by
// name. The saved drawing is read with ezdxf: each part with its link kind and records.
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One line per part of the saved drawing: its part name's letters, the first field of KX_LINK
// and the records the checks read; one line per text; the audit's error count.
constexpr char kFacts[] =
    "import re, sys, ezdxf\n"
    "doc = ezdxf.readfile(sys.argv[1])\n"
    "print('audit errors', len(doc.audit().errors))\n"
    "def strings(e, app):\n"
    "    return [str(v) for c, v in e.get_xdata(app) if c == 1000] if e.has_xdata(app) else []\n"
    "for e in doc.modelspace():\n"
    "    if e.dxftype() == 'TEXT':\n"
    "        print('text', e.dxf.text, e.dxf.halign, e.dxf.valign)\n"
    "    if e.dxftype() != 'INSERT' or not e.has_xdata('KX_LINK'):\n"
    "        continue\n"
    "    block = doc.blocks.get(e.dxf.name)\n"
    "    names = strings(block.block_record, 'KX_ELEMENT') if block is not None else []\n"
    "    name = names[0] if names else e.dxf.name\n"
    "    attr = dict(r.split('|')[:2] for r in strings(e, 'KX_ATTR') if '|' in r)\n"
    "    para = strings(e, 'KX_DUCTPARA')\n"
    "    print(re.match('[A-Z]*', name).group(0), 'link', strings(e, 'KX_LINK')[0].split('|')[0],\n"
    "          'S401', attr.get('S401'), 'S304', attr.get('S304'), 'S402', attr.get('S402'),\n"
    "          'para', len(para))\n"
    "    if name.startswith('KK'):\n"
    "        print('KK link', strings(e, 'KX_LINK')[0], 'SW01', attr.get('SW01'))\n";

std::string Joined(const std::set<std::string>& lines)
{
    std::ostringstream out;
    for (const std::string& line : lines)
        out << line << '\n';
    return out.str();
}

class DuctEquipmentHostcad : public tarvo::addin::testing::ProbeHostcadTest {};

TEST_F(DuctEquipmentHostcad, AScriptDrawsDuctPartsAndPlacesEquipmentWithTheirRecords)
{
    const fs::path saved = Root() / "created.dxf";
    const host::test::HostcadRun run =
        RunWithProbe("PROBE_DUCT\nPROBE_EQUIPMENT\n", {}, {"--save-as", saved.string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* line : {
             "PROBE KXAddinMakeDuctAtt-level 0 made",
             "PROBE KXAddinMakeDuctAtt-riser 0 made",
             "PROBE KXAddinMakeDuctParts 0 made",
             "PROBE KXAddinGetConnectPointFromOriginLength-LJD140 -1",
             "PROBE KXAddinMakeEquipment 0 placed",
             "PROBE KXAddinMakeEquipment-outside -1",
             "PROBE KXAddinCreateText 0",
         }) {
        SCOPED_TRACE(line);
        EXPECT_NE(run.out.find(line), std::string::npos) << run.out;
    }

    std::ofstream(Root() / "facts.py", std::ios::binary) << kFacts;
    const std::set<std::string> facts =
        host::test::DescribedFacts(Root() / "facts.py", saved, Root() / "facts.txt");
    ASSERT_FALSE(facts.empty()) << "the saved drawing could not be read";
    // The level piece 600 x 400 at 2500, drawn double-line (RTM), is measured at its bottom; the
    // riser from 100 to 3000 is a stand duct with its fifteen items; the elbow at 2500 is a plain
    // plan elbow (RBL); the box item is drawn 800 wide from its parameter set; the text is
    // centred in the middle (group codes 72 and 73: 1 and 2).
    for (const char* fact : {
             "audit errors 0",
             "RTM link 2 S401 2300 S304 2000 S402 0 para 1",
             "RBS link 2 S401 100 S304 2900 S402 0 para 15",
             "KK link 0 S401 2500 S304 None S402 None para 0",
             "KK link 0|||01|\\機器\\箱型機器\\|1| SW01 800",
             "text PROBE 1 2",
         }) {
        SCOPED_TRACE(fact);
        EXPECT_TRUE(facts.contains(fact)) << Joined(facts);
    }
    bool elbow = false;
    for (const std::string& fact : facts)
        elbow = elbow || fact.starts_with("RBL link 2 S401 2500 ");
    EXPECT_TRUE(elbow) << Joined(facts);
}

}  // namespace
