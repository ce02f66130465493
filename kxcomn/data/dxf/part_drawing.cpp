/*
 * Makes the DXF reader available as a class of the host's type system and translates line type
 * codes and line weights into the host's terms. The constructors only pass their arguments on to
 * DxfFileReader.
 */
#include "kxcomn/data/dxf/part_drawing.h"

#include "host/base/numbers.h"
#include "host/db/color.h"

CAcadDxf::CAcadDxf() = default;

CAcadDxf::CAcadDxf(const std::wstring& path, int layer13, int layer15, int layer9)
    : kxcomn::DxfFileReader(path, layer13, layer15, layer9)
{
}

CAcadDxf::CAcadDxf(const host::StringList& lines, int layer13, int layer15)
    : kxcomn::DxfFileReader(lines, layer13, layer15)
{
}

CAcadDxf::~CAcadDxf() = default;

const host::ClassInfo& CAcadDxf::Type()
{
    // The static reference registers the class once, on the first call; later calls return the
    // same entry.
    static const host::ClassInfo& info =
        host::ClassInfo::Register({L"CAcadDxf", L"", &host::TypedObject::Type(), nullptr});
    return info;
}

const host::ClassInfo& CAcadDxf::Class() const
{
    return Type();
}

// Codes without a case of their own, 0 among them, give the continuous line.
std::wstring CAcadDxf::GetLinetype(const std::wstring& code)
{
    switch (host::WtoI(code)) {
        case 1:
            return L"Dot(01)";
        case 2:
            return L"Dash(02)";
        case 3:
            return L"Dash(01)";
        case 4:
            return L"Dash-DotX1(02)";
        case 5:
            return L"Hide-DotX1";
        case 6:
            return L"Hide-DotX2";
        case 7:
            return L"Dash-DotX1(01)";
        case 8:
            return L"ByBlock";
        case 256:
            return L"ByLayer";
        default:
            return L"Continuous";
    }
}

host::LineWeight CAcadDxf::GetLineWeight(const std::wstring& value)
{
    const int w = host::WtoI(value);
    // Checked before the cast, so a number that is no valid weight becomes W000.
    return host::IsValidLineWeight(w) ? static_cast<host::LineWeight>(w) : host::LineWeight::W000;
}
