// The redraw of one route piece after an edit: a single-line pipe piece with ten notes and four
// hidden-line gaps, two of whose covers still cross it, taken into its snapshot and redrawn from
// it (notes back, gaps cut again, the hiding against the crossing pieces redone through the
// drawing's overlap query). The route network search over one long run of a large route group,
// picked in its middle, at three run lengths. The model of a route-piece edit picked mid-run on
// a zig-zag run and on a straight run with couplings, and one drag sample over 10 and 2,000
// previews. The accept of an edit: the piece between two elbows moved with the piece at the far
// elbow stretched, and a straight run of 20 pieces moved whole, each crossing two routes that cut
// gaps into it. The height and the size change of a pipe run of 501 parts as the user makes them:
// the pick, the value dialog's answer, the engine and the redraw of every part.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/routeedit/rework/root_edit_value_dialog.h"
#include "tarvo/routeedit/rework/route_height_rework.h"
#include "tarvo/routeedit/rework/route_network_search.h"
#include "tarvo/routeedit/rework/route_size_change.h"

#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/routeedit/edit/edit_collection.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/routeedit/edit/route_edit_accept.h"
#include "tarvo/duct/core/route_edit_state.h"
#include "tarvo/common/routines/shared_routines.h"

#include "hostutil/drag/drag.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace {

// The layers and the hidden-line linetype a piece redraw writes to.
void AddPieceRedrawLayers(host::Database& db)
{
    for (const std::wstring& layer :
         {std::wstring(L"PIPE"), KXCONECT_LAYER, KXLENGTH_LAYER, KXANNOSIZE_LAYER,
          KXHIDEMARK_LAYER, std::wstring(L"_KX_細線"), std::wstring(L"_KX_HIDE")})
        (void)host::FindOrAddLayer(db, layer);
    auto table = host::OpenForWrite<host::LinetypeTable>(db.LinetypeTableId());
    (void)table->Add(std::make_unique<host::LinetypeRecord>(L"HIDE-DOTX1"));
}

const kx_bench::Targets kRouteEditTargets{
    kx_bench::AtMostMs("BM_RedrawPieceWith10Notes4Gaps2Crossings", 1.9),
    kx_bench::AtMostMs("BM_SearchRouteAlongTheWholeRun/5000", 150.0),
    kx_bench::AtMostMs("BM_BuildEditModelMidZigZagRun/5000", 0.15),
    kx_bench::AtMostMs("BM_BuildEditModelMidStraightRunWithCouplings/2500", 150.0),
    kx_bench::AtMostMs("BM_DragSampleWithPreviews/10", 0.004),
    kx_bench::AtMostMs("BM_DragSampleWithPreviews/2000", 0.8),
    kx_bench::AtMostMs("BM_AcceptTwoPiecesTwoFittings", 0.25),
    kx_bench::AtMostMs("BM_AcceptTwentyPiecesCrossingTwoRoutesWithGaps", 4.0),
    kx_bench::AtMostMs("BM_HeightChangeOfPipeRun501Parts", 100.0),
    kx_bench::AtMostMs("BM_SizeChangeOfPipeRun501Parts50To65", 700.0),
};

constexpr double kPieceLength = 10000.0;

// A single-line pipe piece "RT-P" from a to b at level: its line on PIPE, its connection and
// length points, its KX_LINK and KX_ATTR records; notes texts on the size layer at those x.
host::ObjectId BenchPipePiece(host::Database& db, const host::Point3d& a, const host::Point3d& b,
                              const wchar_t* level, const std::vector<double>& notes = {})
{
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    }
    const host::Vector3d toBlock = host::Point3d(0, 0, 0) - a;
    {
        auto record = host::OpenForWrite<host::BlockRecord>(block);
        auto line = std::make_unique<host::Line>(a + toBlock, b + toBlock);
        (void)line->SetLayer(L"PIPE");
        (void)record->AppendEntity(std::move(line));
        for (const std::wstring& layer : {KXCONECT_LAYER, KXLENGTH_LAYER})
            for (const host::Point3d& p : {a, b}) {
                auto point = std::make_unique<host::PointEntity>(p + toBlock);
                (void)point->SetLayer(layer);
                (void)record->AppendEntity(std::move(point));
            }
        for (const double x : notes) {
            auto text = std::make_unique<host::Text>(host::Point3d(x, 100, 0), L"50A", 100);
            (void)text->SetLayer(KXANNOSIZE_LAYER);
            (void)record->AppendEntity(std::move(text));
        }
    }
    (void)hostutil::WriteXDataStrings(block, kKxElementApp, {L"RT-P"});
    auto reference = std::make_unique<host::BlockReference>(a, block);
    (void)reference->SetLayer(L"PIPE");
    host::ObjectId id;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(db.ModelSpaceId());
        id = *space->AppendEntity(std::move(reference));
    }
    (void)hostutil::WriteXDataStrings(id, L"KX_LINK", {L"1|0|0|0|01|0"});
    (void)hostutil::WriteXDataStrings(
        id, L"KX_ATTR", {L"PART", std::wstring(L"S401|") + level + L"|", L"PMSK|1|"});
    return id;
}

