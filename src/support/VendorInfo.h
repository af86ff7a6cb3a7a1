#pragma once

#include <QList>
#include <QString>

/// The vendor's own data (name, hosts, addresses, phone numbers), kept as
/// settings in [Destek] for the administrator to fill in. Unset values stay
/// empty: a made-up number or address would send the clerk nowhere.
struct VendorInfo {
    struct Office {
        QString place;
        QString phone;
    };

    QString companyName;
    QString documentationHost; ///< e.g. "https://docs.example.com"
    QString hotelSystemSite;   ///< the hotel system maker's web site
    QString webSite;           ///< the vendor's web site
    QString infoAddress;       ///< shown in the contact dialog
    QString supportAddress;    ///< where the contact dialog's mail goes
    QString feedbackAddress;   ///< where feedback mail goes
    QList<Office> offices;     ///< four regional offices and the call centre
    // Where the help items lead on those hosts: a path (with its query) put
    // on the host, or a whole address when the administrator moved them.
    QString manualPath;  ///< the online manual, on documentationHost
    QString videoPath;   ///< the training video, on documentationHost
    QString updatesPath; ///< the update notes, on hotelSystemSite

    static VendorInfo fromSettings();
    /// True when every value the contact dialog shows is set.
    bool contactsComplete() const;
    /// Where the administrator sets these values, for the clerk.
    static QString settingsHint();
};
