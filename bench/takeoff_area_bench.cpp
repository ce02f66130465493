// The area take-off run over a large floor: 20,000 counted elements (40 % pipes, 25 % ducts,
// 15 % wiring with wire notations, 20 % parts) in 5 areas, with name tables of 2,000 rows
// per class and definition tables of 2,000 rows, filed into the take-off tree and ordered. The
// name tables are read once per run and looked up by name, each element's KX_ATTR record is read
// by its builders; the whole run must stay under 1 s.
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/takeoff/element_collection.h"
#include "AddIn/KxAinReport/takeoff/item_sort.h"
#include "AddIn/KxAinReport/takeoff/item_tree.h"
#include "AddIn/KxAinReport/takeoff/work_record.h"

#include "bench_targets.h"
#include "host_bench_drawing.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "hostutil/xdata_core.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kElements = 20'000;
constexpr int kAreas = 5;
constexpr int kTableRows = 2'000;

// Google Benchmark adds "/iterations:1" to the reported name because the registration below fixes
// the iterations, so this text and that call change together.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_TakeOffTwentyThousandElements/iterations:1", 1000.0),
};

// The same strings feed both the drawing and the tables: code is an element's S502 value and the
// stem of its name table's file, and name is its SNAM value and the item row in that file, so the
// two sides agree.
struct ElementKind {
    const wchar_t* partName;
    const wchar_t* link;   // KX_LINK field 0
    const wchar_t* code;   // S502, the class whose name table names the item
    const wchar_t* name;   // SNAM
};
// MakeFloor tells the kinds apart by the addresses of these four objects, so they must be passed
// on by reference or pointer, not copied.
constexpr ElementKind kPipe{L"RT-PIPE", L"1", L"P010", L"配管"};
constexpr ElementKind kDuct{L"RT-DUCT", L"2", L"A010", L"ダクト"};
constexpr ElementKind kWiring{L"RT-WIRE", L"3", L"E010", L"電線"};
constexpr ElementKind kPart{L"PF-BOX", L"0", L"P020", L"継手"};

// The kind of element i: 40 % pipes, 25 % ducts, 15 % wiring, 20 % parts.
const ElementKind& KindOf(int i)
{
    // Each run of 20 holds 8 pipes, 5 ducts, 3 wirings and 4 parts; i = 33 gives n = 13, a wiring.
    const int n = i % 20;
    return n < 8 ? kPipe : n < 13 ? kDuct : n < 16 ? kWiring : kPart;
}

// The part name is kept as KX_ELEMENT data on the block definition, so the references to one block
// share it.
host::ObjectId NamedBlock(host::Database& db, const wchar_t* name)
{
    const host::ObjectId block = host_bench::AddAnonymousBlock(db);
    (void)hostutil::WriteXDataStrings(block, L"KX_ELEMENT", {name});
    return block;
}

void WriteNameTable(const std::filesystem::path& file, const wchar_t* itemName)
{
    std::wofstream out(file);
    for (int row = 0; row < kTableRows; ++row)
        out << L"名称" << row << L"|" << row << L"|個|S120|S040\n";
    // The item's row comes after the fillers, none of which has its name, so a search from the top
    // would pass them all.
    out << itemName << L"|5|m|S120|S040|S401\n";
}

// The work record's tables and the take-off folder of name tables, written once.
void PrepareTables(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    kxreport::TakeOffWorkRecord& work = kxreport::TakeOffWork();
    work.takeOffFolder = folder.wstring();
    // The reference return type has to be written out: a deduced one would yield a copy, not the
    // shared record's table.
    const auto table = [&work](kxreport::DefinitionTable t) -> kxreport::TableRows& {
        return work.tables[static_cast<std::size_t>(t)];
    };
    kxreport::TableRows& parameters = table(kxreport::DefinitionTable::AttributeParameters);
    kxreport::TableRows& members = table(kxreport::DefinitionTable::MemberKinds);
    kxreport::TableRows& wires = table(kxreport::DefinitionTable::WireKinds);
    // Rows are appended to the shared work record without clearing it, so a second call in the
    // same process would add them again. The filler parameters make 100 IDs of 20 values each: row
    // 250 becomes SX50 with the value 250.
    for (int row = 0; row < kTableRows; ++row) {
        parameters.push_back({L"SX" + std::to_wstring(row % 100), std::to_wstring(row), L"名"});
        members.push_back({L"M" + std::to_wstring(row), L"中分類"});
        wires.push_back({L"電線" + std::to_wstring(row), L"W" + std::to_wstring(row)});
    }
    // These IDs and values must match the ones MakeFloor writes into KX_ATTR; the SX fillers match
    // none of them.
    const host::StringList named[] = {{L"ST01", L"01", L"建築設備工事"},
                                      {L"ST02", L"11", L"電気設備工事"},
                                      {L"S50A", L"B1", L"幹線設備"},
                                      {L"S501", L"E01", L"電灯"}};
    for (const host::StringList& row : named)
        parameters.push_back(row);
    // Covers the S966 values 0 to 4 that MakeFloor deals out with i % kAreas.
    for (int area = 0; area < kAreas; ++area)
        parameters.push_back({L"S966", std::to_wstring(area), L"エリア" + std::to_wstring(area)});
    for (const ElementKind* kind : {&kPipe, &kDuct, &kWiring, &kPart}) {
        members.push_back({kind->code, kind->name});
        WriteNameTable(folder / (std::wstring(kind->code) + L".csv"), kind->name);
    }
    // No element has E040 as its S502 code; this row and its file come on top of those of the four
    // kinds.
    members.push_back({L"E040", L"電線管"});
    // The fillers only begin with the wiring's name; this row alone equals it.
    wires.push_back({L"電線", L"IV"});
    WriteNameTable(folder / L"E040.csv", L"合成樹脂可とう電線管");
}

