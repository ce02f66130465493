// The add-in-wide legend state: the legend settings and the tables of the pick-up folder, the
// route layers, the drawings of the folder sorted for the legend check, and the legend records
// the legend dialogs fill. Filled anew by every KX_WIREHANREI; main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kxplot {

// Section "凡例チェック" of KXPLOTIMAGE.INI; the defaults stand for missing or empty values.
struct LegendSettings {
    int setColour = 6;                  // 凡例設定色: pieces made legends
    int duplicateColour = 5;            // 凡例重複色
    int warningColour = 7;              // 凡例警告色
    int defaultWiringColour = 10;       // 凡例配線デフォルト色: a released legend
    double wiringLength = 20.0;         // 凡例配線長さ
    double textHeight = 3.0;            // 凡例文字高さ
    double textSearchRange = 26.0;      // 凡例文字検索範囲
    bool handleMismatchedCounts = true; // 条数属性不整合経路処理: "ON..."
};

// A route layer of the route-layer file: layer text and colour number.
struct RouteLayer {
    std::wstring layer;
    int colour = 0;
};

inline constexpr std::size_t kMaxLinetypeRows = 100;
inline constexpr std::size_t kMaxCategoryPairs = 100;
inline constexpr std::size_t kMaxLegendInfo = 1000;
inline constexpr std::size_t kMaxLegendEntries = 1000;
inline constexpr std::size_t kMaxLegendTextEntries = 10000;
inline constexpr std::size_t kLegendInfoFields = 31;

// One element of the legend element list (the wiring kinds the legend check found, with the
// wire spec each legend text became).
struct LegendElement {
    std::wstring kindText{};       // wire-count name, possibly "U-..."
    std::wstring wireName{};       // line-type wire name
    std::wstring legendName{};     // the converted wire spec
    std::wstring rawLegendText{};  // the legend text as read from the drawing
    // Filled by the legend check from the wiring kind without a legend.
    std::wstring legendDrawingName{};  // wire-count symbol file name
    std::wstring layer{}, textLayer{};   // route layer and text layer of its legend row
    host::ObjectId sourceRoute{};      // the piece the kind was found on
};

// One row of the legend layout table the legend placement draws.
struct LegendLayoutRow {
    std::wstring rowText;  // "未定義" until the placement names it
    std::wstring kindText;
    std::wstring symbolFile;
    std::wstring wireName;
    std::wstring routeLayer, textLayer;
    int doubleLine = 0;
    host::ObjectId sourceRoute{};
};

// A legend wiring piece the legend survey found, with the name its texts give it.
struct LegendEntry {
    int drawingIndex = 0;          // in the check-target drawing list
    host::ObjectId object{};       // valid while its drawing is loaded
    std::wstring kindText;         // wire-count name, possibly "U-..."
    std::wstring wireName;         // line-type wire name
    std::wstring legendName;       // filled by the legend text reading
    std::wstring rawLegendText;    // filled by the legend text reading
    host::Point3d leftEnd{}, rightEnd{};
    std::wstring layer, textLayer;  // the piece's layer; the layer of its first row text
    std::wstring handle{};            // hexadecimal
    int notInUse = 0;                 // set by the legend check
    int duplicate = 0;                // another legend has the same kind text and wire name
    int racewayFlag = 0;              // kind text begins "R-" or "F-"
    std::wstring legendDrawingName{}; // "<kind>.dxf", "R-"/"F-" taken off; empty when unsafe
    std::wstring colourText{};        // the piece's colour index, "%d"
};
// A wiring kind in use has the legend row's layout (no ends, legend name or duplicate mark).
using WireKindEntry = LegendEntry;

// A visible text of a surveyed drawing.
struct LegendTextEntry {
    int drawingIndex = 0;
    host::Point3d minPoint{}, maxPoint{};  // geometric extents
    std::wstring text;
    std::wstring layer;
    double height = 0.0;
    std::wstring colourText;  // "%d"
};

struct WireLegendState {
    std::wstring drawingFolder;  // without the trailing separator
    double drawingScale = 1.0;
    std::wstring pickupFolder;     // system folder + "\Custom\Pickup\"
    std::wstring wireCountFolder;  // system folder + "\配線条数"
    std::wstring settingsFile;     // pick-up folder + "KXPLOTIMAGE.INI"
    LegendSettings settings;
    host::StringList boardPartNames;                     // 分電盤部品名称.csv
    std::array<host::StringList, 2> excludedLegendTexts; // 対象外凡例文字.csv, kinds 0 and 1
    std::vector<host::StringList> wiringLinetypes;       // 配線線種名.csv, at most 100 rows
    std::vector<std::pair<std::wstring, std::wstring>> constructionCategories;  // 施工区分.csv
    std::array<RouteLayer, 3> routeLayers;  // wiring, raceway, floor duct
    host::StringList folderDrawings;        // the current drawing first
    host::StringList legendTargetDrawings;
    host::StringList otherDrawings;
    bool wireCountTextsWanted = false;  // set by KX_WIREHANREI (and the plot command); stays set
    // The legend information table the legend dialogs fill: up to 1000 entries of 31 fields
    // (7 wire-count key, 10 line-type name, 12 wire spec, 14 to 16 additional texts).
    std::vector<host::StringList> legendInfo;
    std::vector<LegendElement> legendElements;  // at most 1000
    // The legend survey's tables and the legend line length of the last legend check (0 before
    // any, -1 while one runs).
    std::vector<LegendEntry> legendEntries;
    std::vector<LegendTextEntry> legendTexts;
    std::vector<WireKindEntry> wireKinds;  // distinct kinds of ordinary wiring
    std::vector<LegendLayoutRow> legendLayout;  // one row per element without a legend
    // The other drawings a survey run read; their rows' ids stay valid while they are kept.
    std::vector<std::shared_ptr<host::Database>> surveyedDrawings;
    double legendLineLength = 0.0;
    // The wiring linetype lists of WireTool.lin, of equal length.
    host::StringList linetypeNames;
    host::StringList linetypeDescriptions;
    host::StringList linetypePatterns;
    host::StringList linetypeHeaders;  // the definition line without its "*"
};

WireLegendState& LegendState();

}  // namespace kxplot
