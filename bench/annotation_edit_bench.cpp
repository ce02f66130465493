// Annotation editing in a drawing of 50,000 other entities: a multiple move of the size texts of
// 128 pipes (each accepted point puts every target's text beside its pipe at the point's foot),
// the widest-number width of a ten-piece joined size text (ten measurements of a leader text,
// each a temporary text in the drawing's current style) and the field template of each of its
// pieces, with a glyph width table of unequal digits kept for the whole run.
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_route_place.h"
#include "tarvo/annotation/leader_fields.h"
#include "tarvo/annotation/leader_settings.h"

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
#include "host/db/entities/text_metrics.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>

namespace {

// Times three annotation operations on one shared drawing, which MakeDrawing fills at its first
// call and then hands out again. MoveContext adds the pipes and their editing context to that
// drawing, also once, so set-up stays outside the timed loops. The move benchmark takes each
// target through foot, position and text update in turn. The other two work on the joined text and
// need only the drawing and its glyph widths.
constexpr int kOtherEntities = 50'000;

constexpr int kMovedPipes = 128;
constexpr double kPipeLength = 6000.0;

// The names must match the registered ones, including the suffix the benchmark library adds for
// Iterations(1000); changing a count there means changing the name here.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_MultipleMove/iterations:1000", 0.3),
    kx_bench::AtMostMs("BM_WidestNumberWidth/iterations:1000", 0.015),
    kx_bench::AtMostMs("BM_FieldTemplates/iterations:1000", 0.03),
};

// Ten pieces separated by commas; BM_FieldTemplates relies on that count when it runs field from 0
// to 9.
const std::wstring kJoined = L"150A,80A,65A,50A,40A,32A,25A,20A,1000A,300X200";

host::Document* MakeDrawing()
{
    static host::Document* doc = nullptr;
    if (doc != nullptr)
        return doc;
    doc = host_bench::AdoptCurrentDrawing();
    host::Database& db = doc->GetDatabase();
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    space->ReserveEntities(kOtherEntities);
    // The fixed seed gives the same layout at each run, which keeps timings comparable.
    std::mt19937 random(23);
    std::uniform_real_distribution<double> place(-200'000.0, 200'000.0);
    for (int i = 0; i < kOtherEntities; ++i) {
        const host::Point3d at(place(random), place(random), 0);
        (void)space->AppendEntity(std::make_unique<host::Line>(at, at + host::Vector3d(500, 0, 0)));
    }
    KxComn_SetScale(100.0);
    // The digits run from 0.3 for 1 to 0.7 for 4 and 7, so the width of a number depends on which
    // digits it has and not just on how many.
    host::textmetrics::SetGlyphWidths({{L'0', 0.6}, {L'1', 0.3}, {L'2', 0.6}, {L'3', 0.6},
                                       {L'4', 0.7}, {L'5', 0.6}, {L'6', 0.6}, {L'7', 0.7},
                                       {L'8', 0.6}, {L'9', 0.6}, {L'A', 0.7}, {L',', 0.2}});
    return doc;
}

// A pipe "RT-PIPE" of kind 1 along x at y whose block holds its two connection points and a
// size text on the size layer.
host::ObjectId AddPipe(host::Database& db, double y)
{
    const host::ObjectId block = host_bench::AddAnonymousBlock(db);
    if (block.IsNull())
        return {};
    {
        // The scope closes the block record before xdata is written to the same block by its id.
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        // The points are in block coordinates; with the reference inserted at (0, y) they stand at
        // (0, y) and (6000, y) in the drawing.
        for (const double at : {0.0, kPipeLength}) {
            auto point = std::make_unique<host::PointEntity>(host::Point3d(at, 0, 0));
            (void)point->SetLayer(KXCONECT_LAYER);
            (void)record->AppendEntity(std::move(point));
        }
        auto text = std::make_unique<host::Text>(host::Point3d(3000, 50, 0), L"100A", 250.0);
        (void)text->SetLayer(KXANNOSIZE_LAYER);
        (void)record->AppendEntity(std::move(text));
    }
    (void)hostutil::WriteXDataStrings(block, kKxElementApp, {L"RT-PIPE"});
    auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
    auto added =
        space->AppendEntity(std::make_unique<host::BlockReference>(host::Point3d(0, y, 0), block));
    if (!added)
        return {};
    // Model space is released before the xdata is written to the new reference through its id.
    space.Close();
    (void)hostutil::WriteXDataStrings(*added, L"KX_LINK", {L"1|P|0||"});
    (void)hostutil::WriteXDataStrings(*added, L"KX_ATTR", {L"1|RT-PIPE|1|"});
    return *added;
}