void BM_RedrawPieceWith10Notes4Gaps2Crossings(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("routeedit_bench");
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    KxComn_SetScale(1.0);
    AddPieceRedrawLayers(db);
    tarvo::Settings().hideWidth1 = 50;
    tarvo::Settings().hideWidth2 = 100;
    tarvo::Settings().autoHideLinetype = L"HIDE-DOTX1";

    std::vector<double> notes;
    for (int i = 0; i < 10; ++i)
        notes.push_back(500.0 + 900.0 * i);
    const host::ObjectId piece =
        BenchPipePiece(db, {0, 0, 0}, {kPieceLength, 0, 0}, L"2500", notes);
    // Four covers cut their gaps; two of them go again, their gaps stay.
    std::vector<host::ObjectId> covers;
    for (const double x : {1000.0, 3500.0, 6000.0, 8500.0}) {
        covers.push_back(BenchPipePiece(db, {x, -500, 0}, {x, 500, 0}, L"2800"));
        if (KxceComn_HideUnderObject(covers.back(), piece, nullptr, false) != 0)
            state.SkipWithError("the hidden-line cut failed");
    }
    for (std::size_t i = 2; i < covers.size(); ++i)
        if (auto cover = host::OpenForWrite<host::BlockReference>(covers[i]))
            (void)cover->Erase();

    for (auto _ : state) {
        tarvo::routeedit::RoutePieceSnapshot snapshot;
        if (CollectRouteRun(piece, snapshot, nullptr) != 0 || snapshot.gapPoints.size() != 16 ||
            snapshot.copies.size() != notes.size()) {
            state.SkipWithError("the snapshot does not hold the ten notes and four gaps");
            break;
        }
        RedrawRoutePartBetween(piece, {0, 0, 0}, {kPieceLength, 0, 0}, snapshot.origin,
                               snapshot.copies, snapshot.linePoints, snapshot.gapPoints, nullptr,
                               nullptr, nullptr, nullptr);
    }
    host::SetWorkingDatabase(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_RedrawPieceWith10Notes4Gaps2Crossings)->Unit(benchmark::kMillisecond);

// A pipe run of members parts in one route group: pieces 100 long turning left and right at
// elbows like a staircase, so that no two parts but neighbours touch.
struct StaircaseRun {
    kxcomn_test::RouteDrawingBuilder builder;
    host::ObjectIdList parts;

    explicit StaircaseRun(int members)
    {
        tarvo::ResetProcessState();
        host::Point3d at{0, 0, 0};
        bool east = true;
        for (int i = 0; i < members; ++i) {
            const host::Point3d end = east ? host::Point3d{at.x + 100, at.y, 0}
                                           : host::Point3d{at.x, at.y + 100, 0};
            if (i % 2 == 0) {
                parts.push_back(builder.Piece(L"RT-P", at, end, 1, {{L"S401", L"1000"}}));
            } else {
                parts.push_back(builder.PartAt(L"RBL-E", at, {at, end}, 1, {{L"S401", L"1000"}}));
                east = !east;
            }
            at = end;
        }
        (void)builder.Group(L"*", parts);
    }
};

void BM_SearchRouteAlongTheWholeRun(benchmark::State& state)
{
    const int members = static_cast<int>(state.range(0));
    StaircaseRun run(members);
    // A piece near the middle, picked near its start.
    const std::size_t middle = (run.parts.size() / 2) & ~std::size_t{1};
    host::Point3d pick;
    {
        auto piece = host::OpenForRead<host::BlockReference>(run.parts[middle]);
        pick = piece ? piece->Position() : host::Point3d{};
    }
    host::ObjectIdList main, sub;
    for (auto _ : state) {
        if (RouteEdit_SearchRoute(1, 0, 1, run.parts[middle], {}, pick, 0, main, sub, 0, 0) != 0 ||
            main.size() != run.parts.size()) {
            state.SkipWithError("the search does not give the whole run");
            break;
        }
    }
    state.SetComplexityN(members);
    tarvo::ResetProcessState();
}
BENCHMARK(BM_SearchRouteAlongTheWholeRun)
    ->Arg(1250)
    ->Arg(2500)
    ->Arg(5000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// A straight pipe run of pieces 100 long joined by in-line couplings 10 long, in one group.
struct CoupledRun {
    kxcomn_test::RouteDrawingBuilder builder;
    host::ObjectIdList pieces;
    host::ObjectId group;

    explicit CoupledRun(int pieceCount)
    {
        tarvo::ResetProcessState();
        host::ObjectIdList members;
        double x = 0;
        for (int i = 0; i < pieceCount; ++i) {
            if (i > 0) {
                members.push_back(builder.PartAt(L"RBRD-C", {x + 5, 0, 0},
                                                 {{x, 0, 0}, {x + 10, 0, 0}}, 1));
                x += 10;
            }
            pieces.push_back(builder.Piece(L"RT-P", {x, 0, 0}, {x + 100, 0, 0}, 1));
            members.push_back(pieces.back());
            x += 100;
        }
        group = builder.Group(L"*", members);
    }
};

// Builds the model of a route-piece edit of piece and throws it away again.
bool BuildAndDropEditModel(host::ObjectId group, host::ObjectId piece)
{
    CDrag drag;
    tarvo::routeedit::RouteEditModel model;
    tarvo::routeedit::RouteEditMotion motion{};
    const int result =
        tarvo::routeedit::BuildRouteEditModel(1, group, piece, 1, drag, model, motion);
    drag.RemoveAll(1);
    (void)tarvo::routeedit::ReleaseEditRecords(&model);
    return result == 0;
}

void BM_BuildEditModelMidZigZagRun(benchmark::State& state)
{
    StaircaseRun run(static_cast<int>(state.range(0)));
    const std::size_t middle = (run.parts.size() / 2) & ~std::size_t{1};
    host::ObjectId group;
    {
        host::ObjectIdList groups;
        (void)KxceComn_GetObjectGroups(run.parts[middle], groups, false);
        group = groups.empty() ? host::ObjectId() : groups.front();
    }
    for (auto _ : state) {
        if (!BuildAndDropEditModel(group, run.parts[middle])) {
            state.SkipWithError("the edit is refused");
            break;
        }
    }
    tarvo::routeedit::ResetRouteEditState();
    tarvo::ResetProcessState();
}
BENCHMARK(BM_BuildEditModelMidZigZagRun)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_BuildEditModelMidStraightRunWithCouplings(benchmark::State& state)
{
    CoupledRun run(static_cast<int>(state.range(0)));
    const host::ObjectId middle = run.pieces[run.pieces.size() / 2];
    for (auto _ : state) {
        if (!BuildAndDropEditModel(run.group, middle)) {
            state.SkipWithError("the edit is refused");
            break;
        }
    }
    tarvo::routeedit::ResetRouteEditState();
    tarvo::ResetProcessState();
}
BENCHMARK(BM_BuildEditModelMidStraightRunWithCouplings)->Arg(2500)->Unit(benchmark::kMillisecond);

// One cursor sample of an edit whose model shows the given number of previews: a straight run
// with couplings, every piece and coupling moving with the cursor.
void BM_DragSampleWithPreviews(benchmark::State& state)
{
    const int previews = static_cast<int>(state.range(0));
    CoupledRun run((previews + 1) / 2);
    CDrag drag;
    tarvo::routeedit::RouteEditModel model;
    tarvo::routeedit::RouteEditMotion motion{};
    if (tarvo::routeedit::BuildRouteEditModel(1, run.group, run.pieces.front(), 1, drag, model,
                                              motion) != 0) {
        state.SkipWithError("the edit is refused");
        return;
    }
    dragdata& data = drag.Data();
    data.drag = &drag;
    data.userData = &model;
    double y = 0;
    for (auto _ : state) {
        y = y > 500 ? 0 : y + 7;
        data.point = {50, y, 0};
        tarvo::routeedit::RouteEdit_OnDragMove(&data);
    }
    state.counters["previews"] = drag.Length();
    drag.RemoveAll(1);
    (void)tarvo::routeedit::ReleaseEditRecords(&model);
    tarvo::routeedit::ResetRouteEditState();
    tarvo::ResetProcessState();
}
BENCHMARK(BM_DragSampleWithPreviews)->Arg(10)->Arg(2000)->Unit(benchmark::kMillisecond);

// One edit ready to be accepted: its drawing, the model of the edit of the moving piece and the
// drag after one sample at the cursor.
struct AcceptScene {
    host::Database db = host::Database::CreateDefault();
    CDrag drag;
    tarvo::routeedit::RouteEditModel model;
    bool ready = false;

    AcceptScene() { host::SetWorkingDatabase(&db); }
    ~AcceptScene()
    {
        drag.RemoveAll(1);
        (void)tarvo::routeedit::ReleaseEditRecords(&model);
        tarvo::routeedit::ResetRouteEditState();
        host::SetWorkingDatabase(nullptr);
    }
    AcceptScene(const AcceptScene&) = delete;
    AcceptScene& operator=(const AcceptScene&) = delete;

    void Sample(host::ObjectId group, host::ObjectId piece, const host::Point3d& base,
                const host::Point3d& cursor)
    {
        tarvo::routeedit::RouteEditState& state = tarvo::routeedit::RouteEditStateValue();
        state.basePoint = base;
        state.pickedRouteKind = 1;
        state.pickedParts = {piece};
        tarvo::routeedit::RouteEditMotion motion{};
        if (tarvo::routeedit::BuildRouteEditModel(1, group, piece, 1, drag, model, motion) != 0)
            return;
        dragdata& data = drag.Data();
        data.drag = &drag;
        data.userData = &model;
        data.point = cursor;
        tarvo::routeedit::RouteEdit_OnDragMove(&data);
        ready = true;
    }
    // The accept as the drag calls it; true when the drag would end.
    bool Accept() { return tarvo::routeedit::RouteEdit_OnDragAccept(&drag.Data()) == 0; }

    // The accept alone timed: false, with the benchmark skipped, when the edit was refused;
    // ended tells whether the accept ended the drag.
    bool TimedAccept(benchmark::State& state, bool& ended)
    {
        if (!ready) {
            state.SkipWithError("the edit is refused");
            return false;
        }
        state.ResumeTiming();
        ended = Accept();
        state.PauseTiming();
        return true;
    }
};

// The piece P between elbows E1 at the origin and E2 at (1000, 0) moved up 300, with the piece F
// going up from E2 stretched.
void BM_AcceptTwoPiecesTwoFittings(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("routeedit_accept_bench");
    tarvo::ResetProcessState();
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<AcceptScene>();
        host::ObjectId piece, group;
        {
            kxcomn_test::RouteDrawingBuilder builder(scene->db);
            const host::ObjectId e1 = builder.PartAt(L"RBL-E", {0, 0, 0}, {{0, 50, 0}, {50, 0, 0}}, 1);
            piece = builder.Piece(L"RT-P", {50, 0, 0}, {950, 0, 0}, 1, {{L"S304", L"900"}});
            const host::ObjectId e2 =
                builder.PartAt(L"RBL-E", {1000, 0, 0}, {{950, 0, 0}, {1000, 50, 0}}, 1);
            const host::ObjectId far =
                builder.Piece(L"RT-P", {1000, 50, 0}, {1000, 1000, 0}, 1, {{L"S304", L"950"}});
            group = builder.Group(L"*", {e1, piece, e2, far});
        }
        scene->Sample(group, piece, {500, 0, 0}, {500, 300, 0});
        bool ended = false;
        if (!scene->TimedAccept(state, ended))
            break;
        const host::Point3d at = tarvo::InsertionPointOf(piece);
        if (!ended || std::abs(at.y - 300.0) > 1e-6) {
            const std::string where = std::to_string(at.x) + ", " + std::to_string(at.y);
            state.SkipWithError(("the accept left the piece at " + where).c_str());
            break;
        }
        scene.reset();
        state.ResumeTiming();
    }
    tarvo::ResetProcessState();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_AcceptTwoPiecesTwoFittings)->Unit(benchmark::kMillisecond);

// The lines on PIPE in the piece's block: one more than its gaps.
std::size_t PipeLineCount(host::ObjectId piece)
{
    std::size_t lines = 0;
    auto reference = host::OpenForRead<host::BlockReference>(piece);
    if (!reference)
        return 0;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return 0;
    for (const host::ObjectId id : block->EntityIds())
        if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == L"PIPE")
            ++lines;
    return lines;
}

