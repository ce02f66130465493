// Single-line and double-line display of part blocks, and restyling parts with their references.
#include "kxcomn/data/route_block_display.h"

#include "hostutil/entities_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/settings.h"

#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace {

bool Is(const std::wstring& layer, std::wstring_view code)
{
    return host::CompareCaseless(layer, code) == 0;
}

// A property change reaches the entity's sub-entities too: the attributes of a block reference.
// A name the drawing lacks leaves that entity's property as it was.
template <class Change>
void WithSubEntities(host::Entity& entity, const Change& change)
{
    (void)change(entity);
    const auto* reference = host::Cast<host::BlockReference>(&entity);
    if (reference == nullptr)
        return;
    for (host::ObjectId id : reference->AttributeIds())
        if (auto attribute = host::OpenForWrite<host::Entity>(id))
            (void)change(*attribute);
}

void SetLayer(host::Entity& entity, const std::wstring& layer)
{
    WithSubEntities(entity, [&](host::Entity& e) { return e.SetLayer(layer); });
}

void SetColour(host::Entity& entity, int colour)
{
    WithSubEntities(entity, [&](host::Entity& e) { return e.SetColorIndex(colour); });
}

void SetWeight(host::Entity& entity, host::LineWeight weight)
{
    WithSubEntities(entity, [&](host::Entity& e) { return e.SetLineWeight(weight); });
}

void SetLinetype(host::Entity& entity, const std::wstring& linetype)
{
    WithSubEntities(entity, [&](host::Entity& e) { return e.SetLinetype(linetype); });
}

void Rewrite(host::Entity& member, const std::wstring& referenceLayer, bool doubleLine)
{
    const std::wstring layer = member.Layer();
    if (Is(layer, L"1")) {
        if (doubleLine) {
            member.Erase();
        } else {
            SetLayer(member, referenceLayer);
            SetColour(member, 0);
            SetWeight(member, host::LineWeight::ByBlock);
        }
    } else if (Is(layer, L"2")) {
        if (!doubleLine) {
            member.Erase();
        } else {
            SetLayer(member, referenceLayer);
            SetColour(member, 0);
            SetWeight(member, gblComn_lineWeight);
        }
    } else if (Is(layer, L"3")) {
        SetLayer(member, KXBASIS_LAYER);
        SetColour(member, 20);
        SetWeight(member, host::LineWeight::W000);
    } else if (Is(layer, L"6")) {
        SetLayer(member, KXARRANGE_LAYER);
        SetWeight(member, host::LineWeight::W000);
    } else if (Is(layer, L"10")) {
        member.Erase();
    } else if (Is(layer, L"11")) {
        SetLayer(member, KXCONECT_LAYER);
    } else if (Is(layer, L"12")) {
        SetLayer(member, KXSNAP_LAYER);
    } else if (Is(layer, L"13")) {
        SetLayer(member, KXHIDE_LAYER);
    } else if (Is(layer, L"14")) {
        SetLayer(member, KXSUBHIDE_LAYER);
    } else if (Is(layer, L"16")) {
        SetWeight(member, host::LineWeight::W000);
    } else if (Is(layer, KXCONECT_LAYER) || Is(layer, KXHIDE_LAYER) || Is(layer, STANDPIPE_LAYER) ||
               Is(layer, KXSHELTER_LAYER)) {
        return;
    } else if (Is(layer, L"8")) {
        SetColour(member, 256);
        hostutil::SetEntityLayer(member, KXMAINTE_LAYER);
    } else if (Is(layer, L"9")) {
        SetColour(member, 256);
        hostutil::SetEntityLayer(member, KXOTHERS_LAYER);
    }
}

// Opens the reference for read and hands it, open, to the restyling, which closes it.
void RestyleMembers(host::ObjectId reference, const wchar_t* layer, int linetypeFlag, bool variant)
{
    host::DbObject* object = nullptr;
    if (host::OpenObject(object, reference, host::OpenMode::Read) != host::Status::Ok)
        return;
    auto* entity = host::Cast<host::Entity>(object);
    if (entity == nullptr) {
        object->Close();
        return;
    }
    const std::wstring ownLayer = entity->Layer();
    const wchar_t* target = layer != nullptr ? layer : ownLayer.c_str();
    kxcomn::route::RestyleReferencedBlock(entity, target, L"ByBlock", -2, 0, linetypeFlag != 0,
                                          variant);
}

// The working drawing may be one no document shows; its layers are added here.
void EnsureLayerOutsideActiveDocument(const std::wstring& layer)
{
    host::Database* working = host::WorkingDatabase();
    host::Document* active = host::DocumentManager::Get().MdiActive();
    if (working == nullptr || (active != nullptr && &active->GetDatabase() == working))
        return;
    (void)host::FindOrAddLayer(*working, layer);
}

}  // namespace

int KxComn_UpDateSingleDoubleEntity(host::Entity*& entity, int display) noexcept
{
    return host::Guarded(-1, [&] {
        const auto* reference = host::Cast<host::BlockReference>(entity);
        if (reference == nullptr)
            return -1;
        const std::wstring referenceLayer =
            reference->Layer().empty() ? std::wstring(L"ByBlock") : reference->Layer();
        auto block = host::OpenForWrite<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return -1;
        for (host::ObjectId id : block->EntityIds())
            if (auto member = host::OpenForWrite<host::Entity>(id))
                Rewrite(*member, referenceLayer, display != 0);
        return 0;
    });
}

void KxComn_ExChangeProperties(host::ObjectId reference, int) noexcept
{
    host::Guarded(0, [&] {
        RestyleMembers(reference, nullptr, 0, false);
        return 0;
    });
}

void KxComn_ExChangeProperties(host::ObjectId reference, const wchar_t* layer,
                               const wchar_t* linetype, int lineWeight, int colour, int variant,
                               int linetypeFlag) noexcept
{
    host::Guarded(0, [&] {
        const std::wstring layerName = layer != nullptr ? layer : L"";
        RestyleMembers(reference, layerName.c_str(), linetypeFlag, variant != 0);
        if (!layerName.empty())
            EnsureLayerOutsideActiveDocument(layerName);
        auto entity = host::OpenForWrite<host::Entity>(reference);
        if (!entity)
            return 0;
        if (colour != -1)
            SetColour(*entity, colour);
        if (!layerName.empty())
            SetLayer(*entity, layerName);
        if (linetype != nullptr && *linetype != L'\0')
            SetLinetype(*entity, linetype);
        SetWeight(*entity, static_cast<host::LineWeight>(lineWeight));
        return 0;
    });
}
