// Drawing a parts-library folder into an image list of 64 x 64 previews, as a parts palette does
// when it opens a folder.
#include "kxcomn/data/part_previews.h"

#include "host/base/paths.h"
#include "host/ui/geometry_px.h"
#include "host/ui/image_list.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Times KxComn_CreateDxfImage on a temporary folder of generated parts. MakeDxf and MakeFigure
// produce the text of the two part formats, PartsFolder writes them to disk and deletes them when
// it goes out of scope, and BM_FolderToImageList makes the folder before its timed loop. Each
// iteration then fills a new image list and checks that it got one picture per part.
std::string Num(double v)
{
    return std::to_string(v);
}

// A part drawing of a box outline, a few connecting lines, circles, arcs and a label.
std::string MakeDxf(std::mt19937& random)
{
    std::uniform_real_distribution<double> at(0, 500);
    std::string e;
    auto line = [&](double x1, double y1, double x2, double y2) {
        e += "0\nLINE\n8\n0\n10\n" + Num(x1) + "\n20\n" + Num(y1) + "\n11\n" + Num(x2) + "\n21\n" +
             Num(y2) + "\n";
    };
    line(0, 0, 500, 0);
    line(500, 0, 500, 300);
    line(500, 300, 0, 300);
    line(0, 300, 0, 0);
    // Scaling y by 0.6 turns the range 0 to 500 into 0 to 300, which keeps these lines inside the
    // 500 x 300 box drawn above.
    for (int i = 0; i < 12; ++i)
        line(at(random), at(random) * 0.6, at(random), at(random) * 0.6);
    // Radii run from 10 to 35 (10 + 500 / 20), so a circle near the edge can reach outside the
    // box.
    for (int i = 0; i < 4; ++i)
        e += "0\nCIRCLE\n8\n3\n10\n" + Num(at(random)) + "\n20\n" + Num(at(random) * 0.6) +
             "\n40\n" + Num(10 + at(random) / 20) + "\n";
    // Both angles are drawn independently from 0 to 350 degrees, so the end angle may be smaller
    // than the start angle.
    for (int i = 0; i < 4; ++i)
        e += "0\nARC\n8\n0\n10\n" + Num(at(random)) + "\n20\n" + Num(at(random) * 0.6) + "\n40\n" +
             Num(10 + at(random) / 20) + "\n50\n" + Num(at(random) * 0.7) + "\n51\n" +
             Num(at(random) * 0.7) + "\n";
    e += "0\nTEXT\n8\n0\n10\n20\n20\n20\n40\n25\n1\nPUMP-01\n";
    return "0\nSECTION\n2\nENTITIES\n" + e + "0\nENDSEC\n0\nEOF\n";
}

std::string MakeFigure(std::mt19937& random)
{
    // The range matches the 400 x 400 given in the H line.
    std::uniform_real_distribution<double> at(0, 400);
    std::string f = "H 0 0 400 400\nL 0\n";
    for (int i = 0; i < 12; ++i)
        f += "2 " + Num(at(random)) + " " + Num(at(random)) + " 0\n0 " + Num(at(random)) + " " +
             Num(at(random)) + " 0\n";
    for (int i = 0; i < 4; ++i)
        f += "6 " + Num(at(random)) + " " + Num(at(random)) + " 0 " + Num(5 + at(random) / 20) +
             "\n";
    return f;
}

// Owns a folder on disk for as long as the object lives. The process id in its name keeps
// benchmarks running at the same time out of each other's files.
class PartsFolder {
public:
    explicit PartsFolder(int count)
        : m_dir(fs::temp_directory_path() / ("kxcomn_previews_bench_" + std::to_string(getpid())))
    {
        // Clears what an earlier process with the same id may have left; stray parts would make
        // the picture count differ from count.
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        // The fixed seed gives every run of the same build the same parts, so timings can be
        // compared.
        std::mt19937 random(7);
        for (int i = 0; i < count; ++i) {
            // Every fifth part is a figure: of 30 parts, 6 are .kxf and 24 are .dxf.
            const bool figure = i % 5 == 4;
            const fs::path file = m_dir / ("part" + std::to_string(i) + (figure ? ".kxf" : ".dxf"));
            // After the first failed write the && skips the remaining ones, and m_ok stays false.
            m_ok = m_ok &&
                   host::ReplaceFileAtomically(
                       file, figure ? MakeFigure(random) : MakeDxf(random)) == host::Status::Ok;
        }
    }
    ~PartsFolder() { fs::remove_all(m_dir); }
    bool Ok() const { return m_ok; }
    std::wstring Text() const { return host::PathToText(m_dir); }

private:
    fs::path m_dir;
    bool m_ok = true;
};

void BM_FolderToImageList(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    const PartsFolder folder(count);
    if (!folder.Ok()) {
        state.SkipWithError("the parts folder could not be written");
        return;
    }
    const std::wstring path = folder.Text();
    for (auto _ : state) {
        host::ImageList images;
        host::StringList paths;
        const int made = KxComn_CreateDxfImage({}, path.c_str(), images, &paths,
                                               host::image_list::kMask | host::image_list::kColor32,
                                               0xFFFFFF, host::RectPx{0, 0, 64, 64}, 0);
        if (made != 1 || images.Count() != count) {
            state.SkipWithError("the folder did not give one picture per part");
            return;
        }
        benchmark::DoNotOptimize(images);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FolderToImageList)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
