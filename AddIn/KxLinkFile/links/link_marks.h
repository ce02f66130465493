// The link marks: while the user picks a linked entity, a filled circle over each entity that
// carries KX_LFILE, each an anonymous block of its own in world coordinates referenced at the
// origin and tied to its entity by LINK_MARK_ATTR (the entity's handle). Working drawing only;
// main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

namespace kxlinkfile {

inline constexpr wchar_t kMarkApp[] = L"LINK_MARK_ATTR";

// The mark's look, as the settings give it (texts, read as numbers where they are numbers).
struct MarkStyle {
    std::wstring colour = L"256";     // colour index of the reference
    std::wstring radius = L"100";     // of the circle
    std::wstring pattern = L"SOLID";  // hatch pattern; exactly "SOLID" takes no scale or angle
    std::wstring scale = L"1";
    std::wstring angle = L"0";  // degrees
};

// The hatch pattern angle of a style in radians: the angle folded into [0, 360); 0 for "SOLID".
double MarkPatternAngleRad(const MarkStyle& style);

// One mark per linked entity, centred on its extents: true when the linked entities could be
// selected (none is no failure). An entity whose mark cannot be made gets none.
bool DrawLinkMarks(const MarkStyle& style);
// Erases every mark of the drawing (their blocks stay, unreferenced): true when there was one.
bool EraseLinkMarks();
// The entity a mark stands for; the null id when the entity is no mark or its entity is gone.
host::ObjectId MarkedEntity(host::ObjectId mark);

}  // namespace kxlinkfile
