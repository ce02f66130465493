// KX_ADD_ATT1 as the user runs it in hostcad with Tarvo.arx loaded: on the route-rework sample
// (pipe pieces with and without the scale attribute, one duct segment), with Enter at the
// selection (every part of the drawing), twice, and cancelled. The saved drawings are read with
// ezdxf.
#include "tarvo/addin/tests/probe_hostcad_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// One line per part with records: its handle, KX_LINK element 0, how many SSCL attributes it
// has, and its KX_DUCTPARA material entries.
constexpr char kRecordFacts[] = R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
for e in doc.modelspace().query('INSERT'):
    if not e.has_xdata('KX_LINK'):
        continue
    link = [str(t.value) for t in e.get_xdata('KX_LINK')]
    attr = [str(t.value) for t in e.get_xdata('KX_ATTR')] if e.has_xdata('KX_ATTR') else []
    para = [str(t.value) for t in e.get_xdata('KX_DUCTPARA')] if e.has_xdata('KX_DUCTPARA') else []
    scales = sum(1 for a in attr if a.startswith('SSCL'))
    print(e.dxf.handle, link[0], 'SSCL', scales, 'PARA', ','.join(p for p in para if p.startswith('材質')))
)";

constexpr char kDuctSegment[] = "98";

class AttributeSetHostcadTest : public tarvo::addin::testing::ProbeHostcadTest {
protected:
    void SetUp() override
    {
        ProbeHostcadTest::SetUp();
        std::ofstream(m_root / "facts.py", std::ios::binary) << kRecordFacts;
    }
    fs::path Drawing() const { return Data() / "Drawings" / "route_rework.dxf"; }
    fs::path Saved(const std::string& name) const { return m_root / (name + ".dxf"); }
    std::set<std::string> Facts(const fs::path& drawing, const std::string& name) const
    {
        return host::test::DescribedFacts(m_root / "facts.py", drawing,
                                          m_root / (name + ".facts.txt"));
    }
    std::set<std::string> RunAndRead(const std::string& script, const std::string& name)
    {
        const host::test::HostcadRun run =
            RunWithProbe(script + "@save \"" + Saved(name).string() + "\"\n", Drawing());
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("not available yet"), std::string::npos) << run.out;
        return Facts(Saved(name), name);
    }
};

std::string FactOf(const std::set<std::string>& facts, const std::string& handle)
{
    for (const std::string& fact : facts)
        if (fact.starts_with(handle + " "))
            return fact;
    return {};
}

TEST_F(AttributeSetHostcadTest, EveryPartIsUpgradedOnceAndEscChangesNothing)
{
    const std::set<std::string> before = Facts(Drawing(), "before");
    ASSERT_FALSE(before.empty());
    const std::set<std::string> once = RunAndRead("KX_ADD_ATT1\n\n", "once");
    const std::set<std::string> twice = RunAndRead("KX_ADD_ATT1\n\nKX_ADD_ATT1\n\n", "twice");
    const std::set<std::string> cancelled = RunAndRead("KX_ADD_ATT1\n@esc\n", "cancelled");

    ASSERT_EQ(once.size(), before.size());
    for (const std::string& fact : once)
        EXPECT_NE(fact.find(" SSCL 1 "), std::string::npos) << "one scale attribute: " << fact;
    EXPECT_NE(before, once);
    EXPECT_EQ(twice, once) << "a second run changes nothing";
    EXPECT_EQ(cancelled, before) << "Esc at the selection changes nothing";
    // The duct segment RTM-D: seven link fields, its shape from the link's 角ダクト, "1" for a name
    // beginning RTM, a material entry.
    EXPECT_EQ(FactOf(once, kDuctSegment), std::string(kDuctSegment) +
                                              " 2|角ダクト|一般|x||1|1| SSCL 1 PARA 材質:0");
}

}  // namespace
