// The one throttle of the window "Ablauf"'s views, on the tick that a test's clock replaces.
#include "runview/window/refreshThrottle.h"

#include "platform/core/tick.h"

namespace runview {

RefreshThrottle::RefreshThrottle(std::int32_t intervalMs, std::function<void()> onShow)
    : m_intervalMs(intervalMs), m_show(std::move(onShow))
{
    m_later.setSingleShot(true);
    QObject::connect(&m_later, &QTimer::timeout, &m_later, [this] { show(platform::tickCount()); });
}

void RefreshThrottle::request()
{
    const std::uint32_t now = platform::tickCount();
    // The unsigned difference stays right when the tick wraps: from 0xFFFFFFF0 to 0x10 it is 32. A
    // gap of 2^31 or more turns negative and shows at once.
    const auto since = static_cast<std::int32_t>(now - m_shownAt);
    if (m_nextAtOnce || since < 0 || since >= m_intervalMs) {
        m_nextAtOnce = false;
        show(now);
    } else if (!m_later.isActive()) {
        // Waits only for the rest: with an interval of 100 and 30 gone, 70 ms.
        m_later.start(m_intervalMs - since);
    }
}

void RefreshThrottle::requestLater()
{
    m_nextAtOnce = true;
    if (!m_later.isActive())
        m_later.start(m_intervalMs);
}

void RefreshThrottle::showNow()
{
    m_nextAtOnce = false;
    show(platform::tickCount());
}

void RefreshThrottle::cancel()
{
    // Leaves m_nextAtOnce as it is, so a request after a cancelled requestLater() still shows at
    // once.
    m_later.stop();
}

void RefreshThrottle::show(std::uint32_t now)
{
    // Otherwise a waiting show would follow this one as a second.
    m_later.stop();
    m_shownAt = now;
    m_show();
}

} // namespace runview
