// The queue's front event as prompts, picks, selections and jigs read it.
#pragma once

#include "host/export.h"
#include "host/geom/point_vector.h"
#include "host/ui/input_events.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host::detail {

struct PromptInput {
    enum class Kind { Text, Enter, Escape, Handles, Point, Area, Move, Foreign };
    Kind kind = Kind::Foreign;
    std::wstring text{};                  // Text
    std::vector<std::wstring> handles{};  // Handles
    Point3d point{};                      // Point
    std::optional<double> aperture{};     // Point
    AreaKind area = AreaKind::Window;     // Area
    std::vector<Point3d> points{};        // Area
    std::uint32_t dragMs = 0;             // Area: how long its window is dragged
    CursorMove move{};                    // Move
    bool rightClick = false;              // Enter given by a right click
};

// The front event, read as prompt input; nullopt when the queue is empty. Clicks are points
// (a right click is Enter), Esc and Enter keys are themselves; dialog and document actions are
// Foreign: they answer something else and stay queued.
HOST_API std::optional<PromptInput> PeekPromptInput();
// Removes the front event.
HOST_API void TakePromptInput();

// A user can click a modeless window (a palette, a tool dialog) while a prompt or a drag waits:
// a queued action on one that is shown is carried out there and the wait goes on (true). Actions
// for anything else stay queued (false). An action the window's control refuses fails the running
// command at the action's script line, as at the command prompt, and sets refused: the wait then
// ends as cancelled.
HOST_API bool ActOnShownModelessWindow(bool& refused);

// "10,20,0"-style text for echoes, with up to six significant digits per coordinate.
HOST_API std::wstring PointText(const Point3d& p);
HOST_API std::wstring NumberText(double value);

}  // namespace host::detail
