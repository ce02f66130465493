// Route queries shared by the cable-rack palette and the rack engine.
#include "tarvo/rack/rack_route_queries.h"

#include "tarvo/common/plugin_settings.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/rack/palette/rack_palette_choices.h"
#include "tarvo/rack/rack_fitting_blocks.h"
#include "tarvo/rack/rack_link_fields.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_record_readers.h"
#include "tarvo/rack/rack_route_kinds.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/string_utils.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cmath>
#include <optional>
#include <vector>

namespace tarvo::rack {
namespace {

// Reads and writes what a rack part carries in its two string records, the link record with
// bar-separated fields and the attribute list, and moves size values between callers and the
// palette. The record readers share SplitLinkFields or RiserFields, so the bounds checks on field
// positions sit in those two. The riser slope is derived from the angle in the link record and
// stored back into the attribute list. The palette functions work on the palette's text members
// and push them to the controls when its window exists. The functions keep no state of their own
// between calls.
constexpr std::size_t kLinkFieldCount = 6;
// RiserFields checks this count before handing fields out, which is what makes the fixed indexes 6
// and 7 below valid. SplitLinkFields stops at six fields, so risers need ReadRackLinkFields
// instead.
constexpr std::size_t kRiserFields = 8;
constexpr std::size_t kAngleField = 6;
constexpr std::size_t kDirectionField = 7;
constexpr double kPi = 3.141592653589793;
constexpr int kSlopeDecimals = 17;
constexpr double kSamePointTolerance = 1e-4;

struct PrefixType {
    const wchar_t* prefix;
    int type;
};
// Longer prefixes first: "RBSL" before "RBS".
constexpr PrefixType kPartTypes[] = {{L"KK", 0},  {L"RT", 1},   {L"RBL", 2}, {L"RBT", 3},
                                     {L"RBC", 4}, {L"RBSL", 5}, {L"RB4", 8}, {L"RBH", 10}};
// Kept out of the table because it also needs a fourth character, a condition that a plain prefix
// entry cannot express.
constexpr wchar_t kOtherRiserPrefix[] = L"RBS";
constexpr int kOtherRiserType = 6;

// The size-panel controls in the order of RackSizeControlFlags.
constexpr int kSizeControls[] = {601, 602, 606, 607, 603, 604, 605, 609, 610, 403, 266};
constexpr int kLevelControl = 605;

// Looks only at the first string of the record. Indexing fields[1] needs no check, since
// SplitLinkFields gives six entries whatever the text holds.
int LinkNumberOf(const host::StringList& link)
{
    if (link.empty() || link.front().empty())
        return -1;
    host::StringList fields;
    SplitLinkFields(link.front(), fields);
    return host::WtoI(fields[1]);
}

// The riser fields of a part's KX_LINK record; empty when it is no riser.
std::vector<std::wstring> RiserFields(host::ObjectId id)
{
    std::vector<std::wstring> fields;
    if (!ReadRackLinkFields(id, fields) || fields.size() < kRiserFields || fields[0] != L"4")
        return {};
    return fields;
}

}  // namespace

void SplitLinkFields(std::wstring_view link, host::StringList& fields)
{
    // Sizing the list to six empty strings up front lets callers index any field, and clears what
    // an earlier call left.
    fields.assign(kLinkFieldCount, std::wstring());
    std::size_t from = 0;
    // Runs at most five times, once for each bar that ends a field. For "4|17|a" it stores "4" and
    // "17", finds no third bar and returns, so "a" is dropped and fields 3 to 6 stay empty.
    for (std::size_t index = 0; index + 1 < kLinkFieldCount; ++index) {
        const std::size_t bar = link.find(L'|', from);
        if (bar == std::wstring_view::npos) {
            // The text after the last bar is no field of its own: only texts before a bar are.
            return;
        }
        fields[index] = std::wstring(link.substr(from, bar - from));
        from = bar + 1;
    }
    // Reached only after five bars. "4|17|a|b|c|d|e" leaves "d|e" here, with its bar kept.
    fields[kLinkFieldCount - 1] = std::wstring(link.substr(from));
}

int GetLinkNumber(const host::Entity& entity)
{
    host::StringList link;
    if (!hostutil::ReadXDataStrings(entity, kxcomn::kLinkApp, link))
        return -1;
    return LinkNumberOf(link);
}

int GetLinkNumberById(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link) != hostutil::XDataRead::Found)
        return -1;
    return LinkNumberOf(link);
}

