// The program's layer names, shared by every module instead of writing names itself. Each holds
// its built-in value from the library's load on; KxComn_SetResource replaces it by the text of its
// string id in the chosen resource module when that text is not empty. All but the riser layer of
// part drawings (DXF_STANDPIPE_LAYER) begin "_KX_"; the six scale layers have no string id.
#pragma once

#include "kxcomn/export.h"

#include "host/base/modules.h"

#include <string>

KXCOMN_API extern std::wstring KXCONECT_LAYER;        // 101 "_KX_CONNECT": connection points
KXCOMN_API extern std::wstring KXLENGTH_LAYER;        // 102 "_KX_LENGTH": length points
KXCOMN_API extern std::wstring KXHIDE_LAYER;          // 103 "_KX_HIDE": hidden-line pieces
KXCOMN_API extern std::wstring KXPRIMARY_LAYER;       // 104 "_KX_RECOVER"
KXCOMN_API extern std::wstring STANDPIPE_LAYER;       // 105 "_KX_VERT"
KXCOMN_API extern std::wstring KXSHELTER_LAYER;       // 106 "_KX_TEMP"
KXCOMN_API extern std::wstring KXBASIS_LAYER;         // 107 "_KX_基準線"
KXCOMN_API extern std::wstring KXSERVICESPACE_LAYER;  // 108 "_KX_SSPACE"
KXCOMN_API extern std::wstring KXSNAP_LAYER;          // 109 "_KX_SNAP"
KXCOMN_API extern std::wstring KXARRANGE_LAYER;       // 110 "_KX_EQUIPORG"
KXCOMN_API extern std::wstring KXSUBHIDE_LAYER;       // 111 "_KX_SUBHIDE"
KXCOMN_API extern std::wstring KXCENTERLINE_LAYER;    // 112 "_KX_中心線"
KXCOMN_API extern std::wstring KXANNO_LAYER;          // 113 "_KX_配線サイズ": wire sizes
KXCOMN_API extern std::wstring KXANNOSIZE_LAYER;      // 114 "_KX_経路サイズ": route sizes
KXCOMN_API extern std::wstring KXANNOFL_LAYER;        // 115 "_KX_高さ": heights
KXCOMN_API extern std::wstring KXANNOVARIOUS_LAYER;   // 116 "_KX_用途": uses
KXCOMN_API extern std::wstring KXUNDRAW_LAYER;        // 117 "_KX_RESERVE"
KXCOMN_API extern std::wstring KXSLENDER_LAYER;       // 118 "_KX_細線": fine lines
KXCOMN_API extern std::wstring KXSLOPE_LAYER;         // 119 "_KX_SLOPE"
KXCOMN_API extern std::wstring KXBOXSLOPE_LAYER;      // 120 "_KX_BOXSLOPE"
KXCOMN_API extern std::wstring KXLIGHTING_LAYER;      // 121 "_KX_LIGHTING"
KXCOMN_API extern std::wstring KXGUIDELINE_LAYER;     // 122 "_KX_作図線"
KXCOMN_API extern std::wstring KXTABLE_TEXTLAYER;     // 123 "_KX_作表文字"
KXCOMN_API extern std::wstring KXTABLE_LAYER;         // 124 "_KX_作表枠"
KXCOMN_API extern std::wstring KXNOTE_LAYER;          // 125 "_KX_凡例記入"
KXCOMN_API extern std::wstring KXDIM_LAYER;           // 126 "_KX_寸法線"
KXCOMN_API extern std::wstring KXDIMTEXT_LAYER;       // 127 "_KX_寸法文字"
KXCOMN_API extern std::wstring KXHIDEMARK_LAYER;      // 128 "_KX_HIDEMARK"
KXCOMN_API extern std::wstring KXMSECTION_LAYER;      // 129 "_KX_MASU_SECTION"
KXCOMN_API extern std::wstring KXMAINTE_LAYER;        // 130 "_KX_MAINTE"
KXCOMN_API extern std::wstring KXOTHERS_LAYER;        // 131 "_KX_OTHERS"
KXCOMN_API extern std::wstring DXF_STANDPIPE_LAYER;   // 132 "立管": risers in part drawings
KXCOMN_API extern std::wstring KXRTSIGN_LAYER;        // 210 "_KX_経路記号"
KXCOMN_API extern std::wstring KXWM_1_1_LAYER;        // "_KX_1_1"
KXCOMN_API extern std::wstring KXWM_1_200_LAYER;      // "_KX_1_200"
KXCOMN_API extern std::wstring KXWM_1_500_LAYER;      // "_KX_1_500"
KXCOMN_API extern std::wstring KXWM_16_1_LAYER;       // "_KX_細線_1"
KXCOMN_API extern std::wstring KXWM_16_200_LAYER;     // "_KX_細線_200"
KXCOMN_API extern std::wstring KXWM_16_500_LAYER;     // "_KX_細線_500"

namespace kxcomn {

// Replaces each layer name that has a string id by that text of module (looked up with module
// current), in id order, when the text is not empty; the others keep their value.
KXCOMN_API void ReloadLayerNames(host::ModuleHandle module) noexcept;

// Puts every layer name back to its built-in value.
KXCOMN_API void ResetLayerNames() noexcept;

}  // namespace kxcomn
