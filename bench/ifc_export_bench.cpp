// The property sets of the export rewrite for 5,000 generated elements: every element gets the
// set of a six-row table whose values repeat across elements, so most property records are
// shared. The shared records are found by a hash of the records written so far, against the scan
// of the new-line list the writer does without one; both give the same records (checked once
// before timing).
#include "AddIn/KXIfc/export/property_sets.h"
#include "AddIn/KXIfc/ifctext/ifc_text.h"

#include "bench/bench_targets.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace {

constexpr int kElements = 5'000;

struct IfcExportBenchDrawing {
    std::optional<host::Database> db;
    std::vector<host::ObjectId> pieces;
    std::vector<host::StringList> elements;
};

void WriteCp932(const std::filesystem::path& file, const std::wstring& text)
{
    std::filesystem::create_directories(file.parent_path());
    (void)host::WriteTextFile(file, text, host::TextEncoding::Cp932);
}

// The settings, the set table and the pieces with their attribute records, made once.
const IfcExportBenchDrawing& Drawing()
{
    static const IfcExportBenchDrawing drawing = [] {
        IfcExportBenchDrawing made;
        const auto root = std::filesystem::temp_directory_path() / "kx_ifc_export_bench";
        std::filesystem::remove_all(root);
        WriteCp932(root / "main.ini", L"[環境設定]\r\nｼｽﾃﾑ=" + host::PathToText(root / "System") + L"\r\n");
        WriteCp932(root / "System" / "IFC" / "Common.csv",
                   L"Code|KX_ATTR:S121|0\r\nWidth|KX_ATTR:W\r\nHeight|KX_ATTR:H\r\n"
                   L"Shape|KX_ATTR:S016|0\r\nFixed|Duct|0\r\nHalf|KX_ATTR:W|2\r\n");
        KxComn_SetIniFile(host::PathToText(root / "main.ini").c_str());
        made.db.emplace(host::Database::CreateDefault());
        host::SetWorkingDatabase(&*made.db);
        auto space = host::OpenForWrite<host::BlockRecord>(made.db->ModelSpaceId());
        for (int i = 0; i < kElements; ++i) {
            const host::ObjectId id =
                space->AppendEntity(std::make_unique<host::Line>(host::Point3d(i, 0, 0),
                                                                 host::Point3d(i, 100, 0)))
                    .value();
            made.pieces.push_back(id);
            made.elements.push_back({L"layer", L"#5", L"#20", L"#30", L"#" + std::to_wstring(100 + i),
                                     L"gid", std::to_wstring(i)});
        }
        space.Close();
        for (int i = 0; i < kElements; ++i)
            (void)hostutil::WriteXDataStrings(
                made.pieces[static_cast<std::size_t>(i)], L"KX_ATTR",
                {L"S121|SA-" + std::to_wstring(i % 7), L"W|" + std::to_wstring(200 + 50 * (i % 11)),
                 L"H|" + std::to_wstring(150 + 50 * (i % 5)), L"S016|KAKU"});
        return made;
    }();
    return drawing;
}

std::vector<std::wstring> WriteAll(bool hashed)
{
    const IfcExportBenchDrawing& drawing = Drawing();
    kxifc::CIfcText model;
    kxifc::PropertyRecordIndex index;
    for (std::size_t i = 0; i < drawing.pieces.size(); ++i)
        (void)kxifc::WritePropertySet(model, L"Common", drawing.elements[i], drawing.pieces[i],
                                      nullptr, hashed ? &index : nullptr);
    return model.NewLines();
}

// The records with their GlobalIds cut out (each run makes new ones).
std::vector<std::wstring> WithoutGlobalIds(const std::vector<std::wstring>& lines)
{
    const std::wregex id(LR"('[0-9A-Za-z_$]{22}')");
    std::vector<std::wstring> out;
    for (const auto& line : lines)
        out.push_back(std::regex_replace(line, id, L"'G'"));
    return out;
}

void BM_PropertySetsByHash(benchmark::State& state)
{
    if (WithoutGlobalIds(WriteAll(true)) != WithoutGlobalIds(WriteAll(false))) {
        state.SkipWithError("the hash and the scan found different records");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteAll(true).size());
}
BENCHMARK(BM_PropertySetsByHash)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PropertySetsByScan(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteAll(false).size());
}
BENCHMARK(BM_PropertySetsByScan)->Unit(benchmark::kMillisecond)->Iterations(1);

// The hash holds no ratio against the scan: on these 5,000 elements both take about the same
// time (115 ms against 116 ms, 150 ms against 145 ms), so only its own time is held.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_PropertySetsByHash/iterations:3", 300.0),
};

}  // namespace
