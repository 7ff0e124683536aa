// Linked into both window-start probes: notes when the first top-level
// window has been exposed and when its first paint has been flushed, and
// writes both CLOCK_MONOTONIC times to the descriptor the benchmark names.
// It is installed as Qt constructs the application, so the program's own
// start runs unchanged before and around it.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <unistd.h>

namespace
{

long long monotonicNanoseconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class FirstPaint : public QObject
{
public:
    explicit FirstPaint(int fd) : fd(fd) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (reported)
            return false;
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            painted = true;
            return false;
        }
        if (delivering)
            return false;
        auto *window = qobject_cast<QWindow *>(watched);
        if (event->type() != QEvent::Expose || !window || !window->isTopLevel() ||
            !window->isExposed())
            return false;
        const long long exposed = monotonicNanoseconds();
        // The window's own handling paints the exposed part and flushes it to
        // the display before it returns; the time after it is the first paint.
        painted = false;
        delivering = true;
        static_cast<QObject *>(window)->event(event);
        delivering = false;
        if (!painted)
            return true;
        const long long flushed = monotonicNanoseconds();
        char line[128];
        const int length = std::snprintf(line, sizeof line, "%lld %lld %d %d\n", exposed, flushed,
                                         window->width(), window->height());
        if (::write(fd, line, static_cast<size_t>(length)) != length)
            std::fputs("startprobe: the times could not be written\n", stderr);
        ::close(fd);
        reported = true;
        // For a profiler, which wants the process to end by itself.
        if (qEnvironmentVariableIsSet("VANTREL_STARTPROBE_QUIT"))
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        return true;
    }

private:
    int fd;
    bool delivering = false;
    bool painted = false;
    bool reported = false;
};

void installProbe()
{
    const char *fd = std::getenv("VANTREL_STARTPROBE_FD");
    if (!fd)
        return;
    QCoreApplication::instance()->installEventFilter(
        new FirstPaint(std::atoi(fd))); // lives as long as the process
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
