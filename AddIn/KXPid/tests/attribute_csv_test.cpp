// The P&ID attribute CSV file against byte-exact goldens (CP932, CR LF): route lines, polyline
// symbols, point and line symbols (a turned one carried by its whole transform), the elements
// left out, the layer names matched ignoring case, a text with a comma quoted, and a drawing
// with no element.
#include "AddIn/KXPid/output/attribute_csv.h"

#include "AddIn/KXPid/output/csv_field.h"
#include "AddIn/KXPid/symbols/symbol_records.h"
#include "AddIn/KXPid/tests/pid_drawing.h"
#include "AddIn/shared/tests/frame_fixture.h"

#include <fstream>
#include <iterator>
#include <numbers>

namespace {

namespace fs = std::filesystem;
using kxpid_test::AddBlockSymbol;
using kxpid_test::AddPolyline;
using kxpid_test::SymbolAttributes;

const fs::path kGoldens = fs::path(KX_SOURCE_ROOT) / "AddIn" / "KXPid" / "tests" / "data";

std::string Bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::vector<host::Point2d> kSquare = {{0, 0}, {100, 0}, {100, 50}, {0, 50}};

class AttributeCsv : public kxaddin_test::FrameFixture {
protected:
    // Writes the file; its result, and the file's bytes in out.
    int Write(std::string& out)
    {
        const fs::path file = Folder() / "pid.csv";
        const int result = kxpid::PidWriteAttributeCsv(host::PathToText(file));
        out = Bytes(file);
        return result;
    }
    void ExpectGolden(const char* golden)
    {
        std::string written;
        ASSERT_EQ(Write(written), 0);
        EXPECT_EQ(written, Bytes(kGoldens / golden)) << golden;
    }
};

TEST_F(AttributeCsv, AClosedRouteLineGivesItsFourVertices)
{
    (void)AddPolyline(L"_kx_l", kSquare, true);
    ExpectGolden("pid_route.csv");
}

TEST_F(AttributeCsv, APolylineSymbolRepeatsItsFirstVertexAndEndsWithItsAngle)
{
    const host::StringList attributes = SymbolAttributes(L"A1", L"タンク", L"T-201");
    (void)AddPolyline(L"_kx_s", kSquare, true, &attributes);
    ExpectGolden("pid_polyline_symbol.csv");
}

TEST_F(AttributeCsv, APointSymbolGivesItsPositionAndAngle)
{
    (void)AddBlockSymbol(L"PIDSYM_SW", L"_kx_s", {}, false, {10, 20, 0}, std::numbers::pi / 2, 1.0,
                         kxpid::kPointSymbolLink, SymbolAttributes(L"P1", L"ポンプ", L"P-101"));
    ExpectGolden("pid_point_symbol.csv");
}

TEST_F(AttributeCsv, ALineSymbolIsCarriedByItsReferencesWholeTransform)
{
    // Turned by 30° and scaled by 2 about its first vertex at (10, 20); the same outline
    // unturned at (200, 0) gives its vertices moved only.
    const std::vector<host::Point2d> outline = {{0, 0}, {40, 0}, {40, 10}};
    (void)AddBlockSymbol(L"PIDSYM_SW-000001", L"_kx_s", outline, false, {10, 20, 0},
                         std::numbers::pi / 6, 2.0, kxpid::kLineSymbolLink,
                         SymbolAttributes(L"V1", L"弁", L"V-301"));
    (void)AddBlockSymbol(L"PIDSYM_SW-000002", L"_kx_s", outline, true, {200, 0, 0}, 0.0, 1.0,
                         kxpid::kLineSymbolLink, SymbolAttributes(L"V1", L"弁", L"V-302"));
    ExpectGolden("pid_line_symbols.csv");
}

TEST_F(AttributeCsv, ElementsMissingTheirConditionsAreLeftOutAndCapitalLayersMatch)
{
    const host::StringList attributes = SymbolAttributes(L"A1", L"タンク", L"T-201");
    const host::StringList three(attributes.begin(), attributes.begin() + 3);
    (void)AddPolyline(L"_kx_l", kSquare, false, &attributes);  // a route line with attributes
    (void)AddPolyline(L"_kx_s", kSquare, false);               // a symbol without them
    (void)AddPolyline(L"_kx_s", kSquare, false, &three);       // fewer than four items
    (void)AddPolyline(L"0", kSquare, false);                   // another layer
    (void)AddBlockSymbol(L"B1", L"_kx_s", {}, false, {0, 0, 0}, 0.0, 1.0, kxpid::kLineSymbolLink,
                         attributes);  // a line symbol whose block holds no polyline
    (void)AddPolyline(L"_KX_L", {{1, 2}, {3, 4}}, false);  // written
    ExpectGolden("pid_capital_layer.csv");
}

TEST_F(AttributeCsv, ATextWithACommaIsQuotedAndTheOthersStayAsTheyAre)
{
    (void)AddBlockSymbol(L"PIDSYM_SW", L"_kx_s", {}, false, {10, 20, 0}, 0.0, 1.0,
                         kxpid::kPointSymbolLink,
                         SymbolAttributes(L"P1", L"ポンプ,横型", L"P-\"7\""));
    ExpectGolden("pid_comma.csv");
    struct Case {
        const wchar_t* text;
        const wchar_t* field;
    };
    const Case cases[] = {{L"P-101", L"P-101"},
                          {L"", L""},
                          {L"a,b", L"\"a,b\""},
                          {L"say \"x\"", L"\"say \"\"x\"\"\""},
                          {L"two\nlines", L"\"two\nlines\""}};
    for (const Case& c : cases)
        EXPECT_EQ(kxpid::CsvField(c.text), c.field) << host::ToUtf8(c.text);
}

TEST_F(AttributeCsv, ADrawingWithoutElementsLeavesAnEmptyFile)
{
    (void)AddPolyline(L"0", kSquare, false);
    std::string written = "not written";
    EXPECT_EQ(Write(written), 1);
    EXPECT_EQ(written, "");
    EXPECT_TRUE(fs::exists(Folder() / "pid.csv"));
}

TEST_F(AttributeCsv, AFileThatCannotBeOpenedIsMinusOne)
{
    (void)AddPolyline(L"_kx_l", kSquare, false);
    EXPECT_EQ(kxpid::PidWriteAttributeCsv(host::PathToText(Folder() / "no folder" / "pid.csv")),
              -1);
}

}  // namespace
