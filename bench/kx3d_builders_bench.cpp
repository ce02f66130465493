// The 3D view's element builders as a conversion meets them: a part of 40 elements of five
// shapes read from its XML definition through both style sheets on the reader thread and built,
// every iteration as the first read of that part in a run (under 250 ms), a bent
// duct mesh of 4 x 19 (under 3 us), one cylinder solid (under 0.1 ms), and 2,000 parts of five
// element kinds (under 40 ms). Each run checks that what it built is there.
#include "AddIn/kx3dview/builders/element_builders.h"
#include "AddIn/kx3dview/builders/kept_solids.h"
#include "AddIn/kx3dview/xmlparts/definition_cache.h"
#include "AddIn/kx3dview/xmlparts/reader_thread.h"
#include "AddIn/kx3dview/xmlparts/xml_parts.h"
#include "bench_targets.h"

#include "host/base/text.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/entity.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr int kPartElements = 40;
constexpr int kParts = 2'000;
const kx3d::MeshSteps kSteps{32, 20, 5};

std::wstring WidePath(const fs::path& path)
{
    return host::FromUtf8(path.string());
}

const fs::path& SheetFolder()
{
    static const fs::path folder =
        fs::path(KX_BENCH_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "xsl";
    return folder;
}

// A definition of 40 elements of mesh kinds, each moved along x by its own placement.
const fs::path& FortyElementDefinition()
{
    static const fs::path file = [] {
        const fs::path folder =
            fs::temp_directory_path() / ("kx3d-builders-" + std::to_string(getpid()));
        fs::create_directories(folder);
        const char* kinds[] = {
            "<Element type=\"CurveDuct\"><InWidth>$W</InWidth><InHeight>$H</InHeight><OutWidth>"
            "$W - 100</OutWidth><OutHeight>$H</OutHeight><Angle>90</Angle><DiffHeight>0"
            "</DiffHeight><InsideRadius>150</InsideRadius>",
            "<Element type=\"Hopper\"><InWidth>$W</InWidth><InHeight>$H</InHeight><OutWidth>200"
            "</OutWidth><OutHeight>150</OutHeight><Length>600</Length><YGapOfCenter>20"
            "</YGapOfCenter><ZGapOfCenter>0</ZGapOfCenter>",
            "<Element type=\"DuctFlange\"><Width>$W</Width><Height>$H</Height><Length>40</Length>",
            "<Element type=\"CircleToCircle\"><InDiameter>300</InDiameter><OutDiameter>200"
            "</OutDiameter><Length>400</Length>",
            "<Element type=\"TaikoDuct\"><InWidth>$W</InWidth><InHeight>$H</InHeight><OutWidth>"
            "$W</OutWidth><OutHeight>$H</OutHeight><Length>800</Length><YGapOfCenter>150"
            "</YGapOfCenter><ZGapOfCenter>0</ZGapOfCenter>"};
        std::string text =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parts><Part name=\"forty\">"
            "<Params><var name=\"W\" default=\"400\"/><var name=\"H\" default=\"300\"/>"
            "</Params><Shape>";
        for (int i = 0; i < kPartElements; ++i)
            text += std::string(kinds[i % 5]) + "<Translate><X>" + std::to_string(1000 * i) +
                    "</X><Y>0</Y><Z>0</Z></Translate></Element>";
        text += "</Shape></Part></Parts>\n";
        std::ofstream(folder / "forty.kxx", std::ios::binary) << text;
        return folder / "forty.kxx";
    }();
    return file;
}

void BM_XmlPartOf40Elements(benchmark::State& state)
{
    const std::wstring file = WidePath(FortyElementDefinition());
    const kx3d::PartParameters parameters{{L"W", L"500"}, {L"H", L"250"}};
    for (auto _ : state) {
        // The run's kept reads and solids would answer every iteration after the first in a
        // few microseconds, and the figure would be the first read's or theirs by chance.
        state.PauseTiming();
        kx3d::ResetReadDefinitions();
        kx3d::ResetKeptSolids();
        state.ResumeTiming();
        kx3d::Cxmlparts part(file, &parameters);
        part.setStyleSheets(WidePath(SheetFolder() / "elements_step1.xsl"),
                            WidePath(SheetFolder() / "elements_step2.xsl"));
        bool read = false;
        if (!kx3d::RunOnReaderThread([&] { read = part.readFile(); }) || !read ||
            part.elements().size() != kPartElements) {
            state.SkipWithError("the definition did not read as 40 elements");
            return;
        }
        for (int i = 0; i < kPartElements; ++i) {
            if (part.makeElement(kSteps, i) == nullptr) {
                state.SkipWithError("an element of the part was not built");
                return;
            }
        }
    }
}
BENCHMARK(BM_XmlPartOf40Elements)->Unit(benchmark::kMillisecond);

void BM_CurveDuct4x19(benchmark::State& state)
{
    for (auto _ : state) {
        kx3d::ElementEntity bend = kx3d::makeCurveDuct({400, 300, 300, 250, 90, 20, 150}, kSteps);
        const auto* mesh = dynamic_cast<const host::PolygonMesh*>(bend.get());
        if (mesh == nullptr || mesh->MSize() != 4 || mesh->NSize() != 19) {
            state.SkipWithError("the bend is not a 4 x 19 mesh");
            return;
        }
        benchmark::DoNotOptimize(bend);
    }
}
BENCHMARK(BM_CurveDuct4x19)->Unit(benchmark::kMicrosecond);

void BM_Cylinder(benchmark::State& state)
{
    for (auto _ : state) {
        kx3d::ElementEntity cylinder = kx3d::makeCylinder(50, 200);
        if (cylinder == nullptr) {
            state.SkipWithError("no cylinder");
            return;
        }
        benchmark::DoNotOptimize(cylinder);
    }
}
BENCHMARK(BM_Cylinder)->Unit(benchmark::kMillisecond);

void BM_2000PartsOfFiveElementKinds(benchmark::State& state)
{
    const std::function<kx3d::ElementEntity(int)> kinds[] = {
        [](int i) { return kx3d::makeCylinder(50 + i % 7, 500); },
        [](int i) {
            return kx3d::makeCurveDuct({400.0 + i % 5, 300, 300, 300, 90, 0, 150}, kSteps);
        },
        [](int) { return kx3d::makeDuctFlange(400, 300, 40); },
        [](int i) { return kx3d::makeHopper(400, 300, 200 + i % 3, 150, 600, 0, 0); },
        [](int) { return kx3d::makeSquareCircleTransition(250, 400, 300, 500, 0, 0, 0, kSteps); },
    };
    for (auto _ : state) {
        for (int i = 0; i < kParts; ++i) {
            kx3d::ElementEntity part = kinds[i % 5](i);
            if (part == nullptr) {
                state.SkipWithError("a part was not built");
                return;
            }
            benchmark::DoNotOptimize(part);
        }
    }
}
BENCHMARK(BM_2000PartsOfFiveElementKinds)->Unit(benchmark::kMillisecond);

const kx_bench::Targets kTargets{kx_bench::AtMostMs("BM_XmlPartOf40Elements", 250.0,
                                                    "a first read: each of the five shapes sewn "
                                                    "from its facets and checked once"),
                                 kx_bench::AtMostMs("BM_CurveDuct4x19", 0.003),
                                 kx_bench::AtMostMs("BM_Cylinder", 0.1),
                                 kx_bench::AtMostMs("BM_2000PartsOfFiveElementKinds", 40.0)};

}  // namespace