// A straight pipe run of 20 pieces 1000 long joined by couplings 10 long, each piece crossed by
// two higher pipes that cut their gaps into it, moved up 200 with the cursor and accepted.
void BM_AcceptTwentyPiecesCrossingTwoRoutesWithGaps(benchmark::State& state)
{
    const std::filesystem::path root = kx_bench::MakeSettingsRoot("routeedit_accept_gaps_bench");
    tarvo::ResetProcessState();
    tarvo::Settings().hideWidth1 = 50;
    tarvo::Settings().hideWidth2 = 100;
    tarvo::Settings().autoHideLinetype = L"HIDE-DOTX1";
    constexpr int kPieces = 20;
    std::size_t rebuilt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<AcceptScene>();
        host::Database& db = scene->db;
        KxComn_SetScale(1.0);
        AddPieceRedrawLayers(db);
        host::ObjectIdList pieces, members;
        {
            kxcomn_test::RouteDrawingBuilder builder(db);
            double x = 0;
            for (int i = 0; i < kPieces; ++i) {
                if (i > 0) {
                    members.push_back(
                        builder.PartAt(L"RBRD-C", {x + 5, 0, 0}, {{x, 0, 0}, {x + 10, 0, 0}}, 1));
                    x += 10;
                }
                pieces.push_back(BenchPipePiece(db, {x, 0, 0}, {x + 1000, 0, 0}, L"2500"));
                members.push_back(pieces.back());
                for (const double at : {x + 300, x + 700}) {
                    const host::ObjectId cover =
                        BenchPipePiece(db, {at, -500, 0}, {at, 500, 0}, L"2800");
                    if (KxceComn_HideUnderObject(cover, pieces.back(), nullptr, false) != 0)
                        state.SkipWithError("the hidden-line cut failed");
                }
                x += 1000;
            }
            const host::ObjectId group = builder.Group(L"*", members);
            scene->Sample(group, pieces.front(), {500, 0, 0}, {500, 200, 0});
        }
        bool ended = false;
        if (!scene->TimedAccept(state, ended))
            break;
        rebuilt = 0;
        for (const host::ObjectId piece : pieces)
            if (tarvo::InsertionPointOf(piece).y > 199.0 && PipeLineCount(piece) >= 3)
                ++rebuilt;
        if (!ended || rebuilt != pieces.size()) {
            state.SkipWithError("the accept did not move every piece with its two gaps");
            break;
        }
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(rebuilt);
    tarvo::ResetProcessState();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_AcceptTwentyPiecesCrossingTwoRoutesWithGaps)->Unit(benchmark::kMillisecond);

