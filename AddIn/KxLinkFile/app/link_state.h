// KxLinkFile.arx's module state, from its load to its unload: the main settings file and the
// keys read from its [環境設定] at load (the drawing-number prefix and the link marks' look), the
// drawing path each command takes afresh, the link list the dialogs and KX_SAVE_FILE share, the
// linked entity, and what OPEN_DWG opens and whether it closes the drawing it came from. Main
// thread only.
#pragma once

#include "AddIn/KxLinkFile/links/link_marks.h"
#include "AddIn/KxLinkFile/links/link_record.h"

#include "host/db/ids.h"

#include <string>

namespace kxlinkfile {

inline constexpr wchar_t kDefaultPrefix[] = L"DWG.NO.";

struct LinkFileState {
    std::wstring settingsFile;  // empty without Tarvo.arx's KXAddinGetIniFile: no defaults then
    std::wstring prefix;        // FILE_PREFIX
    MarkStyle marks;            // LINKMARK_COLOR, _RADIUS, _PATTERN, _SCALE, _ANGLE
    std::wstring drawingPath;
    LinkList links;
    host::ObjectId linkedEntity;
    std::wstring openTarget;
    int closeFlag = 0;

    static LinkFileState& Get();
    static void Reset();
};

// Reads the six keys from the main settings file the frame kept, each empty one taking its
// default; without a settings file every value stays empty.
void LoadLinkSettings();

// The current drawing's file into the drawing path: false, with the reason printed, when it
// has no name or no folder (a drawing never saved).
bool TakeDrawingPath();
// The drawing path up to and including its last backslash ("C:\P\plan.dwg" gives "C:\P\").
std::wstring DrawingFolder();

}  // namespace kxlinkfile
