#pragma once

#include "exercisecode.h"
#include "sheetchoice.h"
#include "sheetlayout.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The command line of ueberlagerungssatz-arbeitsblatt, checked in full before anything is drawn
// or written.

struct WorksheetArguments
{
    bool help = false;
    std::optional<int> count; // random exercises; or else the codes
    std::vector<ExerciseKey> codes;
    std::optional<std::string> output; // the PDF
    std::optional<std::string> moodle; // the Moodle XML quiz
    bool space = false; // one exercise a page, the rest of it free for working
};

inline constexpr const char* kWorksheetUsage
    = "Aufruf: ueberlagerungssatz-arbeitsblatt (--count N | --codes CODE,CODE,...)\n"
      "                                       [--output DATEI.pdf [--space]] [--moodle DATEI.xml]\n"
      "Erstellt ein Arbeitsblatt mit Lösungsblättern als PDF (A4 hochkant) und/oder eine\n"
      "Moodle-XML-Datei mit einer Cloze-Frage je Aufgabe.\n"
      "\n"
      "  --count N            N zufällige Aufgaben, 1 bis 40\n"
      "  --codes A,B,...      die Aufgaben dieser Codes (wie 042Z-CWS), 1 bis 40\n"
      "  --output DATEI.pdf   das Arbeitsblatt\n"
      "  --space              eine Aufgabe je Seite, der Rest der Seite bleibt frei zum\n"
      "                       Rechnen (sonst zwei Aufgaben je Seite)\n"
      "  --moodle DATEI.xml   die Aufgaben als Moodle-Quiz\n"
      "  --help               zeigt diesen Text\n";

// --output and --moodle naming one file, by the same name or by two.
inline constexpr const char* kSameFileProblem = "--output und --moodle nennen dieselbe Datei.";

// The parsed arguments, or one German line that names the first bad argument.
std::variant<WorksheetArguments, std::string> parseWorksheetArguments(
    const std::vector<std::string>& args);
