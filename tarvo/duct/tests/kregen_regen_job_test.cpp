// The stored flexible-duct fittings regenerated as a user's job runs it in hostcad: hostcad opens
// the saved stored-fittings drawing, the test plug-in's KXTEST_FLEX_REGEN regenerates every
// fitting that has a redraw function and pictures the contact sheet, and hostcad saves the
// drawing; the same job then runs on what it saved. An independent reader audits both saved
// drawings and compares them with the stored one: every handle is still there, no KX_DUCTPARA
// list is shorter (the route joint's and the vertical ducts' are rewritten whole), and the
// second regeneration changes no handle and no list length.
#include "kregen_flex_fittings.h"
#include "kregen_stored_regen_run.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace fs = std::filesystem;

// The facts the describing script prints, "kind block value", split by kind.
struct DrawingFacts {
    std::set<std::string> handles;                  // "ref B H" and "entity B H"
    std::map<std::string, int> paraCounts;          // block -> strings in its list
    std::map<std::string, int> definitionEntities;  // block -> entities of its definition
    std::map<std::string, std::map<int, std::string>> items;  // block -> index -> list string
};

DrawingFacts Describe(const fs::path& drawing, const fs::path& outFile)
{
    DrawingFacts facts;
    const fs::path script = fs::path(KX_DUCT_TEST_DATA_DIR) / "describe_flex_fittings.py";
    for (const std::string& line : host::test::DescribedFacts(script, drawing, outFile)) {
        std::istringstream words(line);
        std::string kind, block, value;
        words >> kind >> block >> value;
        if (kind == "para") {
            facts.paraCounts[block] = std::stoi(value);
        } else if (kind == "item") {
            std::string text;
            std::getline(words >> std::ws, text);
            facts.items[block][std::stoi(value)] = text;
        } else {
            facts.handles.insert(line);
            if (kind == "entity")
                ++facts.definitionEntities[block];
        }
    }
    return facts;
}

bool RewritesItsList(const std::string& block)
{
    return block == "FLEX_RtToRtParts" || block.starts_with("FLEX_StandDuct");
}

// Where a job's files go and what it printed.
struct JobRun {
    fs::path saved;
    fs::path sheet;
    std::string out;
};

class KRegenJob : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("", "KPIPE_SINGLE_STAND=OFF\nKPIPE_SINGLE_STAND_SIZE=140\n");
    }

    // Opens drawing in hostcad, runs the regeneration and saves what it left as name.dxf.
    JobRun RunJob(const fs::path& drawing, const std::string& name)
    {
        const fs::path out = Root() / name;
        fs::create_directories(out);
        // The plug-in takes the launcher's hand-over file when it loads: one for every job.
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        JobRun run{out / (name + ".dxf"), out / (name + "_sheet.png"), {}};
        WriteBytes(out / "job.scr", "KXTEST_FLEX_REGEN\n\"" + run.sheet.string() + "\"\n");
        const auto result =
            host::test::RunHostcad({"--root", Root().string(), "--open", drawing.string(), "--load",
                                    KX_TARVO_FLEX_REGEN_MODULE_PATH, "--script",
                                    (out / "job.scr").string(), "--save-as", run.saved.string()},
                                   out / "stderr.txt");
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        run.out = result.out;
        EXPECT_EQ(host::test::RunReaderScript(fs::path(KX_SOURCE_ROOT) / "tools" / "audit_dxf.py",
                                              {run.saved.string()}, out / "audit.txt"),
                  0)
            << ReadBytes(out / "audit.txt");
        return run;
    }
};

// Every fitting with a redraw function regenerated, none failed, and the sheet pictured.
void ExpectEveryFittingRegenerated(const JobRun& run)
{
    int withRedraw = 0;
    for (const FlexFitting& fitting : FlexFittings())
        withRedraw += StoredSelectorFor(fitting.block) != nullptr ? 1 : 0;
    ASSERT_GT(withRedraw, 0);
    std::smatch counts;
    const std::regex summary(
        "KXTEST_FLEX_REGEN: (\\d+) regenerated, (\\d+) without a redraw function, (\\d+) "
        "failed, picture (written|not written)");
    ASSERT_TRUE(std::regex_search(run.out, counts, summary)) << run.out;
    EXPECT_EQ(std::stoi(counts[1]), withRedraw) << run.out;
    EXPECT_EQ(std::stoi(counts[2]), static_cast<int>(FlexFittings().size()) - withRedraw);
    EXPECT_EQ(counts[3], "0") << run.out;
    EXPECT_EQ(counts[4], "written");
    ASSERT_TRUE(fs::exists(run.sheet));
    EXPECT_GT(fs::file_size(run.sheet), 1000u);
}

