// The conduit palette and its routes in hostcad with Tarvo.arx on a copy of the sample
// installation with one file of its product data damaged: the route-layer table, the cross
// joint's attribute file and its drawing each say what is wrong, naming the file (and line and
// field), once, and the route goes on without what the file left out.
#include "tarvo/app/tests/damaged_sample_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using DenroDataFaultsHostcadTest = DamagedSampleJobTest;

// The conduit-route job's first conduit: PF 16 of the lighting division at 2400, turning at a
// right angle at (4000,0), where it gets its cross joint.
constexpr char kDrawConduit[] =
    "KX_VIEW_DENRO\n@esc\n"
    "@ui \"電路材\" 265 select \"電灯\"\n"
    "@ui \"電路材\" 276 select \"PF管\"\n"
    "@ui \"電路材\" 283 select \"PF\"\n"
    "@ui \"電路材\" 281 select \"16\"\n"
    "@ui \"電路材\" 282 set \"2400\"\n"
    "@ui \"電路材\" 235 click\n"
    "@move 0,0\n0,0\n@move 2000,0\n@move 4000,0\n4000,0\n@move 4000,1500\n@move 4000,3000\n"
    "4000,3000\n\n";

TEST_F(DenroDataFaultsHostcadTest, ATableOrDrawingTheConduitCannotUseIsSaid)
{
    constexpr char kLayers[] = "System/経路画層.lay";
    constexpr char kJoint[] = "Parts/経路部品/配管部品/ジョイント/X.csv";
    constexpr char kJointDrawing[] = "Parts/経路部品/配管部品/ジョイント/X16x16x16x16-01.dxf";
    const DamageCase cases[] = {
        {{kLayers, Damage::Missing}, "経路画層.lay: not found; routes keep the current layer"},
        {{kLayers, Damage::Edited, L"_KX_電路_電灯PF|4|", L"_KX_電路_電灯PF|1e999|"},
         "経路画層.lay:16: field 2 (colour): \"1e999\" is no whole number from 0 to 256; the row "
         "is "
         "passed over"},
        {{kLayers, Damage::Edited, L"|data\\Parts\\経路\\電路\\電灯\\PF管|",
          L"|/外/data\\Parts\\経路\\電路\\電灯\\PF管|"},
         "経路画層.lay:16: field 7 (kind folder): \"/外/data\\Parts\\経路\\電路\\電灯\\PF管\" "
         "leaves "
         "the host root"},
        {{kJoint, Damage::Missing}, "X.csv: not found; the part has no drawing"},
        {{kJoint, Damage::Emptied}, "X.csv: no attribute row; the part has no drawing"},
        {{kJoint, Damage::Edited, L"|SDNM|ジョイント\\X|", L"|SDNM|..\\..\\ジョイント\\X|"},
         "X.csv:1: field 4 (SDNM): \"..\\..\\ジョイント\\X\" leads out of the parts folder; the "
         "part has no drawing"},
        {{kJointDrawing, Damage::Missing},
         "X16x16x16x16-01.dxf: not found; the corner gets no joint"},
        {{kJointDrawing, Damage::Folder},
         "X16x16x16x16-01.dxf: is a folder, not a file; it is taken as missing"},
        {{kJointDrawing, Damage::Emptied},
         "X16x16x16x16-01.dxf: the file is empty; nothing of it is drawn"},
        {{kJointDrawing, Damage::Grown},
         "X16x16x16x16-01.dxf: the file is larger than a part drawing can be"},
    };
    RunDamageCases(cases, kDrawConduit);
}

}  // namespace
}  // namespace tarvo::testing
