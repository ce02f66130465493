// Restyling part blocks, part heights and basic properties.
#include "kxcomn/data/route/part_properties.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/part_facts.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_part_support.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/settings_values.h"

#include "host/base/numbers.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"

#include <initializer_list>
#include <optional>

namespace kxcomn::route {
namespace {

// Marks a line weight that is to be left alone. RoutePiecePrePass sets it for certain route
// pieces, and RestyleMember checks for it before applying the weight.
constexpr int kKeepLineWeight = -99;
// Kept as a std::wstring, not a literal, because IsOneOf takes pointers to strings, as with the
// layer names defined elsewhere.
const std::wstring kZeroLayer = L"0";
const std::wstring kRouteSignLayer = L"_KX_経路記号";

bool IsOneOf(const std::wstring& layer, std::initializer_list<const std::wstring*> names)
{
    for (const std::wstring* name : names)
        if (host::CompareCaseless(layer, *name) == 0)
            return true;
    return false;
}

bool IsReserved(const std::wstring& layer, bool variant)
{
    // Members on these layers are not restyled at all. The variant adds KXANNO_LAYER; without it,
    // members there still take the colour and linetype but are not moved to the target layer.
    return IsOneOf(layer,
                   {&KXHIDE_LAYER,         &KXCONECT_LAYER,   &KXLENGTH_LAYER,  &KXBASIS_LAYER,
                    &KXSERVICESPACE_LAYER, &KXSNAP_LAYER,     &KXSUBHIDE_LAYER, &KXCENTERLINE_LAYER,
                    &kRouteSignLayer,      &KXMAINTE_LAYER,   &KXOTHERS_LAYER,  &KXWM_1_1_LAYER,
                    &KXWM_1_200_LAYER,     &KXWM_1_500_LAYER, &KXWM_16_1_LAYER, &KXWM_16_200_LAYER,
                    &KXWM_16_500_LAYER,    &KXANNOSIZE_LAYER, &KXANNOFL_LAYER,  &KXARRANGE_LAYER,
                    &KXANNOVARIOUS_LAYER,  &KXHIDEMARK_LAYER}) ||
           (variant && IsOneOf(layer, {&KXANNO_LAYER}));
}

bool IsOwnStyle(const std::wstring& layer)
{
    // Members on these layers can take the colour and linetype passed in, but they keep their
    // layer and are not reset to ByLayer.
    return IsOneOf(layer, {&KXSLENDER_LAYER, &KXPRIMARY_LAYER, &KXSHELTER_LAYER, &STANDPIPE_LAYER});
}

std::wstring CurrentLayerName()
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return {};
    // An empty name means there is no working drawing or its current layer cannot be read.
    auto layer = host::OpenForRead<host::LayerRecord>(db->CurrentLayer());
    return layer ? layer->Name() : std::wstring();
}

// The fine-line style of the main settings file: colour, line weight, linetype; empty fields
// leave that property alone.
void ApplyFineLineStyle(host::Entity& entity)
{
    const auto found = ReadMainSetting(L"ｵﾌﾟｼｮﾝ", L"HIGE_LAYER");
    if (!found)
        return;
    const std::wstring& option = *found;
    host::StringList fields;
    std::size_t start = 0;
    // Reads at most three fields and ignores what follows. "3,,DASHED" gives "3", "" and "DASHED":
    // the colour and linetype are set and the line weight stays.
    while (fields.size() < 3) {
        const auto comma = option.find(L',', start);
        fields.push_back(
            option.substr(start, comma == std::wstring::npos ? std::wstring::npos : comma - start));
        if (comma == std::wstring::npos)
            break;
        start = comma + 1;
    }
    // A shorter setting such as "3" yields one field; padding with empty ones makes the index
    // reads below valid.
    fields.resize(3);
    if (!fields[0].empty())
        entity.SetColorIndex(host::WtoI(fields[0]));
    if (!fields[1].empty())
        entity.SetLineWeight(static_cast<host::LineWeight>(host::WtoI(fields[1])));
    if (!fields[2].empty())
        entity.SetLinetype(fields[2]);
}

// Route pieces drawn with hidden-line members keep the outline's own linetype and line weight.
void RoutePiecePrePass(const host::BlockRecord& definition, const host::ObjectIdList& members,
                       std::wstring& linetype, int& lineWeight, bool variant)
{
    std::wstring element;
    // Only definitions whose element text starts with "RT-", in capitals, are handled; for others
    // the linetype and line weight stay as passed in.
    if (!FirstRecordString(&definition, kKxElementApp, element) || !element.starts_with(L"RT-"))
        return;
    bool hidden = false;
    host::ObjectIdList outline;
    for (host::ObjectId id : members) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        // One member on the hidden layer is enough to set the flag. The outline is made up of the
        // members on layer "0".
        if (host::CompareCaseless(entity->Layer(), KXHIDE_LAYER) == 0)
            hidden = true;
        else if (entity->Layer() == kZeroLayer)
            outline.push_back(id);
    }
    if (!hidden || outline.empty())
        return;
    // Both changes go back to the caller through the references and hold for every member restyled
    // afterwards, not just the outline. The colour is still applied.
    linetype.clear();
    lineWeight = kKeepLineWeight;
    // The check also keeps the division below from a zero scale. At a drawing scale of 50 the
    // outline gets a linetype scale of 0.02.
    if (variant && DrawingScale() > 0) {
        for (host::ObjectId id : outline)
            if (auto entity = host::OpenForWrite<host::Entity>(id))
                entity->SetLinetypeScale(1.0 / DrawingScale());
    }
}

