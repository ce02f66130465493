// KX_CHGE_CRACK's change of beam representation over a rack route of 500 straight pieces in one
// route group: every run applies the other representation (main beam, sub beam in turn), so each
// piece is redrawn and its records rewritten.
#include "bench_targets.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/rack/palette/rack_beam_change.h"
#include "tarvo_bench_root.h"

#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RackBeamChange500", 150.0),
};

constexpr int kRouteParts = 500;

struct RackRoute {
    host::Document* document = nullptr;
    host::ObjectId group;
};

// The route along x, pieces of 1000 meeting end to end; made once, its document current.
const RackRoute& Route()
{
    static const RackRoute route = [] {
        (void)kx_bench::MakeSettingsRoot("bench_rack_beam_change");
        tarvo::ResetProcessState();
        RackRoute made;
        made.document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*made.document);
        const host::DocumentLock lock(*made.document);
        host::SetWorkingDatabase(&made.document->GetDatabase());
        static kxcomn_test::RouteDrawingBuilder builder(made.document->GetDatabase());
        host::ObjectIdList pieces;
        for (int i = 0; i < kRouteParts; ++i) {
            const host::Point3d a{i * 1000.0, 0, 0}, b{i * 1000.0 + 1000.0, 0, 0};
            const host::ObjectId piece =
                builder.PartAt(L"RTM-" + std::to_wstring(i), a, {a, b}, 4,
                               {{L"S401", L"2500"}, {L"S121", L"300"}, {L"S122", L"100"}});
            (void)hostutil::WriteXDataStrings(piece, L"KX_LINK",
                                              {L"4|0|1|LRDF0|強電|幹線設備|0.0|0"});
            pieces.push_back(piece);
        }
        (void)builder.Group(L"*", pieces);
        made.group = RuleComn_getGroupID(pieces.front(), 4);
        return made;
    }();
    return route;
}

void BM_RackBeamChange500(benchmark::State& state)
{
    const RackRoute& route = Route();
    const host::DocumentLock lock(*route.document);
    int beam = 1;
    for (auto _ : state) {
        // Redrawn pieces are new objects: the route is found again through its group.
        state.PauseTiming();
        host::ObjectIdList members;
        (void)RootComn_GetGroupMember(route.group, members);
        state.ResumeTiming();
        if (members.empty()) {
            state.SkipWithError("the route group is empty");
            break;
        }
        const tarvo::rack::RackBeamChangeResult result =
            tarvo::rack::ApplyRackBeamRepresentation(members.front(), beam);
        if (result != tarvo::rack::RackBeamChangeResult::Changed) {
            state.SkipWithError("the route was not changed");
            break;
        }
        beam = 1 - beam;
    }
    state.SetItemsProcessed(state.iterations() * kRouteParts);
}
BENCHMARK(BM_RackBeamChange500)->Unit(benchmark::kMillisecond);

}  // namespace
