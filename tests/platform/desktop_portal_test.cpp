// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DesktopPortal.h"
#include "support/ModalAnswer.h"
#include "support/RowNames.h"

#include <gtest/gtest.h>

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace std::chrono_literals;

// The colour the portal returns is a structure of three doubles. Q_DECLARE_METATYPE, these
// operators and the registration in SetUpTestSuite let QVariant and QDBusArgument carry it.
struct PortalColour {
    double red, green, blue;
};
Q_DECLARE_METATYPE(PortalColour)

QDBusArgument& operator<<(QDBusArgument& argument, const PortalColour& colour)
{
    // Marshalled as one D-Bus structure with red, green and blue in the same order operator>>
    // reads them.
    argument.beginStructure();
    argument << colour.red << colour.green << colour.blue;
    argument.endStructure();
    return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalColour& colour)
{
    argument.beginStructure();
    argument >> colour.red >> colour.green >> colour.blue;
    argument.endStructure();
    return argument;
}

namespace {

// What the stand-in portal does with a PickColor call.
enum class Behaviour {
    Pick, // Response 0 with a colour
    Cancel, // Response 1
    EndOtherwise, // Response 2
    ErrorReply, // the call fails
    NoColour, // Response 0 without a colour
    OtherPath, // an older portal's own request path, then a colour
    SilentResponse, // the request is made, no Response ever comes
    SilentCall, // the call is never answered
};

// Declared ahead because FakeRequest keeps a reference to FakePortal.
class FakePortal;

// The request object the portal makes for each call.
class FakeRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")
public:
    // Each PickColor call makes one of these, exported at the request path. Its Close slot records
    // the path in the portal's closed list, which tests read to see whether the client closed the
    // request.
    FakeRequest(FakePortal& portal, QString path)
        : portal_(portal)
        , path_(std::move(path))
    {}

public Q_SLOTS:
    // Exported under the D-Bus method name Close through ExportAllSlots.
    void Close();

private:
    FakePortal& portal_;
    QString path_;
};

// org.freedesktop.portal.Screenshot's PickColor, as the portal's documentation
// gives it, written here apart from the code under test.
class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
public:
    explicit FakePortal(const QDBusConnection& bus)
        : bus_(bus)
    {}

    Behaviour behaviour = Behaviour::Pick;
    // The tests expect this colour back as rgbColor(26, 51, 77): 25.5 and 76.5 both round up.
    PortalColour colour{0.1, 0.2, 0.3};
    // parentWindow, token and requestPath describe the latest call. closed lists every path whose
    // Close was called, and held is a call still waiting for its reply.
    QString parentWindow;
    QString token;
    QString requestPath;
    QStringList closed;
    QDBusMessage held;

    // The reply a silent call never got, sent late.
    void replyAtLast() { bus_.send(held.createReply(QVariant::fromValue(QDBusObjectPath(requestPath)))); }

public Q_SLOTS:
    // Records the arguments and builds the request path the documentation gives. The sender's
    // unique name loses its leading ':' and turns '.' into '_', so sender ":1.42" with token "t7"
    // gives .../request/1_42/t7. The request object is exported before any reply, so Close can
    // reach it.
    QDBusObjectPath PickColor(const QString& parent, const QVariantMap& options, const QDBusMessage& message)
    {
        parentWindow = parent;
        token = options.value(QStringLiteral("handle_token")).toString();
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        // OtherPath gives a numbered path the client cannot derive from its token, so the client
        // must follow the returned path.
        requestPath = behaviour == Behaviour::OtherPath
            ? QStringLiteral("/org/freedesktop/portal/desktop/request/elsewhere/r%1").arg(++requests_)
            : QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
        auto* request = new FakeRequest(*this, requestPath);
        request->setParent(this);
        bus_.registerObject(requestPath, request, QDBusConnection::ExportAllSlots);

        switch (behaviour) {
        case Behaviour::ErrorReply:
            // With the reply delayed, QtDBus sends nothing for the return value, and the error
            // becomes the only answer.
            message.setDelayedReply(true);
            bus_.send(message.createErrorReply(
                QStringLiteral("org.freedesktop.portal.Error.Failed"), QStringLiteral("No backend picks colours")));
            return {};
        case Behaviour::SilentCall:
            message.setDelayedReply(true);
            // The call is kept so replyAtLast can answer it later.
            held = message;
            return {};
        case Behaviour::SilentResponse: break;
        // The Response goes out 30 ms later from the event loop, after the call's reply.
        default: QTimer::singleShot(30, this, [this] { respond(); });
        }
        return QDBusObjectPath(requestPath);
    }

