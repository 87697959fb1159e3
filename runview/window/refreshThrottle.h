// Shows a view at most once in an interval: a run at full speed changes far more often than a
// screen can show or anyone can read.
#pragma once

#include <QTimer>

#include <cstdint>
#include <functional>

namespace runview {

class RefreshThrottle
{
public:
    RefreshThrottle(std::int32_t intervalMs, std::function<void()> onShow);

    // Shows at once when the last show is an interval ago, and otherwise when the interval is over.
    void request();
    // Shows when a whole interval is over; a request before then shows at once.
    void requestLater();
    // Shows at once, and counts the interval from now.
    void showNow();
    // Forgets a show that waits for the interval's end.
    void cancel();
    // True while a show waits for the interval's end.
    bool pending() const { return m_later.isActive(); }

private:
    void show(std::uint32_t now);

    const std::int32_t m_intervalMs;
    std::function<void()> m_show;
    QTimer m_later;
    // When the last show was, on the tick.
    std::uint32_t m_shownAt = 0;
    // Set until the first show, and again by a request for later, which a request overtakes.
    bool m_nextAtOnce = true;
};

} // namespace runview