// The link part and the attribute part are independent: a missing link record does not stop the
// sizes from being read. The result is 0 on every path, so a caller can recognise a missing value
// only by presetting its outputs.
int GetRackRouteData(host::ObjectId id, int type, const RackRouteDataOut& out)
{
    if (out.number != nullptr || out.field5 != nullptr || out.field6 != nullptr) {
        host::StringList link;
        if (hostutil::ReadXDataStrings(id, kxcomn::kLinkApp, link) == hostutil::XDataRead::Found &&
            !link.empty()) {
            host::StringList fields;
            SplitLinkFields(link.front(), fields);
            if (out.number != nullptr)
                *out.number = host::WtoI(fields[1]);
            if (out.field5 != nullptr)
                *out.field5 = fields[4];
            if (out.field6 != nullptr)
                *out.field6 = fields[5];
        }
    }
    // Spares the read of the attribute record when only link fields were asked for.
    if (out.widths == nullptr && out.heights == nullptr && out.level == nullptr &&
        out.slope == nullptr)
        return 0;
    host::StringList attributes;
    if (hostutil::ReadXDataStrings(id, kxcomn::kAttributeApp, attributes) !=
            hostutil::XDataRead::Found ||
        attributes.empty())
        return 0;
    // Tests for the attribute before taking its value, so that an absent one comes back as nullopt
    // and its output can be left alone.
    const auto value = [&attributes](const wchar_t* attribute) -> std::optional<std::wstring> {
        std::wstring item;
        if (CAttributeData().GetAtAtt(&attributes, std::wstring(attribute) + L"|", item) != 0)
            return std::nullopt;
        return GetAttributeSecondField(attributes, attribute);
    };
    // Read before the split by type because the level applies to all parts, whereas the slope is
    // taken only for straight pieces and risers.
    if (out.level != nullptr)
        if (const auto level = value(L"S401"))
            *out.level = host::WtoF(*level);
    if (type == kStraightType || type == kRiserType) {
        if (out.widths != nullptr)
            if (const auto width = value(L"S121"))
                (*out.widths)[0] = host::WtoI(*width);
        if (out.heights != nullptr)
            if (const auto height = value(L"S122"))
                (*out.heights)[0] = host::WtoI(*height);
        // Unlike the sizes, a missing S402 overwrites the output with 0. A part without an
        // attribute record has already returned above and leaves it as it was.
        if (out.slope != nullptr)
            *out.slope = host::WtoF(value(L"S402").value_or(L""));
        return 0;
    }
    const wchar_t* ports[] = {L"SSP1", L"SSP2"};
    for (std::size_t port = 0; port < 2; ++port) {
        const auto text = value(ports[port]);
        // A missing port is skipped on its own, so the other port still fills its half of the
        // arrays.
        if (!text)
            continue;
        double n[4] = {};
        ParseFourNumbers(*text, &n[0], &n[1], &n[2], &n[3]);
        // Each port text alternates width and height. SSP1 "300 100 200 70" gives widths[0] = 300,
        // heights[0] = 100, widths[1] = 200 and heights[1] = 70; SSP2 fills entries 2 and 3 in the
        // same way.
        if (out.widths != nullptr) {
            (*out.widths)[port * 2] = static_cast<int>(n[0]);
            (*out.widths)[port * 2 + 1] = static_cast<int>(n[2]);
        }
        if (out.heights != nullptr) {
            (*out.heights)[port * 2] = static_cast<int>(n[1]);
            (*out.heights)[port * 2 + 1] = static_cast<int>(n[3]);
        }
    }
    return 0;
}

int RackPartTypeOfName(std::wstring_view partName)
{
    int type = -1;
    std::size_t matched = 0;
    for (const PrefixType& entry : kPartTypes) {
        const std::wstring_view prefix = entry.prefix;
        // Only a strictly longer match replaces an earlier one, so the longest prefix wins
        // wherever it stands in the table.
        if (partName.starts_with(prefix) && prefix.size() > matched) {
            type = entry.type;
            matched = prefix.size();
        }
    }
    // "RBS" followed by a character other than "L" (which the table gave).
    if (type == -1 && partName.size() > 3 && partName.starts_with(kOtherRiserPrefix))
        return kOtherRiserType;
    return type;
}

