/*
 * Prompts for the object a command works on and filters the pick until it fits. Both pick
 * functions loop in the same way: a miss or an unsuitable object asks again, Enter ends with None,
 * and another status that is not Normal goes back to the caller as it came. The layer test runs
 * before the finer tests, so a locked object shows its message first and is then asked for again.
 * PipeKindOf and LayerUsable hold no state and serve other callers too.
 */
#include "AddIn/KxAinAnnotation/commands/annotation_picks.h"

#include "AddIn/KxAinAnnotation/app/strings.h"
#include "AddIn/KxAinAnnotation/text/annotation_state.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_lock.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/link_kinds.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"

namespace kxannotation {

namespace {

constexpr int kEmptyAnswerErrno = 52;

// A pick's Error is Enter (nothing picked) or a miss (ask again).
bool EmptyAnswer()
{
    // Reads the variable right after a failed pick, because a later prompt could overwrite it.
    return host::GetVarInt(L"ERRNO") == kEmptyAnswerErrno;
}

bool IsRouteName(host::ObjectId entity)
{
    // The call fills name from the entity and returns 0 on success, so an entity whose name cannot
    // be read counts as no route.
    wchar_t name[256] = {};
    return KxComn_GetIDByBlockName(entity, name) == 0 && std::wstring_view(name).starts_with(L"RT");
}

}  // namespace

PipeKindAnswer PipeKindOf(const std::wstring& p02)
{
    if (p02.empty() || p02 == L"1")
        return {true, false};
    if (p02 == L"4")
        return {true, true};
    return {};
}

bool LayerUsable(host::ObjectId entity)
{
    // The id is copied out so that the entity is closed again before the layer test, which may
    // unlock layers.
    host::ObjectId layer;
    if (auto opened = host::OpenForRead<host::Entity>(entity))
        layer = opened->LayerId();
    else
        return false;
    // The callback runs for a locked layer and receives its name for the message; a result of 0
    // means the layer can be used.
    return kxcomn::TestLayerUnlocked(layer, [](const std::wstring& name) {
               (void)host::ShowMessageBox(host::MainWindow(),
                                          host::Format(LoadAnnotationText(res::kLayerLocked), name),
                                          L"", host::MessageBoxButtons::Ok,
                                          host::MessageBoxIcon::Error);
           }) == 0;
}

RoutePick PickAnnotationRoute()
{
    const std::wstring prompt = LoadAnnotationText(res::kPickRoutePrompt);
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity({.prompt = prompt});
        if (answer.status == host::Status::Error) {
            if (EmptyAnswer())
                return {.status = host::Status::None};
            continue;
        }
        if (answer.status != host::Status::Normal)
            return {.status = answer.status};
        const host::ObjectId picked = answer.value.entity;
        if (picked.IsNull() || !LayerUsable(picked) || !IsRouteName(picked))
            continue;
        // The call's result is dropped and kind alone decides, with -1 standing for no kind read.
        int kind = -1;
        (void)RootComn_GetBlockRootKind(picked, kind);
        if (kind == kxcomn::route::kDuctRouteKind)
            return {.status = host::Status::Normal, .route = picked};
        if (kind != kxcomn::route::kPipeRouteKind)
            continue;
        // Ducts have returned by now with noFiller false. A pipe with $P02 "4" returns with
        // noFiller true; one with "2" gets the default answer, not accepted, and the prompt comes
        // back.
        CAttributeData data;
        const PipeKindAnswer pipe = PipeKindOf(data.GetValueAttID(picked, L"$P02"));
        if (pipe.accepted)
            return {.status = host::Status::Normal, .route = picked, .noFiller = pipe.noFiller};
    }
}

TextPick PickAnnotationText()
{
    const std::wstring prompt = LoadAnnotationText(res::kPickTextPrompt);
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested({.prompt = prompt});
        if (answer.status == host::Status::Error) {
            if (EmptyAnswer())
                return {.status = host::Status::None};
            continue;
        }
        if (answer.status != host::Status::Normal)
            return {.status = answer.status};
        const host::NestedPick& pick = answer.value;
        if (pick.entity.IsNull() || !LayerUsable(pick.entity))
            continue;
        // A nested pick can hit any entity, so the layer name, compared without regard to case, is
        // what marks it as an annotation text.
        auto entity = host::OpenForRead<host::Entity>(pick.entity);
        if (!entity || !host::EqualCaseless(entity->Layer(), kAnnotationLayer))
            continue;
        return {.status = host::Status::Normal,
                .text = pick.entity,
                .route = pick.containers.empty() ? host::ObjectId{} : pick.containers.back()};
    }
}

}  // namespace kxannotation
