// The single/double-line switch of one duct route group as the change commands run it: a chain
// of 1,000 straight pieces and 1,000 fittings (elbows and reducers in turn, 400 x 300 at level
// 2500) in one route group, switched to double-line and back to single-line, each way timed on
// its own (the other way runs untimed in between, so every timed switch starts from the other
// drawing); and the direction walk that collects the switch range from the first piece over the
// whole group. The fittings switch as the plug-in switches them: the settings name the route
// parts index and library, a small library written into the temporary root holds their symbol
// drawings and size tables, and the plug-in's own fitting rebuilders are installed. A run fails
// when the switch left a piece or a fitting without the target's flag. Targets: 200 ms each
// way, 7 ms for the walk and range collection.
#include "bench_targets.h"
#include "duct_route_bench_drawing.h"
#include "duct_route_builder.h"
#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/commands/line_change_commands.h"
#include "tarvo/duct/parts/route_line_switch.h"
#include "tarvo_bench_root.h"

#include "host/base/file_cache.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int kPieceCount = 1'000;
constexpr double kSpacing = 1'000.0;  // one piece and one fitting along x

// The library's two fittings: the symbol drawing a single-line switch fills the block from (the
// shipped square-duct symbols), the double-line code and the size table the double-line list is
// built from.
struct LibraryFitting {
    const wchar_t* blockPrefix;
    const wchar_t* symbol;      // SSNM, below the library
    const char* shippedSymbol;  // the shipped drawing copied to it
    const wchar_t* code;        // SDNM
    const wchar_t* sizeTable;   // SDSZ, below the library
    const wchar_t* sizeRows;
};
const LibraryFitting kElbow{L"RBL-",
                            L"ダクト継手\\elbow-s",
                            "エルボ単線.dxf",
                            L"LJD120",
                            L"ダクト継手\\elbow",
                            L"|P120|角ｴﾙﾎﾞｰ\nW1|400|1\nH1|300|1\nW2|400|1\nH2|300|1\nl1|100|1\n"
                            L"l2|100|1\nR2|200|1\nA2|90|1\n"};
const LibraryFitting kReducer{L"RBH-",
                              L"ダクト継手\\reducer-s",
                              "レジューサ50x80.dxf",
                              L"LJD110",
                              L"ダクト継手\\reducer",
                              L"|P110|角ﾚｼﾞｭｰｻ\nW1|400|1\nH1|300|1\nW2|400|1\nH2|300|1\n"
                              L"S2|0|1\nL2|200|1\nSL1|50|0\nSL2|50|0\nZ2|0|0\n"};

// The settings keys of the route parts: the switch of a fitting needs the index key.
constexpr const wchar_t* kRoutePartsSettings =
    L"経路部品索引=C:\\kx\\Parts\\索引\r\n経路部品=C:\\kx\\Parts\\経路部品\r\n";

// The library written under the root's C:\kx\Parts.
void WriteRoutePartsLibrary(const std::filesystem::path& root)
{
    const std::filesystem::path library = root / "drive-c" / "kx" / "Parts" / "経路部品";
    const std::filesystem::path shipped = std::filesystem::path(KX_BENCH_SOURCE_ROOT) / "data" /
                                          "Parts" / "経路部品" / "ダクト継手" / "角ダクト継手";
    std::filesystem::create_directories(library / "ダクト継手");
    for (const LibraryFitting* fitting : {&kElbow, &kReducer}) {
        std::wstring stem = fitting->symbol;
        stem = stem.substr(stem.find(L'\\') + 1);
        std::filesystem::copy_file(shipped / fitting->shippedSymbol,
                                   library / "ダクト継手" / (stem + L".dxf"),
                                   std::filesystem::copy_options::overwrite_existing);
        std::wstring table = fitting->sizeTable;
        table = table.substr(table.find(L'\\') + 1);
        kx_bench::WriteCp932(library / "ダクト継手" / (table + L".siz"), fitting->sizeRows);
    }
}

// The fitting's library attributes, after the sizes the builder gave it (the write replaces the
// whole record).
void AddLibraryAttributes(host::ObjectId fitting, const LibraryFitting& kind)
{
    host::StringList items;
    (void)hostutil::ReadXDataStrings(fitting, L"KX_ATTR", items);
    for (const auto& [name, value] :
         {std::pair{L"SSNM", kind.symbol}, std::pair{L"SDNM", kind.code},
          std::pair{L"SDSZ", kind.sizeTable}})
        items.push_back(std::wstring(name) + L"|" + value + L"|1|0|1|1|");
    (void)ApiComn_appendAttributesArray(fitting, L"KX_ATTR", &items, false);
}

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_GroupToDouble", 200.0),
    kx_bench::AtMostMs("BM_GroupToSingle", 200.0),
    kx_bench::AtMostMs("BM_CollectSwitchRange", 7.0),
};

