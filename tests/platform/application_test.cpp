// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/Exceptions.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QTest>

namespace {

// A shown 200 by 100 form holds one label at 10,10 sized 100 by 16, so a click at (5,5) in the
// label's own coordinates lands inside it.
class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.setClientWidth(200);
        form.setClientHeight(100);
        label = new TLabel(form.client());
        label->setBounds(10, 10, 100, 16);
        label->setCaption(QStringLiteral("click me"));
        form.show();
        // If the form never appears, SetUp fails here and the test body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    // Arms a ModalAnswer that reads the modal box and presses OK, then clicks the label. The box
    // must come up and be answered during the click, because answered() is checked right after it;
    // otherwise a default ShownBox is returned.
    ShownBox clickAndReadErrorBox()
    {
        ShownBox shown;
        ModalAnswer answer([&](QWidget* modal) {
            shown = readBox(modal);
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
        EXPECT_TRUE(answer.answered()) << "no error box came up";
        return shown;
    }

    TForm form;
    TLabel* label = nullptr;
};

struct Raised {
    const char* name;
    std::function<void()> raise;
    const char* shown;
};

// The rows throw the program's own exception types and a standard one. A full stop is added to the
// shown text unless the message already ends with one.
const Raised raisedErrors[] = {
    {"ConvertError", [] { throw EConvertError(QStringLiteral("'$GG' is not a valid integer value")); },
        "'$GG' is not a valid integer value."},
    {"Exception", [] { throw Exception(QStringLiteral("Unable to write to Huewise.ini")); },
        "Unable to write to Huewise.ini."},
    {"StandardException", [] { throw std::runtime_error("Stream write error"); }, "Stream write error."},
    {"SentenceGetsNoSecondFullStop", [] { throw Exception(QStringLiteral("Already a sentence.")); },
        "Already a sentence."},
};

class ErrorInAHandler : public DispatcherTest, public ::testing::WithParamInterface<Raised> {};

// Any of these exceptions leaves the rest of the handler unrun and brings up a critical box titled
// Huewise32 with a single OK button.
TEST_P(ErrorInAHandler, ErrorLeavingAHandlerShowsTheDefaultErrorBoxAndSkipsTheRest)
{
    bool restRan = false;
    label->OnClick = [&](QObject*) {
        GetParam().raise();
        restRan = true;
    };
    const ShownBox box = clickAndReadErrorBox();
    EXPECT_EQ(box.text, QLatin1String(GetParam().shown));
    EXPECT_EQ(box.title, QStringLiteral("Huewise32"));
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
    EXPECT_FALSE(restRan);
}

INSTANTIATE_TEST_SUITE_P(DispatcherTest, ErrorInAHandler, ::testing::ValuesIn(raisedErrors), RowName());

// A handler that threw once runs again on the next click, and no modal window is left behind.
TEST_F(DispatcherTest, ProgramGoesOnAfterAnError)
{
    int runs = 0;
    label->OnClick = [&](QObject*) {
        if (++runs == 1)
            throw Exception(QStringLiteral("first time"));
    };
    clickAndReadErrorBox();
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// An exception from OnClose shows the error box, keeps the form visible and does not end the
// application.
TEST(FormClose, ErrorInTheCloseHandlerKeepsTheWindowOpen)
{
    TForm form;
    form.OnClose = [](QObject*, TCloseAction&) { throw Exception(QStringLiteral("Unable to write to Huewise.ini")); };
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    ShownBox shown;
    {
        ModalAnswer answer([&](QWidget* modal) {
            shown = readBox(modal);
            ModalAnswer::pressButton(modal, QStringLiteral("OK"));
        });
        form.close(); // the close box
        EXPECT_TRUE(answer.answered());
    }
    EXPECT_EQ(shown.text, QStringLiteral("Unable to write to Huewise.ini."));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(Application->terminated());

    // With the handler cleared, close hides the form.
    form.OnClose = nullptr;
    form.close();
    EXPECT_FALSE(form.isVisible()) << "a secondary form hides on close";
}

} // namespace
