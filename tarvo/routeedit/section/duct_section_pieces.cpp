// The records, names and group of duct section pieces.
#include "tarvo/routeedit/section/duct_section_pieces.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/common/section/section_control.h"
#include "tarvo/routeedit/section/duct_section_state.h"
#include "tarvo/routeedit/section/section_groups.h"

#include "hostutil/blocks.h"
#include "hostutil/blocks_core.h"
#include "hostutil/entities.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <array>

namespace {

// Provides the shared steps for turning a built block reference into a section piece: a free block
// name, entry into model space, then records, plan links and group membership on the resulting id.
// Writing the records reads the current view letter from the shared duct section state, so that
// letter must be set beforehand. The section group is remembered between calls as the pending
// section id. The result index works directly on the caller's two lists and keeps a hash map
// beside them for lookup by source.
constexpr int kSectionNameWidth = 4;

host::StringList RecordOf(host::ObjectId id, const wchar_t* app)
{
    return hostutil::XDataStrings(id, app).value_or(host::StringList{});
}

// A remembered id can outlive its group when the group is erased or another drawing becomes the
// working one, so the id alone proves nothing.
bool GroupStillExists(host::ObjectId group)
{
    if (group.IsNull())
        return false;
    auto object = host::OpenForRead<host::Group>(group);
    return object && !object->IsErased() && object->GetDatabase() == host::WorkingDatabase();
}

}  // namespace

namespace tarvo::section::duct {

bool AddToModelSpace(std::unique_ptr<host::BlockReference> reference, host::ObjectId& id)
{
    id = {};
    if (!reference)
        return false;
    // The reference is still owned here while the status is judged: with 1 and a null id, or a
    // status other than 0, 1 and 3, it is not released and is freed on return.
    const int added = ApiComn_AddEntity(reference.get(), &id);
    // 3: the drawing freed it; 1 with an id: it is in the drawing, only its redraw failed.
    if (added == 0 || added == 3 || (added == 1 && !id.IsNull()))
        (void)reference.release();
    if (added == 1 && !id.IsNull())
        return true;
    if (added != 0)
        id = {};
    return added == 0;
}

std::optional<std::wstring> UniqueSectionBlockName(const std::wstring& prefix)
{
    std::array<wchar_t, 512> buffer{};
    // The number is appended in place, so 16 characters of the buffer stay free for it and the
    // terminator; the longest accepted prefix has 495 characters.
    if (prefix.empty() || prefix.size() >= buffer.size() - 16)
        return std::nullopt;
    std::copy(prefix.begin(), prefix.end(), buffer.begin());
    if (ApiComn_SpaceBlockName(buffer.data(), kSectionNameWidth) != 0)
        return std::nullopt;
    return std::wstring(buffer.data());
}

PieceRecords SourceRecords(host::ObjectId source)
{
    return {RecordOf(source, L"KX_LINK"), RecordOf(source, L"KX_ATTR"),
            RecordOf(source, L"KX_DUCTPARA"), {}};
}

void WritePieceRecords(host::ObjectId source, host::ObjectId piece, const PieceRecords& records)
{
    (void)hostutil::WriteXDataStrings(piece, L"KX_REPORT", {L"0"});
    (void)hostutil::WriteXDataStrings(piece, L"KX_LINK", records.link);
    (void)hostutil::WriteXDataStrings(piece, L"KX_ATTR", records.attributes);
    // An empty para list leaves the piece without this record, whereas link and attributes are
    // written even when empty.
    if (!records.para.empty())
        (void)hostutil::WriteXDataStrings(piece, L"KX_DUCTPARA", records.para);
    // Letter F covers every angle off the quarter turns and so does not fix the view by itself;
    // the base angle follows it, as in "F", "30".
    host::StringList extras{DuctSections().letter};
    if (DuctSections().letter == L"F")
        extras.push_back(BaseAngleText());
    (void)KxceComn_SetPlane(source, piece, &extras, L"KX_PLANE");
    (void)KxceComn_SetPlane(piece, source, nullptr, L"KX_PLANE");
    (void)hostutil::WriteXDataStrings(piece, L"KX_PORIGIN", records.origin);
    if (host::Database* db = host::WorkingDatabase())
        (void)KxceComn_HideUnderPart(piece, DuctSections().letter.c_str(), *db);
}

void MoveFineLinesToBlockLayer(host::ObjectId reference)
{
    std::wstring layer;
    std::wstring block;
    {
        // Layer and block name are copied out so that the reference is closed again before the
        // block's entities are opened for writing.
        auto opened = host::OpenForRead<host::BlockReference>(reference);
        if (!opened)
            return;
        layer = opened->Layer();
        block = opened->BlockName();
    }
    const auto members = hostutil::BlockEntityIds(block);
    if (!members)
        return;
    for (host::ObjectId id : *members) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (entity && host::EqualCaseless(entity->Layer(), KXSLENDER_LAYER))
            (void)entity->SetLayer(layer);
    }
}

host::ObjectId DuctSectionGroup()
{
    if (!GroupStillExists(PendingSectionId()))
        ClearPendingSectionId();
    if (PendingSectionId().IsNull()) {
        host::ObjectId made;
        if (CreateNamedGroup(L"*", made) != 0)
            return {};
        SetPendingSectionId(made);
    }
    return PendingSectionId();
}

void JoinSectionGroup(host::ObjectId group, host::ObjectId piece, host::Extents3d& extents)
{
    // A null group skips only the membership; the extents are still added, which serves pieces
    // that joined their group earlier.
    if (!group.IsNull()) {
        std::wstring name;
        (void)RootComn_AddGroupMember(group, piece, name);
    }
    if (host::OpenForRead<host::BlockReference>(piece))
        (void)KxComn_getBlockRefGeomExtents(piece, extents, host::Matrix3d::Identity(), 0);
}

SectionResultIndex::SectionResultIndex(host::ObjectIdList& sources, host::ObjectIdList& sections)
    : m_sources(sources), m_sections(sections)
{
    // Pairs go by position up to the shorter list, and emplace keeps the first entry: sources a,
    // b, a with sections x, y, z find x for a.
    const std::size_t n = std::min(sources.size(), sections.size());
    m_first.reserve(n);
    for (std::size_t i = 0; i < n; ++i)
        (void)m_first.emplace(sources[i], sections[i]);
}

void SectionResultIndex::Add(host::ObjectId source, host::ObjectId section)
{
    m_sources.push_back(source);
    m_sections.push_back(section);
    (void)m_first.emplace(source, section);
}

host::ObjectId SectionResultIndex::Find(host::ObjectId source) const
{
    const auto found = m_first.find(source);
    return found == m_first.end() ? host::ObjectId() : found->second;
}

}  // namespace tarvo::section::duct
