// The items of the size and elevation notes, their texts, the picking rules and the write-back.
#include "tarvo/annotation/size_items.h"

#include "tarvo/annotation/part_picks.h"
#include "tarvo/annotation/part_records.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/material_table.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"

#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <numbers>

namespace {

// About 0.57 degrees. The compared directions are whole degrees, at least 0.017 radians apart when
// they differ, so in effect both must round to the same degree.
constexpr double kParallelTolerance = 0.01;  // radians
constexpr int kPipeRoute = 1;
constexpr int kDuctRoute = 2;
constexpr int kWiringRoute = 3;
// Counted from zero, so this is the third entry of a row of the material's route table.
constexpr std::size_t kOuterDiameterColumn = 2;

std::wstring Attribute(host::ObjectId part, const wchar_t* id)
{
    return CAttributeData().GetValueAttID(part, id);
}

// S016, else S041.
std::wstring DuctShape(host::ObjectId part)
{
    std::wstring shape = Attribute(part, L"S016");
    return shape.empty() ? Attribute(part, L"S041") : shape;
}

// Text after the number is dropped, and a text without a number gives 0, which is also what a
// cleared dialog column yields.
unsigned Unsigned(const std::wstring& text)
{
    return static_cast<unsigned>(AnnoPlace_LeadingInteger(text));
}

// The item kind of a size note for the piece, 0 when the piece gets none.
int SizeItemKind(host::ObjectId part, int routeKind)
{
    switch (routeKind) {
        case kPipeRoute: return kAnnoPipeItem;
        case kDuctRoute: {
            // A duct whose shape is neither of the two, or empty, gets kind 0, and
            // AnnoPlace_TakePick refuses it.
            const std::wstring shape = DuctShape(part);
            if (host::EqualCaseless(shape, L"KAKU"))
                return kAnnoRectDuctItem;
            if (host::EqualCaseless(shape, L"MARU"))
                return kAnnoRoundDuctItem;
            return 0;
        }
        case kWiringRoute: return kAnnoWiringItem;
        default: return 0;
    }
}

// The item's value from its piece; false when a required attribute is empty.
bool FillValue(AnnoSizeItem& item)
{
    switch (item.kind) {
        case kAnnoPipeItem:
        case kAnnoRoundDuctItem: {
            // Pipes and round ducts share the attribute but keep separate fields, as the item text
            // and the dialog values use the field that belongs to the kind.
            const std::wstring diameter = Attribute(item.part, kxcomn::kDiameterId);
            if (diameter.empty())
                return false;
            (item.kind == kAnnoPipeItem ? item.pipeDiameter : item.roundDiameter) =
                Unsigned(diameter);
            return true;
        }
        case kAnnoRectDuctItem: {
            const std::wstring width = Attribute(item.part, kxcomn::kWidthId);
            const std::wstring height = Attribute(item.part, L"S122");
            // Both sides are needed. Only emptiness is tested, so a side stored as "0" is
            // accepted.
            if (width.empty() || height.empty())
                return false;
            item.width = Unsigned(width);
            item.height = Unsigned(height);
            return true;
        }
        case kAnnoWiringItem:
            // An empty wiring text is no reason to refuse the piece, unlike an empty size or
            // level.
            item.wiringText = Attribute(item.part, L"S002");
            return true;
        case kAnnoElevationItem: {
            const std::wstring level = Attribute(item.part, kxcomn::kHeightId);
            if (level.empty())
                return false;
            // Kept signed, because a level may lie below zero.
            item.level = AnnoPlace_LeadingInteger(level);
            return true;
        }
        default: return false;
    }
}

// The attribute and its new text that the item writes back.
std::vector<std::pair<std::wstring, std::wstring>> WrittenValues(const AnnoSizeItem& item)
{
    const auto number = [](long long value) { return host::Format(L"%d", value); };
    // The ids must stay the ones FillValue reads. Sizes and levels go back as bare numbers, so a
    // suffix appears in the note but is not stored in the piece.
    switch (item.kind) {
        case kAnnoPipeItem: return {{L"S120", number(item.pipeDiameter)}};
        case kAnnoRectDuctItem:
            return {{L"S121", number(item.width)}, {L"S122", number(item.height)}};
        case kAnnoRoundDuctItem: return {{L"S120", number(item.roundDiameter)}};
        case kAnnoWiringItem: return {{L"S002", item.wiringText}};
        case kAnnoElevationItem: return {{L"S401", number(item.level)}};
        default: return {};
    }
}

}  // namespace

