// Part blocks of the working drawing from a loaded part drawing.
#include "hostutil/entities_core.h"
#include "kxcomn/data/dxf/part_drawing.h"
#include "kxcomn/data/dxf/detail/part_entities.h"
#include "kxcomn/data/data_warnings.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/settings.h"

#include "host/base/paths.h"
#include "host/base/result.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/color.h"
#include "host/db/database.h"
#include "host/db/entities/point_entity.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"

namespace {

// Turns a loaded part drawing into a named block of the working database and later reworks that
// block's entities. MakeBlock and MakeBlockDxf both run MakeBlockFrom, which reports load trouble,
// finds or adds the block and passes it to one of four fill routines, picked by the entry used and
// the kind of source. PropertiesUpdate erases or relayers a block's entities by their code layer
// and can hand out clones, while CopyBlock appends a list of entities to a block.
constexpr int kBlockTableNotOpen = 368;

bool IsAnyOf(std::wstring_view layer, std::initializer_list<std::wstring_view> names)
{
    for (const auto name : names) {
        if (host::EqualCaseless(layer, name))
            return true;
    }
    return false;
}

// The file name's extension without its dot; a dot in a folder's name is not one.
std::wstring Extension(const std::wstring& path)
{
    const std::wstring extension = host::SplitPath(path).extension;
    return extension.empty() ? std::wstring() : extension.substr(1);
}

}  // namespace

// Writes id only on success. False covers a missing database and a table that does not open as
// well as an unknown name, so MakeBlockFrom opens the table again and checks it before adding.
bool CAcadDxf::getBlockTableRecord(const std::wstring& name, host::ObjectId& id)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    auto table = host::OpenForRead<host::SymbolTable>(db->BlockTableId());
    if (!table)
        return false;
    // The table's own index, which ignores case as the names are compared: a part block made
    // per part no longer walks every block of the drawing.
    const auto found = table->GetId(name);
    if (!found)
        return false;
    id = *found;
    return true;
}

// Zero makes MakeBlockFrom stop at once with result 0 and no block; 1 lets it go on to what the
// reader has loaded.
int CAcadDxf::MakeBlockDwg(const std::wstring& name, int mapping, int displayMode)
{
    (void)name;
    (void)mapping;
    (void)displayMode;
    // Drawing (.dwg) files cannot be read here. The reader already took the DXF or figure file
    // of the part's name when there is one; a part found only as a .dwg makes nothing.
    if (host::EqualCaseless(Extension(m_resolvedPath), L"dwg"))
        return 0;
    return 1;
}

// The closing true selects the full fill routines; those are the ones that receive flag, and for
// DXF records centreTexts too.
int CAcadDxf::MakeBlock(const std::wstring& name, bool flag, int displayMode, bool centreTexts)
{
    return host::Guarded(kBlockTableNotOpen,
                         [&] { return MakeBlockFrom(name, flag, displayMode, centreTexts, true); });
}

// The two false values for flag and centreTexts reach no fill routine, because the last argument
// selects the pair that takes only displayMode.
int CAcadDxf::MakeBlockDxf(const std::wstring& name, int displayMode)
{
    return host::Guarded(kBlockTableNotOpen,
                         [&] { return MakeBlockFrom(name, false, displayMode, false, false); });
}

void CAcadDxf::SayIfNotWhole() const
{
    // A part found only as a drawing (.dwg) file takes the documented "cannot read" path.
    if (m_sourceKind == kxcomn::DXF_SOURCE_DRAWING)
        return;
    // DXF records end up in m_entities and figure files in m_figureLines, so either one counts as
    // content. A load error after three entities warns that only those are drawn; an error with
    // both lists empty warns that nothing is.
    const bool anything = m_entities.GetCount() > 0 || !m_figureLines.empty();
    if (!LoadError().empty())
        kxcomn::WarnDataOnce(LoadError() + (anything ? L"; only what was read before is drawn"
                                                     : L"; nothing of it is drawn"));
    else if (!anything)
        kxcomn::WarnDataOnce(m_resolvedPath + L": nothing to draw; the part is drawn empty");
}

