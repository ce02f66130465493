// The take-off's work record: one for the add-in from load to unload, shared by every run,
// dialog and drawing. Main thread only.
#pragma once

#include "kxcomn/data/left_out_parts.h"
#include "AddIn/KxAinReport/takeoff/takeoff_records.h"

#include "host/base/text.h"

#include <array>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kxreport {

// The five definition tables, in load order.
enum class DefinitionTable : int {
    AttributeParameters = 0,  // 属性IDパラメータ.csv: attribute ID, parameter code, name
    AttributeTitles = 1,      // 属性IDタイトル.csv: attribute ID, -, title
    MemberKinds = 2,          // 中分類名称コードテーブル.csv: code, name
    WireKinds = 3,            // 電線種別.csv: wire kind name, wire kind code
    ConduitMaterials = 4,     // 管路材名称.csv: conduit kind, name
};
inline constexpr int kDefinitionTableCount = 5;

using TableRows = std::vector<host::StringList>;

// The attribute-parameter table by trimmed attribute ID and parameter code: the trimmed name of
// the first such row. Built at the first look-up after the table was read; `rows` and `data`
// say which filling of the table it was built from.
struct ParameterNameIndex {
    struct KeyHash {
        std::size_t operator()(const std::pair<std::wstring, std::wstring>& key) const noexcept
        {
            const std::hash<std::wstring> h;
            return h(key.first) * 31 + h(key.second);
        }
    };
    std::unordered_map<std::pair<std::wstring, std::wstring>, std::wstring, KeyHash> names;
    std::size_t rows = 0;
    const host::StringList* data = nullptr;
    bool built = false;
};

// The lists of the モルヴァン settings file that decide the classes of route ends.
struct RouteEndLists {
    host::StringList excludedSockets{L"VQX-28N", L"VQX-48N"};  // [シーリングソケット] 拾い対象外
    host::StringList waterTapBoxes;                            // [拾い] 水栓BOX
    double sealingSocketLength = 150;                          // [シーリングソケット] 長さ, mm
};

struct TakeOffWorkRecord {
    // Members with storage of their own.
    std::wstring outputPath;            // set by the dialog's file output, read by the writer
    std::vector<std::wstring> filters;  // the dialog's filter texts
    std::wstring errorLogPath;          // beside the take-off document
    std::wstring takeOffFolder;         // the system folder + "\拾い", or + the code-set folder
    std::array<TableRows, kDefinitionTableCount> tables{};
    ParameterNameIndex parameterNames;
    // The CI-NET code tables, loaded with the code output: every code, and the ゾルム variant's
    // rows of attribute IDs per code.
    TableRows ciNetCodes;
    TableRows zolmCiNetCodes;
    // The code output's look-up tables, loaded with the CI-NET code table.
    TableRows pipingCodes;         // 配管用CI-NETコード.csv: material, code
    TableRows wiringCodes;         // 配線用CI-NETコード.csv: conduit key, code
    TableRows roundDuctThickness;  // 丸ダクト板厚テーブル.csv: duct key, thickness
    TableRows workClassCodes;      // 工事区分コードテーブル.csv: value, replacement
    TableRows pipeMaterials;       // モルヴァン: CI-NET_管材.csv
    TableRows sleeves;             // モルヴァン: CI-NET_さや管.csv
    TableRows fittings;            // モルヴァン: CI-NET_継手.csv
    TableRows destinations;        // モルヴァン: 行く先.csv
    // The sheet area (square metres) of the last rectangular duct key made.
    double ductSheetArea = 0;
    // The code output of one run: every code line, and the lines of keys without a code row.
    std::vector<std::wstring> codeLines;
    std::vector<std::wstring> errorLines;

    // Run settings, set by the take-off run and its dialog from their settings files.
    bool ciNetOutput = false;     // key CINET拾い出力 of 環境設定 holds "ON"
    bool morvanCustomer = false;  // customer variant モルヴァン
    bool zolmOutput = false;      // option REPORT_ZOLM, never with モルヴァン
    bool tsignOption = false;     // option REPORT_TSIGN
    int outputClass = 2;          // the file output's class: 0 拾い, 1 集計, 2 CI-NET code
    std::wstring codeSetFolder;   // the code set chosen for the file output; empty: none
    RouteEndLists routeEnds;

    // The floor dialog's values for the run: the floor and the scope switches of [REPORT].
    std::wstring floorName;
    std::wstring floorHeightText;   // millimetres as the dialog confirmed them
    int externalReferences = 0;     // XREF: a second pass over the attached drawings
    int joints = 0;                 // JOINT
    int valves = 0;                 // BEN
    int protectiveTubes = 0;        // HOGO
    int additions = 0;              // KASAN
    int extraLengths = 0;           // YOCHOU
    bool extraBoxes = false;        // customer オルムンド: the dialog's three extra boxes and its passes
    host::StringList bSizeList;     // Ｂサイズ.csv of the system folder as one flat list of fields
    // The take-off name tables read in this run by path: item name to its last row. A table
    // that cannot be read is kept empty, so it is asked once.
    std::map<std::wstring, std::unordered_map<std::wstring, host::StringList>> nameTables;

    // The conduit of the last wire notation parsed, for the caller's protective conduit item.
    TakeOffConduitRequest conduitRequest;
    // |S390| of the route whose items are being made; 0 between routes.
    double routeAddedLength = 0;
    // The drawing of the element being collected: 0 the current one, n its n-th external drawing.
    int currentExternalDrawing = 0;
    // On while the command's own run selects elements and records their handles; off for the
    // repeated runs of the file output, which take the recorded handles.
    bool firstRunMode = false;
    host::StringList recordedHandles;  // hexadecimal handles of the elements taken
    // The elements the last run left out, for the file output's closing message, each by the
    // last error line it got; and that line of the element being collected.
    kxcomn::LeftOutParts leftOut;
    std::wstring elementProblem;

    // The file output's other choices (dialog 209, kept in [REPORTOUT] of KxConfig.ini).
    int serialNumbers = 0;          // 0 なし, 1 あり
    int materialDivision = 1;       // 0 A材, 1 B材, 2 A材・B材共
    int separatorChoice = 2;        // 0 comma, 1 vertical bar, 2 tab
    std::wstring separatorText = L"\t";
    int quantityUnit = 0;           // 0 metres, 1 millimetres
    int decimals = 1;               // 1 to 3
    std::wstring codeTablePath;     // "\拾い\<folder>\CI-NETコード.csv" of the chosen code set

    // The take-off list as shown, row by row: the decimal handle of the row's element (the whole
    // handle; empty for subtotal rows) and the row's number (empty for subtotal rows).
    std::vector<std::wstring> itemHandles;
    std::vector<std::wstring> listNumbers;
    double numberTextHeight = 0;  // paper millimetres, from the dialog's text-size box
    double frameMargin = 0;       // leader proportions, set when the dialog opens
    double numberClearance = 0;
    int quantityColumns = 20;     // 拾い設定.csv: 拾い出力数量個数
    int serialColour = 10;        // 拾い設定.csv: 通し番号色
    int markColour = 10;          // 拾い設定.csv: マーク色

    // The root list (level 1) of the take-off tree; empty between take-offs.
    TakeOffGroup* root = nullptr;
};

TakeOffWorkRecord& TakeOffWork();

// The rows of one definition table of the work record.
const TableRows& DefinitionRows(DefinitionTable table);

// Frees the take-off tree and puts the work record back to its state at load.
void ResetTakeOffWork();

}  // namespace kxreport