int GetRackPartTypeOfBlock(const host::Entity& entity)
{
    wchar_t name[512] = {};
    if (KxComn_GetEntityByBlockName(&entity, name) != 0)
        return -1;
    return RackPartTypeOfName(name);
}

int CountConnectPoints(host::ObjectId id)
{
    std::vector<host::Point3d> points;
    host::ObjectId part = id;
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        return 0;
    // Only an exact pair is merged; with three or more marks, coincident ones are counted
    // separately.
    if (points.size() == 2 && points[0].DistanceTo(points[1]) < kSamePointTolerance)
        return 1;
    return static_cast<int>(points.size());
}

void ParseFourNumbers(std::wstring_view text, double* a, double* b, double* c, double* d)
{
    double* outs[] = {a, b, c, d};
    std::size_t taken = 0;
    for (const std::wstring& token : host::Split(text, L" ")) {
        if (token.empty())
            continue;
        if (taken == 4)
            break;
        // A null output still uses up its token, so the later numbers keep their positions.
        if (outs[taken] != nullptr)
            *outs[taken] = host::WtoF(token);
        ++taken;
    }
    // "300 100" sets a and b, then this loop zeroes c and d, so no output keeps an old value.
    for (; taken < 4; ++taken)
        if (outs[taken] != nullptr)
            *outs[taken] = 0.0;
}

double SlopeRatioOfAngle(double degrees)
{
    double angle = KXComn_AngleAptitude(degrees);
    // Opposite directions along one line share a slope: 225 folds to 45 and gives about 1, while
    // 135 stays and gives about -1.
    if (angle >= 180.0)
        angle = KXComn_AngleAptitude(angle - 180.0);
    const double radians = angle * kPi / 180.0;
    const double divisor = std::cos(radians) * 1000.0;
    if (divisor == 0.0)
        return 0.0;
    return std::sin(radians) * 1000.0 / divisor;
}

double GetRiserAngle(host::ObjectId id)
{
    const std::vector<std::wstring> fields = RiserFields(id);
    return fields.empty() ? -1.0 : host::WtoF(fields[kAngleField]);
}

// Replaces one entry in the full attribute list and writes the whole list back, so the part's
// other attributes are kept. A part that is no riser is left before anything is written.
int WriteRiserSlope(host::ObjectId id)
{
    const std::vector<std::wstring> fields = RiserFields(id);
    if (fields.empty())
        return -1;
    double slope = SlopeRatioOfAngle(host::WtoF(fields[kAngleField]));
    // At 45 degrees the ratio is about 1, and direction "2" stores it as about -1.
    if (fields[kDirectionField] == L"2")
        slope = -slope;
    host::StringList attributes =
        hostutil::XDataStrings(id, kxcomn::kAttributeApp).value_or(host::StringList{});
    duct::SetOrAppendAttr(attributes, L"S402", kxcomn::FormatReal(slope, kSlopeDecimals, true),
                          L"%s|%s|1|1|99|1|");
    return hostutil::WriteXDataStrings(id, kxcomn::kAttributeApp, attributes) ==
                   hostutil::XDataWrite::Written
               ? 0
               : -1;
}

// A part that fails does not stop the rest; a result below the number of ids shows that some were
// not written.
int WriteRiserSlopes(const host::ObjectIdList& ids)
{
    int written = 0;
    for (const host::ObjectId id : ids)
        if (WriteRiserSlope(id) == 0)
            ++written;
    return written;
}

