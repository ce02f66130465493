// Reading a "|" table file in CP932 into rows, as every parts-library look-up of the suite does.
#include "kxcomn/data/tables.h"

#include "bench_targets.h"

#include "host/base/encoding.h"
#include "host/base/file_cache.h"
#include "host/base/paths.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <unistd.h>

namespace {

// A parts table: a header, a comment, then rows of a kanji name, a code and a few numbers.
std::wstring MakeTable(int rows, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> number(1, 99999);
    const std::wstring_view kanji = L"管継弁器具栓箱盤槽扇";  // all in CP932
    std::uniform_int_distribution<std::size_t> pick(0, kanji.size() - 1);
    std::wstring text = L"部品名|コード|呼び径|長さ|高さ|備考\r\n# 標準部品\r\n";
    for (int i = 0; i < rows; ++i) {
        text += L"機器";
        text += kanji[pick(random)];
        text += L"-" + std::to_wstring(i) + L"|KK" + std::to_wstring(number(random)) + L"|";
        text += std::to_wstring(number(random) % 300) + L"A|" + std::to_wstring(number(random)) +
                L".5|" + std::to_wstring(number(random)) + L"|ﾀﾞｸﾄ用 \r\n";
    }
    return text + L"END\r\n";
}

// Times reading the table at path (bytes long) as the library reads a product table, then
// removes it. Measures the read and decode itself, not the host's file cache.
void TimeTableReads(benchmark::State& state, const std::filesystem::path& path, std::size_t bytes)
{
    const std::wstring file = host::PathToText(path);
    std::vector<host::StringList*> rows;
    for (auto _ : state) {
        host::ClearFileCache();
        if (KxComn_ReadConfigFile(file.c_str(), rows, 1, nullptr, L"|", 0) != 0)
            state.SkipWithError("the table could not be read");
        benchmark::DoNotOptimize(rows.data());
        KxComn_RemoveAllFree(rows);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    std::filesystem::remove(path);
}

void BM_ReadConfigFileCp932(benchmark::State& state)
{
    const auto path = std::filesystem::temp_directory_path() /
                      ("kxcomn_tables_bench_" + std::to_string(getpid()) + ".txt");
    const auto bytes =
        host::Encode(MakeTable(static_cast<int>(state.range(0)), 7), host::TextEncoding::Cp932);
    if (!bytes || host::ReplaceFileAtomically(path, *bytes) != host::Status::Ok) {
        state.SkipWithError("the table could not be written");
        return;
    }
    TimeTableReads(state, path, bytes->size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadConfigFileCp932)
    ->Arg(1'000)
    ->Arg(10'000)
    ->Arg(50'000)
    ->Unit(benchmark::kMillisecond);

// A damaged library's table of megabytes MB (a size table whose rows were repeated) at path; its
// size, or 0 when it could not be written.
std::size_t WriteRepeatedTable(const std::filesystem::path& path, std::size_t megabytes)
{
    std::wstring table = MakeTable(1'000, 11);
    table.resize(table.size() - 5);  // without its "END" line
    const std::size_t rowsStart = table.find(L"\r\n", table.find(L"\r\n") + 2) + 2;
    const auto rowBytes = host::Encode(table.substr(rowsStart), host::TextEncoding::Cp932);
    const auto headBytes = host::Encode(L"部品名|コード|呼び径|長さ|高さ|備考\r\n",
                                        host::TextEncoding::Cp932);
    if (!rowBytes || !headBytes)
        return 0;
    std::string bytes = *headBytes;
    while (bytes.size() < megabytes * 1024 * 1024)
        bytes += *rowBytes;
    if (host::ReplaceFileAtomically(path, bytes) != host::Status::Ok)
        return 0;
    // Stamped in the past, as a library's file is: a file just written is read again at every
    // look-up, for its time could still change within the same stamp.
    std::filesystem::last_write_time(
        path, std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5));
    return bytes.size();
}

std::filesystem::path BenchTablePath(const char* stem)
{
    return std::filesystem::temp_directory_path() /
           (stem + std::to_string(getpid()) + ".csv");
}

// The table of megabytes MB written under a path of its own, with its size; nullopt (the
// benchmark told) when it could not be written.
std::optional<std::pair<std::filesystem::path, std::size_t>> WrittenRepeatedTable(
    benchmark::State& state, const char* stem, std::size_t megabytes = 50)
{
    auto path = BenchTablePath(stem);
    const std::size_t bytes = WriteRepeatedTable(path, megabytes);
    if (bytes == 0) {
        state.SkipWithError("the table could not be written");
        return std::nullopt;
    }
    return std::pair{std::move(path), bytes};
}

// That table read whole in a few seconds, not hung. One iteration: a read is seconds long.
void BM_ReadConfigFile50MB(benchmark::State& state)
{
    const auto table = WrittenRepeatedTable(state, "kxcomn_tables_bench_50mb_");
    if (!table)
        return;
    TimeTableReads(state, table->first, table->second);
}
BENCHMARK(BM_ReadConfigFile50MB)->Iterations(1)->Unit(benchmark::kMillisecond);

// The palette's look-ups on that table: a hundred reads of its shared rows, as every change of
// the palette's choice asks for its size table, cost one parse, not a hundred.
void BM_SharedTableLookups50MB(benchmark::State& state)
{
    const auto table = WrittenRepeatedTable(state, "kxcomn_tables_bench_lookups_");
    if (!table)
        return;
    const auto& [path, bytes] = *table;
    const std::wstring file = host::PathToText(path);
    for (auto _ : state) {
        host::ClearFileCache();
        kxcomn::ClearTableCache();
        for (int lookup = 0; lookup < 100; ++lookup) {
            const auto rows = kxcomn::ReadSharedTable(file, 1, L'|');
            if (!rows || (*rows)->empty()) {
                state.SkipWithError("the table could not be read");
                break;
            }
            benchmark::DoNotOptimize((*rows)->back().fields.data());
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    std::filesystem::remove(path);
    // The rows kept for the look-ups (hundreds of MB) are let go: the benchmarks after this one
    // must not read their tables around them, the small table into the memory freed about them
    // and the large one into memory fetched afresh from the system, page by page.
    kxcomn::ClearTableCache();
    host::ClearFileCache();
}
BENCHMARK(BM_SharedTableLookups50MB)->Iterations(1)->Unit(benchmark::kMillisecond);

// The numbered rows every checked reader takes, at 5 and 50 MB: the time grows with the size and
// no faster (the 50 MB read within 12.5 times the 5 MB one).
void BM_ReadNumberedTableMB(benchmark::State& state)
{
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    const auto table = WrittenRepeatedTable(state, "kxcomn_tables_bench_numbered_", megabytes);
    if (!table)
        return;
    const auto& [path, bytes] = *table;
    for (auto _ : state) {
        host::ClearFileCache();
        const auto rows = kxcomn::ReadNumberedTable(host::PathToText(path), 1, L'|');
        if (!rows || rows->empty()) {
            state.SkipWithError("the table could not be read");
            break;
        }
        benchmark::DoNotOptimize(rows->back().fields.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadNumberedTableMB)->Arg(5)->Arg(50)->Iterations(3)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_ReadConfigFile50MB/iterations:1", 1500.0),
                                 kx_bench::AtMostMs("BM_SharedTableLookups50MB/iterations:1", 900.0),
                                 kx_bench::Against("BM_ReadNumberedTableMB/50/iterations:3",
                                                   "BM_ReadNumberedTableMB/5/iterations:3", 0.08)};

}  // namespace
