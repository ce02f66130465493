/*
 * Turns drawables into coloured triangles and hands them to the renderer with the camera. The view
 * keeps the list of what is shown, without owning it, while the model caches triangles by the
 * drawable's address. Render and ScreenBox both go through TrianglesOf, so whichever runs first
 * fills the cache for the other. A drawable that changes or is freed must be forgotten by the
 * model, and one that is freed must leave the view too. Layer visibility inside blocks is settled
 * when triangles are made and stays in the cache until then.
 */
#include "AddIn/kx3dview/display/graphics_view.h"

#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/face.h"
#include "host/db/entities/opaque_entity.h"
#include "host/db/entities/polyface_mesh.h"
#include "host/db/entities/polygon_mesh.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/solid/solid_model.h"
#include "host/ui/aci_colors.h"

#include <algorithm>
#include <cmath>

namespace kx3d {
namespace {

// Chord tolerance of the triangulation, as a share of the solid's size.
constexpr double kDisplayChordShare = 0.01;

// The chord tolerance for a solid of this size: the share of it, taken down to a power of two so
// that copies of one solid turned every way (whose boxes differ a little) ask for the same
// triangles, which the solid then makes once.
double DisplayChordTolerance(double size)
{
    // Needs a size above zero, which the caller checks. Sizes 1000 and 900 give shares of 10 and
    // 9, and both round down to 8.
    return std::exp2(std::floor(std::log2(size * kDisplayChordShare)));
}

host::Rgba DisplayColourOf(const host::Entity& entity)
{
    const host::Color& c = entity.GetColor();
    if (c.IsTrueColor()) {
        // Packed with red highest: 0x112233 gives 17, 34, 51.
        const std::uint32_t rgb = c.TrueColor();
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb), 255};
    }
    if (c.IsByIndex() && c.Index() != 7) {
        const host::Rgb rgb = host::AciToRgb(c.Index());
        return {rgb.r, rgb.g, rgb.b, 255};
    }
    // Index 7 and colours that are neither true colours nor by index are drawn light grey.
    return {200, 200, 200, 255};
}

// Looks the layer up by name, since the entity may belong to another database than the layers.
// Anything that cannot be found or opened counts as switched on, so the entity is still drawn.
bool LayerSwitchedOff(const host::Database* layers, const std::wstring& name)
{
    if (layers == nullptr)
        return false;
    auto table = layers->OpenForRead<host::LayerTable>(layers->LayerTableId());
    if (!table)
        return false;
    auto id = table->GetId(name);
    if (!id)
        return false;
    auto layer = layers->OpenForRead<host::LayerRecord>(*id);
    return layer && layer->IsOff();
}

// Split along the diagonal from a to c, so the corners must be given in order round the quad.
void AddQuad(std::vector<host::Triangle3d>& out, const host::Point3d& a, const host::Point3d& b,
             const host::Point3d& c, const host::Point3d& d, host::Rgba colour)
{
    out.push_back({a, b, c, colour});
    out.push_back({a, c, d, colour});
}

// m takes the entity's coordinates to those of the outermost drawable. Blocks are followed
// recursively, and kinds of entity not handled below add nothing.
void AppendTrianglesOf(const host::Entity& entity, const host::Matrix3d& m,
                       const host::Database* layers, std::vector<host::Triangle3d>& out,
                       std::vector<std::wstring>& untriangulated, int depth)
{
    const host::Rgba colour = DisplayColourOf(entity);
    if (const auto* solid = host::Cast<host::Solid3d>(&entity)) {
        const host::SolidModel* model = solid->Model();
        host::SolidMesh mesh;
        if (model != nullptr) {
            const host::Extents3d box = model->GetExtents();
            // A missing model, invalid extents or zero size leaves the mesh empty, and the solid
            // is then noted as undrawable.
            const double size = box.IsValid() ? (box.Max() - box.Min()).Length() : 0.0;
            if (size > 0)
                mesh = model->Triangulated(DisplayChordTolerance(size));
        }
        if (mesh.triangles.empty()) {
            const host::Handle handle = solid->GetHandle();
            untriangulated.push_back(handle.IsNull() ? L"?" : handle.ToText());
            return;
        }
        for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3)
            out.push_back({m * mesh.points[mesh.triangles[i]],
                           m * mesh.points[mesh.triangles[i + 1]],
                           m * mesh.points[mesh.triangles[i + 2]], colour});
        return;
    }
    if (const auto* reference = host::Cast<host::BlockReference>(&entity)) {
        // Ends the recursion for blocks nested very deeply or containing themselves.
        if (depth > 16)
            return;
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return;
        // The right-hand matrix applies first: block to its parent, then parent to the outermost
        // drawable.
        const host::Matrix3d inner = m * reference->BlockTransform();
        for (host::ObjectId id : block->EntityIds()) {
            auto part = host::OpenForRead<host::Entity>(id);
            // Only parts of a block are tested for their layer; the outermost drawable is drawn
            // whatever its layer.
            if (part && !LayerSwitchedOff(layers, part->Layer()))
                AppendTrianglesOf(*part, inner, layers, out, untriangulated, depth + 1);
        }
        return;
    }
    if (const auto* grid = host::Cast<host::PolygonMesh>(&entity)) {
        const int rows = grid->MSize(), columns = grid->NSize();
        const auto at = [&](int r, int c) {
            auto p = grid->VertexAt(r % rows, c % columns);
            return m * (p ? *p : host::Point3d{});
        };
        // A closed direction has one more strip, which the modulo in at() leads back to the start:
        // with 4 closed columns, the strip at column 3 joins columns 3 and 0.
        const int lastRow = grid->IsClosedM() ? rows : rows - 1;
        const int lastColumn = grid->IsClosedN() ? columns : columns - 1;
        for (int r = 0; r < lastRow; ++r)
            for (int c = 0; c < lastColumn; ++c)
                AddQuad(out, at(r, c), at(r + 1, c), at(r + 1, c + 1), at(r, c + 1), colour);
        return;
    }
    if (const auto* faces = host::Cast<host::PolyfaceMesh>(&entity)) {
        for (int f = 0; f < faces->NumFaces(); ++f) {
            auto face = faces->FaceAt(f);
            if (!face)
                continue;
            std::vector<host::Point3d> corners;
            for (int v : face->vertices) {
                // Face entries count vertices from 1, with a negative sign marking an invisible
                // edge, and 0 is an unused slot. Entry -3 therefore reads vertex 2.
                if (v == 0)
                    continue;
                if (auto p = faces->VertexAt(std::abs(v) - 1))
                    corners.push_back(m * *p);
            }
            // A fan from the first corner: four corners give (0, 1, 2) and (0, 2, 3). Writing i +
            // 1 on the left avoids unsigned wrap-around when there are none.
            for (std::size_t i = 1; i + 1 < corners.size(); ++i)
                out.push_back({corners[0], corners[i], corners[i + 1], colour});
        }
        return;
    }
    if (const auto* face = host::Cast<host::Face>(&entity)) {
        std::vector<host::Point3d> corners;
        for (int i = 0; i < 4; ++i) {
            auto corner = face->PointAt(i);
            if (!corner)
                return;
            corners.push_back(m * *corner);
        }
        // A fourth corner equal to the third only adds a triangle without area.
        AddQuad(out, corners[0], corners[1], corners[2], corners[3], colour);
    }
}

}  // namespace

