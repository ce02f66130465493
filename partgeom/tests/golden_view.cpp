// Reading golden view tables and comparing sketches with them.
#include "golden_view.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/paths.h"
#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string_view>

#include <unistd.h>

namespace partgeom::testing {
namespace {

using namespace partgeom::kit;

// Splits at white space and yields no empty words, so the number of blanks between fields does not
// matter.
std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Strips spaces only, not tabs. The test for npos keeps substr from being called on a text that is
// empty or all spaces.
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

// A visible element has no layer of its own and shows as "-", so a golden table must write the
// same. The element's layer field is read for Role::Named alone.
std::string LayerName(const Element& element)
{
    switch (element.role) {
        case Role::Visible:
            return "-";
        case Role::Hide:
            return host::ToUtf8(KXHIDE_LAYER);
        case Role::Connect:
            return host::ToUtf8(KXCONECT_LAYER);
        case Role::Snap:
            return host::ToUtf8(KXSNAP_LAYER);
        case Role::Basis:
            return host::ToUtf8(KXBASIS_LAYER);
        case Role::Arrange:
            return host::ToUtf8(KXARRANGE_LAYER);
        case Role::Named:
            return host::ToUtf8(element.layer);
    }
    return "?";
}

std::string Number(double value)
{
    // Rounding residue such as 6.1e-17 is written as 0, and a negative zero loses its sign.
    if (std::abs(value) < 1e-12)
        value = 0.0;
    std::ostringstream out;
    // Fifteen significant digits keep the error of writing drawing-sized values well below the
    // 1e-9 that SameLine allows; the stream's default of six would not.
    out.precision(15);
    out << value;
    return out.str();
}

std::string Pair(const host::Point2d& p)
{
    return Number(p.x) + "," + Number(p.y);
}

// The visitor for DescribeSketch, with one overload for each alternative of Shape: a new
// alternative does not compile until it is described here. The kind word comes first because the
// layer and linetype are inserted right after it.
struct Describe {
    std::string operator()(const LineShape& s) const
    {
        return "line " + Number(s.from.x) + " " + Number(s.from.y) + " " + Number(s.to.x) + " " +
               Number(s.to.y);
    }
    std::string operator()(const ArcShape& s) const
    {
        return "arc " + Pair(s.centre) + " " + Number(s.radius) + " " + Number(s.startRad) + " " +
               Number(s.endRad);
    }
    std::string operator()(const CircleShape& s) const
    {
        return "circle " + Pair(s.centre) + " " + Number(s.radius);
    }
    std::string operator()(const EllipseShape& s) const
    {
        return "ellipse " + Pair(s.centre) + " " + Number(s.majorRadius) + " " +
               Number(s.minorRadius) + " " + Number(s.majorAngleDeg) + " " +
               Number(s.startParamRad) + " " + Number(s.endParamRad);
    }
    std::string operator()(const PolylineShape& s) const
    {
        std::string text = "polyline";
        for (const PolylineVertex& v : s.vertices)
            text += " " + Pair(v.at);
        return text;
    }
    std::string operator()(const HatchShape& s) const
    {
        std::string text = "hatch " + host::ToUtf8(s.pattern) + " " + Number(s.scale);
        for (const host::Point2d& v : s.vertices)
            text += " " + Pair(v);
        return text;
    }
    std::string operator()(const PointShape& s) const
    {
        // A lifted point names its height; the plane's points keep two numbers.
        const std::string z = s.z == 0.0 ? "" : " " + Number(s.z);
        return "point " + Number(s.at.x) + " " + Number(s.at.y) + z;
    }
    std::string operator()(const TextShape& s) const
    {
        return "text " + Pair(s.at) + " " + host::ToUtf8(s.text);
    }
};

// Numbers within a tolerance, words exactly; "a,b" fields split first.
bool SameLine(const std::string& expected, const std::string& actual)
{
    // Pair writes "10,20" as one field. Blanks in place of the commas make it two numbers, each
    // compared within the tolerance rather than as a word.
    auto split = [](std::string text) {
        for (char& c : text)
            if (c == ',')
                c = ' ';
        return Words(text);
    };
    const auto want = split(expected), got = split(actual);
    // A missing or extra field is a mismatch, and equal counts make got[i] valid in the loop
    // below.
    if (want.size() != got.size())
        return false;
    for (std::size_t i = 0; i < want.size(); ++i) {
        char* end = nullptr;
        // When a word does not begin with a number, strtod leaves end at its start. Words such as
        // "line" or "-" therefore go to the exact comparison.
        double a = std::strtod(want[i].c_str(), &end);
        // An arc angle may be written in whole degrees, "131deg".
        const bool degrees = end != want[i].c_str() && std::string_view(end) == "deg";
        // The drawn side is in radians, so an expected "131deg" becomes about 2.28638 before the
        // comparison.
        if (degrees)
            a *= std::numbers::pi / 180.0;
        if (end != want[i].c_str() && (*end == '\0' || degrees)) {
            const double b = std::strtod(got[i].c_str(), &end);
            // The drawn word must be a number to its last character. The tolerance is absolute, so
            // it does not grow with the coordinates.
            if (*end != '\0' || std::abs(a - b) > 1e-9)
                return false;
        } else if (want[i] != got[i]) {
            return false;
        }
    }
    return true;
}

// "CODE view N params v0 v1 ..." into the case.
bool ReadCall(const std::string& text, GoldenView& golden)
{
    const std::vector<std::string> words = Words(text);
    // The four fixed words must be there before they are indexed; the values start at index 4 and
    // may be absent.
    if (words.size() < 4 || words[1] != "view" || words[3] != "params")
        return false;
    // An empty code cannot appear as a word of its own, so the table writes it as two quotation
    // marks.
    golden.code = host::FromUtf8(words[0] == "\"\"" ? "" : words[0]);
    golden.view = std::atoi(words[2].c_str());
    for (std::size_t i = 4; i < words.size(); ++i)
        golden.params.push_back(std::strtod(words[i].c_str(), nullptr));
    // Drawing a part needs at least 20 parameters. A case listing only 50 and 120 gets 18 zeros
    // after them, and longer lists stay whole.
    if (golden.params.size() < 20)
        golden.params.resize(20, 0.0);
    return true;
}

}  // namespace

// Reads line by line, with open telling whether a case header still waits for its "end". Problems
// are reported as test failures without stopping, so one run shows all of them, and the cases read
// so far are still returned.
std::vector<GoldenView> ReadGoldenViews(const std::string& file)
{
    const std::filesystem::path path = std::filesystem::path(KX_TEST_DATA_DIR) / file;
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::vector<GoldenView> cases;
    bool open = false;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = Trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("case ", 0) == 0) {
            EXPECT_FALSE(open) << file << ":" << number << ": case inside a case";
            std::vector<std::string> parts;
            std::istringstream fields(line.substr(5));
            // The header must give exactly three fields. A line ending in "|" yields no last
            // field, so a missing result is reported and not read as 0.
            for (std::string part; std::getline(fields, part, '|');)
                parts.push_back(Trimmed(part));
            GoldenView golden;
            golden.line = number;
            if (parts.size() != 3 || !ReadCall(parts[1], golden)) {
                ADD_FAILURE() << file << ":" << number
                              << ": expected name | CODE view N params ... | result";
                // A rejected header adds no case and leaves open unchanged, so after a closed case
                // its element lines are reported too.
                continue;
            }
            golden.name = parts[0];
            golden.result = std::atoi(parts[2].c_str());
            cases.push_back(std::move(golden));
            open = true;
        } else if (line == "end") {
            EXPECT_TRUE(open) << file << ":" << number << ": end without a case";
            open = false;
        } else if (open) {
            // The list cannot be empty here, since open is set only after a case was added.
            cases.back().elements.push_back(line);
        } else {
            ADD_FAILURE() << file << ":" << number << ": element outside a case";
        }
    }
    EXPECT_FALSE(open) << file << ": the last case has no end";
    EXPECT_FALSE(cases.empty()) << file;
    return cases;
}