namespace value = tarvo::routeedit::root_edit_value;

constexpr int kReworkRunParts = 501;           // 251 pieces and 250 elbows: a piece at either end
constexpr double kReworkPieceLength = 2500.0;  // between the elbows' ports
constexpr double kReworkElbowLeg = 250.0;      // an elbow's port from its corner

// The records the pipe palette gives the parts of a 給水 run of 50A SGP at 2500: the double-line
// pieces, and the programmed elbows with their drawing's values on the block definition.
const wchar_t kReworkPieceLink[] = L"1|給水|鋼管|KX01|SGP|CONTINUOUS|25|CONTINUOUS|30|1|";
const wchar_t kReworkElbowLink[] = L"1|給水|鋼管|KX01|SGP|01|CONTINUOUS|25|CONTINUOUS|30|1|";

host::StringList ReworkPieceRows(double length)
{
    return {L"11|鋼管|1.00|",
            L"S501|KX01|0|0|1|1|",
            L"S330|SGP|0|0|2|1|",
            L"SCO.|0|0|0|3|1|",
            L"SJT.|1|0|0|4|1|",
            L"S401|2500|0|0|5|1|",
            L"S120|50|0|0|6|1|",
            L"S304|" + std::to_wstring(std::lround(length)) + L"|0|0|7|1|",
            L"S040|SGP|0|0|8|1|",
            L"S014|30|0|0|9|1|",
            L"S013|Continuous|0|0|10|1|",
            L"SSP1|50|0|0|11|1|",
            L"$P01|100|6|0|99|0|",
            L"$P02|1|6|0|99|0|",
            L"$P03|鋼管.csv|6|0|99|0|",
            L"$P04|0.00|6|0|99|0|",
            L"$P40|60.5|6|0|99|0|",
            L"$P41|50|6|0|99|0|",
            L"$P±|1|6|0|99|0|",
            L"$TCB|COP|6|0|99|0|"};
}