private:
    // Emits Response(code, results) on the request path. Pick and OtherPath send code 0 with a
    // "color" entry, NoColour sends 0 with no results, Cancel sends 1 and EndOtherwise sends 2.
    void respond()
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            requestPath, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
        uint code = 0;
        QVariantMap results;
        switch (behaviour) {
        case Behaviour::Cancel: code = 1; break;
        case Behaviour::EndOtherwise: code = 2; break;
        case Behaviour::NoColour: break;
        default: results.insert(QStringLiteral("color"), QVariant::fromValue(colour));
        }
        // Streamed in the signal's argument order: the uint code, then the map.
        signal << code << results;
        bus_.send(signal);
    }

    QDBusConnection bus_;
    int requests_ = 0;
};

void FakeRequest::Close()
{
    portal_.closed << path_;
}

// A bus of our own: a dbus-daemon that starts no services, gone with the test.
class PrivateBus {
public:
    // Writes a config that listens on a socket inside the temporary folder and allows owning any
    // name, which registerService needs. It then runs dbus-daemon in the foreground and takes the
    // first printed line as the bus address.
    PrivateBus()
    {
        const QString config = folder_.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=%1</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                       .arg(folder_.filePath(QStringLiteral("socket")))
                       .toUtf8());
        file.close();
        daemon_.start(QStringLiteral("dbus-daemon"),
            {QStringLiteral("--config-file=") + config, QStringLiteral("--nofork"), QStringLiteral("--print-address")});
        EXPECT_TRUE(daemon_.waitForStarted(5000)) << "dbus-daemon is missing (make deps installs dbus)";
        EXPECT_TRUE(daemon_.waitForReadyRead(5000));
        // If the daemon fails to start, the address stays empty, and SetUp asserts against that.
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    // Stops the daemon and waits, so no bus outlives the test.
    ~PrivateBus()
    {
        daemon_.terminate();
        daemon_.waitForFinished(5000);
    }
    QString address() const { return address_; }

private:
    // Declared before daemon_, so the folder holding the socket is removed after the process
    // object is gone.
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
};

