// The frame record (KX_ATTR) the customer variant writes on a steel ladder's block reference:
// a steel frame of kind はしご on the chosen floor, twenty items.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// The record's lines: the count line, then the twenty items in order.
host::StringList Steel3D_FrameAttributeLines(const std::wstring& floorName);
// Writes the lines on the entity as KX_ATTR, registering the application when missing.
void Steel3D_WriteFrameAttributes(host::ObjectId id, const std::wstring& floorName);
