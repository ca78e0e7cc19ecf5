// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ScreenOverlay.h"

#include "core/ColorNotation.h"
#include "core/ScreenPick.h"

#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtMath>

#include <cstdlib>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace {

// An odd number of cells, so one is the centre; each is this many pixels
// of the magnifier wide.
constexpr int cells = 15;
constexpr int cellSize = 8;
constexpr int labelHeight = 22;
// Far enough from the pointer that the magnifier never hides the pixel.
constexpr int gap = 20;
// A black edge and a white ring inside it, so the magnifier stands out on
// dark and light screens alike.
constexpr int edge = 2;
constexpr int gridSide = cells * cellSize + 2 * edge;
const QSize magnifierSize(gridSide, gridSide + labelHeight);

#if QT_CONFIG(xcb)
// Qt's own connection where the program runs on X11; the offscreen
// platform answers for X11 too, with none.
xcb_connection_t* x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}
#endif

class OverlayWindow : public QDialog {
public:
    OverlayWindow(TScreenOverlay::Private& picker, std::size_t index);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The pointer is read where the window gets it: the events a widget
    // gets are moved to whole device-independent pixels, which at 200 %
    // skips every other device pixel.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    // Escape's default, the close box and an ending session all come here.
    void reject() override;

private:
    TScreenOverlay::Private& picker_;
    std::size_t index_;
};

} // namespace

struct TScreenOverlay::Private {
    std::vector<TScreenShot> shots;
    std::vector<std::unique_ptr<OverlayWindow>> windows;
    std::size_t screen = 0;
    QPoint pixel;
    // Where we last put the pointer: the move that reports it is our own.
    std::optional<QPointF> pointerPutAt;
    std::optional<TColor> result;
    bool finished = false;
    QEventLoop* loop = nullptr;

    const TScreenShot& shot() const { return shots[screen]; }
    qreal ratio(std::size_t index) const
    {
        // What the grab gave, whatever the pixmap says of itself.
        const TScreenShot& s = shots[index];
        return s.geometry.width() > 0 ? qreal(s.image.width()) / s.geometry.width() : 1;
    }

