#pragma once

#include <QString>

// Real office documents for the engine tests, made by the engine itself in headless mode from
// plain sources that carry `marker`. Returns the path of the made document, or empty on failure.
// `extension` is "docx", "odt", "xlsx" or "pptx"; the document is renamed to `fileName` in `folder`.
// `engine` is the program to run; with a `profileDir` the engine runs on that profile (made when
// missing), otherwise on the user's own.
QString makeEngineDocument(const QString &folder, const QString &fileName, const QString &extension,
                           const QString &marker, const QString &engine = QStringLiteral("soffice"),
                           const QString &profileDir = QString());

// The text pdftotext reads from a PDF file (empty when it cannot).
QString pdfText(const QString &pdfPath);
