// The project stamp on the drawing frame (the one model-space reference carrying KX_WAKU): the
// record KX_PROJECT ("<name>|0|0") written and removed, the frame's KX_FLOOR level kept in step
// with the project's floors, and the main plug-in told the current project (KXAddinSetProject,
// looked up by name at each call and skipped when missing). Messages go to the command line,
// except the missing floor's, which is a message box.
#pragma once

#include "AddIn/KXProject/project/project_file.h"

#include "host/db/ids.h"

#include <string>

namespace kxproject {

inline constexpr wchar_t kFrameApp[] = L"KX_WAKU";
inline constexpr wchar_t kProjectApp[] = L"KX_PROJECT";
inline constexpr wchar_t kFloorApp[] = L"KX_FLOOR";

// The frame of the working drawing: true when the selection finds exactly one.
bool PrjStamp_FindFrame(host::ObjectId& frame);

// The frame's KX_PROJECT text, whole ("A|0|0"); false without a frame or record.
bool PrjStamp_GetProject(std::wstring& project);

// Sets the drawing's project ("<project>|<first>|<second>" on the frame, text 114) or, for an
// empty text, removes it (text 115); tells the main plug-in in both cases. With no frame text
// 108, with several text 109, nothing changed and nothing told.
void PrjStamp_Set(const std::wstring& project, int first, int second);

// Tells the main plug-in name when the frame's project is exactly that name.
void PrjStamp_NotifyMain(const std::wstring& name);

// After a floor save of projectFile: when the drawing belongs to that project and carries a
// floor, rewrites KX_FLOOR with the level of its row of floors (rows of FLOOR, ELEV, HEIGHT)
// when that differs; text 107 when the project has no such floor.
void PrjStamp_RefreshFloor(const std::wstring& projectFile, const ProjectRows& floors);

// Removes the application's extended data from the entity; false when it cannot be changed.
bool PrjStamp_RemoveXData(host::ObjectId entity, const std::wstring& app);

}  // namespace kxproject
