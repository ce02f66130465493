// The attribute record KX_ATTR of a drawn support: the rows of the current mode's attribute
// template, filled from the support definition, the route it stands on and its placement, so that
// the attribute palette, take-offs and lists treat the support as any other part.
#pragma once

#include "AddIn/KxSupport/defs/support_definition.h"
#include "AddIn/KxSupport/defs/support_settings_files.h"
#include "AddIn/KxSupport/geom/placement_record.h"

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>
#include <vector>

namespace kxsupport {

// Fills the rows' values in place, in file order; rows of unknown IDs keep the template's value.
// definition is the pass's own copy: the renames of a round route and the pattern name and axes
// land in it. Always true.
bool FillAttributeValues(host::ObjectId route, SupportDefinition& definition,
                         std::vector<AttributeRow>& rows, const PlacementRecord& placement,
                         int symbolDirection);

// The raw KX_ATTR list of the rows: element 0 "<count>|<part name>|1.00|", then one element per
// row with each of its six fields followed by the separator.
host::StringList AttributeRecord(const std::vector<AttributeRow>& rows, const std::wstring& partName,
                                 const std::wstring& separator);

// Reads the template of the current mode, fills it and writes it onto the support. False with no
// record written when the definition folder or the template cannot be had (their readers have
// said so), and false after "\nKX_ATTR拡張データの設定が失敗しました" when the support refuses it.
bool WriteSupportAttributes(host::ObjectId support, host::ObjectId route,
                            SupportDefinition definition, const PlacementRecord& placement,
                            int symbolDirection);

}  // namespace kxsupport
