// Pipes, ducts, cable racks and risers measured into quantity lines.
#include "tarvo/ui/takeoff/route_rules.h"

#include "tarvo/ui/takeoff/member_definition.h"
#include "tarvo/ui/takeoff/part_reads.h"
#include "tarvo/ui/takeoff/report_tree.h"
#include "tarvo/ui/takeoff/takeoff_tables.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "hostutil/xdata.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/geom/point_vector.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// Measures pipes, ducts, cable racks and risers in millimetres and books them as quantity lines.
// Each Add function first offers the part to Report_MergeIntoExisting and builds a new line only
// when no alike line takes it. A length starts from S304 and, depending on the kind of part,
// passes through slope correction, repair of implausible values and the riser fallback. The new
// line is then filled from the part's definition and appended. Repairing a length can write to the
// part's attributes, so measuring is not purely a reading step.
constexpr double kLongestPlausibleMm = 100000000.0;

std::wstring Attr(host::ObjectId part, const wchar_t* id)
{
    return tarvo::TakeOffAttrValue(part, id);
}

double AttrReal(host::ObjectId part, const wchar_t* id)
{
    return host::WtoF(Attr(part, id));
}

// A level entered as one of these dashes counts as not given instead of being read as a number.
bool IsNoLevel(const std::wstring& level)
{
    return level.empty() || level == L"-" || level == L"－" || level == L"―";
}

// The unit is looked up under unitId, which need not be the attribute the value came from: duct
// thickness and rack size both use the unit of S121.
void SetSlot(StQuantityItem& line, std::size_t slot, const std::wstring& value,
             const wchar_t* unitId)
{
    line.columns[takeoff_column::kValue][slot] = value;
    line.columns[takeoff_column::kUnit][slot] = Report_UnitText(unitId);
}

// Kind, unit and quantity mode are left for the caller to set.
StQuantityItem NewLine(host::ObjectId part)
{
    StQuantityItem line;
    line.sortOrder = 0;
    line.count = 0;
    line.quantity = 0;
    line.remark = Attr(part, L"S315");
    return line;
}

// The list receives its own copy of the line. The part that opens a line becomes its owner, the
// one the alike rule compares later parts with.
int Append(StQuantityItem& line, QuantityItems& items, host::ObjectId part, int mode)
{
    line.owner = part;
    items.push_back(std::make_unique<StQuantityItem>(line));
    (void)mode;
    return 0;
}

// The parts connected to a riser that count for its length: readable block names, no route
// pieces, no riser symbols.
std::vector<host::ObjectId> RiserNeighbours(host::ObjectId part)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(part, kind);
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(part, count, groups, names, kinds, kind, 0);
    std::vector<host::ObjectId> neighbours;
    for (const host::ObjectId group : groups) {
        host::ObjectIdList connected;
        int found = 0;
        // A group whose connections cannot be read is passed over; the neighbours found through
        // the other groups still count.
        if (RootComn_GetConnectBlock3(group, part, connected, &found, 0, 0) != 0)
            continue;
        for (const host::ObjectId other : connected) {
            bool read = false;
            const std::wstring name = Report_BlockName(other, read);
            // Leaving out other riser symbols keeps one riser from being measured against another.
            if (read && !name.starts_with(L"RT") && !Report_IsRiserSymbolName(name))
                neighbours.push_back(other);
        }
    }
    return neighbours;
}

}  // namespace

// The zero-filled buffer gives the reader 1024 characters to write into. On failure read is false
// and the name empty, so callers have to test read before trusting the name.
std::wstring Report_BlockName(host::ObjectId part, bool& read)
{
    std::array<wchar_t, 1024> buffer{};
    read = KxComn_GetIDByBlockName(part, buffer.data()) == 0;
    return read ? std::wstring(buffer.data()) : std::wstring();
}

bool Report_IsRiserSymbolName(const std::wstring& blockName)
{
    // The size test comes first so that a bare "RBS" is accepted without reading a fourth
    // character. "RBS1" passes; "RBSL1" and "RBST1" do not.
    return blockName.starts_with(L"RBS") &&
           (blockName.size() < 4 || (blockName[3] != L'L' && blockName[3] != L'T'));
}

