// KxAinNoteModify.arx's exports: the host's entry and API version over the frame's application
// object, the suite's add-in marker, the stand-in listing, and KXAddinNoteModify, through which
// the main plug-in's double-click editing hands a picked side note to the palette.
#include "AddIn/KxAinNoteModify/palette/note_palette.h"
#include "AddIn/shared/frame_app.h"
#include "AddIn/shared/frame_commands.h"
#include "AddIn/shared/module_entry.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CAddInFrameApp app(ThisAddInPolicy());
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return StandInLines(ThisAddInPolicy());
}

// Shows the palette in 個別, stores the note and posts 実行, so that the individual change runs
// after the caller has returned. The point is kept with the request; nothing depends on it.
extern "C" [[gnu::visibility("default")]] void KXAddinNoteModify(const double* point,
                                                                 host::ObjectId object,
                                                                 host::ObjectId note)
{
    kxnotemodify::NoteRequest request{.equipmentId = object, .noteId = note};
    if (point != nullptr)
        request.point = host::Point3d(point[0], point[1], point[2]);
    kxnotemodify::ShownNotePalette palette;
    kxnotemodify::HandOverNote(palette, request);
}
