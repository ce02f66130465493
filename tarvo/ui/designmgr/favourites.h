// Favourites: categories of library parts the user collects from parts already placed. Each
// category is an existing sub-folder of "<system>\お気に入り" whose list file names the part
// tables, and KX_FAVORITE adds selected equipment to one. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <string>

namespace tarvo::ui {

// "<system>\お気に入り"; empty without a system folder.
std::wstring FavouritesFolder();

// The list file of the category typed by the user, or nullopt when the name is no one existing
// sub-folder of the favourites folder: empty, ".", "..", a name with "\", "/" or ":", or a folder
// that is not there. No category is ever made here.
std::optional<std::wstring> FavouriteListFile(const std::wstring& category);

// The part table of a placed equipment part as a path from the standard-parts folder on
// ("\機器\ポンプ\PUMP-A.csv"); nullopt when the part has no KX_LINK record or its table is not
// found.
std::optional<std::wstring> FavouriteTablePath(host::ObjectId part);

// Adds the placed part to the category's list file unless it is there already (caseless).
// Nothing happens for a block that is no equipment (name not starting "KK"), a part whose table
// is not found or a category that FavouriteListFile refuses. True when a line was written.
bool AddToFavourites(host::ObjectId part, const std::wstring& category);

// KX_FAVORITE: the equipment among the selected block references (the pick-first selection when
// there is one) goes to the category named on the command line.
void FavoriteCommand();

}  // namespace tarvo::ui