// Beam and bend come from the lists while the window exists and from the stored choices otherwise.
// Width, height and level come from the text members in both cases.
void GetRackPanelValues(const CCRackView& palette, const RackPanelValues& out)
{
    namespace ctl = duct::controls;
    const int beam = ctl::Selection(palette.Item(CCRackView::kGirderStyleList));
    const int bendRow = ctl::Selection(palette.Item(CCRackView::kBendStyleList));
    if (out.beam != nullptr)
        *out.beam = palette.Handle().Exists() ? beam : palette.girderStyleChoice;
    // The two slope outputs are filled only inside this branch, so a caller that wants them must
    // ask for bend as well, and outside slope mode they keep their old values.
    if (out.bend != nullptr) {
        int bend = palette.Handle().Exists() ? bendRow : palette.bendStyleChoice;
        if (palette.slopeFlag) {
            if (out.slopeFreeBend != nullptr)
                *out.slopeFreeBend = bend;
            const bool firstStep = palette.slopeStep <= 1;
            // Direction 1 at step 1 compares true with true and gives 2; at step 2 it gives 3. Any
            // other direction swaps the two.
            bend = (palette.slopeDirection == 1) == firstStep ? 2 : 3;
            if (out.slopeAngle != nullptr) {
                const host::WindowHandle angle = palette.Item(270);
                *out.slopeAngle = angle.IsNull() ? 45.0 : host::WtoF(angle.Text());
            }
        }
        *out.bend = bend;
    }
    if (out.width != nullptr)
        *out.width = host::WtoI(palette.widthText);
    if (out.height != nullptr)
        *out.height = host::WtoI(palette.heightText);
    if (out.level != nullptr)
        *out.level = host::WtoF(palette.currentHeightText);
}

void SetRackPanelValues(CCRackView& palette, const RackPanelSettings& values)
{
    if (values.beam)
        palette.girderKindText = *values.beam != 0 ? L"子桁" : L"親桁";
    if (values.width)
        palette.widthText = host::Format(L"%d", *values.width);
    if (values.height)
        palette.heightText = host::Format(L"%d", *values.height);
    if (values.level)
        palette.currentHeightText = host::Format(L"%g", *values.level);
    // The members must be set before this transfer, which shows them in the controls. Without a
    // window only the members change.
    if (palette.Handle().Exists())
        (void)palette.TransferData(false);
    if (values.category && values.division)
        (void)SelectRackWiringSystem(palette, *values.category, *values.division);
}

void SetRackPanelValuesAll(CCRackView& palette, int beam, int width, int height, double level,
                           const std::wstring* category, const std::wstring* division)
{
    RackPanelSettings values;
    values.beam = beam;
    values.width = width;
    values.height = height;
    values.level = level;
    SetRackPanelValues(palette, values);
    // Called directly because SetRackPanelValues ignores a category that comes without a division.
    if (category != nullptr)
        (void)SelectRackWiringSystem(palette, *category,
                                     division != nullptr ? *division : std::wstring());
}

bool MakeRackSectionInsert(const CCRackView& palette, host::BlockReference*& out)
{
    out = nullptr;
    int beam = 0;
    int width = 0;
    int height = 0;
    RackPanelValues values;
    values.beam = &beam;
    values.width = &width;
    values.height = &height;
    GetRackPanelValues(palette, values);
    return MakeRackSectionBlock(out, beam, width, height) == 0 && out != nullptr;
}

void EnableRouteSizeControls(CCRackView& palette, const RackSizeControlFlags& disable)
{
    namespace ctl = duct::controls;
    const bool systemMode = Settings().keitouMode;
    // Flags and controls are paired by index, so both arrays must keep the same length and order.
    // The flags {1,0,0,0,0,0,0,1,1,1,1} disable 601, 609, 610, 403 and 266.
    for (std::size_t index = 0; index < std::size(kSizeControls); ++index) {
        const int id = kSizeControls[index];
        bool enable = disable.flags[index] == 0;
        // System mode overrides a flag of 0, so no caller can enable the level control while it is
        // on.
        if (id == kLevelControl && systemMode)
            enable = false;
        ctl::Enable(palette.Item(id), enable);
    }
}

void EnableWholeSizePanel(CCRackView& palette)
{
    EnableRouteSizeControls(palette, {});
}

std::wstring RackLevelText(std::wstring_view prefix, double level)
{
    // A negative number brings its own minus sign, so only zero and positive levels need a sign in
    // the format: 250 ends in "+250", -100 in "-100" and 0 in "±0".
    const wchar_t* format = level == 0.0 ? L"%s±%g" : level > 0.0 ? L"%s+%g" : L"%s%g";
    return host::Format(format, prefix, level);
}

std::wstring RackSizeText(int width, int height)
{
    return host::Format(L"%dX%d", width, height);
}

}  // namespace tarvo::rack
