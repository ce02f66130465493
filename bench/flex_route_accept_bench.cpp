// One accepted point of the flexible-duct route drag as the palette relays it (the segment
// callback with accepted 1: the commit of the segment's previews, their records, group and
// lists), in a drawing of 50,000 entities. The route goes on from the free end of a drawn
// flexible route of 2,000 pieces, all in one route group, and turns 90 degrees at every point,
// so that each accepted point commits a corner and a new piece into that group. Target: 6 ms an
// accepted point (mean of 10, each timed alone). A run fails when an accepted point adds no part
// to the palette's route list.
#include "bench_targets.h"
#include "manual_steps.h"
#include "host_bench_drawing.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/process_state.h"
#include "tarvo/flexduct/route/kduct_drag_setup.h"
#include "tarvo/flexduct/kduct/kduct_view.h"
#include "tarvo/flexduct/flex_drag_forms.h"
#include "tarvo_bench_root.h"

#include "host/base/paths.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

constexpr double kAcceptTargetMs = 6.0;
constexpr int kEntities = 50000;
constexpr int kGroupPieces = 2000;
constexpr double kPieceLength = 1000.0;
constexpr double kLeg = 1500.0;
// The route lies away from the scattered entities (0 to 2000 on both axes).
constexpr double kRouteX = 100000.0;
constexpr double kRouteY = 100000.0;

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_FlexRouteAccept/iterations:10/manual_time", kAcceptTargetMs)};

// The attribute template the palette's preview tag names for the pieces, under the installed
// route data.
constexpr wchar_t kPieceTemplate[] = L"フレキ管|丸ダクト|S016|MARU|0|0|1|1|\r\n"
                                     L"フレキ管|丸ダクト|S120|0|6|1|2|1|\r\n"
                                     L"フレキ管|丸ダクト|S303|一般|0|0|3|1|\r\n"
                                     L"フレキ管|丸ダクト|S304|0|6|1|4|1|\r\n"
                                     L"フレキ管|丸ダクト|S401|0|6|1|5|1|\r\n";
constexpr wchar_t kPieceTemplateFolder[] =
    L"C:\\kx\\Parts\\経路\\vez配管\\丸ダクト\\フレキ\\フレキシブルダクト\\アルミ\\";
constexpr wchar_t kPieceTemplateName[] = L"フレキ管.csv";

// The palette of the scripted route: 丸ダクト フレキ アルミ, D 150, FL 2500, centre height, the
// pieces' template as the preview tag.
void FillFlexPalette(CKDuctView& palette)
{
    palette.m_category = {{L"角ダクト", L"丸ダクト"}, 1};
    palette.m_useRows = {{L"フレキシブル", L"フレキ"}};
    palette.m_useSelection = 0;
    palette.m_type = {{L"", L"フレキシブルダクト", L"消音フレキシブルダクト"}, 1};
    palette.m_material = {{L"アルミ"}, 0};
    palette.m_heightReference = {{L"上端", L"中心", L"下端"}, 1};
    palette.m_equipmentRiser = {{L"無", L"有", L"上"}, 0};
    palette.m_direction = {{L"↑", L"←", L"↓", L"→"}, 0};
    palette.m_strSizeD = L"150";
    palette.m_strSizeW = L"300";
    palette.m_strSizeH = L"200";
    palette.m_strFL = L"2500";
    palette.m_previewTag = std::wstring(kPieceTemplateFolder) + kPieceTemplateName;
}

// The drawing, the palette, the drag and the route drawn so far.
struct FlexRouteAcceptBench {
    std::filesystem::path root;
    host::Document* document = nullptr;
    CKDuctView palette;
    CDrag drag;
    host::Point3d end;  // the route's last accepted point
    int leg = 0;        // legs drawn: along y and x in turn
    std::string failure;

    FlexRouteAcceptBench()
    {
        tarvo::ResetProcessState();
        root = kx_bench::MakeSettingsRoot("flex_route_accept");
        const std::filesystem::path parts = host::NormalizePath(L"C:\\kx\\Parts");
        const std::filesystem::path source =
            std::filesystem::path(KX_BENCH_SOURCE_ROOT) / "data" / "Parts";
        std::error_code error;
        std::filesystem::create_directories(parts, error);
        std::filesystem::copy(source / "経路", parts / "経路",
                              std::filesystem::copy_options::recursive, error);
        for (const char* table : {"属性IDパラメータ.csv", "属性IDタイトル.csv"})
            if (!error)
                std::filesystem::copy_file(source / table, parts / table, error);
        if (error) {
            failure = "the route data was not installed: " + error.message();
            return;
        }
        kx_bench::WriteCp932(
            host::NormalizePath(std::wstring(kPieceTemplateFolder) + kPieceTemplateName),
            kPieceTemplate);
        document = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        if (document == nullptr) {
            failure = "no drawing";
            return;
        }
        host::Database& db = document->GetDatabase();
        host::SetWorkingDatabase(&db);
        if (!BuildDrawing(db))
            return;
        FillFlexPalette(palette);
        tarvo::duct::flex::SetKDuctPalette(&palette);
        StartAtRouteEnd();
    }

