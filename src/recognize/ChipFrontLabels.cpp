#include "recognize/ChipFrontLabels.h"

#include "core/Box.h"

const QList<ChipFrontLabels::Field> &ChipFrontLabels::fields()
{
    static const QList<Field> list = {
        {Box::TcNumber, QString::fromUtf8("T.C. KİMLİK NO"), QStringLiteral("IDENTITY NO"), false,
         false},
        {Box::Surname, QString::fromUtf8("SOYADI"), QStringLiteral("SURNAME"), false, true},
        {Box::GivenName, QString::fromUtf8("ADI /"), QStringLiteral("GIVEN NAME"), false, true},
        {Box::BirthDate, QString::fromUtf8("DOĞUM TARİHİ"), QStringLiteral("DATE OF BIRTH"), false,
         true},
        {Box::Sex, QString::fromUtf8("CİNSİYETİ"), QStringLiteral("GENDER"), true, false},
        {Box::PassportNumber, QString::fromUtf8("SERİ NO"), QStringLiteral("DOCUMENT NO"), false,
         true},
        {Box::Nationality, QString::fromUtf8("UYRUĞU"), QStringLiteral("NATIONALITY"), true, false},
        {Box::PassportExpiry, QString::fromUtf8("SON GEÇERLİLİK"), QStringLiteral("VALID UNTIL"),
         true, true},
        {QString(), QString::fromUtf8("İMZA /"), QStringLiteral("SIGNATURE"), true, false},
    };
    return list;
}
