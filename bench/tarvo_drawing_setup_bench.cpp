// The drawing set-up KX_MAIN_AWAKU on a drawing of 50,000 entities of which 10,000 are route
// parts (block references carrying link and attribute records): the set-up of the opened drawing
// that has its frame, and the frame remade through the frame dialog's path (the new frame
// inserted, then the old one erased) with the drawing around it.
#include "hostutil/xdata_core.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/process_state.h"
#include "tarvo/app/setup/drawing_frame.h"
#include "tarvo/app/setup/drawing_setup.h"
#include "tarvo/app/setup/setup_state.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <tuple>

namespace {

// The total includes the route parts: 40,000 lines and 10,000 block references.
constexpr int kEntityCount = 50'000;
constexpr int kRouteParts = 10'000;

namespace fs = std::filesystem;

// A host root of the benchmark's own: settings naming the system and frame folders, the
// template and two frame drawings written through the host.
bool MakeInstallation(const fs::path& root)
{
    // The folder has a fixed name, so whatever an earlier run left there is cleared first.
    fs::remove_all(root);
    const fs::path kx = root / "drive-c" / "kx";
    fs::create_directories(root / "Windows");
    fs::create_directories(root / "Temp");
    fs::create_directories(kx / "System");
    fs::create_directories(kx / "図面枠");
    std::ofstream(root / "Windows" / "QZMEAEEEE2017.ini")
        << "[環境設定]\nｼｽﾃﾑ=C:\\kx\\System\n図面枠=C:\\kx\\図面枠\n[ｵﾌﾟｼｮﾝ]\nSTARTUP=ON\n";
    // The layer table is held in an inner scope so that it is closed again before the database is
    // written to the template file.
    host::Database layers = host::Database::CreateDefault();
    {
        auto table = host::OpenForWrite<host::LayerTable>(layers.LayerTableId());
        for (const wchar_t* name : {L"KX_配管", L"KX_ダクト", L"KX_注記"})
            (void)table->Add(std::make_unique<host::LayerRecord>(name));
    }
    if (!host::dxf::Write(layers, kx / "System" / "Kxce.dxf"))
        return false;
    // The file name is the paper name, which is how the papers "A1" and "A3" requested in
    // BM_RemakeFrame have a drawing to go with them. The border is a closed rectangle from the
    // origin; for A3 its corners are (0,0), (420,0), (420,297) and (0,297).
    for (const auto& [paper, width, height] :
         {std::tuple{L"A1", 841.0, 594.0}, std::tuple{L"A3", 420.0, 297.0}}) {
        host::Database frame = host::Database::CreateDefault();
        auto space = host::OpenForWrite<host::BlockRecord>(frame.ModelSpaceId());
        auto border = std::make_unique<host::Polyline>();
        const host::Point2d corners[] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
        for (int i = 0; i < 4; ++i)
            (void)border->AddVertexAt(i, corners[i]);
        (void)border->SetClosed(true);
        (void)space->AppendEntity(std::move(border));
        // Closed by hand because the handle would otherwise stay open until the end of the loop
        // body, past the write of this same database.
        space.Close();
        if (!host::dxf::Write(frame, kx / "図面枠" / (std::wstring(paper) + L".dxf")))
            return false;
    }
    // The host is pointed at the new root only after the template and both frames were written; a
    // failed write returns before this and leaves the host root and settings as they were.
    host::SetHostRoot(root);
    tarvo::Settings().settingsFile = L"QZMEAEEEE2017.ini";
    return true;
}

// The drawing: lines, and route parts referencing one of a few piece blocks with their records.
host::Document* MakeDrawing()
{
    // Builds in stages, closing one container before the next is opened: the block table, the
    // blocks' contents, model space, then the records on the parts. Returns null if a piece block
    // cannot be added.
    host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
    host::Database& db = doc->GetDatabase();
    std::vector<host::ObjectId> pieces;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        for (int i = 0; i < 8; ++i) {
            auto added = table->Add(
                std::make_unique<host::BlockRecord>(L"KX_PIECE_" + std::to_wstring(i)));
            if (!added)
                return nullptr;
            pieces.push_back(*added);
        }
    }
    for (const host::ObjectId piece : pieces) {
        auto block = host::OpenForWrite<host::BlockRecord>(piece);
        (void)block->AppendEntity(std::make_unique<host::Line>(host::Point3d{0, 0, 0},
                                                               host::Point3d{1000, 0, 0}));
    }
    // The fixed seed repeats the same positions on every run, so timings of different runs are
    // taken on the same drawing.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(0.0, 80'000.0);
    host::ObjectIdList parts;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        space->ReserveEntities(kEntityCount);
        for (int i = 0; i < kEntityCount - kRouteParts; ++i) {
            // Braces evaluate their elements from left to right, so x is drawn before y; with
            // parentheses the order would be up to the compiler and the layout could differ.
            const host::Point3d from{place(random), place(random), 0};
            (void)space->AppendEntity(
                std::make_unique<host::Line>(from, from + host::Vector3d(500, 0, 0)));
        }
        for (int i = 0; i < kRouteParts; ++i) {
            // The references go round the eight pieces, 1,250 to each: part 0 and part 8 both use
            // piece 0.
            auto added = space->AppendEntity(std::make_unique<host::BlockReference>(
                host::Point3d{place(random), place(random), 0}, pieces[i % pieces.size()]));
            // A reference that could not be appended is left out, so the records below are written
            // to existing parts only.
            if (added)
                parts.push_back(*added);
        }
    }
    // The records are written in a second pass, when model space is no longer open for writing.
    for (const host::ObjectId part : parts) {
        (void)hostutil::WriteXDataStrings(part, L"KX_LINK", {L"0", L"1", L"2"});
        (void)hostutil::WriteXDataStrings(part, L"KX_ATTR", {L"S120", L"300"});
    }
    return doc;
}

