#include "SendFormService.h"

#include "AppContext.h"
#include "AppValues.h"
#include "EException.h"
#include "UserPrompts.h"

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
