// The placement palette's drag on its hot paths: an ordinary preview sample (3 x 2 copies of a
// part of 300 lines laid out for the cursor), the single/double-line switch (the part's table
// read, its other drawing of about 50 KB made a block and six copies built and styled), and the
// located-entity test offered 20 route pieces in turn. A run fails when a sample opened a file or
// rebuilt an entity, or the switch gave no copies.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "hostutil/drag/drag.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_drag_update.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"

#include "host/base/file_cache.h"
#include "host/base/file_open_count.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Three benchmarks drive CKikiDlg directly, without a user's drag, in the one document that
// Drawing() makes on first use. The preview sample calls LayOutCopies on a filled CDrag and
// afterwards compares entity addresses and the file open count with those noted before the loop.
// The mode switch writes a table and two drawings to a temporary root and has MakeKindEntity and
// StylePreviewEntity build from them. The locate test places small block references and hands
// their ids to OnDragLocate.
const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_PreviewSample", 0.0008),
                                 kx_bench::AtMostMs("BM_LineModeSwitch", 8.0),
                                 kx_bench::AtMostMs("BM_LocateTwentyPieces", 0.006)};

// A lower bound for the entity text: MakeDrawing stops at the first line that reaches it and then
// adds the section's frame.
constexpr std::size_t kDrawingBytes = 50'000;

host::Document* Drawing()
{
    static host::Document* doc = nullptr;
    if (doc == nullptr) {
        doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        host::SetWorkingDatabase(&doc->GetDatabase());
    }
    return doc;
}

// A block of count lines under name.
host::ObjectId MakeBlock(const std::wstring& name, int count)
{
    host::Database& db = Drawing()->GetDatabase();
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(db.BlockTableId());
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        if (!added)
            return {};
        block = *added;
    }
    auto record = host::OpenForWrite<host::BlockRecord>(block);
    for (int i = 0; i < count; ++i)
        (void)record->AppendEntity(std::make_unique<host::Line>(
            host::Point3d(0, i, 0), host::Point3d(100, i, 0)));
    return block;
}

void BM_PreviewSample(benchmark::State& state)
{
    (void)Drawing();
    const host::ObjectId block = MakeBlock(L"KK-BENCH", 300);
    CKikiDlg palette;
    palette.m_countFront = 3;
    palette.m_countDepth = 2;
    palette.m_pitchFront = 500;
    palette.m_pitchDepth = 300;
    palette.m_angle = 30;
    CDrag drag;
    // Six references for the 3 x 2 layout set above; the check after the loop expects that same
    // number.
    for (int i = 0; i < 6; ++i)
        (void)drag.Append(new host::BlockReference(host::Point3d(), block));
    // Read after the palette and the copies are set up, so that only files opened by the samples
    // count.
    const std::uint64_t opened = host::FileOpenCount();
    // Addresses only, kept for comparison; the entities stay with the drag.
    std::vector<const host::Entity*> before;
    for (int i = 0; i < drag.Length(); ++i)
        before.push_back(drag.At(i));
    double t = 0;
    for (auto _ : state) {
        // Each sample moves the cursor 0.01 rad round a circle of radius 1000, about 10 units, so
        // no two successive samples have the same point.
        t += 0.01;
        palette.LayOutCopies(host::Point3d(1000 * std::cos(t), 1000 * std::sin(t), 0), drag,
                             palette.m_pitchFront, palette.m_pitchDepth);
        benchmark::DoNotOptimize(drag.At(0));
    }
    // A length other than six already counts as rebuilt and skips the comparison; with six, every
    // entity must still be the very object noted before the loop.
    bool rebuilt = drag.Length() != 6;
    for (int i = 0; !rebuilt && i < drag.Length(); ++i)
        rebuilt = drag.At(i) != before[static_cast<std::size_t>(i)];
    if (host::FileOpenCount() != opened || rebuilt)
        state.SkipWithError("a preview sample opened a file or rebuilt an entity");
}
BENCHMARK(BM_PreviewSample)->Unit(benchmark::kMillisecond);

