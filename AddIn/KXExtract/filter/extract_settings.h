// What one extraction decides by: the states of the extraction dialog's boxes, its height texts
// read as whole numbers, and the rows of its kind lists and layer list, taken from the dialog once
// per run so that the filter needs no window.
#pragma once

#include <string>
#include <vector>

namespace kxextract {

// A checked or unchecked row of a kind list (a division name).
struct ListRow {
    std::wstring text;
    bool checked = false;
};

// A row of the layer list: the source's file name ("自図面" for the own drawing), the layer and
// the source key ("自図面", else the reference's full path) that tells sources apart.
struct LayerRow {
    std::wstring fileName;
    std::wstring layer;
    std::wstring key;
    bool checked = false;
};

struct HeightRange {
    bool on = false;
    int from = 0;
    int to = 0;
};

// One route kind's row: the kind's box, 高さ範囲有効 and the list check with its list.
struct RouteKind {
    bool on = false;
    bool heightValid = false;
    bool listCheck = false;
    std::vector<ListRow> list;
};

struct ExtractSettings {
    bool equipment = false;      // 機器 (200)
    HeightRange equipmentRange;  // 高さ範囲 (223) with 224, 225
    bool attributes = false;     // 属性 (227)
    bool upCeil = false;         // 天井内 (205)
    bool ceil = false;           // 天井 (202)
    bool wall = false;           // 壁 (203)
    bool slab = false;           // 床 (204)
    bool both = false;           // かつ (258); または otherwise
    bool routes = false;         // 経路 (211)
    HeightRange route1;          // 高さ① (226) with 248, 249
    HeightRange route2;          // 高さ② (233) with 230, 251
    RouteKind pipe;              // 212, 216, 220, list 236
    RouteKind duct;              // 213, 217, 221, list 237
    RouteKind wire;              // 214, 218, 222, list 235
    RouteKind rack;              // 215, 219, 247, list 244
    bool otherRoutes = false;    // その他 (229)
    bool otherHeight = false;    // 232
    bool layers = false;         // その他 (228): entities by the layer list
    bool originMark = false;     // 図面基準点 (256)
    std::vector<LayerRow> layerRows;
};

}  // namespace kxextract
