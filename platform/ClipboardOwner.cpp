// SPDX-FileCopyrightText: 2026 The Huewise team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ClipboardOwner.h"

#include <QByteArray>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Deleter that closes the probe's private X connection on every return path, the early ones
// included.
struct ConnectionCloser {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionCloser>;

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    // xcb returns malloc'd replies, so std::free releases them; a null reply (the request failed)
    // yields XCB_ATOM_NONE.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

bool isSelectionNotify(const xcb_generic_event_t* event)
{
    // X sets the top bit of response_type on events another client sent with SendEvent, which is
    // how selection owners deliver SelectionNotify, so it is masked off before comparing.
    return (event->response_type & ~0x80) == XCB_SELECTION_NOTIFY;
}

} // namespace

TClipboardOwner probeX11ClipboardOwner(std::chrono::milliseconds patience)
{
    Connection connection(xcb_connect(nullptr, nullptr));
    if (!connection || xcb_connection_has_error(connection.get()))
        return TClipboardOwner::Answers; // no display of our own to ask: leave it to Qt
    xcb_connection_t* c = connection.get();
    const xcb_atom_t clipboard = atom(c, "CLIPBOARD");
    const xcb_atom_t targets = atom(c, "TARGETS");
    const xcb_atom_t property = atom(c, "HUEWISE_PROBE");

    std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr), &std::free);
    // With no owner there is nothing to wait on and no text to read, so the caller returns empty
    // without asking Qt.
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return TClipboardOwner::None;

    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    // A 1x1 input-only window under the root serves only as the requestor the owner must reply to;
    // it is never mapped.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
        screen->root_visual, 0, nullptr);
    // TARGETS is requested only to see whether the owner replies at all; what it sends is never
    // read.
    xcb_convert_selection(c, window, clipboard, targets, property, XCB_CURRENT_TIME);
    xcb_flush(c);

    bool answered = false;
    QEventLoop loop;
    QSocketNotifier readable(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    const auto take = [&] {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            answered = answered || isSelectionNotify(event);
            std::free(event);
        }
        if (answered || xcb_connection_has_error(c))
            loop.quit();
    };
    QObject::connect(&readable, &QSocketNotifier::activated, &loop, take);
    // The timer bounds the wait to `patience` even if the owner never writes anything.
    QTimer::singleShot(patience, &loop, &QEventLoop::quit);
    take(); // what arrived before the notifier was there
    if (!answered && !xcb_connection_has_error(c))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return answered ? TClipboardOwner::Answers : TClipboardOwner::Silent;
}
