#include "AddIn/KXGenTaniDlg/records/gentani_bar.h"

namespace gentani {

namespace {

// One owner for the data the bar and the commands share. Main thread only.
struct GentaniData {
    std::wstring settingsFile;
    CGentaniJob01 bar;
    SectionState section;
    PlacementFrame placement;
};

GentaniData& Data()
{
    static GentaniData data;
    return data;
}

}  // namespace

CGentaniJob01& GentaniBar()
{
    return Data().bar;
}

std::wstring& MainSettingsFile()
{
    return Data().settingsFile;
}

SectionState& Section()
{
    return Data().section;
}

PlacementFrame& Placement()
{
    return Data().placement;
}

void ResetGentaniData()
{
    Data() = GentaniData();
}

}  // namespace gentani
