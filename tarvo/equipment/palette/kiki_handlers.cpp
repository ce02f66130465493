// The placement palette's own control handlers: the colour swatch, the height and angle picks,
// the centre-line and part-contact checks and the replace buttons; and its keys: Enter and
// Escape never close it.
#include "hostutil/commands.h"
#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "tarvo/common/windows/main_bar_port.h"
#include "tarvo/common/chosen_part.h"
#include "tarvo/equipment/valve_insertion.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/equipment/kiki_dialog.h"
#include "kxcomn/ui/kiki_color_button.h"
#include "tarvo/equipment/palette/kiki_ids.h"
#include "tarvo/equipment/palette/kiki_part_builders.h"
#include "tarvo/equipment/palette/kiki_part_entity.h"
#include "tarvo/equipment/palette/kiki_part_paths.h"
#include "tarvo/equipment/palette/kiki_placement_drag.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/palette/kiki_values.h"
#include "tarvo/common/routines/route_part_selection.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/editor/command_line.h"
#include "host/editor/document_manager.h"
#include "host/ui/aci_colors.h"
#include "host/ui/dialogs.h"
#include "host/ui/messages.h"
#include "host/ui/tool_tip.h"

namespace {

namespace ids = tarvo::equipment::kiki;
namespace ctl = tarvo::duct::controls;
using tarvo::equipment::KikiPlacement;

// Answers the palette's clicks, keys and shape and size menu, and rebuilds the part on the cursor
// when the choice changes. Settings that other code reads through KikiPlacement are written
// together with the dialog's own members, so both copies must change in step. The replace buttons
// store a request and then cancel the running command. The menu changes the current part's drawing
// and lets RemakeDragPart build a new entity from it and exchange it in the drag.
constexpr int kSectionRole = 2;
constexpr host::WParam kKikiKeyEnter = 0x0D;
constexpr host::WParam kKikiKeyEscape = 0x1B;
constexpr wchar_t kNotInSection[] = L"\n断面側ではこの操作は出来ません。";

void PostCancelCommand()
{
    (void)ApiComn_sendCommand(L"CANCELCMD", false, true, false);
}

}  // namespace

bool CKikiDlg::HandleOwnControl(int id, int code)
{
    // Other notifications of the same controls are left to the caller, signalled by false.
    if (code != host::notify::kButtonClicked)
        return false;
    switch (id) {
        case ids::kHeightButton:
            // Set before the call, because the angle pick below runs the same GoFreeFuncEx and
            // this flag is what tells the two apart.
            m_heightPick = true;
            CDrag::GoFreeFuncEx();
            return true;
        case ids::kPickAngleButton:
            CDrag::GoFreeFuncEx();
            return true;
        case ids::kColourButton:
            ChooseColour();
            return true;
        case ids::kCentreLineCheck:
            KikiPlacement().centreLineState = ctl::IsChecked(Item(id)) ? 1 : 0;
            m_centreLine = KikiPlacement().centreLineState;
            return true;
        case ids::kPartContactCheck:
            // FollowPartContact takes no argument, so the new state has to be stored before it is
            // called.
            KikiPlacement().partContactState = ctl::IsChecked(Item(id)) ? 1 : 0;
            tarvo::equipment::FollowPartContact();
            return true;
        case ids::kPlaceButton:
            RequestReplace(1);
            return true;
        case ids::kEachButton:
            RequestReplace(2);
            return true;
        default:
            return false;
    }
}

// Picks a colour index starting from the present one. A cancelled pick changes nothing, and the
// focus goes to the colour button in either case.
void CKikiDlg::ChooseColour()
{
    const std::optional<int> chosen = host::PickColorIndex(host::WtoI(m_colourIndex), false);
    if (chosen) {
        m_colourIndex = host::Format(L"%d", *chosen);
        // The RGB value is derived from the index and must be renewed with it, as ShowColour
        // paints from the RGB value alone.
        m_colourRgb = host::AciToRgb(*chosen);
        ShowColour();
    }
    (void)Item(ids::kColourButton).TakeFocus();
}

void CKikiDlg::ShowColour()
{
    m_colourButton->SetColor(m_colourRgb);
    if (tarvo::bar::MainBarPort* bar = tarvo::bar::ExistingMainBar())
        bar->SetSwatchColor(m_colourRgb);
}

// The request lives in three places, the member, the shared settings and the pending button's
// text, and each path here sets or clears all three. 1 comes from the place button, 2 from the
// each button.
void CKikiDlg::RequestReplace(int request)
{
    // A section document refuses the request and also drops one still pending from before.
    if (CSecCtrl::GetDocumentRole(host::DocumentManager::Get().Current()) == kSectionRole) {
        host::Print(kNotInSection);
        host::Print(L"\n");
        PostCancelCommand();
        m_replaceRequest = 0;
        KikiPlacement().replaceRequest = 0;
        m_handlers.pendingButton.clear();
        return;
    }
    // Either button withdraws: with request 1 pending, pressing the other button clears it and
    // does not switch to 2, which takes one more press. No cancel is sent here.
    if (m_replaceRequest != 0) {
        // A second press withdraws the request.
        m_replaceRequest = 0;
        KikiPlacement().replaceRequest = 0;
        m_handlers.pendingButton.clear();
        return;
    }
    m_replaceRequest = request;
    KikiPlacement().replaceRequest = request;
    m_handlers.pendingButton = request == 1 ? L"置" : L"個";
    // Sent last, when the request is already stored in all three places.
    PostCancelCommand();
}

