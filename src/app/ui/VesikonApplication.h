#pragma once

#include "core/InterfaceLanguage.h"

#include <QApplication>

class QTranslator;
class UserPrompts;

/// The application object. An EException that escapes an event handler is
/// shown to the clerk and the program carries on, as the old main loop did.
class VesikonApplication : public QApplication
{
    Q_OBJECT

public:
    VesikonApplication(int &argc, char **argv);

    void setPrompts(UserPrompts *prompts) { m_prompts = prompts; }
    /// Turns the interface to the language of [Common] "Dil" or the desktop
    /// when a translation of it is installed; Turkish stays otherwise. Called
    /// once the home folder is known.
    void chooseLanguage(const QString &translations = InterfaceLanguage::translationsFolder());
    bool notify(QObject *receiver, QEvent *event) override;

    /// "Vesikon V1.5": window caption and message-box caption.
    static QString title();

private:
    UserPrompts *m_prompts = nullptr;
    QTranslator *m_qtTurkish = nullptr;
};
