// The wiring watches a drawing gets when hostcad opens it with the suite loaded: the set-up runs to
// its end though the user presses Esc right after opening (the first key the drawing's window
// takes), and the watches then keep the wire lengths of the sample's two linked pieces.
#include "tarvo/app/tests/sample_installation_job.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using WiringWatchSetupScriptTest = SampleInstallationJobTest;

// The value of an item of the part's KX_ATTR record, or "" without it.
std::wstring AttributeOf(host::Database& db, const wchar_t* handle, const wchar_t* item)
{
    const auto id = db.IdFromHandle(host::Handle::FromText(handle).value_or(host::Handle{}));
    if (!id)
        return L"";
    host::StringList record;
    (void)hostutil::ReadXDataStrings(*id, kxcomn::kAttributeApp, record);
    for (const std::wstring& row : record) {
        const host::StringList fields = host::Split(row, L"|");
        if (fields.size() > 1 && fields[0] == item)
            return fields[1];
    }
    return L"";
}

TEST_F(WiringWatchSetupScriptTest, EscRightAfterOpeningLeavesTheSetUpWhole)
{
    struct Case {
        const char* what;
        const char* esc;
    };
    const Case cases[] = {
        {"the Esc key of the drawing window", "@key ESC\n"},
        {"an Esc at the prompt", "@esc\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The panel 3D moved 400 to the right: the pieces 47 and 51 linked to it run 400 longer.
        const std::string script = std::string("@open \"data/Drawings/wiring_links.dxf\"\n") +
                                   c.esc + "@pick 3D\nMOVE 0,0 400,0\n";
        const fs::path saved = Root() / "out" / "after.dxf";
        const auto run = Run(script, saved);
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(run.out.find("処理は中断されました"), std::string::npos)
            << "the set-up of the opened drawing is not interrupted:\n"
            << run.out;
        // Three program parts: the panel and its two pieces, each one watched.
        EXPECT_NE(run.out.find("progress \"ﾘｱｸﾀ設定中...\" 0..3\nprogress \"ﾘｱｸﾀ設定中...\" "
                               "ended at 3\n"),
                  std::string::npos)
            << run.out;
        auto read = host::dxf::Read(saved);
        ASSERT_TRUE(read) << run.out;
        EXPECT_EQ(AttributeOf(read->db, L"47", L"S304"), L"2400");
        EXPECT_EQ(AttributeOf(read->db, L"51", L"S304"), L"2400");
    }
}

}  // namespace
}  // namespace tarvo::testing
