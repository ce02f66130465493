// Rewriting a rack part block in place, as the drag preview does at every sampled point: a block
// of 200 entities refitted from a 200-node group of lines, arcs and connection points (node kinds
// indexed once per rewrite). The block keeps its entity count over the run.
#include "bench_targets.h"
#include "ductform/model/entity_model.h"
#include "tarvo/app/process_state.h"
#include "tarvo/rack/rack_block_refit.h"
#include "tarvo_bench_root.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// The limit is in milliseconds while the benchmark reports microseconds, so 0.1 here reads as 100
// in the results.
const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RackBlockRewrite", 0.1),
};

constexpr int kNodes = 200;

// 190 lines, 8 arcs and 2 connection points; freed with the list.
class RackGroup {
public:
    // Nodes 0 and 1 are points, 2 to 9 arcs and 10 to 199 lines. shift is added to value[0], and
    // for lines to value[3] as well, so two groups with different shifts match in kinds and counts
    // and differ only in position.
    explicit RackGroup(double shift)
    {
        for (int i = 0; i < kNodes; ++i) {
            // Value-initialised on each pass, so the values a branch leaves unset are zero.
            KXEntity item{};
            std::int32_t meaning = ductform::kMeanOutline;
            if (i < 2) {
                item.kind = ductform::kKindPoint;
                item.value[0] = i * 1000.0 + shift;
                meaning = ductform::kMeanConnection;
            } else if (i < 10) {
                item.kind = ductform::kKindArc;
                item.value[0] = i * 10.0 + shift;
                item.value[3] = 150.0;
                item.value[5] = 90.0;
            } else {
                item.kind = ductform::kKindLine;
                item.value[0] = i * 5.0 + shift;
                item.value[1] = -150.0;
                item.value[3] = i * 5.0 + shift;
                item.value[4] = 150.0;
            }
            KXGroup* node = KXGrpAppendEntity(m_head, &item);
            // The first append starts from a null head, and the node it returns becomes the head;
            // later appends leave the head alone.
            if (m_head == nullptr)
                m_head = node;
            if (node != nullptr)
                node->meaning = meaning;
        }
    }
    ~RackGroup() { KXFreeGroupAll(&m_head); }
    // The destructor frees the whole list, so a copy would free the same nodes twice.
    RackGroup(const RackGroup&) = delete;
    RackGroup& operator=(const RackGroup&) = delete;
    // The group keeps ownership: the pointer is good only while this object lives.
    const KXGroup* Head() const { return m_head; }

private:
    KXGroup* m_head = nullptr;
};

host::ObjectId RackBlock()
{
    // Made on the first call and kept for the process, so a repeated run of the benchmark gets the
    // same block, still filled from the run before.
    static const host::ObjectId block = [] {
        (void)kx_bench::MakeSettingsRoot("bench_rack_block_refit");
        tarvo::ResetProcessState();
        host::Document* made = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::Database& db = made->GetDatabase();
        host::SetWorkingDatabase(&db);
        auto table = db.OpenForWrite<host::BlockTable>(db.BlockTableId());
        const host::ObjectId id = *table->Add(std::make_unique<host::BlockRecord>(L"RTM-BENCH"));
        return id;
    }();
    return block;
}

void BM_RackBlockRewrite(benchmark::State& state)
{
    const host::ObjectId id = RackBlock();
    const RackGroup first(0.0), second(10.0);
    std::vector<host::Point3d> points;
    {
        // This untimed write fills the block, so that the loop measures rewriting and not a first
        // fill. The scope closes the block before it is opened for read below.
        auto block = host::OpenForWrite<host::BlockRecord>(id);
        (void)tarvo::rack::RackCore_WriteGroupToBlock(*block, first.Head(), points);
    }
    const std::size_t entities = host::OpenForRead<host::BlockRecord>(id)->EntityIds().size();
    // Turn 0 writes second, since 0 % 2 is false, and turn 1 writes first. The block already holds
    // first, so each turn brings in the other group's coordinates.
    int turn = 0;
    for (auto _ : state) {
        // Opened anew each turn, so the time includes opening and closing the block.
        auto block = host::OpenForWrite<host::BlockRecord>(id);
        (void)tarvo::rack::RackCore_WriteGroupToBlock(*block, (turn++ % 2 ? first : second).Head(),
                                                      points);
    }
    // Compared once after the loop, against the count read after the first fill rather than
    // against kNodes.
    if (host::OpenForRead<host::BlockRecord>(id)->EntityIds().size() != entities)
        state.SkipWithError("the rewrite changed the block's entity count");
    state.counters["entities"] = static_cast<double>(entities);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RackBlockRewrite)->Unit(benchmark::kMicrosecond);

}  // namespace