// A part drawing of about 50 KB of short lines.
std::string MakeDrawing()
{
    // The seed is fixed and the generator local, so every call gives the same text and the two
    // part drawings have equal content.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(0, 100);
    std::string entities;
    while (entities.size() < kDrawingBytes) {
        // One DXF LINE on layer 0: codes 10 and 20 are the start, 11 and 21 the end. With
        // two-digit coordinates it takes 75 bytes, so the drawing holds some 670 lines.
        entities += "0\r\nLINE\r\n8\r\n0\r\n10\r\n" + std::to_string(at(random)) + "\r\n20\r\n" +
                    std::to_string(at(random)) + "\r\n11\r\n" + std::to_string(at(random)) +
                    "\r\n21\r\n" + std::to_string(at(random)) + "\r\n";
    }
    return "0\r\nSECTION\r\n2\r\nENTITIES\r\n" + entities + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

void BM_LineModeSwitch(benchmark::State& state)
{
    const std::filesystem::path root =
        kx_bench::MakeSettingsRoot("kiki_preview_bench", L"区切り記号=|\r\n");
    (void)Drawing();
    const std::filesystem::path folder = root / "drive-c" / "kx" / "Parts" / "機器";
    std::filesystem::create_directories(folder);
    for (const char* name : {"PUMP-01.dxf", "PUMPD-01.dxf"})
        (void)host::ReplaceFileAtomically(folder / name, MakeDrawing());
    // The SSNM and SDNM rows carry PUMP and PUMPD, the stems of the two drawings written above;
    // the names must stay in step.
    kx_bench::WriteCp932(folder / "PUMP.csv",
                         L"SSNM|PUMP|1|1|99|1|\r\nSDNM|PUMPD|1|1|99|1|\r\nSSCL|1|1|1|99|1|\r\n");
    const std::wstring table = L"C:\\kx\\Parts\\機器\\PUMP.csv";
    CKikiDlg palette;
    palette.m_mode = 0;
    palette.m_layer = L"0";
    tarvo::equipment::KikiPlacement().currentPart.tablePaths[0] = table;
    int lineMode = 0;
    for (auto _ : state) {
        // The switch turned: the table's drawing of the new mode, six fresh copies styled.
        lineMode = 1 - lineMode;
        // Runs 1, 0, 1 and so on, so successive iterations switch in opposite directions.
        palette.m_doubleLine = lineMode;
        // Written again each time, so that a switch starts from PUMP-01 whatever the last one left
        // in the record.
        palette.m_partRecord.drawing = L"C:\\kx\\Parts\\機器\\PUMP-01.dxf";
        // Lives for one iteration, so freeing the six copies is part of the timed work.
        std::vector<std::unique_ptr<host::Entity>> copies;
        for (int i = 0; i < 6; ++i) {
            std::unique_ptr<host::Entity> entity;
            // A failure leaves fewer than six copies, which the size check below turns into a
            // failed run.
            if (MakeKindEntity(palette, entity) != 0 || !entity)
                break;
            tarvo::equipment::StylePreviewEntity(palette, *entity);
            copies.push_back(std::move(entity));
        }
        if (copies.size() != 6) {
            state.SkipWithError("the switched drawing gave no copies");
            break;
        }
        benchmark::DoNotOptimize(copies.back().get());
    }
    // Emptied only here, not between iterations, so the figure is for repeated switching and not
    // for a first read of the files.
    host::ClearFileCache();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LineModeSwitch)->Unit(benchmark::kMillisecond);

void BM_LocateTwentyPieces(benchmark::State& state)
{
    (void)Drawing();
    host::Database& db = Drawing()->GetDatabase();
    host::ObjectIdList pieces;
    for (int i = 0; i < 20; ++i) {
        // Made before the model space is opened; that handle ends with each pass, so MakeBlock
        // never runs while it is held.
        const host::ObjectId block = MakeBlock(L"RT-BENCH" + std::to_wstring(i), 2);
        auto model = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        auto added = model->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(0, i * 10.0, 0), block));
        // A reference that was not added is left out, and the timed loop offers only those that
        // were placed.
        if (added)
            pieces.push_back(*added);
    }
    CKikiDlg palette;
    palette.m_mode = 1;
    for (auto _ : state) {
        for (const host::ObjectId id : pieces) {
            // A new record for each piece, so nothing from the previous offer carries over. One
            // iteration covers all the pieces: the target of 0.006 ms allows 0.0003 ms for each of
            // twenty.
            dragdata record;
            record.locate.id = id;
            benchmark::DoNotOptimize(palette.OnDragLocate(record));
        }
    }
}
BENCHMARK(BM_LocateTwentyPieces)->Unit(benchmark::kMillisecond);

}  // namespace
