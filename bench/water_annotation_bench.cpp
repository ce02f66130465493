// The water annotations in a water viewport: Kx_Water_aFlgMark with Enter marking 2,000 tees
// among 20,000 entities (under 250 ms), and one update of the route-dimension drag (under 8 µs).
#include "AddIn/KXWater/annotation/flag_marks.h"
#include "AddIn/KXWater/annotation/route_dimension.h"
#include "AddIn/shared/frame_state.h"
#include "bench_targets.h"
#include "host_bench_drawing.h"
#include "hostutil/drag/drag_data.h"

#include "host/base/encoding.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/viewport.h"
#include "host/editor/layout_manager.h"
#include "host/editor/layout_spaces.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_queue.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kParts = 2'000;
constexpr int kEntities = 20'000;
// 2,000 tees fill 44 rows of 45 and leave 20 in a 45th, so at a spacing of 44 the grid spans 1,936
// units each way.
constexpr int kPartsPerRow = 45;
constexpr double kPartSpacing = 44.0;

// The library adds "/iterations:1" to a benchmark with a fixed iteration count, so this name
// depends on the Iterations(1) at its registration. Limits are in milliseconds: 0.008 is 8 µs.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_FlagMarksForTwoThousandParts/iterations:1", 240.0),
    kx_bench::AtMostMs("BM_RouteDimensionDragSample", 0.008),
};

// Kxwater.ini under a temporary system folder, found through a main settings file.
bool WriteSettings()
{
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "kx_water_bench";
    std::filesystem::create_directories(root / "Custom");
    const std::filesystem::path mainFile = root / "main.ini";
    // The system folder entry points at the root, under which Custom/Kxwater.ini is written next.
    if (host::WriteTextFile(mainFile, L"[環境設定]\r\nｼｽﾃﾑ=" + root.wstring() + L"\r\n",
                            host::TextEncoding::Cp932) != host::Status::Ok)
        return false;
    // S120 and S401 in the tee entry are the attributes that MakeSheet puts on each part, so the
    // two places must change together. The doubled backslash reaches the file as a single one,
    // L=\%1m.
    const wchar_t* ini =
        L"[旗上げ]\r\n画層=_KX_旗\r\n色=3\r\n文字高さ=2.5\r\n引出し角=45\r\n引出し長=5\r\n"
        L"矢印=黒丸\r\n矢印サイズ=1\r\n区切り記号=/\r\nチーズ=S120,S401\r\n"
        L"[ルート寸法]\r\n画層=_KX_ルート寸法\r\n寸法文字1=L=\\%1m\r\n";
    if (host::WriteTextFile(root / "Custom" / "Kxwater.ini", ini, host::TextEncoding::Cp932) !=
        host::Status::Ok)
        return false;
    // Set only once both files are written, so a failed write leaves the shared state as it was.
    kxaddin::State().settingsFile = mainFile.wstring();
    return true;
}

