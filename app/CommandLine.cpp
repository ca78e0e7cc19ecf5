// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "app/CheckFiles.h"

#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

namespace {

// This text is printed as it stands for --help. The options below are registered with empty
// descriptions, so this is the only help, and its option list must be kept in step with the parser
// by hand.
constexpr const char* helpText = R"(Usage: huewise [options]
       huewise --check [--suggest] [--keep=LIST] [--goal=GOAL] FILE...
Choose the four colours of a hand-written HTML page's BODY tag, see them on
a preview, and copy them to the clipboard as attributes or as CSS.

Options:
  -h, --help     Show this help and exit.
  -v, --version  Show the version and exit.
  --check        Check the colours of each FILE (- for standard input),
                 read as Paste reads the clipboard: a page, a BODY tag,
                 attribute text or CSS; what a file does not set is taken
                 as browsers show it. One line each: the scheme and every
                 check it fails, or "passes". Needs no display.
  --suggest      With --check, also the nearest scheme that passes.
  --keep=LIST    The attributes the suggestion keeps, of bgcolor, text,
                 link and vlink, with commas between (default bgcolor;
                 --keep= keeps none).
  --goal=GOAL    aa (the default): text, links and visited links 4.5:1 on
                 the background, links 3:1 against the text; vision: the
                 same for every vision type.

--check exits 0 when every file passes, 1 when any fails, 2 when a file
cannot be read or an option is wrong (the other files are still checked).

Qt's own options, such as -platform or -style, are passed on to Qt.
The settings are kept in Huewise.ini in $XDG_CONFIG_HOME, or in ~/.config
when that is not set; see huewise(1).
)";

// QGuiApplication's and QApplication's options: accepted and left in argv.
constexpr const char* qtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon", "qwindowtitle", "session", "display", "geometry", "style", "stylesheet",
    "qmljsdebugger"};
// These are Qt's options that take no value. They are registered so that the parser accepts them,
// while argv itself is never changed and Qt still sees them.
constexpr const char* qtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// fputs writes up to the first zero byte, in the locale's encoding.
void print(std::FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
}

} // namespace

std::optional<int> handleCommandLine(int argc, char** argv)
{
    QStringList arguments;
    // argv[0] is kept, since QCommandLineParser::parse takes the first entry as the program name.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    // Qt's options start with one dash: -platform, not -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, QString());
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, QString());
    parser.addOption(help);
    parser.addOption(version);
    const QCommandLineOption check(QStringLiteral("check"));
    const QCommandLineOption suggest(QStringLiteral("suggest"));
    // Giving keep a value name makes it take a value, so --keep= is set with an empty value and
    // keeps none.
    const QCommandLineOption keep(QStringLiteral("keep"), QString(), QStringLiteral("list"));
    const QCommandLineOption goal(QStringLiteral("goal"), QString(), QStringLiteral("goal"));
    for (const QCommandLineOption& option : {check, suggest, keep, goal})
        parser.addOption(option);
    for (const char* name : qtOptionsWithValue)
        parser.addOption(QCommandLineOption(QLatin1String(name), QString(), QStringLiteral("value")));
    for (const char* name : qtFlags)
        parser.addOption(QCommandLineOption(QLatin1String(name)));

    QString error;
    CheckOptions checking;
    // An unknown option, or one missing its value, fails here, and the parser's text becomes the
    // error.
    if (!parser.parse(arguments)) {
        error = parser.errorText();
    } else if (!parser.isSet(check)) {
        // Only the first problem is reported: a stray argument comes first, then --suggest, --keep
        // and --goal in that order, each checked only while error is still empty.
        if (!parser.positionalArguments().isEmpty())
            error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
        for (const QCommandLineOption* only : {&suggest, &keep, &goal}) {
            if (error.isEmpty() && parser.isSet(*only))
                error = QStringLiteral("--%1 goes with --check.").arg(only->names().constFirst());
        }
    } else if (parser.positionalArguments().isEmpty()) {
        error = QStringLiteral("--check needs a file, or - for standard input.");
    } else {
        checking.suggest = parser.isSet(suggest);
        // --keep is parsed before --goal, and --goal only when --keep gave no error, so a bad
        // --keep is the one reported.
        if (parser.isSet(keep)) {
            if (const std::optional<repair::Locks> locks = parseKeep(parser.value(keep), error))
                checking.locks = *locks;
        }
        if (error.isEmpty() && parser.isSet(goal)) {
            if (const std::optional<repair::Goal> chosen = parseGoal(parser.value(goal), error))
                checking.goal = *chosen;
        }
    }
    // Errors come before --help and --version, so huewise --help --suggest prints the error and
    // gives 2, not the help.
    if (!error.isEmpty()) {
        print(stderr, QStringLiteral("huewise: %1\nTry 'huewise --help' for the options.\n").arg(error));
        return 2;
    }
    // --help is tested before --version and before --check, so huewise --check --help page.html
    // prints the help and checks nothing.
    if (parser.isSet(help)) {
        print(stdout, QString::fromUtf8(helpText));
        return 0;
    }
    if (parser.isSet(version)) {
        // HUEWISE_VERSION must expand to a string literal, because it is joined to the literals
        // around it at compile time.
        print(stdout, QStringLiteral("huewise " HUEWISE_VERSION "\n"));
        return 0;
    }
    if (parser.isSet(check))
        return checkFiles(parser.positionalArguments(), checking, stdout, stderr);
    // With no option of this program's own, the caller goes on to start the windows, with Qt's
    // options still in argv.
    return std::nullopt;
}
