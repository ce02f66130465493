// The single/double-line switch of one duct route group as the change commands run it: a chain
// of 1,000 straight pieces and 1,000 fittings (elbows and reducers in turn, 400 x 300 at level
// 2500) in one route group, switched to double-line and back to single-line, each way timed on
// its own (the other way runs untimed in between, so every timed switch starts from the other
// drawing); and the direction walk that collects the switch range from the first piece over the
// whole group. A run fails when the switch left a piece without the target's flag. Targets:
// 1.5 s each way, 50 ms for the walk and range collection.
#include "bench_targets.h"
#include "duct_route_builder.h"
#include "hostutil/xdata_core.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/commands/line_change_commands.h"
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo_bench_root.h"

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
constexpr double kSpacing = 1'000.0;  // one piece and one fitting along x

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_GroupToDouble", 1'500.0),
    kx_bench::AtMostMs("BM_GroupToSingle", 1'500.0),
    kx_bench::AtMostMs("BM_CollectSwitchRange", 50.0),
};

// The drawing with the chain: piece i from (1000 i, 0) to (1000 i + 800, 0), its fitting at
// (1000 i + 900, 0) joining it to the next piece.
struct SwitchChain {
    std::filesystem::path root;
    host::Document* document = nullptr;
    std::unique_ptr<tarvo_test::DuctRouteBuilder> builder;
    host::ObjectIdList pieces, members;
    host::ObjectId group;

    SwitchChain()
    {
        root = kx_bench::MakeSettingsRoot("duct_line_switch");
        host::ClearFileCache();
        tarvo::ResetProcessState();
        document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        if (document == nullptr)
            return;
        host::SetWorkingDatabase(&document->GetDatabase());
        builder = std::make_unique<tarvo_test::DuctRouteBuilder>(document->GetDatabase());
        const std::wstring link = tarvo_test::SupplyDuctLink(false);
        for (int i = 0; i < kPieceCount; ++i) {
            const double x = kSpacing * i;
            const host::ObjectId piece = builder->DuctPiece(L"RT-" + std::to_wstring(i), {x, 0, 0},
                                                            {x + 800, 0, 0}, 400, 300, 2500);
            builder->SetLink(piece, link);
            const bool elbow = i % 2 == 0;
            const host::ObjectId fitting = builder->Fitting(
                (elbow ? L"RBL-" : L"RBH-") + std::to_wstring(i), {x + 900, 0, 0},
                {{x + 800, 0, 0}, {x + 1000, 0, 0}},
                {elbow ? L"複線PG:LJD120" : L"複線PG:LJD110", L"VsNo:1"}, 400, 300, 2500);
            builder->SetLink(fitting, link);
            pieces.push_back(piece);
            members.push_back(piece);
            members.push_back(fitting);
        }
        group = builder->Group(L"RTGR00900", members);
    }
    ~SwitchChain()
    {
        builder.reset();
        host::SetWorkingDatabase(nullptr);
        if (document != nullptr)
            (void)host::DocumentManager::Get().Close(*document, true);
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
};

SwitchChain& Chain()
{
    static SwitchChain chain;
    return chain;
}

bool AllFlagged(const host::ObjectIdList& pieces, const std::wstring& flag)
{
    for (const host::ObjectId piece : pieces) {
        host::StringList link;
        if (hostutil::ReadXDataStrings(piece, L"KX_LINK", link) != hostutil::XDataRead::Found ||
            link.empty())
            return false;
        const host::StringList fields = host::Split(link.front(), L"|", true);
        if (fields.size() < 2 || fields[fields.size() - 2] != flag)
            return false;
    }
    return true;
}

// The change commands' switch: the direction prompt finds no answer, so the whole group goes.
void Switch(bool toDouble)
{
    host::InputQueue::Get().Clear();
    if (toDouble)
        ChgeComn_RootDouble({Chain().pieces.front()}, 0, nullptr);
    else
        ChgeComn_RootSingle({Chain().pieces.front()}, 0, nullptr, false);
    host::Transcript::Get().Clear();
}

void RunSwitch(benchmark::State& state, bool toDouble)
{
    if (Chain().document == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Switch(!toDouble);
        state.ResumeTiming();
        Switch(toDouble);
    }
    if (!AllFlagged(Chain().pieces, toDouble ? L"1" : L"0"))
        state.SkipWithError("a piece lacks the target's flag");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Chain().members.size()));
}

void BM_GroupToDouble(benchmark::State& state)
{
    RunSwitch(state, true);
}
BENCHMARK(BM_GroupToDouble)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GroupToSingle(benchmark::State& state)
{
    RunSwitch(state, false);
}
BENCHMARK(BM_GroupToSingle)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CollectSwitchRange(benchmark::State& state)
{
    if (Chain().document == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    std::size_t collected = 0;
    for (auto _ : state) {
        host::ObjectIdList range;
        // From the first piece, beyond its far end: the whole chain.
        DuctParts_CollectSwitchRange(Chain().pieces.front(), {800, 0, 0}, Chain().members, range);
        collected = range.size();
        benchmark::DoNotOptimize(range.data());
    }
    if (collected < Chain().members.size())
        state.SkipWithError("the walk left members of the chain out");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Chain().members.size()));
}
BENCHMARK(BM_CollectSwitchRange)->Unit(benchmark::kMillisecond);

}  // namespace
