#include "FrameExtents.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include <xcb/xcb.h>

namespace {

// Window managers answer at once; this only bounds the wait on one that never does.
constexpr int AnswerTimeoutMs = 1000;

struct FreeReply {
    void operator()(void *reply) const { std::free(reply); }
};
template<class T> using Reply = std::unique_ptr<T, FreeReply>;

enum Atom { SupportingWmCheck, Supported, RequestFrameExtents, FrameExtents, AtomCount };
constexpr std::array<std::string_view, AtomCount> AtomNames{"_NET_SUPPORTING_WM_CHECK", "_NET_SUPPORTED",
                                                            "_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"};

class Connection {
public:
    // Looks every atom up at once: one wait for the server, not one a name.
    explicit Connection(xcb_connection_t *c)
        : c_(c)
    {
        std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
        for (int i = 0; i < AtomCount; ++i)
            cookies[i] = xcb_intern_atom(c_, false, AtomNames[i].size(), AtomNames[i].data());
        for (int i = 0; i < AtomCount; ++i) {
            const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c_, cookies[i], nullptr));
            atoms_[i] = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        }
    }

    xcb_atom_t atom(Atom which) const { return atoms_[which]; }

    // A property of 32-bit values; empty where it is not set.
    std::vector<quint32> property(xcb_window_t window, Atom name, xcb_atom_t type) const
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
        const std::vector<quint32> check = property(root, SupportingWmCheck, XCB_ATOM_WINDOW);
        if (check.size() != 1 || property(check[0], SupportingWmCheck, XCB_ATOM_WINDOW) != check)
            return false;
        const std::vector<quint32> supported = property(root, Supported, XCB_ATOM_ATOM);
        return std::ranges::find(supported, atom(RequestFrameExtents)) != supported.end();
    }

    void requestFrameExtents(xcb_window_t root, xcb_window_t window) const
    {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom(RequestFrameExtents);
        xcb_send_event(c_, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char *>(&event));
        xcb_flush(c_);
    }

private:
    xcb_connection_t *c_;
    std::array<xcb_atom_t, AtomCount> atoms_{};
};

// Waits in the event loop for the manager to set the frame on the window: Qt reads
// the connection's events on a thread of its own, and hands each one by here.
class FrameAnswer final : public QObject, public QAbstractNativeEventFilter {
public:
    FrameAnswer(QWidget &window, const Connection &x, std::function<void(QMargins)> answered)
        : QObject(&window),
          window_(window),
          x_(x),
          id_(xcb_window_t(window.winId())),
          answered_(std::move(answered))
    {
        qGuiApp->installNativeEventFilter(this);
        deadline_.setSingleShot(true);
        connect(&deadline_, &QTimer::timeout, this, [this] { finish({}); });
        deadline_.start(AnswerTimeoutMs);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if (type != "xcb_generic_event_t" || (event->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto *change = static_cast<const xcb_property_notify_event_t *>(message);
        if (change->window == id_ && change->atom == x_.atom(FrameExtents) && change->state == XCB_PROPERTY_NEW_VALUE)
            // Read once Qt has handled the event, not in the middle of it.
            QMetaObject::invokeMethod(
                this, [this] { readAnswer(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void readAnswer()
    {
        const std::vector<quint32> e = x_.property(id_, FrameExtents, XCB_ATOM_CARDINAL);
        if (e.size() != 4)
            return;
        // Left, right, top, bottom, in device pixels.
        const qreal ratio = window_.windowHandle()->devicePixelRatio();
        finish(QMargins(qRound(e[0] / ratio), qRound(e[2] / ratio), qRound(e[1] / ratio), qRound(e[3] / ratio)));
    }

    void finish(QMargins frame)
    {
        if (done_)
            return;
        done_ = true;
        deadline_.stop();
        qGuiApp->removeNativeEventFilter(this);
        deleteLater();
        answered_(frame);
    }

    QWidget &window_;
    Connection x_;
    xcb_window_t id_;
    std::function<void(QMargins)> answered_;
    QTimer deadline_;
    bool done_ = false;
};

} // namespace

void askFrameExtents(QWidget &window, std::function<void(QMargins)> answered)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11)
        return answered({});
    const Connection x(x11->connection());
    // The native window, with the type and decorations the manager frames by.
    const auto id = xcb_window_t(window.winId());
    const xcb_window_t root = x.rootOf(id);
    if (!x.managerAnswersFrameRequests(root))
        return answered({});
    // Listening before asking, so that no answer goes unseen.
    new FrameAnswer(window, x, std::move(answered));
    x.requestFrameExtents(root, id);
}
