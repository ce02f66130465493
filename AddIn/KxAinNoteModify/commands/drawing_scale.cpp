/*
 * Asks the main plug-in for its scale and turns a missing export, zero, a negative value or NaN
 * into 1.
 */
#include "AddIn/KxAinNoteModify/commands/drawing_scale.h"

#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"

namespace kxnotemodify {

double NoteDrawingScale()
{
    const auto get = kxaddin::MainExportAs<kxaddin::exports::GetScaleFn>(L"KXAddinGetScale");
    const double scale = get != nullptr ? get() : 1.0;
    return scale > 0.0 ? scale : 1.0;
}

}  // namespace kxnotemodify
