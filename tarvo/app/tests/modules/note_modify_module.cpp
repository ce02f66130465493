// KxAinNoteModify.arx for the tests: the side-note add-in's export that the main plug-in binds by
// name. It prints one line naming the object, the note and the point, so a test sees through the
// transcript what the plug-in handed over.
#include "tarvo/app/double_click_exports.h"

#include "host/base/format.h"
#include "host/editor/command_line.h"
#include "tarvo/app/tests/modules/export_only_module.h"

extern "C" [[gnu::visibility("default")]] void KXAddinNoteModify(const double* point,
                                                                 host::ObjectId object,
                                                                 host::ObjectId note)
{
    if (point == nullptr)
        return;
    host::Print(host::Format(L"KXAddinNoteModify %s %s %g,%g", object.GetHandle().ToText(),
                             note.GetHandle().ToText(), point[0], point[1]));
}