void RestyleMember(host::Entity& entity, const std::wstring& layerArg, const std::wstring& linetype,
                   int lineWeight, int colour, bool onlyContinuous, const std::wstring& comparison,
                   bool variant)
{
    // The name is taken before any change. The choices below go by this original layer, while
    // entity.Layer() further down gives the layer after a possible move.
    const std::wstring layer = entity.Layer();
    if (layer.empty() || IsReserved(layer, variant))
        return;
    const bool plain = !IsOneOf(layer, {&KXUNDRAW_LAYER, &kZeroLayer}) && !IsOwnStyle(layer);
    // A member on some other ordinary layer follows that layer: it is reset and the colour and
    // linetype arguments are not used for it. With an empty comparison nothing is reset.
    if (plain && !comparison.empty() && layer != comparison) {
        entity.SetLinetype(L"ByLayer");
        entity.SetColorIndex(256);
    } else {
        // A colour of -1 leaves the member's own colour.
        if (colour != -1)
            entity.SetColorIndex(colour);
        // An empty linetype changes nothing, and with onlyContinuous a member that already has
        // another linetype, such as a dashed one, keeps it.
        if (!linetype.empty() &&
            (!onlyContinuous || host::CompareCaseless(entity.Linetype(), L"CONTINUOUS") == 0))
            entity.SetLinetype(linetype);
    }
    // With comparison "A" and target "B", members on "0" and "A" move to "B" and one on "C" stays.
    // The special layers stay even when they equal the comparison.
    if (!layerArg.empty() &&
        (layer == kZeroLayer ||
         (layer == comparison && !IsOneOf(layer, {&KXANNO_LAYER, &KXUNDRAW_LAYER}) &&
          !IsOwnStyle(layer))))
        entity.SetLayer(layerArg);
    // Tested against the original name, so it still holds for a member just moved to the target.
    // It comes after the linetype step and overrides what was set there.
    if (layer == L"2") {
        entity.SetLinetype(L"CONTINUOUS");
        entity.SetLineWeight(gblComn_lineWeight);
    } else if (layer == L"16" || host::CompareCaseless(layer, KXSLENDER_LAYER) == 0) {
        ApplyFineLineStyle(entity);
    } else if (entity.Layer() != layerArg) {
        // Reached by members that did not end up on the target layer; those on the primary layer
        // keep their weight. Without a target layer no member gets past this branch, so the
        // lineWeight argument then has no effect.
        if (host::CompareCaseless(layer, KXPRIMARY_LAYER) != 0)
            entity.SetLineWeight(host::LineWeight::ByLayer);
    } else if (lineWeight != kKeepLineWeight) {
        // Applied only to members now on the target layer, whether moved there or already on it.
        entity.SetLineWeight(static_cast<host::LineWeight>(lineWeight));
    }
}

}  // namespace

// Takes an open entity and closes it on each normal return after the null check, so the caller
// must not use the pointer afterwards. The changes go into the block definition, and so show in
// every reference to that block, not just this one.
bool RestyleReferencedBlock(host::Entity* reference, const wchar_t* layer, const wchar_t* linetype,
                            int lineWeight, int colour, bool onlyContinuous, bool variant)
{
    if (reference == nullptr)
        return false;
    const auto* block = host::Cast<host::BlockReference>(reference);
    if (block == nullptr) {
        reference->Close();
        return false;
    }
    // The layer that counts as the part's own: the current layer for the variant, otherwise the
    // reference's layer. It has to be read before the reference is closed.
    std::wstring comparison = variant ? CurrentLayerName() : block->Layer();
    if (comparison.empty())
        comparison = CurrentLayerName();
    const host::ObjectId blockId = block->BlockRecordId();
    // Closed before the definition is opened for write; from here on only the copied block id is
    // used, not block.
    reference->Close();

    auto definition = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!definition)
        return false;
    const host::ObjectIdList members = definition->EntityIds();
    std::wstring type = linetype != nullptr ? linetype : L"";
    // Must run before the members are restyled: it finds the outline by layer "0", which the
    // restyling may change to the target layer, and it may alter the linetype and weight used for
    // all of them.
    RoutePiecePrePass(*definition, members, type, lineWeight, variant);
    const std::wstring target = layer != nullptr ? layer : L"";
    // A member that cannot be opened for write is skipped, and the result is still true.
    for (host::ObjectId id : members)
        if (auto entity = host::OpenForWrite<host::Entity>(id))
            RestyleMember(*entity, target, type, lineWeight, colour, onlyContinuous, comparison,
                          variant);
    return true;
}

}  // namespace kxcomn::route

