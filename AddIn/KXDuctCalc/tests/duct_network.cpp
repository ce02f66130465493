/*
 * Puts together the attribute list of each part kind, lets a test's own entries override it, and
 * passes it to the drawing builder. Every part made goes through Keep, and Group forms the route
 * group from the parts kept so far, so it is called after the last one. The two free functions
 * write and read the records on a finished part.
 */
#include "AddIn/KXDuctCalc/tests/duct_network.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"

#include "host/base/format.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kxductcalc_test {

namespace {

// An entry with a known key changes in place and a new key goes to the end, so no key is doubled:
// {S502, D010} on a piece leaves one S502 with D010.
void Append(Attributes& to, const Attributes& extra)
{
    for (const auto& [key, value] : extra) {
        bool replaced = false;
        for (auto& kept : to)
            if (kept.first == key) {
                kept.second = value;
                replaced = true;
            }
        if (!replaced)
            to.emplace_back(key, value);
    }
}

}  // namespace

host::ObjectId DuctNetwork::Keep(host::ObjectId id)
{
    m_parts.push_back(id);
    return id;
}

host::ObjectId DuctNetwork::Piece(host::Point3d a, host::Point3d b, Attributes extra)
{
    // Measured in plan, and S304 is rounded to whole millimetres: a piece 8999.95 long stores
    // "9000", while its length marks keep the exact distance.
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    Attributes attributes = {{L"S502", L"A030"}, {L"S016", L"MARU"},
                             {L"S120", L"400"},  {L"S107", L"3600"},
                             {L"S106", L"-"},    {L"S304", host::Format(L"%.0f", length)},
                             {L"S108", L""}};
    Append(attributes, extra);
    const std::wstring name = host::Format(L"RT-D%03d", ++m_pieces);
    return Keep(m_builder.Piece(name, a, b, 2, attributes));
}

host::ObjectId DuctNetwork::Fitting(const std::wstring& name, host::Point3d at,
                                    const std::vector<host::Point3d>& points, Attributes extra)
{
    // There is no S304 or S120 here; a test that needs a length value passes it in extra.
    Attributes attributes = {{L"S502", L"A020"},
                             {L"S016", L"KAKU"},
                             {L"S107", L"3600"},
                             {L"S106", L"-"},
                             {L"S108", L""}};
    Append(attributes, extra);
    return Keep(m_builder.PartAt(name, at, points, 2, attributes));
}

host::ObjectId DuctNetwork::Unit(host::Point3d at)
{
    return Keep(m_builder.PartAt(L"KK-AC01", at, {at}, 2,
                                 {{L"S502", L"A010"}, {L"S107", L"-"}, {L"S106", L"-"}}));
}

host::ObjectId DuctNetwork::Group()
{
    return m_builder.Group(L"*", m_parts);
}

void WriteDuctPara(host::ObjectId part, const host::StringList& entries)
{
    EXPECT_EQ(ApiComn_appendAttributesArray(part, L"KX_DUCTPARA", &entries, false), 0);
}

// Tells a missing entry from an empty value, which comes back as "". The bar in the prefix keeps
// an id from matching a longer one that begins with it.
std::wstring StoredAttribute(host::ObjectId part, const std::wstring& id)
{
    host::StringList record;
    if (CAttributeData().GetExtensionElementData(part, record) != 0)
        return L"<none>";
    for (std::size_t i = 1; i < record.size(); ++i)
        if (record[i].starts_with(id + L"|"))
            return kxcomn::AttributeValueInRecord(record, id);
    return L"<none>";
}

}  // namespace kxductcalc_test
