/*
 * Looks up the control's window and its backing canvas and passes the client rectangle and canvas
 * to DrawLineTypePreview; a missing bar, control or canvas ends the call without drawing.
 */
#include "tarvo/app/bar/line_type_swatch.h"

#include "tarvo/app/bar/dialog_bar.h"
#include "tarvo/common/routines/line_types.h"

#include "host/ui/canvas.h"
#include "host/ui/paint_scope.h"

void DrawLineTypeSwatch(CTarvoDlgBar* bar, int controlId, const std::wstring& lineTypeName)
{
    if (bar == nullptr)
        return;
    const host::WindowHandle control = bar->Control(controlId);
    host::Canvas* canvas = control.Exists() ? host::BackingCanvas(control) : nullptr;
    if (canvas == nullptr)
        return;
    DrawLineTypePreview(control.ClientRect(), *canvas, lineTypeName);
}
