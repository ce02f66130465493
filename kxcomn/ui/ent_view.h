// The entity list panes of the attribute windows: the host's pick-first entities listed in a tree
// grid by part name; picking one shows its attributes in the frame's right pane and makes it the
// pick-first set, and the button (3001) writes the right pane's edited values into the entities
// of the selected rows. CEntView goes with CAttView, CEntView_KX with CAttView_KX.
#pragma once

#include "kxcomn/export.h"
#include "kxcomn/ui/att_view.h"
#include "kxcomn/ui/attribute_items.h"
#include "kxcomn/ui/my_super_grid.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/button.h"
#include "host/ui/view.h"

#include <memory>
#include <string>
#include <vector>

// One listed entity: its scale text and its id.
struct EntViewEntry {
    host::StringList texts;
    host::ObjectId id;
};

// The entities of one part name, in order of first appearance.
struct EntViewGroup {
    std::wstring name;
    std::vector<std::unique_ptr<EntViewEntry>> entries;
};

namespace kxcomn {

// Control ids of the entity list pane.
inline constexpr int kUpdateButtonId = 3001;
inline constexpr int kEntityListId = 3003;
// The image part rows show.
inline constexpr int kPartRowImage = 7;

// What both entity list panes share.
class KXCOMN_API EntityListView : public host::View {
public:
    ~EntityListView() override;

    // Fills the pane from the current document's pick-first set; nothing changes when there is
    // none.
    void SSGet();

    const std::vector<std::unique_ptr<EntViewGroup>>& Groups() const { return m_groups; }
    const host::StringList& CommonIds() const { return m_commonIds; }
    host::ObjectId LastShown() const { return m_lastShown; }
    CMySuperGrid& Grid() { return m_list; }
    host::Button& UpdateButton() { return m_button; }

    host::LResult OnMessage(host::Message& m) override;

    // Rebuilds the list from the groups and shows the first entity.
    void AddListView();
    // With exactly one row selected and that row an entity row, SSAdd with its entity.
    void SelectChild();
    // Shows the entity in the right pane and makes it (with its route groups for KKND/NKNO) the
    // pick-first set; nothing when it is already shown.
    void SSAdd(host::ObjectId entity);
    // Moves the focus to the host's main window and empties the pick-first set.
    void SSDel();
    // Button 3001: writes the right pane's items into the entities of the selected rows.
    void OnUpdateAttributes();
    int layerLockState(host::ObjectId entity) const;
    static std::wstring GetAttDetails(const std::wstring& item, int n);
    static bool IsUpdateEnable(const std::wstring& item);
    static bool GetAttIDCode(std::wstring& code, const StringListArray& parameters,
                             const std::wstring& id, const std::wstring& shownText);

protected:
    // Whether 3D blocks stand for their 2D source.
    virtual bool SubstitutesBlocks3d() const = 0;
    // Whether the button writes only the selected item (else every item).
    virtual bool WritesSelectedItemOnly() const = 0;
    // The right pane of the parent frame; null when there is none.
    virtual AttributeListView* RightPane() const = 0;
    // The right pane's AddListView for the entity and the common IDs.
    virtual void ShowInRightPane(AttributeListView& pane, host::ObjectId entity) = 0;

private:
    int OnCreate();
    void OnSize(int widthPx, int heightPx);
    // Appends the entity to its part group; false when it has no record or cannot be read.
    bool ListEntity(host::ObjectId entity, bool first);
    host::ObjectIdList SelectedTargets() const;

    host::Button m_button;
    CMySuperGrid m_list;
    host::StringList m_commonIds;
    std::vector<std::unique_ptr<EntViewGroup>> m_groups;
    host::ObjectId m_lastShown;
};

// Creates the list of an entity pane in parent (id 3003, several rows selectable, grid lines) with
// one column of the title, 150 pixels wide. False when the window cannot be created.
KXCOMN_API bool CreateEntityGrid(CMySuperGrid& grid, host::WindowHandle parent,
                                 const std::wstring& title);
// Rebuilds the rows: a part row (image 7) per group with a folded child row per entry carrying
// the entry as item data; the first group is expanded and its first entry row selected.
KXCOMN_API void FillEntityRows(CMySuperGrid& grid,
                               const std::vector<std::unique_ptr<EntViewGroup>>& groups);
// The entry of the one selected row; null when not exactly one row is selected or it is a part
// row.
KXCOMN_API const EntViewEntry* SoleSelectedEntry(const CMySuperGrid& grid);

// The entity a reference to a "_KX_3D<handle>" block stands for: the existing, not erased object
// with that handle in the working drawing; none for any other entity.
KXCOMN_API std::optional<host::ObjectId> Block3dSourceOf(host::ObjectId entity);

}  // namespace kxcomn

class KXCOMN_API CEntView : public kxcomn::EntityListView {
public:
    CEntView();
    ~CEntView() override;

protected:
    bool SubstitutesBlocks3d() const override { return true; }
    bool WritesSelectedItemOnly() const override { return false; }
    kxcomn::AttributeListView* RightPane() const override;
    void ShowInRightPane(kxcomn::AttributeListView& pane, host::ObjectId entity) override;
};

class KXCOMN_API CEntView_KX : public kxcomn::EntityListView {
public:
    CEntView_KX();
    ~CEntView_KX() override;

protected:
    // When key 3DOBJCOMSTART of section ｵﾌﾟｼｮﾝ of the main settings file is not empty.
    bool SubstitutesBlocks3d() const override;
    bool WritesSelectedItemOnly() const override { return true; }
    kxcomn::AttributeListView* RightPane() const override;
    void ShowInRightPane(kxcomn::AttributeListView& pane, host::ObjectId entity) override;
};
