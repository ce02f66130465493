// 情報設定 and 情報取得: the palette's room name, use, airflow, sizes and remarks written into
// chosen air outlets, and one outlet's values read back into the palette.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

namespace seikilist {

// What 情報設定 writes; an empty value leaves its attribute as it is.
struct PaletteValues {
    std::wstring room, use, airflow, width, depth, remarks;
};

// Writes the values into the outlet's KX_ATTR record (S966, S303, S100, SSL0, SSW0, S315 in that
// order); an attribute the record does not have is not added. False when the record cannot be
// read.
bool WriteOutletAttributes(host::ObjectId outlet, const PaletteValues& values);

// KX_AIN_SEIKILIST_SETATT: selected outlets take the palette's values, and their colour from
// before a marking once they have a room.
void SeikiList_SetAttributes();
// KX_AIN_SEIKILIST_GETATT: one picked part's values shown in the palette.
void SeikiList_GetAttributes();

}  // namespace seikilist
