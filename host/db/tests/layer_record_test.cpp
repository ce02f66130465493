// A layer's colour group (62): its sign says on or off, its size the colour; numbers that name no
// colour leave the colour alone, however large.
#include "host/db/layer_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "host/db/dxf_record.h"

namespace host {
namespace {

TEST(LayerRecord, ColourGroupSaysOnOrOffAndTheColour)
{
    struct Case { const char* what; std::int32_t group62; bool off; int colorIndex; };
    const Case cases[] = {
        {"on, red", 1, false, 1},
        {"off, colour 7", -7, true, 7},
        {"off, the last colour", -255, true, 255},
        {"past the colours: unchanged", 300, false, 7},
        {"off, past the colours: unchanged", -300, true, 7},
        {"the lowest 32-bit number", std::numeric_limits<std::int32_t>::min(), true, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerRecord layer(L"L");
        const DxfRecord record({{100, std::wstring(L"AcDbSymbolTableRecord")},
                                {100, std::wstring(L"AcDbLayerTableRecord")},
                                {2, std::wstring(L"L")},
                                {62, c.group62}});
        ASSERT_EQ(layer.ReadDxfFields(record), Status::Ok);
        EXPECT_EQ(layer.IsOff(), c.off);
        EXPECT_EQ(layer.GetColor().Index(), c.colorIndex);
    }
}

}  // namespace
}  // namespace host
