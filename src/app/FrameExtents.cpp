#include "FrameExtents.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <xcb/xcb.h>

namespace {

// Window managers answer at once; this only bounds the wait on one that never does.
constexpr int AnswerTimeoutMs = 1000;

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template<class T> using Reply = std::unique_ptr<T, FreeReply>;

class Connection {
public:
    explicit Connection(xcb_connection_t *c)
        : c_(c)
    {
    }

    xcb_atom_t atom(const char *name) const
    {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c_, xcb_intern_atom(c_, false, std::strlen(name), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // A property of 32-bit values; empty where it is not set.
    std::vector<quint32> property(xcb_window_t window, const char *name, xcb_atom_t type) const
    {
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(c_, xcb_get_property(c_, false, window, atom(name), type, 0, 1024), nullptr));
        if (!reply || reply->format != 32)
            return {};
        const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }

    xcb_window_t rootOf(xcb_window_t window) const
    {
        const Reply<xcb_query_tree_reply_t> reply(xcb_query_tree_reply(c_, xcb_query_tree(c_, window), nullptr));
        return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
    }

    // A running window manager that can tell a window's frame before it is mapped:
    // its check window names itself, as a stale one left by an ended manager cannot.
    bool managerAnswersFrameRequests(xcb_window_t root) const
    {
        const std::vector<quint32> check = property(root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        if (check.size() != 1 || property(check[0], "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) != check)
            return false;
        const std::vector<quint32> supported = property(root, "_NET_SUPPORTED", XCB_ATOM_ATOM);
        return std::ranges::find(supported, atom("_NET_REQUEST_FRAME_EXTENTS")) != supported.end();
    }

    void requestFrameExtents(xcb_window_t root, xcb_window_t window) const
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom("_NET_REQUEST_FRAME_EXTENTS");
        xcb_send_event(c_, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(c_);
    }

private:
    xcb_connection_t *c_;
};

} // namespace

QMargins frameExtentsBeforeShow(QWidget &window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return {};
    const Connection x(x11->connection());
    // The native window, with the type and decorations the manager frames by.
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = x.rootOf(id);
    if (!x.managerAnswersFrameRequests(root))
        return {};
    x.requestFrameExtents(root, id);
    const QDeadlineTimer deadline(AnswerTimeoutMs);
    do {
        const std::vector<quint32> e = x.property(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
        if (e.size() == 4) {
            // Left, right, top, bottom, in device pixels.
            const qreal ratio = window.windowHandle()->devicePixelRatio();
            return QMargins(qRound(e[0] / ratio), qRound(e[2] / ratio), qRound(e[1] / ratio), qRound(e[3] / ratio));
        }
        QThread::msleep(1);
    } while (!deadline.hasExpired());
    return {};
}
