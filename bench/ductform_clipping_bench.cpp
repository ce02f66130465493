// The shape library's outline clipping and point-in-outline test at the sizes the hidden-line
// drawing and the add-ins give them: many lines against a flattened circle, a part's outline
// against another part's, and many points against one outline.
#include "bench/bench_targets.h"
#include "ductform/geom/flatten.h"
#include "ductform/geom/outline_clipping.h"
#include "ductform/geom/point_in_outline.h"
#include "ductform/model/entity_model.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace {

const kx_bench::Targets g_targets{
    kx_bench::AtMostMs("BM_ClipLinesAgainstFlattenedCircle", 0.69),
    kx_bench::AtMostMs("BM_ClipPartOutline", 0.04),
    kx_bench::AtMostMs("BM_InsidePointsAgainstOutline", 100.0),
};

KXEntity Line(double x1, double y1, double x2, double y2)
{
    KXEntity item{};
    item.kind = ductform::kKindLine;
    item.value[0] = x1;
    item.value[1] = y1;
    item.value[3] = x2;
    item.value[4] = y2;
    return item;
}

KXEntity Arc(double cx, double cy, double r, double start, double sweep)
{
    KXEntity item{};
    item.kind = ductform::kKindArc;
    item.value[0] = cx;
    item.value[1] = cy;
    item.value[3] = r;
    item.value[4] = start;
    item.value[5] = sweep;
    return item;
}

// A list that frees itself.
class List {
public:
    void Add(const KXEntity& item) { m_last = KXGrpAppendEntity(m_last, &item); }
    ~List() { KXFreeGroupAll(&m_last); }
    const KXGroup* group() const { return m_last; }

private:
    KXGroup* m_last = nullptr;
};

// The regular polygon of n sides around the origin.
void Polygon(List& list, int n, double radius)
{
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * i / n;
        const double b = 2 * std::numbers::pi * (i + 1) / n;
        list.Add(Line(radius * std::cos(a), radius * std::sin(a), radius * std::cos(b),
                      radius * std::sin(b)));
    }
}

void Clip(benchmark::State& state, const List& outline, const List& target)
{
    for (auto _ : state) {
        KXGroup* out = nullptr;
        int count = 0;
        benchmark::DoNotOptimize(
            KXCLPC(0.0, 1, 0, 0, outline.group(), target.group(), &out, &count));
        KXFreeGroupAll(&out);
    }
}

void BM_ClipLinesAgainstFlattenedCircle(benchmark::State& state)
{
    // A circle of radius 500 as 100 segments; 1,000 lines of 50 to 400 across the area around it.
    List outline;
    Polygon(outline, 100, 500);
    std::mt19937 random(11);
    std::uniform_real_distribution<double> at(-800, 800);
    std::uniform_real_distribution<double> length(50, 400);
    std::uniform_real_distribution<double> angle(0, 2 * std::numbers::pi);
    List target;
    for (int i = 0; i < 1000; ++i) {
        const double x = at(random), y = at(random), l = length(random), a = angle(random);
        target.Add(Line(x, y, x + l * std::cos(a), y + l * std::sin(a)));
    }
    Clip(state, outline, target);
}
BENCHMARK(BM_ClipLinesAgainstFlattenedCircle)->Unit(benchmark::kMillisecond);

void BM_ClipPartOutline(benchmark::State& state)
{
    // A fitting's outline of 50 pieces: a square of 200 with corners rounded at radius 10, each
    // side as 11 segments, two corners as two arcs each.
    List outline;
    for (int side = 0; side < 4; ++side) {
        const double base = side * 90.0 * std::numbers::pi / 180;
        const double c = std::cos(base), s = std::sin(base);
        const auto turned = [&](double x, double y) {
            return std::pair<double, double>{c * x - s * y, s * x + c * y};
        };
        for (int i = 0; i < 11; ++i) {
            const auto [x0, y0] = turned(100, -90 + 180.0 * i / 11);
            const auto [x1, y1] = turned(100, -90 + 180.0 * (i + 1) / 11);
            outline.Add(Line(x0, y0, x1, y1));
        }
        const auto [cx, cy] = turned(90, 90);
        const int pieces = side < 2 ? 2 : 1;
        for (int i = 0; i < pieces; ++i)
            outline.Add(Arc(cx, cy, 10, side * 90.0 + 90.0 * i / pieces, 90.0 / pieces));
    }
    List target;
    for (int i = 0; i < 20; ++i)
        target.Add(Line(-150, -95 + 10 * i, 150, -90 + 10 * i));
    Clip(state, outline, target);
}
BENCHMARK(BM_ClipPartOutline)->Unit(benchmark::kMicrosecond);

void BM_InsidePointsAgainstOutline(benchmark::State& state)
{
    List outline;
    Polygon(outline, 400, 1000);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> at(-1500, 1500);
    std::vector<std::pair<double, double>> points(100000);
    for (auto& p : points)
        p = {at(random), at(random)};
    for (auto _ : state) {
        int inside = 0;
        for (const auto& [x, y] : points)
            inside += KXInsidePnt(0, 1, outline.group(), x, y) == 0 ? 1 : 0;
        benchmark::DoNotOptimize(inside);
    }
}
BENCHMARK(BM_InsidePointsAgainstOutline)->Unit(benchmark::kMillisecond);

}  // namespace
