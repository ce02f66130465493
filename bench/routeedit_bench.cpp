// The redraw of one route piece after an edit: a single-line pipe piece with ten notes and four
// hidden-line gaps, two of whose covers still cross it, taken into its snapshot and redrawn from
// it (notes back, gaps cut again, the hiding against the crossing pieces redone through the
// drawing's overlap query). The route network search over one long run of a large route group,
// picked in its middle, at three run lengths. The model of a route-piece edit picked mid-run on
// a zig-zag run and on a straight run with couplings, and one drag sample over 10 and 2,000
// previews. The accept of an edit: the piece between two elbows moved with the piece at the far
// elbow stretched, and a straight run of 20 pieces moved whole, each crossing two routes that cut
// gaps into it.
#include "bench_targets.h"
#include "tarvo_bench_root.h"

#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/app/shared/part_reads.h"
#include "tarvo/routeedit/rework/route_network_search.h"

#include "tarvo/app/hide/hide_cutting.h"
#include "tarvo/app/plugin_settings.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"
#include "tarvo/routeedit/edit/edit_collection.h"
#include "tarvo/routeedit/edit/route_edit_drag.h"
#include "tarvo/routeedit/edit/route_edit_model.h"
#include "tarvo/routeedit/edit/route_edit_model_build.h"
#include "tarvo/routeedit/edit/route_edit_accept.h"
#include "tarvo/routeedit/edit/route_edit_state.h"
#include "tarvo/app/shared_routines.h"

#include "hostutil/drag/drag.h"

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
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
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
    kx_bench::AtMostMs("BM_RedrawPieceWith10Notes4Gaps2Crossings", 2.0),
    kx_bench::AtMostMs("BM_SearchRouteAlongTheWholeRun/5000", 200.0),
    kx_bench::AtMostMs("BM_BuildEditModelMidZigZagRun/5000", 20.0),
    kx_bench::AtMostMs("BM_BuildEditModelMidStraightRunWithCouplings/2500", 300.0),
    kx_bench::AtMostMs("BM_DragSampleWithPreviews/10", 1.0),
    kx_bench::AtMostMs("BM_DragSampleWithPreviews/2000", 16.0),
    kx_bench::AtMostMs("BM_AcceptTwoPiecesTwoFittings", 30.0),
    kx_bench::AtMostMs("BM_AcceptTwentyPiecesCrossingTwoRoutesWithGaps", 300.0),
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

}  // namespace