const host::StringList kReworkElbowRows{
    L"7|配管部品/ねじ込み|1.00|", L"SSNM|単線/L|1|0|1|0|", L"SDNM|複線/L|1|0|2|0|",
    L"S401|2500|6|1|3|0|",        L"S120|50x50|1|1|4|0|",  L"SSP1|50x50|1|1|5|0|",
    L"S040|SGP|1|1|6|0|",         L"SSCL|/2|1|1|7|0|",     L"$P01|100|6|0|99|0|",
    L"$P02|1|6|0|99|0|",          L"$P03|L.csv|6|0|99|0|", L"$P±|1|6|0|99|0|",
    L"$TCB|COP|6|0|99|0|",        L"PROG|1|6|0|99|0|"};

const host::StringList kReworkElbowDrawing{
    L"D1:60.500000",  L"D2:60.500000", L"L1:0",          L"L2:0",   L"B:0",
    L"R2:250.000000", L"A2:90.000000", L"複線PG:LJD420", L"VsNo:2", L"材質:0"};

const wchar_t kReworkSizeNotes[] = L"_KX_経路サイズ";
const wchar_t kReworkHeightNotes[] = L"_KX_高さ";

// A 50A SGP pipe run of 501 parts at 2500 in one route group, drawn into a document of its own
// with the palette's records: pieces 3000 long from corner to corner, with their size and height
// notes, turning left and right at elbows like a staircase, beginning and ending with a piece.
// Picks lie in the middle of a piece.
struct ReworkRunScene {
    host::Document* document = nullptr;
    host::ObjectIdList parts;
    std::vector<host::Point3d> pieceMiddles;

