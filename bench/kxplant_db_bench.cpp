// Registering a drawing's equipment in an embedded facility database: 2,000 equipment with ten
// catalogued attributes and two components each, in one transaction, with statements prepared
// once per text and reused; the same run with every statement prepared anew must leave the same
// rows.
#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/equipment_rows.h"
#include "bench/bench_targets.h"
#include "bench/kxplant_bench_database.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using kxplant::db::ComponentPairs;

// Tied to the schema's own count, so RegisterAll sends no attribute id beyond S109, the last one
// MakePlantDatabase catalogues.
constexpr int kAttributes = kx_bench::kPlantAttributes;

fs::path MakeDatabase(const std::string& name)
{
    return kx_bench::MakePlantDatabase(name);
}

// Registers count equipment in one transaction; false when one failed.
bool RegisterAll(CAdoDatabase& db, int count, unsigned seed)
{
    // Run passes the same seed for both modes, so both draw the same values in the same order; the
    // comparison of their rows rests on that.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> size(100, 999);
    if (db.BeginTrans() != 0)
        return false;
    for (int e = 0; e < count; ++e) {
        // ids and values run in parallel: the value at an index belongs to the id at the same
        // index, so each push to one needs its push to the other. One equipment ends with 2 + 10 +
        // 6 = 18 of each.
        host::StringList ids = {L"F001", L"F002"};
        host::StringList values = {L"-1", L"1"};
        for (int a = 0; a < kAttributes; ++a) {
            ids.push_back(L"S" + std::to_wstring(100 + a));
            values.push_back(std::to_wstring(size(random)));
        }
        for (int slot : {1, 2}) {
            const std::wstring prefix = L"K" + std::to_wstring(slot);
            ids.insert(ids.end(), {prefix + L"01", prefix + L"02", prefix + L"03"});
            // Slot 1 sends code 12 under K101 and slot 2 code 13 under K201, the two codes the
            // schema has tables for. A braced list is evaluated left to right, so the two draws
            // keep a fixed order.
            values.insert(values.end(), {std::to_wstring(11 + slot), std::to_wstring(size(random)),
                                         std::to_wstring(size(random))});
        }
        ComponentPairs pairs;
        // Both components must come back as pairs; one too few fails the whole batch, and the
        // rollback also drops the equipment registered before it.
        if (FmDb_RegisterSetubi(&db, ids, values, pairs) < 1 || pairs.size() != 2) {
            db.RollbackTrans();
            return false;
        }
    }
    db.CommitTrans();
    return true;
}

// Every row of the written tables, in a fixed order, as one text.
std::wstring Dump(CAdoDatabase& db)
{
    std::wstring all;
    for (const wchar_t* query :
         {LR"(SELECT * FROM "T_SETUBI" ORDER BY "F001")",
          LR"(SELECT * FROM "T_K0012" ORDER BY "F001")",
          LR"(SELECT * FROM "T_K0013" ORDER BY "F001")",
          LR"(SELECT * FROM "T_KIKI_KOUSEI" ORDER BY "setubi_no", "kouseihin_cd")",
          LR"(SELECT * FROM "T_KSH_JOTAI_RIREKI" ORDER BY "setubi_no", "kouseihin_cd")",
          LR"(SELECT * FROM "T_AUTO_NUMBER")", LR"(SELECT * FROM "T_KSH_AUTONUMBER" ORDER BY 1)"}) {
        db.OpenRecordset(query);
        host::StringList row;
        for (; !db.IsEOF(); db.MoveNext()) {
            db.GetRowValues(row);
            // The bar closes each field so that different splits stay different: 1 and 23 give
            // 1|23|, while 12 and 3 give 12|3|.
            for (const auto& field : row)
                all += field + L'|';
            all += L'\n';
        }
        db.CloseRecordset();
    }
    return all;
}

// One run: the seconds the registration took and the rows it left.
std::pair<double, std::wstring> Run(const std::string& name, bool reuse, int count)
{
    const fs::path file = MakeDatabase(name);
    CAdoDatabase db;
    if (file.empty() || db.Open(0, L"sqlite:" + file.wstring(), L"facility", L"kx", L"", true) != 0)
        return {-1.0, {}};
    db.SetStatementReuse(reuse);
    // The clock covers the transaction from begin to commit; making the database, opening it and
    // dumping its rows stay outside.
    const auto start = std::chrono::steady_clock::now();
    const bool ok = RegisterAll(db, count, 7);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::wstring rows = ok ? Dump(db) : std::wstring();
    // Closed before the removal, since Windows can refuse to delete a file that is still open.
    db.Close();
    fs::remove(file);
    return {ok ? seconds : -1.0, std::move(rows)};
}

void BM_RegisterEquipment(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    double unprepared = 0.0;
    for (auto _ : state) {
        const auto reused = Run("reused", true, count);
        const auto fresh = Run("fresh", false, count);
        // Checked before the rows are compared: two failed runs both return empty text and would
        // pass as equal.
        if (reused.first < 0 || fresh.first < 0) {
            state.SkipWithError("a registration failed");
            return;
        }
        if (reused.second != fresh.second) {
            state.SkipWithError("reused statements left other rows than fresh ones");
            return;
        }
        // Just the reusing run counts as the benchmark's time; the fresh one is reported beside it
        // as a counter, holding the last iteration's figure.
        state.SetIterationTime(reused.first);
        unprepared = fresh.first;
    }
    state.counters["unprepared_s"] = unprepared;
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_RegisterEquipment)
    ->Arg(200)
    ->Arg(2'000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The name must equal the one Google Benchmark builds: the function, the argument 2000, then the
// suffix that UseManualTime adds.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_RegisterEquipment/2000/manual_time", 400.0),
};

}  // namespace
