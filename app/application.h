#pragma once

#include <QApplication>
#include <memory>

// The program's application object, built for a program without a command line: Qt reads its own
// options from the arguments it is given (-stylesheet=FILE reads a file, -reverse mirrors the
// window, -platform picks another display), so it is given the program's name alone, whatever
// the real arguments were. The platform still comes from QT_QPA_PLATFORM, as for every Qt
// program.
//
// Where no graphical display can be opened (none set, one that does not answer, an unknown
// platform), Qt would abort with a core dump; this prints one line instead and ends the program
// with status 1.
std::unique_ptr<QApplication> createApplication();
