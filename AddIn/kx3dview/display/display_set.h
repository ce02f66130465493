// CdispEntity: the drawables of the 3D display window. Private copies of a drawing's 3D block
// references (exploded into their entities) and of external references that carry 3D layers
// (copied into a side database and shown through one reference), grouped per source object so
// that a source found erased takes its copies away, and the extents of what is shown. Nothing is
// written to the shown drawing. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/ids.h"
#include "host/geom/extents.h"

#include <memory>
#include <string>
#include <vector>

namespace host {
class BlockReference;
class DbObject;
class Entity;
}  // namespace host

namespace kx3d {

class GraphicsModel;
class GraphicsView;

// The name of the side database's own layer, which every copy is put on.
inline constexpr wchar_t kDisplayLayerName[] = L"_KX_3DDISP";

class CdispEntity {
public:
    struct _entpair {
        host::ObjectId source;
        std::vector<std::unique_ptr<host::Entity>> copies;
    };

    // The references are where the owning window keeps its graphics view, graphics model and
    // shown drawing; they may be null while the window has none.
    CdispEntity(GraphicsView* const& view, GraphicsModel* const& model,
                host::Database* const& drawing);
    ~CdispEntity();
    CdispEntity(const CdispEntity&) = delete;
    CdispEntity& operator=(const CdispEntity&) = delete;

    void resetAndBuild();
    void rebuild();
    void refreshShown();
    void applyLayerVisibility();
    void recomputeExtents();

    void collect();
    void build();
    void dropErased();
    // Forgets every entry and pending id (another drawing is shown).
    void dropAll();

    static std::wstring blockNameOf(const host::BlockReference& reference);
    int indexOf(host::ObjectId id) const;
    bool isHiddenLayer(const std::wstring& name) const;
    static bool has3dLayerAt(const std::wstring& name, std::size_t position);

    // Appended by the window's AddModelObject; taken by the next build.
    void addPending(host::ObjectId id) { m_pending.push_back(id); }

    const std::vector<_entpair>& entries() const { return m_entries; }
    const host::ObjectIdList& pending() const { return m_pending; }
    const host::Extents3d& extents() const { return m_extents; }
    host::StringList& layers3d() { return m_layers3d; }
    host::StringList& hiddenLayers() { return m_hidden; }
    const host::Database& sideDatabase() const { return m_side; }

private:
    bool collectXrefLayers(const host::BlockReference& reference);
    bool addClone(const host::Entity& object);
    bool addExploded(const host::BlockReference& reference);
    bool addXrefCopy(const host::BlockReference& reference);
    host::ObjectId copyXrefBlock(const host::BlockReference& reference);
    std::unique_ptr<host::Database> readXrefDrawing(const host::BlockReference& reference) const;
    std::unique_ptr<host::Entity> copyForDisplay(const host::DbObject& object,
                                                 const host::Entity* parent) const;
    void setSideLayerVisibility();
    void showCopy(const host::Entity& copy);
    void addLayerPresent(const std::wstring& name);

    GraphicsView* const& m_view;
    GraphicsModel* const& m_model;
    host::Database* const& m_drawing;
    host::Database m_side;
    host::ObjectId m_ownLayer;
    host::StringList m_layers3d;
    host::StringList m_hidden;
    std::vector<_entpair> m_entries;
    host::ObjectIdList m_pending;
    host::Extents3d m_extents;
};

}  // namespace kx3d
