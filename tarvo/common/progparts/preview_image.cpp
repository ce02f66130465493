// Preview pictures of part drawings, loaded with CPicture.
#include "tarvo/common/progparts/preview_image.h"

#include "tarvo/common/log_options.h"
#include "kxcomn/ui/picture.h"
#include "host/base/paths.h"

#include <algorithm>
#include <string>

namespace {

// The path with the three characters after its last "." replaced by each picture extension.
bool DrawPictureBeside(const std::wstring& path, const host::RectPx& rectangle,
                       host::Canvas* canvas)
{
    const std::size_t dot = path.rfind(L'.');
    if (dot == std::wstring::npos)
        return false;
    const std::wstring stem = path.substr(0, dot + 1);
    const std::wstring rest = path.substr(std::min(path.size(), dot + 4));
    for (const wchar_t* extension : {L"jpg", L"bmp", L"gif", L"ico"}) {
        const std::wstring picturePath = stem + extension + rest;
        if (!host::PathExists(picturePath))
            continue;
        CPicture picture;
        if (picture.Load(picturePath, false) && picture.Draw(canvas, rectangle))
            return true;
    }
    return false;
}

// The plain drawing's name for a "D-01." or "S-01." one; false when the name has neither.
bool PlainDrawingName(std::wstring& path)
{
    bool replaced = false;
    for (const wchar_t* marked : {L"D-01.", L"S-01.", L"d-01.", L"s-01."})
        for (std::size_t at = path.find(marked); at != std::wstring::npos;
             at = path.find(marked, at + 4)) {
            path.replace(at, 5, L"-01.");
            replaced = true;
        }
    return replaced;
}

}  // namespace

bool KxceComn_DrawPreviewImage(const std::wstring& drawingPath, const host::RectPx& rectangle,
                               host::Canvas* canvas)
{
    if (!KxceComn_IsOptionOn(L"PREVIEW_IMAGE"))
        return false;
    if (DrawPictureBeside(drawingPath, rectangle, canvas))
        return true;
    std::wstring plain = drawingPath;
    return PlainDrawingName(plain) && DrawPictureBeside(plain, rectangle, canvas);
}
