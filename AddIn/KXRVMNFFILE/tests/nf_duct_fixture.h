// Duct drawings for the NF duct conversion's tests, laid out with the shared route drawing
// builder: straight duct pieces (rectangular "RT-" pieces with KX_LINK kind 2), duct fittings
// with their connection points and KX_DUCTPARA lists, air outlets (KX_LINK kind 0), and the run's
// element lists filled directly where a test is about the conversion rather than the capture.
#pragma once

#include "AddIn/KXRVMNFFILE/records/nf_duct_element.h"
#include "AddIn/KXRVMNFFILE/records/nf_export_data.h"
#include "AddIn/KXRVMNFFILE/records/nf_module_state.h"

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/base/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace nf_duct_test {

using Attributes = std::vector<std::pair<std::wstring, std::wstring>>;

// A fitting's KX_DUCTPARA: name, orientation, plan angle, code, then the parameters.
inline host::StringList FittingPara(const std::wstring& code, int orientation,
                                    const host::StringList& parameters, double planAngle = 0)
{
    host::StringList items{L"角エルボ", L"VsNo:" + std::to_wstring(orientation),
                           L"複線角度:" + std::to_wstring(static_cast<int>(planAngle)),
                           L"複線PG:" + code, L"複線倍率:"};
    items.insert(items.end(), parameters.begin(), parameters.end());
    return items;
}

class NfDuctFixture : public ::testing::Test {
protected:
    void SetUp() override { kxrvmnf::ResetModuleState(); }
    void TearDown() override
    {
        kxrvmnf::ResetModuleState();
        m_builder.reset();
    }

    static void Record(host::ObjectId id, const wchar_t* app, const host::StringList& strings)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(id, app, strings), hostutil::XDataWrite::Written)
            << host::ToUtf8(app);
    }

    // A fitting block "RBL-..." at `at` with connection points at the world ports.
    host::ObjectId Fitting(const std::wstring& code, host::Point3d at,
                           const std::vector<host::Point3d>& ports, const host::StringList& para,
                           Attributes attributes = {{L"S016", L"KAKU"}})
    {
        const host::ObjectId id =
            Builder().PartAt(L"RBL-" + code, at, ports, 2, std::move(attributes));
        if (!para.empty())
            Record(id, L"KX_DUCTPARA", para);
        return id;
    }

    // A rectangular (or round) straight piece from a to b.
    host::ObjectId Straight(host::Point3d a, host::Point3d b, bool rectangular = true,
                            Attributes extra = {})
    {
        Attributes attributes = rectangular
                                    ? Attributes{{L"S016", L"KAKU"}, {L"S121", L"400"},
                                                 {L"S122", L"300"}}
                                    : Attributes{{L"S016", L"MARU"}, {L"S120", L"250"}};
        for (auto& [id, value] : extra) {
            auto same = std::find_if(attributes.begin(), attributes.end(),
                                     [&id](const auto& a) { return a.first == id; });
            if (same != attributes.end())
                same->second = value;
            else
                attributes.emplace_back(id, value);
        }
        return Builder().Piece(L"RT-0001", a, b, 2, std::move(attributes));
    }

    // A part (KX_LINK kind 0) at `at` turned by rotationDeg, with the attributes.
    host::ObjectId Part(const std::wstring& name, host::Point3d at, Attributes attributes,
                        double rotationDeg = 0)
    {
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.rotationDeg = rotationDeg;
        spec.linkKind = 0;
        spec.attributes = std::move(attributes);
        return Builder().Place(spec);
    }

    // A blank element of the link kind with its points, appended to the run's lists; its index.
    int AddElement(int linkKind, host::Point3d start, host::Point3d end, bool hasHeights = false,
                   const std::wstring& code = {})
    {
        NfDuctElement element;
        NfDuctLink link;
        NfDuct_InitElement(element, link);
        element.start = start;
        element.end = end;
        element.middle = {(start.x + end.x) / 2, (start.y + end.y) / 2, (start.z + end.z) / 2};
        element.shapeProgram = code;
        link.kind = linkKind;
        link.hasHeights = hasHeights ? 1 : 0;
        return Append(element, link);
    }

    int Append(const NfDuctElement& element, NfDuctLink link)
    {
        auto& data = kxrvmnf::ExportData();
        link.index = static_cast<int>(data.elements.size());
        data.elements.push_back(element);
        data.links.push_back(link);
        data.names.emplace_back();
        data.elementCount = static_cast<int>(data.elements.size());
        return link.index;
    }

    static NfDuctElement& Element(int index)
    {
        return kxrvmnf::ExportData().elements[static_cast<std::size_t>(index)];
    }
    static NfDuctLink& Link(int index)
    {
        return kxrvmnf::ExportData().links[static_cast<std::size_t>(index)];
    }

    kxcomn_test::RouteDrawingBuilder& Builder() { return *m_builder; }

private:
    std::optional<kxcomn_test::RouteDrawingBuilder> m_builder{std::in_place};
};

}  // namespace nf_duct_test
