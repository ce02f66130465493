// Text heights, the linetype scale of a wiring, floor and type attributes, route symbols erased
// from route pieces, and the data of objects shown.
#include "tarvo/app/text_edits.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/route/wire_routes.h"
#include "kxcomn/data/settings.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/hide/hidden_line_calls.h"
#include "tarvo/app/records/split_at_char.h"
#include "tarvo/common/resources.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/rework/part_size_text.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/geom/angles.h"
#include "host/geom/extents.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"

#include <cmath>
#include <set>

namespace tarvo {

namespace {

constexpr wchar_t kFactorPrompt[] = L"最大率を入力：";  // 987
constexpr wchar_t kWholeDrawingQuestion[] =
    L"図面全体のKorvex要素の文字高さを変更します。\nよろしいですか？";        // 988
constexpr wchar_t kLinetypeScalePrompt[] = L"線種尺度:";                      // 808
constexpr wchar_t kFloorPrompt[] = L"\n階:";                                  // 1674
constexpr wchar_t kErasePrompt[] = L"\n削除したい経路記号または注記を選択:";  // 1675
constexpr wchar_t kTypeNumberPrompt[] = L"\nﾀｲﾌﾟ番号:";                       // 1676
constexpr wchar_t kSymbolLayerName[] = L"_KX_経路記号";                      // 127

constexpr wchar_t kConfigFile[] = L"KxConfig.ini";
constexpr wchar_t kConfigSection[] = L"KX_CHANGE_ALLTEXTHEIGHT";
constexpr wchar_t kLeaderApp[] = L"KX_ANNO_LEADER";
constexpr wchar_t kAttrApp[] = L"KX_ATTR";
constexpr int kRoutePieceKind = 1;

// In DXF group codes 0 is the entity type, -3 opens the extended data and 1001 names an
// application. The filter thus asks for block references and names KX_LINK and KX_ATTR as their
// data.
host::CodedList EditablePartFilter()
{
    return {{0, std::wstring(L"INSERT")},
            {-3, {}},
            {1001, std::wstring(L"KX_LINK")},
            {1001, std::wstring(L"KX_ATTR")}};
}

// The pick-first set when there is one, else the objects the user selects; filtered either way.
host::ObjectIdList PickFirstOrAsk(const host::CodedList* filter)
{
    // A pick-first set is taken as it is, and the prompt comes only when there is none. If the
    // prompt gives no set either, the list is empty and the callers' loops do nothing.
    if (auto implied = host::SelectionSet::Select(L"I", filter))
        return implied->Ids();
    auto set = host::SelectionSet::Select(L"", filter);
    return set ? set->Ids() : host::ObjectIdList{};
}

// Serves the comma lists under APP and LAYER. An empty piece would do no harm: ChangeAllTextHeight
// skips empty application names, and TextLayerMatches refuses an empty pattern.
host::StringList SplitSettingList(const std::wstring& text)
{
    host::StringList pieces;
    SplitAtChar(text.c_str(), pieces, L',');
    return pieces;
}

// The factor applies to the present height, so repeated calls compound: 2.5 with factor 2 becomes
// 5, and a second call makes it 10. False means either that the entity is no text or that the host
// refused the new height.
bool MultiplyTextHeight(host::Entity& entity, double factor)
{
    if (auto* text = host::Cast<host::Text>(&entity))
        return host::Succeeded(text->SetHeight(text->Height() * factor));
    if (auto* mtext = host::Cast<host::MText>(&entity))
        return host::Succeeded(mtext->SetTextHeight(mtext->TextHeight() * factor));
    return false;
}

bool IsTextEntity(const host::Entity& entity)
{
    return host::Cast<host::Text>(&entity) != nullptr ||
           host::Cast<host::MText>(&entity) != nullptr;
}

// Scales each single-line and multi-line text directly in the definition, whatever its layer or
// data. Block references nested in it are not followed. The change shows in every reference to the
// definition, so the caller must pass each definition only once.
void ScaleDefinitionTexts(host::ObjectId definition, double factor)
{
    host::ObjectIdList members;
    // The ids are copied out and the block record is closed at the end of this statement, before
    // the members are opened for writing.
    if (auto block = host::OpenForRead<host::BlockRecord>(definition))
        members = block->EntityIds();
    for (const host::ObjectId member : members)
        if (auto entity = host::OpenForWrite<host::Entity>(member))
            (void)MultiplyTextHeight(*entity, factor);
}

void FlushWiringGraphics()
{
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->QueueGraphicsFlush();
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

// An empty optional means the prompt ended with a status other than Normal. Callers test the
// optional and not the text's length, so an empty word that came with Normal counts as an answer.
std::optional<std::wstring> AskWord(const wchar_t* prompt)
{
    host::PromptOptions options;
    options.prompt = prompt;
    const auto answer = host::PromptString(options);
    if (answer.status != host::Status::Normal)
        return std::nullopt;
    return answer.value;
}

// The object's KX_ATTR records with attribute id set to value: an existing record gets the value,
// else the record is appended. Written back.
void PutAttribute(host::ObjectId id, const std::wstring& attributeId, const std::wstring& value,
                  const std::wstring& newRecord)
{
    // An object without KX_ATTR records starts from an empty list, so the new record becomes its
    // first one.
    host::StringList records = hostutil::XDataStrings(id, kAttrApp).value_or(host::StringList{});
    CAttributeData data;
    std::wstring found;
    // A record begins with its id and a bar, as in "SI02|2F|6|1|99|1|1|", hence the bar in the
    // search key. A non-zero result is taken as "no such record" and leads to the append.
    if (data.GetAtAtt(&records, attributeId + L"|", found) != 0)
        records.push_back(newRecord);
    else
        (void)data.SetAtAtt(&records, attributeId + L"|", value);
    (void)hostutil::WriteXDataStrings(id, kAttrApp, records);
}

std::wstring AttributeValueOf(host::ObjectId id, const wchar_t* attributeId)
{
    return CAttributeData().GetValueAttID(id, attributeId);
}

// The nested pick's filter: an entity on the route-symbol layer, or a single-line text on a
// layer beginning "_KX_".
bool IsErasable(host::ObjectId id, bool& onSymbolLayer)
{
    // An entity that cannot be opened is refused and leaves onSymbolLayer untouched, so the caller
    // has to set it to false beforehand.
    auto entity = host::OpenForRead<host::Entity>(id);
    if (!entity)
        return false;
    onSymbolLayer = host::EqualCaseless(entity->Layer(), kSymbolLayerName);
    // Layer names compare without case, as the host's layer table does.
    const std::wstring& layer = entity->Layer();
    // On the symbol layer an entity of any type passes. Elsewhere only single-line text does: one
    // on "_kx_note" is accepted, while a line or a multi-line text there is not.
    return onSymbolLayer || (host::Cast<host::Text>(&*entity) != nullptr && layer.size() >= 4 &&
                             host::EqualCaseless(layer.substr(0, 4), L"_KX_"));
}

// One accepted pick, kept until the picking is over. The holder is the block reference that is
// refreshed and whose lines are closed; xform carries a point from the picked entity's own
// coordinates out to the drawing.
struct ErasePick {
    host::ObjectId entity;
    host::ObjectId holder;
    host::Matrix3d xform;
    bool onSymbolLayer = false;
};

std::vector<ErasePick> PickErasable()
{
    std::vector<ErasePick> picks;
    host::PromptOptions options;
    options.prompt = kErasePrompt;
    // Only a status other than Normal ends the loop, and what was gathered until then is still
    // returned. Nothing is erased while the user is picking.
    for (;;) {
        const auto answer = host::PickNested(options);
        if (answer.status != host::Status::Normal)
            return picks;
        const host::NestedPick& pick = answer.value;
        bool onSymbolLayer = false;
        // A pick outside any block has no container, and front() below needs one. Such a pick,
        // like one that is not erasable, is passed over and the prompt comes again.
        if (pick.containers.empty() || !IsErasable(pick.entity, onSymbolLayer))
            continue;
        picks.push_back({pick.entity, pick.containers.front(), pick.xform, onSymbolLayer});
    }
}

// Breaks the piece's hidden lines across the place the symbol held, so that the gap closes.
void CloseSymbolGap(const ErasePick& pick, const host::Point3d& centre)
{
    host::Point3d start;
    host::Point3d end;
    // Without the piece's two end points there is no direction to cut across, so the lines stay as
    // they are.
    if (RuleComn_rootPoint(pick.holder, start, end, false) != 0)
        return;
    // The cutting line stands square to the piece and reaches 1000 to each side of the centre. For
    // a piece from (0,0) to (3000,0) and the centre (1500,0), along is (0,1000,0) and the cut runs
    // from (1500,1000) to (1500,-1000).
    const double angle = std::atan2(end.y - start.y, end.x - start.x) + host::DegToRad(90.0);
    const host::Vector3d along(std::cos(angle) * 1000.0, std::sin(angle) * 1000.0, 0.0);
    // The scope object lives to the end of the function, so it is in force during the break call
    // below. It must stay a named variable declared before that call.
    const tarvo::RemovingRouteSymbolScope removing;
    (void)KxceComn_BreakByLine(pick.holder, centre + along, centre - along, {}, {}, 3, 1);
}

// The bend radius of a wiring part: its definition's first arc times the reference's X scale,
// rounded to a whole number; empty when there is no arc or the radius or scale is 0. False when
// the part or its definition cannot be read.
}  // namespace

bool TextLayerMatches(const std::wstring& layer, const std::wstring& pattern)
{
    if (pattern.empty())
        return false;
    if (pattern == L"*")
        return true;
    // Only a star at the end is a wildcard. In "A*B" the star is compared as an ordinary
    // character.
    if (!pattern.ends_with(L"*"))
        return host::EqualCaseless(layer, pattern);
    // "_KX_*" gives the stem "_KX_", which "_kx_note" begins with and "KX_note" does not.
    const std::wstring stem = pattern.substr(0, pattern.size() - 1);
    return host::StartsWithCaseless(layer, stem);
}

// Changes texts in two ways: those inside the definitions of parts with KX_ATTR data, and loose
// texts chosen by application or layer. All questions come before the first change, so leaving at
// any of them keeps the drawing as it was.
void ChangeAllTextHeight()
{
    host::StringList apps =
        SplitSettingList(KxComn_readConfig(kConfigFile, kConfigSection, L"APP"));
    // The leader application is added whatever the setting holds, so leader texts are scaled even
    // when APP is empty.
    apps.push_back(kLeaderApp);
    const host::StringList patterns =
        SplitSettingList(KxComn_readConfig(kConfigFile, kConfigSection, L"LAYER"));

    host::ObjectIdList objects;
    bool wholeDrawing = false;
    if (auto implied = host::SelectionSet::Select(L"I"))
        objects = implied->Ids();
    else if (auto all = host::SelectionSet::Select(L"A")) {
        objects = all->Ids();
        // Remembered because only this fallback to all objects brings up the confirmation below; a
        // pick-first set is scaled without it.
        wholeDrawing = true;
    }
    host::PromptOptions options;
    options.prompt = kFactorPrompt;
    const auto factor = host::PromptReal(options);
    if (factor.status != host::Status::Normal)
        return;
    if (wholeDrawing && host::ShowMessageBox({}, kWholeDrawingQuestion, LoadText(res::kCaption),
                                             host::MessageBoxButtons::YesNo) != host::kIdYes)
        return;

    std::set<host::ObjectId> scaledDefinitions;  // each definition once, however many references
    for (const host::ObjectId id : objects) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity)
            continue;
        if (const auto* reference = host::Cast<host::BlockReference>(&*entity)) {
            if (!hostutil::HasXData(*entity, kAttrApp))
                continue;
            // The definition's id is read before the entity is closed in the next line, since
            // reference points into that open entity. The closing has to come before the
            // definition's texts are scaled and the reference is refreshed.
            const host::ObjectId definition = reference->BlockRecordId();
            entity = {};
            // insert reports true only the first time. With three references to one definition,
            // factor 2 takes a 2.5 text to 5 once and not to 20; each of the three references is
            // still refreshed.
            if (scaledDefinitions.insert(definition).second)
                ScaleDefinitionTexts(definition, factor.value);
            (void)RuleComn_blockRefresh(id);
            continue;
        }
        if (!IsTextEntity(*entity))
            continue;
        // For a loose text a single match is enough, either the data of one listed application or
        // one layer pattern.
        bool matches = false;
        for (const std::wstring& app : apps)
            matches = matches || (!app.empty() && hostutil::HasXData(*entity, app));
        for (const std::wstring& pattern : patterns)
            matches = matches || TextLayerMatches(entity->Layer(), pattern);
        if (matches)
            (void)MultiplyTextHeight(*entity, factor.value);
    }
    PipeComn_UpdateDisplay();
}

