#pragma once

#include <string_view>

// Every text the worksheets and the quiz export show besides the exercise's own.
namespace sheettexts {

inline constexpr std::string_view kDocumentTitle = "Überlagerungssatz – Arbeitsblatt";
inline constexpr std::string_view kSheetHeader = "Überlagerungssatz – Arbeitsblatt";
inline constexpr std::string_view kSolutionHeader = "Überlagerungssatz – Lösungen";
inline constexpr std::string_view kNameField = "Name: ______________________________";
inline constexpr std::string_view kExercise = "Aufgabe"; // "Aufgabe 3"
inline constexpr std::string_view kSolution = "Lösung zu Aufgabe"; // "Lösung zu Aufgabe 3"
inline constexpr std::string_view kTask
    = "Berechnen Sie die Teilströme jedes Schritts nach dem Überlagerungssatz und tragen Sie sie "
      "mit ihrer Summe in die Tabelle ein.";
inline constexpr std::string_view kWorkedSolution = "Lösungsweg";
inline constexpr std::string_view kPage = "Seite"; // "Seite 2"

// The quiz export.
inline constexpr std::string_view kQuizTask
    = "Berechnen Sie die Teilströme jedes Schritts nach dem Überlagerungssatz und ihre Summe, "
      "in mA.";
inline constexpr std::string_view kPictureText
    = "Schaltung mit Stromquelle, zwei Spannungsquellen und fünf Widerständen";

} // namespace sheettexts
