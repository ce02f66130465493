// The side database: the drawing of the system folder's template (Kxce.dwt), read once while the
// plug-in loads when [環境設定] 高速経路 is "ON", from which the route engines copy part blocks
// instead of reading each part file again. The shell makes and releases it; null without it.
// Main thread only.
#pragma once

#include "host/db/database.h"

#include <memory>

namespace tarvo {

std::unique_ptr<host::Database>& SideDatabase();

}  // namespace tarvo
