// Hidden lines of one route piece that crosses five others, in a generated drawing of 5,000 and
// 50,000 route pieces: the automatic decision for the piece (its candidates come from a box
// selection over the spatial index), and for reference the five cuts made directly and their undo.
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_undo.h"
#include "tarvo/common/plugin_settings.h"

#include "bench_targets.h"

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

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kPieceLength = 1000.0;
constexpr double kField = 200'000.0;  // the pieces lie at random in a square this wide
constexpr int kCovers = 5;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_AutoHideCrossingFive/50000", 3.0),
};

// One drawing per size: the piece under test and its five covers in a clear square in the middle
// of the field, the rest single-line pipe pieces at random places and angles around it.
struct Fixture {
    host::Document* document = nullptr;
    host::ObjectId lower;
    std::vector<host::ObjectId> covers;
};

// A piece's definition: its line on PIPE along X and its connection and length points.
bool AddPieceBlock(host::Database& db, const wchar_t* partName, host::ObjectId& block)
{
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        if (!added)
            return false;
        block = *added;
    }
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    auto line = std::make_unique<host::Line>(host::Point3d(), host::Point3d(kPieceLength, 0, 0));
    (void)line->SetLayer(L"PIPE");
    (void)record->AppendEntity(std::move(line));
    for (const std::wstring* layer : {&KXCONECT_LAYER, &KXLENGTH_LAYER})
        for (const double x : {0.0, kPieceLength}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(x, 0, 0));
            (void)point->SetLayer(*layer);
            (void)record->AppendEntity(std::move(point));
        }
    record.Close();
    return hostutil::WriteXDataStrings(block, kKxElementApp, {partName}) ==
           hostutil::XDataWrite::Written;
}

host::ObjectId Place(host::BlockRecord& space, host::ObjectId block, const host::Point3d& at,
                     double angleRad, const wchar_t* level)
{
    auto reference = std::make_unique<host::BlockReference>(at, block);
    (void)reference->SetRotationRad(angleRad);
    (void)reference->SetLayer(L"PIPE");
    auto added = space.AppendEntity(std::move(reference));
    if (!added)
        return {};
    (void)hostutil::WriteXDataStrings(*added, L"KX_LINK", {L"1|0|0|0|01|0"});
    (void)hostutil::WriteXDataStrings(*added, L"KX_ATTR",
                                      {L"PART", std::wstring(L"S401|") + level + L"|"});
    return *added;
}

const Fixture* MakeFixture(int pieces)
{
    static std::map<int, Fixture> fixtures;
    if (auto found = fixtures.find(pieces); found != fixtures.end())
        return found->second.document != nullptr ? &found->second : nullptr;
    Fixture& fixture = fixtures[pieces];
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    for (const wchar_t* layer : {L"PIPE", L"_KX_CONNECT", L"_KX_LENGTH"})
        if (!host::FindOrAddLayer(db, layer))
            return nullptr;
    // The filler pieces share one definition: they are never cut.
    host::ObjectId filler, lowerBlock;
    if (!AddPieceBlock(db, L"RT-F", filler) || !AddPieceBlock(db, L"RT-L", lowerBlock))
        return nullptr;
    const host::Point3d centre(kField / 2, kField / 2, 0);
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    space->ReserveEntities(static_cast<std::size_t>(pieces));
    fixture.lower = Place(*space, lowerBlock, centre, 0.0, L"2500");
    for (int i = 0; i < kCovers; ++i) {
        host::ObjectId block;
        space.Close();
        if (!AddPieceBlock(db, L"RT-C", block))
            return nullptr;
        space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        const host::Point3d at = centre + host::Vector3d(100.0 + 180.0 * i, -500.0, 0);
        fixture.covers.push_back(Place(*space, block, at, std::numbers::pi / 2, L"2800"));
    }
    std::mt19937 random(54);
    std::uniform_real_distribution<double> place(0.0, kField);
    std::uniform_real_distribution<double> turn(0.0, 2 * std::numbers::pi);
    for (int placed = 1 + kCovers; placed < pieces;) {
        const host::Point3d at(place(random), place(random), 0);
        // Nothing else comes within two piece lengths of the crossing.
        if (std::abs(at.x - centre.x) < 2 * kPieceLength + 500 &&
            std::abs(at.y - centre.y) < 2 * kPieceLength + 500)
            continue;
        if (Place(*space, filler, at, turn(random), L"2700").IsNull())
            return nullptr;
        ++placed;
    }
    space.Close();
    tarvo::Settings().autoHide = true;
    tarvo::Settings().hideWidth1 = 50;
    tarvo::Settings().hideWidth2 = 100;
    KxComn_SetScale(1.0);
    fixture.document = doc;
    return &fixture;
}