// Only the first selected object matters: the pieces to change are those KxComn_GetWireRoots
// returns for it. The scale is set both on the piece and inside its definition.
void LineScale()
{
    const host::CodedList filter = EditablePartFilter();
    const host::ObjectIdList objects = PickFirstOrAsk(&filter);
    if (objects.empty())
        return;
    host::PromptOptions options;
    options.prompt = kLinetypeScalePrompt;
    const auto scale = host::PromptReal(options);
    if (scale.status != host::Status::Normal)
        return;
    host::ObjectIdList pieces;
    (void)KxComn_GetWireRoots(objects.front(), pieces, 0);
    for (const host::ObjectId id : pieces) {
        auto piece = host::OpenForWrite<host::BlockReference>(id);
        if (!piece)
            continue;
        (void)piece->SetLinetypeScale(scale.value);
        // Copied because the layer is still needed while the members are compared: only those on
        // the piece's own layer get the scale, and members on other layers keep theirs.
        const std::wstring layer = piece->Layer();
        host::ObjectIdList members;
        if (auto block = host::OpenForRead<host::BlockRecord>(piece->BlockRecordId()))
            members = block->EntityIds();
        for (const host::ObjectId member : members)
            if (auto entity = host::OpenForWrite<host::Entity>(member);
                entity && host::EqualCaseless(entity->Layer(), layer))
                (void)entity->SetLinetypeScale(scale.value);
        // Closes the piece before it is refreshed by its id.
        piece = {};
        (void)RuleComn_blockRefresh(id);
    }
    FlushWiringGraphics();
}

