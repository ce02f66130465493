// Route signs in a drawing of 50,000 other entities: the sign dialog's preview while the cursor
// moves over ten parallel pieces whose blocks hold 200 sign elements and 4 lines each; the
// carry-over's probes of a replaced piece whose block holds 300 entities and nothing to carry;
// and the nested annotation selection of a crossing over 1,000 pieces with 6 texts each, the
// copies made as they are added and swapped back when the selection ends.
#include "tarvo/annotation/annotation_carry.h"
#include "tarvo/annotation/annotation_selection.h"
#include "tarvo/annotation/route_sign_dialog.h"
#include "tarvo/annotation/route_sign_items.h"
#include "tarvo/common/route_sign_switches.h"
#include "tarvo/annotation/size_drawing.h"

#include "bench_targets.h"
#include "host_bench_drawing.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

constexpr int kOtherEntities = 50'000;
constexpr int kSignRoutes = 10;
constexpr int kSignElements = 200;
constexpr int kRouteLines = 4;
constexpr int kReplacedEntities = 300;
constexpr int kSelectionPieces = 1'000;
constexpr int kTextsPerPiece = 6;
constexpr double kLength = 6000.0;

const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_SignPreviewMove/iterations:1000", 0.03),
    kx_bench::AtMostMs("BM_CarryOverProbes/iterations:10000", 0.037),
    // Adding and swapping back run in one selection prompt; the host's own
    // crossing over the same pieces, without the filter, is the run beside it.
    kx_bench::AtMostMs("BM_NestedSelection/iterations:5", 70.0),
    kx_bench::Against("BM_HostCrossing/iterations:5", "BM_NestedSelection/iterations:5"),
};

// A route piece "RT-DUCT" of kind 2 along x at y, whose block holds the members make() adds.
template <typename Make>
host::ObjectId AddPiece(host::Database& db, double x, double y, Make make)
{
    const host::ObjectId block = host_bench::AddAnonymousBlock(db);
    if (block.IsNull())
        return {};
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        for (const double at : {0.0, kLength}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(at, 0, 0));
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)record->AppendEntity(std::move(point));
        }
        make(*record);
    }
    (void)hostutil::WriteXDataStrings(block, kKxElementApp, {L"RT-DUCT"});
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto added =
        space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(x, y, 0), block));
    if (!added)
        return {};
    space.Close();
    (void)hostutil::WriteXDataStrings(*added, L"KX_LINK", {L"2|角ダクト|給気|%3||1|"});
    (void)hostutil::WriteXDataStrings(*added, L"KX_ATTR", {L"2|RT-DUCT|1|"});
    return *added;
}

std::unique_ptr<host::Entity> OnLayer(std::unique_ptr<host::Entity> entity,
                                      const std::wstring& layer)
{
    (void)entity->SetLayer(layer);
    return entity;
}

