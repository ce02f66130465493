// The 3D editing companion's handling of one drag preparation (0x1406, wParam 1) of a followed
// duct drag on a drawing of 50,000 lines: it looks the running command up in its command-mode
// table and runs its preparation steps without touching the drawing's entities, so the time per
// notification stays under 0.3 µs whatever the drawing holds. Each run checks that the row was
// found. And the companion's selection function answering a drag's cursor query (":E") from a
// cursor list of five entities, under 0.5 microseconds, each run checking the set it made. And one
// 3D preview sample of a followed pipe drag in 3D, under 2 ms: the dragged segment as a template
// piece, the rise from the previous piece's height, the join preview's pieces to a joined route
// with its two dimensions, and the interference marks against 500 solids under the cursor (ten of
// them across the piece) with the cursor moved along the piece since the last sample, each run
// checking the marks and pieces it drew.
#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/drag_steps.h"
#include "AddIn/KXDrag3D/companion/joins.h"
#include "AddIn/KXDrag3D/companion/preview_3d.h"
#include "AddIn/KXDrag3D/display/selection_hook.h"
#include "bench_targets.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/draw_context.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"
#include "host/solid/solid_model.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

namespace {

constexpr int kEntities = 50'000;

bool FillDrawing()
{
    auto doc = host::DocumentManager::Get().New();
    if (!doc)
        return false;
    auto space = host::OpenForWrite<host::BlockRecord>((*doc)->GetDatabase().ModelSpaceId());
    if (!space)
        return false;
    for (int i = 0; i < kEntities; ++i)
        if (!space->AppendEntity(std::make_unique<host::Line>(host::Point3d(i, 0, 0),
                                                              host::Point3d(i, 10, 0))))
            return false;
    return true;
}

void BM_CompanionPreparation50000Entities(benchmark::State& state)
{
    if (!FillDrawing()) {
        state.SkipWithError("the drawing could not be filled");
        return;
    }
    kxdrag3d::CompanionSources sources;
    sources.runningCommand = [] { return std::wstring(L"KX_MAKE_DUCT"); };
    kxdrag3d::CKxDrag3D companion(sources, kxdrag3d::ParseRoute3dOption(L"ON,UCS"));
    if (!companion.CreateHidden({})) {
        state.SkipWithError("no companion window");
        return;
    }
    CDrag drag;
    drag.Append(new host::Line(host::Point3d(0, 0, 0), host::Point3d(10, 0, 0)));
    dragdata& data = drag.Data();
    data.drag = &drag;
    const auto address = reinterpret_cast<host::LParam>(&data);
    for (auto _ : state) {
        const host::LResult result = host::Send(companion.Handle(), DRAGMSG_START, 1, address);
        if (result != 1 || companion.Row() != 2)
            state.SkipWithError("the duct row was not followed");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_CompanionPreparation50000Entities)->Unit(benchmark::kMillisecond);

void BM_CursorQueryFromTheCursorList(benchmark::State& state)
{
    auto doc = host::DocumentManager::Get().New();
    if (!doc) {
        state.SkipWithError("no drawing");
        return;
    }
    host::ObjectIdList under;
    {
        auto space = host::OpenForWrite<host::BlockRecord>((*doc)->GetDatabase().ModelSpaceId());
        for (int i = 0; space && i < 5; ++i)
            if (auto id = space->AppendEntity(std::make_unique<host::Line>(
                    host::Point3d(i, 0, 0), host::Point3d(i, 10, 0))))
                under.push_back(*id);
    }
    kxdrag3d::CompanionSources sources;
    sources.runningCommand = [] { return std::wstring(L"KX_MAKE_DUCT"); };
    auto& addIn = kxdrag3d::AddInState();
    addIn.companion =
        std::make_unique<kxdrag3d::CKxDrag3D>(sources, kxdrag3d::ParseRoute3dOption(L"ON"));
    addIn.companion->cursorEntities = under;
    for (auto _ : state) {
        host::SelectionSetName set{};
        const int result =
            kxdrag3d::CompanionSelection(L":E", nullptr, nullptr, nullptr, set, 0);
        std::int32_t length = 0;
        (void)host::SelectionLength(set, length);
        if (result != kxdrag3d::kSelectionNormal || length != 5)
            state.SkipWithError("the cursor list was not answered");
        (void)host::SelectionFree(set);
    }
    kxdrag3d::ResetAddInState();
}
BENCHMARK(BM_CursorQueryFromTheCursorList)->Unit(benchmark::kMicrosecond);

// A preview drawing that counts what a sample draws at its top level, by kind.
class CountingDraw : public host::DrawContext {
public:
    explicit CountingDraw(const host::Database* db) : DrawContext(db) {}
    bool Draw(const host::Entity& entity) override
    {
        if (m_depth == 0) {
            if (host::Cast<host::Solid3d>(&entity) != nullptr)
                ++marks;
            else if (host::Cast<host::BlockReference>(&entity) != nullptr)
                ++pieces;
            else if (host::Cast<host::AlignedDimension>(&entity) != nullptr)
                ++dimensions;
        }
        ++m_depth;
        const bool drew = DrawContext::Draw(entity);
        --m_depth;
        return drew;
    }
    int marks = 0;
    int pieces = 0;
    int dimensions = 0;

private:
    int m_depth = 0;
};

std::unique_ptr<host::Solid3d> BoxSolid(const host::Point3d& centre, double size)
{
    auto box = host::SolidModel::Box(size, size, size);
    if (!box)
        return nullptr;
    auto moved = box->Transformed(host::Matrix3d::Translation(centre - host::Point3d::kOrigin));
    return moved ? std::make_unique<host::Solid3d>(*moved) : nullptr;
}

// The drawing of the sample: the pipe template with a solid in it, 500 solids about the cursor
// (every fiftieth across the dragged piece), the previous piece at 2000 and the route joined.
struct PreviewDrawing {
    host::ObjectIdList solids;
    host::ObjectId previous;
    host::ObjectId joined;
};

std::optional<PreviewDrawing> BuildPreviewDrawing(host::Database& db,
                                                  kxcomn_test::RouteDrawingBuilder& builder)
{
    PreviewDrawing drawing;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        if (!table)
            return std::nullopt;
        const auto templ =
            table->Add(std::make_unique<host::BlockRecord>(kxdrag3d::kRoundTemplate));
        table.Close();
        auto definition = host::OpenForWrite<host::BlockRecord>(templ ? *templ : host::ObjectId{});
        auto unit = BoxSolid(host::Point3d(0.5, 0, 0), 1.0);
        if (!definition || !unit || !definition->AppendEntity(std::move(unit)))
            return std::nullopt;
    }
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    if (!space)
        return std::nullopt;
    for (int i = 0; i < 500; ++i) {
        const bool across = i % 50 == 0;
        const host::Point3d at(1100 + (i % 50) * 35.0, across ? 0.0 : 300.0 + (i / 50) * 60.0,
                               2000);
        auto solid = BoxSolid(at, across ? 120.0 : 40.0);
        if (!solid)
            return std::nullopt;
        const auto id = space->AppendEntity(std::move(solid));
        if (!id)
            return std::nullopt;
        drawing.solids.push_back(*id);
    }
    space.Close();
    drawing.previous = builder.Piece(L"RT-001", host::Point3d(0, 0, 0), host::Point3d(1000, 0, 0),
                                     1, {{L"S401", L"2000"}});
    drawing.joined = builder.Piece(L"RT-002", host::Point3d(0, 3000, 0),
                                   host::Point3d(4000, 3000, 0), 1, {{L"S401", L"2600"}});
    return drawing;
}

void BM_PreviewSampleWithRiseJoinAndInterference500Solids(benchmark::State& state)
{
    auto doc = host::DocumentManager::Get().New();
    if (!doc) {
        state.SkipWithError("no drawing");
        return;
    }
    host::Database& db = (*doc)->GetDatabase();
    kxcomn_test::RouteDrawingBuilder builder(db);
    const auto drawing = BuildPreviewDrawing(db, builder);
    if (!drawing) {
        state.SkipWithError("the drawing could not be built");
        return;
    }
    const std::filesystem::path ini =
        std::filesystem::temp_directory_path() / "kxdrag3d_preview_bench.ini";
    std::ofstream(ini, std::ios::binary) << "[ｵﾌﾟｼｮﾝ]\r\nROUTE3D=ON\r\n";
    kxdrag3d::CompanionSources sources;
    sources.settingsFile = host::PathToText(ini);
    sources.runningCommand = [] { return std::wstring(L"KX_MAKE_PIPE"); };
    const host::ObjectId previous = drawing->previous;
    sources.readPalette = [previous](const host::Window*) {
        kxdrag3d::PaletteRefs refs;
        refs.bound = true;
        refs.parts = {previous};
        refs.size = L"100";
        refs.height = 2400;  // 400 above the previous piece: a rise
        return refs;
    };
    kxdrag3d::CKxDrag3D companion(sources, kxdrag3d::ParseRoute3dOption(L"ON"));
    companion.SetSteps(std::make_unique<kxdrag3d::Drag3dSteps>());
    CDrag drag;
    dragdata& data = drag.Data();
    data.drag = &drag;
    companion.Prepare(data);
    companion.Start(data);
    companion.SetIn3dMode(true);
    companion.HandleMenu(kxdrag3d::kMenuInterference);
    companion.cursorEntities = drawing->solids;
    companion.JoinList() = {drawing->joined, host::ObjectId{}};
    companion.JoinState() = 1;
    companion.step3d.dimensionCopy = std::make_shared<host::AlignedDimension>(
        host::Point3d(0, 0, 0), host::Point3d(1, 0, 0), host::Point3d(0, 1, 0));
    auto* segment = new host::Line(host::Point3d(1000, 0, 2000), host::Point3d(2800, 0, 2000));
    drag.Append(segment);
    drag.SetEntEnable(0, 1);
    drag.SetBasePoint(host::Point3d(1000, 0, 2000));
    data.point = host::Point3d(2800, 0, 2000);
    const host::Point3d foot(2800, 3000, 0);
    int sample = 0;
    for (auto _ : state) {
        // The cursor moves a millimetre along the piece each sample, as a drag along one line
        // does: the piece is never the last sample's (a cursor moved sideways makes every mark
        // again).
        data.point = host::Point3d(2800 + sample++ % 100, 0, 2000);
        (void)segment->SetEnd(data.point);
        CountingDraw draw(&db);
        data.worldDraw = &draw;
        (void)companion.Preview(data);
        // The two dimensions from the foot to the joined route's ends, as the preview draws them
        // while the drag shows its readout dimension (it has one only while the drag runs).
        kxdrag3d::DrawReadoutDimension(companion, data, foot, host::Point3d(0, 3000, 0), 270, 2600,
                                       true);
        kxdrag3d::DrawReadoutDimension(companion, data, foot, host::Point3d(4000, 3000, 0), 90,
                                       2600, true);
        data.worldDraw = nullptr;
        // The segment, the rise and the two pieces to the joined route; ten marks; two dimensions.
        if (draw.marks != 10 || draw.pieces < 4 || draw.dimensions != 2)
            state.SkipWithError("the sample drew other than its pieces, marks and dimensions");
        benchmark::DoNotOptimize(draw.marks);
    }
    companion.End(data);
    std::filesystem::remove(ini);
}
BENCHMARK(BM_PreviewSampleWithRiseJoinAndInterference500Solids)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_CompanionPreparation50000Entities", 0.00028),
    kx_bench::AtMostMs("BM_CursorQueryFromTheCursorList", 0.0005),
    kx_bench::AtMostMs("BM_PreviewSampleWithRiseJoinAndInterference500Solids", 2.0)};

}  // namespace
