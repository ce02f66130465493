// The legend rows placed for the wiring kinds without a legend: one row per row of the legend
// layout table, a route sample block followed by its text, all in one legend block the user
// drags into place; on acceptance the rows go into model space and every sample becomes a route
// block with the records by which the legend check knows a legend.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockRecord;
class Entity;
}  // namespace host

namespace kxplot {

// Section "配線特記凡例設定" of the system folder's KxConfig.ini, as texts.
struct LegendPlacementSettings {
    std::wstring textHeight = L"3.0";       // 文字高さ
    std::wstring textWidth = L"2.4";        // 文字幅 (loaded only)
    std::wstring routeLength = L"2000.0";   // 経路長
    std::wstring rowSpacing = L"5.0";       // 行間隔
    std::wstring extraText = L"特記なき配線は下記による。";  // 付加文字列 (loaded only)
    std::wstring columnSpacing = L"8000.0";  // 列間隔 (loaded only)
};
LegendPlacementSettings ReadLegendPlacementSettings(const std::wstring& systemFolder);

// L, H and S: the sample length (the last legend check's line length when above 5 x scale), the
// text height factor (the legend-check text height when above 0.5) and the row spacing factor
// (H + 2 then).
struct LegendMeasures {
    double length = 2000.0;
    double textHeight = 3.0;
    double rowSpacing = 5.0;
};
LegendMeasures DeriveLegendMeasures(const LegendPlacementSettings& settings, double globalScale);

// What a drawn row hands to its placed sample.
struct LegendRowValues {
    std::wstring kindText, wireName;
    bool doubleLine = false;
    std::wstring routeLayer;
    host::StringList link, attributes;  // the source route's KX_LINK and KX_ATTR
};

// Fills the legend block (open for write) from the legend layout table: for each row, at P going
// down by scale x S from the origin, its text and a reference to its new route sample block
// ("RTM" for double lines, else "RT"); a "空白行" row only takes its place. rows gets the values
// of the drawn rows in order. False when a sample block cannot be made.
bool BuildLegendRows(host::BlockRecord& legendBlock, const LegendMeasures& measures,
                     double globalScale, const std::wstring& systemFolder,
                     std::vector<LegendRowValues>& rows);

// Puts the exploded legend into model space: texts as they are; each sample reference with row
// k's values: the legend colour, its wire's line type, lineweight 25 (double) or 30, its route
// layer, KX_LINK and KX_ATTR copies, KX_WIREJOSU and KX_WIREHANREI, in a group of its own; the
// sample blocks then become anonymous with KX_ELEMENT naming them. Every row is placed. 0, or
// -1 when model space cannot be opened or an entity not added (those before it stay).
int PlaceLegendRows(std::vector<std::unique_ptr<host::Entity>>& exploded,
                    const std::vector<LegendRowValues>& rows);

}  // namespace kxplot
