// Attribute pairs and level shifts of flexible-duct parts.
#include "tarvo/flexduct/rework/flex_height_edits.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/hide_undo.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <algorithm>
#include <vector>

namespace {

// Writes attribute pairs into a part's KX_ATTR record and shifts its S401 level, keeping the
// hidden lines in step. KDuctCore_ShiftHeight works out the new level and goes through
// KDuctCore_SetAttrValues, which redoes the hiding after each write. The redo lifts the part's
// hiding and that of overlapping parts joined to it before hiding afresh.
void RedoHiddenLines(host::ObjectId part)
{
    (void)KxceComn_UndoHide(part);
    host::ObjectIdList joined;
    (void)RuleComn_getGroupRootIDs(part, joined, 0, 0);
    std::vector<host::ObjectId> overlapping;
    (void)KxceComn_SelectOverlapping(part, overlapping);
    for (const host::ObjectId other : overlapping)
        if (std::find(joined.begin(), joined.end(), other) != joined.end())
            (void)KxceComn_UndoHideKeepingJoints(other);
    (void)KxceComn_AutoHideEntity(part, nullptr, false, nullptr, nullptr, -1);
}

}  // namespace

int KDuctCore_SetAttrValues(host::ObjectId part, const host::StringList& pairs)
{
    host::StringList record;
    // Without the record the function returns -1 with nothing written and the hiding untouched.
    if (hostutil::ReadXDataStrings(part, L"KX_ATTR", record) != hostutil::XDataRead::Found)
        return -1;
    CAttributeData attributes;
    // Pairs are key then value; a last key without a value is ignored.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        (void)attributes.SetAtAtt(&record, pairs[i], pairs[i + 1]);
    const int written = ApiComn_appendAttributesArray(part, L"KX_ATTR", &record, true);
    RedoHiddenLines(part);
    return written;
}

void KDuctCore_ShiftHeight(host::ObjectId part, double difference)
{
    CAttributeData attributes;
    const double level = host::WtoF(attributes.GetValueAttID(part, L"S401").c_str()) + difference;
    // The sum is cut toward zero: 2700 shifted by -150.5 is 2549.5 and is stored as 2549.
    const std::wstring text = host::Format(L"%d", static_cast<int>(level));
    (void)KDuctCore_SetAttrValues(part, {L"S401", text});
    (void)KxceComn_AutoHideEntity(part, text.c_str(), true, nullptr, nullptr, 1);
}
