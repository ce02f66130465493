// The plan symbol drawers on the refit path: each drawer 10,000 times on a block definition that
// already holds its own symbol (drawn once before the timing), so every call walks the block,
// reshapes what is there and creates nothing. The block is opened for write in each call, as the
// fitting rebuild and the in-place redraws open it. Target: 15 µs a call for a drawer (one bound
// for every drawer, three times the slowest), as for one that regenerates the fitting through
// the shape library first; 2.5 µs for the stretch and 0.5 µs for the setters.
#include "bench_targets.h"
#include "duct_bench_setup.h"

#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/duct/palette/duct_view_options.h"
#include "tarvo/duct/plan/cross_block_arms.h"
#include "tarvo/duct/plan/elbow45_symbols.h"
#include "tarvo/duct/plan/plan_line_setters.h"
#include "tarvo/duct/plan/riser_elbow_symbols.h"
#include "tarvo/duct/plan/riser_fitting_plan_symbols.h"
#include "tarvo/duct/plan/simple_elbow.h"
#include "tarvo/duct/plan/simple_hopper.h"
#include "tarvo/duct/plan/simple_offset.h"
#include "tarvo/duct/plan/simple_riser_elbow.h"
#include "tarvo/duct/plan/simple_route_joint.h"
#include "tarvo/duct/plan/simple_transition.h"
#include "tarvo/duct/plan/stand_duct_plan_symbols.h"
#include "tarvo/duct/plan/straight_stretch.h"
#include "tarvo/duct/plan/tee_block_arms.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using host::Point3d;

constexpr int kCalls = 10'000;
constexpr double kTargetMs = 0.015;
// A regeneration runs the shape library's generator before it refits: about 265,000 instructions
// a call (175,000 in the generator, 106,000 of them clipping its sections; 85,000 appending and
// styling the groups), some ten times a refit's.
constexpr double kRegenTargetMs = 0.015;
constexpr double kStretchTargetMs = 0.0025;
constexpr double kSettersTargetMs = 0.0005;

// One drawer's call on its block, with the arguments of a typical fitting; 0 when it drew.
struct Drawer {
    const char* name;
    std::function<int(host::BlockRecord&)> draw;
    double targetMs = kTargetMs;
};

std::vector<Drawer> Drawers()
{
    // The out points of the calls: written by the drawers, read by nobody.
    static Point3d a, b, c;
    static Point3d lineEnds3[3], armEnds3[3], lineEnds4[4], armEnds4[4];
    static double angleDeg = 0.0;
    const TeeArmsRequest tee{.shapeCode = 1, .whisker = 1, .armDeg = {0.0, 180.0, 90.0}};
    const CrossArmsRequest cross{.shapeCode = 0,
                                 .whisker = 1,
                                 .base = {},
                                 .armDeg = {0.0, 90.0, 180.0, 270.0},
                                 .doubleLine = false,
                                 .parkedLayer = {}};
    return {
        {"TeeBlockArms",
         [tee](host::BlockRecord& r) {
             return DuctCore_UpdateTeeBlockArms(r, tee, lineEnds3, armEnds3);
         }},
        {"CrossBlockArms",
         [cross](host::BlockRecord& r) {
             return DuctCore_UpdateCrossBlockArms(r, cross, lineEnds4, armEnds4);
         }},
        {"StandDuctSection",
         [](host::BlockRecord& r) { return DuctCore_FitStandDuctSection(r, 1, a, b); }},
        {"StandDuctSymbol",
         [](host::BlockRecord& r) {
             return DuctCore_FitStandDuctSymbol(r, 1, 30.0, a, b, 0, L"DUCT");
         }},
        {"SimpleElbow",
         [](host::BlockRecord& r) {
             return DuctCore_DrawSimpleElbow(r, 1, Point3d(), 0.0, 90.0, a, b);
         }},
        {"SimpleHopper",
         [](host::BlockRecord& r) {
             return DuctCore_DrawSimpleHopper(r, 0, 30.0, a, b, 0, 400.0, 600.0, 0.0, nullptr);
         }},
        {"RiserElbowRefit",
         [](host::BlockRecord& r) {
             return DuctCore_RefitRiserElbowSymbol(r, 1, 0, 1, 0, 30.0, a, b);
         }},
        {"RiserTeeRefit",
         [](host::BlockRecord& r) {
             return DuctCore_RefitRiserTeeSymbol(r, 1, 0, 1, 0, 30.0, a, b, c);
         }},
        {"SimpleRouteJoint",
         [](host::BlockRecord& r) {
             return DuctCore_DrawSimpleRouteJoint(r, 0, 30.0, a, b, nullptr);
         }},
        {"SimpleOffset",
         [](host::BlockRecord& r) { return DuctCore_RefitSimpleOffset(r, 30.0, a, b); }},
        {"SimpleTransition",
         [](host::BlockRecord& r) {
             return DuctCore_RefitSimpleTransition(r, 0, 0, 30.0, a, b, nullptr);
         }},
        {"SimpleStandDuct",
         [](host::BlockRecord& r) { return DuctCore_DrawSimpleStandDuct(r, 1, 0, 30.0, a, b); }},
        {"SimpleRiserDownTee",
         [](host::BlockRecord& r) {
             return DuctCore_DrawSimpleRiserDownTee(r, 1, 0, 1, 1, 0.0, 180.0, 90.0, a, b, c,
                                                    nullptr, L"DUCT");
         }},
        {"SimpleRiserUpTee",
         [](host::BlockRecord& r) {
             return DuctCore_DrawSimpleRiserUpTee(r, 0, 0, 1, 1, 0.0, 180.0, 90.0, a, b, c,
                                                  nullptr, L"DUCT");
         }},
        {"SimpleRiserElbow",
         [](host::BlockRecord& r) {
             return DuctCore_DrawSimpleRiserElbow(r, 1, 0, 1, 0, 30.0, a, b, nullptr, {});
         }},
        {"RiserUpElbowSymbol",
         [](host::BlockRecord& r) {
             return DuctCore_DrawRiserUpElbowSymbol(r, 1, nullptr, 1, 30.0, a, b);
         }},
        {"RiserDownElbowSymbol",
         [](host::BlockRecord& r) {
             return DuctCore_DrawRiserDownElbowSymbol(r, 1, nullptr, 1, 30.0, a, b, nullptr,
                                                      L"DUCT");
         }},
        {"RiserDownElbowRegen",
         [](host::BlockRecord& r) {
             return DuctCore_RegenRiserDownElbowBlock(r, 1, L"SDElbow", 0, 0, 0, 30.0, a, b,
                                                      angleDeg, 0, 0);
         },
         kRegenTargetMs},
        {"Elbow45Symbol",
         [](host::BlockRecord& r) {
             return DuctCore_Draw45ElbowSymbol(r, 1, nullptr, 1, 0, 0, 0.0, 45.0, a, b, nullptr,
                                               {});
         }},
        {"Tee45Symbol",
         [](host::BlockRecord& r) {
             return DuctCore_Draw45TeeSymbol(r, 0, nullptr, 0, 1, 0, 0.0, 180.0, 90.0, a, b, c,
                                             nullptr);
         }},
        {"StandDuctPlainForm",
         [](host::BlockRecord& r) {
             return DuctCore_ReshapeStandDuctSymbol(r, 1, 0, 30.0, a, b, 1, 0, L"DUCT");
         }},
    };
}

