// Layer, line type, weight and colour of the entities drawn from generated fitting groups.
#include "tarvo/duct/symbols/group_styles.h"

#include "ductform/model/entity_model.h"
#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"
#include "tarvo/common/hide/part_outline.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/routines/number_texts.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/state/duct_engine_state.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <initializer_list>

namespace tarvo::duct {
namespace {

// The weight of width class "IN" lines.
constexpr host::LineWeight kInLineWeight = host::LineWeight::W015;
constexpr int kWidthClassIn = 3;

// Reads the settings on first use and keeps them in the engine state; a later change to a setting
// has no effect while loaded stays set.
const FineLineOption& FineLine()
{
    FineLineOption& option = DuctEngine().fineLine;
    if (!option.loaded) {
        option.loaded = true;
        // Case-sensitive and at the start: "on" or " ON" leave the option off.
        option.on = ReadOption(L"DUCT_SAISEN").starts_with(L"ON");
        if (option.on) {
            // Only the first comma-separated field counts: a text of "3,5" gives colour 3. The
            // colour is not read at all while the option is off.
            const host::StringList fields = host::Split(ReadOption(L"HIGE_LAYER"), L",");
            option.colour = fields.empty() ? 0 : host::WtoI(fields.front());
        }
    }
    return option;
}

bool IsOwnLayer(const std::wstring& layer)
{
    const std::initializer_list<const std::wstring*> own = {
        &KXCENTERLINE_LAYER,   &KXPRIMARY_LAYER, &KXCONECT_LAYER,  &KXHIDE_LAYER,
        &KXLENGTH_LAYER,       &STANDPIPE_LAYER, &KXSHELTER_LAYER, &KXBASIS_LAYER,
        &KXSERVICESPACE_LAYER, &KXSNAP_LAYER,    &KXARRANGE_LAYER, &KXSUBHIDE_LAYER};
    return std::any_of(own.begin(), own.end(),
                       [&](const std::wstring* name) { return host::EqualCaseless(layer, *name); });
}

// The result code of DuctCore_GetGroupLayer decides the source: 0 uses the name, 1 opens the layer
// by its id. Other codes, and a layer that cannot be opened, give an empty name.
std::wstring LayerNameOf(int layerResult, const std::wstring& name, host::ObjectId id)
{
    if (layerResult == 0)
        return name;
    if (layerResult == 1)
        if (auto layer = host::OpenForRead<host::LayerRecord>(id))
            return layer->Name();
    return {};
}

// The drawing refuses an entity whose linetype it lacks, so a linetype that cannot be loaded
// leaves the entity ByBlock rather than losing it. A null linetype is ByBlock.
void SetLinetypeOrByBlock(host::Entity& entity, const wchar_t* linetype)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr || linetype == nullptr) {
        (void)entity.SetLinetype(L"ByBlock");
        return;
    }
    hostutil::SetEntityLinetype(entity, linetype);
    // The table is asked after the linetype has been applied, because that call reports nothing
    // back here.
    bool known = false;
    if (auto table = db->OpenForRead<host::LinetypeTable>(db->LinetypeTableId()))
        known = table->Has(linetype);
    if (!known)
        (void)entity.SetLinetype(L"ByBlock");
}

}  // namespace

bool FineLineOptionOn()
{
    return FineLine().on;
}

// Applies the fine-line look to outline lines of width class 3 when the option is on, replacing
// the layer chosen earlier. Curves and other nodes get the ordinary colour rule.
void ColourGroupEntity(host::Entity& entity, const KXGroup& node, bool isLine)
{
    if (isLine && node.widthClass == kWidthClassIn && node.meaning == ductform::kMeanOutline &&
        FineLineOptionOn()) {
        // The layer is found or added first, so that it exists when the entity is put on it.
        if (host::Database* db = host::WorkingDatabase())
            (void)host::FindOrAddLayer(*db, KXSLENDER_LAYER);
        (void)entity.SetLayer(KXSLENDER_LAYER);
        (void)entity.SetColorIndex(DuctCore_LoadLeaderLayerOption());
        // Leaving here keeps the option's colour; the ordinary rule below would overwrite it.
        return;
    }
    DuctCore_SetGroupColor(entity);
}

// The order matters: the layer step reads the line weight set by the linetype step, and the colour
// step reads the layer set before it.
void StyleGroupEntity(host::Entity& entity, const KXGroup& node, int layerResult,
                      const std::wstring& layerName, host::ObjectId layerId, bool isLine)
{
    DuctCore_SetGroupLinetype(entity, node.lineType, node.widthClass);
    DuctCore_SetGroupLayer(entity, layerResult, layerName, layerId);
    ColourGroupEntity(entity, node, isLine);
}

// A negative sweep is turned round so that the span runs from the lower angle to the higher. A
// start of 30 with a sweep of -90 gives -60 and 30, and the low end becomes 300; the high end is
// never shifted.
ArcSpanRad GroupArcSpan(double startDeg, double sweepDeg)
{
    double low = std::min(startDeg, startDeg + sweepDeg);
    const double high = std::max(startDeg, startDeg + sweepDeg);
    if (low < 0.0)
        low += 360.0;
    return {GroupAngleRad(low), GroupAngleRad(high)};
}