// S041 is read only when S016 is empty. An S016 holding some other word gives -1 without a look at
// S041.
int Report_DuctShape(host::ObjectId part)
{
    std::wstring shape = Attr(part, L"S016");
    if (shape.empty())
        shape = Attr(part, L"S041");
    if (host::EqualCaseless(shape, L"KAKU"))
        return 1;
    if (host::EqualCaseless(shape, L"MARU"))
        return 0;
    return -1;
}

double Report_PlateThickness(double width, double height, const std::wstring& material)
{
    const double side = width > height ? width : height;
    struct Band {
        double below;  // the band holds sides under this (the first band: up to and with 450)
        double sm, other;
    };
    // The loop starts at the second band because the first includes its limit and is handled
    // apart. The later limits are exclusive: a side of 450 gives 0.5 for other materials, 750
    // already falls into the 1200 band and gives 0.8, and 2200 or more gives 1.2 for either
    // material.
    constexpr Band kBands[] = {{450, 0.8, 0.5},   {750, 1.0, 0.6},  {1200, 1.0, 0.8},
                               {1500, 1.2, 0.8},  {2200, 1.2, 1.0}};
    const bool sm = material == L"SM";
    if (side <= 450)
        return sm ? 0.8 : 0.5;
    for (std::size_t i = 1; i < std::size(kBands); ++i)
        if (side < kBands[i].below)
            return sm ? kBands[i].sm : kBands[i].other;
    return 1.2;
}

// The sources are tried in order: the symbol's own positive S304, then a rule chosen by the number
// of connected parts. Where S304 holds no positive number, its text "+" or "-" gives the
// direction.
double Report_RiserLength(host::ObjectId part)
{
    bool read = false;
    const std::wstring name = Report_BlockName(part, read);
    if (!read || !Report_IsRiserSymbolName(name))
        return 0;
    const std::wstring s304 = Attr(part, L"S304");
    if (host::WtoF(s304) > 0)
        return host::WtoF(s304);
    const double floor = tarvo::TakeOff().floorHeightMm;
    const std::vector<host::ObjectId> neighbours = RiserNeighbours(part);
    // With nothing connected, the riser is taken to span one whole floor.
    if (neighbours.empty())
        return floor;
    const std::wstring ownLevel = Attr(part, L"S401");
    if (neighbours.size() == 1) {
        // With a single neighbour, a riser without a level of its own measures 0, not a floor.
        if (IsNoLevel(ownLevel))
            return 0;
        double other = AttrReal(neighbours[0], L"S401");  // f
        double rise = 0;                                    // r
        // With a floor of 3000, "+" and a neighbour at 2500 gives 500; a neighbour at 3500 is
        // first brought down to 500 and gives 2500. For "-" the neighbour's level is itself the
        // length, and a negative one is raised by a floor: -500 gives 2500.
        if (s304 == L"+") {
            if (other > floor)
                other -= floor;
            rise = floor - other;
        } else if (s304 == L"-") {
            rise = other < 0 ? other + floor : other;
        }
        // A rise of 0, from a neighbour exactly at floor height under "+" or from an S304 without
        // a sign, becomes a whole floor.
        return std::fabs(rise) == 0 ? floor : std::fabs(rise);
    }
    // Between two neighbours only their levels matter, not the riser's own level or sign: 2800 and
    // 300 give 2500.
    if (neighbours.size() == 2)
        return std::fabs(AttrReal(neighbours[0], L"S401") - AttrReal(neighbours[1], L"S401"));
    // With three or more neighbours the riser reaches to the nearest level on the side its sign
    // points to. From 1000 with "+" and levels 500, 2500 and 3000 the length is 1500. A missing
    // own level counts as 0, and no level on that side, or no sign, gives 0.
    const double own = IsNoLevel(ownLevel) ? 0 : host::WtoF(ownLevel);
    std::optional<double> nearest;
    for (const host::ObjectId other : neighbours) {
        const double level = AttrReal(other, L"S401");
        if (s304 == L"+" && level > own && (!nearest || level < *nearest))
            nearest = level;
        if (s304 == L"-" && level < own && (!nearest || level > *nearest))
            nearest = level;
    }
    return nearest ? std::fabs(own - *nearest) : 0;
}

// The slope is rise over run and the length is taken as the horizontal run: slope 0.75 has cosine
// 0.8, so 1000 becomes 1250. A NaN slope fails the comparison and leaves the length as it is.
double Report_SlopeCorrected(double length, double slope)
{
    const double s = std::fabs(slope);
    if (s > 0.001) {
        const double c = std::fabs(std::cos(std::atan(s)));
        if (c > 0)
            return length / c;
    }
    return length;
}

