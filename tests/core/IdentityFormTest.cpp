#include "core/Box.h"
#include "FormNameCheck.h"
#include "core/IdentityForm.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(IdentityForm, EveryBoxConstantNamesABoxAsTheFormSpellsIt)
{
    const IdentityForm form;
    const QString *constants[] = {&Box::DocumentType,
                                  &Box::RecordId,
                                  &Box::PassportNumber,
                                  &Box::PassportExpiry,
                                  &Box::TcNumber,
                                  &Box::Surname,
                                  &Box::GivenName,
                                  &Box::BirthDate,
                                  &Box::Sex,
                                  &Box::Nationality,
                                  &Box::SerialNumber,
                                  &Box::Series,
                                  &Box::BirthPlace,
                                  &Box::FatherName,
                                  &Box::MotherName,
                                  &Box::ZoneLine1,
                                  &Box::ZoneLine2,
                                  &Box::ZoneLine3,
                                  &Box::FrontImage,
                                  &Box::RegistryProvince,
                                  &Box::RegistryDistrict,
                                  &Box::RegistryVillage,
                                  &Box::RegistryVolume,
                                  &Box::RegistryFamilyNumber,
                                  &Box::RegistryEntryNumber,
                                  &Box::MaritalStatus,
                                  &Box::BloodGroup,
                                  &Box::ArrivalDate,
                                  &Box::DepartureDate,
                                  &Box::Room,
                                  &Box::Phone,
                                  &Box::Email,
                                  &Box::Address,
                                  &Box::PersonalNumber,
                                  &Box::IssueDate,
                                  &Box::BackImage,
                                  &Box::Sink};
    QStringList named;
    for (const QString *name : constants) {
        EXPECT_EQ(form.canonicalName(*name), *name);
        named.append(*name);
    }
    // And every box has its constant.
    for (const IdentityForm::Box &box : form.boxes())
        EXPECT_TRUE(named.contains(box.name)) << qPrintable(box.name);
}

TEST(IdentityForm, AnUnknownNameIsCountedAndChangesNothing)
{
    expectUnknownFormNames(2);
    IdentityForm form;
    const int before = IdentityForm::unknownNameUses();
    QSignalSpy changes(&form, &IdentityForm::textChanged);
    form.setText(QStringLiteral("EDIT_SOYAD"), QStringLiteral("KILIÇ"));
    EXPECT_TRUE(form.text(QStringLiteral("EDIT_SOYAD")).isEmpty());
    EXPECT_EQ(IdentityForm::unknownNameUses(), before + 2);
    EXPECT_EQ(changes.count(), 0);
    // A known name in another case is the same box, not an error.
    form.setText(QStringLiteral("edit_odano"), QStringLiteral("101"));
    EXPECT_EQ(form.text(Box::Room), QStringLiteral("101"));
    EXPECT_EQ(IdentityForm::unknownNameUses(), before + 2);
}
