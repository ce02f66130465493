// The section controller as the user meets it in hostcad: three drawings opened, switched and
// closed by a job, the plug-in's test commands pairing them as plans and sections, and the
// records forgotten when the host reports a drawing about to be destroyed.
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tools/testing/hostcad_run.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

// The three drawings of every job: P (the one hostcad starts with), A and B (made by @new), each
// given its label; then the case's steps, then the controller's answers for every open drawing.
std::string Job(const std::string& steps)
{
    return "KXTEST_SEC_NAME P\n@new\nKXTEST_SEC_NAME A\n@new\nKXTEST_SEC_NAME B\n" + steps +
           "KXTEST_SEC_ROLES\n";
}

// Makes the current drawing a section of the labelled plan.
std::string Add(const std::string& plan, const std::string& name, const std::string& spacing)
{
    return "KXTEST_SEC_ADD " + plan + " " + name + " " + spacing + "\n";
}

struct Case {
    const char* name;
    std::string steps;
    std::vector<std::string> facts;   // lines the job must print, after "KXTEST_SEC "
    std::vector<std::string> absent;  // lines it must not print
};

class SectionRolesScriptTest : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        UseSettingsText("");
    }
};

TEST_F(SectionRolesScriptTest, RolesFollowTheDrawingsOpenedAndClosed)
{
    const Case cases[] = {
        {"a plan without sections",
         "@activate 1\nKXTEST_SEC_PLAN\n",
         {"P role 1 index -1", "P sections none", "P linked - copied no", "A role 0 index -1",
          "P database role 1"},
         {}},
        {"a second section goes behind the first",
         "@activate 2\n" + Add("P", "A1", "1000") + "@activate 3\n" + Add("P", "B1", "2000"),
         {"P role 1 index -1", "P sections A1:1000:A B1:2000:B", "P linked A copied yes",
          "A role 2 index 0", "B role 2 index 1", "A linked P copied yes", "B database role 2"},
         {}},
        {"the same section added twice is listed once",
         "@activate 2\n" + Add("P", "A1", "1000") + Add("P", "A1", "1000"),
         {"P sections A1:1000:A", "A role 2 index 0"},
         {}},
        {"spacing 0 makes the plan record without the section",
         "@activate 2\n" + Add("P", "A1", "0"),
         {"P role 1 index -1", "P sections none", "P linked - copied no", "A role 0 index -1"},
         {}},
        {"a section of an earlier plan stays a section when it becomes a plan",
         "@activate 2\n" + Add("P", "A1", "1000") + "@activate 3\n" + Add("A", "B1", "500"),
         {"A role 2 index 0", "A linked P copied yes", "B role 2 index 0", "A database role 2"},
         {}},
        {"closing a section takes out its column",
         "@activate 2\n" + Add("P", "A1", "1000") + "@activate 3\n" + Add("P", "B1", "2000") +
             "@activate 2\n@close discard\n",
         {"P sections B1:2000:B", "P linked B copied yes", "B role 2 index 0"},
         {"A role 2 index 0"}},
        {"closing a plan leaves its sections open as neither",
         "@activate 2\n" + Add("P", "A1", "1000") + "@activate 3\n" + Add("P", "B1", "2000") +
             "@activate 1\n@close discard\n",
         {"A role 0 index -1", "B role 0 index -1", "A linked - copied no", "B database role 0"},
         {"P role 1 index -1"}},
        {"a database no open drawing holds",
         "@activate 2\n" + Add("P", "A1", "1000"),
         {"unheld database role 0 index -1", "P database role 1", "A database role 2",
          "B database role 0"},
         {}},
    };
    const fs::path template_ = fs::path(KX_SOURCE_ROOT) / "data" / "Template" / "kx.dxf";
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string stem = "job" + std::to_string(++run);
        WriteBytes(Root() / (stem + ".scr"), Job(c.steps));
        // The launcher's hand-over, which the plug-in takes away as it loads.
        WriteBytes(Root() / "Temp" / "Kx_Edition.ekx", "QZMEAEEEE2017.ini\r\n");
        const host::test::HostcadRun result = host::test::RunHostcad(
            {"--root", Root().string(), "--new", template_.string(), "--load",
             KX_SECTION_ROLES_MODULE_PATH, "--script", (Root() / (stem + ".scr")).string()},
            Root() / (stem + "-stderr.txt"));
        ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
        for (const std::string& fact : c.facts)
            EXPECT_NE(result.out.find("KXTEST_SEC " + fact + "\n"), std::string::npos)
                << fact << "\n"
                << result.out;
        for (const std::string& fact : c.absent)
            EXPECT_EQ(result.out.find("KXTEST_SEC " + fact + "\n"), std::string::npos)
                << fact << "\n"
                << result.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