// The drawing with the chain: piece i from (1000 i, 0) to (1000 i + 800, 0), its fitting at
// (1000 i + 900, 0) joining it to the next piece.
struct SwitchChain : kx_bench::RouteBenchDrawing {
    host::ObjectIdList pieces, fittings, members;
    host::ObjectId group;

    // The process reset installs the fitting rebuilders and the part switch the plug-in installs
    // at load.
    SwitchChain()
        : RouteBenchDrawing("duct_line_switch", kRoutePartsSettings, &WriteRoutePartsLibrary)
    {
        if (document == nullptr)
            return;
        const std::wstring link = tarvo_test::SupplyDuctLink(false);
        for (int i = 0; i < kPieceCount; ++i) {
            const double x = kSpacing * i;
            const host::ObjectId piece = builder->DuctPiece(L"RT-" + std::to_wstring(i), {x, 0, 0},
                                                            {x + 800, 0, 0}, 400, 300, 2500);
            builder->SetLink(piece, link);
            // Placed as single-line symbols: no list yet, the first double-line switch builds it.
            const LibraryFitting& kind = i % 2 == 0 ? kElbow : kReducer;
            const host::ObjectId fitting =
                builder->Fitting(kind.blockPrefix + std::to_wstring(i), {x + 900, 0, 0},
                                 {{x + 800, 0, 0}, {x + 1000, 0, 0}}, {}, 400, 300, 2500);
            builder->SetLink(fitting, link);
            AddLibraryAttributes(fitting, kind);
            pieces.push_back(piece);
            fittings.push_back(fitting);
            members.push_back(piece);
            members.push_back(fitting);
        }
        group = builder->Group(L"RTGR00900", members);
    }
};

SwitchChain& Chain()
{
    static SwitchChain chain;
    return chain;
}

bool AllFlagged(const host::ObjectIdList& pieces, const std::wstring& flag)
{
    for (const host::ObjectId piece : pieces) {
        host::StringList link;
        if (hostutil::ReadXDataStrings(piece, L"KX_LINK", link) != hostutil::XDataRead::Found ||
            link.empty())
            return false;
        const host::StringList fields = host::Split(link.front(), L"|", true);
        if (fields.size() < 2 || fields[fields.size() - 2] != flag)
            return false;
    }
    return true;
}

// The change commands' switch: the direction prompt finds no answer, so the whole group goes.
void Switch(bool toDouble)
{
    host::InputQueue::Get().Clear();
    if (toDouble)
        ChgeComn_RootDouble({Chain().pieces.front()}, 0, nullptr);
    else
        ChgeComn_RootSingle({Chain().pieces.front()}, 0, nullptr, false);
    host::Transcript::Get().Clear();
}

void RunSwitch(benchmark::State& state, bool toDouble)
{
    if (Chain().document == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Switch(!toDouble);
        state.ResumeTiming();
        Switch(toDouble);
    }
    if (!AllFlagged(Chain().pieces, toDouble ? L"1" : L"0"))
        state.SkipWithError("a piece lacks the target's flag");
    else if (!AllFlagged(Chain().fittings, toDouble ? L"1" : L"0"))
        state.SkipWithError("a fitting was left unswitched");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Chain().members.size()));
}

// Registered first: it walks the chain as drawn. After a switch the fittings show no connection
// marks (the library's symbol drawings carry none, nor does the double-line drawing), so the walk
// would stop at the first fitting.
void BM_CollectSwitchRange(benchmark::State& state)
{
    if (Chain().document == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    std::size_t collected = 0;
    for (auto _ : state) {
        host::ObjectIdList range;
        // From the first piece, beyond its far end: the whole chain.
        DuctParts_CollectSwitchRange(Chain().pieces.front(), {800, 0, 0}, Chain().members, range);
        collected = range.size();
        benchmark::DoNotOptimize(range.data());
    }
    if (collected < Chain().members.size())
        state.SkipWithError("the walk left members of the chain out");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Chain().members.size()));
}
BENCHMARK(BM_CollectSwitchRange)->Unit(benchmark::kMillisecond);

void BM_GroupToDouble(benchmark::State& state)
{
    RunSwitch(state, true);
}
BENCHMARK(BM_GroupToDouble)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_GroupToSingle(benchmark::State& state)
{
    RunSwitch(state, false);
}
BENCHMARK(BM_GroupToSingle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
