// Placed parts for the route piece makers, the part symbol switches and the flexible-duct line
// switch: attributes, link records, drawing files in the libraries and readings of a part's block.
#pragma once

#include "hostutil/xdata.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "parts_rebuild_fixture.h"

#include "host/base/encoding.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tarvo::testing {

// A one-line drawing file: a LINE on layer 0 from the origin to (x, y).
inline std::string LineDxf(double x, double y)
{
    return "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n" + std::to_string(x) +
           "\n21\n" + std::to_string(y) + "\n0\nENDSEC\n0\nEOF\n";
}

// A one-circle drawing file: a CIRCLE on layer 0 about the origin.
inline std::string CircleDxf(double radius)
{
    return "0\nSECTION\n2\nENTITIES\n0\nCIRCLE\n8\n0\n10\n0\n20\n0\n40\n" + std::to_string(radius) +
           "\n0\nENDSEC\n0\nEOF\n";
}

class LineSwitchPartsTest : public PlacedPartTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(PlacedPartTest::SetUp());
        KxComn_SetScale(1.0);
    }
    void TearDown() override
    {
        KxComn_SetScale(1.0);
        PlacedPartTest::TearDown();
    }

    static void SetAttributes(host::ObjectId part, const host::StringList& pairs)
    {
        host::StringList items;
        for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
            items.push_back(pairs[i] + L"|" + pairs[i + 1] + L"|1|0|1|1|");
        ASSERT_EQ(ApiComn_appendAttributesArray(part, L"KX_ATTR", &items, false), 0);
    }
    static void SetLinkText(host::ObjectId part, const std::wstring& record)
    {
        ASSERT_EQ(hostutil::WriteXDataStrings(part, L"KX_LINK", {record}),
                  hostutil::XDataWrite::Written);
    }
    static std::wstring LinkText(host::ObjectId part)
    {
        host::StringList link;
        if (hostutil::ReadXDataStrings(part, L"KX_LINK", link) != hostutil::XDataRead::Found ||
            link.empty())
            return L"(none)";
        return link.front();
    }
    // The ids of the entities of the block the part shows.
    static host::ObjectIdList Members(host::ObjectId part)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return {};
        auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
        return block ? block->EntityIds() : host::ObjectIdList();
    }
    // The lines of the part's block, on the layer given (any layer when empty).
    static std::vector<std::pair<host::Point3d, host::Point3d>> LinesOf(
        host::ObjectId part, const std::wstring& layer = L"")
    {
        std::vector<std::pair<host::Point3d, host::Point3d>> lines;
        for (const host::ObjectId id : Members(part)) {
            auto line = host::OpenForRead<host::Line>(id);
            if (line && (layer.empty() || line->Layer() == layer))
                lines.emplace_back(line->Start(), line->End());
        }
        return lines;
    }
    // The radii of the circles of the part's block.
    static std::vector<double> CircleRadii(host::ObjectId part)
    {
        std::vector<double> radii;
        for (const host::ObjectId id : Members(part))
            if (auto circle = host::OpenForRead<host::Circle>(id))
                radii.push_back(circle->Radius());
        return radii;
    }
    void WriteCp932(const fs::path& path, const std::wstring& text)
    {
        const auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(path, *bytes);
    }

    int m_count = 0;  // numbers the parts' block names
};

}  // namespace tarvo::testing
