// The cable-rack part view-direction table.
#include "tarvo/rack/rack_view_table.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/view_numbers.h"

#include "host/base/file_cache.h"
#include "host/base/paths.h"
#include "host/base/text.h"

#include <string>

namespace tarvo::rack {

namespace {

// The table as read, and whether a file was read into it; one for the process.
struct RackViewTableState {
    duct::ViewDirectionTable table{};
    bool read = false;
};

RackViewTableState& RackViewTableHeld()
{
    static RackViewTableState state;
    return state;
}

duct::ViewDirectionTable& RackViewTable()
{
    return RackViewTableHeld().table;
}

}  // namespace

int LoadRackViewTable()
{
    if (!HasSetting(res::kEnvironmentSection, res::kRackViewTableKey))
        return -1;
    const std::wstring file = ReadSetting(res::kEnvironmentSection, res::kRackViewTableKey);
    if (file.empty())
        return -1;
    const auto decoded = host::ReadTextFileCached(host::PathArg(file));
    if (!decoded)
        return -1;
    for (const std::wstring& line : host::Split((*decoded)->text, L"\n"))
        duct::ApplyViewDirRow(line, RackViewTable());
    RackViewTableHeld().read = true;
    return 0;
}

bool GetRackPartViewNo(int viewNumber, double angleDeg, int mode, int& view, double& rotation,
                       const double* secondAngle, const int* useTable)
{
    duct::ViewDirectionTable& table = RackViewTable();
    if (table[0][0].view == 0)
        (void)LoadRackViewTable();
    if (viewNumber < 1 || viewNumber > duct::kViewRepresentations)
        return false;
    // Without a rack view-direction table (none configured, or none readable) the rack's
    // fittings are seen as the duct's are. A table that was read is used whatever rows it has:
    // one need not begin with view 1 at 0 degrees.
    if (useTable == nullptr || *useTable == 0 || !RackViewTableHeld().read)
        return DuctCore_GetPartViewNo(viewNumber, angleDeg, mode, view, rotation, secondAngle) != 0;
    const auto& row = table[static_cast<std::size_t>(viewNumber - 1)];
    const int sector = DuctCore_GetQuadrantSector(viewNumber, angleDeg);
    const duct::PartView& entry = row[static_cast<std::size_t>(sector)];
    if (entry.view >= 1) {
        view = entry.view;
        rotation = entry.angleDeg;
        return true;
    }
    if (sector == 0)
        return false;
    const duct::PartView& before = row[static_cast<std::size_t>(sector - 1)];
    view = before.view;
    rotation = before.angleDeg;
    return true;
}

void ResetRackViewTable()
{
    RackViewTableHeld() = {};
}

}  // namespace tarvo::rack
