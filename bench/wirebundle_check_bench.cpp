// The trunk-number check and the colour recovery over a wiring floor of 50,000 pieces, every
// other one without a trunk number: each pass walks model space once and reads each piece's
// records once; check and recovery together must stay under 300 ms.
#include "AddIn/WireBundle/common/color_marks.h"
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Builds a wiring floor in a new drawing and times two passes over it, the trunk-number check and
// then the colour recovery. The passes are given a build kind but no drawing, so MakeFloor makes
// its document the current one and its database the working one. All pieces are references to one
// shared block, and the records that differ between them sit on the references.
constexpr int kPieces = 50'000;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_CheckAndRecoverFiftyThousandPieces/iterations:1", 300.0),
};

// Returns null as soon as one piece cannot be appended, so the timed passes never run on a partly
// filled floor.
host::Document* MakeFloor()
{
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    (void)host::DocumentManager::Get().SetCurrent(*doc);
    host::SetWorkingDatabase(&db);
    const host::ObjectId block = host_bench::AddAnonymousBlock(db);
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        (void)record->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(), host::Point3d(1000, 0, 0)));
    }
    (void)hostutil::WriteXDataStrings(block, L"KX_ELEMENT", {L"RT-WIRE"});
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    // Lays 250 rows of 200 pieces. The 1000 step equals the block's line length, so pieces in a
    // row meet end to end: piece 201 starts at (1000, 100). Even pieces carry "-" in S004, odd
    // ones 12.
    for (int i = 0; i < kPieces; ++i) {
        auto added = space->AppendEntity(std::make_unique<host::BlockReference>(
            host::Point3d((i % 200) * 1000.0, (i / 200) * 100.0, 0), block));
        if (!added)
            return nullptr;
        (void)hostutil::WriteXDataStrings(*added, L"KX_LINK", {L"3|W|0|", L"link"});
        (void)hostutil::WriteXDataStrings(
            *added, L"KX_ATTR",
            {L"4|RT-WIRE|1|", i % 2 == 0 ? L"S004|-|1|0|99|1|" : L"S004|12|1|0|99|1|",
             L"S002|IV2.0|1|0|99|1|", L"S3B9|P-1|1|0|99|1|"});
    }
    return doc;
}

void BM_CheckAndRecoverFiftyThousandPieces(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (MakeFloor() == nullptr) {
            state.SkipWithError("the floor was not built");
            return;
        }
        state.ResumeTiming();
        // The order matters: the recovery meets the drawing as the check left it.
        wirebundle::CheckTrunkNumbers(wirebundle::BuildKind::General, 1);
        wirebundle::RecoverMarkedColors(wirebundle::BuildKind::General);
    }
}
BENCHMARK(BM_CheckAndRecoverFiftyThousandPieces)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
