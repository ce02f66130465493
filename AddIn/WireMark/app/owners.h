// Who fills each command body this add-in still stands in for: the add-in's own families of
// work, by name, so the command table and the stand-in listing read the same owner.
#pragma once

namespace wiremark::owner {

inline constexpr char kStampPalette[] = "Wire-count stamp palette";

}  // namespace wiremark::owner
