/*
 * Gives two commands a body that only prints a note, built from a small table that ties the global
 * name to what will replace it.
 */
#include "AddIn/KXPlotImage/app/later_commands.h"

#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <iterator>

namespace kxplot {

namespace {

struct StandInRow {
    const wchar_t* globalName;
    const wchar_t* owner;  // the work that replaces the stand-in with the real body
};

// Each stand-in names its owner.
constexpr StandInRow kStandIns[] = {
    {L"KX_PLOTIMAGE", L"The plot to image for the user"},
    {L"KX_MAKEIMAGE", L"The raster plot of layouts"},
};

void PrintNote(const wchar_t* globalName)
{
    host::Print(StandInNote(globalName));
}

}  // namespace

// KX_MAKEIMAGE gives "The raster plot of layouts: KX_MAKEIMAGE is not available yet" between line
// breaks. Case is ignored in the search, and the note shows the table's spelling.
std::wstring StandInNote(const std::wstring& globalName)
{
    for (const StandInRow& row : kStandIns) {
        if (host::CompareCaseless(row.globalName, globalName) == 0)
            return L"\n" + std::wstring(row.owner) + L": " + row.globalName +
                   L" is not available yet\n";
    }
    return {};
}

void PlotImageCommand()
{
    PrintNote(L"KX_PLOTIMAGE");
}

void MakeImageCommand()
{
    PrintNote(L"KX_MAKEIMAGE");
}

}  // namespace kxplot
