#pragma once

#include <QString>

/// The names of the identity form's boxes, as the form spells them (they
/// are also the widgets' object names and, less the prefix, the columns and
/// the command line's field names). Code names a box only through these;
/// a name the form does not hold is a programming error (IdentityForm).
namespace Box {
inline const QString DocumentType = QStringLiteral("EDIT_BELGETIPI");
inline const QString RecordId = QStringLiteral("EDIT_KIMLIKID");
inline const QString PassportNumber = QStringLiteral("EDIT_PASS_NO");
inline const QString PassportExpiry = QStringLiteral("EDIT_PASS_EXPIRE");
inline const QString TcNumber = QStringLiteral("EDIT_TCNO");
inline const QString Surname = QStringLiteral("EDIT_SOYADI");
inline const QString GivenName = QStringLiteral("EDIT_ADI");
inline const QString BirthDate = QStringLiteral("EDIT_DOGUMTARIHI");
inline const QString Sex = QStringLiteral("EDIT_PASS_CINSIYET");
inline const QString Nationality = QStringLiteral("EDIT_PASS_UYRUK");
inline const QString SerialNumber = QStringLiteral("EDIT_SERINO");
inline const QString Series = QStringLiteral("EDIT_SERI");
inline const QString BirthPlace = QStringLiteral("EDIT_DOGUMYERI");
inline const QString FatherName = QStringLiteral("EDIT_BABAADI");
inline const QString MotherName = QStringLiteral("EDIT_ANAADI");
inline const QString ZoneLine1 = QStringLiteral("EDIT_PASS_LINE1");
inline const QString ZoneLine2 = QStringLiteral("EDIT_PASS_LINE2");
inline const QString ZoneLine3 = QStringLiteral("EDIT_PASS_LINE3");
inline const QString FrontImage = QStringLiteral("EDIT_ONYUZ");
inline const QString RegistryProvince = QStringLiteral("EDIT_NKO_IL");
inline const QString RegistryDistrict = QStringLiteral("EDIT_NKO_ILCE");
inline const QString RegistryVillage = QStringLiteral("EDIT_NKO_MAHALLEKOY");
inline const QString RegistryVolume = QStringLiteral("EDIT_NKO_CILTNO");
inline const QString RegistryFamilyNumber = QStringLiteral("EDIT_NKO_AILESIRANO");
inline const QString RegistryEntryNumber = QStringLiteral("EDIT_NKO_SIRANO");
inline const QString MaritalStatus = QStringLiteral("EDIT_MEDENIHALI");
inline const QString BloodGroup = QStringLiteral("EDIT_KANGRUBU");
inline const QString ArrivalDate = QStringLiteral("EDIT_CITARIHI");
inline const QString DepartureDate = QStringLiteral("EDIT_COUTTARIHI");
inline const QString Room = QStringLiteral("Edit_ODANO");
inline const QString Phone = QStringLiteral("EDIT_TELEFON");
inline const QString Email = QStringLiteral("EDIT_EMAIL");
inline const QString Address = QStringLiteral("EDIT_ADRES");
inline const QString PersonalNumber = QStringLiteral("EDIT_PASS_IDNO");
inline const QString IssueDate = QStringLiteral("EDIT_C_VERILISTARIHI");
inline const QString BackImage = QStringLiteral("EDIT_ARKAYUZ");
inline const QString Sink = QStringLiteral("EDIT_NULL");
} // namespace Box
