// SPDX-License-Identifier: MIT
#include "ui/platform/startupthread.h"

#include "ui/platform/heapwarmup.h"

#include <QGuiApplication>
#include <QString>

#ifdef Q_OS_UNIX
#include <dlfcn.h>

#include <atomic>
#include <clocale>
#include <future>
#include <mutex>
#include <optional>

namespace {

// About what the window's widgets take from the heap while it is built.
constexpr std::size_t widgetMemory = 1 << 20;
// The window's picture at scale 1 (806 x 454 pixels of 4 bytes, 1.4 MB), with room for what the
// window allocates between the release and its first paint.
constexpr std::size_t pictureMemory = 2 << 20;

// X and Wayland give the window's picture to the display server in shared memory; on the other
// platforms (offscreen, the framebuffer ones) it is drawn in this process's heap.
bool pictureInHeap()
{
    const QString platform = QGuiApplication::platformName();
    return !platform.startsWith(u"xcb") && !platform.startsWith(u"wayland");
}

struct StartUpThread
{
    int (*init)() = nullptr;
    // Fontconfig reads its configuration once per process, on the thread that comes to it
    // first: this one, or the window's own where this one has not had a core yet. The other waits
    // for it or finds it done; fontconfig by itself would read it a second time rather than wait.
    std::once_flag fontsOnce;
    std::atomic<bool> readingFonts{false};
    // The window's thread says, once the platform is known, whether there is a picture to ready.
    std::once_flag pictureOnce;
    std::promise<WarmHeapBlock *> pictureOffered;
    std::optional<WarmHeapBlock> picture;
    std::future<void> thread;

    ~StartUpThread()
    {
        offerPicture(false);
        if (thread.valid())
            thread.wait();
    }

    void readFontConfiguration()
    {
        std::call_once(fontsOnce, [this] {
            readingFonts = true;
            init();
            readingFonts = false;
        });
    }

    void offerPicture(bool ready)
    {
        std::call_once(pictureOnce, [this, ready] {
            if (ready)
                picture.emplace(pictureMemory);
            pictureOffered.set_value(picture ? &*picture : nullptr);
        });
    }
};

StartUpThread &startUpThread()
{
    static StartUpThread thread;
    return thread;
}

} // namespace
#endif

void startStartUpThread()
{
#ifdef Q_OS_UNIX
    StartUpThread &t = startUpThread();
    // Fontconfig comes into the process with Qt's GUI library, where Qt uses it: its FcInit is
    // found there, and the build needs nothing of fontconfig's own.
    t.init = reinterpret_cast<int (*)()>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!t.init)
        return;
    // The application object takes the environment's locale as it starts; taken here first, the
    // locale does not change under the reading thread, which reads numbers with it.
    std::setlocale(LC_ALL, "");
    // Fontconfig keeps the configuration for the whole process; Qt's font database then finds
    // it ready.
    t.thread =
        std::async(std::launch::async, [&t, offered = t.pictureOffered.get_future()]() mutable {
            t.readFontConfiguration();
            if (WarmHeapBlock *picture = offered.get())
                picture->warm();
        });
#endif
}

void awaitFontConfiguration()
{
#ifdef Q_OS_UNIX
    StartUpThread &t = startUpThread();
    if (!t.init)
        return;
    t.offerPicture(pictureInHeap());
    warmHeapWhile([&t] { return t.readingFonts.load(); }, widgetMemory);
    t.readFontConfiguration();
#endif
}

void releaseFirstPictureMemory()
{
#ifdef Q_OS_UNIX
    StartUpThread &t = startUpThread();
    if (t.picture)
        t.picture->release();
#endif
}