// The host's own linetype file, which an installed host has: the hidden outlines of the shape
// path ask for DASH(01), loaded from it into the drawing by the first drawing and found there
// by every later one. Without the file each call would look for it again.
void WriteHostLinetypes()
{
    const std::filesystem::path file = host::NormalizePath(L"C:\\hostcad\\Support\\acad.lin");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "*DASH(01),Dash __ __ __ __\r\nA,6,-2\r\n";
}

// The bench drawing, current and working, made once with the engine set up as a route drag
// starts; the symbol sizes come from the palette as the inline drawers read them.
host::Database& BenchDrawing()
{
    static host::Document* document = [] {
        std::filesystem::path root;
        host::Document* made = kx_bench::OpenDuctBenchDrawing("bench_plan_symbols", root);
        WriteHostLinetypes();
        tarvo::duct::DuctPaletteGlobals().ormundVariant = false;
        DuctView_SetSymbolSizes();
        tarvo::duct::DuctEngine().sizeTexts = {L"600", L"400", L"300"};
        DuctCore_SetCurrentSizes(250, 250, 300, 300, 500, 500);
        DuctCore_SetSymbolLength(200.0);
        if (made != nullptr)
            (void)host::FindOrAddLayer(made->GetDatabase(), KXCONECT_LAYER);
        return made;
    }();
    return document->GetDatabase();
}

host::ObjectId NewBlock(host::Database& db, const std::string& name)
{
    static int made = 0;
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return {};
    auto added = table->Add(std::make_unique<host::BlockRecord>(
        L"PLANBENCH-" + std::wstring(name.begin(), name.end()) + L"-" + std::to_wstring(++made)));
    return added ? *added : host::ObjectId();
}

// Appends the entity (on layer when one is named) to the owner record; its id, null when the
// record cannot be opened for write or refuses it.
host::ObjectId AppendTo(host::ObjectId owner, std::unique_ptr<host::Entity> entity,
                        const std::wstring& layer = {})
{
    auto record = host::OpenForWrite<host::BlockRecord>(owner);
    if (!record)
        return {};
    if (!layer.empty())
        (void)entity->SetLayer(layer);
    auto added = record->AppendEntity(std::move(entity));
    return added ? *added : host::ObjectId();
}

