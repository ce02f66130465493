// The CEQ import's two heavy steps: the DXF rewrite of a host-written 2004 drawing of 20,000
// entities whose 2,000 element blocks a CEQ file of 2,000 entries names, end to end (read of
// the CEQ file, scan, copy, seed patch); and the route grouping of 5,000 pieces in 50 routes,
// the walk's shared points looked up in the point index against the scan of the whole list.
#include "AddIn/KXCeq/exchange_state.h"
#include "AddIn/KXCeq/import/import_dxf_rewrite.h"
#include "AddIn/KXCeq/import/piece_point_index.h"
#include "AddIn/KXCeq/import/route_group_walk.h"

#include "bench/bench_targets.h"

#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {
namespace fs = std::filesystem;

// The drawing's blocks and the CEQ text's entries are both counted by this, so each entry finds a
// block of its name.
constexpr int kElements = 2'000;
constexpr int kLinesPerBlock = 4;  // with the references: 2,000 + 2,000 x 4 + 10,000 = 20,000
constexpr int kLooseLines = 10'000;

// The name that ties a block to its CEQ entry: D and 19 zero-padded digits, 20 characters that fit
// the buffer with their terminator. Number 7 gives D0000000000000000007.
std::string CeqImportId(int n)
{
    char id[24];
    std::snprintf(id, sizeof id, "D%019d", n);
    return id;
}

// Element blocks named by their CEQ ids, each of a few lines and referenced once, rows of 50
// straight ducts end to end, and loose lines of the drawing's own.
host::Database CeqImportDrawing()
{
    host::Database db = host::Database::CreateDefault();
    for (int n = 1; n <= kElements; ++n) {
        host::ObjectId block;
        {
            auto table = db.OpenForWrite<host::SymbolTable>(db.BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(host::FromUtf8(CeqImportId(n))));
        }
        {
            auto definition = db.OpenForWrite<host::BlockRecord>(block);
            for (int k = 0; k < kLinesPerBlock; ++k)
                (void)definition->AppendEntity(std::make_unique<host::Line>(
                    host::Point3d{0, 100.0 * k, 0}, host::Point3d{1000, 100.0 * k, 0}));
        }
        // Rows of 50 at a 1000 pitch, the length of the block's lines, so neighbours touch.
        // Element 50 lies at (49000, 0) and element 51 starts the next row at (0, 3000).
        // CeqImportText repeats this formula and must change with it.
        const host::Point3d at{1000.0 * ((n - 1) % 50), 3000.0 * ((n - 1) / 50), 0};
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        (void)space->AppendEntity(std::make_unique<host::BlockReference>(at, block));
    }
    auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    // These lines lie below the rows, between y = -500 and -600, and no CEQ entry names them; the
    // rewrite still has to get through them.
    for (int i = 0; i < kLooseLines; ++i)
        (void)space->AppendEntity(std::make_unique<host::Line>(
            host::Point3d{10.0 * i, -500, 0}, host::Point3d{10.0 * i + 5, -600, 0}));
    return db;
}

// The CEQ entries of the drawing's elements: straight ducts along x at their reference.
std::wstring CeqImportText()
{
    std::wstring text = L"CEQ-FILE BENCH\n";
    for (int n = 1; n <= kElements; ++n) {
        const double x = 1000.0 * ((n - 1) % 50), y = 3000.0 * ((n - 1) / 50);
        const std::wstring at = std::to_wstring(x) + L"," + std::to_wstring(y) + L",3000";
        const std::wstring to = std::to_wstring(x + 1000) + L"," + std::to_wstring(y) + L",3000";
        text += host::FromUtf8(CeqImportId(n)) + L"\n";
        for (int line = 2; line <= 38; ++line) {
            switch (line) {
            case 5: text += L"3\n"; break;
            case 6: text += L"1\n"; break;
            case 7: text += L"WA=400\n"; break;
            case 8: text += L"HA=300\n"; break;
            case 27:
            case 28: text += at + L"\n"; break;
            case 29: text += to + L"\n"; break;
            case 32:
            case 33: text += L"1,0,0\n"; break;
            case 34: text += L"排気\n"; break;
            default: text += L"0\n"; break;
            }
        }
    }
    return text;
}

// A folder of its own with the sample exchange tables and a main settings file naming them.
fs::path CeqImportRoot()
{
    // The process id keeps the folders of runs at the same time apart; what an earlier process
    // with the same id left behind is removed first.
    const fs::path root = fs::temp_directory_path() / ("ceq_import_bench_" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "System");
    fs::copy(fs::path(KX_BENCH_SOURCE_ROOT) / "data" / "System" / "KXCeq", root / "System" / "KXCeq",
             fs::copy_options::recursive);
    const std::wstring settings = L"[環境設定]\r\nｼｽﾃﾑ=" + host::PathToText(root / "System") + L"\r\n";
    const auto bytes = host::Encode(settings, host::TextEncoding::Cp932);
    // The unnamed stream closes at the end of its statement, so the file is complete before the
    // settings call below names it.
    std::ofstream(root / "main.ini", std::ios::binary)
        .write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    const auto ceq = host::Encode(CeqImportText(), host::TextEncoding::Cp932);
    std::ofstream(root / "import.ceq", std::ios::binary)
        .write(ceq->data(), static_cast<std::streamsize>(ceq->size()));
    // The setting outlasts this function, so the benchmark resets it with a null path before it
    // deletes the folder.
    KxComn_SetIniFile(host::PathToText(root / "main.ini").c_str());
    return root;
}

