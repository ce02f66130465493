// The sample pipe route saved as DXF (data/pipe_route.dxf, written from BuildPipeSample) reads
// back with the same parts: kinds, line kinds, view numbers and heights by handle. Run the program
// with KX_PIPE_SAMPLE_DXF set to a path to write the drawing there again.
#include "pipe_route_builder.h"

#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"

#include "tarvo/app/tests/tarvo_fixture.h"

#include "host/dxf/dxf_file.h"

#include <cstdlib>

namespace tarvo::testing {
namespace {

using pipe::testing::PipeRouteBuilder;

struct PartFacts {
    int kind = 0;
    int lineKind = 0;
    std::wstring view;
    int height = 0;
    bool operator==(const PartFacts&) const = default;
};

PartFacts FactsOf(host::ObjectId id)
{
    CPipeRoot root{};
    PartFacts facts{PipeComn_PgetPartsType(id), root.IsRootSD(id), root.GetLinkItem5(id), 0};
    (void)root.GetSlopeHeightAtPoint(id, {1000, 950, 0}, facts.height, nullptr);
    return facts;
}

class PipeSampleDxfTest : public TarvoTest {};

TEST_F(PipeSampleDxfTest, TheSavedSampleReadsBackAsBuilt)
{
    PipeRouteBuilder builder;
    const pipe::testing::PipeSample sample = pipe::testing::BuildPipeSample(builder);
    if (const char* out = std::getenv("KX_PIPE_SAMPLE_DXF"))
        ASSERT_TRUE(host::dxf::Write(builder.Db(), out));
    auto saved = host::dxf::Read(fs::path(KX_PIPE_TEST_DATA_DIR) / "pipe_route.dxf");
    ASSERT_TRUE(saved) << host::ToUtf8(saved.error().message);
    EXPECT_TRUE(saved->warnings.empty()) << host::ToUtf8(host::dxf::ReadWarningsLine(saved->warnings));

    const host::ObjectIdList parts{sample.p1,      sample.elbow,   sample.p2,
                                   sample.tee,     sample.mark,    sample.reducer,
                                   sample.special, sample.named,   sample.line};
    std::vector<PartFacts> built;
    for (host::ObjectId id : parts)
        built.push_back(FactsOf(id));
    EXPECT_EQ(built[2], (PartFacts{1, 0, L"CONTINUOUS", 1255}))
        << "P2 at its second length point";
    EXPECT_EQ(built[1], (PartFacts{2, 1, L"03", 0}));

    host::SetWorkingDatabase(&saved->db);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        const auto id = saved->db.IdFromHandle(parts[i].GetHandle());
        ASSERT_TRUE(id);
        EXPECT_EQ(FactsOf(*id), built[i]);
    }
    host::SetWorkingDatabase(&builder.Db());
}

}  // namespace
}  // namespace tarvo::testing
