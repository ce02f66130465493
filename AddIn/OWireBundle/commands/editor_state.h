// The pattern editor's state as the drawing commands read it: the project's patterns with the
// current one, the work items of both types, the three note switches and the five list
// settings. The editor window keeps one, registered while the window is open, and writes the
// page it shows into the current sheet before a command runs.
#pragma once

#include "AddIn/OWireBundle/commands/editor_link.h"
#include "AddIn/OWireBundle/editor/pattern_book.h"

namespace owirebundle {

class PatternEditorState final : public EditorLink {
public:
    const PatternSheet* CurrentSheet() const override { return book.Current(); }
    const wirebundle::WorkItems& TrunkItems() const override { return trunkItems; }
    const wirebundle::WorkItems& GeneralItems() const override { return generalItems; }
    // The conduit place of the current pattern; 0 without one.
    int Place() const override;
    std::wstring WorkName(const std::wstring& code) const override;
    NoteSwitches Switches() const override { return switches; }
    // The current pattern's type; trunk without one.
    bool TrunkList() const override;
    // The current pattern's rows above its first empty one; none without a pattern or rows.
    std::optional<std::vector<host::StringList>> ListRecords() const override;
    wirebundle::ListSettings ListValues() const override { return listSettings; }

    PatternBook book;
    wirebundle::WorkItems trunkItems, generalItems;
    NoteSwitches switches;
    wirebundle::ListSettings listSettings;
};

}  // namespace owirebundle
