// The files a part's section is drawn from, joined to the parts folder they belong to: the
// parameter file of a parametric part and the section drawings a part record names. A name that
// would leave its folder ("..", or a rooted path where none is allowed) is refused.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <string>

namespace tarvo::section {

// The parameter file path of a parametric part's link record moved into the standard-parts
// folder (its trailing backslash dropped): a path that already begins with the folder keeps what
// follows it; a path beginning with a backslash, or a relative one, is joined to the folder; a
// path with a drive keeps what follows its second backslash (its first folder is another
// installation's). nullopt for an empty path, one without anything after that folder, or one
// holding "..".
std::optional<std::wstring> RelocateParameterPath(const std::wstring& folder,
                                                  const std::wstring& path);

// Whether a name taken from a part record may be joined to a parts folder: no "..", no leading
// backslash or slash and no drive.
bool StaysInPartsFolder(const std::wstring& name);

}  // namespace tarvo::section

// The attribute IDs of a parametric part's parameters: fields 3, 6, 9, ... of the zero-based row
// of the "|" table at path. 0 when at least one was found, -1 otherwise (ids emptied).
int ReadParameterIdList(const std::wstring& path, int row, host::StringList& ids);
