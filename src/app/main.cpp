#include <cstdlib>
#include <ctime>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "AssetLocator.h"
#include "CommandLine.h"
#include "platform/CrownClock.h"
#include "DisplayAvailable.h"
#include "FrameLoop.h"
#include "Game.h"
#include "GameWindow.h"
#include "ImageSizes.h"
#include "NewWorld.h"
#include "StartSeed.h"
#include "WindowScale.h"
#include "view/GameImages.h"
#include "view/sfml/SfmlPort.h"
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
    std::string noDisplay;
    if (!displayAvailable(noDisplay)) {
        std::cerr << "veltrisa: cannot open the game's window: " << noDisplay << '\n';
        return ExitNoWindow;
    }
    // A window too large for the desktop would be cut off by its edges.
    const sfml::DesktopSize desktop = sfml::desktopSize();
    const ScaleChoice scale = chooseScale(commandLine.scale, desktop.width, desktop.height);
    if (scale.lowered) {
        reportLoweredScale(std::cerr, commandLine.scale, scale.scale, desktop.width, desktop.height);
    }

    // The clock seeds the world; a test may fix the seed to know the world.
    SeededRandom random(startSeed(std::getenv(SeedVariable), std::time(nullptr)));

    // Everything lives from here until the window closes; nothing of the
    // game is made or freed while the frames run.
    //
    // The images are found from wherever the game was started: the working
    // directory, next to the executable, or the installed data folder.
    const AssetLocator locator = locatorForThisProcess();
    auto images = std::make_unique<GameImages>();
    const ImagePathOf pathOf = [&locator](const std::string& fileName) {
        const AssetLookup lookup = locator.locate(fileName);
        if (!lookup.wasFound()) {
            reportMissingImage(std::cerr, fileName, lookup);
        }
        return lookup.found;
    };
    loadGameImages(*images, pathOf);
    loadWindowIcon(*images, pathOf);
    reportSmallImages(std::cerr, *images);

    auto game = std::make_unique<Game>();
    // A map that failed to load has no pixels to copy; the world then reads
    // sea everywhere.
    const sf::Image& map = images->mapImage;
    if (map.getSize().x > 0 && map.getSize().y > 0) {
        game->world.terrain.mapCopy =
            MapPixels(static_cast<int>(map.getSize().x), static_cast<int>(map.getSize().y), map.getPixelsPtr());
    }
    startNewWorld(game->world, random);
    // The crowns bob from here on, before the window opens; never restarted.
    const SteadyCrownClock crownClock;

    FrameLoop loop(*game, random, crownClock);
    auto window = std::make_unique<GameWindow>(*images, scale.scale);
    window->run(loop, game->statusText);
    return ExitPlayed;
}
