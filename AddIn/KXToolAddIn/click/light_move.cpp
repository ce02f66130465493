/*
 * Follows a press on a block from message to message until it has lasted long enough, then opens
 * the route-edit hub. gPress holds the start between calls, and the editor reactor's text, emptied
 * at the press, shows whether a command has begun since. Switching the option off or losing the
 * document drops the press.
 */
#include "AddIn/KXToolAddIn/click/light_move.h"

#include "AddIn/KXToolAddIn/app/editor_reactor.h"
#include "AddIn/KXToolAddIn/click/click_dispatch.h"
#include "AddIn/KXToolAddIn/click/click_options.h"
#include "AddIn/KXToolAddIn/click/click_target.h"

#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/ui/clock.h"
#include "host/ui/messages.h"

namespace kxtool {

namespace {

// Main thread only.
struct Press {
    bool armed = false;
    std::uint64_t startMs = 0;
} gPress;

bool IsMouseMessage(host::MessageId id)
{
    return id == host::msg::kMouseMove || id == host::msg::kLeftButtonDown ||
           id == host::msg::kLeftButtonUp;
}

// Relies on the ClearText made at the press; without a reactor it reports that no command started.
bool CommandStartedSincePress()
{
    const CKXGuiEditorReactor* editor = GuiEditorReactor();
    return editor != nullptr && !editor->Text().empty();
}

}  // namespace

void RunLightMove(const host::Message& message, const std::wstring& settingsFile)
{
    // Only a press starts it: other messages cost nothing until one has.
    const bool down = message.id == host::msg::kLeftButtonDown;
    if (!down && !gPress.armed)
        return;
    host::Document* doc = host::DocumentManager::Get().Current();
    if (doc == nullptr) {
        gPress.armed = false;
        return;
    }
    const ClickOptions& options = CurrentClickOptions(settingsFile);
    if (!options.lightMove) {
        gPress.armed = false;
        return;
    }
    std::optional<ClickTarget> target;
    if (IsMouseMessage(message.id) && message.window == doc->ViewHandle())
        target = TargetAt(message, *doc);
    if (!target) {
        if (IsMouseMessage(message.id))
            gPress.armed = false;  // the cursor left the block
        // Other messages, such as timers, say nothing about the cursor, so they leave the press
        // armed.
        return;
    }
    const std::uint64_t now = host::Clock::Get().NowMs();
    if (down && !gPress.armed) {
        gPress = {true, now};
        if (CKXGuiEditorReactor* editor = GuiEditorReactor())
            editor->ClearText();
        return;
    }
    const bool released = message.id == host::msg::kLeftButtonUp;
    // With 400 ms and a press at 1000, a message at 1399 is too early and one at 1400 is enough.
    const bool reached = now - gPress.startMs >= static_cast<std::uint64_t>(options.lightMoveMs);
    if (options.lightMoveOnRelease) {
        if (!released)
            return;
        // Disarmed whether or not the time was reached, as the release ends the press.
        gPress.armed = false;
        if (reached && !CommandStartedSincePress())
            (void)StartRouteEdit(target->id, target->point);
        return;
    }
    if (reached) {
        // Disarming before the hub is opened keeps one press from opening it again at the next
        // message.
        gPress.armed = false;
        if (!CommandStartedSincePress() && StartRouteEdit(target->id, target->point))
            doc->SetPickFirst({});
        return;
    }
    if (released)
        gPress.armed = false;
}

}  // namespace kxtool