// A cached result is returned whatever layers is passed. An empty result is cached too, so an
// undrawable solid is noted once and not at every redraw. The reference points into the cache and
// must not be kept past Forget or Clear.
const std::vector<host::Triangle3d>& GraphicsModel::TrianglesOf(const host::Entity& drawable,
                                                                const host::Database* layers)
{
    auto found = m_cache.find(&drawable);
    if (found != m_cache.end())
        return found->second;
    std::vector<host::Triangle3d> triangles;
    const std::size_t noted = m_untriangulated.size();
    AppendTrianglesOf(drawable, host::Matrix3d(), layers, triangles, m_untriangulated, 0);
    auto named = m_names.find(&drawable);
    // The name recorded for the drawable replaces the handle only if exactly one solid failed;
    // with several, one name could not tell them apart.
    if (named != m_names.end() && m_untriangulated.size() == noted + 1)
        m_untriangulated.back() = named->second;
    return m_cache.emplace(&drawable, std::move(triangles)).first->second;
}

// Needed before a drawable is freed, because a new one at the same address would be given the old
// triangles. Notes of undrawable solids remain.
void GraphicsModel::Forget(const host::Entity& drawable)
{
    m_cache.erase(&drawable);
    m_names.erase(&drawable);
}

void GraphicsModel::Clear()
{
    m_cache.clear();
    m_names.clear();
    m_untriangulated.clear();
}

void GraphicsView::Add(const host::Entity* drawable, GraphicsModel* model)
{
    // The insert both tests and records, so null and duplicates are ignored and nothing is drawn
    // twice.
    if (drawable == nullptr || !m_held.insert(drawable).second)
        return;
    m_drawables.push_back({drawable, model});
}

// Takes the drawable out of the view only; the model's triangles stay for a later Add.
void GraphicsView::Erase(const host::Entity* drawable)
{
    if (m_held.erase(drawable) != 0)
        std::erase_if(m_drawables, [drawable](const Shown& s) { return s.drawable == drawable; });
}

void GraphicsView::EraseAll()
{
    m_drawables.clear();
    // Emptied together with the list, or a later Add of the same drawable would be refused.
    m_held.clear();
}

void GraphicsView::Update()
{
    // However often it is called, one Invalidate gives one counted redraw.
    if (!m_invalid)
        return;
    m_invalid = false;
    ++m_redraws;
}

host::Bitmap GraphicsView::Render(int width, int height) const
{
    std::vector<host::Triangle3d> scene;
    // Serves drawables added without a model; it lasts for this call, so their triangles are made
    // anew each time.
    GraphicsModel scratch;
    for (const Shown& s : m_drawables) {
        GraphicsModel& model = s.model != nullptr ? *s.model : scratch;
        const auto& triangles = model.TrianglesOf(*s.drawable, m_layers);
        scene.insert(scene.end(), triangles.begin(), triangles.end());
    }
    return host::RenderTriangles(m_camera, scene, width, height);
}

// Fills box with least x, least y, greatest x, greatest y, measured along the axes from the origin
// and not from the camera. Returns false and leaves box untouched if no finite corner exists.
bool GraphicsView::ScreenBox(const host::Vector3d& right, const host::Vector3d& up,
                             double box[4]) const
{
    bool any = false;
    GraphicsModel scratch;
    for (const Shown& s : m_drawables) {
        GraphicsModel& model = s.model != nullptr ? *s.model : scratch;
        for (const host::Triangle3d& t : model.TrianglesOf(*s.drawable, m_layers))
            for (const host::Point3d* p : {&t.a, &t.b, &t.c}) {
                const host::Vector3d v = *p - host::Point3d{};
                const double x = v.DotProduct(right), y = v.DotProduct(up);
                // An infinite or undefined coordinate would spoil the whole box.
                if (!std::isfinite(x) || !std::isfinite(y))
                    continue;
                if (!any) {
                    box[0] = box[2] = x;
                    box[1] = box[3] = y;
                    any = true;
                }
                box[0] = std::min(box[0], x);
                box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x);
                box[3] = std::max(box[3], y);
            }
    }
    return any;
}

}  // namespace kx3d
