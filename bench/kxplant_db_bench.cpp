// Registering a drawing's equipment in an embedded facility database: 2,000 equipment with ten
// catalogued attributes and two components each, in one transaction, with statements prepared
// once per text and reused; the same run with every statement prepared anew must leave the same
// rows.
#include "AddIn/KXPlant/db/ado_database.h"
#include "AddIn/KXPlant/db/equipment_rows.h"
#include "bench/bench_targets.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using kxplant::db::ComponentPairs;

constexpr int kAttributes = 10;

// The register's tables for the run: equipment with ten attribute columns, two component codes
// (12 and 13, two parameters each) and their catalogues.
const wchar_t* const kSchema[] = {
    LR"(CREATE TABLE "T_SETUBI" ("F001" INTEGER, "F002" INTEGER, "F003" VARCHAR(255), "F010" VARCHAR(255), "F011" VARCHAR(255), "F012" VARCHAR(255), "F013" VARCHAR(255), "F014" VARCHAR(255), "F015" VARCHAR(255), "F016" VARCHAR(255), "F017" VARCHAR(255), "F018" VARCHAR(255), "F019" VARCHAR(255), "F024" INTEGER, "F025" INTEGER))",
    LR"(CREATE TABLE "T_KIKI_KOUSEI" ("setubi_no" INTEGER, "kouseihin_no" INTEGER, "kouseihin_cd" INTEGER, "biko" VARCHAR(100), "make_date" VARCHAR(12), "update_date" VARCHAR(12)))",
    LR"(CREATE TABLE "T_K0012" ("F001" INTEGER, "F002" INTEGER, "F003" INTEGER, "F004" INTEGER, "F005" INTEGER, "F010" VARCHAR(255), "F011" VARCHAR(255), "make_date" VARCHAR(12), "update_date" VARCHAR(12)))",
    LR"(CREATE TABLE "T_K0013" ("F001" INTEGER, "F002" INTEGER, "F003" INTEGER, "F004" INTEGER, "F005" INTEGER, "F010" VARCHAR(255), "F011" VARCHAR(255), "make_date" VARCHAR(12), "update_date" VARCHAR(12)))",
    LR"(CREATE TABLE "T_AUTO_NUMBER" ("kind" INTEGER, "no" INTEGER))",
    LR"(CREATE TABLE "T_KSH_AUTONUMBER" ("kouseihin_cd" INTEGER, "no" INTEGER))",
    LR"(CREATE TABLE "T_TABLE_LIST" ("id" INTEGER, "table_name" VARCHAR(128)))",
    LR"(CREATE TABLE "T_KX_ATTRIBUTE" ("AttributeTitle" VARCHAR(128), "SetubiFieldName" VARCHAR(128)))",
    LR"(CREATE TABLE "T_KX_KSH_ATTRIBUTE" ("kouseihin_code" INTEGER, "Param_no" INTEGER, "Kouseihin_FieldName" VARCHAR(128)))",
    LR"(CREATE TABLE "T_KSH_JOTAI_RIREKI" ("kouseihin_no" INTEGER, "kouseihin_cd" INTEGER, "setubi_no" INTEGER, "shori_cd" INTEGER, "jotai_cd" INTEGER, "make_date" VARCHAR(12), "riyuu" VARCHAR(255)))",
    LR"(INSERT INTO "T_KX_KSH_ATTRIBUTE" VALUES (12, 2, 'F010'), (12, 3, 'F011'), (13, 2, 'F010'), (13, 3, 'F011'))",
};

// A fresh database file (an empty file is an empty SQLite database) with the schema.
fs::path MakeDatabase(const std::string& name)
{
    const fs::path file = fs::temp_directory_path() / ("kxplant_db_bench_" + name + ".db");
    fs::remove(file);
    std::ofstream{file};
    CAdoDatabase db;
    if (db.Open(0, L"sqlite:" + file.wstring(), L"facility", L"kx", L"", true) != 0)
        return {};
    for (const wchar_t* statement : kSchema)
        db.Execute(statement);
    for (int a = 0; a < kAttributes; ++a)
        db.Execute(LR"(INSERT INTO "T_KX_ATTRIBUTE" VALUES (?, ?))",
                   {kxplant::db::DbValue::Text(L"S" + std::to_wstring(100 + a)),
                    kxplant::db::DbValue::Text(L"F0" + std::to_wstring(10 + a))});
    return file;
}

// Registers count equipment in one transaction; false when one failed.
bool RegisterAll(CAdoDatabase& db, int count, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> size(100, 999);
    if (db.BeginTrans() != 0)
        return false;
    for (int e = 0; e < count; ++e) {
        host::StringList ids = {L"F001", L"F002"};
        host::StringList values = {L"-1", L"1"};
        for (int a = 0; a < kAttributes; ++a) {
            ids.push_back(L"S" + std::to_wstring(100 + a));
            values.push_back(std::to_wstring(size(random)));
        }
        for (int slot : {1, 2}) {
            const std::wstring prefix = L"K" + std::to_wstring(slot);
            ids.insert(ids.end(), {prefix + L"01", prefix + L"02", prefix + L"03"});
            values.insert(values.end(), {std::to_wstring(11 + slot), std::to_wstring(size(random)),
                                         std::to_wstring(size(random))});
        }
        ComponentPairs pairs;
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
    const auto start = std::chrono::steady_clock::now();
    const bool ok = RegisterAll(db, count, 7);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::wstring rows = ok ? Dump(db) : std::wstring();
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
        if (reused.first < 0 || fresh.first < 0) {
            state.SkipWithError("a registration failed");
            return;
        }
        if (reused.second != fresh.second) {
            state.SkipWithError("reused statements left other rows than fresh ones");
            return;
        }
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

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_RegisterEquipment/2000/manual_time", 3000.0),
};

}  // namespace