    TColor color() const
    {
        const QRgb rgb = shot().image.pixel(pixel);
        return rgbColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    QRect centreCell() const
    {
        return {magnifier(screen).topLeft() + QPoint(edge, edge) + QPoint(cells / 2, cells / 2) * cellSize,
            QSize(cellSize, cellSize)};
    }

    QRect magnifier(std::size_t index) const
    {
        const QPointF pointer = QPointF(pixel) / ratio(index);
        const QRect area(QPoint(0, 0), shots[index].geometry.size());
        return {screenpick::magnifierPlace(pointer.toPoint(), magnifierSize, area, gap), magnifierSize};
    }

    void pointAt(QPointF global)
    {
        if (pointerPutAt && (global - *pointerPutAt).manhattanLength() < 1e-3) {
            pointerPutAt.reset();
            return;
        }
        pointerPutAt.reset();
        std::size_t index = screen;
        for (std::size_t i = 0; i < shots.size(); ++i) {
            if (QRectF(shots[i].geometry).contains(global))
                index = i;
        }
        const TScreenShot& s = shots[index];
        moveTo(index, screenpick::devicePixel(global, s.geometry.topLeft(), ratio(index), s.image.size()));
    }

    void nudge(QPoint direction, bool tenfold)
    {
        moveTo(screen, screenpick::nudged(pixel, direction, tenfold, shot().image.size()));
        putPointer();
        windows[screen]->setAccessibleDescription(u'#' + notation::schemeValue(color()));
    }

    void moveTo(std::size_t index, QPoint to)
    {
        if (index == screen && to == pixel)
            return;
        const std::size_t before = screen;
        const QRect was = magnifier(before);
        screen = index;
        pixel = to;
        windows[before]->update(was);
        windows[screen]->update(magnifier(screen));
    }

    // The pointer follows the keys to the very device pixel where the
    // platform can put it there (X11); elsewhere to the nearest point.
    void putPointer()
    {
        const QPoint origin = shot().geometry.topLeft();
        const QPointF at = QPointF(origin) + QPointF(pixel) / ratio(screen);
#if QT_CONFIG(xcb)
        if (xcb_connection_t* connection = x11Connection()) {
            // A screen's top left is the same in device pixels as in
            // device-independent ones.
            const QPoint device = origin + pixel;
            xcb_warp_pointer(connection, XCB_NONE, rootWindow(connection), 0, 0, 0, 0, static_cast<int16_t>(device.x()),
                static_cast<int16_t>(device.y()));
            xcb_flush(connection);
            pointerPutAt = at;
            return;
        }
#endif
        const QPoint nearest(qFloor(at.x()), qFloor(at.y()));
        pointerPutAt = QPointF(nearest);
        QCursor::setPos(nearest);
    }

    // Where the pointer is when the pick begins, to the device pixel where
    // the platform tells (X11): QCursor rounds to whole device-independent ones.
    void startAtPointer()
    {
#if QT_CONFIG(xcb)
        if (xcb_connection_t* connection = x11Connection()) {
            std::unique_ptr<xcb_query_pointer_reply_t, decltype(&std::free)> reply(
                xcb_query_pointer_reply(connection, xcb_query_pointer(connection, rootWindow(connection)), nullptr),
                &std::free);
            const QPoint device = reply ? QPoint(reply->root_x, reply->root_y) : QPoint(-1, -1);
            for (std::size_t i = 0; reply && i < shots.size(); ++i) {
                const QRect deviceArea(shots[i].geometry.topLeft(), shots[i].image.size());
                if (deviceArea.contains(device)) {
                    moveTo(i, device - deviceArea.topLeft());
                    return;
                }
            }
        }
#endif
        pointAt(QCursor::pos());
    }

    void take()
    {
        result = color();
        finish();
    }

    void cancel()
    {
        result.reset();
        finish();
    }

    void finish()
    {
        if (finished)
            return;
        finished = true;
        for (const auto& window : windows) {
            window->releaseKeyboard();
            window->releaseMouse();
            // Hidden at once, so no one finds it the active modal window.
            window->hide();
        }
        if (loop)
            loop->quit();
    }
};

namespace {

OverlayWindow::OverlayWindow(TScreenOverlay::Private& picker, std::size_t index)
    : QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint)
    , picker_(picker)
    , index_(index)
{
    setWindowTitle(QStringLiteral("Pick from Screen"));
    setAccessibleName(QStringLiteral("Pick a colour from the screen"));
    setWindowModality(Qt::ApplicationModal);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setGeometry(picker.shots[index].geometry);
    create();
    windowHandle()->installEventFilter(this);
}

void OverlayWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const TScreenShot& shot = picker_.shots[index_];
    QImage whole = shot.image;
    whole.setDevicePixelRatio(picker_.ratio(index_));
    painter.drawImage(event->rect(), whole,
        QRectF(QRectF(event->rect()).topLeft() * whole.devicePixelRatio(),
            QSizeF(event->rect().size()) * whole.devicePixelRatio()));
    if (picker_.screen != index_)
        return;

    const QRect magnifier = picker_.magnifier(index_);
    const QRect grid(magnifier.topLeft(), QSize(gridSide, gridSide));
    painter.fillRect(magnifier, Qt::black);
    painter.setPen(Qt::white);
    painter.drawRect(magnifier.adjusted(1, 1, -2, -2));
    // Pixels off the image come out black, as beyond the screen's edge.
    QImage part = shot.image.copy(QRect(picker_.pixel - QPoint(cells / 2, cells / 2), QSize(cells, cells)));
    part.setDevicePixelRatio(1);
    painter.drawImage(QRect(grid.topLeft() + QPoint(edge, edge), QSize(cells * cellSize, cells * cellSize)), part);

    // The centre pixel in a white frame inside a black one, seen on any colour.
    const QRect centre = picker_.centreCell();
    painter.setPen(Qt::white);
    painter.drawRect(centre.adjusted(-1, -1, 0, 0));
    painter.setPen(Qt::black);
    painter.drawRect(centre.adjusted(-2, -2, 1, 1));

