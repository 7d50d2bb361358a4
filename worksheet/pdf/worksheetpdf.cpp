/*
 * Lays out a worksheet on a paged device and writes it as a PDF. writeWorksheetPdf hands
 * writeWholeFile a callback that sets up an A4 writer and calls paintWorksheet, which scales the
 * painter and drives one SheetPainter through two passes over the list: first the exercises, then
 * their solutions. The free functions paint text and tables and return the height they used, from
 * which SheetPainter works out where the next piece goes. Exercises sit in slots of fixed height,
 * while solutions are measured first and stacked.
 */
#include "worksheet/pdf/worksheetpdf.h"

#include "drawing/drawingtext.h"
#include "drawing/fontfamilies.h"
#include "logic/codetexts.h"
#include "scene/circuitshapes.h"
#include "scene/texts.h"
#include "worksheet/content/tableheadings.h"
#include "worksheet/pdf/circuitpicture.h"
#include "worksheet/pdf/wholefile.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

// The page in tenths of a millimetre.
using namespace sheetpage;
constexpr double kContentWidth = kWidth - 2 * kMargin;

QFont sheetFont(int size, bool bold = false)
{
    // The size is set in pixels, not points, so that the painter's scale turns it into tenths of a
    // millimetre: size 35 is 3.5 mm whatever the device's resolution.
    QFont font;
    font.setFamilies(installedFamily(kCircuitFace.families));
    font.setPixelSize(size);
    font.setBold(bold);
    return font;
}

