// A pattern editor of the test's own for the customer build's drawing commands: one sheet, the
// work items, the place, the note switches and the list data the case sets.
#pragma once

#include "AddIn/OWireBundle/commands/editor_link.h"

namespace wirebundle_test {

class TestEditor final : public owirebundle::EditorLink {
public:
    const owirebundle::PatternSheet* CurrentSheet() const override { return &sheet; }
    const wirebundle::WorkItems& TrunkItems() const override { return trunkItems; }
    const wirebundle::WorkItems& GeneralItems() const override { return generalItems; }
    int Place() const override { return place; }
    std::wstring WorkName(const std::wstring& code) const override
    {
        return code == L"1" ? L"電灯" : code == L"2" ? L"動力" : L"不明";
    }
    owirebundle::NoteSwitches Switches() const override { return switches; }
    bool TrunkList() const override { return trunk; }
    std::optional<std::vector<host::StringList>> ListRecords() const override { return records; }
    wirebundle::ListSettings ListValues() const override { return {}; }

    owirebundle::PatternSheet sheet;
    wirebundle::WorkItems trunkItems{{L"1", L"2"}, {L"電灯", L"動力"}}, generalItems;
    int place = 0;
    owirebundle::NoteSwitches switches{.trunk = true, .size = true, .category = true};
    bool trunk = false;
    std::optional<std::vector<host::StringList>> records;
};

}  // namespace wirebundle_test