// The word is asked for before the objects, so a cancelled prompt ends the command without a
// selection. The answer is put in capitals: "2f" is stored as "SI02|2F|6|1|99|1|1|".
void Floor()
{
    const auto text = AskWord(kFloorPrompt);
    if (!text)
        return;
    const std::wstring floor = host::ToUpperAscii(*text);
    const host::CodedList filter = EditablePartFilter();
    for (const host::ObjectId id : PickFirstOrAsk(&filter))
        PutAttribute(id, L"SI02", floor, host::Format(L"SI02|%s|6|1|99|1|1|", floor));
}

void TypeCode()
{
    const host::CodedList filter = EditablePartFilter();
    for (const host::ObjectId id : PickFirstOrAsk(&filter)) {
        const std::wstring value = AttributeValueOf(id, L"CTYP");
        // An existing value is only printed and never changed. An object without one gets the
        // record with FF, so a second run on it prints CTYP=[FF].
        if (!value.empty()) {
            host::PrintF(L"\nCTYP=[%s]", value);
            continue;
        }
        host::StringList records =
            hostutil::XDataStrings(id, kAttrApp).value_or(host::StringList{});
        records.push_back(L"CTYP|FF|9|1|9|1|");
        (void)hostutil::WriteXDataStrings(id, kAttrApp, records);
    }
}

