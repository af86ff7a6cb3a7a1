#include "app/SecondStart.h"

#include "app/SingleInstance.h"
#include "core/UserPrompts.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

std::optional<int> SecondStart::run(SingleInstance &instance, const QString &argument,
                                    UserPrompts &prompts, int waitMs, int replyMs)
{
    const std::optional<SingleInstance::LockOwner> owner = instance.lockOwner();
    const QString lock = QDir::toNativeSeparators(instance.lockPath());
    // A copy on another machine never answers here: asking at once spares
    // the clerk the wait for a reply that cannot come.
    if (owner && owner->elsewhere)
        return offerTakeOver(
            instance,
            QCoreApplication::translate("SecondStart",
                                        "Vesikon başka bir bilgisayarda (%1) çalışıyor görünüyor.\n"
                                        "Kilit dosyası: %2\n"
                                        "Klasör başka bir makineden getirildiyse kilit eskidir.\n"
                                        "Kilit devralınıp Vesikon açılsın mı ?")
                .arg(owner->host, lock),
            prompts);
    if (owner && owner->gone)
        return offerTakeOver(
            instance,
            QCoreApplication::translate("SecondStart",
                                        "Kilidi tutan Vesikon (süreç %1) artık çalışmıyor.\n"
                                        "Kilit dosyası: %2\nKilit devralınıp Vesikon açılsın mı ?")
                .arg(owner->pid)
                .arg(lock),
            prompts);
    if (instance.sendAndWait(argument, waitMs, replyMs))
        return 0;
    if (instance.refused()) {
        // The running window shows the reason where the clerk looks.
        std::fprintf(stderr, "Vesikon: %s\n", qPrintable(instance.lastError()));
        return 1;
    }
    std::fprintf(stderr, "Vesikon is already running but does not answer: %s\n",
                 qPrintable(instance.lastError()));
    prompts.showError(instance.lastError());
    return 1;
}

std::optional<int> SecondStart::offerTakeOver(SingleInstance &instance, const QString &question,
                                              UserPrompts &prompts)
{
    if (!prompts.askYesNo(question))
        return 1;
    if (instance.takeOver())
        return std::nullopt;
    prompts.showError(QCoreApplication::translate("SecondStart", "Kilit devralınamadı: ") +
                      QDir::toNativeSeparators(instance.lockPath()));
    return 1;
}
