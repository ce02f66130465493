// The block and layer audits, fixed names for anonymous part blocks and the reference editor.
#include "tarvo/app/block_audits.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "tarvo/common/routines/pipe_common.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_line.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/expressions.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"
#include "host/ui/status_progress.h"

#include <cmath>
#include <map>
#include <optional>

namespace tarvo {

namespace {

// Audits and renames the block definitions behind program objects in the current drawing. The two
// audits select across the drawing, walk the result under a progress meter, refresh the changed
// references in one go and print the elapsed time; one gives references that share an unsound
// definition their own copies, the other moves the entities inside a definition to the layer of
// its reference. The naming commands and the reference editor switch definitions between anonymous
// names and fixed names. They all judge a reference by the name of its definition, read afresh
// each time, because an earlier step of the same loop may have changed it.
constexpr wchar_t kBlockTestLabel[] = L"ﾌﾞﾛｯｸﾃｽﾄ中…";                                        // 774
constexpr wchar_t kChangedLine[] = L"\n<%s>を<%s>に変更しました。";                          // 775
constexpr wchar_t kUnchangedLine[] = L"\n<%s>を変更することができません。";                  // 776
constexpr wchar_t kBlockTestEnd[] = L"\nブロック監査終了...%d:%d:%d:%d  総数:%d  ｴﾗｰ:%d\n";  // 777
constexpr wchar_t kLayerTestLabel[] = L"画層調整中…";                                        // 778
constexpr wchar_t kLayerTestEnd[] = L"\n画層調整終了...%d:%d:%d:%d\n";                       // 779

constexpr wchar_t kIfcPrefix[] = L"IFC_";
// Compared as a whole string in IsSound, so the asterisk and the punctuation are literal
// characters and not a wildcard pattern.
constexpr wchar_t kIfcPartName[] = L"IFC_:_;_*_3D";
constexpr wchar_t kHiddenLayerPrefix[] = L"_KX_";

// Group 0 limits this filter to block references, which the layer audit and the naming commands
// need. LinkAttrFilter has no such group, so its users must cope with other kinds of object.
host::CodedList ProgramObjectFilter()
{
    return {{0, std::wstring(L"INSERT")},
            {-3, {}},
            {1001, std::wstring(L"KX_LINK")},
            {1001, std::wstring(L"KX_ATTR")}};
}

// The extended-data filter group of the whole-drawing block audit and the reference pick.
host::CodedList LinkAttrFilter()
{
    return {{-3, {}}, {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
}

// A selection that fails or finds nothing comes back as an empty list, so callers can loop over
// the result without a check of their own.
host::ObjectIdList SelectAllMatching(std::wstring_view mode, const host::CodedList& filter)
{
    auto set = host::SelectionSet::Select(mode, &filter);
    return set ? set->Ids() : host::ObjectIdList{};
}

void BringDocumentForward()
{
    if (host::Document* doc = host::DocumentManager::Get().Current())
        (void)host::DocumentManager::Get().Activate(*doc);
}

// The user timer in milliseconds; it runs in days.
double UserTimerMs()
{
    // A day has 24 x 60 x 60 x 1000 = 86400000 milliseconds; a timer value of 0.5 gives 43200000.
    return host::GetVarReal(L"TDUSRTIMER") * 86400000.0;
}

struct Elapsed {
    int hours, minutes, seconds, milliseconds;
};
Elapsed ElapsedSince(double startMs)
{
    // The difference is held at 0 or above, so a timer that went backwards prints zeros and not
    // negative parts. For 3723004 ms the parts are 1 hour, 62 % 60 = 2 minutes, 3723 % 60 = 3
    // seconds and 4 milliseconds.
    const long long ms = std::max(0LL, std::llround(UserTimerMs() - startMs));
    return {static_cast<int>(ms / 3600000), static_cast<int>(ms / 60000 % 60),
            static_cast<int>(ms / 1000 % 60), static_cast<int>(ms % 1000)};
}

// Empty when the object does not open as a block reference or its definition does not open.
// Callers take an empty name as a reason to leave the object alone.
std::wstring AuditedBlockName(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::BlockReference>(reference);
    if (!opened)
        return {};
    auto block = host::OpenForRead<host::BlockRecord>(opened->BlockRecordId());
    return block ? block->Name() : std::wstring();
}

// The library call reports success with 0. A failure gives an empty name, which IsSound can never
// match to a block that has a name, so such a reference counts as unsound.
std::wstring AuditedPartName(host::ObjectId reference)
{
    auto opened = host::OpenForRead<host::Entity>(reference);
    wchar_t name[260] = {};
    if (!opened || KxComn_GetEntityByBlockName(&*opened, name) != 0)
        return {};
    return name;
}

// The display is flushed once after the loop and not per reference, which keeps a long list cheap
// to refresh.
void RefreshReferences(const host::ObjectIdList& references)
{
    for (const host::ObjectId id : references)
        (void)RuleComn_blockRefresh(id);
    if (host::Document* doc = host::DocumentManager::Get().Current()) {
        doc->QueueGraphicsFlush();
        doc->FlushGraphics();
        doc->UpdateDisplay();
    }
}

// Z to 0 and the Y and Z factors to the X factor's size, each keeping its sign.
void FlattenAndEvenScale(host::ObjectId reference)
{
    auto opened = host::OpenForWrite<host::BlockReference>(reference);
    if (!opened)
        return;
    host::Point3d at = opened->Position();
    if (at.z != 0.0) {
        at.z = 0.0;
        (void)opened->SetPosition(at);
    }
    host::Scale3d scale = opened->ScaleFactors();
    // The X factor sets the size and is itself never changed. Factors of 2, -3, 1 become 2, -2, 2:
    // the sign of Y survives, so a mirrored reference stays mirrored. Factors that already agree
    // in size are not written back.
    const double size = std::fabs(scale.sx);
    if (std::fabs(scale.sy) != size || std::fabs(scale.sz) != size) {
        scale.sy = std::copysign(size, scale.sy);
        scale.sz = std::copysign(size, scale.sz);
        (void)opened->SetScaleFactors(scale);
    }
}

// Points the reference to the definition; a reference on a locked layer gets its layer unlocked
// and is tried again.
void PointTo(host::ObjectId reference, host::ObjectId definition)
{
    // The second round is reached only after a locked layer was unlocked, and it gives up if the
    // open fails again. Every other cause of failure returns at once, since a retry would meet the
    // same state. The layer stays unlocked afterwards. Nothing is reported to the caller, which
    // has to look at the reference to learn the outcome.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (auto opened = host::OpenForWrite<host::BlockReference>(reference)) {
            (void)opened->SetBlockRecordId(definition);
            return;
        }
        if (attempt > 0)
            return;
        auto read = host::OpenForRead<host::Entity>(reference);
        if (!read)
            return;
        auto layer = host::OpenForWrite<host::LayerRecord>(read->LayerId());
        if (!layer || !layer->IsLocked())
            return;
        (void)layer->SetLocked(false);
    }
}

// A block whose name starts with IFC_ is sound only with the one fixed part name; any other block
// is sound when its part name repeats the block name exactly, including case.
bool IsSound(const std::wstring& blockName, const std::wstring& partName)
{
    if (blockName.starts_with(kIfcPrefix))
        return partName == kIfcPartName;
    return partName == blockName;
}

// The pick-first set when there is one, else the objects the user selects; filtered either way.
host::ObjectIdList PickFirstOrSelect(const host::CodedList& filter)
{
    // The implied set is tried first and the user is asked only when that selection fails.
    if (auto implied = host::SelectionSet::Select(L"I", &filter))
        return implied->Ids();
    return SelectAllMatching(L"", filter);
}

}  // namespace

std::wstring NextFixedBlockName(host::Database& db)
{
    auto table = host::OpenForWrite<host::BlockTable>(db.BlockTableId());
    if (!table)
        return {};
    // The name is taken from the block table, which is why the table is opened for writing
    // although no record is added here.
    auto name = table->TakeAnonymousName(L"*U");
    if (!name)
        return {};
    // Dropping the two characters of the prefix keeps the number: "*U57" becomes "KX57".
    return L"KX" + name->substr(2);
}

bool RenameBlockDefinition(host::ObjectId definition, const std::wstring& name)
{
    auto block = host::OpenForWrite<host::BlockRecord>(definition);
    return block && host::Succeeded(block->SetName(name));
}

// Splits unsound definitions that several references share. The first unsound reference met with a
// block name keeps the definition, and each later one with that name is pointed to a fresh
// anonymous copy. With three unsound references to one block, the first stays, the other two get a
// copy each, and the changed count is 2 if both succeed. Sound references, those with KX_STEEL
// data and objects without a block name are passed over and counted nowhere.
void BlockTest()
{
    BringDocumentForward();
    const double startMs = UserTimerMs();
    const host::ObjectIdList objects = SelectAllMatching(L"X", LinkAttrFilter());
    if (objects.empty())
        return;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(kBlockTestLabel, 0, static_cast<int>(objects.size()));
    std::map<std::wstring, host::ObjectId> met;  // block name -> its definition
    host::ObjectIdList changed;
    int changedCount = 0;
    int failedCount = 0;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        const host::ObjectId reference = objects[i];
        if (hostutil::HasXData(reference, L"KX_STEEL"))
            continue;
        const std::wstring blockName = AuditedBlockName(reference);
        if (blockName.empty() || IsSound(blockName, AuditedPartName(reference)))
            continue;
        // Flattening and the removal of the two data records happen before the check for a known
        // name, so the reference that keeps the definition is cleaned up as well.
        FlattenAndEvenScale(reference);
        PipeComn_RemoveXData(reference, L"KX_PLANE");
        PipeComn_RemoveXData(reference, L"T_ATT");
        host::ObjectId definition;
        if (auto opened = host::OpenForRead<host::BlockReference>(reference))
            definition = opened->BlockRecordId();
        const auto known = met.find(blockName);
        if (known == met.end()) {
            met.emplace(blockName, definition);
            continue;
        }
        // When the reference could not be read here, the definition remembered from the first one
        // with this block name serves as the source of the copy.
        if (definition.IsNull())
            definition = known->second;
        host::ObjectId copy;
        // 0 means the copy was made. On any other result the reference is left as it was, and the
        // name comparison below counts it as failed.
        if (KxComn_Copy_Block(definition, L"*U", &copy, 0) == 0) {
            // The element strings are written to the new definition explicitly; a source without
            // them leaves the copy as the library made it.
            if (auto element = hostutil::XDataStrings(definition, kKxElementApp))
                (void)hostutil::WriteXDataStrings(copy, kKxElementApp, *element);
            PointTo(reference, copy);
        }
        // PointTo returns nothing, so the name is read again as the test of success: a reference
        // that still shows the old block name was not moved.
        const std::wstring newName = AuditedBlockName(reference);
        if (newName != blockName) {
            host::PrintF(kChangedLine, blockName, newName);
            ++changedCount;
            changed.push_back(reference);
        } else {
            host::PrintF(kUnchangedLine, blockName);
            ++failedCount;
        }
    }
    (void)meter.Restore();
    if (!changed.empty())
        RefreshReferences(changed);
    const Elapsed e = ElapsedSince(startMs);
    host::PrintF(kBlockTestEnd, e.hours, e.minutes, e.seconds, e.milliseconds, changedCount,
                 failedCount);
}

