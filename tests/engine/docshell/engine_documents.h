#pragma once

#include <QString>

// Real office documents for the engine tests, made by the engine itself in headless mode from
// plain sources that carry `marker`. Returns the path of the made document, or empty on failure.
// `extension` is "docx", "xlsx" or "pptx"; the document is renamed to `fileName` in `folder`.
QString makeEngineDocument(const QString &folder, const QString &fileName, const QString &extension,
                           const QString &marker);

// The text pdftotext reads from a PDF file (empty when it cannot).
QString pdfText(const QString &pdfPath);
