// What the add-in interface's duct pieces and duct fittings share: the duct folder names of a
// system, shape and material, the route tables and the route-layer key they name in the
// standard-parts folder, and the host's standard line weight a route line width is drawn with.
#pragma once

#include <optional>
#include <string>

namespace tarvo::addin {

// The six folder names of a duct route, fixed by the system code, the shape and the material
// kind; none is ever taken from the caller's texts.
struct DuctPartFolders {
    std::wstring route;       // "\経路\ダクト\"
    std::wstring shape;       // "角ダクト" or "丸ダクト"
    std::wstring systemCode;  // "SA", "OA", "RA", "EA" or "SM"
    std::wstring system;      // "給気ダクト", ...
    std::wstring material;    // "亜鉛鉄板", "スパイラル", ...
    std::wstring grade;       // "低速(アングル)", ...
};

// System code 3 outside air, 4 and 5 return air, 6 exhaust, 7 smoke exhaust, any other supply;
// round material kind 1 aluminium flexible, 2 silenced flexible, any other spiral.
DuctPartFolders DuctFoldersOf(int systemCode, bool rectangular, int material);

// "<standard parts><route><shape>\<system>\<material>\<grade>\<grade><extension>": the route's
// attribute table (".csv") or product table (".pro"); nullopt without the standard-parts
// setting.
std::optional<std::wstring> DuctRouteTablePath(const DuctPartFolders& folders,
                                               const std::wstring& extension);
// "<standard parts><route><shape>\<system>": the key the duct palette's route-layer table is
// searched with; nullopt without the standard-parts setting.
std::optional<std::wstring> DuctRouteLayerKey(const DuctPartFolders& folders);

// The host's standard line weight (hundredths of a millimetre) for a route line width in
// hundredths of a millimetre: the first standard weight not below it; 0 for a width of 0 or
// one above the largest weight (2.11 mm): 25 gives 25, 26 gives 30, 212 gives 0.
int StandardLineWeight(int widthHundredths);

// The colour index a part takes when the route-layer table has no row for its route: ByLayer.
inline constexpr int kColourByLayer = 256;

}  // namespace tarvo::addin
