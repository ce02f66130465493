// The value rules of the placement palette's set-up and of its openers that need no window: the
// numbers of a part description, the scale of an SSCL list, the operation a part table asks for,
// the part folder of a route part and the flexible riser's size.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvo::equipment {

// The number after label in text, running from the end of the label to the next blank; 0 when
// the label is missing or no blank follows the number.
double LabelledNumber(std::wstring_view text, std::wstring_view label);

// The scale an SSCL list gives at a drawing scale: the numbers (cut at "," and "/", none after the
// first "/") matched from the last backwards to the drawing scales 10, 20, 30, 50, 100, 200 and
// 300, the first number serving a list that is too short; 1 for another drawing scale or an empty
// list.
double ScaleFromList(std::wstring_view list, double drawingScale);

// An operation index as the palette keeps it: 0 for one outside 0 to 5.
int KeptOperationIndex(int index);
// The operation code of an index: "単独" 0, then 2 to 6.
int OperationCodeOf(int index);
// The operation the equipment command starts with: SPLT 1-6 gives index 0-5; SPLT 0 (or no
// table) gives 1 ("接触") for SPOS "WALL" in any case, else the remembered index; another SPLT the
// remembered index.
int OperationIndexForTable(std::wstring_view splt, std::wstring_view spos, int remembered);

// The route kinds of a part folder.
enum RouteKind : int {
    kRoutePipe = 1,
    kRouteDuct = 2,
    kRouteWiring = 3,
    kRouteFlexPipe = 4,
    kRouteConduit = 5,
    kRouteRackRiser = 8,
    kRouteFlexDuct = 10,
};
// What a route palette hands the folder rule.
struct RouteFolderInput {
    std::wstring standardParts;  // the standard-parts folder
    std::wstring c1, c2;         // the owner palette's first two categories
    std::wstring s1, s2;         // its further folder levels (duct and flexible duct)
    std::wstring linkText;       // the wiring part's link text
    std::wstring ductFolder = L"\\経路\\ダクト";
    std::wstring flexFolder = L"\\経路\\vez配管";
    bool busDuct = false;
    bool riser = false;  // the block-name prefix is "RBS"
    // Pipe palette only: its caption and piping category.
    std::wstring ownerCaption, pipingCategory;
};
// The part folder of a route kind; empty for a kind without one (or a wiring link text of fewer
// than four fields).
std::wstring RoutePartFolder(int routeKind, const RouteFolderInput& in);

// The layer-table key of a part folder: the folder below the standard-parts folder (found in
// any letter case; the whole folder when it lies elsewhere), ending in "\".
std::wstring LayerTableKey(const std::wstring& folder, const std::wstring& standardParts);

// The flexible riser's size from KPIPE_SINGLE_STAND_SIZE: nullopt for a missing key (the earlier
// size stays), 140 for a value below 1.
std::optional<int> SingleStandSize(const std::optional<std::wstring>& value);

}  // namespace tarvo::equipment
