/*
 * Shows the lines of a session record in a dialog and puts the same lines on paper or into a PDF.
 * Printing and saving both end in paintRecord, which needs no more than a paged paint device. The
 * lines are built afresh from the record at each call of lines(), while the view holds a copy that
 * changes only through showLines. The path for a PDF comes from a replaceable function, and an
 * empty path ends the saving without a message.
 */
#include "ui/recorddialog.h"

#include "drawing/qttext.h"
#include "logic/sessionrecord.h"
#include "logic/terminaltext.h"
#include "worksheet/pdf/wholefile.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr int kFontPoints = 10;

} // namespace

void paintRecord(QPagedPaintDevice& device, const QStringList& lines)
{
    QPainter painter(&device);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(kFontPoints);
    painter.setFont(font);
    // Measured for the device, not the screen: 10 points at 300 dots per inch are about 42 pixels,
    // and screen metrics would give far too small a line height and indent.
    const QFontMetrics metrics(font, &device);
    const int width = device.width();
    const int height = device.height();
    // An indented line keeps its indent when it wraps; the indent is drawn as room, not as
    // blanks, so that a wrapped line's second part lines up with its first.
    const int indentStep = metrics.horizontalAdvance(QLatin1Char(' '));
    int y = 0;
    for (const QString& line : lines) {
        // Counts the leading blanks, which are then cut from the text and turned into a left
        // offset. A line of blanks alone leaves an empty text.
        qsizetype blanks = 0;
        while (blanks < line.size() && line.at(blanks) == QLatin1Char(' '))
            ++blanks;
        const int indent = static_cast<int>(blanks) * indentStep;
        const QString text = line.mid(blanks);
        const QRect room(indent, 0, width - indent, height);
        QRect needed = painter.boundingRect(room, Qt::TextWordWrap | Qt::AlignLeft, text);
        // An empty text has no height of its own; one line's spacing keeps it as a blank line on
        // the page.
        needed.setHeight(std::max(needed.height(), metrics.lineSpacing()));
        // With a height of 1000, a line of 60 at y = 960 would end at 1020, so it starts a new
        // page. At y = 0 no page is begun, since a line too tall for the page would only leave an
        // empty one before it.
        if (y > 0 && y + needed.height() > height) {
            device.newPage();
            y = 0;
        }
        // Width and flags must match those of the measurement above, or the text could wrap into
        // more lines than the room counted for it.
        painter.drawText(QRect(indent, y, width - indent, needed.height()),
            Qt::TextWordWrap | Qt::AlignLeft, text);
        y += needed.height();
    }
}

std::optional<std::string> writeRecordPdf(
    const QStringList& lines, Language language, const std::string& path)
{
    return writeWholeFile(
        path,
        [&](QIODevice& file) {
            QPdfWriter pdf(&file);
            // Layout and resolution are set before painting, because paintRecord reads the page's
            // width and height once at its start. Margins of 20 mm leave 170 mm of an A4 page's
            // width, about 2008 pixels at 300 dots per inch.
            pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
            pdf.setResolution(300);
            pdf.setTitle(qtText(TextId::RecordHeading, language));
            pdf.setCreator(qtText(TextId::WindowTitle, language));
            // The painter ends within this call and the writer is destroyed on leaving the lambda,
            // so the PDF is finished before writeWholeFile goes on.
            paintRecord(pdf, lines);
            return true;
        },
        language);
}