// Unlike the block audit this one does not stop on an empty selection: the meter, the refresh and
// the closing line still run.
void LayerTest()
{
    BringDocumentForward();
    const double startMs = UserTimerMs();
    const host::ObjectIdList objects = SelectAllMatching(L"X", ProgramObjectFilter());
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(kLayerTestLabel, 0, static_cast<int>(objects.size()));
    host::ObjectIdList listed;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        (void)meter.SetPosition(static_cast<int>(i));
        std::wstring layer;
        host::ObjectId definition;
        if (auto opened = host::OpenForRead<host::BlockReference>(objects[i])) {
            layer = opened->Layer();
            definition = opened->BlockRecordId();
        } else {
            continue;
        }
        // The member ids are gathered first and the definition is closed again before its entities
        // are opened for writing.
        host::ObjectIdList members;
        if (auto block = host::OpenForRead<host::BlockRecord>(definition))
            members = block->EntityIds();
        bool any = false;
        for (const host::ObjectId member : members) {
            auto entity = host::OpenForWrite<host::Entity>(member);
            // Members on a layer starting with _KX_ keep it, and those already on the reference's
            // layer are not written. The prefix test minds case, the layer comparison does not.
            if (!entity || entity->Layer().starts_with(kHiddenLayerPrefix) ||
                host::EqualCaseless(entity->Layer(), layer))
                continue;
            if (host::Succeeded(entity->SetLayer(layer)))
                any = true;
        }
        // Only references whose definition really changed are refreshed. The members belong to the
        // definition, so the new layer applies to every reference that shares it.
        if (any)
            listed.push_back(objects[i]);
    }
    RefreshReferences(listed);
    (void)meter.Restore();
    const Elapsed e = ElapsedSince(startMs);
    host::PrintF(kLayerTestEnd, e.hours, e.minutes, e.seconds, e.milliseconds);
}