// Returns 0 in all cases but a missing database or a block table that does not open for writing. A
// 0 therefore does not prove that the block exists.
int CAcadDxf::MakeBlockFrom(const std::wstring& name, bool flag, int displayMode, bool centreTexts,
                            bool full)
{
    SayIfNotWhole();
    if (MakeBlockDwg(name, full ? (flag ? 1 : 0) : -1, displayMode) == 0)
        return 0;
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return kBlockTableNotOpen;
    host::ObjectId id;
    // A block already in the table is reused, and no step here empties it before the fill routine
    // runs.
    if (!getBlockTableRecord(name, id)) {
        auto table = host::OpenForWrite<host::SymbolTable>(db->BlockTableId());
        if (!table)
            return kBlockTableNotOpen;
        auto added = table->Add(std::make_unique<host::BlockRecord>(name));
        if (!added)
            return 0;
        id = *added;
    }
    auto block = host::OpenForWrite<host::BlockRecord>(id);
    if (!block)
        return 0;
    const bool figure = m_sourceKind == kxcomn::DXF_SOURCE_FIGURE;
    if (full && figure)
        AppendEntity2(*block, flag, displayMode);
    else if (full)
        AppendEntity(&m_entities, *block, flag, displayMode, centreTexts);
    else if (figure)
        AppendEntityDxf2(*block, displayMode);
    else
        AppendEntityDxf(&m_entities, *block, displayMode);
    return 0;
}

