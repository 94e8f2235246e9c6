// The real game in a real window: a virtual X display, software rendering, mouse clicks from outside.
// The pilot plays the same taps beside it and draws what the window should show; the window's pixels
// are grabbed and compared with that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/instance_lock.h"
#include "core/profile/player_data_file.h"
#include "run_program.h"
#include "test_game.h"

namespace zk {
namespace {

using namespace std::chrono_literals;
using pilot::RunProgram;
using pilot::TemporaryFolder;

constexpr int WidthPixels = 540;
constexpr int HeightPixels = 960;
// Generous for a sanitizer build on a busy machine; a healthy run takes a fraction.
constexpr auto ScreenLimit = 60s;

std::filesystem::path OnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        const auto candidate = std::filesystem::path(folder) / name;
        if (!folder.empty() && access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return {};
}

// A program that runs beside the test until it is stopped; killed with the object.
class Background {
public:
    // outputFd, when not -1, becomes the child's descriptor 3; standard output and error go to `log`.
    Background(std::vector<std::string> argv, const std::map<std::string, std::string>& environment,
               const std::filesystem::path& log, int outputFd = -1) {
        pid = fork();
        if (pid < 0) throw std::runtime_error("fork failed");
        if (pid == 0) {
            const int logFd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int nullFd = open("/dev/null", O_RDONLY);
            dup2(nullFd, 0);
            dup2(logFd, 1);
            dup2(logFd, 2);
            if (outputFd != -1) dup2(outputFd, 3);
            for (const auto& [name, value] : environment) {
                if (value.empty())
                    unsetenv(name.c_str());
                else
                    setenv(name.c_str(), value.c_str(), 1);
            }
            std::vector<char*> args;
            for (auto& a : argv)
                args.push_back(a.data());
            args.push_back(nullptr);
            execv(args[0], args.data());
            _exit(127);
        }
    }
    ~Background() {
        if (pid > 0 && !exited) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }
    Background(const Background&) = delete;
    Background& operator=(const Background&) = delete;

