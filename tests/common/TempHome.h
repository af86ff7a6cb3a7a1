#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

/// A fresh home folder for one test: sets VESIKON_HOME for its lifetime.
class TempHome
{
public:
    TempHome();
    ~TempHome();

    QString path() const { return m_dir.path(); }
    QString file(const QString &relative) const
    {
        return m_dir.path() + QLatin1Char('/') + relative;
    }
    QByteArray readFile(const QString &relative) const;
    void writeFile(const QString &relative, const QByteArray &bytes) const;
    /// The settings file's text, decoded as UTF-8.
    QString settingsText() const;

private:
    QTemporaryDir m_dir;
    QByteArray m_previous;
    bool m_hadPrevious;
};
