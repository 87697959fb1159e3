// The application in which the tests and the benchmark run the programs' windows.
#pragma once

#include <QApplication>

#include <memory>

// Offscreen windows and silent audio unless the environment chooses others, and the application
// prepared as the programs' own start prepares it.
std::unique_ptr<QApplication> offscreenApplication(int &argc, char **argv);