bool CKikiDlg::PreTranslate(host::Message& m)
{
    // Comes before the key handling, whose early returns would otherwise keep messages from the
    // tool tip.
    if (m_toolTip && m_toolTip->Handle().Exists())
        m_toolTip->RelayEvent(m);
    if (m.id == host::msg::kKeyDown && (m.wParam == kKikiKeyEnter || m.wParam == kKikiKeyEscape)) {
        // Enter on the colour button acts as a press; Escape there goes on as an ordinary key.
        if (m.wParam == kKikiKeyEnter && host::FocusedWindow() == Item(ids::kColourButton)) {
            ChooseColour();
            return true;
        }
        // Returning here keeps both keys from the base dialog's PreTranslate.
        return host::DeliverAsOrdinaryKey(m);
    }
    return host::Dialog::PreTranslate(m);
}

namespace {

// The view number of a part drawing's "-NN" suffix; 0 without one.
int ViewNumberOfDrawing(const std::wstring& drawing)
{
    std::wstring table, suffix, folder, relative;
    SplitPartFilePath(drawing, table, suffix, folder, relative);
    // "-02" gives 2; a suffix of any other length counts as no view number.
    return suffix.size() == 3 ? host::WtoI(suffix.substr(1)) : 0;
}

}  // namespace

// Index 200 asks for another shape through the part picker; from 300 on the index names a row of
// m_sizeTexts, so 302 is the third size. Other values do nothing.
void CKikiDlg::OnShapeSizeMenu(int index)
{
    tarvo::equipment::KikiCurrentPart& part = KikiPlacement().currentPart;
    if (index == 200) {
        // Kept for a failed or cancelled pick, which must put back both the current part's drawing
        // and the global path.
        const std::wstring kept = part.drawing;
        tarvo::PartPlacementRequest request;
        request.drawing = tarvo::ChosenPart().PartsSelectDrawing;
        request.doubleLine = m_doubleLine != 0;
        part.drawing = request.drawing;
        if (tarvo::SelectAndPlacePart(request) < 0) {
            part.drawing = kept;
            gblRoutePart_drawingPath = kept;
            return;
        }
        // The variant the picker chose.
        part.drawing = gblRoutePart_drawingPath;
        // The part of another shape: its view goes into the link record of the placed part.
        if (RemakeDragPart())
            SetLinkViewNumber(1, ViewNumberOfDrawing(part.drawing), m_linkText);
        return;
    }
    const int row = index - 300;
    if (row >= 0 && static_cast<std::size_t>(row) < m_sizeTexts.size()) {
        const std::wstring size = m_sizeTexts[static_cast<std::size_t>(row)];
        // An empty size text would be found at position 0 and put the new size in front of the
        // path, hence the test. Only the first occurrence is replaced.
        if (!part.sizeText.empty())
            if (const std::size_t at = part.drawing.find(part.sizeText); at != std::wstring::npos)
                part.drawing.replace(at, part.sizeText.size(), size);
        part.sizeText = size;
        (void)RemakeDragPart();
        // The rows are used up by one choice; a further size index does nothing until the list is
        // filled again.
        m_sizeTexts.clear();
    }
}

// Returns false without a drag or when the build fails, and the part on the cursor then stays as
// it was.
bool CKikiDlg::RemakeDragPart()
{
    if (m_drag == nullptr)
        return false;
    // Must precede MakeKindEntity, which gets its input from this dialog.
    m_partRecord.drawing = KikiPlacement().currentPart.drawing;
    std::unique_ptr<host::Entity> entity;
    if (MakeKindEntity(*this, entity) != 0 || !entity)
        return false;
    // A block reference also has its members prepared with layer, colour and linetype; mode 6
    // passes an empty linetype for them, while the entity itself still gets m_linetype below.
    if (auto* reference = host::Cast<host::BlockReference>(entity.get()))
        PreparePartMembers(*reference, m_layer, m_colourIndex,
                           m_mode == 6 ? std::wstring() : m_linetype, false);
    if (!m_layer.empty())
        (void)ApiComn_SetLayer(entity.get(), m_layer.c_str());
    (void)ApiComn_SetColor(entity.get(), host::WtoI(m_colourIndex));
    (void)KikiDlg_SetPartLinetype(*entity, m_linetype);
    // The old part is removed only now that its successor is complete; release then gives up
    // ownership of the new one to the drag.
    m_drag->RemoveAll(1);
    (void)m_drag->Append(entity.release());
    return true;
}
