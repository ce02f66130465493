// The solids of part definitions' elements kept by all they were built and placed from, and
// unplaced by all they were built from: the same element placed the same way again, or placed
// elsewhere, is the solid made anew (the same exact model text and box), another size is another
// solid, and an element that is no solid is never kept.
#include "AddIn/kx3dview/builders/kept_solids.h"
#include "AddIn/kx3dview/builders/solid_steps.h"
#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/geom/tolerance.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

const fs::path kPlacedSheets = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "xsl";

// A definition of a square pillar W x H x L moved by X along x, a half sphere, and a hopper (a
// faceted solid) moved by X along x.
std::wstring WritePlacedDefinition()
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const fs::path folder =
        fs::path(KX_TEST_OUTPUT_DIR) / (std::string("KeptPlacedElements.") + test->name());
    fs::create_directories(folder);
    const fs::path path = folder / "placed.kxx";
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Parts><Part name=\"t\"><Params>"
           "<var name=\"W\" default=\"400\"/><var name=\"H\" default=\"300\"/>"
           "<var name=\"L\" default=\"1000\"/><var name=\"X\" default=\"0\"/></Params><Shape>"
           "<Element type=\"SquarePillar\"><Width>$W</Width><Height>$H</Height>"
           "<Length>$L</Length><Translate><X>$X</X><Y>0</Y><Z>0</Z></Translate></Element>"
           "<Element type=\"HalfSphere\"><LongRadius>200</LongRadius>"
           "<ShortRadius>100</ShortRadius></Element>"
           "<Element type=\"Hopper\"><InWidth>$W</InWidth><InHeight>$H</InHeight><OutWidth>200"
           "</OutWidth><OutHeight>150</OutHeight><Length>600</Length><YGapOfCenter>20"
           "</YGapOfCenter><ZGapOfCenter>0</ZGapOfCenter><Translate><X>$X</X><Y>0</Y><Z>0</Z>"
           "</Translate></Element></Shape></Part></Parts>\n";
    return host::FromUtf8(path.string());
}

struct PlacedElement {
    std::string text;  // the exact model; empty for no solid
    host::Extents3d box;
};

// Element index of the definition read with the values, built and placed.
PlacedElement Placed(const std::wstring& file, const PartParameters& values, int index)
{
    Cxmlparts parts(file, &values);
    parts.setStyleSheets(host::FromUtf8((kPlacedSheets / "elements_step1.xsl").string()),
                         host::FromUtf8((kPlacedSheets / "elements_step2.xsl").string()));
    EXPECT_TRUE(parts.readFile());
    const ElementEntity element = parts.makeElement({}, index);
    EXPECT_NE(element, nullptr);
    PlacedElement placed;
    if (const host::SolidModel* solid = ModelOf(element.get())) {
        placed.text = solid->ToText();
        placed.box = solid->GetExtents();
    }
    return placed;
}

const PartParameters kFirst{{L"W", L"400"}, {L"H", L"300"}, {L"L", L"1000"}, {L"X", L"0"}};
const PartParameters kMoved{{L"W", L"400"}, {L"H", L"300"}, {L"L", L"1000"}, {L"X", L"250"}};
const PartParameters kLonger{{L"W", L"400"}, {L"H", L"300"}, {L"L", L"1200"}, {L"X", L"0"}};

struct PlacedCase {
    const char* says;
    std::vector<std::pair<const PartParameters*, int>> steps;  // values, element index
    std::size_t kept;
};

TEST(KeptPlacedElements, APlacedSolidIsKeptByAllItIsMadeOfAndIsTheSolidMadeAnew)
{
    const std::wstring file = WritePlacedDefinition();
    const PlacedCase cases[] = {
        // The pillar's prism and its unplaced solid are kept beside the placed pillar.
        {"one pillar placed twice the same way", {{&kFirst, 0}, {&kFirst, 0}}, 3},
        {"the same pillar placed elsewhere", {{&kFirst, 0}, {&kMoved, 0}}, 4},
        {"a longer pillar", {{&kFirst, 0}, {&kLonger, 0}}, 6},
        {"a half sphere is no solid", {{&kFirst, 1}, {&kFirst, 1}}, 0},
        {"the same hopper placed elsewhere", {{&kFirst, 2}, {&kMoved, 2}}, 3},
    };
    const host::Tolerance exact{1e-6, 1e-6};
    for (const PlacedCase& c : cases) {
        SCOPED_TRACE(c.says);
        ResetKeptSolids();
        std::vector<PlacedElement> kept;
        for (const auto& [values, index] : c.steps)
            kept.push_back(Placed(file, *values, index));
        EXPECT_EQ(KeptSolidCount(), c.kept);
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            ResetKeptSolids();
            const PlacedElement fresh = Placed(file, *c.steps[i].first, c.steps[i].second);
            EXPECT_EQ(kept[i].text, fresh.text) << "step " << i;
            EXPECT_EQ(fresh.text.empty(), c.steps[i].second == 1) << "step " << i;
            if (!fresh.text.empty()) {
                EXPECT_TRUE(kept[i].box.Min().IsEqualTo(fresh.box.Min(), exact)) << "step " << i;
                EXPECT_TRUE(kept[i].box.Max().IsEqualTo(fresh.box.Max(), exact)) << "step " << i;
            }
        }
    }
    ResetKeptSolids();
    const PlacedElement moved = Placed(file, kMoved, 0);
    EXPECT_TRUE(moved.box.Min().IsEqualTo({250, 0, 0}, exact));
    EXPECT_TRUE(moved.box.Max().IsEqualTo({650, 300, 1000}, exact));
    ResetKeptSolids();
}

}  // namespace
}  // namespace kx3d
