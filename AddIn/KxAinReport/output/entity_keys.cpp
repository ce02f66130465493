/*
 * Decides which drawing entities make a code line and turns an accepted one into look-up keys.
 * ReadCodeEntity wraps the entity in callbacks that fetch attributes when called, AcceptedCodeKind
 * filters it and works out a kind and a route-piece flag, and CodeKeys needs both results to
 * choose its branch. The checks and the key building see the entity only through CodeEntity, so
 * they can run on values that come from elsewhere than a drawing.
 */
#include "AddIn/KxAinReport/output/entity_keys.h"

#include "AddIn/KxAinReport/output/code_tables.h"
#include "AddIn/KxAinReport/output/duct_key.h"
#include "AddIn/KxAinReport/takeoff/element_id.h"
#include "AddIn/KxAinReport/takeoff/item_fill.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/route/link_kinds.h"
#include "hostutil/xdata.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

namespace kxreport {

namespace entity_keys_local {

// "RBSL20" and "RBST" are joints; "RBS" alone and "RBSX" are not.
bool IsJointName(const std::wstring& name)
{
    return name.starts_with(L"RBS") && name.size() > 3 && (name[3] == L'L' || name[3] == L'T');
}

bool IsSectionCopy(const std::wstring& name)
{
    // The last dash counts: in "ABSEC-2" it stands at 5 and the three characters before it are
    // "SEC". The dash >= 3 test keeps the unsigned subtraction from wrapping.
    const std::size_t dash = name.rfind(L'-');
    return dash != std::wstring::npos && dash >= 3 && name.compare(dash - 3, 3, L"SEC") == 0;
}

// A number text that is not zero.
bool IsNonZeroNumber(const std::wstring& text)
{
    const std::wstring trimmed = host::Trim(text);
    return !trimmed.empty() && host::WtoF(trimmed) != 0;
}

bool HasRecord(host::ObjectId entity, const wchar_t* application)
{
    return ApiComn_extractAttributesArrayID(entity, application, nullptr, false) == 0;
}

}  // namespace entity_keys_local

int AcceptedCodeKind(const CodeEntity& entity, int externalDrawing, const CodeRules& rules,
                     bool& routePiece)
{
    using namespace entity_keys_local;
    // Cleared first, so the early rejections below leave the flag false.
    routePiece = false;
    if (externalDrawing < 0 || !entity.hasLink || !entity.hasAttributes || entity.hasReport)
        return -1;
    if (rules.morvan && entity.value(L"PROG") == L"1")
        return -1;
    const std::wstring& name = entity.elementName;
    if (name.empty() || name.starts_with(L"KUKAKU") || IsSectionCopy(name))
        return -1;
    if (name.starts_with(L"RB")) {
        // Without the joint count, joint names drop out, other "RBS" names pass, and any other
        // "RB" name needs both a non-zero SMFG and the valve switch.
        if (rules.joints == 0) {
            if (IsJointName(name))
                return -1;
            if (!name.starts_with(L"RBS") &&
                !(IsNonZeroNumber(entity.value(L"SMFG")) && rules.valves != 0))
                return -1;
        } else if ((entity.routeKind == 1 && entity.value(L"$P02") == L"2") ||
                   entity.routeKind == 3) {
            return -1;
        }
    }
    int kind = entity.routeKind;
    bool wiringPart = false;
    // A part with a non-zero ETAT other than 3 counts as wiring: "1" turns kind 0 into 3, while
    // "3" or a blank leaves it 0.
    if (kind == 0) {
        const std::wstring etat = host::Trim(entity.value(L"ETAT"));
        if (IsNonZeroNumber(etat) && host::WtoI(etat) != 3) {
            kind = 3;
            wiringPart = true;
        }
    }
    // Tested after the ETAT step, so a part turned into wiring is refused under division 0 and
    // taken under division 1. A route kind that was never read stays -1 and ends as a rejection
    // either way.
    if (rules.materialDivision == 0 && kind != 0)
        return -1;
    if (rules.materialDivision == 1 && kind == 0)
        return -1;
    routePiece = name.starts_with(L"RT") ||
                 (name.starts_with(L"RBS") && !IsJointName(name) && name.size() > 3) ||
                 wiringPart;
    return kind;
}

std::vector<std::wstring> CodeKeys(const CodeEntity& entity, int kind, bool routePiece,
                                   const TakeOffItem& item, const TableRows& pipingCodes,
                                   const TableRows& wiringCodes, int& conduitClass)
{
    std::vector<std::wstring> keys;
    if (kind == 1 && routePiece) {
        std::wstring code;
        // A failed look-up still yields one key, the placeholder, so the piece is not lost.
        keys.push_back(PipingCodeFor(pipingCodes, entity.value(L"S040"), code) == 0 ? code
                                                                                    : kNoCodeKey);
        return keys;
    }
    if (kind == 2 && routePiece) {
        std::wstring key;
        keys.push_back(entity.ductKey && entity.ductKey(key) == 0 ? key : kNoCodeKey);
        return keys;
    }
    if (kind == 3) {
        // Unlike pipes and ducts, wiring without a code gives an empty list. Only the first code
        // is used; of "A,B" a normal bend takes "B" and other items "A".
        std::vector<std::wstring> codes;
        if (WiringCodeFor(wiringCodes, item.attributeTexts[0], item.attributeTexts[1], codes,
                          conduitClass) != 0 || codes.empty())
            return keys;
        const std::wstring& code = codes.front();
        const std::size_t comma = code.find(L',');
        if (comma == std::wstring::npos)
            keys.push_back(code);
        else
            keys.push_back(item.normalBend != 0 ? code.substr(comma + 1) : code.substr(0, comma));
        return keys;
    }
    // Reached by parts and by pipe or duct entities that are not route pieces. The first key is
    // always present, as a placeholder if need be, while empty SNE1 to SNE3 are skipped.
    const std::wstring net = host::Trim(entity.value(L"SNET"));
    keys.push_back(IsEmptyKey(net) ? std::wstring(kNoCodeKey) : net);
    for (const wchar_t* id : {L"SNE1", L"SNE2", L"SNE3"}) {
        const std::wstring name = host::Trim(entity.value(id));
        if (!IsEmptyKey(name))
            keys.push_back(name);
    }
    return keys;
}

CodeEntity ReadCodeEntity(host::ObjectId id)
{
    using namespace entity_keys_local;
    CodeEntity entity;
    // The callbacks hold the ID by value, so they stay usable after this function returns.
    entity.value = [id](const std::wstring& attribute) {
        return CAttributeData().GetValueAttID(id, attribute);
    };
    entity.type = [id](const std::wstring& attribute) { return GetAttributeType(id, attribute); };
    entity.ductKey = [id](std::wstring& key) { return DuctKeyOf(id, key); };
    entity.elementName = ElementIdOf(id);
    entity.hasLink = HasRecord(id, L"KX_LINK");
    entity.hasAttributes = HasRecord(id, L"KX_ATTR");
    entity.hasReport = HasRecord(id, L"KX_REPORT");
    // Read into a local, so a failed call leaves routeKind at -1.
    int kind = -1;
    if (RootComn_GetBlockRootKind(id, kind) == 0)
        entity.routeKind = kind;
    return entity;
}

}  // namespace kxreport
