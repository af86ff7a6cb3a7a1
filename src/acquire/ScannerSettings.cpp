#include "acquire/ScannerSettings.h"

#include "core/Cp1254.h"
#include "core/EException.h"
#include "core/IniFile.h"
#include "acquire/Scanner.h"
#include "core/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace {

QString settingsPath()
{
    return Settings::filePath();
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        RaiseError(QStringLiteral("Cannot open file \"%1\". %2").arg(path, file.errorString()));
    return file.readAll();
}

} // namespace

ScannerSettings::ScannerSettings(Scanner &scanner) : m_scanner(scanner) {}

QString ScannerSettings::loadText() const
{
    const QByteArray bytes = readAll(settingsPath());
    QString text;
    switch (IniFile::fromBytes(bytes).encoding()) {
    case IniFile::Encoding::Windows1254:
        text = Cp1254::decode(bytes);
        break;
    case IniFile::Encoding::Utf8Bom:
        text = QString::fromUtf8(bytes.mid(3));
        break;
    case IniFile::Encoding::Utf8:
        text = QString::fromUtf8(bytes);
        break;
    }
    return text.remove(QLatin1Char('\r'));
}

QList<ScannerSource> ScannerSettings::refreshList()
{
    m_listed = m_scanner.sources();
    if (m_listed.isEmpty())
        RaiseError(QCoreApplication::translate("ScannerSettings", "Bağlı Tarayıcı Bulunamadı!"));
    return m_listed;
}

int ScannerSettings::indexOfConfigured(const QList<ScannerSource> &sources)
{
    const QString configured = Settings::text(Setting::ScannerName);
    for (int i = 0; i < sources.size(); ++i)
        if (sources[i].name == configured)
            return i;
    return -1;
}

void ScannerSettings::save(const QString &text, const QString &chosenDevice) const
{
    const QString path = settingsPath();
    QFile existing(path);
    IniFile::Encoding encoding = IniFile::Encoding::Utf8;
    bool crlf = false;
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray old = existing.readAll();
        encoding = IniFile::fromBytes(old).encoding();
        crlf = old.contains("\r\n");
    }
    existing.close();

    // Written back as the file was: its code page and its line ends.
    QString body = text;
    body.remove(QLatin1Char('\r'));
    if (crlf)
        body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QByteArray bytes;
    if (encoding == IniFile::Encoding::Windows1254)
        bytes = Cp1254::encode(body);
    else
        bytes =
            (encoding == IniFile::Encoding::Utf8Bom ? QByteArray("\xEF\xBB\xBF") : QByteArray()) +
            body.toUtf8();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        RaiseError(QStringLiteral("Cannot write file \"%1\". %2").arg(path, file.errorString()));
    Settings::write(Setting::ScannerName, chosenDevice);
    // Vendor and model find the scanner again when its USB name changes;
    // without a scanner they mean nothing (a scan asks for one first).
    if (chosenDevice.isEmpty())
        return;
    ScannerSource chosen;
    for (const ScannerSource &source : m_listed)
        if (source.name == chosenDevice)
            chosen = source;
    Settings::write(Setting::ScannerVendor, chosen.vendor);
    Settings::write(Setting::ScannerModel, chosen.model);
}

QString ScannerSettings::displayName(const ScannerSource &source)
{
    const QString detail =
        QStringList{source.vendor, source.model}.join(QLatin1Char(' ')).trimmed();
    return detail.isEmpty() ? source.name : source.name + QStringLiteral(" — ") + detail;
}
