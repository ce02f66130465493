// The base of every drawing entity: common properties (layer, colour, linetype, line weight,
// visibility) and the geometric operations each kind answers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/base/result.h"
#include "host/db/color.h"
#include "host/db/object.h"
#include "host/db/world_draw.h"
#include "host/export.h"
#include "host/geom/extents.h"
#include "host/geom/matrix.h"

namespace host {

class HOST_API Entity : public DbObject {
public:
    ~Entity() override;
    static const ClassInfo& Type();

    // Names as the tables spell them. In a database, setting a missing name is KeyNotFound;
    // outside one any name is kept (the layer is created when the entity is appended).
    const std::wstring& Layer() const { return *m_layer; }
    Status SetLayer(std::wstring_view name);
    // For a file's reader, as reading the record's layer group: the name as the drawing's name
    // pool holds it (what Layer() answered for another entity of this drawing), so no look-up.
    Status ReadPooledLayer(const std::wstring& pooledName);
    // The layer record; null outside a database or when missing.
    ObjectId LayerId() const;
    const Color& GetColor() const { return m_color; }
    Status SetColor(const Color& color);
    // 0-256 (InvalidInput otherwise).
    Status SetColorIndex(int aci);
    int ColorIndex() const { return m_color.Index(); }
    const std::wstring& Linetype() const { return *m_linetype; }
    Status SetLinetype(std::wstring_view name);
    double LinetypeScale() const { return m_rare != nullptr ? m_rare->linetypeScale : 1.0; }
    // Greater than 0 (InvalidInput otherwise).
    Status SetLinetypeScale(double scale);
    LineWeight GetLineWeight() const { return m_lineWeight; }
    Status SetLineWeight(LineWeight weight);
    bool IsVisible() const { return m_visible; }
    Status SetVisible(bool visible);
    // The material (group 347); null: the layer's. Needs write; in a database the id must name
    // a Material of the same drawing (WrongKind otherwise).
    ObjectId MaterialId() const;
    Status SetMaterialId(ObjectId material);
    // Transparency (group 440) as alpha, 0 clear to 255 opaque; none: by layer (or by block).
    std::optional<std::uint8_t> TransparencyAlpha() const;
    Status SetTransparencyAlpha(std::optional<std::uint8_t> alpha);

    // Takes the current layer, linetype, colour, line weight and linetype scale of db ($CLAYER,
    // $CELTYPE, $CECOLOR, $CELWEIGHT, $CELTSCALE). Does nothing when the entity may not change.
    void SetDatabaseDefaults(const Database& db);
    // The same from the working database; nothing when there is none.
    void SetDatabaseDefaults();
    // The block record that owns the entity; null outside a database.
    ObjectId BlockId() const { return OwnerId(); }

    // The box around the entity in world coordinates. NotApplicable for kinds without
    // geometry; NullExtents when there is nothing to enclose.
    virtual Result<Extents3d> GeomExtents() const;
    // Moves, turns, scales or mirrors the entity. Needs write. NotApplicable for kinds or
    // matrices they cannot follow (a circle under a non-uniform scale).
    virtual Status TransformBy(const Matrix3d& m);
    // A transformed copy outside any database; the caller owns it.
    Result<std::unique_ptr<Entity>> TransformedCopy(const Matrix3d& m) const;
    // The simpler entities this one is made of, appended to parts (owned by the caller).
    // NotApplicable for simple kinds.
    virtual Status Explode(std::vector<std::unique_ptr<Entity>>& parts) const;
    // The block record a block reference shows; null for every other kind.
    virtual ObjectId ReferencedBlockId() const;

    // Drawing (world_draw.h). SetTraits writes the entity's colour, layer, linetype and line
    // weight into traits and answers draw_flags. Draw draws the entity's primitives; false asks
    // for DrawInViewport as well. The defaults draw every host kind: curves as chains (arcs and
    // circles as arc primitives), texts, points as dots, solids filled, faces by their visible
    // edges, hatches by their boundaries (solid ones filled), block references by their block's
    // entities under the block transform plus their attributes, dimensions by their block, and
    // other kinds through their exploded parts. DrawInViewport draws nothing by default.
    virtual unsigned SetTraits(DrawTraits& traits) const;
    virtual bool Draw(WorldDraw& draw) const;
    virtual void DrawInViewport(ViewportDraw& draw) const;

    void AppendDxfFields(CodedList& out) const override;
    Status ReadDxfFields(const DxfRecord& record) override;

protected:
    Entity();
    Entity(const Entity& other);
    // OnLockedLayer when the entity's layer is locked.
    Status CheckWriteAccess() const override;

private:
    // What few entities have, kept apart so that the many without it stay small.
    struct RareProperties {
        double linetypeScale = 1.0;
        // Common groups the host keeps without using them, as read, so a save writes them
        // again: colour name (430), transparency (440), material (347), plot style (390),
        // shadow mode (284).
        CodedList keptCommon;
        // The picture a reader without this kind shows (group 92, its size in bytes, then the
        // 310 chunks), kept as read.
        CodedList proxyGraphics;
    };
    RareProperties& MutableRare();
    // Frees the rare properties when they hold nothing but defaults.
    void DropDefaultRare();

    // Shared copies of the names (see detail/name_pool.h); never null.
    const std::wstring* m_layer;
    const std::wstring* m_linetype;
    Color m_color;
    LineWeight m_lineWeight = LineWeight::ByLayer;
    bool m_visible = true;
    std::unique_ptr<RareProperties> m_rare;  // null for most entities
};

// Whether code is a group of the common entity section ("AcDbEntity") that every entity reads
// and writes: layer, linetype, colours, line weight, linetype scale, visibility, paper space,
// material, plot style, shadow mode.
HOST_API bool IsCommonEntityCode(int code);

}  // namespace host