// The editing context of a multiple size move over the 128 pipes.
tarvo::annotation::AnnoModifyContext& MoveContext()
{
    // The context is kept for the whole process, so positions and texts left by one run are the
    // starting state of the next.
    static tarvo::annotation::AnnoModifyContext context;
    static bool made = false;
    if (made)
        return context;
    // Set before the work is done, so a failed set-up is not tried again; the caller then gets a
    // context without targets.
    made = true;
    host::Document* doc = MakeDrawing();
    if (doc == nullptr)
        return context;
    host::Database& db = doc->GetDatabase();
    {
        // The layers must exist before the pipes are made, because AddPipe discards the results of
        // SetLayer and would not report a missing one. The scope closes the table before then.
        auto layers = host::OpenForWrite<host::LayerTable>(db.LayerTableId());
        for (const std::wstring& name : {KXANNOSIZE_LAYER, KXCONECT_LAYER})
            if (!layers->Has(name))
                (void)layers->Add(std::make_unique<host::LayerRecord>(name));
    }
    context.mode = 1;
    for (int i = 0; i < kMovedPipes; ++i) {
        // The pipes lie 600 apart, from y = 0 to y = 127 * 600 = 76200.
        const host::ObjectId pipe = AddPipe(db, 600.0 * i);
        // The first pipe also serves as the part being edited; all of them, this one included,
        // become targets.
        if (i == 0) {
            context.partId = pipe;
            context.routeKind = 1;
        }
        (void)AddAnnoTarget(context, pipe);
    }
    return context;
}

void BM_MultipleMove(benchmark::State& state)
{
    tarvo::annotation::AnnoModifyContext& context = MoveContext();
    // AddPipe and AddAnnoTarget failures are ignored during set-up, so this count is what catches
    // them; with fewer targets the timing would look too good.
    if (context.targets.size() != static_cast<std::size_t>(kMovedPipes)) {
        state.SkipWithError("no pipes");
        return;
    }
    double x = 100.0;
    for (auto _ : state) {
        // Steps of 5 from 100 reach 5100 after 1000 iterations, short of the turn back past 5800,
        // so each iteration has a new point.
        x = x > kPipeLength - 200 ? 100.0 : x + 5.0;
        const host::Point3d accepted(x, 300.0, 0);
        for (std::size_t i = 0; i < context.targets.size(); ++i) {
            host::Point3d first, second, foot;
            // The foot and the two axis ends found here feed the position calculation.
            // UpdateTargetText gets only the context and the index, so positions[i] has to be
            // filled before it runs.
            if (!FootOnAxis(context.targets[i], accepted, foot, &first, &second))
                continue;
            (void)CalcAnnoPosition(context, i, context.positions[i], foot, first, second);
            benchmark::DoNotOptimize(UpdateTargetText(context, i));
        }
    }
}
BENCHMARK(BM_MultipleMove)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_WidestNumberWidth(benchmark::State& state)
{
    // The drawing is requested here too, so this benchmark also works when it is run alone or
    // first.
    if (MakeDrawing() == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    for (auto _ : state) {
        double width = 0;
        const int result = GetWidestNumberWidth(1, 1.0, kJoined, 2.5, 2.0, 100.0, width);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(width);
    }
}
BENCHMARK(BM_WidestNumberWidth)->Iterations(1000)->Unit(benchmark::kMillisecond);

void BM_FieldTemplates(benchmark::State& state)
{
    if (MakeDrawing() == nullptr) {
        state.SkipWithError("no drawing");
        return;
    }
    // Built once outside the loop and never appended to the drawing.
    const host::Text joined(host::Point3d(0, 0, 0), kJoined, 250.0);
    // One iteration covers all ten fields, so the 0.03 target allows about 0.003 ms for each
    // template.
    for (auto _ : state)
        for (int field = 0; field < 10; ++field)
            benchmark::DoNotOptimize(GetWidestSizeTemplate({}, 250.0, 0.8, &joined, field));
}
BENCHMARK(BM_FieldTemplates)->Iterations(1000)->Unit(benchmark::kMillisecond);

}  // namespace
