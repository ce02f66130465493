// The main plug-in's quick selection over a selection-data record of 50,000 linked block
// references: a pick-box search (":E") and a box search ("_B"), the two searches it answers from
// the record instead of the drawing.
#include "tarvo/app/quick_selection.h"
#include "tarvo/common/records/selection_data.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

// Times kxedSSGet on a drawing whose block references are also listed in a selection-data record.
// MakeFixture draws the references, fills the record alongside them and makes it current. Both
// benchmarks share that fixture and take their search points from its corners, so either can run
// alone or first. If the build fails they report an error and time nothing.
constexpr int kEntryCount = 50'000;
constexpr double kSquare = 10.0;

// A 10-unit square block referenced kEntryCount times at random places of a 5,000-unit field,
// and the record built from it, current. Built once for the program.
struct Fixture {
    host::Document* document = nullptr;
    std::vector<host::Point3d> corners;
};

// The block's origin is the square's lower left corner, so a reference placed at a point covers 10
// units right and up from it; the record's boxes rely on this. The id is set only on success.
bool AddSquareBlock(host::Database& db, host::ObjectId& block)
{
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    auto record = std::make_unique<host::BlockRecord>();
    (void)record->SetName(L"KK-SQUARE");
    auto added = table->Add(std::move(record));
    if (!added)
        return false;
    table.Close();
    auto square = host::OpenForWrite<host::BlockRecord>(*added);
    const host::Point3d c[] = {{0, 0, 0}, {0, kSquare, 0}, {kSquare, kSquare, 0}, {kSquare, 0, 0}};
    // The modulo closes the outline: for i = 3 the line runs from c[3] back to c[0].
    for (int i = 0; i < 4; ++i)
        (void)square->AppendEntity(std::make_unique<host::Line>(c[i], c[(i + 1) % 4]));
    block = *added;
    return true;
}

// The benchmark library may call a benchmark function several times to settle the iteration count,
// so the static fixture limits the costly build to the first successful call.
const Fixture* MakeFixture()
{
    static Fixture fixture;
    if (fixture.document != nullptr)
        return &fixture;
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    host::ObjectId block;
    if (!AddSquareBlock(db, block))
        return nullptr;
    auto record = std::make_unique<RaDUVezData>();
    record->document = doc;
    record->xrefHandles.push_back(L"FFFF");
    std::mt19937 random(11);
    std::uniform_real_distribution<double> place(0.0, 5000.0);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    for (int i = 0; i < kEntryCount; ++i) {
        const host::Point3d corner{place(random), place(random), 0};
        auto added = space->AppendEntity(std::make_unique<host::BlockReference>(corner, block));
        if (!added)
            return nullptr;
        fixture.corners.push_back(corner);
        // Each entry must match the reference just appended: a corner at (100, 200) gets the box
        // (100, 200) to (110, 210).
        record->params.push_back(
            {added->GetHandle().ToText(), {corner, corner + host::Vector3d(kSquare, kSquare, 0)}});
    }
    space.Close();
    tarvo::AppendSelectionData(std::move(record));
    tarvo::MakeSelectionDataCurrent(doc);
    (void)host::SetVarInt(L"CVPORT", 0);
    (void)host::SetVarInt(L"PICKBOX", 1);
    // Set last, because a non-null document is what marks the fixture as complete.
    fixture.document = doc;
    return &fixture;
}

void BM_PickBoxSearch(benchmark::State& state)
{
    const Fixture* fixture = MakeFixture();
    if (fixture == nullptr) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    // The stride 7919 shares no factor with 50,000, so the searches jump about the record (entries
    // 0, 7919, 15838) and reach every corner before one repeats.
    std::size_t next = 0;
    for (auto _ : state) {
        // On the left edge of a square: every search finds at least that reference.
        const host::Point3d& corner = fixture->corners[(next++ * 7919) % fixture->corners.size()];
        const double p[] = {corner.x, corner.y + kSquare / 2, 0};
        host::SelectionSetName set{};
        benchmark::DoNotOptimize(kxedSSGet(L":E", p, nullptr, nullptr, set, 0));
        (void)host::SelectionFree(set);
    }
    state.SetItemsProcessed(state.iterations() * kEntryCount);
}

void BM_BoxSearch(benchmark::State& state)
{
    const Fixture* fixture = MakeFixture();
    if (fixture == nullptr) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        const host::Point3d& corner = fixture->corners[(next++ * 7919) % fixture->corners.size()];
        const double p1[] = {corner.x, corner.y, 0};
        // 50,000 corners over 5,000 by 5,000 units is one per 500 square units, hence 80 in 200 by
        // 200; boxes reaching past the field's edge find fewer.
        const double p2[] = {corner.x + 200, corner.y + 200, 0};  // about 80 references
        host::SelectionSetName set{};
        benchmark::DoNotOptimize(kxedSSGet(L"_B", p1, p2, nullptr, set, 0));
        (void)host::SelectionFree(set);
    }
    // Counts the record's entries per search, not the references found.
    state.SetItemsProcessed(state.iterations() * kEntryCount);
}

}  // namespace

BENCHMARK(BM_PickBoxSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxSearch)->Unit(benchmark::kMillisecond);