// Another symbol's entities, 8 lines and 4 connection points: enough for every drawer here,
// those that only refit included, to find its own entities to reshape from the first call on.
void FillForeign(host::ObjectId block)
{
    for (int i = 0; i < 8; ++i)
        (void)AppendTo(block, std::make_unique<host::Line>(Point3d(i * 10.0, 0, 0),
                                                           Point3d(i * 10.0, 30, 0)));
    for (int i = 0; i < 4; ++i)
        (void)AppendTo(block, std::make_unique<host::PointEntity>(Point3d(i * 5.0, 5.0, 0)),
                       KXCONECT_LAYER);
}

void BM_RefitPlanSymbol(benchmark::State& state, const Drawer& drawer)
{
    host::Database& db = BenchDrawing();
    const host::ObjectId block = NewBlock(db, drawer.name);
    auto draw = [&] {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        return record ? drawer.draw(*record) : -1;
    };
    FillForeign(block);
    // The first call turns the foreign entities into the drawer's symbol; the timed ones refit it.
    if (draw() != 0 || draw() != 0) {
        state.SkipWithError("the drawer refused the block");
        return;
    }
    const std::size_t entities = host::OpenForRead<host::BlockRecord>(block)->EntityIds().size();
    for (auto _ : state)
        benchmark::DoNotOptimize(draw());
    if (host::OpenForRead<host::BlockRecord>(block)->EntityIds().size() != entities)
        state.SkipWithError("the refit changed the block's entity count");
    state.counters["entities"] = static_cast<double>(entities);
    state.SetItemsProcessed(state.iterations());
}

// The straight piece stretch takes the piece's reference; its block holds the single-line piece.
void BM_StretchStraightPiece(benchmark::State& state)
{
    host::Database& db = BenchDrawing();
    const host::ObjectId block = NewBlock(db, "RT");
    (void)AppendTo(block, std::make_unique<host::Line>(Point3d(), Point3d(100, 0, 0)));
    for (const Point3d& at : {Point3d(), Point3d(100, 0, 0)})
        (void)AppendTo(block, std::make_unique<host::PointEntity>(at), KXCONECT_LAYER);
    const host::ObjectId reference =
        AppendTo(db.ModelSpaceId(), std::make_unique<host::BlockReference>(Point3d(), block));
    const Point3d start(50, 50, 0), end(350, 450, 0);
    for (auto _ : state) {
        auto piece = host::OpenForWrite<host::Entity>(reference);
        if (!piece || DuctCore_StretchStraightBlock(*piece, start, end) != 0) {
            state.SkipWithError("the stretch refused the piece");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

// The end tick and elbow hide-line setters on an existing line of a block.
void BM_PlanLineSetters(benchmark::State& state)
{
    host::Database& db = BenchDrawing();
    const host::ObjectId block = NewBlock(db, "LINES");
    const host::ObjectId lineId =
        AppendTo(block, std::make_unique<host::Line>(Point3d(), Point3d(1, 0, 0)));
    Point3d points[12];
    for (int i = 0; i < 12; ++i)
        points[i] = Point3d(i * 10.0, i * 5.0, 0);
    for (auto _ : state) {
        auto line = host::OpenForWrite<host::Line>(lineId);
        if (!line) {
            state.SkipWithError("no line");
            break;
        }
        benchmark::DoNotOptimize(DuctCore_SetEndTickLine(*line, 30.0, Point3d(200, 0, 0)));
        int counter = 0;
        DuctCore_SetElbowHideLine(counter, *line, Point3d(-50, 100, 0), points);
        benchmark::DoNotOptimize(counter);
    }
    state.SetItemsProcessed(state.iterations());
}

std::string RunName(const std::string& name)
{
    return name + "/iterations:" + std::to_string(kCalls);
}

std::vector<kx_bench::Target> TargetsOf(const std::vector<Drawer>& drawers)
{
    std::vector<kx_bench::Target> targets;
    for (const Drawer& d : drawers)
        targets.push_back(
            kx_bench::AtMostMs(RunName(std::string("BM_RefitPlanSymbol/") + d.name), d.targetMs,
                               kx_bench::kSharedBound));
    targets.push_back(kx_bench::AtMostMs(RunName("BM_StretchStraightPiece"), kStretchTargetMs));
    targets.push_back(kx_bench::AtMostMs(RunName("BM_PlanLineSetters"), kSettersTargetMs));
    return targets;
}

int RegisterRuns()
{
    static const std::vector<Drawer> drawers = Drawers();
    static const kx_bench::Targets targets(TargetsOf(drawers));
    for (const Drawer& d : drawers)
        benchmark::RegisterBenchmark((std::string("BM_RefitPlanSymbol/") + d.name).c_str(),
                                     BM_RefitPlanSymbol, d)
            ->Iterations(kCalls)
            ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_StretchStraightPiece", BM_StretchStraightPiece)
        ->Iterations(kCalls)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("BM_PlanLineSetters", BM_PlanLineSetters)
        ->Iterations(kCalls)
        ->Unit(benchmark::kMicrosecond);
    return 0;
}

const int g_planSymbolRuns = RegisterRuns();

}  // namespace
