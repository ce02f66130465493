// The display window's graphics: a view of drawables (entities the display set owns, not in the
// drawing) through a camera, and the model that keeps each drawable's triangles so that a pan or
// zoom frame only draws. Rendered through the host's 3D view into a picture.
#pragma once

#include "host/ui/view3d.h"

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

namespace host {
class Database;
class Entity;
}  // namespace host

namespace kx3d {

// The triangles of the drawables, made once per drawable.
class GraphicsModel {
public:
    // The drawable's triangles; a block reference's are those of its block's entities (its
    // layers switched off in layers hidden), a modelled solid's its triangulation. A solid whose
    // body gives no triangles is noted in Untriangulated() and contributes none.
    const std::vector<host::Triangle3d>& TrianglesOf(const host::Entity& drawable,
                                                     const host::Database* layers);
    void Forget(const host::Entity& drawable);
    // How a drawable is named when it cannot be drawn (its source's handle).
    void Name(const host::Entity& drawable, std::wstring name) { m_names[&drawable] = std::move(name); }
    void Clear();
    // Names (given, else handles, else "?") of the solids that could not be drawn.
    const std::vector<std::wstring>& Untriangulated() const { return m_untriangulated; }

private:
    std::map<const host::Entity*, std::vector<host::Triangle3d>> m_cache;
    std::map<const host::Entity*, std::wstring> m_names;
    std::vector<std::wstring> m_untriangulated;
};

class GraphicsView {
public:
    // Adds the drawable (not owned) to be drawn with the model; adding one twice keeps one.
    void Add(const host::Entity* drawable, GraphicsModel* model);
    void Erase(const host::Entity* drawable);
    void EraseAll();
    bool Holds(const host::Entity* drawable) const { return m_held.contains(drawable); }
    std::size_t DrawableCount() const { return m_drawables.size(); }

    // The drawing whose layer table switches off the layers of block references' content.
    void SetLayerDatabase(const host::Database* db) { m_layers = db; }

    void SetCamera(const host::Camera3d& camera) { m_camera = camera; }
    const host::Camera3d& Camera() const { return m_camera; }

    // An invalidated view redraws at the next Update; Redraws() counts the redraws.
    void Invalidate() { m_invalid = true; }
    void Update();
    int Redraws() const { return m_redraws; }

    // The picture of the drawables through the camera.
    host::Bitmap Render(int width, int height) const;

    // The box (x0, y0, x1, y1) of the drawables' triangle corners along the screen axes right
    // and up (unit vectors); false when nothing is drawn.
    bool ScreenBox(const host::Vector3d& right, const host::Vector3d& up, double box[4]) const;

private:
    struct Shown {
        const host::Entity* drawable;
        GraphicsModel* model;
    };
    std::vector<Shown> m_drawables;
    std::unordered_set<const host::Entity*> m_held;  // what m_drawables holds, for quick tests
    const host::Database* m_layers = nullptr;
    host::Camera3d m_camera;
    bool m_invalid = false;
    int m_redraws = 0;
};

}  // namespace kx3d