// The state is created at the first call and lives as long as the module, so references to it stay
// usable between calls.
AnnoPlacementState& AnnoPlace_State()
{
    static AnnoPlacementState state;
    return state;
}

void AnnoPlace_ResetState()
{
    // Assigns into the existing object, so references to the state stay valid, while references to
    // its items or leader vertices do not.
    AnnoPlace_State() = AnnoPlacementState{};
}

int AnnoPlace_LeadingInteger(const std::wstring& text)
{
    return host::WtoI(text);
}

std::wstring AnnoPlace_ItemText(const AnnoSizeItem& item)
{
    switch (item.kind) {
        case kAnnoPipeItem: return host::Format(L"%d", item.pipeDiameter) + item.suffix;
        case kAnnoRectDuctItem:
            // The suffix follows both sides, whereas in an elevation text it comes first.
            return host::Format(L"%d", item.width) + item.suffix + L"X" +
                   host::Format(L"%d", item.height) + item.suffix;
        case kAnnoRoundDuctItem: return host::Format(L"%d", item.roundDiameter) + item.suffix;
        case kAnnoWiringItem: return item.wiringText;
        case kAnnoElevationItem:
            // Zero needs its own text because the signed format would show "+0"; 2800 becomes
            // "+2800" and -300 stays "-300".
            return item.suffix + (item.level == 0 ? tarvo::LoadText(tarvo::res::kLevelZero)
                                                  : host::Format(L"%+d", item.level));
        default: return {};
    }
}

double AnnoPlace_ReadableDirection(const host::Point3d& first, const host::Point3d& second)
{
    double degrees = std::atan2(second.y - first.y, second.x - first.x) * 180.0 / std::numbers::pi;
    // atan2 gives -180 to 180 degrees; the range test below expects 0 to 360.
    if (degrees < 0.0)
        degrees += 360.0;
    // Rounding comes before the range test, so 90.3 counts as 90 and is not turned. A direction of
    // 200 becomes 20 and 270 becomes 90.
    int whole = RoundToInteger(degrees);
    if (whole > 90 && whole <= 270)
        whole -= 180;
    return hostutil::DialogDegreesToRadians(whole);
}

void AnnoPlace_SetSettings(double textSize, double gap, double angleStep, int arrowShape,
                           double arrowScale)
{
    AnnoPlacementState& state = AnnoPlace_State();
    state.textSize = textSize;
    state.gap = gap;
    state.angleStep = angleStep;
    state.arrowShape = arrowShape;
    state.arrowScale = arrowScale;
}

void AnnoPlace_SetDirection(int direction, int leaderOn)
{
    AnnoPlacementState& state = AnnoPlace_State();
    state.direction = direction;
    state.leaderOn = leaderOn != 0;
    // A complete leader needs its start, bend and shelf end, thus three vertices. The flag is not
    // updated when vertices change, only when this method runs.
    state.leaderComplete = state.leader.size() > 2;
}

void AnnoPlace_TakeDialogValues(int dialogKind, const AnnoDialogColumns& columns)
{
    AnnoPlacementState& state = AnnoPlace_State();
    const std::size_t shown = std::min(state.items.size(), kAnnoColumnCount);
    for (std::size_t i = 0; i < shown; ++i) {
        AnnoSizeItem& item = state.items[i];
        // The dialog's kind, not the item's own, chooses the field that is filled, so the caller
        // must pass the kind the listed items have.
        switch (dialogKind) {
            case kAnnoPipeItem: item.pipeDiameter = Unsigned(columns.values[i]); break;
            case kAnnoRectDuctItem:
                item.width = Unsigned(columns.values[i]);
                item.height = Unsigned(columns.heights[i]);
                break;
            case kAnnoRoundDuctItem: item.roundDiameter = Unsigned(columns.values[i]); break;
            case kAnnoWiringItem: item.wiringText = columns.values[i]; break;
            case kAnnoElevationItem: item.level = AnnoPlace_LeadingInteger(columns.values[i]); break;
            default: break;
        }
        // The text of a wiring item has no suffix, so its field is left untouched.
        if (dialogKind != kAnnoWiringItem)
            item.suffix = columns.suffixes[i];
    }
    AnnoPlace_SetDirection(columns.direction, columns.leaderOn);
}

