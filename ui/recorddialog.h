#pragma once

#include "scene/language.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class QPagedPaintDevice;
class QPlainTextEdit;
class QPushButton;
class SessionRecord;

// The session record's lines, as plain text in a page's single column: the same for the
// printer and the PDF file.
void paintRecord(QPagedPaintDevice& device, const QStringList& lines);
// The lines as a PDF file, written whole or not at all: nothing, or why it could not be written.
std::optional<std::string> writeRecordPdf(
    const QStringList& lines, Language language, const std::string& path);

// The window "Protokoll": the session record's lines, read-only and selectable, to print, to
// keep as a PDF, or to clear after a question.
class RecordDialog : public QDialog
{
    Q_OBJECT

public:
    // The path a PDF goes to, chosen by the student; empty for none. Tests give their own.
    using SavePathChooser = std::function<QString(QWidget* parent)>;

    RecordDialog(SessionRecord& record, const Locale& locale, QWidget* parent = nullptr);

    QStringList lines() const;
    QPlainTextEdit* view() const { return m_view; }
    QPushButton* printButton() const { return m_print; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* clearButton() const { return m_clear; }
    QPushButton* closeButton() const { return m_close; }
    void setSavePathChooser(SavePathChooser chooser) { m_choosePath = std::move(chooser); }

    void print();
    void saveAsPdf();
    // After the question; false if the student keeps the record.
    bool clearRecord();

private:
    void showLines();
    QString chooseSavePath(QWidget* parent) const;
    void tellProblem(const QString& problem);

    SessionRecord& m_record;
    Locale m_locale;
    QPlainTextEdit* m_view = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_clear = nullptr;
    QPushButton* m_close = nullptr;
    SavePathChooser m_choosePath;
};
