// The embedded facility database the facility add-in's benchmarks register into: equipment with
// ten catalogued attribute columns (S100 ... S109 to F010 ... F019), two component codes (12 and
// 13, two parameters each, in T_K0012 and T_K0013), the drawing, link and history tables.
#pragma once

#include "AddIn/KXPlant/db/ado_database.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace kx_bench {

inline constexpr int kPlantAttributes = 10;

inline const wchar_t* const kPlantSchema[] = {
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
    LR"(CREATE TABLE "T_SETUBI_JOTAI_RIREKI" ("setubi_no" INTEGER, "shori_cd" INTEGER, "jotai_cd" INTEGER, "make_date" VARCHAR(12), "riyuu" VARCHAR(255)))",
    LR"(CREATE TABLE "T_ZUMEN" ("F001" INTEGER, "F002" VARCHAR(20), "F008" VARCHAR(255)))",
    LR"(CREATE TABLE "T_ZUMEN_SETUBI_LINK" ("zumen_no" INTEGER, "setubi_no" INTEGER, "make_date" VARCHAR(12)))",
    LR"(INSERT INTO "T_KX_KSH_ATTRIBUTE" VALUES (12, 2, 'F010'), (12, 3, 'F011'), (13, 2, 'F010'), (13, 3, 'F011'))",
    LR"(INSERT INTO "T_TABLE_LIST" VALUES (12, 'T_K0012'), (13, 'T_K0013'))",
};

// A fresh database file (an empty file is an empty SQLite database) with the schema; an empty
// path when it cannot be opened.
inline std::filesystem::path MakePlantDatabase(const std::string& name)
{
    namespace fs = std::filesystem;
    const fs::path file = fs::temp_directory_path() / ("kxplant_bench_" + name + ".db");
    fs::remove(file);
    std::ofstream{file};
    CAdoDatabase db;
    if (db.Open(0, L"sqlite:" + file.wstring(), L"facility", L"kx", L"", true) != 0)
        return {};
    for (const wchar_t* statement : kPlantSchema)
        db.Execute(statement);
    for (int a = 0; a < kPlantAttributes; ++a)
        db.Execute(LR"(INSERT INTO "T_KX_ATTRIBUTE" VALUES (?, ?))",
                   {kxplant::db::DbValue::Text(L"S" + std::to_wstring(100 + a)),
                    kxplant::db::DbValue::Text(L"F0" + std::to_wstring(10 + a))});
    return file;
}

}  // namespace kx_bench
