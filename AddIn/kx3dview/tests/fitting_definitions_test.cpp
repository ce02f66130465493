// The sample part definitions of the fittings whose bodies the route leaves to them, built from
// their table's sizes: each element's solid, and the extents of the whole body about the
// fitting's insertion point.
#include "AddIn/kx3dview/tests/builder_checks.h"
#include "AddIn/kx3dview/xmlparts/xml_parts.h"

#include "host/base/text.h"
#include "host/geom/extents.h"
#include "host/geom/tolerance.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kx3d {
namespace {

namespace fs = std::filesystem;

const fs::path kParts = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "parts";
const fs::path kSheets = fs::path(KX_SOURCE_ROOT) / "data" / "Parts" / "KX3D" / "xsl";

// The extents of every element's solid; invalid when an element is no solid.
host::Extents3d BodyOf(const char* file, const PartParameters& sizes)
{
    Cxmlparts parts(host::FromUtf8((kParts / file).string()), &sizes);
    parts.setStyleSheets(host::FromUtf8((kSheets / "elements_step1.xsl").string()),
                         host::FromUtf8((kSheets / "elements_step2.xsl").string()));
    host::Extents3d box;
    if (!parts.readFile())
        return box;
    for (int i = 0; i < static_cast<int>(parts.elements().size()); ++i) {
        const ElementEntity element = parts.makeElement(MeshSteps{32, 20, 5}, i);
        const host::SolidModel* solid = test::SolidOf(element);
        if (solid == nullptr)
            return {};
        box.AddExtents(solid->GetExtents());
    }
    return box;
}

TEST(FittingDefinitions, EachFittingIsSolidOfItsTableSizesAboutItsInsertionPoint)
{
    struct Case {
        const char* what;
        const char* file;
        PartParameters sizes;
        host::Point3d low, high;
    };
    const Case cases[] = {
        // Collars l1 and l2 beyond the cone L2 about the middle, the axis on the origin.
        {"round reducer D 200 to 150",
         "round_reducer.kxx",
         {{L"D1", L"200"}, {L"D2", L"150"}, {L"L2", L"100"}, {L"l1", L"25"}, {L"l2", L"25"}},
         {-75, -100, -100},
         {75, 100, 100}},
        {"round reducer D 150 to 200",
         "round_reducer.kxx",
         {{L"D1", L"150"}, {L"D2", L"200"}, {L"L2", L"100"}, {L"l1", L"25"}, {L"l2", L"25"}},
         {-75, -100, -100},
         {75, 100, 100}},
        {"round piece of one diameter",
         "round_reducer.kxx",
         {{L"D1", L"200"}, {L"D2", L"200"}, {L"L2", L"100"}, {L"l1", L"25"}, {L"l2", L"25"}},
         {-75, -100, -100},
         {75, 100, 100}},
        // The rectangle centred on the origin, the circle 150 below its centre.
        {"transition 400 x 300 to D 200, the circle 150 lower",
         "duct_transition.kxx",
         {{L"W1", L"400"}, {L"H1", L"300"}, {L"D2", L"200"}, {L"L2", L"175"}, {L"Z2", L"-150"}},
         {-87.5, -200, -250},
         {87.5, 200, 150}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const host::Extents3d box = BodyOf(c.file, c.sizes);
        ASSERT_TRUE(box.IsValid());
        EXPECT_TRUE(box.Min().IsEqualTo(c.low, host::Tolerance{0.01, 0.01}))
            << box.Min().x << " " << box.Min().y << " " << box.Min().z;
        EXPECT_TRUE(box.Max().IsEqualTo(c.high, host::Tolerance{0.01, 0.01}))
            << box.Max().x << " " << box.Max().y << " " << box.Max().z;
    }
}

}  // namespace
}  // namespace kx3d
