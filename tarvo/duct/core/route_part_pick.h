// The two picks route-edit commands start with: one route part (with the plug-in's 3D option,
// the extra selection typed in with "S", locked layers refused and the preset pick honoured), and
// one object picked and re-picked, highlighted, until Enter. Both answer with the host's status
// codes: 5100 normal, 5000 no input, -5002 cancelled. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <string_view>

inline constexpr int kPickNormal = 5100;
inline constexpr int kPickNone = 5000;
inline constexpr int kPickCancel = -5002;
inline constexpr int kPickKeyword = -5005;

// A preset pick (the route-edit preset with a nonzero mode) is taken once without asking: the
// holder is the preset part, the picked entity null. Otherwise the user picks: with the 3D option
// ("ROUTE3D" of the options section beginning with "ON") the picked entity is its own holder;
// without it the pick goes into blocks, the holder is the outermost block reference and a plain
// top-level object is not taken. 5100, 5000 on an empty answer, -5002 or another host status.
int PickRoutePart(host::ObjectId& picked, host::ObjectId& holder, host::Point3d& point,
                  std::wstring_view prompt);

// The same pick with one keyword of the caller's instead of "S": the keyword typed (compared
// ignoring case) comes back in typed with -5005; any other typed text asks again.
int RouteEdit_PickEntity(host::ObjectId& picked, host::ObjectId& holder, host::Point3d& point,
                         std::wstring_view prompt, std::wstring_view keywords,
                         std::wstring& typed);

// Picks until Enter, highlighting the last object picked: 5100 with it, 5000 when Enter came
// with nothing picked, -5002 on cancel. No highlight is left behind.
int PickEntityUntilEnter(host::ObjectId& picked, host::Point3d& point, std::wstring_view prompt);
