#include "AddIn/KxAinReport/check/info_check_run.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/KxAinReport/app/main_plugin.h"
#include "AddIn/KxAinReport/app/strings.h"
#include "AddIn/KxAinReport/area/area_builder.h"
#include "AddIn/KxAinReport/check/info_texts.h"
#include "AddIn/KxAinReport/common/entity_queries.h"
#include "AddIn/KxAinReport/common/layer_lock.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/layer_record.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"
#include "host/editor/selection.h"
#include "host/ui/dialogs.h"
#include "host/ui/frame_window.h"
#include "host/ui/status_progress.h"
#include "hostutil/annotation.h"
#include "hostutil/entities.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/tables.h"

#include <array>

namespace kxreport {

namespace {

const host::CodedList& InfoPartFilter()
{
    static const host::CodedList filter{{-3, host::Value{}},
                                        {1001, std::wstring(L"KX_LINK,KX_ATTR")}};
    return filter;
}

host::ObjectIdList PickFirstOrAll(const host::CodedList& filter)
{
    if (auto picked = host::SelectionSet::Select(L"I", &filter))
        return picked->Ids();
    if (auto all = host::SelectionSet::Select(L"X", &filter))
        return all->Ids();
    return {};
}

class InfoDocumentLock {
public:
    InfoDocumentLock() : m_doc(host::DocumentManager::Get().Current())
    {
        if (m_doc != nullptr)
            (void)host::DocumentManager::Get().Lock(*m_doc);
    }
    ~InfoDocumentLock()
    {
        if (m_doc != nullptr) {
            m_doc->FlushGraphics();
            (void)host::DocumentManager::Get().Unlock(*m_doc);
        }
    }
    InfoDocumentLock(const InfoDocumentLock&) = delete;
    InfoDocumentLock& operator=(const InfoDocumentLock&) = delete;

private:
    host::Document* m_doc;
};

bool AnyChoice(const InfoChoices& c)
{
    return c.size || c.height || c.quantity || c.section || c.workItem || c.material || c.sw ||
           c.airVolume;
}

double CurrentWidthFactor()
{
    double height = 0.0, width = 1.0;
    ApiComn_GetTextStyle(&height, &width);
    return width;
}

}  // namespace

std::vector<std::vector<std::wstring>> ReadAttributeParameters()
{
    std::vector<std::vector<std::wstring>> table;
    const std::wstring folder =
        MainConfigValue(LoadText(res::kSettingsSection), LoadText(res::kStandardPartsKey))
            .value_or(L"");
    std::vector<host::StringList*> rows;
    const std::wstring file = folder + LoadText(res::kParameterFile);
    if (KxComn_ReadConfigFile(file.c_str(), rows, 0, nullptr, L"|", 0) == 0)
        for (const host::StringList* row : rows)
            if (row != nullptr)
                table.push_back(*row);
    KxComn_RemoveAllFree(rows);
    if (table.empty())
        host::Print(LoadText(res::kNoParameterTable));
    return table;
}

InfoRun PrepareInfoRun(const InfoChoices& choices, const std::wstring& textSize, bool switchMode,
                       bool airVolumeMode, std::vector<std::vector<std::wstring>> parameters)
{
    InfoRun run;
    run.choices = choices;
    run.switchMode = switchMode;
    run.airVolumeMode = airVolumeMode;
    run.ormund = MainConfigValue(L"CUSTOM", L"CUSTOMNAME").value_or(L"") == L"オルムンド";
    const auto position = MainConfigValue(L"ｵﾌﾟｼｮﾝ", L"SW_PLOTLOCATION");
    run.switchPosition = host::WtoI(position && !position->empty() ? *position : L"2");
    run.textHeight = host::WtoF(textSize) * KxComn_GetGlobalScale();
    run.widthFactor = CurrentWidthFactor();
    run.parameters = std::move(parameters);
    run.pipeBSize = AddInState().pipeBSize;
    return run;
}

int RunInfoCheck(const InfoRun& run)
{
    if (!AnyChoice(run.choices))
        return 0;
    (void)RemoveInfoTexts(false, run.switchMode);
    const host::ObjectIdList parts = PickFirstOrAll(InfoPartFilter());
    if (parts.empty())
        return 0;
    host::ProgressMeter& meter = host::StatusProgress();
    (void)meter.Start(LoadText(res::kInfoCheckRunning), 0, static_cast<int>(parts.size()));
    int written = 0;
    {
        InfoDocumentLock lock;
        if (host::Database* db = host::WorkingDatabase()) {
            (void)host::FindOrAddLayer(*db, kReportCheckLayer);
            if (run.switchMode)
                (void)host::FindOrAddLayer(*db, kSwitchLayer);
        }
        std::vector<std::wstring> lockedLayers;
        LockedLayerList locked(lockedLayers);
        for (std::size_t i = 0; i < parts.size() && !host::UserBreak(); ++i) {
            const host::ObjectId part = parts[i];
            if (!locked.Usable(part))
                continue;
            std::array<wchar_t, 512> name{};
            (void)KxComn_GetIDByBlockName(part, name.data());
            for (int mode : InfoModesOf(name.data(), EtatValueOf(part), run.switchMode))
                if (WriteInfoTexts(part, mode, run) == 0)
                    ++written;
            (void)meter.SetPosition(static_cast<int>(i));
        }
    }
    ClearPickFirst();
    (void)meter.Restore();
    return written;
}

int RemoveInfoTexts(bool ask, bool switchMode)
{
    if (ask && host::ShowMessageBox(host::MainFrame().Handle(), LoadText(res::kRemoveInfoCheck),
                                    L"", host::MessageBoxButtons::YesNo,
                                    host::MessageBoxIcon::Question) != host::kIdYes)
        return 0;
    const std::wstring layers = switchMode ? std::wstring(kReportCheckLayer) + L"," + kSwitchLayer
                                           : std::wstring(kReportCheckLayer);
    const host::CodedList filter{{8, layers}};
    const host::ObjectIdList texts = PickFirstOrAll(filter);
    if (texts.empty())
        return 0;
    host::ProgressMeter& meter = host::StatusProgress();
    if (ask)
        (void)meter.Start(LoadText(res::kInfoCheckRemoving), 0, static_cast<int>(texts.size()));
    int erased = 0;
    {
        InfoDocumentLock lock;
        std::vector<std::wstring> lockedLayers;
        LockedLayerList locked(lockedLayers);
        for (std::size_t i = 0; i < texts.size() && !host::UserBreak(); ++i) {
            if (!locked.Usable(texts[i]))
                continue;
            auto entity = host::OpenForWrite<host::Entity>(texts[i]);
            if (entity && (host::Cast<host::Text>(entity.get()) != nullptr ||
                           host::Cast<host::Line>(entity.get()) != nullptr) &&
                entity->Erase() == host::Status::Ok)
                ++erased;
            if (ask)
                (void)meter.SetPosition(static_cast<int>(i));
        }
    }
    if (ask) {
        (void)meter.Restore();
        ClearPickFirst();
    }
    return erased;
}

}  // namespace kxreport
