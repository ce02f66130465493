// Finding a side note's twin on KXPRIMARY_LAYER.
#include "AddIn/KxAinNoteModify/picking/recover_twin.h"

#include "kxcomn/data/layer_names.h"

#include "host/db/block_record.h"
#include "host/db/entities/text.h"
#include "host/db/entity.h"
#include "host/db/open.h"

#include <cwctype>

namespace kxnotemodify {
namespace {

bool OnRecoverLayer(const host::Entity& entity)
{
    const std::wstring& layer = entity.Layer();
    if (layer.size() != KXPRIMARY_LAYER.size())
        return false;
    for (std::size_t i = 0; i < layer.size(); ++i)
        if (std::towupper(layer[i]) != std::towupper(KXPRIMARY_LAYER[i]))
            return false;
    return true;
}

bool ExactlyEqual(const host::Point3d& a, const host::Point3d& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

}  // namespace

bool HasRecoverLayer(host::ObjectId blockRecord)
{
    const auto record = host::OpenForRead<host::BlockRecord>(blockRecord);
    if (!record)
        return false;
    for (host::ObjectId id : record->EntityIds()) {
        const auto entity = host::OpenForRead<host::Entity>(id);
        if (entity && OnRecoverLayer(*entity))
            return true;
    }
    return false;
}

host::ObjectId FindRecoverTwin(host::ObjectId blockRecord, host::ObjectId note)
{
    host::Point3d position, alignment;
    bool noteIsTwin = false;
    {
        const auto text = host::OpenForRead<host::Text>(note);
        if (!text)
            return {};
        position = text->Position();
        alignment = text->AlignmentPoint();
        noteIsTwin = OnRecoverLayer(*text);
    }
    const auto record = host::OpenForRead<host::BlockRecord>(blockRecord);
    if (!record)
        return {};
    for (host::ObjectId id : record->EntityIds()) {
        if (id == note)
            continue;
        const auto text = host::OpenForRead<host::Text>(id);
        // Exact equality: a twin is written at the note's very point, and a text a hair away is
        // another note. A pick that took the twin itself (it lies on the note) pairs it with
        // the note on the other layer.
        if (text && OnRecoverLayer(*text) != noteIsTwin && ExactlyEqual(text->Position(), position) &&
            ExactlyEqual(text->AlignmentPoint(), alignment))
            return id;
    }
    return {};
}

}  // namespace kxnotemodify