// Returns -1 only when the block cannot be opened; an entity that cannot be opened is skipped. A
// negative mapping leaves layers and properties alone, but the erasing by displayMode and the
// cloning still take place.
int CAcadDxf::PropertiesUpdate(const host::ObjectId& blockId, int mapping, int displayMode,
                               std::vector<std::unique_ptr<host::Entity>>* clones)
{
    // The ids are copied out in a scope of their own, so the block's handle is gone before its
    // entities are opened for writing, and the loop walks a fixed list while Erase removes
    // entities.
    host::ObjectIdList ids;
    {
        auto block = host::OpenForRead<host::BlockRecord>(blockId);
        if (!block)
            return -1;
        ids = block->EntityIds();
    }
    host::Database* db = host::WorkingDatabase();
    for (const auto& id : ids) {
        auto e = host::OpenForWrite<host::Entity>(id);
        if (!e)
            continue;
        // A copy of the name, so later tests such as the second one for "16" still see the code
        // layer after SetEntityLayer has moved the entity.
        const std::wstring layer = e->Layer();
        // Layers "1" and "2" are alternatives: displayMode 0 keeps "1" and erases "2", any other
        // value does the reverse. The erased entity is not cloned either.
        if ((displayMode != 0 && host::EqualCaseless(layer, L"1")) ||
            (displayMode == 0 && host::EqualCaseless(layer, L"2"))) {
            e->Erase();
            continue;
        }
        if (mapping >= 0) {
            const bool isPoint = host::Cast<host::PointEntity>(e.get()) != nullptr;
            // Only points on "11" are moved here. Anything else on "11" falls through to the
            // ByLayer branch, since "11" is missing from the list tested there.
            if (host::EqualCaseless(layer, L"11") && isPoint) {
                hostutil::SetEntityLayer(*e, KXCONECT_LAYER);
            } else if (host::EqualCaseless(layer, L"13")) {
                hostutil::SetEntityLayer(*e, KXHIDE_LAYER);
            } else if (host::EqualCaseless(layer, L"14")) {
                hostutil::SetEntityLayer(*e, KXSUBHIDE_LAYER);
            } else if (host::EqualCaseless(layer, L"8")) {
                hostutil::SetEntityLayer(*e, KXMAINTE_LAYER);
            } else if (host::EqualCaseless(layer, L"9")) {
                hostutil::SetEntityLayer(*e, KXOTHERS_LAYER);
            } else if (host::EqualCaseless(layer, L"6")) {
                hostutil::SetEntityLayer(*e, KXARRANGE_LAYER);
            } else if (host::EqualCaseless(layer, L"3")) {
                hostutil::SetEntityLayer(*e, KXCENTERLINE_LAYER);
            } else if (IsAnyOf(layer,
                               {L"1_1", L"1_200", L"1_500", L"16_1", L"16_200", L"16_500"})) {
                // The two arrays are paired by index and must keep the same order: "1_500" is
                // found at index 2 and takes KXWM_1_500_LAYER.
                const std::wstring* target[] = {&KXWM_1_1_LAYER,    &KXWM_1_200_LAYER,
                                                &KXWM_1_500_LAYER,  &KXWM_16_1_LAYER,
                                                &KXWM_16_200_LAYER, &KXWM_16_500_LAYER};
                const wchar_t* names[] = {L"1_1",  L"1_200",  L"1_500",
                                          L"16_1", L"16_200", L"16_500"};
                for (int i = 0; i < 6; ++i) {
                    if (host::EqualCaseless(layer, names[i]))
                        hostutil::SetEntityLayer(*e, *target[i]);
                }
            } else if (!IsAnyOf(layer, {L"1", L"2", L"4", L"5", L"7", L"8", L"9", L"10", L"12",
                                        L"14", L"15", L"16"})) {
                // Reached by layers that are not among the codes; they keep their layer and take
                // their look from it.
                e->SetLinetype(L"ByLayer");
                e->SetLineWeight(host::LineWeight::ByLayer);
                e->SetColorIndex(256);
            } else if (db != nullptr) {
                // What arrives here is "4", "5", "7", "10", "12", "15", "16" and whichever of "1"
                // and "2" was kept; "8", "9" and "14" were caught above. These take on the
                // drawing's current layer and settings.
                auto current = host::OpenForRead<host::SymbolRecord>(db->CurrentLayer());
                if (current)
                    hostutil::SetEntityLayer(*e, current->Name());
                // With displayMode 0 the weight comes from CELWEIGHT, or stays -1 when that is
                // missing or holds no integer.
                int weight = displayMode != 0 ? static_cast<int>(gblComn_lineWeight) : -1;
                if (displayMode == 0) {
                    if (auto w = db->HeaderVar(L"CELWEIGHT"))
                        weight = host::IntOf(w->value).value_or(-1);
                }
                // Placed after both sources of the weight, so "16" gets 15 in either mode.
                if (host::EqualCaseless(layer, L"16"))
                    weight = 15;
                if (host::IsValidLineWeight(weight))
                    e->SetLineWeight(static_cast<host::LineWeight>(weight));
                if (auto c = db->HeaderVar(L"CECOLOR"))
                    e->SetColorIndex(host::IntOf(c->value).value_or(256));
                // Has to follow the move to the current layer above, which would otherwise win.
                if (host::EqualCaseless(layer, L"16"))
                    hostutil::SetEntityLayer(*e, KXSLENDER_LAYER);
            }
        }
        if (clones != nullptr) {
            auto copy = e->Clone();
            // The clone is taken after the changes above. Ownership is released only once the cast
            // has succeeded; otherwise the unique_ptr still deletes the copy.
            if (auto* entity = host::Cast<host::Entity>(copy.get())) {
                copy.release();
                clones->emplace_back(entity);
            }
        }
    }
    return 0;
}

// The caller's list is empty after either result: on success the entities have been moved out, on
// -1 they are destroyed.
int CAcadDxf::CopyBlock(const host::ObjectId& blockId,
                        std::vector<std::unique_ptr<host::Entity>>& entities)
{
    auto block = host::OpenForWrite<host::BlockRecord>(blockId);
    if (!block) {
        entities.clear();
        return -1;
    }
    for (auto& entity : entities)
        (void)block->AppendEntity(std::move(entity));
    entities.clear();
    return 0;
}
