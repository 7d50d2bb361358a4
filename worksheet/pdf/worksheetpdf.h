#pragma once

#include "logic/solution.h"
#include "worksheet/content/sheetlayout.h"

#include <optional>
#include <string>
#include <vector>

class QPagedPaintDevice;

// The worksheet of a list of exercises: A4 portrait, two exercises a page (or one, the rest of the
// page left free for the student's working) with code, circuit, empty result table and the
// instruction of each step; then the solutions on pages of their own, each with its code, the
// filled table and the worked solution of every step.

// Paints onto a device that is set to A4 portrait and has its first page open.
void paintWorksheet(QPagedPaintDevice& device, const std::vector<ExerciseSolution>& exercises,
    Language language, SheetLayout layout = SheetLayout::TwoExercisesAPage);

// Writes the worksheet as a PDF with embedded fonts. The file appears whole or not at all: it is
// written beside its place under another name and renamed when complete. The path is the bytes
// the system is given. Nothing, or a message in the language saying why the file could not be
// written, which names the file by those bytes.
std::optional<std::string> writeWorksheetPdf(const std::vector<ExerciseSolution>& exercises,
    Language language, const std::string& path,
    SheetLayout layout = SheetLayout::TwoExercisesAPage);