    const TColor color = picker_.color();
    const QRect label(magnifier.left(), grid.bottom() - edge + 1, magnifier.width(), labelHeight);
    const QRect swatch(label.left() + 4, label.top() + 3, labelHeight - 6, labelHeight - 6);
    painter.fillRect(swatch, QColor(redOf(color), greenOf(color), blueOf(color)));
    painter.setPen(Qt::white);
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.drawText(label.adjusted(swatch.width() + 10, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
        u'#' + notation::schemeValue(color));
}

bool OverlayWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != windowHandle())
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: picker_.pointAt(static_cast<QMouseEvent*>(event)->globalPosition()); return true;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            picker_.pointAt(press->globalPosition());
            picker_.take();
        } else if (press->button() == Qt::RightButton) {
            picker_.cancel();
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return true;
    default: return false;
    }
}

void OverlayWindow::keyPressEvent(QKeyEvent* event)
{
    const bool tenfold = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Left: picker_.nudge({-1, 0}, tenfold); return;
    case Qt::Key_Right: picker_.nudge({1, 0}, tenfold); return;
    case Qt::Key_Up: picker_.nudge({0, -1}, tenfold); return;
    case Qt::Key_Down: picker_.nudge({0, 1}, tenfold); return;
    case Qt::Key_Return:
    case Qt::Key_Enter: picker_.take(); return;
    case Qt::Key_Escape: picker_.cancel(); return;
    default: event->ignore();
    }
}

void OverlayWindow::reject()
{
    picker_.cancel();
}

} // namespace

TScreenOverlay::TScreenOverlay(std::vector<TScreenShot> shots)
    : d(std::make_unique<Private>())
{
    d->shots = std::move(shots);
    for (TScreenShot& shot : d->shots) {
        if (shot.image.format() != QImage::Format_RGB32)
            shot.image = shot.image.convertToFormat(QImage::Format_RGB32);
    }
    for (std::size_t i = 0; i < d->shots.size(); ++i)
        d->windows.push_back(std::make_unique<OverlayWindow>(*d, i));
}

TScreenOverlay::~TScreenOverlay() = default;

std::vector<QWidget*> TScreenOverlay::windows() const
{
    std::vector<QWidget*> list;
    for (const auto& window : d->windows)
        list.push_back(window.get());
    return list;
}

std::size_t TScreenOverlay::currentScreen() const
{
    return d->screen;
}

QPoint TScreenOverlay::currentPixel() const
{
    return d->pixel;
}

QRect TScreenOverlay::magnifiedPixel() const
{
    return d->centreCell();
}

std::optional<TColor> TScreenOverlay::Execute()
{
    if (d->shots.empty())
        return std::nullopt;
    QEventLoop loop;
    d->loop = &loop;
    d->finished = false;
    d->startAtPointer();
    for (const auto& window : d->windows)
        window->show();
    OverlayWindow* grabber = d->windows[d->screen].get();
    grabber->raise();
    grabber->activateWindow();
    // A grab takes only once the window is on the screen; until then the
    // keys still reach it as the active window where there is a manager.
    QTimer exposed;
    exposed.setInterval(10);
    QObject::connect(&exposed, &QTimer::timeout, grabber, [&] {
        if (!grabber->windowHandle() || !grabber->windowHandle()->isExposed())
            return;
        exposed.stop();
        grabber->activateWindow();
        grabber->grabKeyboard();
        grabber->grabMouse();
    });
    exposed.start();
    if (!d->finished)
        loop.exec();
    exposed.stop();
    d->loop = nullptr;
    d->finish();
    return d->result;
}

std::vector<TScreenShot> readScreens()
{
    if (!screenpick::screensReadable(
            QGuiApplication::platformName(), QString::fromLocal8Bit(qgetenv("WAYLAND_DISPLAY"))))
        return {};
    std::vector<TScreenShot> shots;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QPixmap grabbed = screen->grabWindow(0);
        if (grabbed.isNull())
            return {};
        shots.push_back({screen->geometry(), grabbed.toImage().convertToFormat(QImage::Format_RGB32)});
    }
    return shots;
}
