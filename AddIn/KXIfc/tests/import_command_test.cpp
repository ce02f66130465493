// The import command's rules on names and settings: the proposed drawing, the DXF it is written
// as, and the watchdog's wait.
#include "AddIn/KXIfc/import/import_command.h"

#include <gtest/gtest.h>

namespace kxifc {
namespace {

TEST(ImportCommandRules, TheProposedDrawingIsThePickedPathLowerCasedWithDwg)
{
    struct Case {
        const wchar_t* picked;
        const wchar_t* proposed;
        const wchar_t* written;
    };
    // In the second row the folder a.ifc keeps its name, so just the extension at the end of the
    // path is exchanged, whatever its case. A path with no extension, like C:\plain, gets none
    // added in either step.
    const Case cases[] = {
        {L"C:\\Jobs\\PLAN\\SMALL.IFC", L"c:\\jobs\\plan\\small.dwg", L"c:\\jobs\\plan\\small.dxf"},
        {L"C:\\a.ifc\\Floor.Ifc", L"c:\\a.ifc\\floor.dwg", L"c:\\a.ifc\\floor.dxf"},
        {L"C:\\plain", L"c:\\plain", L"c:\\plain"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProposedDrawingPath(c.picked), c.proposed);
        EXPECT_EQ(DrawingFileWritten(ProposedDrawingPath(c.picked)), c.written);
    }
    // Lower-casing belongs to the proposal step alone. Here .DWG is matched in capitals and
    // becomes .dxf, while Plan keeps its capital.
    EXPECT_EQ(DrawingFileWritten(L"C:\\x\\Plan.DWG"), L"C:\\x\\Plan.dxf");
}

TEST(ImportCommandRules, TheWatchdogWaitsIfctimeupOrOneSecond)
{
    struct Case {
        const wchar_t* text;
        int ms;
    };
    // Blanks around a number are ignored. Zero, a negative number, letters and a number too large
    // for an int all end at 1000.
    const Case cases[] = {
        {L"", 1000}, {L"250", 250}, {L" 250 ", 250}, {L"0", 1000}, {L"-5", 1000},
        {L"abc", 1000}, {L"99999999999999999999", 1000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WatchdogWaitMs(c.text), c.ms) << c.text;
}

}  // namespace
}  // namespace kxifc
