// Heights of parts at their connection points from their support lists.
#include "tarvo/duct/core/support_heights.h"

#include "tarvo/common/records/attribute_values.h"
#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/core/duct_port_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/format.h"
#include "host/base/numbers.h"

#include <array>
#include <optional>

namespace tarvo {
namespace {

using kxcomn::route::kDuctRouteKind;

struct SupportFacts {
    host::StringList attributes;
    std::wstring levelText;
    std::wstring supports;  // the list of the connection point nearest the point
    int number = 0;         // that point's 1-based number; 0 without connection points
};

// Gathers what a height needs in one read of the attributes. The list belonging to the nearest
// connection point wins, so point 2 asks for SPP2, and SPPX serves as the fallback when that is
// missing or empty. A part without connection points asks for SPP0 first.
SupportFacts ReadSupportFacts(host::ObjectId part, const host::Point3d& point)
{
    SupportFacts facts;
    (void)hostutil::ReadXDataStrings(part, kxcomn::kAttributeApp, facts.attributes);
    facts.levelText = AttributeValue(facts.attributes, kxcomn::kHeightId).value_or(L"");
    if (const auto nearest = NearestConnection(part, point))
        facts.number = nearest->number;
    facts.supports =
        AttributeValue(facts.attributes, host::Format(L"SPP%d", facts.number)).value_or(L"");
    if (facts.supports.empty())
        facts.supports = AttributeValue(facts.attributes, L"SPPX").value_or(L"");
    return facts;
}

// The item at the index of a comma-separated list; none when the list is shorter.
std::optional<std::wstring> SupportItem(const std::wstring& supports, int index)
{
    // A negative index is turned away here, before the cast below would make it a huge one.
    if (supports.empty() || index < 0)
        return std::nullopt;
    const host::StringList items = host::Split(supports, L",");
    if (static_cast<std::size_t>(index) >= items.size())
        return std::nullopt;
    return items[static_cast<std::size_t>(index)];
}

// The whole-number offset an item adds to the level.
int ItemOffset(const std::wstring& item, const host::StringList& attributes)
{
    // A lone dash stands for no offset. It needs its own test because the operator search below
    // starts at the second character.
    if (item == L"-")
        return 0;
    // Operators are tried in this order, not by their place in the item. Starting at position 1
    // leaves a leading sign to the number, so -150 finds no operator and is read as a plain number
    // at the end.
    for (const wchar_t op : std::array{L'/', L'x', L'+', L'-'}) {
        const std::size_t at = item.find(op, 1);
        if (at == std::wstring::npos)
            continue;
        const std::wstring value =
            AttributeValue(attributes, item.substr(0, at)).value_or(L"");
        // Without the attribute the whole item counts as 0, its number included: an item that adds
        // 50 to a missing attribute adds nothing.
        if (value.empty())
            return 0;
        // Both sides are whole numbers, so a division drops its remainder: an attribute of 301
        // divided by 2 adds 150.
        const int attribute = host::WtoI(value);
        const int number = host::WtoI(item.substr(at + 1));
        switch (op) {
        // A divisor of 0 is no valid item: the level stands, never an infinite height.
        case L'/': return number == 0 ? 0 : attribute / number;
        case L'x': return attribute * number;
        case L'+': return attribute + number;
        default: return attribute - number;
        }
    }
    return host::WtoI(item);
}

// Works from the part's level. The level stands alone when the list has no item at the index;
// otherwise the duct rule has the first say, and the item's own offset is added only when that
// rule does not apply.
double HeightAtPoint(host::ObjectId part, const host::Point3d& point, int index, bool whole)
{
    const SupportFacts facts = ReadSupportFacts(part, point);
    const double level = whole ? host::WtoI(facts.levelText) : host::WtoF(facts.levelText);
    const auto item = SupportItem(facts.supports, index);
    // Tested before the duct rule, so a duct list too short for the index also gives the bare
    // level.
    if (!item)
        return level;
    double height = level;
    // A return of 0 means the duct rule has settled the height, and the item is then not
    // evaluated. In whole mode the cast cuts the fraction off towards zero, so 2749.9 becomes
    // 2749.
    if (KxceComn_GetDuctSupportHeight(part, facts.supports, point, facts.number, level, height) ==
        0)
        return whole ? static_cast<int>(height) : height;
    return level + ItemOffset(*item, facts.attributes);
}

// The end of the piece at which the neighbour meets it.
host::Point3d MeetingEnd(host::ObjectId piece, host::ObjectId neighbour)
{
    // Only the start is tested for contact. The end is the answer in all other cases, so a
    // neighbour that touches neither end is also measured there.
    host::Point3d start, end;
    (void)RuleComn_rootPoint(piece, start, end, false);
    host::ObjectIdList touching;
    (void)RootComn_GetConnectBlock7({neighbour}, piece, start, touching, nullptr, 0, 0);
    return touching.empty() ? end : start;
}

// The first duct route group among the part's groups; null when there is none.
host::ObjectId FirstDuctGroup(host::ObjectId part)
{
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(part, groups, false);
    // The first match in the order the groups are listed decides, so a part in several duct groups
    // uses the earliest.
    for (const host::ObjectId group : groups) {
        int kind = 0;
        (void)RootComn_GetRootKind(group, kind);
        if (kind == kDuctRouteKind)
            return group;
    }
    return {};
}

}  // namespace
}  // namespace tarvo

