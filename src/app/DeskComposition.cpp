#include "app/DeskComposition.h"

#include "recognize/FieldChecker.h"
#include "session/ReadingSession.h"
#include "support/VendorInfo.h"
#include "acquire/ui/AcquireUi.h"
#include "hotel/ui/HotelUi.h"
#include "ocr/ui/OcrWiring.h"
#include "recognize/ui/RecognizeUi.h"
#include "store/ui/RecordListPanel.h"
#include "sendform/ui/SendFormUi.h"
#include "support/ui/SupportMenu.h"
#include "templates/ui/TemplatesUi.h"

DeskComposition::DeskComposition(const DeskSeams &seams, UserPrompts &prompts, const Clock &clock,
                                 const QStringList &arguments)
    : m_window(prompts, clock, arguments),
      m_supportLinks(seams.urlOpener, prompts, VendorInfo::fromSettings()),
      m_identityStore(seams.identityDatabase, m_window.context()),
      m_transferRecords(m_identityStore),
      m_sendForm(m_window.context(), seams.desktopWindows, m_transferRecords)
{
    ReadingSession &session = m_window.session();
    // Doubtful boxes turn light red as they change; dates by the desk's separator.
    new FieldChecker(m_window.form(), &m_window, m_window.values().dateSeparator);
    SupportMenu::install(m_window, m_supportLinks);
    OcrWiring::install(m_window, seams.engine, prompts);
    AcquireUi::install(m_window, seams.scanner, prompts);
    session.keepRecordsIn(m_identityStore);
    RecordListPanel::install(m_window, m_identityStore);
    RecognizeUi::install(m_window, seams.engine, seams.fieldTables);
    SendFormUi::install(m_window, m_sendForm);
    session.sendThrough(m_sendForm);
    TemplatesUi::install(m_window, seams.desktopWindows);
    HotelUi::install(m_window, seams.hotel);
    m_sendForm.sender().setHotelTransfer([this, &hotel = seams.hotel] {
        HotelUi::openHotelTransfer(&m_window, hotel, m_identityStore, m_window.context());
    });
}