TEST_F(KRegenJob, EveryStoredFittingRegeneratesKeepingHandlesAndLists)
{
    const fs::path stored = Root() / "stored.dxf";
    fs::copy_file(fs::path(KX_DUCT_TEST_DATA_DIR) / "flex_fittings.dxf", stored);
    const JobRun once = RunJob(stored, "once");
    ASSERT_NO_FATAL_FAILURE(ExpectEveryFittingRegenerated(once));
    // The same job on its own result: the state a stored fitting is in after any regeneration.
    const JobRun twice = RunJob(once.saved, "twice");
    ASSERT_NO_FATAL_FAILURE(ExpectEveryFittingRegenerated(twice));

    const DrawingFacts before = Describe(stored, Root() / "stored_facts.txt");
    const DrawingFacts first = Describe(once.saved, Root() / "once_facts.txt");
    const DrawingFacts second = Describe(twice.saved, Root() / "twice_facts.txt");
    ASSERT_EQ(before.paraCounts.size(), FlexFittings().size());
    for (const std::string& handle : before.handles)
        EXPECT_TRUE(first.handles.contains(handle)) << handle << " is gone";
    EXPECT_EQ(second.handles, first.handles);
    for (const auto& [block, count] : before.paraCounts) {
        SCOPED_TRACE(block);
        ASSERT_TRUE(first.paraCounts.contains(block));
        ASSERT_TRUE(second.paraCounts.contains(block));
        EXPECT_GE(first.definitionEntities.at(block), before.definitionEntities.at(block));
        // The stored lists are shorter than the writers' own, and a writer that replaces items
        // keeps the tail and grows a shorter list: the first regeneration lowers no count.
        if (RewritesItsList(block))
            EXPECT_GT(first.paraCounts.at(block), 0);
        else
            EXPECT_GE(first.paraCounts.at(block), count);
        EXPECT_EQ(second.paraCounts.at(block), first.paraCounts.at(block));
    }

    // The lists the regeneration rewrites whole are the writers' completed lists, item for item:
    // each string begins with the item's key (the whole item where it is a fixed text).
    const std::map<std::string, std::vector<std::string>> completed = {
        {"FLEX_StandDuct",
         {"丸立ﾀﾞｸﾄ", "単線PG:StandDuct", "単線角度:", "単線倍率:", "直付二又:直付", "ARM1:",
          "ARML:", "複線PG:立ﾀﾞｸﾄ", "材質:0", "複線角度:", "複線倍率:1.0", "W1:", "H1:", "D1:"}},
        {"FLEX_RtToRtParts",
         {"丸経路接続", "単線PG:RtToRtParts", "単線角度:0.0", "単線倍率:", "直付二又:直付",
          "髭有無:無", "ARM1:", "ARML:", "複線PG:RTTORTM1", "VsNo:1", "材質:0", "複線角度:",
          "複線倍率:1.0", "D1:", "D2:", "L1:"}},
    };
    for (const auto& [block, keys] : completed) {
        SCOPED_TRACE(block);
        ASSERT_TRUE(first.items.contains(block));
        const std::map<int, std::string>& items = first.items.at(block);
        ASSERT_EQ(items.size(), keys.size());
        for (std::size_t i = 0; i < keys.size(); ++i)
            EXPECT_TRUE(items.at(static_cast<int>(i)).starts_with(keys[i]))
                << i << ": " << items.at(static_cast<int>(i));
        EXPECT_EQ(second.items.at(block), items) << "the second regeneration writes the same";
    }
}

}  // namespace
}  // namespace tarvo::testing
