// A duct section of 2,000 plan parts in one run: 1,000 rectangular duct pieces along the view,
// each between two of 1,000 elbows, through the entry the section commands call with the
// builders the plug-in's load registers. The pieces made are erased outside the timing, so
// every run starts from the same plan.
#include "bench_targets.h"
#include "duct_route_builder.h"
#include "tarvo_bench_root.h"

#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/common/section/section_makers.h"
#include "tarvo/common/section/section_state.h"
#include "tarvo/app/process_state.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/palette/duct_view.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/db/database.h"
#include "host/db/layer_record.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kRunParts = 2000;
constexpr double kPieceLength = 1000.0;
constexpr double kElbowSpan = 200.0;

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_DuctSectionOf2000Parts", 250.0)};

const host::StringList kElbowPara{L"角エルボ", L"VsNo:3",  L"複線PG:LJD120", L"複線角度:90",
                                  L"W1:400",   L"H1:300",  L"W2:300",        L"H2:250",
                                  L"L1:100",   L"L2:120",  L"R1:300",        L"A2:90",
                                  L"B:50",     L"OR:560",  L"F1:30",         L"F2:30"};

// Duct pieces and elbows alternating along x, each piece ending on the elbows' ports.
host::ObjectIdList LayOutRun(host::Database& db)
{
    tarvo_test::DuctRouteBuilder builder(db);
    host::ObjectIdList parts;
    double x = 0.0;
    for (int i = 0; i < kRunParts / 2; ++i) {
        const std::wstring n = std::to_wstring(i);
        parts.push_back(builder.DuctPiece(L"RT-" + n, {x, 0, 0}, {x + kPieceLength, 0, 0}, 400,
                                          400, 2500));
        x += kPieceLength;
        parts.push_back(builder.Fitting(L"RBL-" + n, {x + kElbowSpan / 2, 0, 0},
                                        {{x, 0, 0}, {x + kElbowSpan, 0, 0}}, kElbowPara, 400, 300,
                                        2500));
        x += kElbowSpan;
    }
    return parts;
}

// Erases what the run made and the plan links to it.
void TakeBack(const host::ObjectIdList& parts, tarvo::SectionWork& work, host::Database& db)
{
    for (host::ObjectId part : parts) {
        const auto plane = hostutil::XDataStrings(part, L"KX_PLANE");
        if (plane && !plane->empty())
            if (const host::ObjectId piece = tarvo::IdOfHandleText(db, plane->front()); !piece.IsNull())
                (void)RuleComn_eraseAll(piece);
        (void)hostutil::WriteXDataStrings(part, L"KX_PLANE", {});
    }
    work.Clear();
    ClearPendingSectionId();
}

void BM_DuctSectionOf2000Parts(benchmark::State& state)
{
    // The builders as the plug-in's load registers them, then the settings of the run.
    tarvo::ResetProcessState();
    const std::filesystem::path root = kx_bench::MakeSettingsRoot(
        "duct_section", L"ﾀﾞｸﾄ視方向=C:\\kx\\System\\視方向.txt\r\n");
    kx_bench::CopySampleFolders(root, std::filesystem::path(KX_BENCH_SOURCE_ROOT) / "data",
                                {"System"});
    host::Database db = host::Database::CreateDefault();
    host::SetWorkingDatabase(&db);
    for (const wchar_t* layer : {L"DUCT", L"_KX_CONNECT", L"_KX_LENGTH", L"_KX_HIDE"})
        (void)host::FindOrAddLayer(db, layer);
    const host::ObjectIdList parts = LayOutRun(db);
    tarvo::SectionWork work;
    std::size_t made = 0;
    for (auto _ : state) {
        tarvo::SectionDrawing drawing;
        drawing.objects = parts;
        DrawDuctSection(drawing, work);
        state.PauseTiming();
        made += work.elements.size();
        TakeBack(parts, work, db);
        state.ResumeTiming();
    }
    if (made == 0)
        state.SkipWithError("the run made no fitting piece");
    state.counters["parts"] = static_cast<double>(parts.size());
    // The duct palette the run opened goes before the host's windows do.
    (void)tarvo::duct::SetDuctPalette(nullptr);
    host::SetWorkingDatabase(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_DuctSectionOf2000Parts)->Unit(benchmark::kMillisecond);

}  // namespace
