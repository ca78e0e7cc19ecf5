// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a person feels: a slider notification with the repaint it causes, an
// attribute switch, a paste (linear in the clipboard's size), and start-up up
// to the splash window and up to the main window built. On the offscreen
// platform, so the figures are the program's own work. Then the repair: a
// suggestion, a slider notification with the Contrast window open, and
// huewise --check over ten thousand saved pages.

#include "app/CheckFiles.h"
#include "core/IniFile.h"
#include "core/NearestColor.h"
#include "core/SchemeRepair.h"
#include "core/SchemeText.h"
#include "platform/Application.h"
#include "platform/Clipboard.h"
#include "platform/ScrollBar.h"
#include "platform/Timer.h"
#include "windows/Colr_frm/Colr_frm.h"
#include "windows/Contrast_frm/Contrast_frm.h"
#include "windows/Splash/Splash.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <random>

namespace {

// A window as the user has it: created, shown, its hand-over timer off.
struct ShownWindow {
    ShownWindow()
    {
        window.DoCreate();
        window.TmrSplash->setEnabled(false);
        window.Show();
        QApplication::processEvents();
    }
    TColor_Scan window;
};

// Moves the red bar by one the way a drag does, then lets Qt repaint what
// the handler changed.
void scrollRed(benchmark::State& state, QChar attribute)
{
    ShownWindow shown;
    TColor_Scan& w = shown.window;
    ActiveProperty = attribute;
    int level = 0;
    for (auto _ : state) {
        level = (level + 1) & 0xFF;
        w.ScrollRed->setPosition(level);
        int pos = level;
        w.ScrollRedScroll(w.ScrollRed, TScrollCode::scTrack, pos);
        QApplication::processEvents();
    }
}

void BM_ScrollRedWithBackgroundActive(benchmark::State& state)
{
    scrollRed(state, u'B');
}
BENCHMARK(BM_ScrollRedWithBackgroundActive)->Unit(benchmark::kMicrosecond);

void BM_ScrollRedWithTextActive(benchmark::State& state)
{
    scrollRed(state, u'T');
}
BENCHMARK(BM_ScrollRedWithTextActive)->Unit(benchmark::kMicrosecond);

// A thousand slider steps on the undo stack: the time each takes and the
// memory the history holds once they are made.
void BM_ThousandUndoSteps(benchmark::State& state)
{
    std::size_t held = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto shown = std::make_unique<ShownWindow>();
        TColor_Scan& w = shown->window;
        const std::size_t before = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            TScrollBar* bar = i % 2 ? w.ScrollBlue : w.ScrollRed;
            bar->setPosition((i / 2 + 1) & 0xFF);
            int pos = bar->position();
            if (i % 2)
                w.ScrollBlueScroll(bar, TScrollCode::scEndScroll, pos);
            else
                w.ScrollRedScroll(bar, TScrollCode::scEndScroll, pos);
        }
        state.PauseTiming();
        held = mallinfo2().uordblks - before;
        shown.reset();
        state.ResumeTiming();
    }
    state.counters["KiB_held"] = static_cast<double>(held) / 1024;
}
BENCHMARK(BM_ThousandUndoSteps)->Unit(benchmark::kMillisecond);

