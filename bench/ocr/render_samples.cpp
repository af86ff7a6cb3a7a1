// Writes the sample pages of the OCR benchmarks as PNG files (300 dpi), for
// runs of the plain tesseract command on the same images.

#include "SampleDocuments.h"

#include <QDir>
#include <QGuiApplication>
#include <QTransform>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(folder);
    const SampleDocument card = SampleDocuments::idCard();
    const SampleDocument passport = SampleDocuments::passportPage();
    bool ok = SampleDocuments::save(card, folder + QStringLiteral("/card.png")) &&
              SampleDocuments::save(passport, folder + QStringLiteral("/passport.png"));
    for (const int turn : {90, 180, 270}) {
        SampleDocument turned = passport;
        turned.image = passport.image.transformed(QTransform().rotate(turn));
        ok = ok &&
             SampleDocuments::save(turned, folder + QStringLiteral("/passport-%1.png").arg(turn));
    }
    std::printf("%s\n", ok ? "written" : "failed");
    return ok ? 0 : 1;
}
