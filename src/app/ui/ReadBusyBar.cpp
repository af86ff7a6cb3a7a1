#include "app/ui/ReadBusyBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

ReadBusyBar::ReadBusyBar(ReadRunner &runner, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("OkumaDurumu"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    m_bar = new QProgressBar(this);
    m_bar->setRange(0, 0); // the engine tells no share done: a moving bar
    m_bar->setMaximumWidth(120);
    m_bar->setMaximumHeight(16);
    m_bar->setTextVisible(false);
    row->addWidget(m_bar);
    m_label = new QLabel(this);
    m_label->setMinimumWidth(170);
    row->addWidget(m_label);
    m_abandon = new QPushButton(tr("&Vazgeç"), this);
    m_abandon->setObjectName(QStringLiteral("OkumaVazgec"));
    m_abandon->setToolTip(tr("Okumayı bırakır ; hiçbir şey kaydedilmez (Esc)"));
    m_abandon->setShortcut(QKeySequence(Qt::Key_Escape));
    m_abandon->setFocusPolicy(Qt::NoFocus); // the keyboard stays where the clerk was
    row->addWidget(m_abandon);
    hide();

    connect(m_abandon, &QPushButton::clicked, &runner, &ReadRunner::abandon);
    connect(&runner, &ReadRunner::readStarted, this, [this] {
        showProgress(ReadRunner::Phase::Reading, 0);
        setVisible(true);
    });
    connect(&runner, &ReadRunner::readProgress, this, &ReadBusyBar::showProgress);
    connect(&runner, &ReadRunner::readEnded, this, [this] { setVisible(false); });
}

QString ReadBusyBar::text() const
{
    return m_label->text();
}

QString ReadBusyBar::progressText(ReadRunner::Phase phase, qint64 elapsedMs)
{
    const QString seconds = QString::number(elapsedMs / 1000) + tr(" sn");
    return phase == ReadRunner::Phase::WaitingForEngine ? tr("OCR motoru yükleniyor… ") + seconds
                                                        : tr("Okunuyor… ") + seconds;
}

void ReadBusyBar::showProgress(ReadRunner::Phase phase, qint64 elapsedMs)
{
    m_label->setText(progressText(phase, elapsedMs));
}
