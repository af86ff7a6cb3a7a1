// vesikon-cli: the program's logic without a window, for scripts and tests.
// Each subsystem adds its commands to the table below.

#include "cli/CliCommand.h"
#include "cli/CliIo.h"
#include "cli/CliPrompts.h"
#include "core/InterfaceLanguage.h"
#include "cli/ParseMrzCommand.h"
#include "cli/PrivacyCommands.h"
#include "cli/ReadCommand.h"
#include "cli/RecordsCommand.h"
#include "cli/ScanCommands.h"
#include "core/SettingsStore.h"
#include "cli/WordsCommand.h"

#include "cli/CliBackends.h"
#include "cli/MapCommand.h"
#include "cli/SendCommand.h"
#include "cli/HotelCommands.h"
#include "cli/RegCardCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace {

// A read allocates and frees page-sized images one after another (decoded,
// grey, levelled, scaled for the zone finder); given back to the system at
// once, each new one is paid again in page faults, which on a virtual
// machine cost a third of a read's processor time. Freed memory stays in
// the heap for the next image instead (peak memory of a read: 72 -> 79 MB).
void keepFreedMemory()
{
    constexpr int kLargestHeapBlock = 256 * 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kLargestHeapBlock);
}

// Every page of fresh memory is a fault, and on a virtual machine a fault
// costs about 15 microseconds: 4 ms a megabyte, a sixth of a read. Where the
// system gives huge pages to regions that ask for them (transparent huge
// pages, "madvise" or "always"), 2 MB come with one fault. The heap grows
// once by a reserve that asks for them, and every thread allocates from it
// (one arena); untouched, the reserve is only address space.
void preferHugePages()
{
    constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    constexpr std::size_t kReserve = 160 * 1024 * 1024;
    mallopt(M_ARENA_MAX, 1);
    void *block = std::malloc(kReserve);
    if (!block)
        return;
    const std::uintptr_t from = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t start = (from + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (from + kReserve) & ~(kHugePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE);
    std::free(block); // back to the heap's top, which is kept (above)
}

QList<CliCommand> commands(CliBackends &backends)
{
    return {
        ScanCommands::scanners(backends),
        ScanCommands::scan(backends),
        parseMrzCommand(),
        wordsCommand(backends),
        readCommand(backends),
        RecordsCommand::command(backends),
        PrivacyCommands::purge(backends),
        PrivacyCommands::guest(backends),
        PrivacyCommands::forget(backends),
        mapCommand(backends),
        sendCommand(backends),
        HotelCommands::list(backends),
        HotelCommands::transfer(backends),
        HotelCommands::checkIn(backends),
        HotelCommands::check(backends),
        regCardCommand(backends),
    };
}

void printHelp(const QList<CliCommand> &table)
{
    CliIo::out(QStringLiteral("Usage: vesikon-cli COMMAND [OPTIONS] [ARGUMENTS]\n"
                              "   or: vesikon-cli COMMAND --help\n"
                              "   or: vesikon-cli --version | --help\n\n"
                              "Runs Vesikon's logic without a window. The home folder is\n"
                              "$VESIKON_HOME when set. Exit codes: 0 done, 1 a document or\n"
                              "input could not be read, 2 bad usage.\n\nCommands:"));
    for (const CliCommand &c : table)
        CliIo::out(QStringLiteral("  %1\n      %2").arg(c.usage, c.summary));
    if (table.isEmpty())
        CliIo::out(QStringLiteral("  (none yet)"));
}

// "COMMAND --help" (before any "--") answers with that command's usage.
bool asksForHelp(const QStringList &arguments)
{
    for (const QString &a : arguments) {
        if (a == QLatin1String("--"))
            return false;
        if (a == QLatin1String("--help") || a == QLatin1String("-h"))
            return true;
    }
    return false;
}

void printCommandHelp(const CliCommand &command)
{
    CliIo::out(QStringLiteral("Usage: vesikon-cli %1\n\n%2\n\n"
                              "An argument \"--\" ends the options: what follows is taken\n"
                              "as it is, also when it begins with \"--\".")
                   .arg(command.usage, command.summary));
}

} // namespace

int main(int argc, char **argv)
{
    keepFreedMemory();
    preferHugePages();
    // Images are drawn and scaled without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vesikon"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VESIKON_VERSION));

    CliPrompts prompts;
    SettingsStore::setPrompts(&prompts);

    const QStringList args = app.arguments().mid(1);
    // Built once, each backend when a command first needs it; they outlive the command.
    CliBackends backends;
    const QList<CliCommand> table = commands(backends);
    if (args.isEmpty()) {
        printHelp(table);
        return CliExit::BadUsage;
    }
    if (args.first() == QLatin1String("--help") || args.first() == QLatin1String("-h")) {
        printHelp(table);
        return CliExit::Done;
    }
    if (args.first() == QLatin1String("--version")) {
        CliIo::out(QStringLiteral("vesikon-cli ") + QStringLiteral(VESIKON_VERSION));
        return CliExit::Done;
    }
    for (const CliCommand &c : table)
        if (c.name == args.first()) {
            if (asksForHelp(args.mid(1))) {
                printCommandHelp(c);
                return CliExit::Done;
            }
            // The command's messages in the clerk's language; the help is
            // English and never touches the home folder.
            InterfaceLanguage::install(app);
            const int code = c.run(args.mid(1));
            if (backends.engineStillPreparing()) {
                // A read from a zone alone never needed the page model the
                // engine still loads: unloading would wait for it. The
                // other backends close as usual, the output is out (every
                // line is flushed), and the process leaves without Qt's
                // teardown, which would start fontconfig only to close it.
                backends.closeAllButEngine();
                std::_Exit(code);
            }
            return code;
        }
    CliIo::err(QStringLiteral("Unknown command \"%1\". Try vesikon-cli --help.").arg(args.first()));
    return CliExit::BadUsage;
}
