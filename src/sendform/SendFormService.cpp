#include "sendform/SendFormService.h"

#include "core/AppContext.h"
#include "core/AppValues.h"
#include "core/EException.h"
#include "core/UserPrompts.h"

#include <QFileInfo>

SendFormService::SendFormService(AppContext context, WindowSystem &windows,
                                 TransferRecords &records)
    : m_context(context), m_windows(windows),
      m_sender(windows, records, context.prompts, context.status)
{
}

void SendFormService::reloadMapping()
{
    const QString path = m_context.values.mappingFile;
    if (!QFileInfo::exists(path))
        return;
    try {
        m_mapping = MappingList::load(path);
    } catch (const EException &e) {
        m_context.prompts.showError(e.message());
    }
}

FormSender::Result SendFormService::send()
{
    return m_sender.send(m_context.form, m_mapping, m_context.values.nationalityAsBirthplace);
}
