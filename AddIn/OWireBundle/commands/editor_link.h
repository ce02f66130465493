// What the customer build's drawing commands ask of the pattern editor in the palette set
// "複数配線": the current pattern with its work items and the chosen conduit place, the work
// category names, the three note switches, the list kind and records, and the list settings.
// The editor registers itself while its window is open; with none registered the commands say
// that the settings window is not shown. Main thread only.
#pragma once

#include "AddIn/OWireBundle/commands/note_lines.h"
#include "AddIn/OWireBundle/editor/pattern_sheet.h"
#include "AddIn/WireBundle/common/files/data_lists.h"
#include "AddIn/WireBundle/common/wire_tool_settings.h"

#include "host/base/text.h"

#include <optional>
#include <string>
#include <vector>

namespace owirebundle {

class EditorLink {
public:
    virtual ~EditorLink();
    // The current pattern as shown, its ticks included; null when there is none.
    virtual const PatternSheet* CurrentSheet() const = 0;
    virtual const wirebundle::WorkItems& TrunkItems() const = 0;
    virtual const wirebundle::WorkItems& GeneralItems() const = 0;
    // The conduit place ticked: 1 indoors, 2 outdoors, 3 underground, 0 none.
    virtual int Place() const = 0;
    // The name of a work category code; "不明" for a code the editor does not know.
    virtual std::wstring WorkName(const std::wstring& code) const = 0;
    virtual NoteSwitches Switches() const = 0;
    // True when the current pattern is of the trunk type ("幹線"), false for "一般".
    virtual bool TrunkList() const = 0;
    // The list table's records (nine fields each) from the current pattern; none when they
    // cannot be had.
    virtual std::optional<std::vector<host::StringList>> ListRecords() const = 0;
    // The five list settings as the editor shows them now.
    virtual wirebundle::ListSettings ListValues() const = 0;
};

// The registered editor; null while none is open.
EditorLink* OpenEditor();
// Registers the editor (null: none); the caller keeps it alive while registered.
void SetOpenEditor(EditorLink* editor);

}  // namespace owirebundle
