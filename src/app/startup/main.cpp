#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/game/Game.h"
#include "app/game/NewWorld.h"
#include "app/loop/FrameLoop.h"
#include "app/startup/AssetLocator.h"
#include "app/startup/CommandLine.h"
#include "app/startup/StartSeed.h"
#include "app/startup/WindowScale.h"
#include "platform/PlatformPort.h"
#include "view/SceneRenderer.h"
#include "view/images/GameImages.h"
#include "view/notice/ImageNotice.h"
#include "world/RandomSource.h"

int main(int argc, char* argv[]) {
    using namespace veltrisa;

    // The command line is read, and answered, before anything of the window
    // is touched: --help, --version and a wrong argument never open one.
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.action) {
        case CommandLine::Action::ShowHelp: writeHelp(std::cout); return ExitPlayed;
        case CommandLine::Action::ShowVersion: writeVersion(std::cout); return ExitPlayed;
        case CommandLine::Action::Refuse: writeUsageError(std::cerr, commandLine.error); return ExitUsage;
        case CommandLine::Action::Play: break;
    }
    // A failed start is said where the player looks (on Windows a message
    // box too), and ends the game with its own status.
    std::string noWindow;
    if (!platformCanOpenWindow(GameWindowSettings, noWindow)) {
        reportStartFailure(GameWindowSettings, "veltrisa: cannot open the game's window: " + noWindow);
        return ExitNoWindow;
    }
    // Everything lives from here until the window closes; nothing of the
    // game is made or freed while the frames run. The port's clock starts
    // now: the crowns bob from here on, never restarted.
    const std::unique_ptr<Port> port = makePlatformPort();

    // The scale the player names, else the desktop's own: a high-density
    // screen shows the game as large as an ordinary one does. A window too
    // large for the desktop would be cut off by its edges, so it is lowered
    // to fit, and a scale the player named is said to be lowered.
    const DisplaySize desktop = port->displaySize();
    const int requested = commandLine.scaleGiven ? commandLine.scale : std::min(port->preferredScale(), LargestScale);
    const ScaleChoice scale = chooseScale(requested, desktop.width, desktop.height);
    if (scale.lowered && commandLine.scaleGiven) {
        reportLoweredScale(std::cerr, requested, scale.scale, desktop.width, desktop.height);
    }

    // The clock seeds the world; a test may fix the seed to know the world.
    SeededRandom random(startSeed(std::getenv(SeedVariable), std::time(nullptr)));

    // The images are found from wherever the game was started: the working
    // directory, next to the executable, or the installed data folder. A
    // picture that is missing, unreadable or too small is said in one line
    // on standard error, for terminals and logs, and the game goes on
    // without it; the window says it too, where the player looks.
    const AssetLocator locator = locatorForThisProcess();
    auto images = std::make_unique<GameImages>();
    ImageFailures failures;
    const ImagePathOf pathOf = [&locator, &failures](const std::string& fileName) {
        const AssetLookup lookup = locator.locate(fileName);
        if (!lookup.wasFound()) {
            failures.push_back(missingImageFailure(fileName, lookup));
            std::cerr << imageFailureLine(failures.back());
        }
        return lookup.found;
    };
    loadGameImages(*images, pathOf, std::cerr, failures);
    loadWindowIcon(*images, pathOf, std::cerr, failures);

    auto game = std::make_unique<Game>();
    game->imageNotice = composeImageNotice(failures);
    // A map that failed to load has no pixels to copy; the world then reads
    // sea everywhere.
    const RgbaImage& map = images->mapImage;
    if (!map.empty()) {
        game->world.terrain.mapCopy =
            MapPixels(static_cast<int>(map.width), static_cast<int>(map.height), map.pixels.data());
    }
    startNewWorld(game->world, random);

    if (!port->openWindow(GameWindowSettings, scale.scale)) {
        reportStartFailure(GameWindowSettings, "veltrisa: cannot open the game's window");
        return ExitNoWindow;
    }
    // The island-and-crown icon in the title bar and the task switcher; a
    // missing icon file leaves the desktop's default.
    port->setIcon(images->windowIcon);
    const SceneTextures textures = addSceneTextures(port->canvas(), *images);

    auto loop = std::make_unique<FrameLoop>(*game, random, port->clock(), textures);
    port->run(*loop);
    return ExitPlayed;
}