    ReworkRunScene()
    {
        document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        if (document == nullptr)
            return;
        host::Database& db = document->GetDatabase();
        host::SetWorkingDatabase(&db);
        for (const wchar_t* layer : {kReworkSizeNotes, kReworkHeightNotes})
            (void)host::FindOrAddLayer(db, layer);
        kxcomn_test::RouteDrawingBuilder builder(db);
        host::Point3d at{0, 0, 0};  // where the next piece starts
        bool east = true;
        for (int i = 0; i < kReworkRunParts; ++i) {
            if (i % 2 == 0) {
                parts.push_back(Piece(builder, at, east, i > 0, i + 1 < kReworkRunParts));
                at = at + Along(east) * kReworkPieceLength;
                continue;
            }
            parts.push_back(Elbow(builder, at + Along(east) * kReworkElbowLeg, east));
            at = at + Along(east) * kReworkElbowLeg + Along(!east) * kReworkElbowLeg;
            east = !east;
        }
        (void)builder.Group(L"*", parts);
    }
    ~ReworkRunScene()
    {
        host::InputQueue::Get().Clear();
        host::SetWorkingDatabase(nullptr);
        host::DocumentManager::Get().CloseAll();
    }
    ReworkRunScene(const ReworkRunScene&) = delete;
    ReworkRunScene& operator=(const ReworkRunScene&) = delete;

    static host::Vector3d Along(bool east)
    {
        return east ? host::Vector3d{1, 0, 0} : host::Vector3d{0, 1, 0};
    }

    // A piece from start along x or y, drawn as the pipe engines draw pieces: an unturned block
    // from its first connection point. Its length marks reach the corners of the elbows at its
    // ends, where it has them.
    host::ObjectId Piece(kxcomn_test::RouteDrawingBuilder& builder, const host::Point3d& start,
                         bool east, bool elbowBefore, bool elbowAfter)
    {
        const double before = elbowBefore ? kReworkElbowLeg : 0.0;
        const double after = elbowAfter ? kReworkElbowLeg : 0.0;
        const host::Vector3d along = Along(east);
        const host::Vector3d across = Along(!east) * (east ? 1.0 : -1.0);
        const host::Point3d origin{0, 0, 0};
        kxcomn_test::PartSpec spec;
        spec.name = L"RTM-P";
        spec.at = start;
        spec.connectMarks = {origin, origin + along * kReworkPieceLength};
        spec.lengthMarks = {origin - along * before, origin + along * (kReworkPieceLength + after)};
        spec.codeLayerLines = {{L"_KX_中心線", origin + along * kReworkPieceLength}};
        spec.texts = {
            {kReworkSizeNotes, origin + along * (kReworkPieceLength / 2) + across * 100, L"50A"},
            {kReworkHeightNotes, origin + along * (kReworkPieceLength / 2) - across * 200,
             L"FL+2500"}};
        spec.linkRecord = kReworkPieceLink;
        const host::ObjectId piece = builder.Place(spec);
        (void)hostutil::WriteXDataStrings(piece, L"KX_ATTR",
                                          ReworkPieceRows(before + kReworkPieceLength + after));
        pieceMiddles.push_back(start + Along(east) * (kReworkPieceLength / 2));
        return piece;
    }

