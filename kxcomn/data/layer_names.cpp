// The layer-name constants with their built-in values, and their reload from a resource module.
#include "kxcomn/data/layer_names.h"

#include "host/base/resources.h"
#include "host/base/result.h"

#include <array>

// Each initial text below stands a second time in kLayerNames, from which ResetLayerNames restores
// it. Change both together, or a reset would give another name than the load did.
std::wstring KXCONECT_LAYER = L"_KX_CONNECT";
std::wstring KXLENGTH_LAYER = L"_KX_LENGTH";
std::wstring KXHIDE_LAYER = L"_KX_HIDE";
// The text does not follow the variable's name here, nor for KXSHELTER_LAYER, KXARRANGE_LAYER or
// KXUNDRAW_LAYER, so search for both when tracing a layer.
std::wstring KXPRIMARY_LAYER = L"_KX_RECOVER";
std::wstring STANDPIPE_LAYER = L"_KX_VERT";
std::wstring KXSHELTER_LAYER = L"_KX_TEMP";
std::wstring KXBASIS_LAYER = L"_KX_基準線";
std::wstring KXSERVICESPACE_LAYER = L"_KX_SSPACE";
std::wstring KXSNAP_LAYER = L"_KX_SNAP";
std::wstring KXARRANGE_LAYER = L"_KX_EQUIPORG";
std::wstring KXSUBHIDE_LAYER = L"_KX_SUBHIDE";
std::wstring KXCENTERLINE_LAYER = L"_KX_中心線";
std::wstring KXANNO_LAYER = L"_KX_配線サイズ";
std::wstring KXANNOSIZE_LAYER = L"_KX_経路サイズ";
std::wstring KXANNOFL_LAYER = L"_KX_高さ";
std::wstring KXANNOVARIOUS_LAYER = L"_KX_用途";
std::wstring KXUNDRAW_LAYER = L"_KX_RESERVE";
std::wstring KXSLENDER_LAYER = L"_KX_細線";
// From here on the variables are not in the list of IsProgramLayerName, so with the built-in texts
// ReleaseProgramLayers leaves these layers locked.
std::wstring KXSLOPE_LAYER = L"_KX_SLOPE";
std::wstring KXBOXSLOPE_LAYER = L"_KX_BOXSLOPE";
std::wstring KXLIGHTING_LAYER = L"_KX_LIGHTING";
std::wstring KXGUIDELINE_LAYER = L"_KX_作図線";
std::wstring KXTABLE_TEXTLAYER = L"_KX_作表文字";
std::wstring KXTABLE_LAYER = L"_KX_作表枠";
std::wstring KXNOTE_LAYER = L"_KX_凡例記入";
std::wstring KXDIM_LAYER = L"_KX_寸法線";
std::wstring KXDIMTEXT_LAYER = L"_KX_寸法文字";
std::wstring KXHIDEMARK_LAYER = L"_KX_HIDEMARK";
std::wstring KXMSECTION_LAYER = L"_KX_MASU_SECTION";
std::wstring KXMAINTE_LAYER = L"_KX_MAINTE";
std::wstring KXOTHERS_LAYER = L"_KX_OTHERS";
std::wstring DXF_STANDPIPE_LAYER = L"立管";
// Its id, 210, does not continue the run 101 to 132, so an id cannot be worked out from the
// position in the table.
std::wstring KXRTSIGN_LAYER = L"_KX_経路記号";
// This and the five names after it have no string id: a reload passes them over, a reset still
// writes them.
std::wstring KXWM_1_1_LAYER = L"_KX_1_1";
std::wstring KXWM_1_200_LAYER = L"_KX_1_200";
std::wstring KXWM_1_500_LAYER = L"_KX_1_500";
std::wstring KXWM_16_1_LAYER = L"_KX_細線_1";
std::wstring KXWM_16_200_LAYER = L"_KX_細線_200";
std::wstring KXWM_16_500_LAYER = L"_KX_細線_500";

