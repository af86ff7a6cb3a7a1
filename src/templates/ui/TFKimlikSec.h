#pragma once

#include <QDialog>

class QComboBox;
class TemplateSession;
class TemplateStore;

/// "Kimlik Seçimi": the choice of the template to define or to read with.
/// In define use a new name can be typed; in reading use only a template of
/// the store can be chosen. "Devam" makes the choice the session's template.
class TFKimlikSec : public QDialog
{
    Q_OBJECT

public:
    enum class Use { Define, Read };

    TFKimlikSec(Use use, const TemplateStore &store, TemplateSession &session,
                QString activePageCaption, QWidget *parent = nullptr);

    QComboBox *combo() const { return m_combo; }

private:
    /// "Devam".
    void SBOkClick();

    TemplateSession &m_session;
    QString m_activePage;
    QComboBox *m_combo = nullptr;
};
