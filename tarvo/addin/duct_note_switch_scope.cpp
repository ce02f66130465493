// The duct note switches kept around an add-in's reducer.
#include "tarvo/addin/duct_note_switch_scope.h"

#include "tarvo/annotation/duct_note_settings.h"

namespace tarvo::addin {

// Saves the three shared note switches, clears them, and writes the saved values back on
// destruction. The switches are global, so nested guards must end in reverse order.
DuctNoteSwitchScope::DuctNoteSwitchScope()
{
    DuctNoteSettings& notes = DuctNote_Settings();
    // All saves come before the clearing; otherwise the destructor would write back false.
    m_size = notes.SizeNoteOn;
    m_height = notes.HeightNoteOn;
    m_use = notes.UseNoteOn;
    notes.SizeNoteOn = notes.HeightNoteOn = notes.UseNoteOn = false;
}

DuctNoteSwitchScope::~DuctNoteSwitchScope()
{
    DuctNoteSettings& notes = DuctNote_Settings();
    notes.SizeNoteOn = m_size;
    notes.HeightNoteOn = m_height;
    notes.UseNoteOn = m_use;
}

void DuctNoteSwitchScope::AllowSizeNotes()
{
    DuctNote_Settings().SizeNoteOn = true;
}

}  // namespace tarvo::addin
