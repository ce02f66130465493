// A side drawing made working for a fill and written as a DXF file of its own.
#include "host/editor/side_drawing.h"

#include "host/dxf/dxf_file.h"
#include "host/editor/document.h"
#include "host/editor/document_manager.h"

namespace host {

SideDrawing::SideDrawing() : m_drawing(Database::CreateDefault()), m_previous(WorkingDatabase())
{
    SetWorkingDatabase(&m_drawing);
    if (Document* doc = DocumentManager::Get().Current();
        doc != nullptr && DocumentManager::Get().Lock(*doc, LockMode::Write) == Status::Ok)
        m_locked = doc;
    m_active = true;
}

SideDrawing::~SideDrawing()
{
    Abandon();
}

void SideDrawing::Abandon()
{
    if (!m_active)
        return;
    m_active = false;
    if (m_locked != nullptr)
        (void)DocumentManager::Get().Unlock(*m_locked);
    m_locked = nullptr;
    SetWorkingDatabase(m_previous);
}

Status SideDrawing::Finish(const std::filesystem::path& path)
{
    Abandon();
    const auto written = dxf::Write(m_drawing, path);
    return written ? Status::Ok : written.status();
}

}  // namespace host