double GroupAngleRad(double angleDeg)
{
    return KxceComn_DegToRad(DuctCore_Round3(angleDeg));
}

void ReportUnknownElement(int kind)
{
    host::PrintF(LoadText(res::kUnknownElement), kind);
}

// The value 1 is the same mark that the hatch loops take as the outline role.
bool IsRecordNode(const KXGroup& node)
{
    return node.hatchRole == 1;
}

// A group without a head pointer counts as the first node itself, and null stays null, so loops
// over the result simply do not run.
const KXGroup* FirstGroupNode(const KXGroup* group)
{
    if (group == nullptr)
        return nullptr;
    return group->head != nullptr ? group->head : group;
}

}  // namespace tarvo::duct

// The return code tells which output to use: 0 fills name, 1 fills id and leaves name alone, and
// -1 puts a message text in name, which is then not a layer name.
int DuctCore_GetGroupLayer(const KXGroup& node, std::wstring& name, host::ObjectId& id)
{
    switch (node.meaning) {
        case ductform::kMeanOutline:
            if (host::Database* db = host::WorkingDatabase()) {
                id = db->CurrentLayer();
                return 1;
            }
            // Without a working database there is no current layer, so an outline node ends in the
            // -1 case too.
            break;
        case ductform::kMeanHiding:
            name = KXHIDE_LAYER;
            return 0;
        case ductform::kMeanOrigin:
            name = KXARRANGE_LAYER;
            return 0;
        case ductform::kMeanConnection:
            name = KXCONECT_LAYER;
            return 0;
        default:
            break;
    }
    name = tarvo::LoadText(tarvo::res::kUnknownGroupLayer);
    return -1;
}

// Line types other than 1, 2 and 7 leave the pointer null, which ends as ByBlock. The weight is
// set here as well, and DuctCore_SetGroupLayer depends on it.
void DuctCore_SetGroupLinetype(host::Entity& entity, long long lineType, int widthClass)
{
    const wchar_t* linetype = nullptr;
    if (lineType == 1)
        linetype = L"DASH(01)";
    else if (lineType == 2)
        linetype = L"DASH-DOTX1(01)";
    else if (lineType == 7)
        linetype = L"DOT(01)";
    tarvo::duct::SetLinetypeOrByBlock(entity, linetype);
    (void)entity.SetLineWeight(widthClass == tarvo::duct::kWidthClassIn
                                   ? tarvo::duct::kInLineWeight
                                   : host::LineWeight::ByBlock);
}

void DuctCore_SetGroupLayer(host::Entity& entity, int layerResult, const std::wstring& name,
                            host::ObjectId id)
{
    // A line of no weight, or of the fine-line weight in a fine-line group, is a fine line unless
    // the layer named is one of the engine's own.
    const host::LineWeight weight = entity.GetLineWeight();
    // The group's layer name is looked up only for the weight that asks for it.
    const bool fine = weight == host::LineWeight::W000 ||
                      (weight == gblComn_SlenderLineWeight &&
                       host::EqualCaseless(tarvo::duct::LayerNameOf(layerResult, name, id),
                                           KXSLENDER_LAYER));
    // Ordinary lines, and fine ones named for an own layer, go to the layer of their node and keep
    // their weight.
    if (!fine || tarvo::duct::IsOwnLayer(name)) {
        KxceComn_ApplyNodeLayer(layerResult, entity, name, id);
        return;
    }
    // From here on a line of weight W000 leaves with the slender weight as well as the slender
    // layer.
    if (host::Database* db = host::WorkingDatabase())
        (void)host::FindOrAddLayer(*db, KXSLENDER_LAYER);
    (void)entity.SetLayer(KXSLENDER_LAYER);
    (void)entity.SetLineWeight(gblComn_SlenderLineWeight);
}

// Puts the reference on the database's current layer, by name. Without a working database, or when
// the layer cannot be opened, the reference keeps the layer it has.
void DuctCore_PutOnRouteLayer(host::Entity& reference)
{
    const host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return;
    if (auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer()))
        (void)reference.SetLayer(layer->Name());
}

void DuctCore_SetGroupColor(host::Entity& entity)
{
    // Colour 256 is ByLayer and 0 is ByBlock. The entity's present layer decides, so this must run
    // after the layer has been set.
    const bool byLayer = host::EqualCaseless(entity.Layer(), KXCENTERLINE_LAYER) ||
                         host::EqualCaseless(entity.Layer(), KXHIDE_LAYER);
    (void)entity.SetColorIndex(byLayer ? 256 : 0);
}

// The 0 returned while the option is off is also the ByBlock colour, and it is what an option
// without a colour field gives too.
int DuctCore_LoadLeaderLayerOption()
{
    const tarvo::duct::FineLineOption& option = tarvo::duct::FineLine();
    return option.on ? option.colour : 0;
}