// Unlike TypeCode, this overwrites a value that is already there. The objects are chosen first and
// then one number is asked for all of them; if that prompt is cancelled, nothing is written.
void TypeNumber()
{
    const host::CodedList filter = EditablePartFilter();
    const host::ObjectIdList objects = PickFirstOrAsk(&filter);
    const auto text = AskWord(kTypeNumberPrompt);
    if (!text)
        return;
    CAttributeData data;
    for (const host::ObjectId id : objects) {
        host::StringList records =
            hostutil::XDataStrings(id, kAttrApp).value_or(host::StringList{});
        // The value is looked up on the object itself, which still agrees with records because
        // nothing has been written yet. The answer 12 is appended as "FGTP|12|9|1|9|1|" when no
        // value is found.
        if (AttributeValueOf(id, L"FGTP").empty())
            records.push_back(host::Format(L"FGTP|%s|9|1|9|1|", *text));
        else
            (void)data.SetAtAtt(&records, L"FGTP|", *text);
        (void)hostutil::WriteXDataStrings(id, kAttrApp, records);
    }
}

// Works in three passes: all picks are gathered, the entities are erased and their gaps closed,
// and then the touched block references are refreshed.
void BlockInErase()
{
    const std::vector<ErasePick> picks = PickErasable();
    std::set<host::ObjectId> holders;
    for (const ErasePick& pick : picks) {
        // Noted before the kind is checked, so a holder of another kind is refreshed too, although
        // nothing is erased from it. The set keeps each holder once, so three symbols taken from
        // one piece cost one refresh.
        holders.insert(pick.holder);
        if (PipeComn_PgetPartsType(pick.holder) != kRoutePieceKind)
            continue;
        host::Point3d centre;
        {
            // The inner block closes the entity before CloseSymbolGap works on the piece that
            // holds it.
            auto entity = host::OpenForWrite<host::Entity>(pick.entity);
            if (!entity)
                continue;
            // The centre is taken before the erasing because the gap is closed around it
            // afterwards. Corners (100,0,0) and (300,40,0) give (200,20,0).
            if (auto extents = entity->GeomExtents()) {
                const host::Point3d& lo = extents->Min();
                const host::Point3d& hi = extents->Max();
                centre = host::Point3d((lo.x + hi.x) / 2, (lo.y + hi.y) / 2, (lo.z + hi.z) / 2);
            }
            (void)entity->Erase();
        }
        if (pick.onSymbolLayer) {
            // The extents are in the coordinates of the definition, while the cut is made in the
            // drawing, so the centre is carried over first.
            centre.TransformBy(pick.xform);
            CloseSymbolGap(pick, centre);
        }
    }
    for (const host::ObjectId holder : holders)
        (void)RuleComn_blockRefresh(holder);
    PipeComn_UpdateDisplay();
    if (host::Document* doc = host::DocumentManager::Get().Current())
        doc->UpdateDisplay();
}