    // An elbow at the corner turning from along x to along y, or back.
    static host::ObjectId Elbow(kxcomn_test::RouteDrawingBuilder& builder,
                                const host::Point3d& corner, bool fromEast)
    {
        kxcomn_test::PartSpec spec;
        spec.name = L"RBL9-E";
        spec.at = corner;
        spec.rotationDeg = fromEast ? 0 : 90;
        spec.connectMarks = {{-kReworkElbowLeg, 0, 0},
                             {0, fromEast ? kReworkElbowLeg : -kReworkElbowLeg, 0}};
        spec.linkRecord = kReworkElbowLink;
        const host::ObjectId elbow = builder.Place(spec);
        (void)hostutil::WriteXDataStrings(elbow, L"KX_ATTR", kReworkElbowRows);
        if (auto reference = host::OpenForRead<host::BlockReference>(elbow)) {
            const host::ObjectId definition = reference->BlockRecordId();
            reference.Close();
            (void)hostutil::WriteXDataStrings(definition, L"KX_PROG_PARTS", kReworkElbowDrawing);
        }
        return elbow;
    }

    // A pick at the point, then the value dialog's answers in turn and its button; with a range,
    // the second pick after the dialog.
    static void QueueAnswers(const host::Point3d& pick,
                             const std::vector<std::pair<int, std::wstring>>& entries,
                             int button = value::kOk,
                             const std::optional<host::Point3d>& second = std::nullopt)
    {
        host::InputQueue& queue = host::InputQueue::Get();
        queue.Push(host::PickAtPoint{pick, 1.0});
        for (const auto& [control, text] : entries)
            queue.Push(host::UiAction{
                .windowId = value::kTemplateId,
                .controlId = control,
                .verb = control == value::kSizeList ? host::UiVerb::Select : host::UiVerb::Set,
                .value = text});
        queue.Push(host::UiAction{
            .windowId = value::kTemplateId, .controlId = button, .verb = host::UiVerb::Click});
        if (second)
            queue.Push(host::PickAtPoint{*second, 1.0});
    }

    // Whether the part's block holds the note on the layer.
    static bool ShowsNote(host::ObjectId part, const wchar_t* layer, const wchar_t* note)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return false;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return false;
        for (const host::ObjectId id : block->EntityIds())
            if (auto text = host::OpenForRead<host::Text>(id);
                text && text->Layer() == layer && text->TextString() == note)
                return true;
        return false;
    }

    // The pieces of the run whose blocks show the note on the layer.
    std::size_t PiecesShowing(const wchar_t* layer, const wchar_t* note) const
    {
        std::size_t showing = 0;
        for (std::size_t i = 0; i < parts.size(); i += 2)
            showing += ShowsNote(parts[i], layer, note) ? 1 : 0;
        return showing;
    }

    // The route pieces in the drawing whose block holds the note on the layer: a size change
    // draws a piece again as a new part where the redrawn fitting's port moved, so the pieces
    // of the run are counted as the drawing holds them, not by the ids they were drawn with.
    std::size_t DrawnPiecesShowing(const wchar_t* layer, const wchar_t* note) const
    {
        std::size_t showing = 0;
        auto space = host::OpenForRead<host::BlockRecord>(document->GetDatabase().ModelSpaceId());
        if (!space)
            return 0;
        for (const host::ObjectId id : space->EntityIds()) {
            std::array<wchar_t, 256> name{};
            if (KxComn_GetIDByBlockName(id, name.data()) == 0 &&
                std::wstring_view(name.data()).starts_with(L"RTM") && ShowsNote(id, layer, note))
                ++showing;
        }
        return showing;
    }

    // The parts of the run holding at least one of the attributes (id, text).
    std::size_t PartsHolding(
        std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> wanted) const
    {
        CAttributeData attributes;
        return static_cast<std::size_t>(
            std::count_if(parts.begin(), parts.end(), [&](host::ObjectId part) {
                return std::any_of(wanted.begin(), wanted.end(), [&](const auto& attribute) {
                    return attributes.GetValueAttID(part, attribute.first) == attribute.second;
                });
            }));
    }
};

