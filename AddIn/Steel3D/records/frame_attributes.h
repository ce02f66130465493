// The frame record (KX_ATTR) the customer variant writes on a steel block's reference: a steel
// frame (架台) of a kind (はしご for a ladder, 踏み台 for a step stool) on the chosen floor, twenty
// items.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// The record's lines: the count line, then the twenty items in order; KKND holds the kind code
// and KKN2 the kind name.
host::StringList Steel3D_FrameAttributeLines(const std::wstring& floorName,
                                             const std::wstring& kindCode = L"S",
                                             const std::wstring& kindName = L"はしご");
// Writes the lines on the entity as KX_ATTR, registering the application when missing.
void Steel3D_WriteFrameAttributes(host::ObjectId id, const std::wstring& floorName,
                                  const std::wstring& kindCode = L"S",
                                  const std::wstring& kindName = L"はしご");
