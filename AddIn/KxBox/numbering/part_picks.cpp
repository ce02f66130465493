/*
 * Sorts parts by the first letters of their names and runs the pick loop that the commands share.
 * A picked entity passes two gates: the link kind from its KX_LINK record, then the caller's
 * filter, which gets the caller's data through an untyped pointer. Whatever fails a gate is passed
 * over silently and the prompt comes again, so the loop ends only with an accepted entity, Enter
 * or Esc.
 */
#include "AddIn/KxBox/numbering/part_picks.h"

#include "AddIn/shared/fields.h"
#include "AddIn/shared/xdata_strings.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_connection_queries.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/redraw.h"
#include "host/editor/sysvars.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"

#include <algorithm>

namespace kxbox {

namespace {

// Enter and a miss both come back as Status::Error; this value of ERRNO tells Enter apart.
constexpr int kEnterErrno = 52;
// Redraw modes used as a pair: what is lit with the first must be unlit with the second.
constexpr int kHighlight = 3, kUnhighlight = 4;

// The kinds of the route-end symbols by the letters after "RB".
int RouteEndKind(const std::wstring& name)
{
    // Guards name[2] below; the bare prefix "RB" gets the same 12 as an unknown letter.
    if (name.size() < 3)
        return 12;
    switch (name[2]) {
        case L'L':
            return 2;
        case L'T':
            return 3;
        case L'C':
            return 4;
        case L'S':
            // The fourth letter decides here: "RBSL" is 5, "RBST" is 6, and "RBS" alone or with
            // another letter is 7.
            if (name.size() > 3 && name[3] == L'L')
                return 5;
            return name.size() > 3 && name[3] == L'T' ? 6 : 7;
        case L'R':
            return 8;
        case L'E':
            return 9;
        case L'4':
            return 10;
        case L'9':
            return 11;
        default:
            return 12;
    }
}

// The link kind field of the entity's KX_LINK record, or nothing without one.
bool LinkKind(host::ObjectId entity, std::wstring& kind)
{
    // Only the first string of the record is used, cut at "|": "0|..." gives the kind "0".
    host::StringList strings;
    if (!kxaddin::ReadXDataStrings(entity, kxcomn::kLinkApp, strings) || strings.empty())
        return false;
    host::StringList fields;
    (void)kxaddin::SplitFields(strings.front(), L"|", fields);
    // A record whose first string yields no field still returns true, with an empty kind, so true
    // alone does not promise a usable kind.
    kind = fields.empty() ? std::wstring() : fields.front();
    return true;
}

void UnhighlightAll(host::ObjectIdList& picked)
{
    for (const host::ObjectId id : picked)
        KxBox_Unhighlight(id);
    picked.clear();
}

}  // namespace

int KxBox_GetPartKind(host::ObjectId entity)
{
    // Zeroed, so it reads as an empty string until the call fills it.
    wchar_t name[260] = {};
    if (KxComn_GetIDByBlockName(entity, name) != 0)
        return -1;
    const std::wstring part(name);
    // rfind with position 0 looks only at the start of the name: "KK-01" matches, "XKK" does not.
    if (part.rfind(L"KK", 0) == 0)
        return 0;
    if (part.rfind(L"RT", 0) == 0)
        return 1;
    if (part.rfind(L"RB", 0) == 0)
        return RouteEndKind(part);
    return -1;
}

int KxBox_IsPit(host::ObjectId entity, const host::Point3d& /*pickPoint*/, void* /*userData*/)
{
    // The name is tested first, so the attribute is read only for kind 0; equipment with an empty
    // SM01 is refused.
    if (KxBox_GetPartKind(entity) != 0)
        return -1;
    return CAttributeData().GetValueAttID(entity, L"SM01").empty() ? -1 : 0;
}

int KxBox_IsRouteOfPit(host::ObjectId entity, const host::Point3d& /*pickPoint*/, void* userData)
{
    // Must really point to an ObjectIdList, as the cast cannot check it. A null pointer or an
    // empty list refuses every entity.
    const auto* pits = static_cast<const host::ObjectIdList*>(userData);
    if (pits == nullptr || pits->empty() || KxBox_GetPartKind(entity) != 1)
        return -1;
    // The pipes at the pit are looked up anew for each candidate, and the candidate must be one of
    // them.
    host::ObjectIdList touching;
    (void)RuleComn_getGroupRootIDs(pits->front(), touching, 1, 1);
    return std::find(touching.begin(), touching.end(), entity) != touching.end() ? 0 : -1;
}

void KxBox_Unhighlight(host::ObjectId entity)
{
    (void)host::Redraw(entity, kUnhighlight);
}

host::Status KxBox_PickParts(const std::wstring& prompt, host::ObjectIdList& picked,
                             const std::vector<int>* kinds, PickFilter filter, void* userData)
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::Post(doc->ViewHandle(), host::msg::kActivate, 1, 0);
    for (;;) {
        const host::Answer<host::Pick> pick = host::PickEntity({.prompt = prompt});
        // Empties the caller's list, including anything it held before the call.
        if (pick.status == host::Status::Cancel) {
            UnhighlightAll(picked);
            return host::Status::Cancel;
        }
        if (pick.status == host::Status::Error) {
            // ERRNO is read straight after the failed pick, before another call can change it.
            if (host::GetVarInt(L"ERRNO") != kEnterErrno)
                continue;  // a miss: ask again
            UnhighlightAll(picked);
            return host::Status::Error;
        }
        if (pick.status != host::Status::Normal)
            continue;
        std::wstring kind;
        if (!LinkKind(pick.value.entity, kind))
            continue;
        // A null filter accepts whatever passed the gate of link kinds.
        const auto judge = [&] {
            return filter != nullptr ? filter(pick.value.entity, pick.value.point, userData) : 0;
        };
        // Starts as a refusal, so an entity whose kind matches neither test below is asked for
        // again without the filter being run.
        int verdict = -1;
        if (kinds != nullptr &&
            std::find(kinds->begin(), kinds->end(), host::WtoI(kind)) != kinds->end())
            verdict = judge();
        // Kind "1" is judged even when kinds is null or does not list it.
        if (kind == L"1")
            verdict = judge();
        if (verdict != 0)
            continue;
        picked.push_back(pick.value.entity);
        (void)host::Redraw(pick.value.entity, kHighlight);
        return host::Status::Normal;
    }
}

}  // namespace kxbox
