// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Edit.h"
#include "platform/GroupBox.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/ScrollBar.h"
#include "support/RowNames.h"
#include "support/ShowWindow.h"
#include "support/WindowTests.h"
#include "windows/Colr_frm/Colr_frm.h"
#include "windows/Contrast_frm/Contrast_frm.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

namespace {

// What the Contrast window must never cover: the menu, the sliders with
// their captions, boxes and attribute buttons, and the value strip, in
// screen coordinates.
std::vector<std::pair<const char*, QRect>> keptClear(TColor_Scan& w)
{
    const auto global = [](QWidget* widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    QRect sliders = global(w.GBProperty) | global(w.HexLbl);
    for (const TChannelRow& channel : w.channels())
        sliders |= global(channel.caption) | global(channel.bar) | global(channel.decimalBox);
    return {{"menu", global(w.MainMenu->bar())}, {"sliders", sliders}, {"value strip", global(w.PanelDigit)}};
}

struct MainAt {
    const char* where;
    // Where the main window's frame goes, as a share of the room the screen leaves.
    double across, down;
};

const MainAt mainPlaces[] = {
    {"top left", 0, 0},
    {"centre", 0.5, 0.5},
    {"bottom right", 1, 1},
    {"top right", 1, 0},
};

class ContrastOnASmallScreen : public ::testing::TestWithParam<MainAt> {};

TEST_P(ContrastOnASmallScreen, NeverCoversTheSlidersTheMenuOrTheValueStrip)
{
    TColor_Scan w;
    ASSERT_TRUE(startAlone(w));
    ASSERT_TRUE(showAndActivate(w));
    const QRect area = w.screen()->availableGeometry();
    const QSize room = area.size() - w.frameGeometry().size();
    w.move(area.left() + int(room.width() * GetParam().across), area.top() + int(room.height() * GetParam().down));
    ASSERT_TRUE(chooseFromMenu(w, Qt::Key_O, Qt::Key_C));
    TContrastForm& contrast = *w.ContrastForm;
    ASSERT_TRUE(contrast.isVisible());

    const QRect placed = contrast.frameGeometry();
    EXPECT_TRUE(area.contains(placed)) << "off the screen";
    for (const auto& [what, rect] : keptClear(w))
        EXPECT_FALSE(placed.intersects(rect)) << "it covers the " << what;
    // Whatever did not fit can be scrolled to.
    if (contrast.scrolled()) {
        auto* view = contrast.findChild<QScrollArea*>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->widget(), contrast.client());
        const QSize shown = view->viewport()->size();
        EXPECT_EQ(view->horizontalScrollBar()->maximum(), std::max(0, contrast.clientWidth() - shown.width()));
        EXPECT_EQ(view->verticalScrollBar()->maximum(), std::max(0, contrast.clientHeight() - shown.height()));
    }
}

INSTANTIATE_TEST_SUITE_P(
    ContrastWindow, ContrastOnASmallScreen, ::testing::ValuesIn(mainPlaces), FieldPhraseName<&MainAt::where>());

} // namespace

int main(int argc, char** argv)
{
    // One screen of the size named at build time, as the offscreen platform
    // takes it from a file.
    const QString config = QDir::temp().filePath(QStringLiteral("huewise-screen-%1.json").arg(::getpid()));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 2;
    file.write(QByteArrayLiteral(R"({"screens":[{"name":"small","x":0,"y":0,"width":)")
        + QByteArray::number(SCREEN_WIDTH) + R"(,"height":)" + QByteArray::number(SCREEN_HEIGHT)
        + R"(,"logicalDpi":96,"logicalBaseDpi":96,"dpr":)" + QByteArray::number(SCREEN_RATIO) + "}]}");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    const int result = runWindowTests(argc, argv);
    QFile::remove(config);
    return result;
}
