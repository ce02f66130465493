// KxAinAnnotation.arx's exports: the host's entry and API version over the frame's application
// object, the suite's add-in marker, the stand-in listing, and the two calls the main plug-in
// makes by name: AinAnnoDialog at drawing start-up and AinAnnoMake after a pipe piece changed.
#include "AddIn/KxAinAnnotation/palette/annotation_palette.h"
#include "AddIn/KxAinAnnotation/text/annotation_make.h"
#include "AddIn/shared/frame_app.h"
#include "AddIn/shared/frame_commands.h"
#include "AddIn/shared/module_entry.h"

#include "host/db/ids.h"

namespace {
constexpr char kFile[] = "AddIn/KxAinAnnotation/app/exports.cpp";
}  // namespace

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CAddInFrameApp app(ThisAddInPolicy());
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return StandInLines(ThisAddInPolicy());
}

// Creates the palette hidden; when its window exists already, does nothing.
extern "C" [[gnu::visibility("default")]] void AinAnnoDialog()
{
    (void)kxannotation::CreateAnnotationPalette();
}

// The automatic re-annotation of a changed pipe piece: its old texts are replaced by one composed
// from the palette's values, kept in place when keep is set; a piece that cannot be annotated is
// left as it was.
extern "C" [[gnu::visibility("default")]] void AinAnnoMake(host::ObjectId part, int keep)
{
    (void)kxannotation::AnnotateRoute(part, keep != 0);
}
