#include "app/StartOptions.h"

#include <cstdio>
#include <cstring>

namespace {

bool is(const char *argument, const char *option)
{
    return std::strcmp(argument, option) == 0;
}

} // namespace

const char *StartOptions::helpText()
{
    return "Usage: vesikon [OPTIONS] [IMAGE]\n"
           "\n"
           "Vesikon reads identity documents (identity cards, passports, residence\n"
           "permits) scanned at a hotel front desk into the guest's identity form.\n"
           "\n"
           "With IMAGE, the image is read as a scan: handed to the copy of Vesikon\n"
           "already running for this home folder, or opened by a new window.\n"
           "\n"
           "Options:\n"
           "  -h, --help     print this help and exit\n"
           "  --version      print the version and exit\n"
           "  --             end of options: what follows is the IMAGE\n"
           "\n"
           "Qt's own options (-platform, -style, ...) are also understood.\n"
           "\n"
           "Files:\n"
           "  The home folder holds the settings file Vesikon.Ini, the database,\n"
           "  the archive and the working files: $VESIKON_HOME when set, else\n"
           "  $XDG_DATA_HOME/Vesikon (~/.local/share/Vesikon).\n"
           "\n"
           "See also vesikon-cli(1), the same logic without a window.\n";
}

QStringList StartOptions::files(const QStringList &arguments)
{
    QStringList files = arguments;
    const qsizetype end = files.indexOf(QStringLiteral("--"));
    if (end >= 0)
        files.removeAt(end);
    return files;
}

std::optional<int> StartOptions::answer(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        if (is(argument, "--"))
            break;
        if (is(argument, "--help") || is(argument, "-h")) {
            std::fputs(helpText(), stdout);
            return 0;
        }
        if (is(argument, "--version")) {
            std::fputs("vesikon " VESIKON_VERSION "\n", stdout);
            return 0;
        }
    }
    return std::nullopt;
}
