// The add-in interface's queries of the drawing and its project: the global scale, the floor,
// project and ground level the drawing frame (the model-space reference to KX_WAKU) records, the
// floor heights of the project file, and the current project. A query that fails leaves its
// outputs as they were.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo::addin {

// The texts of the working drawing's frame record app (KX_FLOOR, KX_PROJECT, KX_LEVEL), none
// without a frame or record; a record with fewer than `elements` texts counts as none, so a
// reader of element n never takes an empty text for a value.
std::optional<host::StringList> FrameRecord(const wchar_t* app, std::size_t elements);
// height (from the building datum) less the level of the drawing's floor in its project; the
// height itself without a frame, project, floor or matching floor lists.
double FloorBasedHeight(double height);

}  // namespace tarvo::addin

extern "C" {
// The common library's global drawing scale.
[[gnu::visibility("default")]] double KXAddinGetScale() noexcept;
// 0 with the frame's floor name and floor level (KX_FLOOR), each into the output given (either
// may be null); -1 without a frame or a full record.
[[gnu::visibility("default")]] int KXAddinGetFloor(std::wstring* floorName,
                                                   std::wstring* floorLevel) noexcept;
// 0 with project (may be null) emptied and given the frame's KX_PROJECT name when the record is
// there; the frame's floor becomes the current floor. -1 without a frame.
[[gnu::visibility("default")]] int KXAddinGetProject(std::wstring* project) noexcept;
// Makes the name the current project of the route palettes (in a linked section drawing, the
// plan drawing's project); a null name does nothing.
[[gnu::visibility("default")]] void KXAddinSetProject(const wchar_t* project) noexcept;
// 1 with the floor's level (ELEV) and height (HEIGHT) from the project file, each into the output
// given; 0 when the project (its name: the text before the first "|") has no such floor.
[[gnu::visibility("default")]] int KXAddinGetProjectHeight(const wchar_t* project,
                                                           const wchar_t* floor,
                                                           std::wstring* floorLevel,
                                                           std::wstring* floorHeight) noexcept;
// 0 with level = the ground benchmark level of the frame (KX_LEVEL element 2); -1 without a frame
// or that element.
[[gnu::visibility("default")]] int KXAddinGetBmlevel(std::wstring& level) noexcept;
// The height above the floor of this drawing of a height above the building datum
// (FloorBasedHeight); the height itself on any failure.
[[gnu::visibility("default")]] double KXAddinGetFLHeightFromELHeight(double height) noexcept;
}