// One change per iteration on a freshly drawn run (drawing and checks not timed): queue gives
// the picks and the dialog's answers, command runs on them, and check tells what the changed run
// lacks (empty when it is whole); every answer must have been taken.
template <typename Queue, typename Command, typename Check>
void RunReworkIterations(benchmark::State& state, const char* rootName, Queue queue,
                         Command command, Check check)
{
    tarvo::ResetProcessState();
    const std::filesystem::path root = kx_bench::MakeSettingsRoot(
        rootName, L"経路部品索引=C:\\kx\\Parts\\経路部品\\配管部品\r\n");
    // The value dialog's pipe sizes and the elbows' new drawings come from the sample tables.
    kx_bench::CopySampleFolders(root, std::filesystem::path(KX_BENCH_SOURCE_ROOT) / "data",
                                {"System/材質", "Parts/経路部品/配管部品"});
    KxComn_SetScale(1.0);
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<ReworkRunScene>();
        if (scene->document == nullptr) {
            state.SkipWithError("no drawing");
            break;
        }
        host::Transcript::Get().Clear();
        queue(*scene);
        state.ResumeTiming();
        command();
        state.PauseTiming();
        std::string lacks = check(*scene);
        if (lacks.empty() && !host::InputQueue::Get().IsEmpty())
            lacks = "answers left unread";
        if (!lacks.empty()) {
            const std::string said = host::ToUtf8(host::Transcript::Get().Text());
            state.SkipWithError(
                ("the run was not changed whole: " + lacks + "; " + said.substr(0, 300)).c_str());
            break;
        }
        scene.reset();
        state.ResumeTiming();
    }
    state.counters["parts"] = kReworkRunParts;
    tarvo::ResetProcessState();
    std::filesystem::remove_all(root);
}

// What a count of the run's parts or pieces lacks against the count wanted; empty when none.
std::string Lacking(const char* what, std::size_t counted, std::size_t wanted)
{
    return counted == wanted
               ? std::string()
               : std::to_string(counted) + " of " + std::to_string(wanted) + " " + what;
}

// KX_REJOB2 with 区間指定 from the first piece to the last: the whole run from 2500 to 2800, each
// piece's height note redrawn.
void BM_HeightChangeOfPipeRun501Parts(benchmark::State& state)
{
    RunReworkIterations(
        state, "routeedit_height_bench",
        [](const ReworkRunScene& scene) {
            ReworkRunScene::QueueAnswers(scene.pieceMiddles.front(),
                                         {{value::kHeightEdit, L"2800"}}, value::kRange,
                                         scene.pieceMiddles.back());
        },
        &RouteEdit_ChangeHeight,
        [](const ReworkRunScene& scene) {
            return Lacking("parts at 2800", scene.PartsHolding({{L"S401", L"2800"}}),
                           scene.parts.size()) +
                   Lacking("pieces noted FL+2800",
                           scene.PiecesShowing(kReworkHeightNotes, L"FL+2800"),
                           scene.pieceMiddles.size());
        });
}
BENCHMARK(BM_HeightChangeOfPipeRun501Parts)->Unit(benchmark::kMillisecond);

// KX_REJOB3 picked on the middle piece: the whole run from 50 to 65, its pieces (S120 and the
// size note, on every piece the drawing then holds) and its elbows (port sizes).
void BM_SizeChangeOfPipeRun501Parts50To65(benchmark::State& state)
{
    RunReworkIterations(
        state, "routeedit_size_bench",
        [](const ReworkRunScene& scene) {
            ReworkRunScene::QueueAnswers(scene.pieceMiddles[scene.pieceMiddles.size() / 2],
                                         {{value::kSizeList, L"65"}});
        },
        &RouteEdit_ChangeSize,
        [](const ReworkRunScene& scene) {
            return Lacking("parts at 65",
                           scene.PartsHolding({{L"S120", L"65"}, {L"SSP1", L"65x65"}}),
                           scene.parts.size()) +
                   Lacking("pieces noted 65A", scene.DrawnPiecesShowing(kReworkSizeNotes, L"65A"),
                           scene.pieceMiddles.size());
        });
}
BENCHMARK(BM_SizeChangeOfPipeRun501Parts50To65)->Unit(benchmark::kMillisecond);

}  // namespace
