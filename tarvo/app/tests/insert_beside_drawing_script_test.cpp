// INSERT of a bare drawing name in hostcad with the plug-in, on a copy of the sample
// installation run from the folder above it (so the name leads nowhere from the current folder):
// the drawing beside the open one is found, right after @open and after a section, and a name
// climbing out of the installation is still refused.
#include "tarvo/app/tests/sample_installation_job.h"
#include "tarvo/app/tests/section_from_points_job.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using InsertBesideDrawingScriptTest = SampleInstallationJobTest;


// The block names of the model-space references of the saved drawing.
std::vector<std::wstring> ReferencedBlocks(const fs::path& drawing)
{
    std::vector<std::wstring> names;
    auto read = host::dxf::Read(drawing);
    if (!read)
        return names;
    auto space = host::OpenForRead<host::BlockRecord>(read->db.ModelSpaceId());
    for (const host::ObjectId id : space->EntityIds())
        if (auto reference = host::OpenForRead<host::BlockReference>(id))
            names.push_back(host::ToUpperAscii(reference->BlockName()));
    return names;
}

TEST_F(InsertBesideDrawingScriptTest, ABareNameIsTheDrawingBesideTheOpenOneWhateverRanBefore)
{
    struct Case {
        const char* what;
        std::string before;  // what runs between @open and INSERT
        std::string name;
        bool inserted;
        const char* said;  // the refusal, when it is refused
    };
    const Case cases[] = {
        {"right after @open", "", "ceiling_diffuser", true, nullptr},
        {"with its extension", "", "ceiling_diffuser.dxf", true, nullptr},
        {"after a section", kSectionFromPointsJob, "ceiling_diffuser", true, nullptr},
        {"a name climbing out of the installation", "", "../../../../../../../etc/hosts", false,
         "leads outside the folders drawings are read from"},
        {"no such drawing: not taken for one leading outside", "", "no_such_drawing", false,
         "INSERT: no_such_drawing: no such block in the drawing and no such drawing file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path saved = Root() / "out" / "inserted.dxf";
        fs::remove(saved);
        const std::string job = "@open \"data/Drawings/sections_plan.dxf\"\n" + c.before +
                                "-INSERT\n" + c.name + "\n20000,20000\n\n\n\n";
        const auto run = Run(job, saved);
        if (c.inserted)
            EXPECT_EQ(run.out.find("INSERT: "), std::string::npos) << run.out;
        else
            EXPECT_NE(run.out.find(c.said), std::string::npos) << run.out;
        const std::vector<std::wstring> blocks = ReferencedBlocks(saved);
        EXPECT_EQ(std::count(blocks.begin(), blocks.end(), L"CEILING_DIFFUSER"),
                  c.inserted ? 1 : 0)
            << run.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
