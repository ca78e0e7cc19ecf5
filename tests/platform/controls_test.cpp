// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/BackgroundJob.h"
#include "platform/CheckBox.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/Panel.h"
#include "platform/RadioButton.h"
#include "platform/SpeedButton.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QToolTip>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Builds a form with ShowHint on and a panel holding a label and two radio buttons, the first
// checked. Each control's OnClick appends that control to clicks, so tests read which handlers ran
// and in what order.
class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setClientWidth(300);
        form.setClientHeight(200);
        form.setShowHint(true);
        panel = new TPanel(form.client());
        panel->setBounds(10, 10, 200, 120);
        label = new TLabel(panel);
        label->setBounds(20, 20, 100, 16);
        label->setCaption(QStringLiteral("sample"));
        // Looping over the addresses of the two members lets one body create and caption both
        // buttons.
        for (TRadioButton** button : {&first, &second}) {
            *button = new TRadioButton(panel);
            (*button)->setCaption(QStringLiteral("choice"));
        }
        first->setBounds(20, 60, 80, 17);
        second->setBounds(20, 80, 80, 17);
        first->setChecked(true);
        // The initializer_list gives the four control types one element type. Each lambda captures
        // its own control, so clicks records which one fired.
        for (TControl* control : std::initializer_list<TControl*>{panel, label, first, second})
            control->OnClick = [this, control](QObject*) { clicks.push_back(control); };
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        // The form is made active and the wait is asserted, so every test starts with it as the
        // active window.
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Hides any balloon left over so it cannot carry into the next test.
    void TearDown() override { QToolTip::hideText(); }

    // Rests the mouse on a control the way a person does and reports the
    // balloon that comes up, if any.
    static QString balloonAfterResting(QWidget* widget)
    {
        // Qt hides a balloon on a short timer; start from none at all.
        QToolTip::hideText();
        // Waits up to two seconds for no balloon to be visible before resting.
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        // Two moves to different points inside the widget give a real movement within its bounds.
        QTest::mouseMove(widget, QPoint(3, 3));
        QTest::mouseMove(widget, QPoint(5, 5));
        // An empty result means no balloon appeared within 1.5 seconds.
        const bool shown = QTest::qWaitFor([] { return QToolTip::isVisible(); }, 1500);
        return shown ? QToolTip::text() : QString();
    }

    TForm form;
    TPanel* panel = nullptr;
    TLabel* label = nullptr;
    TRadioButton* first = nullptr;
    TRadioButton* second = nullptr;
    std::vector<TControl*> clicks;
};

// Setting checks, captions and colours from code must run no OnClick handler.
TEST_F(ControlsTest, SettingValuesFromCodeRunsNoHandler)
{
    second->setChecked(true);
    first->setChecked(true);
    first->setChecked(false);
    label->setCaption(QStringLiteral("changed"));
    label->setFontColor(clRed);
    panel->setColor(clBlack);
    EXPECT_TRUE(clicks.empty());
}

// Clicking the already checked button runs nothing. Clicking the other one runs its handler once
// and moves the check to it.
TEST_F(ControlsTest, RadioClickRunsOnlyWhenTheButtonBecomesChecked)
{
    QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_TRUE(clicks.empty()) << "the checked button ran its handler again";
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(clicks, std::vector<TControl*>{second});
    EXPECT_TRUE(second->checked());
    EXPECT_FALSE(first->checked());
}