void NameAnonymousBlocks()
{
    for (const host::ObjectId reference : PickFirstOrSelect(ProgramObjectFilter())) {
        // The name is looked up per reference, so when two selected references share a definition
        // the second finds it already renamed and no further number is taken.
        if (!AuditedBlockName(reference).starts_with(L"*"))
            continue;
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        if (!opened)
            continue;
        const host::ObjectId definition = opened->BlockRecordId();
        host::Database* db = opened->GetDatabase();
        // Releases the reference before its definition is renamed; the id and the database pointer
        // needed below were copied out first.
        opened = {};
        if (db == nullptr)
            continue;
        const std::wstring name = NextFixedBlockName(*db);
        if (!name.empty())
            (void)RenameBlockDefinition(definition, name);
    }
}

void MakeNamedBlocksAnonymous()
{
    for (const host::ObjectId reference : PickFirstOrSelect(ProgramObjectFilter())) {
        const std::wstring name = AuditedBlockName(reference);
        // A definition that an earlier reference in the list already made anonymous now starts
        // with an asterisk and is not renamed again.
        if (name.empty() || name.starts_with(L"*"))
            continue;
        if (auto opened = host::OpenForRead<host::BlockReference>(reference)) {
            const host::ObjectId definition = opened->BlockRecordId();
            opened = {};
            (void)RenameBlockDefinition(definition, L"*U");
        }
    }
}