namespace {

// A length no int holds (NaN, infinity, from a damaged attribute or end point) measures nothing:
// the piece counts 0, and the log says why, rather than what converting it would make of it.
double UnmeasuredLength(double length)
{
    tarvo::TakeOffLog(host::Format(L"長さ[%lf]を測れないため0とします", length), 1);
    return 0;
}

}  // namespace

double Report_RepairLength(double length, host::ObjectId part)
{
    // NaN fails this comparison and so goes on to the repair; negative lengths are returned
    // unchanged.
    if (length <= kLongestPlausibleMm)
        return length;
    host::Point3d start, end;
    if (RuleComn_rootPoint(part, start, end, false) != 0)
        return std::isfinite(length) ? length : UnmeasuredLength(length);
    const double distance = start.DistanceTo(end);
    // The negated comparison catches NaN as well as distances too large. It has to stand before
    // the cast, since converting such a value to int is undefined.
    if (!(distance < static_cast<double>(std::numeric_limits<int>::max())))
        return UnmeasuredLength(distance);
    const int repaired = static_cast<int>(distance);
    CAttributeData attributes;
    host::StringList elements;
    // The write-back happens only if the attributes can be read and S304 can be set in them. A
    // distance of 2499.8 is stored and returned as 2499, even when storing it fails.
    if (attributes.GetExtensionElementData(part, elements) == 0 &&
        attributes.SetAtAtt(&elements, L"S304", host::Format(L"%d", repaired)) == 0)
        (void)ApiComn_appendAttributesArray(part, kxcomn::kAttributeApp, &elements, true);
    return repaired;
}

int Report_StockPieces(double length, const std::wstring& stockLength)
{
    // Converting a real no 64-bit integer holds is undefined: such a length counts no piece,
    // such a stock length (1e999) one piece, and the log says why.
    constexpr double kWholeLimit = 9.2e18;
    const double stockMm = host::WtoF(stockLength);
    if (!(std::fabs(length) < kWholeLimit))
        return 0;
    if (!(std::fabs(stockMm) < kWholeLimit)) {
        tarvo::TakeOffLog(
            host::Format(L"定尺寸法[%s]が数値ではないため1本として数えます", stockLength), 1);
        return 1;
    }
    // Both lengths lose their fraction before the division: with stock 4000, 4000.9 needs 1 piece,
    // 4001 needs 2 and 8500 needs 3.
    const long long whole = static_cast<long long>(length);
    const long long stock = static_cast<long long>(stockMm);
    if (stock == 0) {
        // The division is undefined: the piece counts once, and the log says why.
        tarvo::TakeOffLog(host::Format(L"定尺寸法[%s]が1未満のため1本として数えます", stockLength), 1);
        return 1;
    }
    return static_cast<int>(whole / stock + (whole % stock != 0 ? 1 : 0));
}

double Report_CorrectedLength(host::ObjectId part, int mode)
{
    // The slope comes first, so the plausibility limit is tested on the corrected length.
    double length = Report_SlopeCorrected(AttrReal(part, L"S304"), AttrReal(part, L"S402"));
    length = Report_RepairLength(length, part);
    // In mode 2 a length that could not be measured also arrives here as 0 and is replaced by the
    // riser length.
    if (mode == 2 && length == 0)
        length = Report_RiserLength(part);
    return length;
}