int KxceComn_UpdateSupportPoint(host::ObjectId part, const host::Point3d& point, int index)
{
    // The cast loses nothing, since whole mode already yields a whole number.
    return static_cast<int>(tarvo::HeightAtPoint(part, point, index, true));
}

double KxceComn_GetSupportHeight(host::ObjectId part, const host::Point3d& point, int index)
{
    return tarvo::HeightAtPoint(part, point, index, false);
}

double KxceComn_GetPortHeightAtPoint(host::ObjectId part, const host::Point3d& point, int field)
{
    return KxceComn_GetSupportHeight(part, point, field);
}

int KxceComn_UpdateSupportAtEnd(host::ObjectId piece, host::ObjectId neighbour, int index)
{
    // The point comes from the piece, but the height is read from the neighbour; swapping the two
    // would measure the wrong part.
    return KxceComn_UpdateSupportPoint(neighbour, tarvo::MeetingEnd(piece, neighbour), index);
}

double KxceComn_GetSupportHeightAtEnd(host::ObjectId piece, host::ObjectId neighbour, int index)
{
    return KxceComn_GetSupportHeight(neighbour, tarvo::MeetingEnd(piece, neighbour), index);
}

int KxceComn_GetDuctSupportHeight(host::ObjectId part, const std::wstring& supports,
                                  const host::Point3d& point, int number, double level,
                                  double& height)
{
    // Set before the first return, so height holds the level even when the result is 1.
    height = level;
    // Only a list that begins with a capital D follows the duct rule.
    if (supports.empty() || supports[0] != L'D')
        return 1;
    const host::ObjectId group = tarvo::FirstDuctGroup(part);
    if (group.IsNull())
        return 1;
    host::ObjectIdList touching;
    (void)RootComn_GetConnectBlock5(group, part, point, touching, nullptr, 0, 0);
    // The rule needs the part to touch something of its duct group at this point; otherwise the
    // caller falls back to the item's offset.
    if (touching.empty())
        return 1;
    // Point numbers count from 1 and the size lookup from 0, so point 3 asks for index 2. Number
    // 0, a part without connection points, shares index 0 with point 1. A negative number skips
    // the lookup and returns 0 with the level as the height.
    if (number >= 0) {
        // The lookup takes and returns text, so the level goes in with up to 15 significant
        // digits, which keeps a fraction such as 2800.5.
        std::wstring text;
        (void)DuctCore_GetConnectPointDuctSize(part, number == 0 ? 0 : number - 1,
                                               host::Format(L"%.*g", 15, level), text);
        height = host::WtoF(text);
    }
    return 0;
}