AnnoPick AnnoPlace_TakePick(host::ObjectId part, bool elevation)
{
    bool rtm = false;
    if (IsRouteBlock(part, rtm) != 0)
        return AnnoPick::Refused;
    host::Point3d first;
    host::Point3d second;
    if (GetPartEndPoints(part, first, second) != 0)
        return AnnoPick::Refused;
    std::vector<AnnoSizeItem>& items = AnnoPlace_State().items;
    const double direction = AnnoPlace_ReadableDirection(first, second);
    // The first listed item sets the direction. When it is removed the next one takes its place,
    // and an empty list accepts a piece of any direction.
    if (!items.empty() && std::abs(direction - items.front().directionRad) > kParallelTolerance)
        return AnnoPick::Refused;
    // The search comes before the kind and attribute checks, so a second pick removes a piece even
    // if its attributes have been emptied since.
    const auto listed = std::find_if(items.begin(), items.end(),
                                     [&](const AnnoSizeItem& item) { return item.part == part; });
    if (listed != items.end()) {
        items.erase(listed);
        return AnnoPick::Removed;
    }
    // The start value matches no route kind, so a lookup that sets nothing ends in a refusal on
    // both branches below.
    int routeKind = -1;
    (void)RootComn_GetBlockRootKind(part, routeKind);
    AnnoSizeItem item;
    if (elevation) {
        if (routeKind != kPipeRoute && routeKind != kDuctRoute && routeKind != kWiringRoute)
            return AnnoPick::Refused;
        item.kind = kAnnoElevationItem;
        item.suffix = L"FL";
    } else {
        item.kind = SizeItemKind(part, routeKind);
        // The kind of the first item binds the whole list, because one size dialog serves one
        // kind. Elevation items skip this test and may mix.
        if (item.kind == 0 || (!items.empty() && item.kind != items.front().kind))
            return AnnoPick::Refused;
    }
    item.part = part;
    item.directionRad = direction;
    // Values are read before the item is listed, so a refused pick leaves the list unchanged.
    if (!FillValue(item))
        return AnnoPick::Refused;
    items.push_back(std::move(item));
    return AnnoPick::Added;
}

int AnnoPlace_WriteBackItem(std::size_t index)
{
    const std::vector<AnnoSizeItem>& items = AnnoPlace_State().items;
    if (index >= items.size())
        return -1;
    const AnnoSizeItem& item = items[index];
    // The whole record is read, changed in memory and written back, which keeps the attributes
    // this item does not touch.
    auto record = hostutil::XDataStrings(item.part, kxcomn::kAttributeApp);
    if (!record || record->empty())
        return -1;
    CAttributeData attributes;
    // Entries are addressed by the id with a bar behind it, such as "S120|". A rectangular duct
    // changes two of them in the same copy before the single write.
    for (const auto& [id, value] : WrittenValues(item))
        (void)attributes.SetAtAtt(&*record, id + L"|", value);
    (void)hostutil::WriteXDataStrings(item.part, kxcomn::kAttributeApp, *record, true);
    return 0;
}

double AnnoPlace_OuterHalfSize(const AnnoSizeItem& item)
{
    // Read from the piece, not from the item, so a value typed in the dialog moves the note only
    // once it has been written back.
    const std::wstring size = Attribute(item.part, kxcomn::kDiameterId);
    if (item.kind != kAnnoPipeItem)
        return host::WtoF(size) / 2.0;
    const std::wstring material = Attribute(item.part, L"S040");
    host::StringList row;
    // The material and the nominal size select the row. Its length is tested before the column is
    // read, and a missing row or column gives 0.0.
    if (PipeComn_readMaterial(row, material, size) != 0 ||
        row.size() <= kOuterDiameterColumn)
        return 0.0;
    return host::WtoF(row[kOuterDiameterColumn]) / 2.0;
}
