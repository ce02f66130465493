// Small hidden-line drawings written through the host: program parts made of a block with body
// lines, connection and length points and cover outlines, with their KX_LINK and KX_ATTR records,
// and readers of the lines a part's block holds after a cut.
#pragma once

#include "tarvo/common/hide/hide_model.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "new_drawing_fixture.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/linetype_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvo::testing {

struct HideMember {
    std::wstring layer;
    std::wstring linetype;
    host::LineWeight weight;
    host::Point3d start, end;
    std::optional<host::StringList> hideText, primary;
};

// A program part as the hidden-line code sees it.
struct HidePartSpec {
    std::wstring name = L"RT-P";  // KX_ELEMENT of the block
    host::Point3d at;             // insertion point; every point below is in drawing coordinates
    std::wstring layer = L"PIPE";  // of the reference and of the body lines
    std::vector<std::pair<host::Point3d, host::Point3d>> lines;      // body lines
    std::vector<std::pair<host::Point3d, host::Point3d>> fineLines;  // on "_KX_細線"
    std::vector<host::Point3d> connects, lengths;
    // Square cover outlines around centre, half their side; none when 0.
    host::Point3d centre;
    double hideHalf = 0.0, subHideHalf = 0.0;
    std::wstring link = L"1|0|0|0|01|0";  // KX_LINK
    std::vector<std::pair<std::wstring, std::wstring>> attributes;  // KX_ATTR items
};

class HideDrawingTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        for (const wchar_t* layer : {L"PIPE", L"_KX_CONNECT", L"_KX_LENGTH", L"_KX_細線",
                                     L"_KX_HIDE", L"_KX_SUBHIDE", L"EQUIP"})
            ASSERT_TRUE(host::FindOrAddLayer(Db(), layer));
        {
            auto table = host::OpenForWrite<host::LinetypeTable>(Db().LinetypeTableId());
            ASSERT_TRUE(table->Add(std::make_unique<host::LinetypeRecord>(L"HIDE-DOTX1")));
        }
        Settings().hideWidth1 = 50;
        Settings().hideWidth2 = 100;
        Settings().autoHideLinetype = L"HIDE-DOTX1";
        KxComn_SetScale(1.0);
    }

    host::ObjectId Part(const HidePartSpec& spec)
    {
        host::ObjectId block;
        {
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
        }
        const host::Vector3d toBlock = host::Point3d(0, 0, 0) - spec.at;
        {
            auto record = host::OpenForWrite<host::BlockRecord>(block);
            auto addLine = [&](const host::Point3d& a, const host::Point3d& b,
                               const std::wstring& layer) {
                auto line = std::make_unique<host::Line>(a + toBlock, b + toBlock);
                (void)line->SetLayer(layer);
                (void)record->AppendEntity(std::move(line));
            };
            for (const auto& [a, b] : spec.lines)
                addLine(a, b, spec.layer);
            for (const auto& [a, b] : spec.fineLines)
                addLine(a, b, L"_KX_細線");
            for (const auto& [layer, half] :
                 {std::pair{L"_KX_HIDE", spec.hideHalf}, std::pair{L"_KX_SUBHIDE", spec.subHideHalf}}) {
                if (half <= 0.0)
                    continue;
                auto outline = std::make_unique<host::Polyline>();
                const host::Point3d c = spec.centre + toBlock;
                const host::Point2d corners[] = {{c.x - half, c.y - half},
                                                 {c.x + half, c.y - half},
                                                 {c.x + half, c.y + half},
                                                 {c.x - half, c.y + half}};
                for (int i = 0; i < 4; ++i)
                    (void)outline->AddVertexAt(i, corners[i]);
                (void)outline->SetClosed(true);
                (void)outline->SetLayer(layer);
                (void)record->AppendEntity(std::move(outline));
            }
            for (const auto& [layer, points] : {std::pair{L"_KX_CONNECT", &spec.connects},
                                                std::pair{L"_KX_LENGTH", &spec.lengths}})
                for (const host::Point3d& p : *points) {
                    auto point = std::make_unique<host::PointEntity>(p + toBlock);
                    (void)point->SetLayer(layer);
                    (void)record->AppendEntity(std::move(point));
                }
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(block, kKxElementApp, {spec.name}),
                  hostutil::XDataWrite::Written);
        auto reference = std::make_unique<host::BlockReference>(spec.at, block);
        (void)reference->SetLayer(spec.layer);
        host::ObjectId id;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(std::move(reference));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_LINK", {spec.link}),
                  hostutil::XDataWrite::Written);
        if (!spec.attributes.empty()) {
            host::StringList items{L"PART"};
            for (const auto& [name, value] : spec.attributes)
                items.push_back(name + L"|" + value + L"|");
            EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_ATTR", items),
                      hostutil::XDataWrite::Written);
        }
        return id;
    }

    // A single-line pipe piece "RT-P" at level from a to b: a line on PIPE, a fine line beside
    // it and its two connection and length points.
    host::ObjectId Piece(const host::Point3d& a, const host::Point3d& b, const wchar_t* level,
                         const wchar_t* pmsk = L"1", const wchar_t* link = L"1|0|0|0|01|0",
                         const wchar_t* name = L"RT-P")
    {
        HidePartSpec spec;
        spec.name = name;
        spec.lines = {{a, b}};
        spec.fineLines = {{a + host::Vector3d(0, 10, 0), b + host::Vector3d(0, 10, 0)}};
        spec.connects = {a, b};
        spec.lengths = {a, b};
        spec.link = link;
        spec.attributes = {{L"S401", level}, {L"PMSK", pmsk}};
        return Part(spec);
    }
    // Equipment "KK-E" around (500, 0): its cover outline 200 wide, a second outline 300 wide,
    // and a connection point (at (500, 0) unless given).
    host::ObjectId Equipment(const wchar_t* name = L"KK-E", const wchar_t* link = L"0|0|0|0|01|0",
                             const host::Point3d& connection = {500, 0, 0},
                             const wchar_t* level = L"3000",
                             std::vector<std::pair<std::wstring, std::wstring>> more = {})
    {
        HidePartSpec spec;
        spec.name = name;
        spec.layer = L"EQUIP";
        spec.centre = {500, 0, 0};
        spec.hideHalf = 100;
        spec.subHideHalf = 150;
        spec.connects = {connection};
        spec.link = link;
        spec.attributes = {{L"S401", level}};
        spec.attributes.insert(spec.attributes.end(), more.begin(), more.end());
        return Part(spec);
    }
    // A text 100 high at local in the part's block, on layer.
    static void AddBlockText(host::ObjectId part, const std::wstring& layer,
                             const host::Point3d& local, const wchar_t* text)
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        ASSERT_TRUE(reference);
        auto record = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        auto note = std::make_unique<host::Text>(local, text, 100);
        (void)note->SetLayer(layer);
        ASSERT_TRUE(record->AppendEntity(std::move(note)));
    }

    // The lines of a part's definition, in the order they are stored.
    std::vector<HideMember> Lines(host::ObjectId part)
    {
        std::vector<HideMember> lines;
        auto reference = host::OpenForRead<host::BlockReference>(part);
        auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        for (const host::ObjectId id : record->EntityIds()) {
            auto line = host::OpenForRead<host::Line>(id);
            if (!line)
                continue;
            lines.push_back({line->Layer(), line->Linetype(), line->GetLineWeight(),
                             line->StartPoint().ValueOr(host::Point3d{}),
                             line->EndPoint().ValueOr(host::Point3d{}),
                             hostutil::XDataStrings(*line, kHideAttributesApp),
                             hostutil::XDataStrings(*line, kHidePrimaryApp)});
        }
        return lines;
    }
    static std::vector<HideMember> On(const std::vector<HideMember>& lines, const wchar_t* layer)
    {
        std::vector<HideMember> out;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                     [&](const HideMember& m) { return IsLayerName(m.layer, layer); });
        return out;
    }
    // The x ranges of lines, each from its smaller x; the y ranges with alongY.
    static std::vector<std::pair<double, double>> Ranges(const std::vector<HideMember>& lines,
                                                         bool alongY = false)
    {
        std::vector<std::pair<double, double>> ranges;
        for (const HideMember& m : lines) {
            const double a = alongY ? m.start.y : m.start.x;
            const double b = alongY ? m.end.y : m.end.x;
            ranges.emplace_back(std::min(a, b), std::max(a, b));
        }
        std::sort(ranges.begin(), ranges.end());
        return ranges;
    }
    static void ExpectRanges(const std::vector<HideMember>& lines,
                             const std::vector<std::pair<double, double>>& expected,
                             bool alongY = false)
    {
        const auto ranges = Ranges(lines, alongY);
        ASSERT_EQ(ranges.size(), expected.size());
        for (std::size_t i = 0; i < ranges.size(); ++i) {
            EXPECT_NEAR(ranges[i].first, expected[i].first, 1e-6) << i;
            EXPECT_NEAR(ranges[i].second, expected[i].second, 1e-6) << i;
        }
    }
    // Whether the part's block has been cut (holds entities on the recover layer).
    bool IsCut(host::ObjectId part) { return !On(Lines(part), L"_KX_RECOVER").empty(); }

};

// The x ranges, in drawing coordinates and sorted, of the lines on layer that a part's block
// holds: a piece cut under a cover shows one range per remaining stretch.
inline std::vector<std::pair<double, double>> LayerLineRangesAlongX(host::ObjectId part,
                                                                    std::wstring_view layer)
{
    std::vector<std::pair<double, double>> ranges;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return ranges;
    const double x0 = reference->Position().x;
    if (auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId()))
        for (const host::ObjectId id : block->EntityIds())
            if (auto line = host::OpenForRead<host::Line>(id); line && line->Layer() == layer)
                ranges.emplace_back(x0 + std::min(line->Start().x, line->End().x),
                                    x0 + std::max(line->Start().x, line->End().x));
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

}  // namespace tarvo::testing
