// The add-in interface's handles of drawing objects and the append of an add-in's entity.
#include "tarvo/addin/handle_exports.h"

#include "tarvo/addin/addin_state.h"

#include "kxcomn/data/route/route_texts.h"

#include "host/base/result.h"
#include "host/db/entity.h"
#include "host/db/open.h"

namespace tarvo::addin {
namespace {

// Keeps the text in the interface's buffer, which outlives the call.
const wchar_t* HandOut(std::wstring text)
{
    std::wstring& held = AddinValues().handleText;
    held = std::move(text);
    return held.c_str();
}

}  // namespace

std::wstring HandleTextOf(host::ObjectId id)
{
    const auto object = host::OpenForRead<host::DbObject>(id);
    return object ? object->GetHandle().ToText() : std::wstring();
}

}  // namespace tarvo::addin

const wchar_t* KXAddinGetEHandleName(const host::Entity* entity) noexcept
{
    return host::Guarded(static_cast<const wchar_t*>(L""), [&] {
        return tarvo::addin::HandOut(entity != nullptr ? entity->GetHandle().ToText()
                                                       : std::wstring());
    });
}

const wchar_t* KXAddinGetOHandleName(host::ObjectId id) noexcept
{
    return host::Guarded(static_cast<const wchar_t*>(L""), [&] {
        return tarvo::addin::HandOut(tarvo::addin::HandleTextOf(id));
    });
}

int KXAddinAddEntity(host::Entity* entity, host::ObjectId* id) noexcept
{
    if (entity == nullptr || id == nullptr)
        return -1;
    return host::Guarded(-1, [&] { return RuleComn_addEntity(entity, id); });
}