void EntityKind()
{
    // No filter is given, so entities of any type can be chosen and each one prints at least the
    // last line.
    for (const host::ObjectId id : PickFirstOrAsk(nullptr)) {
        if (host::StringList prog; ReadProgPartsRecord(id, prog) == 0) {
            host::Print(L"\n++++++++ﾌﾟﾛｸﾞﾗﾑ継手+++++++++");
            for (const std::wstring& entry : prog)
                host::Print(L"\n" + entry);
            host::Print(L"\n++++++++++++++++++++++++++++");
        }
        // Stays empty for anything but a block reference whose name could be read; a blank line is
        // printed then.
        std::wstring partName;
        if (auto entity = host::OpenForRead<host::Entity>(id)) {
            wchar_t name[260] = {};
            if (host::Cast<host::BlockReference>(&*entity) != nullptr &&
                KxComn_GetEntityByBlockName(&*entity, name) == 0)
                partName = name;
        }
        host::PrintF(L"\n%s", partName);
    }
}

void AttDisplay()
{
    // The document is made active first so that the expression sent next runs there. It asks for
    // one entity and lists its data, with "*" asking for the extended data of all applications.
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::DocumentManager::Get().Activate(*doc);
    (void)ApiComn_sendCommand(L"(entget (car(entsel))(list \"*\"))", false, false, true);
}

}  // namespace tarvo