void BM_RewriteImportDxf(benchmark::State& state)
{
    const fs::path root = CeqImportRoot();
    host::dxf::WriteOptions options;
    // AC1018 is the DXF version tag of the 2004 format.
    options.version = L"AC1018";
    const fs::path source = root / "source.dxf";
    if (!host::dxf::Write(CeqImportDrawing(), source, options)) {
        state.SkipWithError("the drawing could not be written");
        return;
    }
    // Each iteration rewrites a fresh copy of the source with a new exchange state, so nothing
    // carries over from the one before. Copying and deleting files happen while the timer is
    // paused.
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(source, root / "import.dxf", fs::copy_options::overwrite_existing);
        kxceq::ExchangeState exchange;
        state.ResumeTiming();
        if (kxceq::RewriteImportDxf(exchange, host::PathToText(root / "import.dxf"),
                                    host::PathToText(root / "import.ceq")) != 0) {
            state.SkipWithError("the rewrite failed");
            break;
        }
        state.PauseTiming();
        // The rewrite leaves the path of its result in the exchange state; removing that file each
        // time keeps results from piling up in the folder.
        fs::remove(host::NormalizePath(exchange.currentDxfPath));
        state.ResumeTiming();
    }
    // Items are CEQ elements, not the 20,000 entities of the drawing.
    state.SetItemsProcessed(state.iterations() * kElements);
    KxComn_SetIniFile(nullptr);
    fs::remove_all(root);
}
BENCHMARK(BM_RewriteImportDxf)->Unit(benchmark::kMillisecond);

// 50 routes of 100 straight pieces end to end.
kxceq::RoutePieceList CeqImportPieces()
{
    kxceq::RoutePieceList pieces;
    for (std::uint32_t n = 0; n < 5'000; ++n) {
        kxceq::RoutePieceRecord piece;
        // The low half counts from 1, so no piece has a zero there; the high half of 1 keeps piece
        // ids apart from the group ids of CountingSink, which have 2.
        piece.id = host::ObjectId::FromBits((std::uint64_t{1} << 32) | (n + 1));
        // The link kind alternates from route to route: pieces 0 to 99 get 1, 100 to 199 get 2.
        piece.linkKind = 1 + static_cast<int>(n / 100 % 2);
        piece.elementKind = kxceq::kStraightElement;
        // Pieces of a route share end points, while routes lie 500 apart and share none. Piece 250
        // runs from (500, 1000) to (510, 1000) in the third route.
        const double x = 10.0 * (n % 100), y = 500.0 * (n / 100);
        piece.points = {{x, y, 0}, {x + 10.0, y, 0}};
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Stands in for the drawing side of the grouping: it hands out a new id for each group and only
// counts, so the figure holds the walk and not the storing of groups. It never asks for a break,
// so the walk isn't cut short.
class CountingSink : public kxceq::RouteGroupSink {
public:
    std::optional<host::ObjectId> NewGroup(host::ObjectId) override
    {
        return host::ObjectId::FromBits((std::uint64_t{2} << 32) | ++groups);
    }
    void AddMember(host::ObjectId, host::ObjectId) override { ++members; }
    bool BreakRequested() override { return false; }
    std::uint32_t groups = 0, members = 0;
};

// Both runs share this body and the same pieces, so their times differ only by the lookup. Each
// iteration groups its own copy, made while the timer is paused, so changes to the list don't
// reach the next one.
void GroupCeqImportPieces(benchmark::State& state, bool indexed)
{
    const kxceq::RoutePieceList start = CeqImportPieces();
    for (auto _ : state) {
        state.PauseTiming();
        kxceq::RoutePieceList pieces = start;
        CountingSink sink;
        state.ResumeTiming();
        if (indexed) {
            // The index is built inside the timed part, so the indexed figure includes its cost.
            // It is made from this iteration's copy and has to exist before the walk that uses it.
            const kxceq::PiecePointIndex index(pieces);
            kxceq::GroupPieceList(pieces, sink, &index);
        } else {
            kxceq::GroupPieceList(pieces, sink);
        }
        // The 5,000 pieces form 50 separate routes of 100, so any other count means that routes
        // were joined or split.
        if (sink.groups != 50)
            state.SkipWithError("not one group per route");
        benchmark::DoNotOptimize(sink.members);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(start.size()));
}
void BM_GroupPiecesScan(benchmark::State& state) { GroupCeqImportPieces(state, false); }
void BM_GroupPiecesIndexed(benchmark::State& state) { GroupCeqImportPieces(state, true); }
BENCHMARK(BM_GroupPiecesScan)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GroupPiecesIndexed)->Unit(benchmark::kMillisecond);

// The scan has no bound; it runs as the comparison for the indexed walk.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_RewriteImportDxf", 300.0),
    kx_bench::AtMostMs("BM_GroupPiecesIndexed", 6.0),
};

}  // namespace