QString text(std::string_view s)
{
    // The length is passed along because a string_view need not end in a null byte.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A text wrapped to width from top; returns its height.
double paragraph(QPainter& painter, const QFont& font, double left, double top, double width,
    const QString& content)
{
    painter.setFont(font);
    const QRectF area(left, top, width, kHeight);
    // The area is a full page high just to give the wrapped text room; the height returned is that
    // of the lines really used, which callers add to their own top.
    const QRectF used = painter.boundingRect(area, Qt::TextWordWrap, content);
    painter.drawText(area, Qt::TextWordWrap, content);
    return used.height();
}

// Measures what paragraph would use for the same font, width and content, without drawing. It
// leaves the painter's font changed, so code that draws afterwards sets its own.
double paragraphHeight(QPainter& painter, const QFont& font, double width, const QString& content)
{
    painter.setFont(font);
    return painter.boundingRect(QRectF(0, 0, width, kHeight), Qt::TextWordWrap, content).height();
}

// The rows of the table: the headings, then a row for each step of the circuit and the total.
int tableRows(const ExerciseSolution& exercise)
{
    return 1 + static_cast<int>(solutionRows(exercise).size());
}

// The result table of the exercise's circuit with a grid; the cells hold the values or stay empty
// to be filled in.
double paintTable(QPainter& painter, double left, double top, const ExerciseSolution& exercise,
    bool filled, Language language)
{
    const int tableLines = tableRows(exercise);
    const double columnWidth = kTableWidth / kTableColumns;
    const double rowHeight = filled ? kFilledRowHeight : kTableRowHeight;
    painter.setPen(QPen(Qt::black, kGridWidth));
    // Runs to tableLines inclusive, since a grid needs one line more than it has rows: 5 rows take
    // 6 horizontal lines. The vertical lines below follow the same rule.
    for (int line = 0; line <= tableLines; ++line)
        painter.drawLine(QPointF(left, top + line * rowHeight),
            QPointF(left + kTableWidth, top + line * rowHeight));
    for (int line = 0; line <= kTableColumns; ++line)
        painter.drawLine(QPointF(left + line * columnWidth, top),
            QPointF(left + line * columnWidth, top + tableLines * rowHeight));

    const auto cell = [&](int row, int column) {
        return QRectF(left + column * columnWidth, top + row * rowHeight, columnWidth, rowHeight);
    };
    painter.setFont(sheetFont(kTableSize, true));
    for (int column = 0; column < kTableColumns; ++column)
        painter.drawText(cell(0, column), Qt::AlignCenter, text(tableHeading(column, language)));
    int line = 1;
    for (const int row : solutionRows(exercise)) {
        painter.setFont(sheetFont(kTableSize, row == kTotalRow));
        painter.drawText(cell(line, 0), Qt::AlignCenter, text(tableRowName(row, language)));
        if (filled) {
            // Column 0 holds the row's name, so the value of current 0 goes to column 1.
            for (int column = 0; column < kCurrentCount; ++column)
                painter.drawText(cell(line, column + 1), Qt::AlignCenter,
                    QString::fromStdString(exercise.table[static_cast<std::size_t>(row)]
                                                         [static_cast<std::size_t>(column)]));
        }
        ++line;
    }
    return tableLines * rowHeight;
}

// "1. Schritt:" in bold, then the rest of a text whose first line is its heading.
double paintStepText(QPainter& painter, double top, const QString& heading, const QString& body,
    double width, int size = kBodySize)
{
    // An empty body adds no height, so a step without text takes up just its heading.
    double height = paragraph(painter, sheetFont(size, true), kMargin, top, width, heading);
    if (!body.isEmpty())
        height += paragraph(painter, sheetFont(size), kMargin, top + height, width, body);
    return height;
}

// An instruction of the logic: its heading line, then the text after the line break.
std::pair<QString, QString> splitInstruction(const std::string& instruction)
{
    // Splits at the first '\r' and drops it: in "1. Schritt:\rText" it is at index 11, giving "1.
    // Schritt:" and "Text". Without a '\r' the whole text is the heading and the body is empty.
    const QString all = QString::fromStdString(instruction);
    const qsizetype lineBreak = all.indexOf(QLatin1Char('\r'));
    if (lineBreak < 0)
        return { all, QString() };
    return { all.left(lineBreak), all.mid(lineBreak + 1) };
}

// Paints the parts of the sheet and keeps the page count. The device and the painter are borrowed
// and must outlive it; the painter must already be scaled to tenths of a millimetre.
class SheetPainter
{
public:
    SheetPainter(QPagedPaintDevice& device, QPainter& painter, Language language)
        : m_device(device)
        , m_painter(painter)
        , m_language(language)
    { }

    void startPage(std::string_view header, bool nameField)
    {
        // The device comes with its first page open, so a new one is asked for from the second
        // call on; otherwise the document would begin with a blank page.
        if (m_page > 0)
            m_device.newPage();
        ++m_page;
        m_painter.setPen(Qt::black);
        m_painter.setFont(sheetFont(kHeaderSize));
        const QRectF line(kMargin, kHeaderTop, kContentWidth, kHeaderTextHeight);
        m_painter.drawText(line, Qt::AlignLeft | Qt::AlignBottom, text(header));
        if (nameField)
            m_painter.drawText(line, Qt::AlignRight | Qt::AlignBottom,
                text(textFor(TextId::SheetNameField, m_language)));
        m_painter.setPen(QPen(Qt::black, kGridWidth));
        m_painter.drawLine(QPointF(kMargin, kHeaderRule), QPointF(kWidth - kMargin, kHeaderRule));
        m_painter.drawText(QRectF(kMargin, kFooterTop, kContentWidth, kFooterHeight),
            Qt::AlignCenter,
            text(textFor(TextId::SheetPage, m_language)) + QLatin1Char(' ')
                + QString::number(m_page));
    }

    void heading(double top, std::string_view word, int number, const ExerciseSolution& exercise)
    {
        m_painter.setPen(Qt::black);
        m_painter.setFont(sheetFont(kHeadingSize, true));
        const QRectF line(kMargin, top, kContentWidth, kHeadingHeight);
        m_painter.drawText(line, Qt::AlignLeft | Qt::AlignTop,
            text(word) + QLatin1Char(' ') + QString::number(number));
        m_painter.drawText(line, Qt::AlignRight | Qt::AlignTop,
            text(textFor(TextId::CodeLabel, m_language)) + QLatin1Char(' ')
                + QString::fromStdString(exercise.code));
    }

    void exercise(double top, int number, const ExerciseSolution& exercise)
    {
        heading(top, textFor(TextId::SheetExercise, m_language), number, exercise);
        double y = top + kHeadingHeight;
        // The aspect is width over height, so dividing the fixed width by it gives the height
        // without distorting the picture.
        const double circuitHeight = kCircuitWidth / circuitPictureAspect();
        paintCircuitPicture(
            m_painter, QRectF(kMargin, y, kCircuitWidth, circuitHeight), exercise, m_language);
        m_painter.setPen(Qt::black);
        const double taskHeight = paragraph(m_painter, sheetFont(kBodySize), kTableLeft, y,
            kTableWidth, text(textFor(TextId::SheetTask, m_language)));
        paintTable(m_painter, kTableLeft, y + taskHeight + kTableGap, exercise, false, m_language);
        // Moves on by the picture's height alone. The task text and the empty table stand beside
        // the picture and must together fit into that height and the gap, or the steps would run
        // into them.
        y += circuitHeight + kCircuitGap;
        for (const int row : solutionRows(exercise)) {
            // The row numbers from solutionRows index the instructions, the worked solutions and
            // the table alike, so each must be valid in all three.
            const auto [headingLine, body]
                = splitInstruction(exercise.instructions[static_cast<std::size_t>(row)]);
            y += paintStepText(m_painter, y, headingLine, body, kContentWidth) + kParagraphGap;
        }
    }

    // Adds up the height that solution will take, so the two must change together: the same row
    // height, fonts, widths, gaps and line breaks. If they differ, the next solution on the page
    // overlaps or drifts away.
    double solutionHeight(const ExerciseSolution& exercise)
    {
        double height = kHeadingHeight + tableRows(exercise) * kFilledRowHeight + kTableGap;
        for (const int step : solutionRows(exercise)) {
            height += paragraphHeight(m_painter, sheetFont(kSolutionBodySize, true), kContentWidth,
                stepHeading(exercise, step));
            // The logic parts lines with '\r'; '\n' is what Qt breaks lines at when it measures
            // and draws.
            const QString body
                = QString::fromStdString(exercise.workedSolutions[static_cast<std::size_t>(step)])
                      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
            if (!body.isEmpty())
                height += paragraphHeight(
                    m_painter, sheetFont(kSolutionBodySize), kContentWidth, body);
            height += kParagraphGap;
        }
        return height;
    }

    void solution(double top, int number, const ExerciseSolution& exercise)
    {
        heading(top, textFor(TextId::SheetSolution, m_language), number, exercise);
        double y = top + kHeadingHeight;
        y += paintTable(m_painter, kMargin, y, exercise, true, m_language) + kTableGap;
        m_painter.setPen(Qt::black);
        for (const int step : solutionRows(exercise)) {
            const QString body
                = QString::fromStdString(exercise.workedSolutions[static_cast<std::size_t>(step)])
                      .replace(QLatin1Char('\r'), QLatin1Char('\n'));
            y += paintStepText(m_painter, y, stepHeading(exercise, step), body, kContentWidth,
                     kSolutionBodySize)
                + kParagraphGap;
        }
    }

private:
    // "Lösungsweg, 1. Schritt:"
    QString stepHeading(const ExerciseSolution& exercise, int step) const
    {
        return text(textFor(TextId::SheetWorkedSolution, m_language)) + QStringLiteral(", ")
            + splitInstruction(exercise.instructions[static_cast<std::size_t>(step)]).first;
    }

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    Language m_language;
    // Runs on from the exercises into the solutions, so page numbers don't restart.
    int m_page = 0;
};

} // namespace

