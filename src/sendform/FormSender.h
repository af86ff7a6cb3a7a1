#pragma once

#include "sendform/SendSettings.h"
#include "sendform/WindowSystem.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>

class IdentityForm;
class MappingList;
class StatusSink;
class TransferRecords;
class UserPrompts;

/// Types the identity form into the mapped controls of the target window.
class FormSender
{
public:
    /// What happens when no target window is open but a hotel connection is set.
    using HotelTransfer = std::function<void()>;

    FormSender(WindowSystem &windows, TransferRecords &records, UserPrompts &prompts,
               StatusSink &status);

    /// Opens the hotel transfer; without one, the clerk is told that the hotel
    /// database cannot be reached.
    void setHotelTransfer(HotelTransfer transfer) { m_hotelTransfer = std::move(transfer); }
    /// A target that takes longer than this for one sending is given up.
    void setTimeLimitMs(int ms) { m_timeLimitMs = ms; }

    enum class Result { Sent, NoTarget, HotelTransfer, TimedOut, Unavailable, NothingSent };

    /// The whole sending: target lookup, every mapped box, status and counter.
    /// `nationalityAsBirthplace` is the flag the window read at creation.
    Result send(IdentityForm &form, const MappingList &mapping, bool nationalityAsBirthplace);

    /// Focus, clear and type one value (small ASCII letters as capitals);
    /// false when the control could not be reached.
    bool typeIntoControl(WindowHandle target, WindowHandle control, const QString &text);
    /// Selects a list entry by the position stored for the value. A step the
    /// list cannot take is skipped, never sent elsewhere; false then.
    bool selectListEntry(WindowHandle target, WindowHandle control, const QString &boxName,
                         const QString &value, bool tab, bool enter);
    static QString foldTurkishCapitals(QString text);

    /// The boxes whose values pass through a translation table.
    static bool isTranslatedBox(const QString &boxName);

private:
    struct Target {
        WindowHandle window = 0;
        QString description;
    };
    Target findTarget(const QString &caption, const QString &className);
    QString textFor(const IdentityForm &form, const MappingList &mapping, const QString &box,
                    const SendSettings::Options &options) const;
    /// What one row of the mapping came to.
    enum class RowOutcome { Empty, NoControl, Sent, Skipped };
    RowOutcome sendRow(WindowHandle target, const IdentityForm &form, const MappingList &mapping,
                       int row, const SendSettings::Options &options);
    bool press(WindowHandle control, VirtualKey key);
    /// The status after the rows: what was sent, or why nothing was.
    bool reportRows(const IdentityForm &form, const QString &targetName);
    void openHotelTransfer();
    void countTransfer();

    WindowSystem &m_windows;
    TransferRecords &m_records;
    UserPrompts &m_prompts;
    StatusSink &m_status;
    HotelTransfer m_hotelTransfer;
    int m_timeLimitMs = 15000;
    int m_rowsSent = 0;
    int m_rowsWithoutControl = 0;
    QStringList m_skippedBoxes; ///< rows whose control could not take their keys
    QStringList m_skippedKeys;  ///< lists that got their entry but not Tab/Enter
};
