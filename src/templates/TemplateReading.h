#pragma once

#include "core/AppContext.h"

#include <QString>

#include <functional>

class ImageSet;
class RegionReader;
class TemplateSession;
class TemplateStore;

/// Reading a card of unknown layout through a template (`readUnknownDocument`):
/// every rectangle of the chosen template is cut out of the active side's
/// image, recognised on its own and written into the identity box its key
/// names.
class TemplateReading
{
public:
    /// `choose` opens the choice of a template (reading use: only from the
    /// list) and returns true for "Devam", which has set the session's
    /// template. `frontPageActive` tells which side's image is read.
    TemplateReading(AppContext context, TemplateStore &store, TemplateSession &session,
                    RegionReader &reader, ImageSet &images, std::function<bool()> choose,
                    std::function<bool()> frontPageActive);

    /// Returns false when no template was chosen. A value that is not four
    /// integers stops the reading with EException; the boxes read before it
    /// keep their new texts and the completion status is not shown. A key
    /// that names no identity box, or names an image path box, is passed
    /// over unread, and one warning lists them; a box named twice is read once.
    bool readUnknownDocument();

private:
    bool isTarget(const QString &key) const;

    AppContext m_ctx;
    TemplateStore &m_store;
    TemplateSession &m_session;
    RegionReader &m_reader;
    ImageSet &m_images;
    std::function<bool()> m_choose;
    std::function<bool()> m_frontPageActive;
};
