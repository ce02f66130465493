// The unit-rate record KX_GENTANIPARA of a section, read into and written from the bar's data, and
// the room name kept in step in the illuminance add-in's record KX_ILLUMPARA.
#pragma once

#include "host/db/fwd.h"

namespace gentani {

inline constexpr wchar_t kUnitRateApp[] = L"KX_GENTANIPARA";
inline constexpr wchar_t kIlluminanceApp[] = L"KX_ILLUMPARA";
inline constexpr wchar_t kAutoCreateApp[] = L"KX_GENTANI_AUTOCREATE";
inline constexpr wchar_t kPlacementAngleApp[] = L"KX_ILLUMI_PLACEMENTANGLE";
inline constexpr wchar_t kPlacedPartsApp[] = L"KX_GENTANI_KIKI";

enum class SectionRecordKind : int { UnitRate = 0, Illuminance = 1 };

// Reads KX_GENTANIPARA (UnitRate) or KX_ILLUMPARA (Illuminance) of the section into the bar's
// record as read, its list of existing unit-rate lines and the room name of edit 208 (an
// illuminance record's "部屋名称:" only unless keepRoomName). 0 when the record holds "区画名:",
// -1 otherwise, also when it is absent (the bar's data is then unchanged).
int ReadSectionRecord(host::ObjectId sectionId, SectionRecordKind kind, bool keepRoomName);
// Replaces the bar's list of existing unit-rate lines by the "原単位:" elements of the section's
// KX_GENTANIPARA; nothing changes when the record is absent.
void ReadUnitRateLines(host::ObjectId sectionId);
// Writes KX_GENTANIPARA from the bar's texts, the current row and the counts of the last
// placement: a unit-rate line with the same first two columns is replaced, another is added. When
// the section has KX_ILLUMPARA, its "部屋名称:" elements take the room name of edit 208. False
// when a record could not be written.
bool WriteSectionRecord(host::ObjectId sectionId);

}  // namespace gentani
