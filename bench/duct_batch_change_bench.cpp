// The batch change of a drawn duct route as KX_DUCT_CHANGE runs it on one pick: a chain of 1,000
// straight pieces and 1,000 elbows (400 x 300 at level 2500, supply air) in one route group gets
// the exhaust use from the palette values, each part a new KX_LINK and KX_ATTR, then the route
// is rebuilt single-line. Each timed run starts from the supply-air chain (the change back runs
// untimed in between). A run fails when a part was left with its old use. Target: 200 ms.
#include "bench_targets.h"
#include "duct_route_bench_drawing.h"
#include "duct_route_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/commands/duct_batch_change.h"
#include "tarvo_bench_root.h"

#include "hostutil/xdata_core.h"

#include "host/base/file_cache.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kPieceCount = 1'000;
constexpr double kSpacing = 1'000.0;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_ChangeRoute", 200.0),
};

struct ChangeChain : kx_bench::RouteBenchDrawing {
    host::ObjectIdList members;

    ChangeChain() : RouteBenchDrawing("duct_batch_change")
    {
        if (document == nullptr)
            return;
        const std::wstring link = tarvo_test::SupplyDuctLink(false);
        for (int i = 0; i < kPieceCount; ++i) {
            const double x = kSpacing * i;
            const host::ObjectId piece = builder->DuctPiece(L"RT-" + std::to_wstring(i), {x, 0, 0},
                                                            {x + 800, 0, 0}, 400, 300, 2500);
            builder->SetLink(piece, link);
            const host::ObjectId elbow = builder->Fitting(
                L"RBL-" + std::to_wstring(i), {x + 900, 0, 0}, {{x + 800, 0, 0}, {x + 1000, 0, 0}},
                {L"角ｴﾙﾎﾞｰ", L"VsNo:1", L"複線PG:LJD120"}, 400, 300, 2500);
            builder->SetLink(elbow, link);
            members.push_back(piece);
            members.push_back(elbow);
        }
        (void)builder->Group(L"RTGR00910", members);
    }
};

ChangeChain& Chain()
{
    static ChangeChain chain;
    return chain;
}

tarvo::duct::BatchChangeValues UseValues(const wchar_t* use, const wchar_t* code)
{
    tarvo::duct::BatchChangeValues values;
    values.division = L"角ダクト";
    values.use = use;
    values.useCode = code;
    values.singleLinetype = values.doubleLinetype = L"ByLayer";
    values.singleLineWeight = L"18";
    values.doubleLineWeight = L"35";
    return values;
}

void Change(const wchar_t* use, const wchar_t* code)
{
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(host::PickByHandle{{Chain().members.front().GetHandle().ToText()}});
    tarvo::duct::RunBatchChange(UseValues(use, code));
    host::Transcript::Get().Clear();
}

bool AllOfUse(const std::wstring& code)
{
    for (const host::ObjectId part : Chain().members) {
        host::StringList link;
        if (hostutil::ReadXDataStrings(part, L"KX_LINK", link) != hostutil::XDataRead::Found ||
            link.empty())
            return false;
        const host::StringList fields = host::Split(link.front(), L"|");
        if (fields.size() < 4 || fields[3] != code)
            return false;
    }
    return true;
}

void BM_ChangeRoute(benchmark::State& state)
{
    if (Chain().document == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Change(L"給気", L"SA");
        state.ResumeTiming();
        Change(L"排気", L"EA");
    }
    if (!AllOfUse(L"EA"))
        state.SkipWithError("a part kept its old use");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Chain().members.size()));
}
BENCHMARK(BM_ChangeRoute)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
