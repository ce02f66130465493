// The multi-wire note's drag: one sample of a three-row note under 1 µs, the cursor crossing the
// anchor every sample so that the box (four lines, three texts, two borders) moves to the other
// side each time, with the arc, tick and leader of route mode: twelve preview entities.
#include "AddIn/WireBundle/common/note/draw_note.h"
#include "bench_targets.h"
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/ellipse_geometry.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/db/entities/ellipse.h"
#include "host/db/entities/line.h"
#include "host/ui/message.h"

#include <benchmark/benchmark.h>

#include <numbers>

namespace {

const kx_bench::Targets targets{kx_bench::AtMostMs("BM_NoteSampleOfThreeRows", 0.001)};

void BM_NoteSampleOfThreeRows(benchmark::State& state)
{
    kxcomn_test::RouteDrawingBuilder builder;
    CDrawNote note(wirebundle::BuildKind::General, nullptr);
    if (!note.Create()) {
        state.SkipWithError("no note window");
        return;
    }
    note.rows = {L"(T1) IV2.0", L"(T2) CV5.5sq", L"(T3) VVF1.6-2C"};
    // The preview as a placement on a level piece at the origin starts it.
    CDrag drag(0);
    dragdata& data = drag.Data();
    data.drag = &drag;
    host::Ellipse* arc = nullptr;
    (void)RootComn_CreateEllipse(&arc, {0, 0, 0}, 1.0, 0.8, 90.0, 0.0, std::numbers::pi);
    (void)drag.Append(arc, nullptr, 1);
    (void)drag.Append(new host::Line({0, 1, 0}, {0, -1, 0}), nullptr, 1);
    (void)drag.Append(new host::Line({0, 1, 0}, {0, 1, 0}), nullptr, 1);
    const auto send = [&](host::MessageId id, const host::Point3d& at) {
        data.point = at;
        return host::Send(note.Handle(), id, 0, host::LParamFromPointer(&data));
    };
    (void)send(DRAGMSG_MOVE, {20, 30, 0});
    if (send(DRAGMSG_ACCEPT, {20, 30, 0}) != 1 || drag.Length() != 12) {
        state.SkipWithError("the box was not built");
        return;
    }
    const host::Line* nearBorder = host::Cast<host::Line>(drag.At(11));
    const double anchorX = nearBorder->Start().x;
    int sample = 0;
    for (auto _ : state) {
        const double x = (sample++ % 2 == 0) ? anchorX - 10 : anchorX + 10;
        benchmark::DoNotOptimize(send(DRAGMSG_MOVE, {x, 40, 0}));
    }
    const host::Line* farBorder = host::Cast<host::Line>(drag.At(10));
    if ((sample % 2 == 1) != (farBorder->Start().x < anchorX))
        state.SkipWithError("the box is not on the cursor's side");
}
BENCHMARK(BM_NoteSampleOfThreeRows)->Unit(benchmark::kMillisecond);

}  // namespace
