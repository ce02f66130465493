// The bend radii the route palettes and the rework dialogs offer: the radius data files of the
// system folder's project definitions. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo {

// Every non-empty field of every row of the file, in order; "80", "100", "150", "200", "300"
// when the file is missing or gives nothing.
host::StringList ReadBendRadiusList(const std::wstring& path);
// The same of "<system folder>\プロジェクト定義データ\配管内Rデータ.dat", or of 配線内Rデータ.dat
// for wiring; the five standard radii without a system folder.
host::StringList SystemBendRadii(bool wiring);

}  // namespace tarvo