    bool Running() {
        if (exited) return false;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) Finish(status);
        return !exited;
    }
    // Sends the signal and waits for the end: the exit code, or -1 when it did not end in time.
    int Stop(int signal, std::chrono::seconds limit) {
        if (!Running()) return exitCode;
        kill(pid, signal);
        return WaitForEnd(limit);
    }
    // The exit code, or -1 when it has not ended within the limit.
    int WaitForEnd(std::chrono::seconds limit) {
        for (auto waited = 0ms; waited < limit; waited += 50ms) {
            if (!Running()) return exitCode;
            std::this_thread::sleep_for(50ms);
        }
        return Running() ? -1 : exitCode;
    }

private:
    void Finish(int status) {
        exited = true;
        exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

    pid_t pid = -1;
    bool exited = false;
    int exitCode = -1;
};

struct Image {
    int width = 0, height = 0;
    std::string rgb; // 3 bytes a pixel, rows from the top
};

// An image file, or the whole X screen when `file` is empty, as raw RGB through ImageMagick.
Image ReadImage(const std::filesystem::path& file, const std::string& display) {
    pilot::ProgramRun run;
    if (file.empty()) {
        run.program = OnPath("import");
        run.arguments = {"-window", "root", "-depth", "8", "rgb:-"};
    } else {
        run.program = OnPath("convert");
        run.arguments = {file.string(), "-alpha", "off", "-depth", "8", "rgb:-"};
    }
    run.environment["DISPLAY"] = display;
    const auto result = RunProgram(run);
    Image image;
    if (result.exitCode != 0) return image;
    image.width = WidthPixels;
    image.height = HeightPixels;
    image.rgb = result.out;
    if (image.rgb.size() != std::size_t(WidthPixels * HeightPixels * 3)) image = {};
    return image;
}

struct Box {
    int x, y, w, h;
};

// The share of pixels that differ by more than a few steps of a channel, outside the boxes left out.
// Both draw with the same software rasteriser, so a still screen matches nearly pixel for pixel.
double DifferingShare(const Image& a, const Image& b, const std::vector<Box>& leftOut = {}) {
    if (a.rgb.empty() || a.rgb.size() != b.rgb.size()) return 1.0;
    long long compared = 0, differing = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            bool skip = false;
            for (const Box& box : leftOut)
                skip = skip || (x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h);
            if (skip) continue;
            ++compared;
            const std::size_t at = std::size_t(y * a.width + x) * 3;
            for (int c = 0; c < 3; ++c) {
                if (std::abs(int(std::uint8_t(a.rgb[at + c])) - int(std::uint8_t(b.rgb[at + c]))) > 8) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return compared == 0 ? 1.0 : double(differing) / double(compared);
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (OnPath("Xvfb").empty())
            GTEST_SKIP() << "Xvfb is not installed (package xvfb): no virtual display";
        for (const char* tool : {"xdotool", "xprop", "import", "convert"})
            ASSERT_FALSE(OnPath(tool).empty()) << tool << " is missing (see packages.txt)";

        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        xvfb = std::make_unique<Background>(
            std::vector<std::string>{OnPath("Xvfb").string(), "-displayfd", "3", "-screen", "0",
                                     std::to_string(WidthPixels) + "x" + std::to_string(HeightPixels) + "x24",
                                     "-nolisten", "tcp"},
            std::map<std::string, std::string>{}, folder.Path() / "xvfb.log", pipeFds[1]);
        close(pipeFds[1]);
        std::string number;
        char c = 0;
        while (read(pipeFds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(pipeFds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start: " << Log("xvfb.log");
        display = ":" + number;
    }

    std::string Log(const std::string& name) {
        std::ifstream in(folder.Path() / name);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // The game on the virtual display, drawing in software, without sound.
    std::map<std::string, std::string> GameEnvironment() const {
        return {{"DISPLAY", display},
                {"SDL_VIDEODRIVER", "x11"},
                {"SDL_RENDER_DRIVER", "software"},
                {"SDL_AUDIODRIVER", "dummy"},
                {"LSAN_OPTIONS", "suppressions=" ZK_TEST_DATA_DIR "/system-leaks.supp"}};
    }

    void StartGame() {
        game = std::make_unique<Background>(
            std::vector<std::string>{pilot::BinProgram("zelkorant").string(), "--size",
                                     std::to_string(WidthPixels) + "x" + std::to_string(HeightPixels),
                                     "--data-dir", (folder.Path() / "game").string()},
            GameEnvironment(), folder.Path() / "game.log");
        pilot::ProgramRun search;
        search.program = OnPath("xdotool");
        search.arguments = {"search", "--sync", "--name", "^Zelkorant$", "getwindowgeometry", "--shell"};
        search.environment["DISPLAY"] = display;
        search.limit = ScreenLimit;
        const auto found = RunProgram(search);
        ASSERT_EQ(found.exitCode, 0) << "the game opened no window: " << Log("game.log");
        // The window is the size of the screen and centred on it, so the two share their pixels.
        EXPECT_NE(found.out.find("X=0\n"), std::string::npos) << found.out;
        EXPECT_NE(found.out.find("Y=0\n"), std::string::npos) << found.out;
        EXPECT_NE(found.out.find("WIDTH=540\n"), std::string::npos) << found.out;
        EXPECT_NE(found.out.find("HEIGHT=960\n"), std::string::npos) << found.out;
    }

    // Waits until the window shows what the pilot draws now (apart from the boxes left out); false,
    // with both pictures kept in ZK_SHOT_DIR when it is set, when it does not within the limit.
    bool ShowsAsThePilot(pilot::TestGame& pilotGame, const std::string& what,
                         const std::vector<Box>& leftOut = {}) {
        std::string file = what;
        std::replace(file.begin(), file.end(), ' ', '-');
        const auto reference = folder.Path() / (file + "-pilot.png");
        EXPECT_EQ(pilotGame.Shot(reference), "");
        const Image expected = ReadImage(reference, display);
        double share = 1.0;
        Image shown;
        for (auto start = std::chrono::steady_clock::now();
             std::chrono::steady_clock::now() - start < ScreenLimit; std::this_thread::sleep_for(200ms)) {
            shown = ReadImage({}, display);
            share = DifferingShare(expected, shown, leftOut);
            if (share < 0.001) return true;
            if (!game->Running()) break;
        }
        ADD_FAILURE() << what << ": " << share * 100 << " % of the window differs from the pilot's picture";
        if (const char* keep = std::getenv("ZK_SHOT_DIR")) {
            std::filesystem::copy_file(reference, std::filesystem::path(keep) / (file + "-pilot.png"),
                                       std::filesystem::copy_options::overwrite_existing);
            pilot::ProgramRun grab;
            grab.program = OnPath("import");
            grab.arguments = {"-window", "root",
                              (std::filesystem::path(keep) / (file + "-window.png")).string()};
            grab.environment["DISPLAY"] = display;
            RunProgram(grab);
        }
        return false;
    }

    // A click where the pilot has the control, in the window and in the pilot, as a finger would tap.
    void Click(pilot::TestGame& pilotGame, const std::string& name, double settleSeconds = 1.0) {
        const auto control = pilotGame.Control(name);
        ASSERT_TRUE(control) << "no control \"" << name << "\" in " << pilotGame.Scene();
        const int x = int(control->rect.x + control->rect.width / 2);
        const int y = int(control->rect.y + control->rect.height / 2);
        pilot::ProgramRun click;
        click.program = OnPath("xdotool");
        click.arguments = {
            "mousemove", std::to_string(x), std::to_string(y), "mousedown", "1", "sleep", "0.05", "mouseup",
            "1"};
        click.environment["DISPLAY"] = display;
        ASSERT_EQ(RunProgram(click).exitCode, 0);
        ASSERT_TRUE(pilotGame.Tap(name));
        pilotGame.Wait(platform::Seconds(settleSeconds));
    }

    // Runs xdotool on the virtual display; its standard output.
    std::string XdoTool(std::vector<std::string> arguments) {
        pilot::ProgramRun run;
        run.program = OnPath("xdotool");
        run.arguments = std::move(arguments);
        run.environment["DISPLAY"] = display;
        run.limit = ScreenLimit;
        const auto result = RunProgram(run);
        EXPECT_EQ(result.exitCode, 0) << "xdotool " << run.arguments.front() << ": " << result.error;
        return result.out;
    }

    TemporaryFolder folder;
    std::unique_ptr<Background> xvfb;
    std::unique_ptr<Background> game;
    std::string display;
};

TEST_F(RealWindow, FirstRunMenuAndAPictureShowAsThePilotDrawsThemAndTheGameClosesCleanly) {
    pilot::DriverOptions options;
    options.dataFolder = folder.Path() / "pilot";
    options.size = {WidthPixels, HeightPixels};
    pilot::TestGame pilotGame(options);
    ASSERT_NO_FATAL_FAILURE(StartGame());

    pilotGame.Wait(platform::Seconds(3.0)); // the start-up scene hands over to the first-run screen
    ASSERT_TRUE(ShowsAsThePilot(pilotGame, "first-run"));

    // The first-run screen into the menu, the lessons switched off so that Play leads to a picture, and
    // the first picture of the first kind. Each screen must be on the window before the next click.
    for (const char* name : {"SaveShortSettings", "Settings", "Tutorial", "SaveSettings", "Play",
                             "UI_PlayCategory", "UI_OnCategorySelected 0", "Preview 1"}) {
        ASSERT_NO_FATAL_FAILURE(Click(pilotGame, name));
        ASSERT_TRUE(ShowsAsThePilot(pilotGame, name));
    }
    ASSERT_NO_FATAL_FAILURE(Click(pilotGame, "LoadNewLevel", 4.0));
    ASSERT_EQ(pilotGame.Screen().scene, "PlayLocal");

    // The sums are the window's own random ones, and its countdown runs on the real clock: the sum, the
    // countdown, the answers' numbers and the time bar between the sum and the answers are left out.
    std::vector<Box> sums;
    int sumBottom = HeightPixels, answersTop = HeightPixels;
    for (const auto& text : pilotGame.Screen().texts) {
        const bool answer = text.path.find("UI_OptionPressed") != std::string::npos;
        if (text.name != "Example" && text.name != "Countdown" && !answer) continue;
        sums.push_back({int(text.rect.x) - 4, int(text.rect.y) - 4, int(text.rect.width) + 8,
                        int(text.rect.height) + 8});
        if (text.name == "Example") sumBottom = int(text.rect.Bottom());
        if (answer) answersTop = std::min(answersTop, int(text.rect.y));
    }
    ASSERT_EQ(sums.size(), 6u) << "the sum, the countdown and four answers";
    sums.push_back({0, sumBottom, WidthPixels, answersTop - sumBottom});
    ASSERT_TRUE(ShowsAsThePilot(pilotGame, "picture", sums));

    // Stopped right after an answer, while its cell's effect still plays: the game saves and ends with 0,
    // and said nothing of a fault on the way. The answer is kept whole: counted, and its cell with it.
    ASSERT_NO_FATAL_FAILURE(Click(pilotGame, "UI_OptionPressed 0", 0.0));
    std::this_thread::sleep_for(150ms); // a few frames: the tap is taken, the effect lasts half a second
    ASSERT_EQ(game->Stop(SIGTERM, 20s), 0) << Log("game.log");
    const auto saved = PlayerDataFile::LoadData(folder.Path() / "game" / "player.data");
    ASSERT_TRUE(saved);
    const auto played = std::find_if(saved->Images.begin(), saved->Images.end(),
                                     [](const ImageModel& image) { return image.TotalCount > 0; });
    ASSERT_NE(played, saved->Images.end()) << "the answer was not kept";
    EXPECT_EQ(played->TotalCount, 1);
    EXPECT_EQ(static_cast<int>(played->ViewData.size()), played->CorrectCount);
    EXPECT_EQ(saved->Stats.back().TotalCount, 1);
    EXPECT_EQ(saved->Stats.back().Score > 0, played->CorrectCount == 1);
    std::stringstream lines(Log("game.log"));
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(line.rfind("failure: ", 0), 0u) << "the game logged: " << line;
}

// The pixels of a box of a picture, 3 bytes a pixel.
std::string Cut(const Image& image, const Box& box) {
    std::string pixels;
    if (image.rgb.empty()) return pixels;
    for (int y = box.y; y < box.y + box.h; ++y)
        pixels += image.rgb.substr(std::size_t(y * image.width + box.x) * 3, std::size_t(box.w) * 3);
    return pixels;
}
// The share of two cuts' pixels that differ by more than a few steps of a channel.
double CutDifference(const std::string& a, const std::string& b) {
    if (a.empty() || a.size() != b.size()) return 1.0;
    std::size_t differing = 0;
    for (std::size_t at = 0; at + 2 < a.size(); at += 3) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int(std::uint8_t(a[at + c])) - int(std::uint8_t(b[at + c]))) > 8) {
                ++differing;
                break;
            }
        }
    }
    return double(differing) / double(a.size() / 3);
}

TEST_F(RealWindow, AMinimisedGameStandsStillAndGoesOnWhereItWasWhenItComesBack) {
    // A player who knows the game, with the shortest answer time: 15 seconds a sum.
    PlayerModel player;
    player.Initialized = true;
    player.TutorialComplete = true;
    player.TimerSpan = 0;
    for (const char* data : {"game", "pilot"}) {
        std::filesystem::create_directories(folder.Path() / data);
        ASSERT_TRUE(PlayerDataFile::SaveData(folder.Path() / data / PlayerDataFile::FileName, player));
    }
    pilot::DriverOptions options;
    options.dataFolder = folder.Path() / "pilot";
    options.size = {WidthPixels, HeightPixels};
    pilot::TestGame pilotGame(options);
    ASSERT_NO_FATAL_FAILURE(StartGame());
    pilotGame.Wait(platform::Seconds(3.0));
    ASSERT_TRUE(ShowsAsThePilot(pilotGame, "menu"));
    for (const char* name : {"Play", "UI_PlayCategory", "UI_OnCategorySelected 0", "Preview 1"}) {
        ASSERT_NO_FATAL_FAILURE(Click(pilotGame, name));
        ASSERT_TRUE(ShowsAsThePilot(pilotGame, name));
    }
    // How the pilot draws each number of the countdown, from 15 down: the window's number is read by the
    // drawing it matches. The pilot goes into the picture first and draws them on its own clock, so that
    // the window's countdown starts only once they are all there.
    const auto start = pilotGame.Control("LoadNewLevel");
    ASSERT_TRUE(start);
    ASSERT_TRUE(pilotGame.Tap("LoadNewLevel"));
    std::map<int, std::string> drawings;
    Box countdown{};
    for (int steps = 0; steps < 4 * 30 && !drawings.contains(1); ++steps) {
        pilotGame.Wait(platform::Seconds(0.25)); // each number stays a second
        const auto shown = pilotGame.Screen();
        const auto text = std::find_if(shown.texts.begin(), shown.texts.end(),
                                       [](const auto& t) { return t.name == "Countdown"; });
        if (text == shown.texts.end() || drawings.contains(std::stoi(text->text))) continue;
        countdown = {int(text->rect.x), int(text->rect.y), int(text->rect.width), int(text->rect.height)};
        const auto shot = folder.Path() / "countdown.png";
        ASSERT_EQ(pilotGame.Shot(shot), "");
        drawings[std::stoi(text->text)] = Cut(ReadImage(shot, display), countdown);
    }
    ASSERT_EQ(drawings.size(), 15u) << "the countdown counts from 15 to 1";
    XdoTool({"mousemove", std::to_string(int(start->rect.x + start->rect.width / 2)),
             std::to_string(int(start->rect.y + start->rect.height / 2)), "mousedown", "1", "sleep", "0.05",
             "mouseup", "1"});
    const auto shownNumber = [&] {
        const std::string shown = Cut(ReadImage({}, display), countdown);
        int best = -1;
        double bestDifference = 0.02; // a drawing that differs more is not the countdown's
        for (const auto& [number, drawing] : drawings) {
            const double difference = CutDifference(shown, drawing);
            if (difference < bestDifference) {
                best = number;
                bestDifference = difference;
            }
        }
        return best;
    };

    const std::string window = XdoTool({"search", "--name", "^Zelkorant$"});
    ASSERT_FALSE(window.empty());
    const std::string windowId = window.substr(0, window.find('\n'));
    int before = -1;
    for (auto start = std::chrono::steady_clock::now();
         before == -1 && std::chrono::steady_clock::now() - start < ScreenLimit;)
        before = shownNumber(); // the window is a moment behind the pilot in loading the picture
    ASSERT_GE(before, 3) << "the countdown runs in the window";
    // With no window manager on the display, the test does what one does to a minimised window: it
    // takes it off the screen (the game is told it is minimised and hidden), and puts it back.
    XdoTool({"windowunmap", "--sync", windowId});
    std::this_thread::sleep_for(20s); // longer than the 15 seconds of a sum
    XdoTool({"windowmap", "--sync", windowId});
    int after = -1;
    for (auto start = std::chrono::steady_clock::now();
         after == -1 && std::chrono::steady_clock::now() - start < ScreenLimit;)
        after = shownNumber();
    // Where it was: the same number, or the next one down when it was about to change.
    EXPECT_TRUE(after == before || after == before - 1) << before << " before, " << after << " after";
    // And it runs on from there: no "Time is up!" came while the game was away.
    std::this_thread::sleep_for(2500ms);
    const int later = shownNumber();
    EXPECT_TRUE(later > 0 && later <= after - 2) << after << " after, " << later << " 2.5 s later";

    ASSERT_EQ(game->Stop(SIGTERM, 20s), 0) << Log("game.log");
    std::stringstream lines(Log("game.log"));
    for (std::string line; std::getline(lines, line);)
        EXPECT_NE(line.rfind("failure: ", 0), 0u) << "the game logged: " << line;
}

TEST_F(RealWindow, ASecondGameOnTheSameFolderSaysSoInAMessageWindowInTheDevicesLanguage) {
    // The first game holds the folder (here the test holds its lock, as the game does).
    std::string error;
    const auto first = InstanceLock::Acquire(folder.Path() / "game", error);
    ASSERT_TRUE(first) << error;
    for (const auto& [language, locale] :
         {std::pair{"en", Locale::English}, std::pair{"uk", Locale::Russian}}) {
        auto environment = GameEnvironment();
        environment["LANGUAGE"] = language;
        for (const char* other : {"LC_ALL", "LC_MESSAGES", "LANG"})
            environment[other] = "";
        const auto log = folder.Path() / (std::string("second-") + language + ".log");
        Background second(
            {pilot::BinProgram("zelkorant").string(), "--data-dir", (folder.Path() / "game").string()},
            environment, log);
        // Its title is the notice's, in the device's language (read as UTF-8: the window's plain name
        // cannot carry Cyrillic).
        const auto notice = AlreadyOpen(locale);
        const std::string found = XdoTool({"search", "--sync", "--name", "^Zelkorant ."});
        ASSERT_FALSE(found.empty()) << language << ": no message window: " << Log(log.filename());
        const std::string messageWindow = found.substr(0, found.find('\n'));
        pilot::ProgramRun name;
        name.program = OnPath("xprop");
        name.arguments = {"-id", messageWindow, "_NET_WM_NAME"};
        name.environment["DISPLAY"] = display;
        EXPECT_NE(RunProgram(name).out.find("\"" + notice.title + "\""), std::string::npos) << language;
        if (const char* keep = std::getenv("ZK_SHOT_DIR")) {
            pilot::ProgramRun grab;
            grab.program = OnPath("import");
            grab.arguments = {
                "-window", "root",
                (std::filesystem::path(keep) / (std::string("second-game-") + language + ".png")).string()};
            grab.environment["DISPLAY"] = display;
            RunProgram(grab);
        }
        // The game's own window never opens, and the message stays until it is answered.
        pilot::ProgramRun gameWindow;
        gameWindow.program = OnPath("xdotool");
        gameWindow.arguments = {"search", "--name", "^Zelkorant$"};
        gameWindow.environment["DISPLAY"] = display;
        EXPECT_NE(RunProgram(gameWindow).exitCode, 0) << language << ": the second game opened its window";
        std::this_thread::sleep_for(1s);
        EXPECT_TRUE(second.Running()) << language;
        // Return, typed into the window as a person would (with no window manager, the keyboard follows
        // the pointer).
        XdoTool({"mousemove", "--window", messageWindow, "40", "40", "key", "Return"});
        EXPECT_EQ(second.WaitForEnd(20s), 1) << language << ": " << Log(log.filename());
        // A developer's advice, on standard error as before.
        EXPECT_NE(Log(log.filename()).find("--data-dir"), std::string::npos) << Log(log.filename());
    }
}

} // namespace
} // namespace zk