// Only the checked radio button takes Tab focus, and the Tab stop moves with the check.
TEST_F(ControlsTest, OnlyTheCheckedRadioButtonIsATabStop)
{
    EXPECT_EQ(first->focusPolicy(), Qt::StrongFocus);
    // The bitwise test passes whether the unchecked button has NoFocus or ClickFocus.
    EXPECT_NE(second->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QTest::mouseClick(second, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(second->focusPolicy(), Qt::StrongFocus);
    EXPECT_NE(first->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
}

TEST_F(ControlsTest, LabelTakesItsClicksAndDoubleClicks)
{
    int doubles = 0;
    label->OnDblClick = [&](QObject*) { ++doubles; };
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    // The click must reach the label's own handler and not the panel's.
    EXPECT_EQ(clicks, std::vector<TControl*>{label}) << "a click on the label fell through to the panel";
    QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(doubles, 1);
    // (150,10) is outside the label's 20..120 by 20..36 area, so this click hits the panel itself.
    QTest::mouseClick(panel, Qt::LeftButton, {}, QPoint(150, 10));
    EXPECT_EQ(clicks.back(), panel);
}

TEST_F(ControlsTest, BalloonsFollowShowHintAndTheParent)
{
    label->setHint(QStringLiteral("Label hint."));
    panel->setHint(QStringLiteral("Panel hint."));
    EXPECT_EQ(balloonAfterResting(label), QStringLiteral("Label hint."));

    // The label follows its parent until it gets a ShowHint of its own.
    panel->setShowHint(false);
    // While parentShowHint holds, the label's showHint follows the panel's.
    EXPECT_FALSE(label->showHint());
    // Comparing as std::string prints the unexpected text if a balloon showed.
    EXPECT_EQ(balloonAfterResting(label).toStdString(), "");
    label->setShowHint(true);
    // Setting showHint directly clears parentShowHint, so the panel's later change in the last
    // block no longer reaches the label.
    EXPECT_FALSE(label->parentShowHint());
    EXPECT_EQ(balloonAfterResting(label), QStringLiteral("Label hint."));

    label->setShowHint(false);
    panel->setShowHint(true);
    EXPECT_TRUE(balloonAfterResting(label).isEmpty()) << "the parent's hint showed through";
}

// A child with no hint of its own does not show its parent's hint.
TEST_F(ControlsTest, ControlWithoutHintShowsNoBalloon)
{
    panel->setHint(QStringLiteral("Panel hint."));
    EXPECT_TRUE(balloonAfterResting(label).isEmpty());
}

// setChecked from code runs no handler. Triggering the action runs the handler but leaves the
// check mark where code put it, in both states.
TEST(MenuItem, ClickRunsHandlerButNeverTurnsTheCheckMark)
{
    TForm form;
    TMainMenu menu(&form);
    TMenuItem* options = menu.add(QStringLiteral("&Options"));
    TMenuItem* item = options->add(QStringLiteral("&ToolBar"));
    item->setHint(QStringLiteral("A hint nobody sees."));
    int runs = 0;
    item->OnClick = [&](QObject*) { ++runs; };

    item->setChecked(true);
    EXPECT_EQ(runs, 0);
    item->action()->trigger();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(item->checked());
    EXPECT_TRUE(item->action()->isChecked());

    item->setChecked(false);
    item->action()->trigger();
    EXPECT_EQ(runs, 2);
    EXPECT_FALSE(item->checked());
    EXPECT_FALSE(item->action()->isChecked());

    // Menu hints are kept, and shown nowhere.
    EXPECT_EQ(item->hint(), QStringLiteral("A hint nobody sees."));
    // QAction's default tooltip is its text without mnemonics. This checks that the hint was not
    // copied into the tooltip.
    EXPECT_TRUE(item->action()->toolTip().remove(u'&') != item->hint());
    EXPECT_FALSE(options->menu()->toolTipsVisible());
    EXPECT_TRUE(item->action()->statusTip().isEmpty());
}

// A 64 by 16 strip split into 4 glyphs gives 16 by 16 images. The button takes no focus, and its
// click reaches OnClick once.
TEST(SpeedButton, SplitsItsGlyphIntoImagesAndClicksThroughTheDispatcher)
{
    TForm form;
    auto* button = new TSpeedButton(form.client());
    button->setBounds(2, 0, 25, 25);
    QPixmap strip(64, 16);
    strip.fill(QColor(0x80, 0x80, 0x00));
    button->setGlyph(strip, 4);
    EXPECT_EQ(button->numGlyphs(), 4);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    int clicks = 0;
    button->OnClick = [&](QObject*) { ++clicks; };
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(clicks, 1);
    // Olive is transparent: the face shows through an all-olive glyph.
    const QImage face = button->grab().toImage();
    // The centre pixel must show the palette's button colour, not olive.
    EXPECT_EQ(face.pixelColor(12, 12), button->palette().color(QPalette::Button));
}

// setChecked from code runs no handler. A mouse click and a Space key press each run it once and
// toggle the box.
TEST(CheckBox, RunsOnClickForTheUsersTogglesOnly)
{
    TForm form;
    auto* box = new TCheckBox(form.client());
    box->setBounds(8, 8, 120, 18);
    box->setCaption(QStringLiteral("&Keep"));
    int clicks = 0;
    box->OnClick = [&](QObject*) { ++clicks; };
    box->setChecked(true);
    box->setChecked(false);
    EXPECT_EQ(clicks, 0);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, 9));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box->checked());
    // Both ways, and from the keyboard: it is a Tab stop that Space turns.
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Space);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(box->checked());
}

// Triggering a disabled item's action runs nothing. Enabling it again restores the handler.
TEST(MenuItem, ADisabledItemDoesNotRun)
{
    TForm form;
    TMainMenu menu(&form);
    TMenuItem* item = menu.add(QStringLiteral("&Edit"))->add(QStringLiteral("&Apply"));
    int runs = 0;
    item->OnClick = [&](QObject*) { ++runs; };
    EXPECT_TRUE(item->enabled());
    item->setEnabled(false);
    EXPECT_FALSE(item->enabled());
    item->action()->trigger();
    EXPECT_EQ(runs, 0);
    item->setEnabled(true);
    item->action()->trigger();
    EXPECT_EQ(runs, 1);
}

// The work runs off the calling thread, and the end callback runs on the calling thread. A second
// start while busy returns false.
TEST(BackgroundJob, WorksOnItsOwnThreadAndAnnouncesTheEndOnTheWindows)
{
    QObject owner;
    auto* job = new TBackgroundJob(&owner);
    std::atomic<bool> release = false;
    std::thread::id worker;
    std::thread::id announced;
    int ends = 0;
    ASSERT_TRUE(job->start(
        [&] {
            worker = std::this_thread::get_id();
            // Spinning until release keeps the job busy, so the second start is sure to meet a
            // running job.
            while (!release)
                std::this_thread::yield();
        },
        [&](QObject*) {
            announced = std::this_thread::get_id();
            ++ends;
        }));
    EXPECT_TRUE(job->busy());
    // One at a time: the caller asks again when the first is done.
    EXPECT_FALSE(job->start([] {}, {}));
    release = true;
    // qWaitFor processes events while it waits, which lets the end announcement arrive on this
    // thread.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ends == 1; }, 5000));
    EXPECT_FALSE(job->busy());
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_EQ(announced, std::this_thread::get_id());
}

// Deleting the owner also deletes the job as its QObject child. That must block until the work has
// finished, and the end callback must never run, even after 50 ms of event processing.
TEST(BackgroundJob, GoingAwayWaitsForTheWorkAndDropsItsEnd)
{
    auto* owner = new QObject;
    auto* job = new TBackgroundJob(owner);
    std::atomic<bool> finished = false;
    bool announced = false;
    // The start result is not checked; a job that never started fails the finished check.
    job->start(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            finished = true;
        },
        [&](QObject*) { announced = true; });
    delete owner;
    EXPECT_TRUE(finished);
    QTest::qWait(50);
    EXPECT_FALSE(announced);
}

} // namespace
