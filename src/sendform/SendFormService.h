#pragma once

#include "sendform/FormSender.h"
#include "sendform/FormSending.h"
#include "sendform/MappingList.h"

#include <QString>

#include "core/AppContext.h"

/// The sending as the main window and the command-line tool run it: the
/// window's copy of the mapping list (loaded at creation and after the
/// mapping dialog) and the sender over it.
class SendFormService : public FormSending
{
public:
    SendFormService(AppContext context, WindowSystem &windows, TransferRecords &records);

    /// Replaces the mapping copy with the mapping file's rows, when the file
    /// exists. A file that cannot be read is reported and the copy kept.
    void reloadMapping();
    const MappingList &mapping() const { return m_mapping; }

    /// "&Aktar", and the automatic sending after a scan.
    FormSender::Result send();
    void sendForm() override { send(); }

    FormSender &sender() { return m_sender; }
    WindowSystem &windows() { return m_windows; }

private:
    AppContext m_context;
    WindowSystem &m_windows;
    FormSender m_sender;
    MappingList m_mapping;
};
