#pragma once

#include <QList>
#include <QString>

class IdentityForm;

/// The texts and marks of a form at one moment, to put back when a step the
/// clerk called off must leave the form as it was.
class FormSnapshot
{
public:
    explicit FormSnapshot(const IdentityForm &form);
    /// Writes the texts back, then the marks (a new text drops a mark).
    void restore(IdentityForm &form) const;

private:
    struct Entry {
        QString name;
        QString text;
        bool doubtful;
        QString reason;
    };
    QList<Entry> m_entries;
};