namespace kxcomn {
namespace {

// Zero is free to mean "no id" because the ids in the table start at 101.
constexpr unsigned kNoId = 0;

// Ties a shared name to the two sources it can be filled from, the resource string and the
// built-in text.
struct LayerName {
    // Points at the global itself, so the const table can still be used to change the name.
    std::wstring* value;
    unsigned id;  // kNoId for the scale layers
    // Kept apart from the variable, whose own text is lost once a reload replaces it.
    const wchar_t* builtIn;
};

// In id order, as the reload goes.
const std::array<LayerName, 39> kLayerNames = {{
    {&KXCONECT_LAYER, 101, L"_KX_CONNECT"},
    {&KXLENGTH_LAYER, 102, L"_KX_LENGTH"},
    {&KXHIDE_LAYER, 103, L"_KX_HIDE"},
    {&KXPRIMARY_LAYER, 104, L"_KX_RECOVER"},
    {&STANDPIPE_LAYER, 105, L"_KX_VERT"},
    {&KXSHELTER_LAYER, 106, L"_KX_TEMP"},
    {&KXBASIS_LAYER, 107, L"_KX_基準線"},
    {&KXSERVICESPACE_LAYER, 108, L"_KX_SSPACE"},
    {&KXSNAP_LAYER, 109, L"_KX_SNAP"},
    {&KXARRANGE_LAYER, 110, L"_KX_EQUIPORG"},
    {&KXSUBHIDE_LAYER, 111, L"_KX_SUBHIDE"},
    {&KXCENTERLINE_LAYER, 112, L"_KX_中心線"},
    {&KXANNO_LAYER, 113, L"_KX_配線サイズ"},
    {&KXANNOSIZE_LAYER, 114, L"_KX_経路サイズ"},
    {&KXANNOFL_LAYER, 115, L"_KX_高さ"},
    {&KXANNOVARIOUS_LAYER, 116, L"_KX_用途"},
    {&KXUNDRAW_LAYER, 117, L"_KX_RESERVE"},
    {&KXSLENDER_LAYER, 118, L"_KX_細線"},
    {&KXSLOPE_LAYER, 119, L"_KX_SLOPE"},
    {&KXBOXSLOPE_LAYER, 120, L"_KX_BOXSLOPE"},
    {&KXLIGHTING_LAYER, 121, L"_KX_LIGHTING"},
    {&KXGUIDELINE_LAYER, 122, L"_KX_作図線"},
    {&KXTABLE_TEXTLAYER, 123, L"_KX_作表文字"},
    {&KXTABLE_LAYER, 124, L"_KX_作表枠"},
    {&KXNOTE_LAYER, 125, L"_KX_凡例記入"},
    {&KXDIM_LAYER, 126, L"_KX_寸法線"},
    {&KXDIMTEXT_LAYER, 127, L"_KX_寸法文字"},
    {&KXHIDEMARK_LAYER, 128, L"_KX_HIDEMARK"},
    {&KXMSECTION_LAYER, 129, L"_KX_MASU_SECTION"},
    {&KXMAINTE_LAYER, 130, L"_KX_MAINTE"},
    {&KXOTHERS_LAYER, 131, L"_KX_OTHERS"},
    {&DXF_STANDPIPE_LAYER, 132, L"立管"},
    {&KXRTSIGN_LAYER, 210, L"_KX_経路記号"},
    {&KXWM_1_1_LAYER, kNoId, L"_KX_1_1"},
    {&KXWM_1_200_LAYER, kNoId, L"_KX_1_200"},
    {&KXWM_1_500_LAYER, kNoId, L"_KX_1_500"},
    {&KXWM_16_1_LAYER, kNoId, L"_KX_細線_1"},
    {&KXWM_16_200_LAYER, kNoId, L"_KX_細線_200"},
    {&KXWM_16_500_LAYER, kNoId, L"_KX_細線_500"},
}};

// The buffer the texts are loaded into holds 260 characters.
constexpr std::size_t kLayerNameChars = 259;

}  // namespace

// Does not reset first: a name without a text in this module keeps what an earlier reload gave it,
// not its built-in value. The strings are changed in place, so code that reads the variables sees
// the new names, while a copy taken before keeps the old one.
void ReloadLayerNames(host::ModuleHandle module) noexcept
{
    host::Guarded(0, [module] {
        // LoadResourceString is given only an id, so this object has to live through the whole
        // loop for the texts to come from module.
        host::ScopedResourceModule scope(module);
        for (const LayerName& layer : kLayerNames) {
            if (layer.id == kNoId)
                continue;
            // A string that is not found becomes an empty one, and both leave the layer name as it
            // was.
            std::wstring text = host::LoadResourceString(layer.id).value_or(std::wstring());
            // The limit of 259 leaves room for the terminator; a text of 300 characters keeps its
            // first 259.
            if (text.size() > kLayerNameChars)
                text.resize(kLayerNameChars);
            if (!text.empty())
                *layer.value = std::move(text);
        }
        return 0;
    });
}

void ResetLayerNames() noexcept
{
    host::Guarded(0, [] {
        // No test for kNoId here, since every row has a built-in text.
        for (const LayerName& layer : kLayerNames)
            *layer.value = layer.builtIn;
        return 0;
    });
}

}  // namespace kxcomn
