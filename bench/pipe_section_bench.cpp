// The chains that plan parts are made from in a linked section drawing (KxDbUtilMakePlane): 1,000
// section parts in one run, straight pieces and valves end to end, the first piece linked to the
// plan.
#include "bench_targets.h"
#include "host_bench_drawing.h"

#include "tarvo/pipe/engine/section/plan_from_section.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Parts() adds a piece and a valve per pass, so this must be even: 999 would still make 1,000
// parts.
constexpr int kSectionParts = 1000;
constexpr double kPieceLength = 90.0;
constexpr double kValveHalf = 5.0;

const kx_bench::Targets kSectionChainTargets{
    kx_bench::AtMostMs("BM_SectionChainsOf1000Parts", 1.0),
};

// Pieces and valves all carry this same link record.
const host::StringList kSectionPipeLink{L"1|P|0|", L"link"};

class SectionRun {
public:
    // Piece() hands no database to RuleComn_rootBlock, so the run's own database is made the
    // working one before any part is drawn. The layers are added here because Valve() puts its
    // marks on KXCONECT_LAYER.
    SectionRun() : m_db(host::Database::CreateDefault())
    {
        host::SetWorkingDatabase(&m_db);
        gblComn_acedUpdateDisplay = 0;
        auto layers = m_db.OpenForWrite<host::LayerTable>(m_db.LayerTableId());
        for (const std::wstring& name : {KXCONECT_LAYER, KXLENGTH_LAYER})
            (void)layers->Add(std::make_unique<host::LayerRecord>(name));
    }
    // The body runs before m_db is destroyed, so the working database is cleared while it still
    // exists. The display flag is set to 1, whatever it was before the run.
    ~SectionRun()
    {
        host::SetWorkingDatabase(nullptr);
        gblComn_acedUpdateDisplay = 1;
    }

    host::ObjectId Piece(double x)
    {
        host::Line line(host::Point3d(x, 1000, 0), host::Point3d(x + kPieceLength, 1000, 0));
        host::ObjectId id;
        RuleComn_rootBlock(&line, line.Start(), line.End(), &id, nullptr);
        ApiComn_appendAttributesArray(id, L"KX_LINK", &kSectionPipeLink, false);
        return id;
    }
    // Each valve gets a block definition of its own. KX_ELEMENT is written to the definition,
    // KX_LINK to the reference placed in model space.
    host::ObjectId Valve(double x)
    {
        const host::ObjectId block = host_bench::AddAnonymousBlock(m_db);
        {
            // The inner scope closes the definition before the KX_ELEMENT record is written to the
            // same block.
            auto definition = m_db.OpenForWrite<host::BlockRecord>(block);
            for (double dx : {-kValveHalf, kValveHalf}) {
                auto mark = std::make_unique<host::PointEntity>(host::Point3d(dx, 0, 0));
                mark->SetLayer(KXCONECT_LAYER);
                (void)definition->AppendEntity(std::move(mark));
            }
        }
        const host::StringList element{L"RBV-001"};
        ApiComn_appendAttributesArray(block, L"KX_ELEMENT", &element, false);
        auto space = m_db.OpenForWrite<host::BlockRecord>(m_db.ModelSpaceId());
        const host::ObjectId id = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(x, 1000, 0), block));
        // Closed by hand, as the handle would otherwise hold model space open for write until the
        // method returns.
        space.Close();
        ApiComn_appendAttributesArray(id, L"KX_LINK", &kSectionPipeLink, false);
        return id;
    }

    // Pieces and valves alternating along one line; the first piece names a plan counterpart.
    host::ObjectIdList Parts()
    {
        host::ObjectIdList parts;
        // x is the start of the next piece. The first piece runs from 0 to 90, the valve sits at
        // 95 with marks at 90 and 100, and the next piece starts at 100, so ends and marks
        // coincide.
        double x = 0.0;
        for (int i = 0; i < kSectionParts; i += 2) {
            parts.push_back(Piece(x));
            x += kPieceLength + kValveHalf;
            parts.push_back(Valve(x));
            x += kValveHalf;
        }
        const host::StringList plane{L"2A", L"A"};
        ApiComn_appendAttributesArray(parts.front(), L"KX_PLANE", &plane, false);
        return parts;
    }

private:
    host::Database m_db;
};

void BM_SectionChainsOf1000Parts(benchmark::State& state)
{
    // The drawing is built once, outside the timed loop; run must outlive parts, whose ids belong
    // to its database.
    SectionRun run;
    const host::ObjectIdList parts = run.Parts();
    for (auto _ : state) {
        const auto chains = tarvo::pipe::FormSectionChains(parts);
        // With every joint closed, the result has to be a single chain holding all 1,000 parts.
        if (!chains || chains->size() != 1 || chains->front().size() != parts.size())
            state.SkipWithError("the parts did not form one chain");
        benchmark::DoNotOptimize(chains);
    }
}
BENCHMARK(BM_SectionChainsOf1000Parts)->Unit(benchmark::kMillisecond);

}  // namespace
