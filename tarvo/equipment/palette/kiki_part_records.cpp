// The palette's part records: the settings kept when a palette is replaced, the elevation items
// of a placed part and the line weight of a part block's own-layer members.
#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/core/attr_setters.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_ids.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;

// The layers the program keeps for its own marks: a part's members there keep their weight.
bool IsProgramLayer(const std::wstring& layer)
{
    for (const std::wstring* name :
         {&KXCONECT_LAYER, &KXLENGTH_LAYER, &KXHIDE_LAYER, &KXPRIMARY_LAYER, &STANDPIPE_LAYER,
          &KXSHELTER_LAYER, &KXBASIS_LAYER, &KXSERVICESPACE_LAYER, &KXSNAP_LAYER,
          &KXARRANGE_LAYER, &KXSUBHIDE_LAYER, &KXCENTERLINE_LAYER, &KXANNO_LAYER,
          &KXANNOSIZE_LAYER, &KXANNOFL_LAYER, &KXANNOVARIOUS_LAYER, &KXUNDRAW_LAYER,
          &KXSLENDER_LAYER, &KXSLOPE_LAYER})
        if (host::EqualCaseless(layer, *name))
            return true;
    return false;
}

std::wstring ShortestReal(double value)
{
    // Fifteen significant digits without trailing zeros: 2700.0 is written "2700", and 0.1 + 0.2
    // is written "0.3".
    return host::Format(L"%.15g", value);
}

}  // namespace

KikiSavedSettings CKikiDlg::SaveSettings() const
{
    KikiSavedSettings saved;
    // The layer is kept as its position in the list, not by name, so it fits only a palette whose
    // list has the same order.
    saved.layerIndex = ctl::Selection(Item(ids::kLayerCombo));
    saved.colour = m_colourRgb;
    saved.angle = m_angle;
    saved.baseAngle = m_pickedAngle;
    saved.turn = m_turnAngle;
    saved.scale = m_scale;
    saved.height = m_height;
    saved.gripNo = m_gripNo;
    return saved;
}

// The counterpart of SaveSettings: a setting added there has to be taken back here too.
void CKikiDlg::RestoreSettings(const KikiSavedSettings& saved)
{
    const host::WindowHandle layers = Item(ids::kLayerCombo);
    // A negative position or one past the end of the list leaves the palette's current layer.
    // Otherwise the selection and m_layer are set together so that they agree.
    if (saved.layerIndex >= 0 && saved.layerIndex < ctl::Count(layers)) {
        ctl::Select(layers, saved.layerIndex);
        m_layer = ctl::ItemText(layers, saved.layerIndex);
    }
    // Only the RGB value is saved; the colour index is derived from it again before the colour is
    // shown.
    m_colourRgb = saved.colour;
    (void)RgbToColourIndex(m_colourRgb, &m_colourIndex);
    ShowColour();
    m_pickedAngle = saved.baseAngle;
    m_turnAngle = saved.turn;
    m_scale = saved.scale;
    m_height = saved.height;
    m_angle = saved.angle;
    m_gripNo = saved.gripNo;
    (void)TransferData(false);
}

void CKikiDlg::WriteElevationItems(host::StringList& list, const std::wstring& heightText) const
{
    const double height = host::WtoF(heightText);
    // AddFloorLevel turns the height into the elevation, and their difference is stored as SELD: a
    // height of 2700 with an elevation of 3000 writes "3000" and "300".
    const double elevation = AddFloorLevel(height);
    DuctCore_SetAttrSELV(list, ShortestReal(elevation));
    DuctCore_SetAttrSFLN(list, m_floorCombo.IsNull() ? std::wstring()
                                                      : ctl::ItemText(m_floorCombo,
                                                                      ctl::Selection(m_floorCombo)));
    DuctCore_SetAttrSELD(list, ShortestReal(elevation - height));
}

// Changes the members in the block definition, so other references to the block show the weight
// too. Returns -2 when the block does not open for write, otherwise 0, even if no member
// qualified.
int SetPartLayerLineWeight(const host::BlockReference& reference, host::LineWeight weight)
{
    auto block = host::OpenForWrite<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return -2;
    const std::wstring& own = reference.Layer();
    for (const host::ObjectId id : block->EntityIds()) {
        auto member = host::OpenForWrite<host::Entity>(id);
        // A member must lie on exactly the reference's layer, so the program-layer test matters
        // only when the part itself is on such a layer. A member that does not open is passed
        // over.
        if (!member || IsProgramLayer(member->Layer()) || member->Layer() != own)
            continue;
        (void)member->SetLineWeight(weight);
    }
    return 0;
}