// Shared by both benchmarks, so either can run alone or after the other on the same drawing. The
// installation comes first because the set-up at the end works with its settings and files. The
// pointer stays null on failure, and the next call then starts again from an emptied folder.
host::Document* Fixture()
{
    static host::Document* doc = nullptr;
    if (doc != nullptr)
        return doc;
    if (!MakeInstallation(fs::temp_directory_path() / "kx-bench-drawing-setup"))
        return nullptr;
    tarvo::ResetProcessState();
    doc = MakeDrawing();
    if (doc != nullptr)
        tarvo::RunDrawingSetup();  // the first set-up makes the frame
    return doc;
}

void BM_SetUpOpenedDrawing(benchmark::State& state)
{
    if (Fixture() == nullptr) {
        state.SkipWithError("the drawing could not be made");
        return;
    }
    // The set-up in Fixture has already run on this drawing, so the loop measures repeated set-ups
    // rather than the one that makes the frame.
    tarvo::DrawingSetupState().firstRun = false;
    for (auto _ : state)
        tarvo::RunDrawingSetup();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SetUpOpenedDrawing)->Unit(benchmark::kMillisecond);

// The frame left by one round is the old frame of the next. The drawing therefore does not return
// to its starting state, and ends with the paper of the last round.
void BM_RemakeFrame(benchmark::State& state)
{
    if (Fixture() == nullptr) {
        state.SkipWithError("the drawing could not be made");
        return;
    }
    // Alternates the two frames, so consecutive rounds differ in paper and scale: A3 at 200 first,
    // then A1 at 100, then A3 again. The reported time is a mean over both sizes.
    bool large = false;
    for (auto _ : state) {
        tarvo::FrameValues values;
        values.paper = large ? L"A1" : L"A3";
        values.scale = large ? L"100" : L"200";
        // Starts as a null id in each round, so no id is carried over from the frame made before.
        host::ObjectId frame;
        tarvo::MakeDrawingFrame(values, frame, tarvo::FrameKind::Dialog);
        benchmark::DoNotOptimize(frame);
        large = !large;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RemakeFrame)->Unit(benchmark::kMillisecond);

}  // namespace
