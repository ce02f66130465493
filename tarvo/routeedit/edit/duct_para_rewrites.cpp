// Duct-parameter rewrites and the quantity attribute of an edited part.
#include "tarvo/routeedit/edit/duct_para_rewrites.h"

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/part_lookups.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/wiring_links.h"

#include "host/base/format.h"

#include <string_view>

namespace {

// One replacement for RewriteItems. The key is only a view, so it must refer to text that outlives
// the array; the callers here pass string literals. The text must repeat the key, because it
// replaces the item entirely.
struct Rewrite {
    std::wstring_view key;  // five characters with the colon
    std::wstring text;      // the whole new item
};

std::wstring RealItem(std::wstring_view key, double value)
{
    return std::wstring(key) + host::Format(L"%f", value);
}

std::wstring IntItem(std::wstring_view key, int value)
{
    return std::wstring(key) + host::Format(L"%d", value);
}

template <std::size_t N>
void RewriteItems(host::StringList& list, const Rewrite (&rewrites)[N])
{
    // The marker is compared exactly, case included, while the keys below ignore case. Items ahead
    // of it keep the values already written.
    const std::wstring noFittingCode = tarvo::LoadText(tarvo::res::kDoubleLineProgramKey);
    for (std::wstring& item : list) {
        if (item == noFittingCode)
            return;
        // An item shorter than five characters gives a shorter head, which equals no
        // five-character key, so it passes through unchanged.
        const std::wstring_view head = std::wstring_view(item).substr(0, 5);
        for (const Rewrite& rewrite : rewrites) {
            if (host::EqualCaseless(head, rewrite.key)) {
                item = rewrite.text;
                // Leaving here is required: head is a view into the text that the assignment has
                // just replaced, so comparing it with a further key would read stale storage.
                // Later items with the same key are still rewritten.
                break;
            }
        }
    }
}

}  // namespace

void DuctPara_SetOffset(host::StringList& list, const host::Point3d& offset)
{
    const Rewrite rewrites[] = {{L"ODIX:", RealItem(L"ODIX:", offset.x)},
                                {L"ODIY:", RealItem(L"ODIY:", offset.y)},
                                {L"ODIZ:", RealItem(L"ODIZ:", offset.z)}};
    RewriteItems(list, rewrites);
}

void DuctPara_SetArms(int /*hopperKind*/, double factor, host::StringList& list, double arm1,
                      double arm2, int flange, double extension1, double extension2,
                      double extension3)
{
    // With extension2 30, a factor of 1.5 writes 45 and a factor of 0 writes 30.
    const double scaled = factor != 0.0 ? extension2 * factor : extension2;
    const Rewrite rewrites[] = {
        {L"ARM1:", RealItem(L"ARM1:", arm1)},       {L"ARM2:", RealItem(L"ARM2:", arm2)},
        {L"HFLG:", IntItem(L"HFLG:", flange)},      {L"HLE1:", RealItem(L"HLE1:", extension1)},
        {L"HLE2:", RealItem(L"HLE2:", scaled)},     {L"HLE3:", RealItem(L"HLE3:", extension3)}};
    RewriteItems(list, rewrites);
}

void DuctPara_SetArm1Conv(const void* /*unused*/, double /*unusedValue*/, host::StringList& list,
                          double arm1, double /*unusedArm2*/, int conversion)
{
    // ARM2 is left as it stands in the list, although the caller passes a value for it.
    const Rewrite rewrites[] = {{L"ARM1:", RealItem(L"ARM1:", arm1)},
                                {L"CONV:", IntItem(L"CONV:", conversion)}};
    RewriteItems(list, rewrites);
}

int RouteEdit_SetQuantity(host::ObjectId id, double length, const std::wstring& attributeId)
{
    double total = length;
    // The wired equipment's distance is added before rounding, so both fractions count together:
    // 10.3 plus 2.4 gives 13, not 12.
    if (KxComn_GetRootType(id, nullptr) == 1 && hostutil::HasXData(id, L"KX_KKWIRING"))
        total += KxceComn_GetWiredEquipmentDistance(id);
    const bool cut = host::EqualCaseless(tarvo::ReadOption(L"ROOTEDITSUURYOU45"), L"OFF");
    // The cast drops the fraction, so 12.5 becomes 13 with the added half and 12 when cut.
    const int quantity = static_cast<int>(cut ? total : total + 0.5);
    return RouteEdit_WriteAttribute(id, attributeId, host::Format(L"%d", quantity), false);
}

int RouteEdit_WriteAttribute(host::ObjectId id, const std::wstring& attributeId,
                             const std::wstring& value, bool refresh)
{
    CAttributeData attributes;
    kxcomn::StringListArray lists;
    (void)attributes.ReadData3(id, &lists);
    // The result of the read is ignored; these tests decide whether there is a record. They run in
    // this order because front() needs a list that is not empty.
    if (lists.empty() || lists.front() == nullptr || lists.front()->empty()) {
        attributes.FreeData3(lists);
        return -1;
    }
    host::StringList& record = *lists.front();
    (void)attributes.SetAtAtt(&record, attributeId, value);
    // The write must come before FreeData3, since record refers into lists.
    const int written = ApiComn_appendAttributesArray(id, L"KX_ATTR", &record, refresh);
    attributes.FreeData3(lists);
    return written == 0 ? 0 : -1;
}
