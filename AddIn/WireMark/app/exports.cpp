// WireMark.arx's own exports: the three routines the main plug-in binds by name when it rescales
// or moves wire-count notes, with exactly the types the main plug-in calls them through, each a
// thin firewall over the add-in's C++ functions. The host's entry, the marker and the stand-in
// listing come from the add-in frame, run on the application object and lines named here.
#include "AddIn/WireMark/app/stand_ins.h"
#include "AddIn/WireMark/app/wire_mark_app.h"
#include "AddIn/WireMark/commands/placement_commands.h"
#include "AddIn/WireMark/placement/note_rescale.h"
#include "AddIn/shared/module_entry.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CWireMarkApp app;
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return wiremark::StandInLines();
}

extern "C" {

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

}  // extern "C"
