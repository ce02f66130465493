// The IFC text model on a generated file of 500,000 records: loading and saving it, a look-up by
// entity number in numbered mode (through the number index, not a scan), and one CollectLines
// pattern scan over every line as the export's rewrite makes them.
#include "AddIn/KXIfc/ifctext/ifc_text.h"

#include "bench/bench_targets.h"

#include "host/base/text.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kRecords = 500'000;

// A host-written IFC file: header, records of points, segments and property values, tail.
const std::filesystem::path& GeneratedFile()
{
    static const std::filesystem::path path = [] {
        const auto file = std::filesystem::temp_directory_path() / "kx_ifc_text_bench.ifc";
        std::ofstream out(file, std::ios::binary);
        out << "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION(('ViewDefinition [CoordinationView]'),'2;1');\r\n"
               "FILE_NAME('bench.ifc','2027-01-02T10:00:00',(''),(''),'','','');\r\n"
               "FILE_SCHEMA(('IFC2X3'));\r\nENDSEC;\r\nDATA;\r\n";
        for (int i = 1; i <= kRecords; ++i) {
            // The remainder deals the record kinds out in turn: #1 is a segment, #2 a property
            // value, #3 a point, #4 a segment again. The 500,000 records hold 166,667 segments,
            // which are the lines the scan benchmark looks for.
            switch (i % 3) {
                case 0: out << '#' << i << "= IFCCARTESIANPOINT((" << i << ".,0.,0.));\r\n"; break;
                case 1:
                    // A segment refers to the record before it, so #4 names the point #3; #1 has
                    // none before it and names itself.
                    out << '#' << i << "= IFCFLOWSEGMENT('0" << i << "',#1,'\\X\\94\\X\\7A',$,$,#"
                        << (i > 1 ? i - 1 : 1) << ",$,$);\r\n";
                    break;
                default:
                    out << '#' << i << "= IFCPROPERTYSINGLEVALUE('Name',$,IFCLABEL('Duct " << i
                        << "'),$);\r\n";
            }
        }
        out << "ENDSEC;\r\nEND-ISO-10303-21;\r\n";
        return file;
    }();
    return path;
}

std::wstring FileText()
{
    return host::FromUtf8(GeneratedFile().native());
}

void BM_LoadIfcText(benchmark::State& state)
{
    const std::wstring file = FileText();
    for (auto _ : state) {
        // A new model in each pass keeps one load from building on the last, so its construction
        // and destruction count towards the time.
        kxifc::CIfcText model(file);
        benchmark::DoNotOptimize(model.LoadIfcText());
    }
}
BENCHMARK(BM_LoadIfcText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SaveIfcText(benchmark::State& state)
{
    // Loaded once ahead of the loop, so the time covers saving alone; each pass writes to the same
    // output path.
    kxifc::CIfcText model(FileText());
    (void)model.LoadIfcText();
    const std::wstring out =
        host::FromUtf8((std::filesystem::temp_directory_path() / "kx_ifc_text_bench_out.ifc").native());
    for (auto _ : state)
        benchmark::DoNotOptimize(model.SaveIfcText(out));
}
BENCHMARK(BM_SaveIfcText)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NumberedLookUp(benchmark::State& state)
{
    kxifc::CIfcText model(FileText());
    model.SetMode(kxifc::CIfcText::Mode::Numbered);
    (void)model.LoadIfcText();
    int number = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(model.FindEntityLine(L"#" + std::to_wstring(number)));
        // Steps far ahead so that successive look-ups do not ask for neighbouring records: 1, then
        // 7920, then 15839.
        number = number % kRecords + 7919;
    }
}
BENCHMARK(BM_NumberedLookUp)->Unit(benchmark::kMillisecond)->Iterations(100000);

void BM_CollectLinesScan(benchmark::State& state)
{
    kxifc::CIfcText model(FileText());
    (void)model.LoadIfcText();
    for (auto _ : state) {
        // A fresh list in each pass holds that pass's matches alone, and its growth is part of the
        // measured time.
        std::vector<std::size_t> found;
        model.CollectLines(L"IFCFLOWSEGMENT(", found);
        benchmark::DoNotOptimize(found.size());
    }
}
BENCHMARK(BM_CollectLinesScan)->Unit(benchmark::kMillisecond)->Iterations(5);

// Limits are milliseconds per iteration, so the look-up's 0.001 is one microsecond. Each name ends
// in the count given to Iterations, and changing one means changing the other.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_LoadIfcText/iterations:3", 560.0),
    kx_bench::AtMostMs("BM_SaveIfcText/iterations:3", 150.0),
    kx_bench::AtMostMs("BM_NumberedLookUp/iterations:100000", 0.001),
    kx_bench::AtMostMs("BM_CollectLinesScan/iterations:5", 19.0),
};

}  // namespace
