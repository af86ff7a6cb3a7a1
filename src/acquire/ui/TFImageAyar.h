#pragma once

#include "acquire/ScannerSource.h"

#include <QDialog>

class QComboBox;
class QPlainTextEdit;
class ScannerSettings;
class UserPrompts;

/// "Ayarlar": choose the scanner, edit the settings file as text.
class TFImageAyar : public QDialog
{
    Q_OBJECT

public:
    TFImageAyar(ScannerSettings &settings, UserPrompts &prompts, QWidget *parent = nullptr);

    /// Loads the file and the list; raises the error that keeps the dialog from opening.
    void prepare();

    void refreshScanners();
    void saveAndClose();

private:
    ScannerSettings &m_settings;
    UserPrompts &m_prompts;
    QComboBox *m_scanners;
    QPlainTextEdit *m_text;
    QList<ScannerSource> m_sources;
};