// Makes a new drawing on each call and leaves it current, since CollectFromDrawing is not handed
// one.
host::Document* MakeFloor()
{
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    (void)host::DocumentManager::Get().SetCurrent(*doc);
    host::SetWorkingDatabase(&db);
    // The order here is the one the index b below counts on.
    const host::ObjectId blocks[] = {NamedBlock(db, kPipe.partName), NamedBlock(db, kDuct.partName),
                                     NamedBlock(db, kWiring.partName),
                                     NamedBlock(db, kPart.partName)};
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    host::ObjectIdList elements;
    for (int i = 0; i < kElements; ++i) {
        const ElementKind& kind = KindOf(i);
        const std::size_t b = &kind == &kPipe ? 0 : &kind == &kDuct ? 1 : &kind == &kWiring ? 2 : 3;
        // Rows of 200 at a pitch of 500; i / 200 is an integer division, so element 450 stands at
        // (25000, 1000).
        auto added = space->AppendEntity(std::make_unique<host::BlockReference>(
            host::Point3d((i % 200) * 500.0, (i / 200) * 500.0, 0), blocks[b]));
        if (added)
            elements.push_back(*added);
    }
    space.Close();
    // The data is attached in a second pass by ID, after the model space record is closed.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // A position in elements equals the number its block was chosen by as long as every append
        // succeeded, so KindOf gives the same kind again.
        const ElementKind& kind = KindOf(static_cast<int>(i));
        const host::ObjectId e = elements[i];
        (void)hostutil::WriteXDataStrings(e, L"KX_LINK", {std::wstring(kind.link) + L"|P|0|", L"link"});
        host::StringList attributes{L"14|" + std::wstring(kind.partName) + L"|1|"};
        const auto add = [&](const std::wstring& id, const std::wstring& value) {
            attributes.push_back(id + L"|" + value + L"|1|0|99|1|");
        };
        add(L"ST01", L"01");
        add(L"ST02", L"11");
        add(L"S50A", L"B1");
        add(L"S966", std::to_wstring(i % kAreas));
        add(L"S501", L"E01");
        add(L"S502", kind.code);
        add(L"SNAM", kind.name);
        add(L"S401", L"2700");
        add(L"S315", L"C" + std::to_wstring(i % 7));
        // Evaluated as 20 + ((i % 5) * 5), so 20 to 40; i = 7 gives 30. It follows the same
        // remainder as S966, so each area has a single S120 value. With S315 running over 7 values
        // and the kinds over 20, the records repeat every 140 elements.
        add(L"S120", std::to_wstring(20 + i % 5 * 5));
        add(L"S040", L"SGP");
        add(L"S304", L"3000");
        if (&kind == &kDuct)
            add(L"S016", L"KAKU");
        if (&kind == &kWiring)
            add(L"S002", L"IV2.0-2C+3C (PF22)x2");
        (void)hostutil::WriteXDataStrings(e, L"KX_ATTR", attributes);
    }
    return doc;
}

void BM_TakeOffTwentyThousandElements(benchmark::State& state)
{
    PrepareTables(std::filesystem::temp_directory_path() / "takeoff_area_bench");
    for (auto _ : state) {
        // Building the floor and resetting the shared state stay outside the measured time.
        state.PauseTiming();
        if (MakeFloor() == nullptr) {
            state.SkipWithError("the floor was not built");
            return;
        }
        kxreport::FreeItemTree();
        // Emptied so that the timed run has to read the name tables again.
        kxreport::TakeOffWork().nameTables.clear();
        kxreport::TakeOffWork().firstRunMode = true;
        state.ResumeTiming();
        // Zero counts as success here; the sort then orders the tree under the shared record's
        // root, so it has to come second.
        if (kxreport::CollectFromDrawing() != 0) {
            state.SkipWithError("nothing was taken off");
            return;
        }
        kxreport::SortItemTree(kxreport::TakeOffWork().root);
    }
}
BENCHMARK(BM_TakeOffTwentyThousandElements)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