// Asks for one object, gives its anonymous definition a fixed name and hands the reference to the
// host's REFEDIT command. A reference whose definition already has a fixed name ends the command
// without an edit. The definition keeps the new name afterwards; nothing here turns it back.
void RefEdit()
{
    host::ObjectId reference;
    const host::CodedList filter = LinkAttrFilter();
    for (;;) {
        auto set = host::SelectionSet::Select(L":S", &filter);
        if (set) {
            const host::ObjectIdList ids = set->Ids();
            if (ids.size() == 1) {
                reference = ids.front();
                break;
            }
            // A pick that yields anything but exactly one object is asked for again. A missed pick
            // also loops, and only a cancel leaves the command.
            continue;
        }
        if (set.status() == host::Status::Cancel)
            return;
    }
    if (!AuditedBlockName(reference).starts_with(L"*"))
        return;
    host::ObjectId definition;
    host::Database* db = nullptr;
    if (auto opened = host::OpenForRead<host::BlockReference>(reference)) {
        definition = opened->BlockRecordId();
        db = opened->GetDatabase();
    }
    if (db == nullptr)
        return;
    const std::wstring name = NextFixedBlockName(*db);
    // The rename has to succeed before REFEDIT is queued, so the editor meets the definition under
    // its fixed name.
    if (name.empty() || !RenameBlockDefinition(definition, name))
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr)
        return;
    // The pick-first set carries the reference over to the queued command, which receives no other
    // argument.
    doc->SetPickFirst({reference});
    (void)host::QueueCommandTokens({L"REFEDIT"});
}

}  // namespace tarvo
