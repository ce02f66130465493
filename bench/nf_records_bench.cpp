// NF record lines: formatting fixed-width records (a header text, counters, two points, three
// axes and lengths, the filler and the length check) at two sizes of a run. Inputs are generated
// with a fixed seed.
#include "AddIn/KXRVMNFFILE/records/nf_record_format.h"

#include "host/geom/point_vector.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct NfBenchElement {
    host::Point3d start, end;
    host::Vector3d axis;
    double lengthMm;
};

std::vector<NfBenchElement> MakeElements(int count)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-50000.0, 50000.0);
    std::vector<NfBenchElement> elements;
    elements.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        elements.push_back({{coordinate(random), coordinate(random), coordinate(random)},
                            {coordinate(random), coordinate(random), coordinate(random)},
                            {0.0, 0.0, 1.0},
                            coordinate(random)});
    return elements;
}

void BM_FormatNfRecords(benchmark::State& state)
{
    const std::vector<NfBenchElement> elements = MakeElements(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::size_t kept = 0;
        int number = 0;
        for (const NfBenchElement& element : elements) {
            kxrvmnf::NfRecordBuilder record(L"KANN02  ");
            record.Text(L"MODEL001", 8).Counter(++number % 10000, 4).Point(element.start)
                .Point(element.end).Axis(element.axis).Axis(element.axis).Axis(element.axis)
                .Length(element.lengthMm);
            const int filler = kxrvmnf::kRecordWidth - static_cast<int>(record.TextSoFar().size());
            kept += record.Finish(filler, {}).has_value() ? 1 : 0;
        }
        benchmark::DoNotOptimize(kept);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// The goal: 20,000 records well under 50 ms.
BENCHMARK(BM_FormatNfRecords)->Arg(2'000)->Arg(20'000)->Unit(benchmark::kMillisecond);

}  // namespace