void BM_AttributeSwitch(benchmark::State& state)
{
    ShownWindow shown;
    TColor_Scan& w = shown.window;
    bool text = false;
    for (auto _ : state) {
        text = !text;
        if (text)
            w.RBTextClick(nullptr);
        else
            w.RBBGColorClick(nullptr);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_AttributeSwitch)->Unit(benchmark::kMicrosecond);

// The default scheme text, or that text at the far end of `size` bytes of filler.
void BM_Paste(benchmark::State& state)
{
    ShownWindow shown;
    TColor_Scan& w = shown.window;
    const QString scheme = QStringLiteral(R"(BGCOLOR="#000000" TEXT="#FFFFFF" LINK="#008080" VLINK="#00FFFF")");
    const qsizetype size = state.range(0);
    const QString text = size > scheme.size() ? QString(size - scheme.size(), u'x') + scheme : scheme;
    Clipboard().setAsText(text);
    for (auto _ : state) {
        w.SBPasteClick(nullptr);
        QApplication::processEvents();
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Paste)->Arg(0)->Arg(1 << 20)->Arg(16 << 20)->Unit(benchmark::kMillisecond);

// 16 MiB of each other form the reader knows, its colours at the far end: a
// page of markup and comments before its BODY tag, and a style sheet of
// rules for other selectors before the body's.
void BM_Paste16MiBOf(benchmark::State& state)
{
    ShownWindow shown;
    TColor_Scan& w = shown.window;
    const bool page = state.range(0) == 0;
    const QString filler = page ? QStringLiteral("<p class=\"x\">Some text.</p><!-- a note -->\n")
                                : QStringLiteral("p.note, td > a { color: #123456; margin: 0 }\n");
    const QString tail = page ? QStringLiteral(R"(<body bgcolor="white" text="#333" link="navy" vlink="#800080">)")
                              : cssText(defaultScheme());
    QString text = filler.repeated((16 << 20) / filler.size()) + tail;
    Clipboard().setAsText(text);
    for (auto _ : state) {
        w.SBPasteClick(nullptr);
        QApplication::processEvents();
    }
    state.SetLabel(page ? "page" : "style sheet");
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Paste16MiBOf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// 16 MiB of today's CSS: custom properties, nested rules, layers and media
// queries for other elements before the rules for these; and a page whose
// style element comes first and whose BODY tag comes after all its markup.
void BM_Paste16MiBOfModernCss(benchmark::State& state)
{
    ShownWindow shown;
    TColor_Scan& w = shown.window;
    const bool page = state.range(0) == 1;
    const QString rules = QStringLiteral(":root { --brand: oklch(0.55 0.15 250) } body { background: var(--bg, #fff); "
                                         "color: color-mix(in oklab, CanvasText 85%, var(--brand)) } "
                                         "a:visited { color: oklch(from var(--brand) l c calc(h + 60)) }\n");
    const QString filler = page ? QStringLiteral("<p class=\"x\">Some text.</p><!-- a note -->\n")
                                : QStringLiteral(".card { --pad: 1rem; & a { color: var(--brand) } } "
                                                 "@media (max-width: 600px) { nav a { color: red } }\n");
    QString text = page ? QStringLiteral("<style>") + rules + QStringLiteral("</style>") : QString();
    text += filler.repeated((16 << 20) / filler.size());
    text += page ? QStringLiteral("<body text=\"#333\">") : rules;
    Clipboard().setAsText(text);
    for (auto _ : state) {
        w.SBPasteClick(nullptr);
        QApplication::processEvents();
    }
    state.SetLabel(page ? "page with a style element" : "modern style sheet");
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_Paste16MiBOfModernCss)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StartupToSplashShown(benchmark::State& state)
{
    for (auto _ : state) {
        TFormSplash splash;
        splash.DoCreate();
        QApplication::processEvents();
        benchmark::DoNotOptimize(splash.isVisible());
    }
}
BENCHMARK(BM_StartupToSplashShown)->Unit(benchmark::kMicrosecond);

void BM_StartupToMainWindowBuilt(benchmark::State& state)
{
    for (auto _ : state) {
        TColor_Scan window;
        window.DoCreate();
        window.TmrSplash->setEnabled(false);
        benchmark::DoNotOptimize(window.LblBGSum);
    }
}
BENCHMARK(BM_StartupToMainWindowBuilt)->Unit(benchmark::kMicrosecond);

// Schemes people bring: the program's own start, a browser's defaults, and
// hand-made ones that miss by a little or by a lot.
const struct {
    const char* name;
    SchemeColors colors;
} repairSchemes[] = {
    {"start scheme", {clBlack, clWhite, clTeal, clAqua}},
    {"browser defaults", {clWhite, clBlack, rgbColor(0, 0, 0xEE), rgbColor(0x55, 0x1A, 0x8B)}},
    {"grey text, pale links",
        {clWhite, rgbColor(0x77, 0x77, 0x77), rgbColor(0x00, 0x88, 0xFF), rgbColor(0x99, 0x66, 0xCC)}},
    {"dark page, dim text",
        {rgbColor(0x22, 0x22, 0x22), rgbColor(0xAA, 0xAA, 0xAA), rgbColor(0x44, 0x88, 0xFF),
            rgbColor(0xAA, 0x66, 0xFF)}},
    {"cream page",
        {rgbColor(0xFF, 0xF8, 0xE7), rgbColor(0x5C, 0x40, 0x33), rgbColor(0xB2, 0x22, 0x22),
            rgbColor(0x8B, 0x45, 0x13)}},
    {"navy page, bright links", {clNavy, rgbColor(0xFF, 0xFF, 0), clAqua, rgbColor(0xFF, 0, 0xFF)}},
};

// One suggestion with the background kept. The lattice the search keeps is
// built before the clock starts, as it is once per run of the program; the
// counters give its size and the most the exact search held at once.
void BM_Suggestion(benchmark::State& state)
{
    const auto& scheme = repairSchemes[state.range(0)];
    const repair::Goal goal = state.range(1) ? repair::Goal::EveryVision : repair::Goal::AA;
    repair::searchTableBytes();
    nearest::resetSearchCounts();
    for (auto _ : state) {
        const repair::Suggestion suggestion = repair::suggestRepair(scheme.colors, repair::defaultLocks, goal);
        benchmark::DoNotOptimize(suggestion.distance);
    }
    const long mostWaiting = nearest::searchCounts().mostWaiting;
    state.SetLabel(std::string(scheme.name) + (goal == repair::Goal::AA ? ", AA" : ", every vision type"));
    state.counters["latticeKiB"] = double(repair::searchTableBytes()) / 1024;
    // A waiting box: its bound, its corner and its size, 16 bytes with padding.
    state.counters["searchKiB"] = double(mostWaiting) * 16 / 1024;
}
BENCHMARK(BM_Suggestion)
    ->ArgsProduct({benchmark::CreateDenseRange(0, int(std::size(repairSchemes)) - 1, 1), {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A slider notification with its repaint while the Contrast window is open
// and the link is edited: the ratios and tiles follow, the suggestion waits.
void BM_ScrollRedWithContrastOpen(benchmark::State& state)
{
    ShownWindow shown;
    TColor_Scan& w = shown.window;
    w.ContrastCheckClick(nullptr);
    w.RBLinkClick(nullptr);
    QApplication::processEvents();
    int level = 0;
    for (auto _ : state) {
        level = (level + 1) & 0xFF;
        w.ScrollRed->setPosition(level);
        int pos = level;
        w.ScrollRedScroll(w.ScrollRed, TScrollCode::scTrack, pos);
        QApplication::processEvents();
    }
    w.ContrastForm->close();
}
BENCHMARK(BM_ScrollRedWithContrastOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Once the slider rests: the suggestion worked out on its own thread and
// shown in the window.
void BM_SuggestionShownAfterRest(benchmark::State& state)
{
    ShownWindow shown;
    TColor_Scan& w = shown.window;
    w.ContrastCheckClick(nullptr);
    w.RBLinkClick(nullptr);
    int level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level = (level + 1) % 64;
        w.ScrollRed->setPosition(level);
        int pos = level;
        w.ScrollRedScroll(w.ScrollRed, TScrollCode::scTrack, pos);
        QApplication::processEvents();
        state.ResumeTiming();
        w.SuggestionTimer->tick();
        while (!w.suggestionKnown())
            QApplication::processEvents(QEventLoop::AllEvents, 1);
        QApplication::processEvents();
    }
    w.ContrastForm->close();
}
BENCHMARK(BM_SuggestionShownAfterRest)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// huewise --check over 10,000 saved pages of 20 KiB, each with its head,
// styles and a comment before the BODY tag and text after it, the colours
// differing from page to page. Written once; each run reads them all.
void BM_CheckTenThousandPages(benchmark::State& state)
{
    QTemporaryDir folder;
    QStringList files;
    std::mt19937 random(20261215);
    const QString head =
        QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Page</title>\n"
                       "<style>p.note, td > a { color: #123456; margin: 0 }</style>\n<!-- a note about <body> -->\n");
    const QString paragraph = QStringLiteral("<p>Some text with <a href=\"x.html\">a link</a> in it.</p>\n");
    const auto colour = [&random] { return QStringLiteral("%1").arg(random() & 0xFFFFFF, 6, 16, QLatin1Char('0')); };
    for (int i = 0; i < 10000; ++i) {
        QString page = head + paragraph.repeated(int(random() % 60));
        page += QStringLiteral("</head>\n<body bgcolor=\"#%1\" text=\"#%2\" link=\"#%3\" vlink=\"#%4\">\n")
                    .arg(colour(), colour(), colour(), colour());
        while (page.size() < 20 * 1024 - paragraph.size())
            page += paragraph;
        page += QStringLiteral("</body></html>\n");
        const QString name = folder.filePath(QStringLiteral("page%1.html").arg(i));
        QFile file(name);
        const QByteArray bytes = page.toUtf8();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            state.SkipWithError("could not write the pages");
            return;
        }
        files += name;
    }
    std::FILE* nowhere = std::fopen("/dev/null", "w");
    for (auto _ : state)
        benchmark::DoNotOptimize(checkFiles(files, CheckOptions{}, nowhere, nowhere));
    std::fclose(nowhere);
    state.SetItemsProcessed(state.iterations() * files.size());
}
BENCHMARK(BM_CheckTenThousandPages)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // A settings file of its own, present as after a first run.
    char folder[] = "/tmp/huewise-bench-XXXXXX";
    if (!::mkdtemp(folder))
        return 2;
    qputenv("XDG_CONFIG_HOME", folder);
    qputenv("XDG_RUNTIME_DIR", folder);

    ::benchmark::Initialize(&argc, argv);
    TApplication application(argc, argv);
    application.setTitle(QStringLiteral("Huewise32"));
    TIniFile ini(QStringLiteral("Huewise.ini"));
    ini.WriteString(QStringLiteral("Colors"), QStringLiteral("BGCOLOR"), QStringLiteral("FFFFCC"));
    ini.WriteBool(QStringLiteral("Options"), QStringLiteral("ToolBar"), true);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    QDir(QString::fromLatin1(folder)).removeRecursively();
    return 0;
}