std::vector<std::string> DescribeSketch(const Sketch& sketch)
{
    std::vector<std::string> lines;
    for (const Element& element : sketch.Elements()) {
        const std::string text = std::visit(Describe{}, element.shape);
        const auto space = text.find(' ');
        const std::string linetype =
            element.linetype.empty() ? "-" : host::ToUtf8(element.linetype);
        lines.push_back(text.substr(0, space) + " " + LayerName(element) + " " + linetype +
                        text.substr(space));
    }
    return lines;
}

// Puts the linetype file under the host root unless one is there already. The error codes keep
// file system errors from throwing, and none is reported here.
void ProvideStandardLinetypes()
{
    const std::filesystem::path support = host::HostRoot() / "drive-c" / "hostcad" / "Support";
    const std::filesystem::path file = support / "acad.lin";
    std::error_code ignored;
    if (std::filesystem::exists(file, ignored))
        return;
    // The test program's shards share the host root: a copy of its own, renamed into place, so
    // that no shard reads a file half written.
    std::filesystem::create_directories(support, ignored);
    // The process id keeps the shards' copies apart, and the same directory keeps the rename
    // within one file system.
    const std::filesystem::path copy = support / ("acad.lin." + std::to_string(::getpid()));
    std::filesystem::copy_file(
        std::filesystem::path(KX_SAMPLE_DATA_DIR) / "drive-c" / "hostcad" / "Support" / "acad.lin",
        copy, std::filesystem::copy_options::overwrite_existing, ignored);
    // If several shards get this far, each rename replaces the file with a complete copy, so the
    // order does not matter.
    std::filesystem::rename(copy, file, ignored);
}

// Compares by position, so the order of the sketch is tested too, and one element missing early
// can make those after it fail as well.
void ExpectElements(const std::vector<std::string>& expected, const Sketch& sketch)
{
    const std::vector<std::string> drawn = DescribeSketch(sketch);
    EXPECT_EQ(drawn.size(), expected.size()) << "elements drawn";
    // Stops at the shorter list, so neither is read past its end. Missing elements show only in
    // the size check above, while surplus ones are listed by the loop below.
    for (std::size_t i = 0; i < drawn.size() && i < expected.size(); ++i)
        EXPECT_TRUE(SameLine(expected[i], drawn[i]))
            << "element " << i << "\n  expected " << expected[i] << "\n  drawn    " << drawn[i];
    for (std::size_t i = expected.size(); i < drawn.size(); ++i)
        ADD_FAILURE() << "element " << i << " not expected: " << drawn[i];
}

}  // namespace partgeom::testing
