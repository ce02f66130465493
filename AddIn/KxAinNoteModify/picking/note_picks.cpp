/*
 * Prompts for a note text or an equipment and repeats the prompt until a pick is accepted or the
 * user ends it. Both pick functions run the same loop: EndOfPick decides whether the answer ends
 * the operation, then CheckEntityLayer tests the layer of the picked entity. A rejected pick
 * simply goes round again. The output argument is written only just before Normal is returned, so
 * after Error or Cancel it still holds the caller's old value.
 */
#include "AddIn/KxAinNoteModify/picking/note_picks.h"

#include "kxcomn/data/layer_lock.h"

#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"
#include "host/ui/dialogs.h"

#include <cstdio>

namespace kxnotemodify {

namespace {

constexpr int kEnterErrno = 52;

void ShowLockedLayer(const std::wstring& layer)
{
    wchar_t text[512];
    (void)std::swprintf(text, std::size(text), L"画層 %ls がﾛｯｸされています、確認してください。",
                        layer.c_str());
    (void)host::ShowMessageBox({}, text, L"傍記編集", host::MessageBoxButtons::Ok,
                               host::MessageBoxIcon::Error);
}

// Normal, or the status a pick ends with: Error for Enter on nothing, Cancel otherwise.
template <class Pick>
std::optional<host::Status> EndOfPick(const host::Answer<Pick>& answer)
{
    if (answer.status == host::Status::Normal)
        return std::nullopt;
    // Enter and a pick on empty space both arrive as Error and only ERRNO tells them apart, so it
    // is read before anything else runs. A miss gives nullopt, as an accepted pick does, which is
    // why callers must test the status again.
    if (answer.status == host::Status::Error)
        return host::GetVarInt(L"ERRNO") == kEnterErrno ? std::optional(host::Status::Error)
                                                        : std::nullopt;
    return host::Status::Cancel;
}

}  // namespace

int CheckEntityLayer(host::ObjectId entity)
{
    // The inner block closes the entity before the layer test runs; only the layer id is carried
    // out of it.
    host::ObjectId layer;
    {
        auto opened = host::OpenForRead<host::Entity>(entity);
        if (!opened)
            return -1;
        layer = opened->LayerId();
    }
    return kxcomn::TestLayerUnlocked(layer, &ShowLockedLayer);
}

host::Status PickNoteText(PickedNote& picked)
{
    const host::PromptOptions options{.prompt = L"\n傍記文字を選択"};
    for (;;) {
        const host::Answer<host::NestedPick> answer = host::PickNested(options);
        if (const auto end = EndOfPick(answer))
            return *end;
        if (answer.status != host::Status::Normal || answer.value.containers.empty())
            continue;  // a miss, or a text outside any block
        const bool isText = static_cast<bool>(host::OpenForRead<host::Text>(answer.value.entity));
        if (!isText || CheckEntityLayer(answer.value.entity) != 0)
            continue;
        picked = {answer.value.entity, answer.value.containers.back(), answer.value.point};
        return host::Status::Normal;
    }
}

host::Status PickEquipment(host::ObjectId& equipment)
{
    const host::PromptOptions options{.prompt = L"\n要素を選択:"};
    for (;;) {
        const host::Answer<host::Pick> answer = host::PickEntity(options);
        if (const auto end = EndOfPick(answer))
            return *end;
        // The status is tested first, so the entity of a missed pick never reaches the layer
        // check.
        if (answer.status != host::Status::Normal || CheckEntityLayer(answer.value.entity) != 0)
            continue;
        equipment = answer.value.entity;
        return host::Status::Normal;
    }
}

}  // namespace kxnotemodify
