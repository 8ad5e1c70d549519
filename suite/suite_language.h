#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The language the suite speaks: the one chosen in Settings, or else the desktop's first
// interface language the suite has, or else English. Every program of the suite loads it at start
// (the suite's translations and Qt's own, from "translations" beside the programs), and the engine
// is given the same language through the suite profile.
namespace tavrin {

// A language of the suite: its BCP 47 tag and its name in itself ("Español").
struct SuiteLanguage
{
    QString tag;
    QString nativeName;
};

// The languages the suite ships, English (the source language) first.
QList<SuiteLanguage> suiteLanguages();
QString nativeLanguageName(const QString &tag);

// "translations" beside the programs.
QString translationsFolder(const QString &applicationDir);

// The suite's languages (and `alsoTag`, a language only tests build) that have a translation in
// `folder`, English always among them.
QStringList availableLanguages(const QString &folder, const QString &alsoTag = QString());

// The user's choice, "language" in the suite settings: a tag, or empty for the desktop's language.
QString languageSetting();
bool saveLanguageSetting(const QString &tag);

// The language to speak: `setting` when it is available, otherwise the first of `uiLanguages`
// (the desktop's, best first, such as "de-CH") whose language is available, otherwise "en".
QString chooseLanguage(const QString &setting, const QStringList &uiLanguages, const QStringList &available);

// The language the running program speaks, as chosen by `applySuiteLanguage`: "en" before.
QString currentSuiteLanguage();

// When a program takes Qt's own texts (standard buttons and dialogs) in its language: at start,
// or later, once its first window is painted (`applyToolkitLanguage`), which none of them is part of.
enum class ToolkitTexts { AtStart, Later };

// Chooses the language from the setting and the desktop, loads the suite's translation (and Qt's,
// at start) for it into the running application and makes it the default locale (dates,
// numbers). An Arabic translation turns the application's layout right to left. Returns the
// chosen tag.
QString applySuiteLanguage(const QString &applicationDir, ToolkitTexts toolkit = ToolkitTexts::AtStart);

// Qt's own texts in the language `applySuiteLanguage` chose.
void applyToolkitLanguage(const QString &applicationDir);

// The engine's name for the suite's language, for its interface language setting ("es", "en-US").
QString engineLanguage(const QString &tag);

// Whether the engine program at `enginePath` has its interface in the language `tag` (its
// language pack is installed); English it always has.
bool engineSpeaks(const QString &enginePath, const QString &tag);

} // namespace tavrin
