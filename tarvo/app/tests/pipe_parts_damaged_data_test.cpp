// The gate valve placed from the pipe-parts palette in hostcad, as examples/equipment_place.scr
// places it, on a copy of the sample installation with one file of the valve family damaged as a
// hand edit damages it: each time a printed line names the file (and its line) and says what is
// wrong, and the job never goes on with the script's next point taken for a command.
#include "tarvo/app/tests/sample_installation_job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace tarvo::testing {
namespace {

// The pipe-parts palette, the gate-valve family GV chosen in its folder tree, size 50 and no
// flange in the route part picker, its first variant placed at 1000,0.
constexpr char kPlaceValve[] =
    "@open \"data/Drawings/equipment_place.dxf\"\n"
    "KX_PIPE_PARTS\n"
    "@ui \"配管経路部品\" 1 select \"GV\"\n"
    "@ui #2500 2507 select \"50\"\n"
    "@ui #2500 2508 select \"なし\"\n"
    "@ui #2500 2501 click\n"
    "@move 1000,0\n"
    "@click 1000,0\n"
    "1000,0\n"
    "@esc\n";

// The family's files below the sample data, UTF-8.
constexpr char kReference[] = "Parts/経路部品/配管部材/GV/GV.csv";
constexpr char kPartTable[] = "Parts/経路部品/配管部品/Valves/GV.csv";
constexpr char kSizes[] = "Parts/経路部品/配管部材/GV/GV.siz";
constexpr char kFlanges[] = "Parts/経路部品/配管部材/GV/フランジ.siz";
constexpr char kSingleLine[] = "Parts/経路部品/配管部材/GV/GVS-01.dxf";
constexpr char kDoubleLine[] = "Parts/経路部品/配管部材/GV/GVD-01.dxf";
constexpr char kValve[] = "Parts/経路部品/配管部材/VALVED-01.dxf";

using Damage = std::function<void(const fs::path&)>;

void Remove(const fs::path& path)
{
    fs::remove(path);
}

void Empty(const fs::path& path)
{
    WriteBytes(path, "");
}

void FolderInItsPlace(const fs::path& path)
{
    fs::remove(path);
    fs::create_directory(path);
}

// A link to itself: opening it fails for every user, root included.
void LinkToItself(const fs::path& path)
{
    fs::remove(path);
    fs::create_symlink(path.filename(), path);
}

// The file cut near its middle, after a one-byte character so that the text still decodes.
void CutInHalf(const fs::path& path)
{
    const std::string bytes = ReadBytes(path);
    std::size_t cut = bytes.size() / 2;
    while (cut > 0 && static_cast<unsigned char>(bytes[cut - 1]) >= 0x80)
        --cut;
    WriteBytes(path, bytes.substr(0, cut));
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

// A drawing grown by copies of its entities, handles and all, as a file pasted into itself.
void RepeatEntities(const fs::path& path)
{
    std::string bytes = ReadBytes(path);
    const std::string start = "ENTITIES\n";
    const std::size_t first = bytes.find(start);
    ASSERT_NE(first, std::string::npos);
    const std::size_t body = first + start.size();
    const std::size_t end = bytes.find("  0\nENDSEC", body);
    ASSERT_NE(end, std::string::npos);
    const std::string entities = bytes.substr(body, end - body);
    bytes.insert(end, entities + entities);
    WriteBytes(path, bytes);
}

struct Case {
    const char* what;
    const char* file;  // below the sample data, UTF-8
    Damage damage;
    const char* said;  // in the line that names the file
};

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

class PipePartsDamagedDataTest : public SampleInstallationJobTest {
protected:
    // Runs the valve's placement once a row, each on a fresh copy of the sample data with the
    // row's file damaged.
    void RunCases(const std::vector<Case>& cases)
    {
        int run = 0;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            fs::remove_all(sample);
            fs::copy(fs::path(KX_SOURCE_ROOT) / "data", sample, fs::copy_options::recursive);
            const fs::path file = sample / fs::path(reinterpret_cast<const char8_t*>(c.file));
            ASSERT_TRUE(fs::exists(file));
            ASSERT_NO_FATAL_FAILURE(c.damage(file));
            const auto result =
                Run(kPlaceValve, Root() / "out" / ("run" + std::to_string(++run) + ".dxf"));
            EXPECT_TRUE(ALineHolds(result.out, c.said, file.filename().string()))
                << "a line naming the file says: " << c.said << "\n"
                << result.out;
            EXPECT_EQ(result.out.find("Unknown command"), std::string::npos) << result.out;
        }
    }
};

TEST_F(PipePartsDamagedDataTest, ADamagedTableOfTheValveFamilyIsSaidWithItsName)
{
    RunCases({
        {"the table reference missing", kReference, Remove, ": not found; the part is not placed"},
        {"the table reference empty", kReference, Empty,
         ": no line names the part table; the part is not placed"},
        {"the table reference cut short", kReference, CutInHalf,
         ":1: the last row has no line end; the file looks cut short"},
        {"the table reference climbing out of the index", kReference,
         Replace("Valves\\GV", "..\\..\\Valves\\GV"),
         ":1: \"..\\..\\Valves\\GV\" names no table of the route-parts index folder; the part is "
         "not placed"},
        {"the table reference an absolute path", kReference,
         Replace("Valves\\GV", "/outside/Valves\\GV"),
         ":1: \"/outside/Valves\\GV\" names no table of the route-parts index folder"},
        {"the table reference with more fields", kReference,
         Replace("Valves\\GV", "Valves\\GV|x|x"),
         "Valves\\GV|x|x.csv is not found; the part is not placed"},
        {"the part table missing", kPartTable, Remove,
         "Valves\\GV.csv is not found; the part is not placed"},
        {"the part table empty", kPartTable, Empty,
         "GV.csv: no SSNM item (the name of the part's drawings); the part is not placed"},
        {"a size a word", kSizes, Replace("50|", "abc|"),
         "GV.siz:1: field 1 (size): \"abc\" is no whole number from 1 to 9999; the row is passed "
         "over"},
        {"a size too large", kSizes, Replace("50|", "1e999|"),
         "GV.siz:1: field 1 (size): \"1e999\" is no whole number"},
        {"the size list empty", kSizes, Empty, "GV.siz: no row; the family has no size to choose"},
        {"the size list missing", kSizes, Remove,
         "GV.siz: not found; the family has no size to choose"},
        {"the flange list empty", kFlanges, Empty,
         ": no row; the family has no companion to choose"},
        {"the flange list missing", kFlanges, Remove,
         ": not found; the family has no companion to choose"},
    });
}

TEST_F(PipePartsDamagedDataTest, ADamagedDrawingOfTheValveFamilyIsSaidWithItsName)
{
    RunCases({
        {"the variant drawing missing", kSingleLine, Remove,
         "GVS-01.dxf: cannot be found; the part is not placed"},
        {"a folder in the variant drawing's place", kSingleLine, FolderInItsPlace,
         "GVS-01.dxf: cannot be read; the part is not placed"},
        {"the variant drawing unreadable", kSingleLine, LinkToItself,
         "GVS-01.dxf: cannot be read; the part is not placed"},
        {"the variant drawing empty", kSingleLine, Empty,
         "GVS-01.dxf: empty file; the part is not placed"},
        {"the variant drawing cut short", kSingleLine, CutInHalf,
         ": the file ends without EOF (truncated?); the part is not placed"},
        {"bytes of no encoding in the variant drawing", kSingleLine,
         Replace(" 10\n-50.0",
                 " 1\x80\xa0\xfd\xff"
                 "0\n-50.0"),
         ": not a group code"},
        {"the variant drawing's entities repeated", kSingleLine, RepeatEntities,
         ": LINE: handle 31 used twice: renumbered"},
        {"the listed drawing missing", kDoubleLine, Remove,
         "GVD-01.dxf: not found; the part GV is not listed"},
        {"a folder in the listed drawing's place", kDoubleLine, FolderInItsPlace,
         "GVD-01.dxf: is a folder, not a file; the part GV is not listed"},
        {"the listed drawing unreadable", kDoubleLine, LinkToItself,
         "GVD-01.dxf: cannot be read; the part GV is not listed"},
        {"a drawing beside the family unreadable", kValve, LinkToItself,
         "VALVED-01.dxf: cannot be read; the part VALVE is not listed"},
    });
}

}  // namespace
}  // namespace tarvo::testing