host::Document* MakeDrawing()
{
    static host::Document* doc = nullptr;
    if (doc != nullptr)
        return doc;
    doc = host_bench::AdoptCurrentDrawing();
    host::Database& db = doc->GetDatabase();
    for (const std::wstring& layer : {KXCONECT_LAYER, KXRTSIGN_LAYER, KXANNOSIZE_LAYER})
        if (!host::FindOrAddLayer(db, layer))
            return doc = nullptr;
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    space->ReserveEntities(kOtherEntities);
    std::mt19937 random(17);
    std::uniform_real_distribution<double> place(-200'000.0, 200'000.0);
    for (int i = 0; i < kOtherEntities; ++i) {
        const host::Point3d at(place(random), place(random) - 250'000.0, 0);
        (void)space->AppendEntity(std::make_unique<host::Line>(at, at + host::Vector3d(500, 0, 0)));
    }
    KxComn_SetScale(100.0);
    return doc;
}

std::size_t LiveEntities(host::ObjectId block)
{
    auto record = host::OpenForRead<host::BlockRecord>(block);
    return record ? record->EntityIds().size() : 0;
}

void BM_SignPreviewMove(benchmark::State& state)
{
    host::Document* doc = MakeDrawing();
    if (doc == nullptr) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    host::Database& db = doc->GetDatabase();
    RouteSignItems().clear();
    for (int i = 0; i < kSignRoutes; ++i) {
        const host::ObjectId piece = AddPiece(db, 0, 600.0 * i, [](host::BlockRecord& record) {
            for (int l = 0; l < kRouteLines; ++l)
                (void)record.AppendEntity(std::make_unique<host::Line>(
                    host::Point3d(l * kLength / kRouteLines, 0, 0),
                    host::Point3d((l + 1) * kLength / kRouteLines, 0, 0)));
            for (int s = 0; s < kSignElements; ++s)
                (void)record.AppendEntity(OnLayer(
                    std::make_unique<host::Line>(host::Point3d(20.0 * s, -100, 0),
                                                 host::Point3d(20.0 * s, 100, 0)),
                    KXRTSIGN_LAYER));
        });
        if (AddRouteSignItem(piece, {}, {3000, 600.0 * i, 0}) != SignPick::Added) {
            state.SkipWithError("a piece was refused");
            return;
        }
    }
    AnnotationSign dialog(&host::MainFrame());
    if (!dialog.CreateModeless(&host::MainFrame())) {
        state.SkipWithError("the dialog was not made");
        return;
    }
    dialog.ResetSignRows();
    for (std::size_t i = 0; i < RouteSignItems().size(); ++i)
        dialog.SetSignRow(static_cast<int>(i), *RouteSignItems()[i]);
    std::unique_ptr<host::BlockReference> made;
    if (AnnoPlace_NewPreviewBlock(made, host::Point3d()) != 0) {
        state.SkipWithError("no preview block");
        return;
    }
    const std::size_t before = LiveEntities(db.ModelSpaceId());
    std::mt19937 random(3);
    std::uniform_real_distribution<double> along(500.0, 5500.0);
    for (auto _ : state)
        dialog.DrawSigns(*made, host::Point3d(along(random), 2700, 0), false);
    if (LiveEntities(db.ModelSpaceId()) != before)
        state.SkipWithError("the preview changed the drawing's entities");
    // One stroke and one gap line per route.
    if (LiveEntities(made->ReferencedBlockId()) != 2 * kSignRoutes)
        state.SkipWithError("the preview does not hold the ten signs");
    RouteSignItems().clear();
}
BENCHMARK(BM_SignPreviewMove)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_CarryOverProbes(benchmark::State& state)
{
    host::Document* doc = MakeDrawing();
    if (doc == nullptr) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    host::Database& db = doc->GetDatabase();
    auto fill = [](host::BlockRecord& record) {
        for (int i = 0; i < kReplacedEntities - 2; ++i)
            (void)record.AppendEntity(std::make_unique<host::Line>(
                host::Point3d(20.0 * i, 0, 0), host::Point3d(20.0 * i + 10, 0, 0)));
    };
    const host::ObjectId oldPiece = AddPiece(db, 0, -5000, fill);
    const host::ObjectId newPiece = AddPiece(db, 0, -5000, fill);
    tarvo::annotation::RouteSigns() = {};
    for (auto _ : state)
        benchmark::DoNotOptimize(CarryAnnotationToReplacedBlock(oldPiece, newPiece, L"", {}, 2,
                                                                2.5, 1.0, false, 1));
    if (LiveEntities(host::OpenForRead<host::BlockReference>(newPiece)->ReferencedBlockId()) !=
        kReplacedEntities)
        state.SkipWithError("the carry-over changed a block with nothing to carry");
}
BENCHMARK(BM_CarryOverProbes)->Iterations(10000)->Unit(benchmark::kMillisecond);

constexpr double kSelectionTop = 100'000.0;

// The 1,000 pieces of the selection runs, built once.
bool AddSelectionPieces(host::Database& db)
{
    static bool built = false;
    if (built)
        return true;
    for (int i = 0; i < kSelectionPieces; ++i)
        if (AddPiece(db, 0, kSelectionTop + 600.0 * i, [](host::BlockRecord& record) {
                (void)record.AppendEntity(
                    std::make_unique<host::Line>(host::Point3d(), host::Point3d(kLength, 0, 0)));
                for (int t = 0; t < kTextsPerPiece; ++t)
                    (void)record.AppendEntity(
                        OnLayer(std::make_unique<host::Text>(
                                    host::Point3d(900.0 * t + 100, 60, 0), L"100A", 250.0),
                                KXANNOSIZE_LAYER));
            }).IsNull())
            return false;
    return built = true;
}

void QueueCrossingOverThePieces()
{
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(host::AreaSelection{
        host::AreaKind::Crossing,
        {{-10, kSelectionTop - 10, 0}, {kLength + 10, kSelectionTop + 600.0 * kSelectionPieces, 0}}});
    host::InputQueue::Get().Push(host::EnterKey{});
}

void BM_NestedSelection(benchmark::State& state)
{
    host::Document* doc = MakeDrawing();
    if (doc == nullptr || !AddSelectionPieces(doc->GetDatabase())) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    std::size_t selected = 0;
    for (auto _ : state) {
        QueueCrossingOverThePieces();
        host::ObjectIdList entities, holders;
        (void)SelectAnnotations(nullptr, entities, holders);
        selected = entities.size();
    }
    if (selected != static_cast<std::size_t>(kSelectionPieces * kTextsPerPiece))
        state.SkipWithError("the selection missed texts");
}
BENCHMARK(BM_NestedSelection)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_HostCrossing(benchmark::State& state)
{
    host::Document* doc = MakeDrawing();
    if (doc == nullptr || !AddSelectionPieces(doc->GetDatabase())) {
        state.SkipWithError("the drawing was not built");
        return;
    }
    std::int32_t selected = 0;
    for (auto _ : state) {
        QueueCrossingOverThePieces();
        host::SelectionSetName set{};
        if (host::SelectionGet(L"", nullptr, nullptr, nullptr, set) == host::Status::Normal) {
            (void)host::SelectionLength(set, selected);
            (void)host::SelectionFree(set);
        }
    }
    if (selected != kSelectionPieces)
        state.SkipWithError("the crossing missed pieces");
}
BENCHMARK(BM_HostCrossing)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
