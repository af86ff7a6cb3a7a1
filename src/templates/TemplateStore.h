#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

/// The template store "KimlikTanim.cfg" in the Config folder: one section per
/// template side ("Ehliyet-Ön Yüz"), one entry per identity box holding its
/// rectangle "x1,y1,x2,y2" in image pixels, edges included.
///
/// The file follows the settings store's rules: a new file is UTF-8, a file
/// in Windows-1254 stays in it, order and comments survive a write.
class TemplateStore
{
public:
    explicit TemplateStore(QString path);

    const QString &path() const { return m_path; }

    /// Template names (section names) in file order; none when there is no file
    /// or it cannot be read.
    QStringList names() const;
    /// The entries of one template in file order; none for an unknown name.
    QList<QPair<QString, QString>> entries(const QString &name) const;
    /// Writes one entry, replacing an earlier value of the same key. Best
    /// effort, as every settings write: a failure is not reported.
    void record(const QString &name, const QString &box, const QString &coordinates) const;

private:
    QString m_path;
};