// The record is kept by reference and must outlive the dialog; the locale is copied.
RecordDialog::RecordDialog(SessionRecord& record, const Locale& locale, QWidget* parent)
    : QDialog(parent)
    , m_record(record)
    , m_locale(locale)
{
    const Language language = m_locale.language;
    setWindowTitle(qtText(TextId::RecordHeading, language));
    m_view = new QPlainTextEdit(this);
    m_view->setReadOnly(true);
    // Read-only, yet the keyboard may select and copy, as the mouse may.
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the view for the buttons instead of being typed into it.
    m_view->setTabChangesFocus(true);
    m_view->setAccessibleName(qtText(TextId::RecordHeading, language));

    auto* buttons = new QDialogButtonBox(this);
    m_print
        = buttons->addButton(qtText(TextId::RecordPrint, language), QDialogButtonBox::ActionRole);
    m_save
        = buttons->addButton(qtText(TextId::RecordSavePdf, language), QDialogButtonBox::ActionRole);
    m_clear
        = buttons->addButton(qtText(TextId::RecordClear, language), QDialogButtonBox::ResetRole);
    m_close
        = buttons->addButton(qtText(TextId::RecordClose, language), QDialogButtonBox::RejectRole);
    for (QPushButton* button : { m_print, m_save, m_clear, m_close }) {
        // Push buttons in a QDialog are auto-default, so Return pressed in the view could
        // otherwise set one off.
        button->setAutoDefault(false);
        button->setAccessibleName(button->text());
    }
    connect(m_print, &QPushButton::clicked, this, &RecordDialog::print);
    connect(m_save, &QPushButton::clicked, this, &RecordDialog::saveAsPdf);
    connect(m_clear, &QPushButton::clicked, this, &RecordDialog::clearRecord);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(buttons);
    resize(720, 480);

    // The file dialog is the default way to a path; setSavePathChooser replaces it.
    m_choosePath = [this](QWidget* parent) { return chooseSavePath(parent); };
    showLines();
    m_view->setFocus();
}

QStringList RecordDialog::lines() const
{
    QStringList result;
    for (const std::string& line : recordLines(m_record, m_locale))
        result.append(QString::fromStdString(line));
    return result;
}

void RecordDialog::showLines()
{
    // Plain text: what a student typed is shown as typed, never read as markup.
    m_view->setPlainText(lines().join(QLatin1Char('\n')));
}

void RecordDialog::print()
{
    QPrinter printer;
    printer.setDocName(qtText(TextId::RecordHeading, m_locale.language));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The print dialog has written the student's choices into the printer by now, so the page size
    // read in paintRecord is the chosen one.
    paintRecord(printer, lines());
}

void RecordDialog::saveAsPdf()
{
    const QString path = m_choosePath(this);
    if (path.isEmpty())
        return;
    // encodeName gives the path in the encoding the platform uses for file names.
    const std::optional<std::string> problem
        = writeRecordPdf(lines(), m_locale.language, QFile::encodeName(path).toStdString());
    // The name comes back in the message as chosen, escaped where it could turn the text around.
    if (problem)
        tellProblem(QString::fromStdString(terminalText(*problem)));
}

bool RecordDialog::clearRecord()
{
    const Language language = m_locale.language;
    QMessageBox box(QMessageBox::Question, qtText(TextId::RecordClearTitle, language),
        qtText(TextId::RecordClearQuestion, language), QMessageBox::NoButton, this);
    QPushButton* confirm
        = box.addButton(qtText(TextId::RecordClearConfirm, language), QMessageBox::AcceptRole);
    QPushButton* cancel
        = box.addButton(qtText(TextId::RecordClearCancel, language), QMessageBox::RejectRole);
    // Return and Escape keep the record: only a deliberate choice clears it.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    // The clicked button decides, as exec() gives no standard button's value for buttons added by
    // hand. Escape counts as a click on cancel.
    if (box.clickedButton() != confirm)
        return false;
    m_record.clear();
    // The view still shows the old lines until it is filled again.
    showLines();
    return true;
}

QString RecordDialog::chooseSavePath(QWidget* parent) const
{
    const Language language = m_locale.language;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(parent, qtText(TextId::RecordSaveTitle, language),
        QDir(folder).filePath(qtText(TextId::RecordFileName, language)),
        qtText(TextId::WorksheetFileFilter, language));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Added when the typed name has no suffix: "monday" becomes "monday.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

void RecordDialog::tellProblem(const QString& problem)
{
    // open() returns at once, so the box must outlive this function: it lives on the heap and
    // deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::Warning,
        qtText(TextId::FileNotWritten, m_locale.language), problem, QMessageBox::Ok, this);
    // A file name in the message may hold characters such as "<b>", which automatic detection
    // could take for markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
