// The import's rewrite of a generated IFC file of 5,000 ducts, each with two BE-Bridge sets in
// two relations and contained in a storey at 3000.: every object is taken out with its sets,
// its heights raised, the shortened text written. The relations are walked once, the later
// relations of an object and its storey come from indexes, each set by its entity number.
#include "AddIn/KXIfc/import/import_rewrite.h"
#include "AddIn/KXIfc/import/import_state.h"
#include "bench/bench_targets.h"
#include "kxcomn/data/settings.h"

#include "host/base/encoding.h"
#include "host/base/paths.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kObjects = 5'000;

std::filesystem::path BenchFolder()
{
    return std::filesystem::temp_directory_path() / "kx_ifc_import_rewrite_bench";
}

// The file and a main settings file whose system folder is the bench folder.
const std::filesystem::path& GeneratedFile()
{
    // The lambda runs on the first call alone and later calls return the kept path, so the files
    // are written once per process. The stream closes when the lambda returns, which flushes the
    // text before a caller can open it.
    static const std::filesystem::path path = [] {
        const auto folder = BenchFolder();
        std::filesystem::create_directories(folder / "System" / "IFC");
        (void)host::WriteTextFile(folder / "main.ini",
                                  L"[環境設定]\r\nｼｽﾃﾑ=" + host::PathToText(folder / "System") +
                                      L"\r\n[ｵﾌﾟｼｮﾝ]\r\nIFC=\r\n",
                                  host::TextEncoding::Cp932);
        const auto file = folder / "objects.ifc";
        // Binary mode keeps the written \r\n pairs as they are; text mode on Windows would add a
        // second \r to each.
        std::ofstream out(file, std::ios::binary);
        out << "ISO-10303-21;\r\nHEADER;\r\nFILE_DESCRIPTION((''),'2;1');\r\n"
               "FILE_NAME('bench.ifc','',(''),(''),'','','');\r\nFILE_SCHEMA(('IFC2X3'));\r\n"
               "ENDSEC;\r\nDATA;\r\n"
               "#1= IFCBUILDINGSTOREY('s',$,'1F',$,$,$,$,$,.ELEMENT.,3000.);\r\n"
               "#2= IFCOWNERHISTORY($,$,$,.ADDED.,$,$,$,0);\r\n";
        std::string contained;
        int n = 10;
        for (int i = 0; i < kObjects; ++i) {
            // Each object owns a block of ten numbers starting at n. For i = 0 these are object
            // #10, values #11 to #14, common set #15 with its relation #16, and duct set #17 with
            // its relation #18; #19 stays free. A record added to the block must not go past n +
            // 9.
            const int object = n, values = n + 1, common = n + 5, duct = n + 7;
            out << '#' << object << "= IFCFLOWSEGMENT('" << i << "',$,'duct',$,$,$,$,$);\r\n";
            out << '#' << values << "= IFCPROPERTYSINGLEVALUE('data_class',$,IFCTEXT('D'),$);\r\n";
            // Duct i runs from (i, 0, 2700) to (i, 1000, 2700), so no two ducts share a position
            // while all start at the same height.
            out << '#' << values + 1 << "= IFCPROPERTYSINGLEVALUE('connecting_point_1',$,IFCTEXT('"
                << i << ",0,2700'),$);\r\n";
            out << '#' << values + 2 << "= IFCPROPERTYSINGLEVALUE('connecting_point_2',$,IFCTEXT('"
                << i << ",1000,2700'),$);\r\n";
            out << '#' << values + 3 << "= IFCPROPERTYSINGLEVALUE('width',$,IFCTEXT('400'),$);\r\n";
            out << '#' << common << "= IFCPROPERTYSET('c" << i
                << "',#2,'Pset_BE-Bridge_Common',$,(#" << values << ",#" << values + 1 << ",#"
                << values + 2 << "));\r\n";
            out << '#' << common + 1 << "= IFCRELDEFINESBYPROPERTIES('r" << i << "',#2,$,$,(#"
                << object << "),#" << common << ");\r\n";
            out << '#' << duct << "= IFCPROPERTYSET('d" << i
                << "',#2,'Pset_BE-Bridge_DuctCommon',$,(#" << values + 3 << "));\r\n";
            out << '#' << duct + 1 << "= IFCRELDEFINESBYPROPERTIES('q" << i << "',#2,$,$,(#"
                << object << "),#" << duct << ");\r\n";
            // Gathers #10,#20,#30 and so on, with no comma before the first, for the single
            // relation written after the loop.
            contained += (contained.empty() ? "#" : ",#") + std::to_string(object);
            n += 10;
        }
        // After 5,000 steps of ten n is 50010, a number that no object's block has used.
        out << '#' << n << "= IFCRELCONTAINEDINSPATIALSTRUCTURE('c',$,$,$,(" << contained
            << "),#1);\r\nENDSEC;\r\nEND-ISO-10303-21;\r\n";
        return file;
    }();
    return path;
}

void BM_ImportRewriteOf5000Objects(benchmark::State& state)
{
    const auto file = GeneratedFile();
    // GeneratedFile has to run first, because it also writes the main.ini named here.
    KxComn_SetIniFile(host::PathToText(BenchFolder() / "main.ini").c_str());
    const auto copy = BenchFolder() / "System" / "temp_$1$.ifc";
    for (auto _ : state) {
        state.PauseTiming();
        kxifc::ResetImportState();
        // The copy from the pass before is still there, so without overwrite_existing the second
        // pass would throw.
        std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
        state.ResumeTiming();
        const auto outcome =
            kxifc::RewriteIfcForImport(host::PathToText(copy), host::PathToText(file), false);
        benchmark::DoNotOptimize(outcome.written);
        // A rewrite that took out too few objects would look fast, so a wrong count fails the run
        // instead of giving a time.
        if (kxifc::ImportLists().rebuildList.size() != static_cast<std::size_t>(kObjects)) {
            const std::string taken = std::to_string(kxifc::ImportLists().rebuildList.size());
            state.SkipWithError(("only " + taken + " objects were taken").c_str());
            break;  // timing calls are refused once a run is skipped
        }
    }
    kxifc::ResetImportState();
    KxComn_SetIniFile(nullptr);
}
BENCHMARK(BM_ImportRewriteOf5000Objects)->Unit(benchmark::kMillisecond)->Iterations(3);

// The name must repeat the iteration count set above, because the library appends it to the
// benchmark's name.
const kx_bench::Targets targets{
    kx_bench::AtMostMs("BM_ImportRewriteOf5000Objects/iterations:3", 200.0),
};

}  // namespace
