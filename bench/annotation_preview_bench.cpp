// The preview of size notes at the end of a leader while the cursor moves: ten parallel pipes
// picked in a drawing of 50,000 other entities, the leader's start and bend fixed, its shelf
// following the cursor with the ten stacked texts and their shelves redrawn into the preview
// block at every move. The drawing's entities stay as they were: the preview lives in its own
// block outside model space.
#include "tarvo/annotation/leader_layout.h"
#include "tarvo/annotation/size_drawing.h"
#include "tarvo/annotation/size_items.h"

#include "bench_targets.h"
#include "host_bench_drawing.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kOtherEntities = 50'000;
constexpr int kPipes = 10;
constexpr double kPipeLength = 6000.0;
constexpr double kPipeSpacing = 600.0;
constexpr int kMoves = 1000;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_LeaderPreviewMove/iterations:1000", 0.08),
};

struct Fixture {
    host::Document* document = nullptr;
    std::unique_ptr<host::BlockReference> preview;
};

host::ObjectId AddPipe(host::Database& db, double y, int size)
{
    const host::ObjectId block = host_bench::AddAnonymousBlock(db);
    if (block.IsNull())
        return {};
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        (void)record->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(), host::Point3d(kPipeLength, 0, 0)));
        for (const double x : {0.0, kPipeLength}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)record->AppendEntity(std::move(point));
        }
    }
    (void)hostutil::WriteXDataStrings(block, kKxElementApp, {L"RT-PIPE"});
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto added = space->AppendEntity(std::make_unique<host::BlockReference>(
        host::Point3d(0, y, 0), block));
    if (!added)
        return {};
    space.Close();
    (void)hostutil::WriteXDataStrings(*added, L"KX_LINK", {L"1|P|0|"});
    (void)hostutil::WriteXDataStrings(
        *added, L"KX_ATTR", {L"2|RT-PIPE|1|", L"S120|" + std::to_wstring(size) + L"|1|0|99|1|"});
    return *added;
}

Fixture* MakeFixture()
{
    static Fixture fixture;
    if (fixture.document != nullptr)
        return &fixture;
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    (void)host::DocumentManager::Get().SetCurrent(*doc);
    host::SetWorkingDatabase(&db);
    for (const std::wstring& layer :
         {KXCONECT_LAYER, KXANNOSIZE_LAYER, std::wstring(L"_KX_引出線")})
        if (!host::FindOrAddLayer(db, layer))
            return nullptr;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        space->ReserveEntities(kOtherEntities + kPipes);
        std::mt19937 random(17);
        std::uniform_real_distribution<double> place(-200'000.0, 200'000.0);
        for (int i = 0; i < kOtherEntities; ++i) {
            const host::Point3d at(place(random), place(random) - 250'000.0, 0);
            (void)space->AppendEntity(std::make_unique<host::Line>(at, at + host::Vector3d(500, 0, 0)));
        }
    }
    KxComn_SetScale(100.0);
    AnnoPlace_ResetState();
    AnnoPlacementState& state = AnnoPlace_State();
    state.drawingScale = 100.0;
    for (int i = 0; i < kPipes; ++i) {
        const host::ObjectId pipe = AddPipe(db, kPipeSpacing * i, 100 + 25 * i);
        if (pipe.IsNull() || AnnoPlace_TakePick(pipe, false) != AnnoPick::Added)
            return nullptr;
    }
    for (AnnoSizeItem& item : state.items)
        item.suffix = L"A";
    if (AnnoPlace_NewPreviewBlock(fixture.preview, host::Point3d(0, 0, 0)) != 0)
        return nullptr;
    // The leader's start on the first pipe and its bend above the last; the shelf follows.
    AnnoPlace_AddLeaderVertex(host::Point3d(1000, -30, 0));
    AnnoPlace_DrawWithLeader(*fixture.preview, host::Point3d(1000, 7000, 0), false);
    AnnoPlace_AddLeaderVertex(host::Point3d(1000, 7000, 0));
    AnnoPlace_SetDirection(0, 1);
    fixture.document = doc;
    return &fixture;
}

std::size_t LiveEntities(host::ObjectId block)
{
    auto record = host::OpenForRead<host::BlockRecord>(block);
    return record ? record->EntityIds().size() : 0;
}

void BM_LeaderPreviewMove(benchmark::State& state)
{
    Fixture* fixture = MakeFixture();
    if (fixture == nullptr) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    host::Database& db = fixture->document->GetDatabase();
    const std::size_t before = LiveEntities(db.ModelSpaceId());
    std::mt19937 random(3);
    std::uniform_real_distribution<double> reach(500.0, 4000.0);
    std::uniform_real_distribution<double> rise(-300.0, 300.0);
    for (auto _ : state) {
        const host::Point3d cursor(1000 + reach(random), 7000 + rise(random), 0);
        AnnoPlace_DrawWithLeader(*fixture->preview, cursor, false);
    }
    if (LiveEntities(db.ModelSpaceId()) != before)
        state.SkipWithError("the preview changed the drawing's entities");
    // Ten texts, nine further shelves and the leader: what the user sees after each move.
    if (LiveEntities(fixture->preview->ReferencedBlockId()) != 2 * kPipes)
        state.SkipWithError("the preview does not hold the ten lines of the leader");
}
BENCHMARK(BM_LeaderPreviewMove)->Iterations(kMoves)->Unit(benchmark::kMillisecond);

}  // namespace
