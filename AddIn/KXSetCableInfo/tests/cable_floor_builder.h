// Small cable drawings built in the case's current document: equipment marked as KX_DrawMark
// marks it (CB01 mark, CB02 name, CB00 sub-number, CB11 facility) with one connection point,
// and straight wiring pieces (kind 3) between points.
#pragma once

#include "AddIn/KXSetCableInfo/routes/cable_items.h"
#include "kxcomn/data/tests/route_drawing_builder.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <string>
#include <utility>
#include <vector>

namespace cableinfo_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

class CableFloorBuilder {
public:
    CableFloorBuilder() : m_builder(host::DocumentManager::Get().Current()->GetDatabase()) {}

    // Equipment "KK-..." with its connection point at `at`.
    host::ObjectId Equipment(const std::wstring& mark, host::Point3d at,
                             const std::wstring& facility = L"B棟", const std::wstring& subNo = L"",
                             Attributes more = {})
    {
        return Equipment(mark, std::vector<host::Point3d>{at}, facility, subNo, std::move(more));
    }
    // The same with several connection points, placed at the first.
    host::ObjectId Equipment(const std::wstring& mark, const std::vector<host::Point3d>& points,
                             const std::wstring& facility = L"B棟", const std::wstring& subNo = L"",
                             Attributes more = {})
    {
        Attributes attributes = {
            {L"CB01", mark}, {L"CB02", L"N-" + mark}, {L"CB00", subNo}, {L"CB11", facility}};
        attributes.insert(attributes.end(), more.begin(), more.end());
        return m_builder.PartAt(L"KK-" + mark, points.front(), points, 0, std::move(attributes));
    }
    // A wiring piece "RT-..." from a to b with its S304 length in millimetres.
    host::ObjectId Piece(host::Point3d a, host::Point3d b, int lengthMm,
                         const std::wstring& name = L"RT-1", Attributes more = {})
    {
        Attributes attributes = {{L"S304", std::to_wstring(lengthMm)}};
        attributes.insert(attributes.end(), more.begin(), more.end());
        return m_builder.Piece(name, a, b, 3, std::move(attributes));
    }

private:
    kxcomn_test::RouteDrawingBuilder m_builder;
};

// The value of a cable item of the entity; "<none>" when it lacks it.
inline std::wstring Item(host::ObjectId entity, const wchar_t* id)
{
    return cableinfo::CableItemValue(cableinfo::ReadAttributeList(entity), id).value_or(L"<none>");
}

}  // namespace cableinfo_test
