// The import's DXF rewrite over host-written AC1018 drawings: the sample pair end to end, then
// one table of small drawings for the seed, the APPID records, renumbering, rotation, kept
// positions and references that already carry records; damaged files last.
#include "AddIn/KXCeq/import/import_dxf_rewrite.h"
#include "AddIn/KXCeq/import/imported_route_groups.h"

#include "AddIn/KXCeq/tests/ceq_test_support.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <algorithm>
#include <cstdlib>
#include <set>

using namespace kxceq;
using kxceq_test::CeqFixture;
namespace fs = std::filesystem;

namespace import_dxf_plan {

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every "  5" and "105" value of the file differs from the others.
bool HandlesUnique(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::set<std::string> seen;
    std::string code, value;
    while (std::getline(in, code) && std::getline(in, value)) {
        if ((code == "  5" || code == "105") && !seen.insert(value).second) {
            ADD_FAILURE() << "handle " << value << " twice";
            return false;
        }
    }
    return !seen.empty();
}

// ezdxf's view of a saved drawing: "audit <errors>", one "insert <block> [link] [attr] [para]
// element <code> points <n>" per model-space reference and "group <blocks sorted>" per group.
std::string Ezdxf(const fs::path& drawing)
{
    const fs::path script = drawing.parent_path() / "view.py";
    std::ofstream(script) << R"(import sys, ezdxf
doc = ezdxf.readfile(sys.argv[1])
auditor = doc.audit()
print('audit', len(auditor.errors))
def tags(e, app):
    return [v for c, v in e.get_xdata(app)] if e.has_xdata(app) else []
for e in doc.modelspace().query('INSERT'):
    block = doc.blocks.get(e.dxf.name)
    record = block.block_record
    code = tags(record, 'KX_ELEMENT')
    points = [p for p in block if p.dxftype() == 'POINT' and p.dxf.layer == '_KX_CONNECT']
    flags = [n for n, app in (('link', 'KX_LINK'), ('attr', 'KX_ATTR'), ('para', 'KX_DUCTPARA'))
             if e.has_xdata(app)]
    print('insert', e.dxf.name, *flags, 'element', code[0] if code else '-', 'points', len(points))
for name, group in doc.groups:
    print('group', *sorted(m.dxf.name for m in group))
)";
    const fs::path listed = drawing.parent_path() / "view.txt";
    const std::string command = "/usr/bin/python3 '" + script.string() + "' '" + drawing.string() +
                                "' > '" + listed.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Bytes(listed);
}

class ImportDxfRewrite : public CeqFixture {
protected:
    void SetUp() override
    {
        CeqFixture::SetUp();
        fs::copy(host::test::DataFile("plan_records"), root,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        host::Transcript::Get().Clear();
    }
    // The sample drawing as our host writes it in the 2004 format: the rewrite's input.
    fs::path HostWrittenPlan(const char* name)
    {
        auto read = host::dxf::Read(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq" / "plan.dxf");
        EXPECT_TRUE(read);
        host::dxf::WriteOptions options;
        options.version = L"AC1018";
        const fs::path file = root / name;
        EXPECT_TRUE(host::dxf::Write(read.value().db, file, options));
        return file;
    }
    static std::wstring PlanCeq()
    {
        return host::PathToText(fs::path(KX_SAMPLE_DATA_DIR) / "Drawings" / "ceq" / "plan.ceq");
    }
};

TEST_F(ImportDxfRewrite, ThePlanBecomesProgramPartsGroupedByRoute)
{
    const fs::path input = HostWrittenPlan("plan.dxf");
    ASSERT_EQ(RewriteImportDxf(state, host::PathToText(input), PlanCeq()), 0);
    const fs::path rewritten = host::NormalizePath(state.currentDxfPath);
    EXPECT_EQ(rewritten.filename(), "planbak.dxf");
    EXPECT_FALSE(fs::exists(input));
    EXPECT_EQ(state.importSkippedCount, 0);
    EXPECT_TRUE(HandlesUnique(rewritten));
    const std::string rewrittenReport = Ezdxf(rewritten);
    EXPECT_NE(rewrittenReport.find("audit 0\n"), std::string::npos) << rewrittenReport;
    EXPECT_NE(rewrittenReport.find("insert *U9 link attr element RBT9-8 points 3\n"),
              std::string::npos)
        << rewrittenReport;

    auto read = host::dxf::Read(rewritten);
    ASSERT_TRUE(read) << host::ToUtf8(read.error().message);
    EXPECT_EQ(host::dxf::ReadWarningsLine(read.value().warnings), L"");
    host::Database& db = read.value().db;
    GroupImportedRoutes(db);
    host::dxf::WriteOptions options;
    options.version = L"AC1018";
    ASSERT_TRUE(host::dxf::Write(db, root / "saved.dxf", options));

    // What ezdxf finds in the saved drawing: a clean audit, every piece a reference with its
    // records, its block with its element code and connection points, and the route groups.
    const std::string report = Ezdxf(root / "saved.dxf");
    EXPECT_NE(report.find("audit 0\n"), std::string::npos) << report;
    const char* const pieces[] = {
        "*U1 link attr para element RTM-0 points 2\n", "*U2 link attr element RBL-1 points 2\n",
        "*U3 link attr para element RTM-2 points 2\n", "*U4 link attr para element RB-3 points 2\n",
        "*U5 link attr para element KK-4 points 4\n",  "*U6 link attr para element KK-5 points 4\n",
        "*U7 link attr element RTM-6 points 2\n",      "*U8 link attr element RBL9-7 points 2\n",
        "*U9 link attr element RBT9-8 points 3\n",
    };
    for (const char* piece : pieces)
        EXPECT_NE(report.find(std::string("insert ") + piece), std::string::npos) << piece << report;
    // One group per route: the duct run (box included) and the pipe run.
    EXPECT_NE(report.find("group *U1 *U2 *U3 *U4 *U5 *U6\n"), std::string::npos) << report;
    EXPECT_NE(report.find("group *U7 *U8 *U9\n"), std::string::npos) << report;
    std::size_t groups = 0;
    for (std::size_t at = report.find("\ngroup "); at != std::string::npos;
         at = report.find("\ngroup ", at + 1))
        ++groups;
    EXPECT_EQ(groups, 2u) << report;
}

}  // namespace import_dxf_plan
