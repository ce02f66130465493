// Reading golden sketch tables and comparing sketches with them.
#include "golden_sketch.h"

#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tarvo::paramparts::testing {
namespace {

using namespace partgeom::kit;

std::vector<std::string> Words(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, last - first + 1);
}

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
    if (std::abs(value) < 1e-12)
        value = 0.0;
    std::ostringstream out;
    out.precision(15);  // 1e-9 holds for coordinates into the millions
    out << value;
    return out.str();
}

std::string Pair(const host::Point2d& p)
{
    return Number(p.x) + "," + Number(p.y);
}

struct Describe {
    std::string operator()(const LineShape& s) const
    {
        return "line " + Number(s.from.x) + " " + Number(s.from.y) + " " + Number(s.to.x) + " " +
               Number(s.to.y);
    }
    std::string operator()(const ArcShape& s) const
    {
        return "arc " + Number(s.centre.x) + " " + Number(s.centre.y) + " " + Number(s.radius) +
               " " + Number(s.startRad) + " " + Number(s.endRad);
    }
    std::string operator()(const CircleShape& s) const
    {
        return "circle " + Number(s.centre.x) + " " + Number(s.centre.y) + " " + Number(s.radius);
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
            text += " " + Pair(v.at) + (v.bulge != 0.0 ? "," + Number(v.bulge) : "");
        return text;
    }
    std::string operator()(const HatchShape& s) const
    {
        std::string text = "hatch " + host::ToUtf8(s.pattern) + " " + Number(s.scale);
        for (const host::Point2d& v : s.vertices)
            text += " " + Pair(v);
        for (const LoopEdge& edge : s.edges)
            text += " edge " + std::visit(*this, edge);
        return text;
    }
    std::string operator()(const PointShape& s) const
    {
        return "point " + Number(s.at.x) + " " + Number(s.at.y);
    }
    std::string operator()(const TextShape& s) const
    {
        return "text " + Number(s.at.x) + " " + Number(s.at.y) + " " + host::ToUtf8(s.text);
    }
};

// Numbers within a tolerance, words exactly; "a,b" fields split first.
bool SameLine(const std::string& expected, const std::string& actual)
{
    auto split = [](const std::string& text) {
        std::string spaced = text;
        for (char& c : spaced)
            if (c == ',')
                c = ' ';
        return Words(spaced);
    };
    const auto want = split(expected), got = split(actual);
    if (want.size() != got.size())
        return false;
    for (std::size_t i = 0; i < want.size(); ++i) {
        char* end = nullptr;
        const double a = std::strtod(want[i].c_str(), &end);
        const bool number = end != want[i].c_str() && *end == '\0';
        if (number) {
            const double b = std::strtod(got[i].c_str(), &end);
            if (*end != '\0' || std::abs(a - b) > 1e-9)
                return false;
        } else if (want[i] != got[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::filesystem::path ParamPartsData()
{
    return std::filesystem::path(KX_PARAMPARTS_DATA_DIR);
}

std::vector<GoldenCase> ReadGoldenCases(const std::filesystem::path& file)
{
    std::ifstream in(file);
    EXPECT_TRUE(in) << file;
    std::vector<GoldenCase> cases;
    GoldenCase* open = nullptr;
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = Trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line.rfind("case ", 0) == 0) {
            EXPECT_EQ(open, nullptr) << file << ":" << number << ": case inside a case";
            std::vector<std::string> parts;
            std::istringstream fields(line.substr(5));
            for (std::string part; std::getline(fields, part, '|');)
                parts.push_back(Trimmed(part));
            EXPECT_EQ(parts.size(), 3u) << file << ":" << number << ": name | call | result";
            if (parts.size() != 3)
                continue;
            cases.push_back({parts[0], Words(parts[1]), std::atoi(parts[2].c_str()), {}, number});
            open = &cases.back();
        } else if (line == "end") {
            EXPECT_NE(open, nullptr) << file << ":" << number << ": end without a case";
            open = nullptr;
        } else if (open != nullptr) {
            open->elements.push_back(line);
        } else {
            ADD_FAILURE() << file << ":" << number << ": element outside a case";
        }
    }
    EXPECT_EQ(open, nullptr) << file << ": the last case has no end";
    EXPECT_FALSE(cases.empty()) << file;
    return cases;
}

double CallValue(const GoldenCase& golden, const std::string& key)
{
    for (std::size_t i = 0; i + 1 < golden.call.size(); ++i)
        if (golden.call[i] == key)
            return std::strtod(golden.call[i + 1].c_str(), nullptr);
    ADD_FAILURE() << golden.name << ": no " << key;
    return 0.0;
}

std::vector<std::string> DescribeSketch(const Sketch& sketch)
{
    std::vector<std::string> lines;
    for (const Element& element : sketch.Elements()) {
        std::string text = std::visit(Describe{}, element.shape);
        const auto space = text.find(' ');
        const std::string linetype =
            element.linetype.empty() ? "-" : host::ToUtf8(element.linetype);
        const std::string weight = element.lineWeight == Element::kUnsetLineWeight
                                       ? ""
                                       : " weight " + std::to_string(element.lineWeight);
        lines.push_back(text.substr(0, space) + " " + LayerName(element) + " " + linetype +
                        text.substr(space) + weight);
    }
    return lines;
}

void ExpectSketch(const GoldenCase& golden, const Sketch& sketch)
{
    const std::vector<std::string> drawn = DescribeSketch(sketch);
    EXPECT_EQ(drawn.size(), golden.elements.size()) << "elements drawn";
    for (std::size_t i = 0; i < drawn.size() && i < golden.elements.size(); ++i)
        EXPECT_TRUE(SameLine(golden.elements[i], drawn[i]))
            << "element " << i << "\n  expected " << golden.elements[i] << "\n  drawn    "
            << drawn[i];
}

}  // namespace tarvo::paramparts::testing
