// The bent round bar of KXAECMember.arx while the user drags it: one cursor sample that only
// moves the preview solid, and one sample after the palette's angle changed, which turns it too.
// Targets: a move under 70 µs, a turn under 100 µs.
#include "AddIn/KXAECMember/palette/member_palette.h"
#include "AddIn/KXAECMember/solids/bent_bar.h"
#include "AddIn/KXAECMember/state/member_state.h"
#include "bench/bench_targets.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"

#include "host/db/database.h"
#include "host/db/entities/opaque_entity.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const kx_bench::Targets kTargets{
    kx_bench::AtMostMs("BM_BentBarMove", 0.07),
    kx_bench::AtMostMs("BM_BentBarTurn", 0.1),
};

// A drawing with the palette and a bar being dragged.
struct BarDrag {
    BarDrag()
    {
        host::Document* doc = host::DocumentManager::Get().Adopt(host::Database::CreateDefault());
        (void)host::DocumentManager::Get().SetCurrent(*doc);
        host::SetWorkingDatabase(&doc->GetDatabase());
        aecmember::PlotMemberCommand();
        std::unique_ptr<host::Solid3d> bar;
        (void)aecmember::AecMember_BuildBentBar({0, 0, 0}, 0.0, 0.0, 50.0, 1500.0, bar);
        drag.Data().drag = &drag;
        (void)drag.Append(bar.release(), nullptr, 1);
        aecmember::State().bentBarDrag = true;
    }
    ~BarDrag()
    {
        drag.RemoveAll(0);
        aecmember::DestroyMemberPalette();
    }
    CDrag drag;
};

void BM_BentBarMove(benchmark::State& state)
{
    BarDrag bar;
    double x = 0.0;
    for (auto _ : state) {
        x = x > 1000.0 ? 0.0 : x + 1.0;
        bar.drag.Data().point = {x, 500.0, 0.0};
        aecmember::AecMember_BarUpdate(&bar.drag.Data());
    }
}
BENCHMARK(BM_BentBarMove)->Unit(benchmark::kMillisecond);

void BM_BentBarTurn(benchmark::State& state)
{
    BarDrag bar;
    CAECMemberDlg* palette = aecmember::MemberPalette();
    bool turned = false;
    for (auto _ : state) {
        turned = !turned;
        (void)palette->Item(aecmember::palette_ids::kAngle).SetText(turned ? L"30" : L"0");
        aecmember::State().angleChanged = true;
        bar.drag.Data().point = {turned ? 100.0 : 0.0, 500.0, 0.0};
        aecmember::AecMember_BarUpdate(&bar.drag.Data());
    }
}
BENCHMARK(BM_BentBarTurn)->Unit(benchmark::kMillisecond);

}  // namespace
