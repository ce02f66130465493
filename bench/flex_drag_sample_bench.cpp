// One sample of the flexible-duct route drag as the palette relays it: the pointer moves, the
// segment callback places the rubber band beside the route axis, re-lays the hatched piece out in
// preview mode and chooses the fitting preview at the route's last part (a round route piece the
// route started from). Target: 1 ms a sample. The preview re-layout only moves the piece block's
// seven fixed entities: the run fails when the block holds any other number after a sample, and
// reports the number as a counter. Heap allocations per sample are reported too.
#include "bench_targets.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/flex/kduct_drag_setup.h"
#include "tarvo/duct/flex/kduct_piece_block.h"
#include "tarvo/duct/flex/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo_bench_root.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/angles.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>

// Every heap allocation of this program goes through these, so a run can count the ones its
// samples make; the C library's own entry points do the work. The address sanitizer keeps the
// allocator for itself: its builds count nothing and report no allocation figure.
#if defined(KX_ADDRESS_SANITIZER)
namespace {
constexpr bool kCountsAllocations = false;
std::uint64_t g_flexDragAllocations = 0;
}  // namespace
#else
namespace {
constexpr bool kCountsAllocations = true;
}  // namespace
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);

namespace {
std::uint64_t g_flexDragAllocations = 0;
}

void* malloc(std::size_t size)
{
    ++g_flexDragAllocations;
    return __libc_malloc(size);
}

void* calloc(std::size_t count, std::size_t size)
{
    ++g_flexDragAllocations;
    return __libc_calloc(count, size);
}

void* realloc(void* block, std::size_t size)
{
    ++g_flexDragAllocations;
    return __libc_realloc(block, size);
}
}
#endif

namespace {

constexpr double kSampleTargetMs = 1.0;

int PieceBlockEntityCount(CDrag& drag)
{
    auto* piece = dynamic_cast<host::BlockReference*>(drag.At(drag.Length() - 2));
    if (piece == nullptr)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(piece->BlockRecordId());
    return block ? static_cast<int>(block->EntityIds().size()) : -1;
}

void BM_FlexDragSample(benchmark::State& state)
{
    tarvo::ResetProcessState();
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("flex_drag_sample");
    host::Document* document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    if (document == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    host::SetWorkingDatabase(&document->GetDatabase());
    kxcomn_test::RouteDrawingBuilder builder(document->GetDatabase());
    const host::ObjectId piece =
        builder.Piece(L"RT-0001", {-2000, 0, 0}, {0, 0, 0}, 2,
                      {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}});
    CKDuctView palette;
    palette.m_strSizeD = L"150";
    palette.m_strFL = L"2500";
    palette.m_heightReference = {{L"上端", L"中心", L"下端"}, 1};
    tarvo::duct::flex::SetKDuctPalette(&palette);
    KDuctCore_PrepareRouteDrag();
    CDrag drag;
    dragdata& data = drag.Data();
    data.drag = &drag;
    if (KDuctCore_AppendRubberBand({}, {}, &data, palette) == nullptr) {
        state.SkipWithError("no rubber band");
        return;
    }
    data.point = {0, 0, 0};
    data.locate.ids = {piece};
    data.locate.points = {data.point};
    if (CKDuctView_RelayDragMessage(palette, DRAGMSG_MOVE, &data) != 0) {
        state.SkipWithError("the route did not start at the piece");
        return;
    }
    std::uint64_t allocations = 0;
    int relaid = 0;
    int sample = 0;
    for (auto _ : state) {
        const double angle = host::DegToRad(static_cast<double>(sample++ % 360));
        data.point = {1500.0 * std::cos(angle), 1500.0 * std::sin(angle), 0.0};
        const std::uint64_t before = g_flexDragAllocations;
        const int result = CKDuctView_RelayDragMessage(palette, DRAGMSG_MOVE, &data);
        allocations += g_flexDragAllocations - before;
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        relaid = PieceBlockEntityCount(drag);
        state.ResumeTiming();
        if (relaid != tarvo::duct::flex::kKDuctPieceMarkCount) {
            state.SkipWithError("the preview re-layout changed the piece block's content");
            break;
        }
    }
    state.counters["relaid_entities"] = relaid;
    if (kCountsAllocations)
        state.counters["allocations"] = benchmark::Counter(static_cast<double>(allocations),
                                                           benchmark::Counter::kAvgIterations);
    drag.RemoveAll(1);
    tarvo::ResetProcessState();
    host::DocumentManager::Get().CloseAll();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_FlexDragSample)->Unit(benchmark::kMicrosecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_FlexDragSample", kSampleTargetMs)};

}  // namespace
