// Drawings of program parts for the export tests: parts placed with the route drawing builder,
// their KX_LINK, KX_ATTR and KX_DUCTPARA records in the order a test asks, written by our host
// as a 2004 DXF.
#pragma once

#include "kxcomn/data/tests/route_drawing_builder.h"

#include "hostutil/xdata_core.h"

#include "host/dxf/dxf_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kxceq_test {

struct ExportPart {
    std::wstring link;                                        // the KX_LINK text, none when empty
    std::vector<std::pair<std::wstring, std::wstring>> attributes;  // KX_ATTR ID and value
    host::StringList ductParameters;                          // KX_DUCTPARA "key:value" items
    std::vector<host::Point3d> connectMarks;
    host::Point3d at{};
    double rotationDeg = 0;
    bool attributesFirst = false;  // KX_ATTR before KX_LINK
};

// Places the part; its records go on in the order asked.
inline host::ObjectId PlaceExportPart(kxcomn_test::RouteDrawingBuilder& builder, const ExportPart& part)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"PART";
    spec.connectMarks = part.connectMarks;
    spec.at = part.at;
    spec.rotationDeg = part.rotationDeg;
    const host::ObjectId id = builder.Place(spec);
    EXPECT_EQ(hostutil::RemoveXData(id, L"KX_ATTR"), hostutil::XDataWrite::Written);
    host::StringList attributes{std::to_wstring(part.attributes.size()) + L"|PART|1|"};
    for (const auto& [key, value] : part.attributes)
        attributes.push_back(key + L"|" + value + L"|1|0|99|1|");
    auto writeLink = [&] {
        if (!part.link.empty())
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {part.link, L"link"}),
                      hostutil::XDataWrite::Written);
    };
    if (!part.attributesFirst)
        writeLink();
    EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", attributes), hostutil::XDataWrite::Written);
    if (part.attributesFirst)
        writeLink();
    if (!part.ductParameters.empty())
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DUCTPARA", part.ductParameters),
                  hostutil::XDataWrite::Written);
    return id;
}

inline void WriteAs2004(const host::Database& db, const std::filesystem::path& path)
{
    host::dxf::WriteOptions options;
    options.version = L"AC1018";
    ASSERT_TRUE(host::dxf::Write(db, path, options)) << path;
}

}  // namespace kxceq_test
