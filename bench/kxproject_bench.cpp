// The project file: a file of many sections read into the dialogs' rows of every kind, and a
// save of one kind that rebuilds the whole file (the other kinds copied) through one atomic
// replacement. Inputs generated here; the file lies in a temporary folder of the run's own.
#include "AddIn/KXProject/project/project_file.h"
#include "bench_targets.h"

#include "host/base/format.h"
#include "host/base/paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

namespace fs = std::filesystem;
using namespace kxproject;

const kx_bench::Targets kTargets = {
    kx_bench::AtMostMs("BM_LoadAndSaveProject/500", 5.0),
};

// A project file of sections sections spread over the four kinds, values drawn with a fixed seed.
std::string ProjectText(int sections)
{
    std::mt19937 random(7);
    std::string text = "[PROJECT]\r\nNAME=BENCH\r\n";
    const int floors = sections / 5, pipes = sections * 2 / 5, wiring = 10;
    const int ducts = sections - floors - pipes - wiring;
    const auto number = [&random] { return std::to_string(random() % 5000); };
    for (int n = 1; n <= floors; ++n)
        text += host::ToUtf8(host::Format(L"[KIKI-%03d]\r\n", n)) + "FLOOR=" + std::to_string(n) +
                "F\r\nELEV=" + number() + "\r\nHEIGHT=" + number() + "\r\n";
    for (int n = 1; n <= pipes; ++n)
        text += host::ToUtf8(host::Format(L"[PIPE-%03d]\r\n", n)) + "USED=U" + number() +
                "\r\nLINEAGE=L\r\nKIND=SGP\r\nHEIGHT=" + number() +
                "\r\nHEIGHT-2=0\r\nHEIGHT-3=0\r\nCARDINAL=C\r\n";
    for (int n = 1; n <= wiring; ++n)
        text += host::ToUtf8(host::Format(L"[WIRE-%03d]\r\n", n)) + "KIND=W" + number() +
                "\r\nBASE=B\r\nHEIGHT=" + number() + "\r\nHEIGHT-2=0\r\nHEIGHT-3=0\r\n";
    for (int n = 1; n <= ducts; ++n)
        text += host::ToUtf8(host::Format(L"[DUCT-%03d]\r\n", n)) + "USED=D" + number() +
                "\r\nKIND=K\r\nMAT1=M\r\nMAT2=N\r\nHEIGHT=" + number() +
                "\r\nHEIGHT-2=0\r\nHEIGHT-3=0\r\nCARDINAL=C\r\n";
    return text;
}

void BM_LoadAndSaveProject(benchmark::State& state)
{
    const fs::path folder = fs::temp_directory_path() / "kxproject_bench";
    fs::create_directories(folder);
    host::SetHostRoot(folder);
    const fs::path file = folder / "BENCH.prj";
    const std::string text = ProjectText(static_cast<int>(state.range(0)));
    std::ofstream(file, std::ios::binary) << text;
    const std::wstring path = host::PathToText(file);
    for (auto _ : state) {
        ProjectRows pipes;
        for (SectionKind kind :
             {SectionKind::Floors, SectionKind::Pipes, SectionKind::Wiring, SectionKind::Ducts}) {
            ProjectRows rows = LoadRows(path, kind, Variant::Standard);
            if (kind == SectionKind::Pipes)
                pipes = std::move(rows);
        }
        if (!SaveRows(path, SectionKind::Pipes, pipes, Variant::Standard))
            state.SkipWithError("the save failed");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
    fs::remove_all(folder);
}
BENCHMARK(BM_LoadAndSaveProject)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
