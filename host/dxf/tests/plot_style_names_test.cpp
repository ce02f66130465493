// The drawing's plot-style names: from a dictionary made through the API, from the
// dictionary-with-default record an independent writer puts in its files, after a round trip
// through our writer (audited by that independent reader), and none when there is no such entry.
#include "host/dxf/plot_style_names.h"

#include "host/db/database.h"
#include "host/db/dictionary.h"
#include "host/dxf/dxf_file.h"
#include "host/dxf/tests/dxf_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace host::dxf {
namespace {

using Names = std::vector<std::wstring>;

// Runs python3 with the script and the file; its output, and whether it answered 0.
bool RunPython(const std::string& script, const std::filesystem::path& file, std::string& output)
{
    const std::string command =
        "/usr/bin/python3 -B -c '" + script + "' \"" + file.string() + "\" 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return false;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr)
        output += buffer;
    return pclose(pipe) == 0;
}

// Loads the file through ezdxf's recovering reader and prints each audit error; fails on any.
constexpr char kAudit[] = R"(import sys
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
audit = doc.audit()
for e in list(auditor.errors) + list(audit.errors):
    print(e)
print(sorted(doc.rootdict["ACAD_PLOTSTYLENAME"].keys()))
sys.exit(1 if auditor.has_errors or audit.has_errors else 0)
)";

// A new drawing of ezdxf's, whose plot-style dictionary holds "Normal", with two more styles.
constexpr char kMakeDrawing[] = R"(import sys, ezdxf
doc = ezdxf.new("R2010")
styles = doc.rootdict["ACAD_PLOTSTYLENAME"]
for name in ("Style1", "Dim"):
    styles[name] = doc.objects.add_placeholder(styles.dxf.handle)
doc.saveas(sys.argv[1])
)";

void AddPlotStyles(Database& db, const Names& names)
{
    auto named = db.OpenForWrite<Dictionary>(db.NamedObjectsDictionaryId());
    ASSERT_TRUE(named);
    auto styles = named->SetAt(L"ACAD_PLOTSTYLENAME", std::make_unique<Dictionary>());
    ASSERT_TRUE(styles);
    named.Close();
    auto dictionary = db.OpenForWrite<Dictionary>(*styles);
    for (const std::wstring& name : names)
        ASSERT_TRUE(dictionary->SetAt(name, std::make_unique<XRecord>()));
}

TEST(PlotStyleNames, ADrawingWithoutTheDictionaryHasNone)
{
    Database db = Database::CreateDefault();
    EXPECT_EQ(PlotStyleNames(db), Names{});
}

TEST(PlotStyleNames, ADictionaryMadeThroughTheApiGivesItsKeysInOrder)
{
    Database db = Database::CreateDefault();
    AddPlotStyles(db, {L"Style1", L"Normal", L"Dim"});
    EXPECT_EQ(PlotStyleNames(db), (Names{L"Style1", L"Normal", L"Dim"}));
}

TEST(PlotStyleNames, ADrawingOfAnIndependentWriterKeepsItsStylesThroughOurWriter)
{
    const auto folder = testing::OutputDir();
    const auto made = folder / "made_by_ezdxf.dxf";
    std::string output;
    ASSERT_TRUE(RunPython(kMakeDrawing, made, output)) << output;
    auto read = Read(made);
    ASSERT_TRUE(read) << ToUtf8(read.error().message);
    EXPECT_EQ(PlotStyleNames(read->db), (Names{L"Normal", L"Style1", L"Dim"}));

    const auto saved = folder / "saved.dxf";
    ASSERT_TRUE(Write(read->db, saved));
    output.clear();
    EXPECT_TRUE(RunPython(kAudit, saved, output)) << output;
    EXPECT_NE(output.find("['Dim', 'Normal', 'Style1']"), std::string::npos) << output;
    auto again = Read(saved);
    ASSERT_TRUE(again);
    EXPECT_EQ(PlotStyleNames(again->db), (Names{L"Normal", L"Style1", L"Dim"}));
}

TEST(PlotStyleNames, ADictionaryMadeThroughTheApiIsWrittenSoThatItAuditsClean)
{
    Database db = Database::CreateDefault();
    AddPlotStyles(db, {L"Style1", L"Normal", L"Dim"});
    const auto saved = testing::OutputDir() / "api_styles.dxf";
    ASSERT_TRUE(Write(db, saved));
    std::string output;
    EXPECT_TRUE(RunPython(kAudit, saved, output)) << output;
    auto read = Read(saved);
    ASSERT_TRUE(read);
    EXPECT_EQ(PlotStyleNames(read->db), (Names{L"Style1", L"Normal", L"Dim"}));
}

}  // namespace
}  // namespace host::dxf
