// The parts connected to a part that belong in its section.
#include "tarvo/routeedit/section/section_connected_parts.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "tarvo/common/routines/part_reads.h"
#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/common/routines/pipe_root.h"
#include "tarvo/routeedit/section/section_connect_points.h"
#include "tarvo/routeedit/section/section_part_angles.h"
#include "tarvo/routeedit/section/section_part_filters.h"

#include "host/base/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Collects the parts touching a given part and keeps those that belong with it in a section. The
// common library finds the touching candidates, and the filter then reads each one's kind and
// heights from its attributes into a small record and compares it with the part's own. Shared
// route groups are tested first, then flat heights or the end heights of a sloped piece, and last
// the support value where equipment is involved. A sloped piece asked about at a point takes a
// shorter way that looks at end heights alone.
std::wstring CollectedAttribute(host::ObjectId part, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(part, id);
}

double CollectedNumber(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(CollectedAttribute(part, id));
}

// Heights count as meeting when their truncated difference is at most 1.
bool CollectedHeightsMeet(double a, double b)
{
    // Truncation makes the real limit just under 2: a difference of 1.9 counts as 1 and meets, 2.0
    // does not.
    return std::trunc(std::fabs(a - b)) <= 1.0;
}

// The heights of a sloped piece at its two length points.
std::vector<double> EndHeightsOf(host::ObjectId piece)
{
    std::vector<double> heights;
    const CPipeRoot root;
    for (const host::Point3d& end : tarvo::MarksOn(piece, KXLENGTH_LAYER)) {
        // Only the first two length marks count as ends, in the order they are stored; a piece
        // with none gives an empty list, which no height can meet.
        if (heights.size() == 2)
            break;
        // The call's result is not looked at, so the height starts from a defined value.
        double height = 0.0;
        (void)root.GetSlopeHeight(piece, end, height, nullptr);
        heights.push_back(height);
    }
    return heights;
}

bool SharesRouteGroup(host::ObjectId a, int kindA, host::ObjectId b, int kindB)
{
    // Kinds 1 and 7 are the route piece and the riser. A pair made only of these is refused before
    // any group is read.
    const auto pieceOrRiser = [](int kind) { return kind == 1 || kind == 7; };
    if (pieceOrRiser(kindA) && pieceOrRiser(kindB))
        return false;
    host::ObjectIdList groupsA, groupsB;
    // If either part's groups cannot be read, the two count as sharing none and the found part is
    // dropped.
    if (!KxceComn_GetObjectGroups(a, groupsA, false) || !KxceComn_GetObjectGroups(b, groupsB, false))
        return false;
    return std::any_of(groupsA.begin(), groupsA.end(), [&](host::ObjectId group) {
        return std::find(groupsB.begin(), groupsB.end(), group) != groupsB.end();
    });
}

// An "RBR" part whose section drawing is one of the section-drawn kinds.
bool HasSectionDrawnFitting(host::ObjectId part)
{
    std::wstring drawing = CollectedAttribute(part, L"SDNM");
    // Both slash styles are brought to one, so the marks below need only one spelling.
    std::replace(drawing.begin(), drawing.end(), L'\\', L'/');
    for (const wchar_t* mark : {L"/SE-", L"/SEB-", L"/SET-"}) {
        // The search starts at the second character, so a mark at the very start of the name does
        // not count; some folder or text must come before it.
        const std::size_t at = drawing.find(mark, 1);
        if (at != std::wstring::npos)
            return true;
    }
    return false;
}

struct CollectedPart {
    host::ObjectId id;
    int kind = -1;
    double level = 0.0;      // S401
    double corrected = 0.0;  // S401 less $P04
    double top = 0.0;        // corrected, plus S304 for a riser
};

CollectedPart CollectedPartOf(host::ObjectId id)
{
    CollectedPart part;
    part.id = id;
    part.kind = PipeComn_PgetPartsType(id);
    part.level = CollectedNumber(id, L"S401");
    part.corrected = SubtractP04(id, part.level);
    // A riser spans a height range, other kinds have top equal to corrected. A riser at 2000 with
    // S304 of 500 has top 2500 and so meets a part at 2501.
    part.top = part.corrected + (part.kind == 7 ? CollectedNumber(id, L"S304") : 0.0);
    return part;
}

