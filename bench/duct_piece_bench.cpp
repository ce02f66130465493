// The duct piece routines: the riser stack at one riser symbol of a group of 5,000 members, ten
// of which stand at the symbol; and the straight-piece drawing into new piece blocks, a piece
// 5,000 x 500 with its three texts and hatch at 1:100 (one piece an iteration, a thousand in
// all), and one piece whose hatch alone is 2,000 lines at 1:1.
#include "bench_targets.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/annotation/duct_note_settings.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/piece/hatch_duct_piece.h"
#include "tarvo/duct/piece/piece_block.h"
#include "tarvo/duct/piece/riser_stack.h"
#include "tarvo/duct/state/duct_engine_state.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/duct/symbols/hatch_writer.h"

#include "hostutil/xdata_core.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/hatch_pattern.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_RiserStackInALargeGroup/5000", 1.5),
    kx_bench::AtMostMs("BM_PieceWithTextsAndHatchAt100/iterations:1000", 0.25),
    kx_bench::AtMostMs("BM_PieceWithA2000LineHatchAt1", 2.5)};

// Riser symbols are told apart by their block's name: the builder's anonymous block takes it.
host::ObjectId Named(host::ObjectId part, const std::wstring& name)
{
    host::ObjectId block;
    if (auto reference = host::OpenForRead<host::BlockReference>(part))
        block = reference->BlockRecordId();
    if (auto record = host::OpenForWrite<host::BlockRecord>(block))
        (void)record->SetName(name);
    return part;
}

