// The layer operations of the P&ID symbols on the working drawing: a layer's id (made when
// missing), the current layer, a layer's frozen and locked states by its exact name, and an
// entity moved onto a layer with the layer it leaves opened for the move. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/db/ids.h"

#include <string>

namespace kxpid {

inline constexpr wchar_t kSymbolLayer[] = L"_kx_s";
inline constexpr wchar_t kLineLayer[] = L"_kx_l";

// The layer's id, the layer added with default properties when missing (the name found
// ignoring case); an empty name gives the current layer; the null id on failure.
host::ObjectId PidGetLayerId(const std::wstring& name);

// Makes the layer current, adding it when missing: 0, or -1 for an empty name or when it
// cannot be added.
int PidSetCurrentLayer(const std::wstring& name);

// Sets both states of the layer of exactly that name (case counts): 0, or -1 when no layer has
// that name or the layer table cannot be opened.
int PidSetLayerState(const std::wstring& name, bool frozen, bool locked);

// A layer's two states as read; absent layers read as neither.
struct LayerStates {
    bool frozen = false;
    bool locked = false;
    bool Any() const { return frozen || locked; }
};
LayerStates PidReadLayerStates(host::ObjectId layer);

// Thaws and unlocks a layer for the time of a change and gives it its states back after; a
// layer neither frozen nor locked is not touched.
class LayerOpenedForChange {
public:
    explicit LayerOpenedForChange(const std::wstring& name);
    ~LayerOpenedForChange();
    LayerOpenedForChange(const LayerOpenedForChange&) = delete;
    LayerOpenedForChange& operator=(const LayerOpenedForChange&) = delete;

private:
    std::wstring m_name;
    LayerStates m_states;
};

// A layer, by its id, unlocked for the time of a change and locked again after; one not locked
// is not touched.
class LayerUnlocked {
public:
    explicit LayerUnlocked(host::ObjectId layer);
    ~LayerUnlocked();
    LayerUnlocked(const LayerUnlocked&) = delete;
    LayerUnlocked& operator=(const LayerUnlocked&) = delete;

private:
    host::ObjectId m_layer;
    bool m_relock = false;
};

// Adds the layer when missing (colourIndex when above 0, thawed, on, unlocked, Continuous,
// the default lineweight), then puts the open entity on it, upgrading it to write when needed;
// the layer it leaves is thawed and unlocked for the move and restored. 0.
int PidMoveEntityToLayer(host::Entity& entity, const std::wstring& name, int colourIndex);

}  // namespace kxpid
