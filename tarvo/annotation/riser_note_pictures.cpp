/*
 * Turns drawings and bitmap files into icon handles for dialogs. A button picture is made by
 * looking up a drawing path in the settings, drawing it on an in-memory canvas and converting that
 * to an icon; a style picture is read straight from a bitmap whose path is built first. Both
 * routes return kNoIcon when there is no path to start from.
 */
#include "tarvo/annotation/riser_note_pictures.h"

#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"

#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/part_previews.h"

#include "host/ui/canvas.h"
#include "host/ui/dib.h"
#include "host/ui/image.h"
#include "host/ui/painting.h"

host::IconHandle RiserNote_MakeStyleButtonPicture(int button, host::SizePx size)
{
    const std::wstring path =
        tarvo::ReadSetting(tarvo::LoadText(tarvo::res::kEnvironmentSection),
                           L"立管注記図形" + std::to_wstring(button));
    // Tested before the canvas is made, so no canvas of zero or negative size is created.
    if (path.empty() || size.cx <= 0 || size.cy <= 0)
        return host::kNoIcon;
    const host::RectPx rect{0, 0, size.cx, size.cy};
    host::Canvas memory(size.cx, size.cy, host::classic_color::kFace);
    memory.FillSolid(rect, host::classic_color::kFace);
    // A drawing that cannot be read leaves the face colour alone, as an empty picture.
    CAcadDxf drawing(path, 0, 0, 0);
    (void)drawing.Draw(rect, &memory, 0, 0);
    host::DeviceBitmap picture;
    (void)KxComn_toDIB(picture, &memory, rect);
    return host::CreateIconFromImage(picture.image);
}

std::wstring RiserNote_StyleBitmapPath(int styleIndex)
{
    const std::wstring system = tarvo::SystemFolder();
    if (system.empty() || styleIndex < 0 || styleIndex > 2)
        return {};
    const std::wstring folder =
        tarvo::JoinPath(system, tarvo::LoadText(tarvo::res::kRiserNoteFolder));
    // The index counts from zero and the file names from one: index 0 gives Style1.bmp, index 2
    // gives Style3.bmp.
    return tarvo::JoinPath(folder, L"Style" + std::to_wstring(styleIndex + 1) + L".bmp");
}

host::IconHandle RiserNote_LoadStylePicture(int styleIndex)
{
    const std::wstring path = RiserNote_StyleBitmapPath(styleIndex);
    if (path.empty())
        return host::kNoIcon;
    auto picture = host::ReadImageFile(path);
    if (!picture)
        return host::kNoIcon;
    return host::CreateIconFromImage(*picture);
}
