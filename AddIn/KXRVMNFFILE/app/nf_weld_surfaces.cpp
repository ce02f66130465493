/*
 * Prepares the drawing for the host's DONUT command, starts it and saves the diameter once it
 * finishes. MakeYosetsuCommand sets variables, layer and colour, registers YosetsuDonutEnded as
 * the callback and then sends the command. The diameter travels through the DONUTOD variable and
 * the config file, so no state is kept here.
 */
#include "AddIn/KXRVMNFFILE/app/nf_weld_surfaces.h"

#include "AddIn/KXRVMNFFILE/services/nf_strings.h"

#include "kxcomn/data/current_properties.h"
#include "kxcomn/data/settings.h"

#include "hostutil/command_state.h"
#include "hostutil/commands.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/db/database.h"
#include "host/db/color.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

#include <optional>

namespace kxrvmnf {

namespace {

constexpr int kRed = 1;
constexpr int kByLayer = 256;

void SetReal(const wchar_t* name, double value)
{
    (void)ApiComn_SetVariable(name, kApiComnVarReal, &value);
}

// The layer exists and is red, also when it was there in another colour.
void PrepareWeldLayer()
{
    host::ObjectId layer;
    (void)KxComn_createLayer(kWeldLayer, &layer);
    // A null id means there is no layer to recolour.
    if (layer.IsNull())
        return;
    if (auto record = host::OpenForWrite<host::LayerRecord>(layer))
        (void)record->SetColor(host::Color::FromIndex(kRed));
}

}  // namespace

void MakeYosetsuCommand()
{
    host::Document* document = host::DocumentManager::Get().Current();
    if (document == nullptr)
        return;
    {
        // The lock covers the variable, layer and colour changes and is released by the end of
        // this block, before DONUT is sent.
        host::DocumentLock lock(*document);
        // An inner diameter of zero makes DONUT draw solid discs.
        SetReal(L"DONUTID", 0.0);
        const std::wstring stored = KxComn_readConfig(
            L"KxConfig.ini", Text(text_id::kWeldSection).c_str(), kWeldDiameterKey);
        SetReal(L"DONUTOD", host::WtoF(stored));
        PrepareWeldLayer();
        KxComn_SetCurLayer(kWeldLayer, 0);
        // New objects take their colour from the layer, which was made red just before.
        KxComn_SetCurColor(kByLayer, 0);
    }
    // The watch is set up before the command is sent. The same function is passed twice, so a
    // cancelled run is handled like a finished one.
    ApiComn_CommandStateBegin(L"DONUT", YosetsuDonutEnded, YosetsuDonutEnded, nullptr, nullptr,
                              nullptr);
    (void)ApiComn_sendCommand(L"DONUT", true, false, false);
}

void YosetsuDonutEnded()
{
    // Read back from the host because the user can enter another diameter at the prompt; 12.5 is
    // stored as "12.500".
    double outer = 0.0;
    (void)ApiComn_GetVariable(L"DONUTOD", kApiComnVarReal, &outer);
    (void)KxComn_writeConfig(Text(text_id::kWeldSection).c_str(), kWeldDiameterKey,
                             host::Format(L"%4.3lf", outer).c_str(), L"KxConfig.ini");
    ApiComn_CommandStateEnd();
}

}  // namespace kxrvmnf
