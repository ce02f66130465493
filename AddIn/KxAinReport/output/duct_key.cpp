/*
 * Builds the key of a duct from its attributes and, for a rectangular one, its sheet area.
 * DuctKeyFrom does the work through a value function and needs no drawing; DuctKeyOf feeds it from
 * an entity and the work record. The round duct table must be loaded beforehand, or round keys
 * come out without their thickness.
 */
#include "AddIn/KxAinReport/output/duct_key.h"

#include "AddIn/KxAinReport/common/entity_queries.h"
#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/takeoff/element_id.h"
#include "AddIn/KxAinReport/takeoff/riser_length.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

#include <algorithm>
#include <cmath>

namespace kxreport {

// The upper limits are inclusive: a side of 450 gives 0.5 and 451 gives 0.6, or 0.8 and 1.0 for
// "SM".
double RectangularDuctThickness(double longerSide, const std::wstring& s303)
{
    if (s303 == L"SM") {
        if (longerSide <= 450)
            return 0.8;
        return longerSide <= 1200 ? 1.0 : 1.2;
    }
    if (longerSide <= 450)
        return 0.5;
    if (longerSide <= 750)
        return 0.6;
    if (longerSide <= 1500)
        return 0.8;
    return longerSide <= 2200 ? 1.0 : 1.2;
}

int DuctKeyFrom(const std::function<std::wstring(const std::wstring&)>& value,
                const TableRows& roundTable, double riser, std::wstring& key, double& sheetArea)
{
    const std::wstring net = host::Trim(value(L"SNET"));
    if (IsEmptyKey(net))
        return -1;
    const int shape = DuctShapeFrom(value(L"S016"), value(L"S041"));
    if (shape == 0) {
        const std::wstring size = value(L"S120");
        if (IsEmptyKey(size))
            return -1;
        key = net + L"&" + size + L"MM";
        // With net "SA" and size "200" the key "SA&200MM" is looked up, and a row giving 0.5 turns
        // it into "SA&200MM_0.5". Without a row the plain key stands.
        for (const host::StringList& row : roundTable) {
            if (row.size() >= 2 && host::Trim(row[0], L" ") == key) {
                const std::wstring thickness = host::Trim(row[1], L" ");
                if (!thickness.empty())
                    key += L"_" + thickness;
                break;
            }
        }
        return 0;
    }
    if (shape != 1)
        return -1;
    const std::wstring width = value(L"S121");
    const std::wstring height = value(L"S122");
    if (IsEmptyKey(width) || IsEmptyKey(height))
        return -1;
    const double s121 = host::WtoF(width);
    const double s122 = host::WtoF(height);
    double thickness = host::WtoF(value(L"S503"));
    // A positive S503 wins; the size rule only fills in for it.
    if (thickness <= 0)
        thickness = RectangularDuctThickness(std::max(s121, s122), host::Trim(value(L"S303")));
    key = net + host::Format(L"&%.1lfMM", thickness);
    double length = std::fabs(host::WtoF(value(L"S304")));
    if (length == 0)
        length = std::fabs(riser);
    // Four sides times length: 600 by 400 with length 2000 gives 4.0.
    sheetArea = (length * s122 * 2 + length * s121 * 2) / 1000000.0;
    return 0;
}

int DuctKeyOf(host::ObjectId duct, std::wstring& key)
{
    CAttributeData attributes;
    const auto value = [&](const std::wstring& id) { return attributes.GetValueAttID(duct, id); };
    const bool riserStand = IsRiserStandName(ElementIdOf(duct));
    // The riser length is worked out only for a riser stand whose S304 is zero, the one case in
    // which it replaces the length.
    const double riser = riserStand && host::WtoF(value(L"S304")) == 0 ? RiserLength(duct) : 0;
    double area = 0;
    const int result = DuctKeyFrom(value, TakeOffWork().roundDuctThickness, riser, key, area);
    // The area is stored for shape 1 only; after a round duct the work record keeps its earlier
    // value.
    if (result == 0 && DuctShapeFrom(value(L"S016"), value(L"S041")) == 1)
        TakeOffWork().ductSheetArea = area;
    return result;
}

}  // namespace kxreport
