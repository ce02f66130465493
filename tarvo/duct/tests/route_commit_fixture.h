// The duct route commit's fixture: the route preview's palette and sample duct run, attribute
// templates written into the installation's parts folder, and preview entities made the way the
// preview makes them (lines, and block references of the run's parts that are in no drawing).
#pragma once

#include "duct_hatch_patterns.h"
#include "hidden_outline_parts.h"
#include "route_preview_fixture.h"

#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/attr_items.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/route/route_commit.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include "kxcomn/data/route/route_line_blocks.h"

#include "host/base/encoding.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace tarvo::testing {

class RouteCommitTest : public RoutePreviewTest {
protected:
    // The templates of a straight piece and a fitting ("C:\kx\Parts\経路\試験\...").
    static constexpr const wchar_t* kPieceTemplate = L"C:\\kx\\Parts\\経路\\試験\\直管.csv";
    static constexpr const wchar_t* kFittingTemplate = L"C:\\kx\\Parts\\経路\\試験\\継手.csv";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(RoutePreviewTest::SetUp());
        const std::filesystem::path folder = Installation() / "Parts" / "経路" / "試験";
        std::filesystem::create_directories(folder);
        ASSERT_NO_FATAL_FAILURE(WriteTemplate(folder / "直管.csv", L"直管",
                                              {L"S016|KAKU|1", L"S401|0|6", L"S121|0|6",
                                               L"S122|0|6", L"S304|0|6", L"S390|0|6"}));
        ASSERT_NO_FATAL_FAILURE(WriteTemplate(folder / "継手.csv", L"継手",
                                              {L"S401|0|6", L"S121|0|6", L"S122|0|6",
                                               L"S303|x|1", L"SSP1|x|1"}));
        Palette().m_strUse = L"一般";
        Palette().m_strUseCode = L"SA";
        Palette().m_strSizeW = L"400";
    }

    // An attribute template: one part whose items are "ID|value|type", numbered in order.
    static void WriteTemplate(const std::filesystem::path& path, const std::wstring& name,
                              const std::vector<std::wstring>& items)
    {
        std::wstring text;
        int number = 1;
        for (const std::wstring& item : items)
            text += name + L"|" + name + L"|" + item + L"|1|" + std::to_wstring(number++) +
                    L"|1|\n";
        auto bytes = host::Encode(text, host::TextEncoding::Cp932);
        ASSERT_TRUE(bytes);
        WriteBytes(path, *bytes);
    }

    // A straight piece line of the preview with the piece template.
    void PreviewLine(host::Point3d from, host::Point3d to, int enabled = 1)
    {
        std::wstring text = std::wstring(L"RT ") + kPieceTemplate;
        ASSERT_EQ(drag->Append(new host::Line(from, to), text.c_str(), enabled), 1);
    }
    // The placed part taken out of the drawing into the preview: a copy of its reference (in no
    // drawing, on the same block) replaces it, as the preview holds its fittings.
    void PreviewBlock(host::ObjectId placed, int enabled = 1)
    {
        std::unique_ptr<host::Entity> copy;
        {
            auto reference = host::OpenForWrite<host::BlockReference>(placed);
            ASSERT_TRUE(reference);
            copy.reset(static_cast<host::Entity*>(reference->Clone().release()));
            ASSERT_EQ(reference->Erase(), host::Status::Ok);
        }
        std::wstring text = std::wstring(L"RB ") + kFittingTemplate;
        ASSERT_EQ(drag->Append(copy.release(), text.c_str(), enabled), 1);
    }

    void Commit(host::ObjectIdList& route, host::Point3d* end = nullptr)
    {
        EXPECT_EQ(DuctCore_CommitRoute(&drag->Data(), route, &Palette(), 1, end, 1, 1), 0);
    }

    // The ends of a route piece; fails the test when it is none.
    static std::pair<host::Point3d, host::Point3d> Ends(host::ObjectId piece)
    {
        host::Point3d start;
        host::Point3d end;
        EXPECT_EQ(RuleComn_rootPoint(piece, start, end, false), 0);
        return {start, end};
    }
    static ::testing::AssertionResult RunsFromTo(host::ObjectId piece, host::Point3d a,
                                                 host::Point3d b)
    {
        const auto [start, end] = Ends(piece);
        const bool forward = start.DistanceTo(a) < 0.01 && end.DistanceTo(b) < 0.01;
        const bool backward = start.DistanceTo(b) < 0.01 && end.DistanceTo(a) < 0.01;
        if (forward || backward)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "runs (" << start.x << "," << start.y << ") to ("
                                             << end.x << "," << end.y << ")";
    }
    static std::wstring Attr(host::ObjectId id, const wchar_t* item)
    {
        std::wstring value;
        DuctCore_GetAttrValue(id, item, value);
        return value;
    }
};

}  // namespace tarvo::testing
