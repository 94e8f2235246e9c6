// The game: parses the flags, finds the resources, takes the data folder's lock and runs the window.
#include <cstdio>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/app.h"
#include "app/app_options.h"
#include "app/instance_lock.h"
#include "core/text/locale_info.h"
#include "platform/scene/engine.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/sdl_backend.h"

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "zelkorant: %s\n", line.c_str());
    return 1;
}

} // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
    // Decoded images (a few hundred KB to 10 MB each) get pages of their own, which go back to the system
    // when a scene lets them go; by default the allocator raises this threshold after the first such free
    // and keeps the freed images in its heap, so the resident size stays at its peak.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    const zk::CommandLine command = zk::ParseGameCommandLine(argc, argv);
    if (!command.run) {
        std::fputs(command.output.c_str(), command.exitCode == 0 ? stdout : stderr);
        return command.exitCode;
    }
    const zk::AppOptions& options = *command.run;

    const auto share = zk::FindShareFolder();
    if (const auto problem = zk::CheckShareFolder(share); !problem.empty()) return Fail(problem);

    const auto dataFolder =
        options.dataFolder.empty() ? zk::platform::DesktopDataFolder() : options.dataFolder;
    if (dataFolder.empty()) return Fail("no data folder: set HOME or XDG_DATA_HOME, or give --data-dir");
    std::string error;
    bool anotherGame = false;
    const auto lock = zk::InstanceLock::Acquire(dataFolder, error, &anotherGame);
    if (!lock) {
        const int failed = Fail(error);
        // Whoever opened the game twice from its icon sees no standard error: tell them too.
        if (anotherGame) {
            const auto language = zk::LocaleInfo::OfDevice(zk::platform::DesktopLanguageCode());
            zk::platform::ShowMessageWindow(share, zk::AlreadyOpen(language));
        }
        return failed;
    }

    zk::platform::ScreenSettings screen;
    screen.width = options.size.width;
    screen.height = options.size.height;
    screen.shareFolder = share;
    auto window = zk::platform::DesktopWindow::Open(screen, error);
    if (!window) return Fail(error);

    zk::AppConfig config;
    config.dataFolder = dataFolder;
    config.shareFolder = share;
    config.languageCode = zk::platform::DesktopLanguageCode();
    config.server = options.server;
    zk::App app(config);
    window->Attach(app.GetEngine());
    window->SetOnBackground([&app] { app.GoingToBackground(); });
    window->Run(app.GetEngine(), [&app] { app.Close(); });
    return 0;
}