using namespace kxcomn::route;

int RootComn_SetRootPartsElement(host::Entity* reference, const wchar_t* layer,
                                 const wchar_t* linetype, int lineWeight, int colour,
                                 int onlyContinuous) noexcept
{
    return host::Guarded(-1, [&] {
        return RestyleReferencedBlock(reference, layer, linetype, lineWeight, colour,
                                      onlyContinuous != 0, false)
                   ? 0
                   : -1;
    });
}

int RootComn_SetRootPartsElement2(host::Entity* reference, const wchar_t* layer,
                                  const wchar_t* linetype, int lineWeight, int colour,
                                  int onlyContinuous) noexcept
{
    // Differs from RootComn_SetRootPartsElement in the last argument: members are compared with
    // the current layer, KXANNO_LAYER is left alone, and the outline of route pieces with hidden
    // lines gets its linetype scale set.
    return host::Guarded(-1, [&] {
        return RestyleReferencedBlock(reference, layer, linetype, lineWeight, colour,
                                      onlyContinuous != 0, true)
                   ? 0
                   : -1;
    });
}

void RootComn_GetOBlockHeight(host::ObjectId part, int& kind, double& first,
                              double& second) noexcept
{
    // Kinds 0 and 2 leave first and second untouched, so a caller must look at kind before using
    // them.
    host::Guarded(0, [&] {
        const double height = host::WtoF(AttributeValue(part, kxcomn::kHeightId));
        const std::wstring name = PartNameOf(part);
        if (StartsCaseless(name, L"KK-")) {
            kind = 0;
        } else if (StartsCaseless(name, L"RBS-")) {
            // The second height is the top of the part: height 100 and length 50 give 100 and 150.
            // The dash belongs to the prefix, so "RBSL-1" does not match and ends as kind 3.
            kind = 4;
            first = height;
            second = height + host::WtoF(AttributeValue(part, kxcomn::kLengthId));
        } else if (StartsCaseless(name, L"RT-") || StartsCaseless(name, L"RTM-")) {
            // Only a slope of exactly 0 gives a single height for both values; any other slope
            // gives kind 2 without heights.
            if (host::WtoF(AttributeValue(part, kxcomn::kSlopeId)) == 0.0) {
                kind = 1;
                first = second = height;
            } else {
                kind = 2;
            }
        } else {
            kind = 3;
            first = second = height;
        }
        return 0;
    });
}

int RootComn_GetRootLineInfo(host::ObjectId id, const wchar_t*, std::wstring& layer,
                             std::wstring& linetype, int& lineWeight, int& colour) noexcept
{
    return host::Guarded(-1, [&] {
        std::optional<kxcomn::route::LineStyle> style = kxcomn::route::ReadLineStyle(id);
        // The outputs are written only after the whole style has been read, so -1 leaves the
        // caller's values as they were. The unnamed text argument is not used.
        if (!style)
            return -1;
        layer = std::move(style->layer);
        linetype = std::move(style->linetype);
        lineWeight = style->lineWeight;
        colour = style->colour;
        return 0;
    });
}

namespace kxcomn::route {

std::optional<LineStyle> ReadLineStyle(host::ObjectId id)
{
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return std::nullopt;
    // The texts and numbers are copied into the result, which stays usable after the entity closes
    // on return.
    return LineStyle{entity->Layer(), entity->Linetype(),
                     static_cast<int>(entity->GetLineWeight()), entity->ColorIndex()};
}

}  // namespace kxcomn::route

int RootComn_GetOriginPoint(host::ObjectId part, host::Point3d& point) noexcept
{
    return host::Guarded(-1, [&] {
        const std::optional<host::Point3d> position = InsertionPoint(part);
        if (!position)
            return -1;
        // Written only when a position was found; on -1 the caller's point is unchanged.
        point = *position;
        return 0;
    });
}

int RootComn_SetOriginPoint(host::ObjectId part, const host::Point3d& point) noexcept
{
    return host::Guarded(-1, [&] {
        auto reference = host::OpenForWrite<host::BlockReference>(part);
        if (!reference)
            return -1;
        // The result is -1 both when the part does not open as a block reference and when the new
        // position is refused.
        return reference->SetPosition(point) == host::Status::Ok ? 0 : -1;
    });
}