// Every test gets its own bus with two named connections, one for the portal side and one for the
// client. The client's calls therefore pass through the daemon. The portal object exists from
// SetUp, but the bus sees it only after offerPortal.
class DesktopPortalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { qDBusRegisterMetaType<PortalColour>(); }

    void SetUp() override
    {
        ASSERT_FALSE(bus_.address().isEmpty());
        portalSide_ = QDBusConnection::connectToBus(bus_.address(), QStringLiteral("portal"));
        clientSide_ = QDBusConnection::connectToBus(bus_.address(), QStringLiteral("client"));
        ASSERT_TRUE(portalSide_.isConnected());
        ASSERT_TRUE(clientSide_.isConnected());
        portal = std::make_unique<FakePortal>(portalSide_);
    }

    void TearDown() override
    {
        // The portal object goes before its connection is dropped.
        portal.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }

    void offerPortal()
    {
        ASSERT_TRUE(portalSide_.registerObject(
            QStringLiteral("/org/freedesktop/portal/desktop"), portal.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(portalSide_.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }

    TPortalAnswer pick(TPortalPatience patience = {}, const QString& parent = QStringLiteral("x11:3a0000f"))
    {
        return pickColorThroughPortal(clientSide_, parent, nullptr, patience);
    }

    std::unique_ptr<FakePortal> portal;
    // QDBusConnection has no default constructor, so this starts as an unnamed connection and is
    // replaced in SetUp.
    QDBusConnection clientSide_{QString()};

private:
    PrivateBus bus_;
    QDBusConnection portalSide_{QString()};
};

struct AnswerCase {
    const char* name;
    Behaviour behaviour;
    TPortalOutcome outcome;
    TColor color;
    const char* why; // contained in it
};

const AnswerCase answerCases[] = {
    {"APickIsTheColour", Behaviour::Pick, TPortalOutcome::Picked, rgbColor(26, 51, 77), ""},
    {"ResponseOneIsACancel", Behaviour::Cancel, TPortalOutcome::Cancelled, 0, ""},
    {"ResponseTwoIsAFailure", Behaviour::EndOtherwise, TPortalOutcome::Failed, 0, "response 2"},
    {"AnErrorIsAFailureNamingIt", Behaviour::ErrorReply, TPortalOutcome::Failed, 0,
        "org.freedesktop.portal.Error.Failed: No backend picks colours"},
    {"AnAnswerWithoutAColourIsAFailure", Behaviour::NoColour, TPortalOutcome::Failed, 0, "no colour"},
    {"AnOlderPortalsOwnRequestPathIsFollowed", Behaviour::OtherPath, TPortalOutcome::Picked, rgbColor(26, 51, 77), ""},
};

class PortalAnswers : public DesktopPortalTest, public ::testing::WithParamInterface<AnswerCase> {};

// A quick answer, 30 ms after the call, must come back with no waiting box. A request that ended
// on its own must not be closed by the client.
TEST_P(PortalAnswers, AreTakenWithoutABox)
{
    offerPortal();
    portal->behaviour = GetParam().behaviour;
    ModalAnswer anyBox([](QWidget* modal) { modal->close(); }, 3000);
    const TPortalAnswer answer = pick();
    EXPECT_FALSE(anyBox.answered()) << "a quick answer showed the waiting box";
    EXPECT_EQ(answer.outcome, GetParam().outcome);
    EXPECT_EQ(answer.color, GetParam().color);
    EXPECT_TRUE(answer.why.contains(QLatin1String(GetParam().why))) << answer.why.toStdString();
    EXPECT_TRUE(portal->closed.isEmpty()) << "a request that ended was closed";
}

INSTANTIATE_TEST_SUITE_P(DesktopPortal, PortalAnswers, ::testing::ValuesIn(answerCases), RowName());

// The parent string reaches the portal unchanged, an empty one included. The token must be usable
// as an object path element, and each request must get a new one.
TEST_F(DesktopPortalTest, TheCallCarriesTheParentWindowAndATokenThatNamesTheRequest)
{
    offerPortal();
    ASSERT_EQ(pick({}, QStringLiteral("x11:3a0000f")).outcome, TPortalOutcome::Picked);
    EXPECT_EQ(portal->parentWindow, QStringLiteral("x11:3a0000f"));
    EXPECT_FALSE(portal->token.isEmpty());
    // A token is one element of an object path.
    static const QRegularExpression element(QStringLiteral("^[A-Za-z0-9_]+$"));
    EXPECT_TRUE(element.match(portal->token).hasMatch()) << portal->token.toStdString();
    const QString firstToken = portal->token;
    ASSERT_EQ(pick({}, QString()).outcome, TPortalOutcome::Picked);
    EXPECT_EQ(portal->parentWindow, QString());
    EXPECT_NE(portal->token, firstToken) << "two requests share a token";
}

// With no service registered, the call must fail quickly with a ServiceUnknown error, well under
// five seconds.
TEST_F(DesktopPortalTest, WithNoPortalOnTheBusItFailsAtOnce)
{
    QElapsedTimer clock;
    clock.start();
    const TPortalAnswer answer = pick();
    EXPECT_EQ(answer.outcome, TPortalOutcome::Failed);
    EXPECT_TRUE(answer.why.contains(QLatin1String("ServiceUnknown"))) << answer.why.toStdString();
    EXPECT_LT(clock.elapsed(), 5000);
}

TEST_F(DesktopPortalTest, WithNoBusItFails)
{
    // A connection by a name never connected counts as having no bus.
    const TPortalAnswer answer = pickColorThroughPortal(QDBusConnection(QStringLiteral("none")), {}, nullptr);
    EXPECT_EQ(answer.outcome, TPortalOutcome::Failed);
    EXPECT_EQ(answer.why, QStringLiteral("no session bus"));
}

// While no Response comes, a box titled "Pick from Screen" shows a single Cancel button. Pressing
// it yields Cancelled, and the client must call Close on the request path.
TEST_F(DesktopPortalTest, WhileThePortalTakesLongABoxShowsWhoseCancelClosesTheRequest)
{
    offerPortal();
    portal->behaviour = Behaviour::SilentResponse;
    ShownBox box;
    ModalAnswer cancel([&](QWidget* modal) {
        box = readBox(modal);
        ModalAnswer::pressButton(modal, QStringLiteral("Cancel"));
    });
    const TPortalAnswer answer = pick();
    ASSERT_TRUE(cancel.answered()) << "no box while waiting";
    EXPECT_EQ(box.title, QStringLiteral("Pick from Screen"));
    EXPECT_EQ(box.text, QStringLiteral("Waiting for the desktop's colour picker."));
    EXPECT_EQ(box.buttons, QStringList{QStringLiteral("Cancel")});
    EXPECT_EQ(answer.outcome, TPortalOutcome::Cancelled);
    // Close arrives over the bus after pick returns, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal->closed == QStringList{portal->requestPath}; }, 3000))
        << "the portal was not asked to close its picker";
}

TEST_F(DesktopPortalTest, AnEndingSessionDismissesTheBoxAsACancel)
{
    offerPortal();
    portal->behaviour = Behaviour::SilentResponse;
    // Rejecting the dialog, as an ending session does, counts as a cancel and still closes the
    // request.
    ModalAnswer dismiss([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(pick().outcome, TPortalOutcome::Cancelled);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !portal->closed.isEmpty(); }, 3000));
}

TEST_F(DesktopPortalTest, APortalThatNeverAnswersIsGivenUpAfterItsPatience)
{
    offerPortal();
    portal->behaviour = Behaviour::SilentResponse;
    QPointer<QWidget> waiting;
    ModalAnswer watch([&](QWidget* modal) { waiting = modal; }, 10000);
    // With this and the next test, the first duration bounds the wait for the call's reply and the
    // second the wait for the Response. Here the 800 ms Response wait runs out.
    const TPortalAnswer answer = pick({25s, 800ms});
    EXPECT_EQ(answer.outcome, TPortalOutcome::Failed);
    EXPECT_TRUE(answer.why.contains(QLatin1String("in time"))) << answer.why.toStdString();
    ASSERT_TRUE(watch.answered()) << "no box while waiting";
    EXPECT_TRUE(!waiting || !waiting->isVisible()) << "the box stayed after the wait was given up";
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal->closed == QStringList{portal->requestPath}; }, 3000));
}

