// A selection dropped onto another program's edit box, end to end: a GTK
// form in its own process on the accessibility bus, the real engine reading
// the selection file.

#include "sendform/atspi/AtspiWindowSystem.h"
#include "templates/CoordinateText.h"
#include "ocr/EngineLoader.h"
#include "ocr/EngineStartup.h"
#include "core/IdentityForm.h"
#include "core/ImageSet.h"
#include "RecordingStatus.h"
#include "templates/RegionDrop.h"
#include "templates/RegionReader.h"
#include "TargetForm.h"
#include "TempHome.h"
#include "templates/TemplateSession.h"
#include "templates/TemplateStore.h"
#include "UnknownCard.h"

#include <QJsonObject>

#include <gtest/gtest.h>

TEST(RegionDropDesktop, DropFillsAnEntryOfAnotherProgramAndRecordsNothing)
{
    TempHome home;
    TargetForm target;
    ASSERT_TRUE(target.start()) << qPrintable(target.log());
    EngineLoader loader;
    ASSERT_EQ(StartEngine(loader, 0, QStringLiteral("Vesikon V1.5"), QString()), QString());

    IdentityForm form;
    ImageSet images;
    RecordingStatus status;
    TemplateStore store(home.file(QStringLiteral("Config/KimlikTanim.cfg")));
    TemplateSession session(store, status);
    RegionReader reader(loader, images, home.file(QStringLiteral("temp/")));
    AtspiWindowSystem windows;
    ASSERT_EQ(windows.unavailableReason(), QString());
    RegionDrop drop(form, windows, reader, session);

    const auto fields = UnknownCard::sample(0);
    reader.saveSelection(UnknownCard::render(fields), fields[0].rect);
    session.setDefineMode(true);
    session.choose(QStringLiteral("Üyelik"), TemplateSession::FrontSide);
    session.selected(fields[0].rect);

    const QPoint entry = target.centre(QStringLiteral("soyadi"));
    drop.moved(entry, false);
    EXPECT_EQ(drop.released(entry, {}), RegionDrop::Outcome::OtherProgram);
    EXPECT_TRUE(target.waitFor(QJsonObject{{QStringLiteral("soyadi"), QStringLiteral("KARAKAYA")}}))
        << qPrintable(target.log());
    EXPECT_TRUE(store.names().isEmpty());

    // A second drop replaces the entry's text rather than adding to it.
    reader.saveSelection(UnknownCard::render(fields), fields[1].rect);
    EXPECT_EQ(drop.released(entry, {}), RegionDrop::Outcome::OtherProgram);
    EXPECT_TRUE(target.waitFor(QJsonObject{{QStringLiteral("soyadi"), QStringLiteral("SELMA")}}))
        << qPrintable(target.log());
}
