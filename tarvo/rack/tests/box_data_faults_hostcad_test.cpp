// The box palette in hostcad with Tarvo.arx on a copy of the sample installation whose
// route-layer table is damaged: the table's fault is said with the file (and line and field),
// once, and the box routes keep the current layer.
#include "tarvo/app/tests/damaged_sample_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using BoxDataFaultsHostcadTest = DamagedSampleJobTest;

// The box-route job's choices: the rainwater boxes, whose folder takes its layer from the table.
constexpr char kChooseBox[] =
    "KX_VIEW_BOX\n@esc\n"
    "@ui \"桝\" 353 select \"雨水\"\n"
    "@ui \"桝\" 354 select \"雨水桝\"\n"
    "@ui \"桝\" 359 select \"VU\"\n";

TEST_F(BoxDataFaultsHostcadTest, ARouteLayerTableTheBoxPaletteCannotUseIsSaid)
{
    constexpr char kLayers[] = "System/経路画層.lay";
    const DamageCase cases[] = {
        {{kLayers, Damage::Folder}, "経路画層.lay: is a folder, not a file"},
        {{kLayers, Damage::Truncated},
         "経路画層.lay:10: the last row has no line end; the file looks cut short"},
        {{kLayers, Damage::Edited, L"_KX_桝_雨水|4|", L"_KX_桝_雨水|abc|"},
         "経路画層.lay:18: field 2 (colour): \"abc\" is no whole number from 0 to 256; the row is "
         "passed over"},
    };
    RunDamageCases(cases, kChooseBox);
}

}  // namespace
}  // namespace tarvo::testing
