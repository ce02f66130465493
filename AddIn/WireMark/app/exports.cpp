// WireMark.arx's exports: the host's entry, its API version, the suite's add-in marker, the
// stand-in listing, and the three routines the main plug-in binds by name when it rescales or moves
// wire-count notes, with exactly the types the main plug-in calls them through. Each is a thin
// firewall over the add-in's C++ functions.
#include "AddIn/WireMark/app/stand_ins.h"
#include "AddIn/WireMark/commands/placement_commands.h"
#include "AddIn/WireMark/placement/note_rescale.h"
#include "AddIn/WireMark/app/wire_mark_app.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace {

CWireMarkApp& App()
{
    static CWireMarkApp app;
    return app;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

// The marker by which the main plug-in's add-in loader knows a suite add-in.
[[gnu::visibility("default")]] const wchar_t* KxAddIn_$$6525dim() noexcept
{
    return L"KX Add In Application";
}

// Brings the size texts of the wire-size pieces to the drawing's global scale.
[[gnu::visibility("default")]] void ChangeTextScale(const host::ObjectIdList& pieces)
{
    (void)wiremark::RescaleSizeTexts(pieces);
}

// Brings the wire-count marks of the wiring pieces to the drawing's scale; each mark's record
// keeps the scale it was drawn at, so the scale they were drawn at is not needed.
[[gnu::visibility("default")]] void ChangeBrokenSymbolScale(const host::ObjectIdList& pieces,
                                                            double /*scale*/)
{
    (void)wiremark::RescaleMarks(pieces);
}

// Moves a wire-count mark (mode 1) or size text (mode 2) of the route piece to the point (x, y,
// z): 0 moved, 1 no route line there, -1 bad arguments.
[[gnu::visibility("default")]] int AutoMoveJosu(host::ObjectId route, host::ObjectId note,
                                                const double* point, int mode)
{
    if (point == nullptr)
        return -1;
    return wiremark::AutoMoveJosuNote(route, note, host::Point3d(point[0], point[1], point[2]),
                                      mode);
}

// The add-in's stand-ins for the job's listing, each line handed to take.
[[gnu::visibility("default")]] int KxStandInListing(void (*take)(const char* line, void* user),
                                                    void* user)
{
    if (take == nullptr)
        return 0;
    const std::vector<std::string> lines = wiremark::StandInLines();
    for (const std::string& line : lines)
        take(line.c_str(), user);
    return static_cast<int>(lines.size());
}

}  // extern "C"
