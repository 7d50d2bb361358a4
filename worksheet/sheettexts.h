#pragma once

#include <string_view>

// Every text the worksheets print besides the exercise's own.
namespace sheettexts {

inline constexpr std::string_view kDocumentTitle = "Überlagerungssatz – Arbeitsblatt";
inline constexpr std::string_view kSheetHeader = "Überlagerungssatz – Arbeitsblatt";
inline constexpr std::string_view kSolutionHeader = "Überlagerungssatz – Lösungen";
inline constexpr std::string_view kNameField = "Name: ______________________________";
inline constexpr std::string_view kExercise = "Aufgabe"; // "Aufgabe 3"
inline constexpr std::string_view kSolution = "Lösung zu Aufgabe"; // "Lösung zu Aufgabe 3"
inline constexpr std::string_view kTask
    = "Berechne die Teilströme jedes Schritts nach dem Überlagerungssatz und trage sie mit "
      "ihrer Summe in die Tabelle ein.";
inline constexpr std::string_view kWorkedSolution = "Lösungsweg";
inline constexpr std::string_view kPage = "Seite"; // "Seite 2"

} // namespace sheettexts
