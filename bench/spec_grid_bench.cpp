// Loading a spec table of 1,000 data cells into its grid as the registration dialog does: the
// grid built from its definitions, then filled from a spec's records, each row's attribute cells
// looked up through the attribute-ID parameter table read once for the dialog's run. Before the
// timing, the cached table's answers are compared with those of re-reading the table file.
#include "bench/bench_targets.h"
#include "kxspec/grids/spec_grid_build.h"
#include "kxspec/grids/spec_grid_contents.h"
#include "kxspec/tables/attr_params.h"
#include "kxspec/tables/spec_state.h"
#include "kxspec/tables/table_readers.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr int kRows = 100;      // data rows
constexpr int kAttributes = 7;  // with the two size columns and the material: 10 per row
constexpr int kCodesPerList = 40;

void WriteCp932(const fs::path& path, const std::wstring& text)
{
    std::ofstream(path, std::ios::binary) << host::Encode(text, host::TextEncoding::Cp932).value();
}

std::wstring AttributeId(int n)
{
    return L"SPA" + std::to_wstring(n);
}

// The information folder of one table: 100 rows of 継手, 7 attribute lists of 40 codes each for
// SGP and SUS, their parameter texts, and a spec of one record per row.
struct SpecTableFixture {
    fs::path folder;
    std::wstring info;
    std::vector<SpecRecord> records;

    SpecTableFixture()
    {
        folder = fs::temp_directory_path() / "kx-spec-grid-bench";
        fs::remove_all(folder);
        fs::create_directories(folder);
        info = host::PathToText(folder) + L"/";
        WriteCp932(folder / "Material.csv", L"継手|1|SGP|継手/SGP\n継手|1|SUS|継手/SUS\n");
        WriteCp932(folder / "tRow.odr", L"1\n継手|継手|" + std::to_wstring(kRows) + L"\n");
        std::wstring columns = L"1\n品目||1\nサイズ||2|0|FromTo\n材質||1|0|Material\n";
        std::wstring params;
        for (int a = 0; a < kAttributes; ++a) {
            columns += L"属性" + std::to_wstring(a) + L"||1|0|" + AttributeId(a) + L"\n";
            std::wstring codes;
            for (int c = 0; c < kCodesPerList; ++c) {
                codes += (c == 0 ? L"" : L",") + std::wstring(L"C") + std::to_wstring(c);
                params += AttributeId(a) + L"|C" + std::to_wstring(c) + L"|値" +
                          std::to_wstring(c) + L"\n";
            }
            WriteCp932(folder / (host::ToUtf8(AttributeId(a)) + ".csv"),
                       L"SGP|" + codes + L"\nSUS|" + codes + L"\n");
        }
        WriteCp932(folder / "t.odr", columns);
        WriteCp932(folder / "Params.csv", params);
        for (int r = 0; r < kRows; ++r) {
            SpecRecord record;
            record.no = r + 1;
            record.name = L"継手";
            record.material = r % 2 == 0 ? L"SGP" : L"SUS";
            for (int a = 0; a < kAttributes; ++a)
                record.attributes.push_back(
                    {AttributeId(a), L"C" + std::to_wstring(r % kCodesPerList)});
            records.push_back(std::move(record));
        }
        (void)SpecTable_ReadMaterials(info + L"Material.csv", kxspec::State().materials);
    }
    ~SpecTableFixture() { fs::remove_all(folder); }
};

SpecTableFixture& Fixture()
{
    static SpecTableFixture fixture;
    return fixture;
}

// One load of the table through the cached parameter table.
void LoadTable(CObjGridCtrl& grid, const kxspec::AttrParamTable* params)
{
    SpecTableFixture& fixture = Fixture();
    kxspec::SpecState& state = kxspec::State();
    state.rowDefs.clear();
    state.columnDefs.clear();
    (void)kxspec::BuildSpecGrid(grid, fixture.info + L"tRow.odr", fixture.info + L"t.odr", 1, state,
                                kxspec::ChoiceListOf({L"15A", L"20A"}));
    kxspec::FillSpecGrids({&grid}, fixture.records, 0, {fixture.info, params});
}

// The texts every row's attribute cells end with.
std::vector<std::wstring> CellTexts(const CObjGridCtrl& grid)
{
    std::vector<std::wstring> texts;
    for (int row = 1; row <= grid.RowCount(); ++row)
        for (int col = 4; col <= grid.ColCount(); ++col)
            texts.push_back(grid.ValueOf(row, col) + L"|" + grid.CellOf(row, col).choiceList);
    return texts;
}

bool SameAnswersAsRereading(const kxspec::AttrParamTable& cached)
{
    const std::wstring table = Fixture().info + L"Params.csv";
    for (int a = 0; a < kAttributes; ++a) {
        const host::StringList codes = {L"C0", L"C7", L"C39", L"X"};
        host::StringList reread;
        if (!AttrParam_TextsOfCodes(table, AttributeId(a), codes, reread) ||
            reread != cached.TextsOfCodes(AttributeId(a), codes))
            return false;
    }
    return true;
}

void BM_LoadSpecTableCachedParams(benchmark::State& state)
{
    const auto params = kxspec::AttrParamTable::Read(Fixture().info + L"Params.csv");
    if (!params || !SameAnswersAsRereading(*params)) {
        state.SkipWithError("the cached parameter table answers differently from re-reading it");
        return;
    }
    for (auto _ : state) {
        CObjGridCtrl grid;
        LoadTable(grid, &*params);
        benchmark::DoNotOptimize(grid.ValueOf(1, 4));
    }
    CObjGridCtrl grid;
    LoadTable(grid, &*params);
    state.counters["cells"] = static_cast<double>(kRows * (3 + kAttributes));
    state.counters["filled"] = static_cast<double>(CellTexts(grid).size());
}

BENCHMARK(BM_LoadSpecTableCachedParams)->Unit(benchmark::kMillisecond);

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_LoadSpecTableCachedParams", 30.0),
};

}  // namespace