// The number of the part's lines on layer.
int LinesOn(host::ObjectId part, const std::wstring& layer)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return 0;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return 0;
    int count = 0;
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == layer)
            ++count;
    return count;
}

// The lower piece's definition has its original set aside: it was cut.
bool IsCut(host::ObjectId part)
{
    return LinesOn(part, KXPRIMARY_LAYER) > 0;
}

const Fixture* Ready(benchmark::State& state)
{
    const Fixture* fixture = MakeFixture(static_cast<int>(state.range(0)));
    if (fixture == nullptr)
        state.SkipWithError("the drawing was not built");
    else
        (void)host::DocumentManager::Get().SetCurrent(*fixture->document);
    return fixture;
}

// Gives the lower piece a new uncut definition, as a route engine leaves a piece it has just
// drawn, so that every iteration starts from the same piece; the old definition goes.
bool Renew(const Fixture& fixture)
{
    host::Database& db = fixture.document->GetDatabase();
    host::ObjectId fresh, old;
    if (!AddPieceBlock(db, L"RT-L", fresh))
        return false;
    {
        auto reference = host::OpenForWrite<host::BlockReference>(fixture.lower);
        if (!reference)
            return false;
        old = reference->BlockRecordId();
        (void)reference->SetBlockRecordId(fresh);
    }
    if (auto block = host::OpenForWrite<host::BlockRecord>(old))
        (void)block->Erase();
    return true;
}

void CutUnderAll(const Fixture& fixture)
{
    for (const host::ObjectId cover : fixture.covers)
        KxceComn_HidePair(cover, fixture.lower, nullptr);
}

// Times timed on the lower piece, renewed before each iteration, and cut under all five covers
// first when cutFirst, outside the timing. False, with the run marked failed, when that preparation
// failed.
template <typename Timed>
bool TimeOnRenewedPiece(benchmark::State& state, const Fixture& fixture, bool cutFirst, Timed timed)
{
    for (auto _ : state) {
        state.PauseTiming();
        bool ready = Renew(fixture);
        if (ready && cutFirst) {
            CutUnderAll(fixture);
            ready = IsCut(fixture.lower);
        }
        state.ResumeTiming();
        if (!ready) {
            state.SkipWithError(cutFirst ? "the piece was not cut"
                                         : "the piece could not be renewed");
            return false;
        }
        timed();
    }
    return true;
}

// Marks the run failed, saying why, unless the piece ends as cut as expected; reports the lines
// the piece is drawn with and the rate.
void ReportPiece(benchmark::State& state, host::ObjectId piece, bool expectCut, const char* why)
{
    if (IsCut(piece) != expectCut)
        state.SkipWithError(why);
    state.counters["pieces"] = LinesOn(piece, L"PIPE");
    state.SetItemsProcessed(state.iterations());
}

// The automatic decision for a piece just drawn across the five covers.
void BM_AutoHideCrossingFive(benchmark::State& state)
{
    const Fixture* fixture = Ready(state);
    if (fixture == nullptr || !TimeOnRenewedPiece(state, *fixture, false, [&] {
            benchmark::DoNotOptimize(KxceComn_AutoHideEntity(fixture->lower));
        }))
        return;
    // Six pieces across five covers.
    ReportPiece(state, fixture->lower, true, "the automatic decision cut nothing");
}

// For reference: the five cuts the decision hands over, made directly.
void BM_CutUnderFiveDirectly(benchmark::State& state)
{
    const Fixture* fixture = Ready(state);
    if (fixture == nullptr ||
        !TimeOnRenewedPiece(state, *fixture, false, [&] { CutUnderAll(*fixture); }))
        return;
    ReportPiece(state, fixture->lower, true, "the cuts were not made");
}

// The undo of a piece cut under the five covers, as an engine calls it before moving the piece.
void BM_UndoFiveCuts(benchmark::State& state)
{
    const Fixture* fixture = Ready(state);
    if (fixture == nullptr || !TimeOnRenewedPiece(state, *fixture, true, [&] {
            benchmark::DoNotOptimize(KxceComn_UndoHide(fixture->lower));
        }))
        return;
    // The one original line.
    ReportPiece(state, fixture->lower, false, "the undo left the piece cut");
}

}  // namespace

// A fixed count: the renewal between iterations is not timed, and a time-bound run would repeat
// it until the timed part alone fills the minimum time.
constexpr int kIterations = 200;
BENCHMARK(BM_AutoHideCrossingFive)->Arg(5'000)->Arg(50'000)->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CutUnderFiveDirectly)->Arg(5'000)->Arg(50'000)->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoFiveCuts)->Arg(5'000)->Arg(50'000)->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);