void paintWorksheet(QPagedPaintDevice& device, const std::vector<ExerciseSolution>& exercises,
    Language language, SheetLayout layout)
{
    // The scale makes one unit 1/254 inch, a tenth of a millimetre: at 1200 dpi that is about 4.72
    // device units, and A4 is 2100 units wide. The painter's destructor ends the painting, which
    // completes the document before this function returns.
    QPainter painter(&device);
    // Tenths of a millimetre from the paper's top-left corner.
    painter.scale(device.logicalDpiX() / 254.0, device.logicalDpiY() / 254.0);
    SheetPainter sheet(device, painter, language);

    // Each exercise in its slot of the page, each solution right under the one before it.
    const int count = static_cast<int>(exercises.size());
    const int perPage = exercisesPerPage(layout);
    for (int index = 0; index < count; ++index) {
        const int place = placeOnPage(index, perPage);
        // Place 0 opens a page; with two a page, the second exercise starts kExerciseHeight below
        // the first.
        if (place == 0)
            sheet.startPage(textFor(TextId::SheetHeader, language), true);
        sheet.exercise(kBodyTop + place * kExerciseHeight, index + 1,
            exercises[static_cast<std::size_t>(index)]);
    }
    double y = kBodyTop;
    for (int index = 0; index < count; ++index) {
        const ExerciseSolution& exercise = exercises[static_cast<std::size_t>(index)];
        const double height = sheet.solutionHeight(exercise);
        // Pages break by the number of solutions, not by the measured height, so kSolutionsPerPage
        // has to suit the longest ones. The height just places the next solution on the same page.
        if (placeOnPage(index, kSolutionsPerPage) == 0) {
            sheet.startPage(textFor(TextId::SheetSolutionHeader, language), false);
            y = kBodyTop;
        }
        sheet.solution(y, index + 1, exercise);
        y += height + kSolutionGap;
    }
}

std::optional<std::string> writeWorksheetPdf(const std::vector<ExerciseSolution>& exercises,
    Language language, const std::string& path, SheetLayout layout)
{
    return writeWholeFile(
        path,
        [&](QIODevice& file) {
            QPdfWriter pdf(&file);
            // Layout and resolution are set before a painter opens the device. With zero margins
            // the origin is the paper's corner, as the layout constants expect; sheetpage's own
            // kMargin keeps the edge free.
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
            pdf.setResolution(1200);
            pdf.setTitle(text(textFor(TextId::SheetDocumentTitle, language)));
            pdf.setCreator(text(textFor(TextId::SheetDocumentTitle, language)));
            paintWorksheet(pdf, exercises, language, layout);
            return true;
        },
        language);
}