    ~FlexRouteAcceptBench()
    {
        palette.m_pDrag = nullptr;
        drag.RemoveAll(1);
        tarvo::duct::flex::SetKDuctPalette(nullptr);
        tarvo::ResetProcessState();
        host::SetWorkingDatabase(nullptr);
        host::DocumentManager::Get().CloseAll();
        std::filesystem::remove_all(root);
    }
    FlexRouteAcceptBench(const FlexRouteAcceptBench&) = delete;
    FlexRouteAcceptBench& operator=(const FlexRouteAcceptBench&) = delete;

    // The drawn route, a chain of pieces along x ending at the route's corner point, in one
    // anonymous route group; then scattered lines and circles up to the drawing's size.
    bool BuildDrawing(host::Database& db)
    {
        kxcomn_test::RouteDrawingBuilder builder(db);
        host::ObjectIdList pieces;
        for (int i = 0; i < kGroupPieces; ++i) {
            const double x = kRouteX - (kGroupPieces - i) * kPieceLength;
            pieces.push_back(builder.Piece(
                L"RTM-" + std::to_wstring(i + 1), {x, kRouteY, 0}, {x + kPieceLength, kRouteY, 0},
                2,
                {{L"S016", L"MARU"}, {L"S120", L"150"}, {L"S401", L"2500"}, {L"$P0K", L"1"}}));
            if (pieces.back().IsNull()) {
                failure = "a route piece was not made";
                return false;
            }
        }
        if (builder.Group(L"*", pieces).IsNull()) {
            failure = "the route group was not made";
            return false;
        }
        lastPiece = pieces.back();
        if (!host_bench::ScatterUpTo(db, kEntities)) {
            failure = "the scattered entities were not added";
            return false;
        }
        return true;
    }

    // The drag as KX_MAKE_KATOU starts it, its first rubber band started at the located route
    // end.
    void StartAtRouteEnd()
    {
        KDuctCore_PrepareRouteDrag();
        palette.m_routePartIds.clear();
        palette.m_routeGroupIds.clear();
        palette.m_undoIds.clear();
        dragdata& data = drag.Data();
        data.drag = &drag;
        data.userData = &palette;
        if (KDuctCore_AppendRubberBand({}, {}, &data, palette) == nullptr) {
            failure = "no rubber band";
            return;
        }
        palette.m_pDrag = &drag;
        end = {kRouteX, kRouteY, 0};
        data.point = data.samplePoint = end;
        data.locate.ids = {lastPiece};
        data.locate.points = {end};
        if (CKDuctView_RelayDragMessage(palette, DRAGMSG_MOVE, &data) != 0 ||
            palette.m_routePartIds.empty()) {
            failure = "the route did not start at the drawn route's end";
            return;
        }
        drag.locateClear();
    }

    int Relay(const host::Point3d& point, unsigned message)
    {
        dragdata& data = drag.Data();
        data.point = data.samplePoint = point;
        return CKDuctView_RelayDragMessage(palette, message, &data);
    }

    // One segment: two pointer moves to the next end, then that point accepted. The accepted
    // point's time in ms.
    double Step()
    {
        const host::Point3d next = leg % 2 == 0 ? host::Point3d(end.x, end.y + kLeg, 0)
                                                : host::Point3d(end.x + kLeg, end.y, 0);
        (void)Relay({(end.x + next.x) / 2, (end.y + next.y) / 2, 0}, DRAGMSG_MOVE);
        (void)Relay(next, DRAGMSG_MOVE);
        const std::size_t before = palette.m_routePartIds.size();
        const auto start = std::chrono::steady_clock::now();
        const int result = Relay(next, DRAGMSG_ACCEPT);
        const auto stop = std::chrono::steady_clock::now();
        if (palette.m_routePartIds.size() <= before)
            failure = "the accepted point committed nothing: result " + std::to_string(result) +
                      ", " + std::to_string(before) + " route parts, " +
                      std::to_string(drag.Length()) + " previews";
        end = next;
        ++leg;
        return std::chrono::duration<double, std::milli>(stop - start).count();
    }

    host::ObjectId lastPiece;
};

void BM_FlexRouteAccept(benchmark::State& state)
{
    FlexRouteAcceptBench bench;
    if (!bench.failure.empty()) {
        state.SkipWithError(bench.failure.c_str());
        return;
    }
    kx_bench::RunManualSteps(state, bench);
    state.counters["route_parts"] = static_cast<double>(bench.palette.m_routePartIds.size());
}
BENCHMARK(BM_FlexRouteAccept)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
