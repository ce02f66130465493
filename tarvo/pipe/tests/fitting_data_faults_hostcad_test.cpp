// The pipe route's fittings in hostcad with Tarvo.arx on a copy of the sample installation with
// one fitting's drawing or attribute file damaged: what cannot be used is said, naming the file
// (and line and field), once, and the route is drawn without what the file left out.
#include "tarvo/app/tests/damaged_sample_file.h"

#include <gtest/gtest.h>

#include <string>

namespace tarvo::testing {
namespace {

using FittingDataFaultsHostcadTest = DamagedSampleJobTest;

// The pipe-route job: a 50A steel water pipe with an elbow, a reducer to 40A and a branch tee,
// whose fittings are the screwed fittings' single-line parts.
constexpr char kDrawFaultedPipeRoute[] =
    "@new \"Template/kx.dxf\"\n@key ESC\n"
    "KX_VIEW_PIPE\n@esc\nKX_VIEW_PIPE\n@esc\n"
    "@ui \"配管\" 353 select \"給水\"\n"
    "@ui \"配管\" 354 select \"鋼管\"\n"
    "@ui \"配管\" 359 select \"SGP\"\n"
    "@ui \"配管\" 357 select \"50\"\n"
    "@ui \"配管\" 358 set \"2500\"\n"
    "@ui \"配管\" 389 select \"COP\"\n"
    "@ui \"配管\" 352 check 0\n"
    "@ui \"配管\" 351 check 0\n"
    "@ui \"配管\" 362 click\n"
    "0,0\n@move 3000,0\n@move 6000,0\n6000,0\n@move 6000,3000\n6000,4000\n"
    "@ui \"配管\" 357 select \"40\"\n@move 6000,6000\n6000,7000\n@esc\n"
    "@ui \"配管\" 362 click\n@click 3000,0\n@move 3000,-2000\n3000,-3000\n@esc\n";

// A DXF file whole to its EOF record that holds no entity.
constexpr wchar_t kDxfWithoutEntities[] =
    L"0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";

// Each folder ends in a slash because FaultedFile joins folder and file name without adding a
// separator. The first two hold the fitting drawings (DXF), the last two the attribute tables
// (CSV) that name those drawings.
constexpr char kFaultedSingleLineFolder[] = "Parts/経路部品/配管継手/単線/";
constexpr char kFaultedOtherPartsFolder[] = "Parts/経路部品/配管継手/その他部品/";
constexpr char kFaultedScrewedTables[] = "Parts/経路部品/配管部品/ねじ込み/";
constexpr char kFaultedOtherTables[] = "Parts/経路部品/配管部品/その他部品/";

// Returns a new string by value, so a caller that passes c_str() on has to keep the result in a
// variable first.
std::string FaultedFile(const char* folder, const char* file)
{
    return std::string(folder) + file;
}

TEST_F(FittingDataFaultsHostcadTest, AFittingDrawingThatCannotBeReadWholeIsSaid)
{
    // The names are locals of the test because the cases below are given c_str() pointers into
    // them. They have to live until RunDamageCases has returned; a temporary inside the table
    // would be gone before the damage is applied.
    const std::string elbow = FaultedFile(kFaultedSingleLineFolder, "L-01.dxf"),
                      elbow45 = FaultedFile(kFaultedSingleLineFolder, "45L-01.dxf"),
                      reducer = FaultedFile(kFaultedSingleLineFolder, "RD-01.dxf"),
                      tee = FaultedFile(kFaultedSingleLineFolder, "T-01.dxf"),
                      wye = FaultedFile(kFaultedSingleLineFolder, "Y-01.dxf"),
                      endDown = FaultedFile(kFaultedOtherPartsFolder, "LED-01.dxf"),
                      endUp = FaultedFile(kFaultedOtherPartsFolder, "LEU-01.dxf"),
                      endTee = FaultedFile(kFaultedOtherPartsFolder, "TE-01.dxf");
    // Each case pairs one kind of damage with the report expected for it. The line number 1620
    // belongs to the sample 45L-01.dxf as truncated, so changing that drawing can move it. The
    // symbolic link wording is the system's own error text for ELOOP. The Rewritten case replaces
    // the whole content with a DXF that does reach its EOF record, so it gets past the check the
    // truncated file fails and is reported for having nothing to draw.
    const DamageCase cases[] = {
        {{elbow.c_str(), Damage::Missing}, "単線/L-01.dxf: not found; the fitting is not drawn"},
        {{elbow45.c_str(), Damage::Truncated},
         "45L-01.dxf: line 1620: the file ends before its EOF record; nothing of it is drawn"},
        {{reducer.c_str(), Damage::Emptied}, "RD-01.dxf: the file is empty; nothing of it is drawn"},
        {{tee.c_str(), Damage::Folder},
         "T-01.dxf: is a folder, not a file; it is taken as missing"},
        {{wye.c_str(), Damage::Unreadable},
         "Y-01.dxf: cannot open: Too many levels of symbolic links; it is taken as missing"},
        {{endDown.c_str(), Damage::Grown},
         "LED-01.dxf: the file is larger than a part drawing can be"},
        {{endUp.c_str(), Damage::Rewritten, L"", kDxfWithoutEntities},
         "LEU-01.dxf: nothing to draw; the part is drawn empty"},
        {{endTee.c_str(), Damage::Missing}, "TE-01.dxf: not found; the fitting is not drawn"},
    };
    RunDamageCases(cases, kDrawFaultedPipeRoute);
}

TEST_F(FittingDataFaultsHostcadTest, AFittingAttributeFileThatNamesNoUsableDrawingIsSaid)
{
    // As in the drawing test, these strings must outlive the cases that point into them.
    const std::string elbow = FaultedFile(kFaultedScrewedTables, "L.csv"),
                      elbow45 = FaultedFile(kFaultedScrewedTables, "45L.csv"),
                      reducer = FaultedFile(kFaultedScrewedTables, "S.csv"),
                      tee = FaultedFile(kFaultedScrewedTables, "T.csv"),
                      wye = FaultedFile(kFaultedScrewedTables, "Y.csv"),
                      endDown = FaultedFile(kFaultedOtherTables, "LED.csv"),
                      endUp = FaultedFile(kFaultedOtherTables, "LEU.csv"),
                      endTee = FaultedFile(kFaultedOtherTables, "TE.csv");
    // Edited cases swap the first text for the second inside the table. The reported field is the
    // value's, counted from 1: in S.csv and T.csv the SSNM key is field 3 and its folder field 4,
    // while in LEU.csv the row begins with SSNM, so the folder is field 2. Both a climb with ..\..
    // and a path starting with a slash are refused as leading out of the parts folder. An emptied
    // table is said to have no attribute row, where an emptied drawing is said to be empty.
    const DamageCase cases[] = {
        {{elbow.c_str(), Damage::Missing}, "ねじ込み\\L.csv: not found; the part has no drawing"},
        {{elbow45.c_str(), Damage::Emptied}, "45L.csv: no attribute row; the part has no drawing"},
        {{reducer.c_str(), Damage::Edited, L"|SSNM|単線/S|", L"|SSNM|..\\..\\単線/S|"},
         "S.csv:1: field 4 (SSNM): \"..\\..\\単線/S\" leads out of the parts folder; the part has "
         "no drawing"},
        {{tee.c_str(), Damage::Edited, L"|SSNM|単線/T|", L"|SSNM|/外/単線/T|"},
         "T.csv:1: field 4 (SSNM): \"/外/単線/T\" leads out of the parts folder; the part has no "
         "drawing"},
        {{wye.c_str(), Damage::Missing}, "Y.csv: not found; the part has no drawing"},
        {{endDown.c_str(), Damage::Missing}, "LED.csv: not found; the part has no drawing"},
        {{endUp.c_str(), Damage::Edited, L"SSNM|その他部品/LEU|", L"SSNM|..\\..\\その他部品/LEU|"},
         "LEU.csv:1: field 2 (SSNM): \"..\\..\\その他部品/LEU\" leads out of the parts folder; the "
         "part has no drawing"},
        {{endTee.c_str(), Damage::Emptied}, "TE.csv: no attribute row; the part has no drawing"},
    };
    // The same route is drawn as for the damaged drawings, so the two tests differ only in which
    // file of a fitting is at fault.
    RunDamageCases(cases, kDrawFaultedPipeRoute);
}

}  // namespace
}  // namespace tarvo::testing
