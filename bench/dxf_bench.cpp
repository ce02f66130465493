// DXF read and write rates on generated drawings: lines, light-weight polylines, texts and block
// references with extended data. Reports MB/s and the peak resident memory against the file size.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/group_reader.h"

#include "bench_targets.h"

namespace {

host::Database MakeDrawing(std::int64_t entities, unsigned seed)
{
    using namespace host;
    Database db = Database::CreateDefault();
    (void)RegisterApp(db, L"KX_BENCH");
    ObjectId fitting;
    {
        auto blocks = db.OpenForWrite<SymbolTable>(db.BlockTableId());
        fitting = *blocks->Add(std::make_unique<BlockRecord>(L"FITTING"));
    }
    {
        auto block = db.OpenForWrite<BlockRecord>(fitting);
        (void)block->AppendEntity(std::make_unique<Line>(Point3d(-1, 0, 0), Point3d(1, 0, 0)));
    }
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> coordinate(-1e5, 1e5);
    auto model = db.OpenForWrite<BlockRecord>(db.ModelSpaceId());
    for (std::int64_t i = 0; i < entities; ++i) {
        const Point3d p(coordinate(random), coordinate(random), 0.0);
        std::unique_ptr<Entity> entity;
        switch (i % 4) {
        case 0:
            entity = std::make_unique<Line>(p, Point3d(p.x + 100.5, p.y - 20.25, 0.0));
            break;
        case 1: {
            auto polyline = std::make_unique<Polyline>();
            for (int v = 0; v < 4; ++v)
                (void)polyline->AddVertexAt(v, Point2d(p.x + v * 10.0, p.y + (v % 2) * 5.0));
            entity = std::move(polyline);
            break;
        }
        case 2:
            entity = std::make_unique<Text>(p, L"DUCT-" + std::to_wstring(i), 2.5);
            break;
        default: {
            auto reference = std::make_unique<BlockReference>(p, fitting);
            (void)reference->SetXData({{1001, std::wstring(L"KX_BENCH")},
                                       {1000, std::wstring(L"size 200x100")},
                                       {1040, 1.5},
                                       {1070, std::int16_t{3}}});
            entity = std::move(reference);
        }
        }
        (void)model->AppendEntity(std::move(entity));
    }
    return db;
}

// The DXF text of a generated drawing, made once per size.
const std::string& DrawingText(std::int64_t entities)
{
    static std::map<std::int64_t, std::string> texts;
    auto it = texts.find(entities);
    if (it == texts.end()) {
        host::Database db = MakeDrawing(entities, 7);
        it = texts.emplace(entities, *host::dxf::WriteText(db)).first;
    }
    return it->second;
}

// Peak resident memory since the last reset, in bytes.
double PeakRssBytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

// Lets the peak start again from the current size, so each benchmark reports its own.
void ResetPeakRss()
{
    if (std::FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
}

void BM_ReadDxf(benchmark::State& state)
{
    const std::string& text = DrawingText(state.range(0));
    ResetPeakRss();
    for (auto _ : state) {
        std::optional<host::Result<host::dxf::ReadOutcome>> db(
            host::dxf::ReadText(text, L"bench.dxf"));
        if (!*db)
            state.SkipWithError("read failed");
        state.PauseTiming();  // freeing the drawing is not reading it
        db.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
    state.counters["peak_rss_MB"] = PeakRssBytes() / 1e6;
    state.counters["peak_over_file"] = PeakRssBytes() / static_cast<double>(text.size());
}
BENCHMARK(BM_ReadDxf)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The group stream alone, numbers parsed: the part of reading that does not build objects.
void BM_TokenizeDxf(benchmark::State& state)
{
    const std::string& text = DrawingText(state.range(0));
    for (auto _ : state) {
        host::dxf::GroupReader reader(text, L"bench.dxf");
        host::dxf::Group g;
        double sum = 0.0;
        while (reader.Next(g)) {
            double v = 0.0;
            if (host::dxf::TypeOfGroupCode(g.code) == host::dxf::GroupType::Real &&
                reader.ReadReal(g, v))
                sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TokenizeDxf)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Reading from a file, as Read does: the file is mapped and its pages given back as reading goes
// on, so the peak is mostly the drawing itself.
void BM_ReadDxfFile(benchmark::State& state)
{
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("dxf_bench_" + std::to_string(state.range(0)) + ".dxf");
    {
        const host::Database db = MakeDrawing(state.range(0), 7);
        if (!host::dxf::Write(db, path)) {
            state.SkipWithError("cannot write the input file");
            return;
        }
    }
    malloc_trim(0);  // the generated drawing's memory goes back before the peak is measured
    const auto size = static_cast<double>(std::filesystem::file_size(path));
    ResetPeakRss();
    for (auto _ : state) {
        std::optional<host::Result<host::dxf::ReadOutcome>> db(host::dxf::Read(path));
        if (!*db)
            state.SkipWithError("read failed");
        state.PauseTiming();
        db.reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
    state.counters["peak_rss_MB"] = PeakRssBytes() / 1e6;
    state.counters["peak_over_file"] = PeakRssBytes() / size;
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadDxfFile)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// Reading a large drawing into the database runs at memory speed from memory, and keeps pace
// with the disk from a file.
const kx_bench::Targets kTargets{kx_bench::AtLeastMBps("BM_ReadDxf/1000000", 300.0),
                                 kx_bench::AtLeastMBps("BM_ReadDxfFile/1000000", 200.0)};

void BM_WriteDxf(benchmark::State& state)
{
    const host::Database db = MakeDrawing(state.range(0), 7);
    std::int64_t bytes = 0;
    for (auto _ : state) {
        auto text = host::dxf::WriteText(db);
        if (!text)
            state.SkipWithError("write failed");
        bytes += static_cast<std::int64_t>(text->size());
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(bytes);
    state.counters["peak_rss_MB"] = PeakRssBytes() / 1e6;
}
BENCHMARK(BM_WriteDxf)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
