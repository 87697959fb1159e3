// Creates the test application on the offscreen platform with the dummy audio driver.
#include "platform/testing/offscreenApplication.h"

#include "platform/core/application.h"

#include <cstdlib>

std::unique_ptr<QApplication> offscreenApplication(int &argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto app = std::make_unique<QApplication>(argc, argv);
    platform::Application::prepare();
    return app;
}
