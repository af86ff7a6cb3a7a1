#pragma once

#include "hotel/HotelConnectionForm.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class UserPrompts;

/// "Otel Veritabanı Bağlantı Ayarı": builds the hotel connection string from
/// its parts, or takes a pasted one, and tries it with "Test". It starts
/// empty: the stored string (and its password) is never shown.
class TFOtelBaglanti : public QDialog
{
    Q_OBJECT

public:
    explicit TFOtelBaglanti(UserPrompts &prompts, QWidget *parent = nullptr);

    /// The pasted string when there is one, else the one built from the parts.
    QString connectionString() const;
    /// "Test": connects for real and tells the clerk what happened.
    bool testConnection();

private:
    void providerChanged();

    UserPrompts &m_prompts;
    QComboBox *m_provider;
    QLineEdit *m_server;
    QLineEdit *m_port;
    QLineEdit *m_database;
    QLineEdit *m_user;
    QLineEdit *m_password;
    QLineEdit *m_pasted;
};