// Two flat parts of no equipment whose heights do not meet: an offset part, or a section-drawn
// "RBR" part, still belongs.
bool KeepsApartHeights(const CollectedPart& self, const CollectedPart& found)
{
    // One meeting pair among the four bottom and top combinations is enough to keep the part. Only
    // the ends are compared, so a height halfway up a riser does not meet it.
    const bool apart = !CollectedHeightsMeet(self.corrected, found.corrected) &&
                       !CollectedHeightsMeet(self.corrected, found.top) &&
                       !CollectedHeightsMeet(self.top, found.corrected) &&
                       !CollectedHeightsMeet(self.top, found.top);
    if (!apart)
        return true;
    // A difference means the part itself carries a $P04 offset. A found part without one stays if
    // it lies less than 1 from the height before the offset; one with its own $P04 stays only by
    // its name.
    if (self.corrected != self.level) {
        if (CollectedAttribute(found.id, L"$P04").empty()) {
            if (std::trunc(std::fabs(self.level - found.corrected)) == 0.0 ||
                std::trunc(std::fabs(self.level - found.top)) == 0.0)
                return true;
        } else if (tarvo::PartNameOf(found.id).starts_with(L"RBRDSE")) {
            return true;
        }
    }
    return found.kind == 8 && HasSectionDrawnFitting(found.id);
}

// The support rule of an equipment port between the part and a found part, one of them
// equipment.
bool MeetsSupport(const CollectedPart& self, const CollectedPart& found)
{
    // Both numbers stay 0 when no connection points coincide, and the support lookup is then asked
    // with 0.
    int inSelf = 0, inFound = 0;
    (void)FindMatchingConnectPoints(self.id, found.id, inSelf, inFound);
    // When both are equipment, the part itself plays the equipment and the found one the other
    // side.
    const bool selfIsEquipment = self.kind == 0;
    const CollectedPart& equipment = selfIsEquipment ? self : found;
    const CollectedPart& other = selfIsEquipment ? found : self;
    const std::optional<std::wstring> field =
        tarvo::section::SupportFieldOf(equipment.id, selfIsEquipment ? inSelf : inFound);
    // A port without a support field, or with a value that cannot be resolved, sets no height
    // condition and the part stays.
    if (!field)
        return true;
    const std::optional<int> support = tarvo::section::ResolveSupportValue(*field, self.id);
    if (!support)
        return true;
    // Both S401 values are cut to whole numbers before comparing. Equipment at 3000.7 with support
    // 150 reaches 3150, so a part at 3151.9 counts as 3151 and is kept.
    const int reach = static_cast<int>(equipment.level) + *support;
    return std::abs(reach - static_cast<int>(other.level)) <= 1;
}

bool KeepsConnectedPart(const CollectedPart& self, const CollectedPart& found)
{
    if (!SharesRouteGroup(self.id, self.kind, found.id, found.kind))
        return false;
    const double slope = found.kind == 1 ? CollectedNumber(found.id, L"S402") : 0.0;
    // Equipment and sloped pieces skip the flat height test, since one is judged by its support
    // value and the other by its end heights.
    if (self.kind != 0 && found.kind != 0 && slope == 0.0 && !KeepsApartHeights(self, found))
        return false;
    if (slope != 0.0) {
        const std::vector<double> ends = EndHeightsOf(found.id);
        if (std::none_of(ends.begin(), ends.end(),
                         [&](double end) { return CollectedHeightsMeet(self.level, end); }))
            return false;
    }
    if (self.kind == 0 || found.kind == 0)
        return MeetsSupport(self, found);
    return true;
}

}  // namespace

void CollectConnectedSectionParts(const host::ObjectIdList& candidates, host::ObjectId part,
                                  host::ObjectIdList& out, int partClass, int routeKind,
                                  const host::Point3d* point, bool filter)
{
    out.clear();
    if (point != nullptr)
        (void)RootComn_GetConnectBlock7(candidates, part, *point, out, nullptr, partClass,
                                        routeKind);
    else
        (void)RootComn_GetConnectBlock4(candidates, part, out, partClass, routeKind);
    if (!filter || out.empty())
        return;

    const CollectedPart self = CollectedPartOf(part);
    const double slope = self.kind == 1 ? CollectedNumber(part, L"S402") : 0.0;
    // This way compares the found parts' S401 as stored, without taking $P04 off, and tests
    // neither route groups nor support. Without a point a sloped piece goes through the general
    // test below.
    if (slope != 0.0 && point != nullptr) {
        const std::vector<double> ends = EndHeightsOf(part);
        std::erase_if(out, [&](host::ObjectId found) {
            const double level = CollectedNumber(found, L"S401");
            return std::none_of(ends.begin(), ends.end(),
                                [&](double end) { return CollectedHeightsMeet(level, end); });
        });
        return;
    }
    // Running from the back keeps the indices still to be visited valid after an erase.
    for (std::size_t i = out.size(); i-- > 0;) {
        if (!KeepsConnectedPart(self, CollectedPartOf(out[i])))
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
    }
}