// A drawing whose Layout1 holds one water viewport (clipped, its boundary record turning it 30
// degrees), entered; model space holds the tees on a grid and scattered lines and circles.
bool MakeSheet(bool withParts)
{
    host::Document* doc = host_bench::AdoptCurrentDrawing();
    host::Database& db = doc->GetDatabase();
    // The settings come first, then the switch to Layout1, on whose paper space the viewport is
    // placed below.
    if (!WriteSettings() || !host::Succeeded(host::SetCurrentLayout(L"Layout1")))
        return false;
    (void)host::RegisterApp(db, L"KX_ATTR");
    (void)host::RegisterApp(db, L"KX_WATER");
    // Only the flag-mark benchmark needs parts; the drag sample works with the viewport alone.
    if (withParts) {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        auto tee = table->Add(std::make_unique<host::BlockRecord>(L"RBT-50"));
        // The table is closed before the new block is opened. The result in tee stays usable and
        // is tested before its id is taken.
        table.Close();
        if (!tee)
            return false;
        auto block = db.OpenForWrite<host::BlockRecord>(*tee);
        (void)block->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(-2, 0, 0), host::Point3d(2, 0, 0)));
        block.Close();
        auto space = db.OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        for (int i = 0; i < kParts; ++i) {
            // Column and row come from the remainder and the quotient: i = 100 is column 10, row
            // 2, at (440, 88).
            const host::Point3d at{(i % kPartsPerRow) * kPartSpacing,
                                   (i / kPartsPerRow) * kPartSpacing, 0};
            auto part = std::make_unique<host::BlockReference>(at, *tee);
            (void)part->SetXData({{1001, std::wstring(L"KX_ATTR")},
                                  {1000, std::wstring(L"S120|50|")},
                                  {1000, std::wstring(L"S401|SGP|")}});
            if (!space->AppendEntity(std::move(part)))
                return false;
        }
        // Model space is released first, because the scatter works on the database and not on this
        // open record.
        space.Close();
        if (!host_bench::ScatterUpTo(db, kEntities))
            return false;
    }
    // The corners make a rectangle of 390 by 270 centred on (205, 145), exactly the size and
    // centre of the viewport below. Change one and the other must follow.
    auto boundary = std::make_unique<host::Polyline>();
    for (host::Point2d p : {host::Point2d(10, 10), host::Point2d(400, 10), host::Point2d(400, 280),
                            host::Point2d(10, 280)})
        (void)boundary->AddVertexAt(boundary->NumVerts(), p);
    (void)boundary->SetClosed(true);
    (void)boundary->SetXData({{1001, std::wstring(L"KX_WATER")},
                              {1000, std::wstring(L"30")},
                              {1000, std::wstring(L"200")}});
    auto paper = db.OpenForWrite<host::BlockRecord>(db.PaperSpaceId());
    // The boundary goes into paper space before the viewport, which needs its id for clipping.
    auto boundaryId = paper->AppendEntity(std::move(boundary));
    auto viewport = std::make_unique<host::Viewport>(host::Point3d(205, 145, 0), 390, 270);
    (void)viewport->SetNumber(2);
    // The order of the tests matters: the id is checked before it is used, and the viewport is
    // handed over only after its clip entity is set.
    if (!boundaryId || viewport->SetClipEntityId(*boundaryId) != host::Status::Ok ||
        !paper->AppendEntity(std::move(viewport)))
        return false;
    paper.Close();
    // 2 is the number given to the viewport above, so this makes it current before model space is
    // entered through it. Paper space has been closed by then.
    return host::SetVarInt(L"CVPORT", 2) == host::Status::Normal &&
           host::EnterFloatingModelSpace() == host::Status::Ok;
}

void BM_FlagMarksForTwoThousandParts(benchmark::State& state)
{
    for (auto _ : state) {
        // Building the sheet stays off the clock; only the marking call is timed.
        state.PauseTiming();
        if (!MakeSheet(true)) {
            state.SkipWithError("the sheet was not built");
            return;
        }
        // Queued before the call, so that the command's prompt finds its Enter waiting.
        host::InputQueue::Get().Push(host::EnterKey{});
        host::ObjectIdList made;
        state.ResumeTiming();
        const bool marked = kxwater::Water_DrawFlagMarks(kxwater::FlagMarkMode::Automatic, &made);
        state.PauseTiming();
        // One mark per tee is expected, 2,000 ids in all; any other number ends the run with an
        // error instead of a time.
        if (!marked || made.size() != static_cast<std::size_t>(kParts)) {
            state.SkipWithError("not every part was marked");
            return;
        }
        state.ResumeTiming();
    }
}
// One iteration only, since each pass builds a whole new sheet of 20,000 entities.
BENCHMARK(BM_FlagMarksForTwoThousandParts)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RouteDimensionDragSample(benchmark::State& state)
{
    if (!MakeSheet(false)) {
        state.SkipWithError("the sheet was not built");
        return;
    }
    // Lives on the stack and is passed to the drag data by address, so it must outlast the loop.
    host::RotatedDimension dimension(0.0, {0, 0, 0}, {1000, 0, 0}, {500, 100, 0});
    CDimData user;
    dragdata data;
    data.entities.push_back(&dimension);
    data.userData = &user;
    double x = 0;
    for (auto _ : state) {
        // The point moves on with every sample, so no two in a row are equal. x climbs by 7 from 0
        // to 2002 and then returns to 0; at x = 700 the point is (700, 170).
        data.point = {x, 100 + x * 0.1, 0};
        x = x > 2000 ? 0 : x + 7.0;
        kxwater::Water_SampleRouteDimension(&data);
    }
    data.entities.clear();  // the dimension is this function's
}
BENCHMARK(BM_RouteDimensionDragSample)->Unit(benchmark::kMillisecond);

}  // namespace
