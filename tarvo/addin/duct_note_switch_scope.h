// The duct size, height and use note switches of the add-in interface are the user's: an export
// that must draw pieces without new notes holds this guard, which switches them off and gives
// them back on every way out, a refusal or an exception included.
#pragma once

namespace tarvo::addin {

// Keeps the three duct note switches from construction to destruction and switches them off in
// between. Main thread only.
class DuctNoteSwitchScope {
public:
    DuctNoteSwitchScope();
    ~DuctNoteSwitchScope();
    DuctNoteSwitchScope(const DuctNoteSwitchScope&) = delete;
    DuctNoteSwitchScope& operator=(const DuctNoteSwitchScope&) = delete;

    // Switches the size notes on again while the guard lives (the others stay off).
    void AllowSizeNotes();

private:
    bool m_size = false;
    bool m_height = false;
    bool m_use = false;
};

}  // namespace tarvo::addin