void BM_RiserStackInALargeGroup(benchmark::State& state)
{
    tarvo::duct::ResetDuctEngineState();
    kxcomn_test::RouteDrawingBuilder builder;
    const int members = static_cast<int>(state.range(0));
    constexpr int kAtThePoint = 10;
    const host::Point3d point{50'000, 50'000, 0};
    host::ObjectIdList ids;
    const host::ObjectId riser =
        Named(builder.PartAt(L"RBS-S", point, {point}, 2, {{L"S401", L"2500"}, {L"S304", L""}}),
              L"RBS-S");
    ids.push_back(riser);
    for (int i = 1; i < members; ++i) {
        const bool atPoint = i < kAtThePoint;
        const std::wstring name = (atPoint ? L"RBSLD-" : L"RT-") + std::to_wstring(i);
        const host::Point3d at = atPoint ? point : host::Point3d{i * 10.0, 0, 0};
        ids.push_back(Named(
            builder.PartAt(name, at, {at}, 2, {{L"S401", std::to_wstring(2000 + (i * 37) % 900)}}),
            name));
    }
    const host::ObjectId group = builder.Group(L"RTGR00001", ids);
    std::size_t stacked = 0;
    for (auto _ : state) {
        host::ObjectIdList risers;
        host::ObjectIdList others;
        benchmark::DoNotOptimize(DuctCore_CollectRiserStack(group, {riser}, risers, others));
        stacked = others.size();
    }
    if (stacked != kAtThePoint - 1)
        state.SkipWithError("the stack should hold the nine parts at the symbol");
}
BENCHMARK(BM_RiserStackInALargeGroup)->Arg(5'000)->Unit(benchmark::kMillisecond);

// A new working drawing with the layers the piece drawing uses, the sample hatch patterns, the
// drawing scale, texts of paperHeight (width factor 0.8) and the hatch switched on; false when
// the patterns could not be read.
bool OpenPieceDrawing(std::unique_ptr<host::Database>& db, double scale, double paperHeight)
{
    tarvo::ResetProcessState();
    db = std::make_unique<host::Database>(host::Database::CreateDefault());
    host::SetWorkingDatabase(db.get());
    for (const std::wstring* layer : {&KXCONECT_LAYER, &KXLENGTH_LAYER, &KXHIDE_LAYER,
                                      &KXSLENDER_LAYER, &KXSHELTER_LAYER, &KXCENTERLINE_LAYER})
        (void)host::FindOrAddLayer(*db, *layer);
    KxComn_SetScale(scale);
    DuctNoteSettings& notes = DuctNote_Settings();
    notes.NoteTextHeight.fill(paperHeight);
    notes.NoteWidthFactor = 0.8;
    notes.NoteSpacing = 1.0;
    tarvo::duct::DuctPaletteGlobals().ductHatch = 1;
    return host::LoadHatchPatternFile(std::filesystem::path(KX_BENCH_SOURCE_ROOT) / "data" /
                                      "System" / "kx.pat") == host::Status::Ok;
}

void ClosePieceDrawing(std::unique_ptr<host::Database>& db)
{
    host::SetWorkingDatabase(nullptr);
    db.reset();
    KxComn_SetScale(1.0);
    tarvo::ResetProcessState();
}

// One rectangular piece drawn through the route code's entry into a new piece block; the block,
// or none when the block could not be made or the drawing refused it.
host::ObjectId DrawRectangularPiece(double length, double width, const wchar_t* widthText,
                                    const wchar_t* depthText, const wchar_t* heightText,
                                    const wchar_t* useText)
{
    std::unique_ptr<host::BlockReference> piece;
    if (DuctCore_CreatePieceBlock(piece) != 0)
        return {};
    const host::Line axis(host::Point3d(0, 0, 0), host::Point3d(length, 0, 0));
    host::Point3d centreA = axis.Start();
    host::Point3d centreB = axis.End();
    const int drawn = DuctCore_HatchDuctPiece(
        &axis, centreA, centreB, piece.get(), width, 0, 1, 0, 0, L"", 0.0, nullptr, widthText,
        depthText, heightText, useText, L"1820", 0, L"ANSI31", nullptr, 0, 0.0, 0.0);
    return drawn == 0 ? piece->BlockRecordId() : host::ObjectId();
}

struct PieceCounts {
    std::size_t texts = 0;
    std::size_t hatchLines = 0;
};

PieceCounts CountsOf(host::ObjectId block)
{
    PieceCounts counts;
    auto record = host::OpenForRead<host::BlockRecord>(block);
    if (!record)
        return counts;
    for (const host::ObjectId id : record->EntityIds()) {
        if (host::OpenForRead<host::Text>(id))
            ++counts.texts;
        host::StringList marker;
        auto line = host::OpenForRead<host::Line>(id);
        if (line && hostutil::ReadXDataStrings(*line, tarvo::duct::kDuctHatchingApp, marker) &&
            !marker.empty())
            ++counts.hatchLines;
    }
    return counts;
}

// "SA", "500X300" and "FL+2500" stand side by side about the size: 27 characters of 0.8 x the
// text height, 4,320 at texts 2.0 high on paper, which a piece 5,000 long has room for (at 2.5
// it would need 5,400).
void BM_PieceWithTextsAndHatchAt100(benchmark::State& state)
{
    std::unique_ptr<host::Database> db;
    if (!OpenPieceDrawing(db, 100.0, 2.0)) {
        state.SkipWithError("the sample hatch patterns could not be read");
        return;
    }
    host::ObjectId last;
    for (auto _ : state)
        last = DrawRectangularPiece(5000, 500, L"500", L"300", L"2500", L"SA");
    const PieceCounts counts = CountsOf(last);
    if (counts.texts != 3 || counts.hatchLines == 0)
        state.SkipWithError("the piece should carry its three texts and a hatch");
    ClosePieceDrawing(db);
}
BENCHMARK(BM_PieceWithTextsAndHatchAt100)->Iterations(1000)->Unit(benchmark::kMillisecond);

// ANSI31 at 1:1 lays its 45-degree lines 3.175 x 0.5 apart: a piece 4,000 x 500 takes about
// 4,500 / (1.5875 x sqrt 2) of them, a hatch of 2,000 lines.
void BM_PieceWithA2000LineHatchAt1(benchmark::State& state)
{
    std::unique_ptr<host::Database> db;
    if (!OpenPieceDrawing(db, 1.0, 2.5)) {
        state.SkipWithError("the sample hatch patterns could not be read");
        return;
    }
    host::ObjectId last;
    for (auto _ : state)
        last = DrawRectangularPiece(4000, 500, nullptr, nullptr, nullptr, nullptr);
    const PieceCounts counts = CountsOf(last);
    state.counters["hatch_lines"] = static_cast<double>(counts.hatchLines);
    if (counts.hatchLines < 1900 || counts.hatchLines > 2100)
        state.SkipWithError("the hatch should be about 2,000 lines");
    ClosePieceDrawing(db);
}
BENCHMARK(BM_PieceWithA2000LineHatchAt1)->Unit(benchmark::kMillisecond);

}  // namespace
