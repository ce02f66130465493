// The add-in interface's queries of the drawing frame and the project.
#include "tarvo/addin/frame_query_exports.h"

#include "tarvo/common/files/floor_wiring_readers.h"
#include "tarvo/common/records/current_project.h"
#include "tarvo/common/records/frame_records.h"

#include "kxcomn/data/part_blocks.h"
#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/db/database.h"

#include <algorithm>

namespace tarvo::addin {
namespace {

// Answers questions about the frame block of the working drawing and about its project, mostly
// from string records attached to the frame. FrameRecord is the common entry to those records: it
// checks that the frame exists and that the record is long enough, so its callers can index
// without further tests. The exported functions run inside host::Guarded with a harmless fallback,
// and they write to the caller's texts only after the look-up has succeeded.
constexpr wchar_t kFloorApp[] = L"KX_FLOOR";
constexpr wchar_t kProjectApp[] = L"KX_PROJECT";
constexpr wchar_t kLevelApp[] = L"KX_LEVEL";
// KX_LEVEL: ground difference, ground benchmark level, sea-level difference.
constexpr std::size_t kBenchmarkLevelElement = 1;

}  // namespace

// The count is a minimum: longer records pass, shorter ones are treated like missing ones.
std::optional<host::StringList> FrameRecord(const wchar_t* app, std::size_t elements)
{
    const host::ObjectId frame = KxceComn_FindFrameBlock(host::WorkingDatabase());
    if (frame.IsNull())
        return std::nullopt;
    auto record = hostutil::XDataStrings(frame, app);
    if (!record || record->size() < elements)
        return std::nullopt;
    return record;
}

double FloorBasedHeight(double height)
{
    // Project and floor are both needed to find a level. Whenever a step finds nothing, the height
    // comes back unchanged.
    const auto project = FrameRecord(kProjectApp, 1);
    const auto floor = FrameRecord(kFloorApp, 1);
    if (!project || !floor)
        return height;
    // The project name is the part before the first "|".
    const std::wstring name = host::Split(project->front(), L"|").front();
    host::StringList floors, levels;
    KxPrj_ReadFloors(name, floors, levels);
    // Names and levels pair by index, so lists of different lengths cannot be used.
    if (floors.empty() || floors.size() != levels.size())
        return height;
    const auto found = std::find(floors.begin(), floors.end(), floor->front());
    if (found == floors.end())
        return height;
    // A height of 3500 on a floor at level 3000 gives 500; on a floor at -500 it gives 4000.
    return height - host::WtoF(levels[static_cast<std::size_t>(found - floors.begin())]);
}

}  // namespace tarvo::addin

double KXAddinGetScale() noexcept
{
    return host::Guarded(1.0, [] { return KxComn_GetGlobalScale(); });
}

int KXAddinGetFloor(std::wstring* floorName, std::wstring* floorLevel) noexcept
{
    return host::Guarded(-1, [&] {
        // Two elements are asked for because the name and the level are both read below.
        const auto floor = tarvo::addin::FrameRecord(tarvo::addin::kFloorApp, 2);
        if (!floor)
            return -1;
        if (floorName != nullptr)
            *floorName = (*floor)[0];
        if (floorLevel != nullptr)
            *floorLevel = (*floor)[1];
        return 0;
    });
}

int KXAddinGetProject(std::wstring* project) noexcept
{
    return host::Guarded(-1, [&] {
        // Read into a copy, so that a failure half-way leaves the caller's text as it was.
        std::wstring name;
        if (KxceComn_GetProject(&name, host::WorkingDatabase()) != 0)
            return -1;
        // A caller may pass null just to learn from the result whether a project can be read.
        if (project != nullptr)
            *project = name;
        return 0;
    });
}

void KXAddinSetProject(const wchar_t* project) noexcept
{
    if (project == nullptr)
        return;
    (void)host::Guarded(0, [&] {
        KxceComn_SetCurrentProject(project, false);
        return 0;
    });
}

int KXAddinGetProjectHeight(const wchar_t* project, const wchar_t* floor,
                            std::wstring* floorLevel, std::wstring* floorHeight) noexcept
{
    // Here 1 means found and 0 not found, whereas the neighbouring queries return 0 for success.
    if (project == nullptr || floor == nullptr)
        return 0;
    return host::Guarded(0, [&] {
        std::wstring level, height;
        if (!KxPrj_GetFloorHeight(project, floor, &level, &height))
            return 0;
        if (floorLevel != nullptr)
            *floorLevel = level;
        if (floorHeight != nullptr)
            *floorHeight = height;
        return 1;
    });
}

int KXAddinGetBmlevel(std::wstring& level) noexcept
{
    return host::Guarded(-1, [&] {
        // The element's index is 1, so the record must have at least two.
        const auto record = tarvo::addin::FrameRecord(tarvo::addin::kLevelApp,
                                                      tarvo::addin::kBenchmarkLevelElement + 1);
        if (!record)
            return -1;
        level = (*record)[tarvo::addin::kBenchmarkLevelElement];
        return 0;
    });
}

double KXAddinGetFLHeightFromELHeight(double height) noexcept
{
    // A failure gives back the height as it came, the same answer as for an unknown floor.
    return host::Guarded(height, [&] { return tarvo::addin::FloorBasedHeight(height); });
}