int Report_AddPipeItem(QuantityItems& items, host::ObjectId part, const std::wstring& code,
                       int mode)
{
    if (Report_MergeIntoExisting(items, part, mode) == 1)
        return 0;
    StQuantityItem line = NewLine(part);
    // With this setting on, S304 is taken as it stands, without slope, repair or stock pieces.
    if (tarvo::TakeOff().plainLength) {
        line.kind = takeoff_kind::kPlainLength;
        line.unit = L"m";
        line.quantityMode = 1;
        line.quantity = AttrReal(part, L"S304");
        line.remark.clear();
        (void)Report_FillFromDefinition(line, part, code, 1);
        // Cleared again after the filling, so the line carries no remark whatever the definition
        // supplied.
        line.remark.clear();
        return Append(line, items, part, mode);
    }
    line.kind = takeoff_kind::kPipe;
    const std::wstring size = Attr(part, L"S120");
    SetSlot(line, 0, size, L"S120");
    const double length = Report_CorrectedLength(part, mode);
    if (tarvo::TakeOffTracing())
        tarvo::TakeOffTrace(host::Format(L"         管種=[%s], サイズ=[%s]", line.name, size));
    const std::wstring stock = Attr(part, L"S403");
    // A positive stock length turns the line from metres into pieces; otherwise the corrected
    // length itself is the quantity.
    if (host::WtoF(stock) > 0) {
        line.unit = L"個";
        line.quantityMode = 0;
        line.count = Report_StockPieces(length, stock);
        SetSlot(line, 1, stock, L"S403");
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L", 定尺寸法=[%s], 備考欄=[%s]\n", stock, line.remark));
        const int pieces = line.count;
        (void)Report_FillFromDefinition(line, part, code, 2);
        line.count = pieces;  // the definition's filling counts one; the stock pieces stand
    } else {
        line.unit = L"m";
        line.quantityMode = 1;
        line.quantity = length;
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L", 数量=[%lf], 備考欄=[%s]\n", length, line.remark));
        (void)Report_FillFromDefinition(line, part, code, 1);
    }
    return Append(line, items, part, mode);
}

int Report_AddDuctItem(QuantityItems& items, host::ObjectId part, const std::wstring& code,
                       int square, int mode)
{
    if (Report_MergeIntoExisting(items, part, mode) == 1)
        return 0;
    StQuantityItem line = NewLine(part);
    line.kind = takeoff_kind::kSlopedOrArea;
    line.quantityMode = 1;
    // Only 0 takes the circular branch, measured by length; other values are measured as sheet
    // area.
    if (square == 0) {
        SetSlot(line, 0, Attr(part, L"S120"), L"S120");
        line.unit = L"m";
        line.quantity = Report_SlopeCorrected(AttrReal(part, L"S304"), AttrReal(part, L"S402"));
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L"         長さ=%lf\n", line.quantity));
    } else {
        const double width = AttrReal(part, L"S121"), height = AttrReal(part, L"S122");
        const double thickness = Report_PlateThickness(width, height, Attr(part, L"S303"));
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L"         板厚=[%lf]\n", thickness));
        SetSlot(line, 0, host::Format(L"%.1lf", thickness), L"S121");
        const double length = Report_CorrectedLength(part, mode);
        line.unit = L"㎡";
        // The girth times the length, divided by 1000 once; the report divides again. A 500 by 300
        // duct of 2000 mm gives 3200 here and 3.2 square metres in the report.
        line.quantity = (height + width) * 2 * length / 1000;
        if (tarvo::TakeOffTracing())
            tarvo::TakeOffTrace(host::Format(L"         dWidth=%lf, dHeight=%lf, dTotal=%lf, 面積=%lf\n",
                                             width, height, length, line.quantity));
    }
    // The measured quantity is held across the filling and put back afterwards, with the count at
    // 0, so the definition cannot change either.
    const double quantity = line.quantity;
    (void)Report_FillFromDefinition(line, part, code, 1);
    line.count = 0;
    line.quantity = quantity;
    return Append(line, items, part, mode);
}

int Report_AddRackItem(QuantityItems& items, host::ObjectId part, const std::wstring& code,
                       int mode)
{
    if (Report_MergeIntoExisting(items, part, mode) == 1)
        return 0;
    StQuantityItem line = NewLine(part);
    line.kind = takeoff_kind::kPlainLength;
    line.quantityMode = 1;
    // Both sides share one slot, as in "300.0x100.0".
    SetSlot(line, 0,
            host::Format(L"%.1lfx%.1lf", AttrReal(part, L"S121"), AttrReal(part, L"S122")),
            L"S121");
    line.unit = L"m";
    // A rack's length is repaired but gets no slope correction and no riser fallback.
    line.quantity = Report_RepairLength(AttrReal(part, L"S304"), part);
    if (tarvo::TakeOffTracing())
        tarvo::TakeOffTrace(host::Format(L"         長さ=%lf\n", line.quantity));
    (void)Report_FillFromDefinition(line, part, code, 2);
    // The filling counts one piece; a rack line is measured by length, so its count goes back to
    // 0.
    line.count = 0;
    return Append(line, items, part, mode);
}
