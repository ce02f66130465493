// The workbook adapter's costs on generated books: opening a book of about 5 MB, reading 10,000
// rows with the count form of the row read, and creating a book of 10,000 rows of 10 fields.
// Goals: open < 300 ms, the row reads < 30 ms, CreateBook < 400 ms.
#include "sheetlink/sheet_link.h"

#include "host/base/paths.h"

#include "bench_targets.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Rows of separated fields: a code, random words and numbers, with a fixed seed.
std::vector<std::wstring> MakeRows(int rows, int fields, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> letter(0, 25);
    std::uniform_int_distribution<int> number(0, 99999);
    std::vector<std::wstring> lines;
    lines.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r) {
        std::wstring line = L"R" + std::to_wstring(r);
        for (int f = 1; f < fields; ++f) {
            line += L',';
            if (f % 2 == 0) {
                line += std::to_wstring(number(random));
            } else {
                for (int i = 0; i < 12; ++i)
                    line += static_cast<wchar_t>(L'a' + letter(random));
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::filesystem::path BenchFolder()
{
    const auto folder = std::filesystem::temp_directory_path() / "sheetlink_bench";
    std::filesystem::create_directories(folder);
    return folder;
}

// A book of the given rows, made once per size.
std::wstring MadeBook(int rows, int fields)
{
    const auto path = BenchFolder() / ("book_" + std::to_string(rows) + "x" + std::to_string(fields) + ".xlsx");
    if (!std::filesystem::exists(path)) {
        CSheetLink link;
        const auto lines = MakeRows(rows, fields, /*seed=*/7);
        if (!link.Init() || !link.CreateBook(host::PathToText(path), L"Data", &lines, L','))
            return {};
    }
    return host::PathToText(path);
}

void BM_OpenBook(benchmark::State& state)
{
    // 60,000 rows of 10 fields make a book of about 5 MB.
    const std::wstring book = MadeBook(static_cast<int>(state.range(0)), 10);
    CSheetLink link;
    if (book.empty() || !link.Init()) {
        state.SkipWithError("no book");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(link.Open(book));
        link.Close();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(host::ToPath(book)));
}
BENCHMARK(BM_OpenBook)->Arg(10'000)->Arg(60'000)->Unit(benchmark::kMillisecond);

void BM_GetRowData2(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    const std::wstring book = MadeBook(rows, 10);
    CSheetLink link;
    if (book.empty() || !link.Init() || !link.Open(book) || !link.OpenSheet(0)) {
        state.SkipWithError("no book");
        return;
    }
    std::vector<std::wstring> texts;
    for (auto _ : state)
        for (int row = 1; row <= rows; ++row)
            benchmark::DoNotOptimize(link.GetRowData2(1, row, 0, &texts));
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_GetRowData2)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

void BM_CreateBook(benchmark::State& state)
{
    const auto lines = MakeRows(static_cast<int>(state.range(0)), 10, /*seed=*/11);
    const std::wstring path = host::PathToText(BenchFolder() / "created.xlsx");
    CSheetLink link;
    if (!link.Init()) {
        state.SkipWithError("no engine");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(link.CreateBook(path, L"Data", &lines, L','));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CreateBook)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

// 60,000 rows of 10 fields are the 5 MB book.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_OpenBook/60000", 300.0),
                                 kx_bench::AtMostMs("BM_GetRowData2/10000", 30.0),
                                 kx_bench::AtMostMs("BM_CreateBook/10000", 400.0)};

}  // namespace
