#pragma once

#include "session/ReadRunner.h"

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

/// Beside the status line while a read runs: a busy bar, the time the read
/// has taken so far (or that it waits for the engine to load) and "Vazgeç",
/// which abandons the read without keeping anything.
class ReadBusyBar : public QWidget
{
    Q_OBJECT

public:
    ReadBusyBar(ReadRunner &runner, QWidget *parent = nullptr);

    /// "Vazgeç", for the keyboard (Esc) and the tests.
    QPushButton *abandonButton() const { return m_abandon; }
    /// What the bar says: "Okunuyor… 3 sn".
    QString text() const;

    static QString progressText(ReadRunner::Phase phase, qint64 elapsedMs);

private:
    void showProgress(ReadRunner::Phase phase, qint64 elapsedMs);

    QLabel *m_label = nullptr;
    QProgressBar *m_bar = nullptr;
    QPushButton *m_abandon = nullptr;
};
