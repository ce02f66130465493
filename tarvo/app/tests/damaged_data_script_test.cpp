// The palettes opened in hostcad on a copy of the sample installation with one product file
// damaged as a hand edit damages it: each time the printed line names the file (and its line),
// and the job goes on with what it has.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace tarvo::testing {
namespace {

using DamagedDataScriptTest = SampleInstallationJobTest;

// A damage done to the file at path.
using Damage = std::function<void(const fs::path&)>;

// The file cut near its middle, after a one-byte character so that the text still decodes.
void CutInHalf(const fs::path& path)
{
    const std::string bytes = ReadBytes(path);
    std::size_t cut = bytes.size() / 2;
    while (cut > 0 && static_cast<unsigned char>(bytes[cut - 1]) >= 0x80)
        --cut;
    WriteBytes(path, bytes.substr(0, cut));
}

// Whether a line of output holds both texts.
bool ALineHolds(const std::string& output, const std::string& text, const std::string& also)
{
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        const std::string_view line(output.data() + start, end - start);
        if (line.find(text) != std::string_view::npos && line.find(also) != std::string_view::npos)
            return true;
        start = end + 1;
    }
    return false;
}

Damage Replace(std::string from, std::string to)
{
    return [from = std::move(from), to = std::move(to)](const fs::path& path) {
        std::string bytes = ReadBytes(path);
        const std::size_t at = bytes.find(from);
        ASSERT_NE(at, std::string::npos) << "the sample file holds " << from;
        bytes.replace(at, from.size(), to);
        WriteBytes(path, bytes);
    };
}

// The rows before an "END" line repeated until the file is about a megabyte.
void RepeatRows(const fs::path& path)
{
    const std::string bytes = ReadBytes(path);
    const std::size_t firstRow = bytes.find('\n') + 1;
    const std::size_t end = bytes.find("END");
    const std::string rows = bytes.substr(firstRow, end - firstRow);
    std::string grown = bytes.substr(0, firstRow);
    while (grown.size() < 1'000'000)
        grown += rows;
    WriteBytes(path, grown + bytes.substr(end));
}

TEST_F(DamagedDataScriptTest, EachDamagedFileIsNamedByTheLineThatSaysWhatIsWrong)
{
    struct Case {
        const char* what;
        const char* file;  // below the sample data, UTF-8
        Damage damage;
        const char* script;
        const char* said;
    };
    const Case cases[] = {
        {"hidden-line linetypes missing", "System/KxHide.lin",
         [](const fs::path& p) { fs::remove(p); }, "KX_VIEW_DUCT\n@esc\n",
         "KxHide.lin: not found; its linetypes are not loaded"},
        {"hidden-line linetypes cut before the first", "System/KxHide.lin", CutInHalf,
         "KX_VIEW_DUCT\n@esc\n", "KxHide.lin: its linetypes could not be read (it holds no linetype)"},
        {"a route layer's colour a word", "System/経路画層.lay",
         Replace("|4|0|255|255|", "|abc|0|255|255|"), "KX_VIEW_PIPE\n@esc\n",
         ": field 2 (colour): \"abc\" is no whole number from 0 to 256; the row is passed over"},
        {"the route-layer table cut in a row", "System/経路画層.lay", CutInHalf,
         "KX_VIEW_PIPE\n@esc\n", "the last row has no line end; the file looks cut short"},
        {"hatch patterns repeated", "Parts/経路/ダクト/HatchingPattern.txt", RepeatRows,
         "KX_VIEW_DUCT\n@esc\n", "is listed again; this and later repeats are passed over"},
        {"the settings cut short", "System/KxConfig.ini", CutInHalf, "KX_VIEW_PIPE\n@esc\n",
         "KxConfig.ini: the last line has no line end; the file looks cut short"},
    };
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row on a fresh copy of the sample data.
        fs::remove_all(sample);
        fs::copy(fs::path(KX_SOURCE_ROOT) / "data", sample, fs::copy_options::recursive);
        const fs::path file = sample / fs::path(reinterpret_cast<const char8_t*>(c.file));
        ASSERT_TRUE(fs::exists(file));
        ASSERT_NO_FATAL_FAILURE(c.damage(file));
        const auto result = Run(c.script, Root() / "out" / ("run" + std::to_string(++run) + ".dxf"));
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_TRUE(ALineHolds(result.out, c.said, file.filename().string()))
            << "a line naming the file says: " << c.said << "\n" << result.out;
    }
}

}  // namespace
}  // namespace tarvo::testing
