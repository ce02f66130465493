// The conduit palette's values that need no window: its height list and the rules a typed height
// follows, the comparison of the saved control texts, the entity filter of the conduit drag and
// the paths built from the parts-library tables.
#pragma once

#include "host/base/text.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvo::rack::conduit {

// The heights of list 282 in their shown order, the first selected at start.
std::span<const int> DenroHeights();

// A typed height as the list keeps it: its whole part as "%d" ("1250.7" gives "1250"); a text
// without a number gives "0".
std::wstring WholeHeightText(std::wstring_view text);

// The texts of 276, 281, 282 and 283 when last compared.
struct DenroSelections {
    std::wstring usage;
    std::wstring size;
    std::wstring height;
    std::wstring material;
};
// Stores now into saved and tells what changed: 1 the usage, 2 the size, 4 the height or the
// material.
int UpdateSavedSelections(DenroSelections& saved, const DenroSelections& now);

// Whether the conduit drag may locate an entity whose KX_LINK record starts with linkKind:
// conduit and other kind-1 parts always, equipment (kind 0) only with [ｵﾌﾟｼｮﾝ] DENRO_KIKI "ON";
// an entity without the record (nullopt) never.
bool DenroPickAccepts(const std::optional<std::wstring>& linkKind, std::wstring_view kikiOption);

// Whether a relative path from a table stays below the folder it is joined to: every "\" or "/"
// separated component plain (not empty, ".", ".." nor drive-qualified). Blanks are kept.
bool IsRelativeBelow(std::wstring_view path);

// "<system>\材質\<name>.dwg" of the first size-table row whose first field equals size (ignoring
// case); nullopt when no row has it, the row has no sixth field or that field is not a plain
// name.
std::optional<std::wstring> RouteMarkDrawingOf(const std::vector<host::StringList>& sizeRows,
                                               std::wstring_view size,
                                               std::wstring_view systemFolder);

// The joint table's first row: the joint folder below the route-parts index and the value kept
// beside it. Empty texts for a table without rows or a row too short; a folder that would leave
// the index is dropped.
struct DenroJointValues {
    std::wstring folder;
    std::wstring value2;
};
DenroJointValues JointValuesOf(const std::vector<host::StringList>& jointRows);

// "%s\経路\電路\%s\%s" of the standard-parts folder, the division and the usage; empty when the
// division or usage is not a plain folder name or the parts folder is empty.
std::wstring UsageFolder(std::wstring_view partsFolder, std::wstring_view division,
                         std::wstring_view usage);
// "%s\%s.csv" of the usage folder and its last component.
std::wstring UsageTablePath(std::wstring_view usageFolder);

}  // namespace tarvo::rack::conduit