TEST_F(DesktopPortalTest, ACallThatIsNeverAnsweredIsGivenUpToo)
{
    offerPortal();
    portal->behaviour = Behaviour::SilentCall;
    // The empty handler leaves any box up, so only the patience can end the wait.
    ModalAnswer watch([](QWidget*) {}, 10000);
    const TPortalAnswer answer = pick({800ms, 120s});
    EXPECT_EQ(answer.outcome, TPortalOutcome::Failed);
    EXPECT_TRUE(answer.why.contains(QLatin1String("NoReply"))) << answer.why.toStdString();
}

// Cancelling before the call returns leaves no path to close. Once the late reply supplies one,
// the client must close that request.
TEST_F(DesktopPortalTest, CancelledBeforeTheCallReturnsItsRequestIsClosedWhenTheReplyComes)
{
    offerPortal();
    portal->behaviour = Behaviour::SilentCall;
    ModalAnswer cancel([](QWidget* modal) { ModalAnswer::pressButton(modal, QStringLiteral("Cancel")); });
    EXPECT_EQ(pick().outcome, TPortalOutcome::Cancelled);
    EXPECT_TRUE(portal->closed.isEmpty());
    portal->replyAtLast();
    EXPECT_TRUE(QTest::qWaitFor([&] { return portal->closed == QStringList{portal->requestPath}; }, 3000))
        << "the picker the late reply made was left open";
}

} // namespace

#include "desktop_portal_test.moc"
