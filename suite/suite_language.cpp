#include "suite_language.h"

#include "suite_folders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <utility>

namespace tavrin {

namespace {

const char *const layoutDirectionEntry =
    //: Not a text to show: "LTR" for a language written left to right, "RTL" for one written right to left.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

QString languageKey()
{
    return QStringLiteral("language");
}

QString primaryLanguage(const QString &tag)
{
    return tag.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
}

// The available tag that `wanted` names: the same tag, or the same language ("de-CH" is "de").
QString matchLanguage(const QString &wanted, const QStringList &available)
{
    if (wanted.isEmpty())
        return {};
    for (const QString &tag : available) {
        if (tag.compare(wanted, Qt::CaseInsensitive) == 0)
            return tag;
    }
    const QString language = primaryLanguage(wanted);
    for (const QString &tag : available) {
        if (tag.compare(language, Qt::CaseInsensitive) == 0)
            return tag;
    }
    return {};
}

QString translatorName()
{
    return QStringLiteral("tavrinTranslation");
}

bool loadTranslation(const QString &file)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    translator->setObjectName(translatorName());
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

QList<SuiteLanguage> suiteLanguages()
{
    // English, then the translations the build makes (TAVRIN_LANGUAGES in translations/).
    QList<SuiteLanguage> languages;
    const QStringList tags = QStringLiteral("en," TAVRIN_SHIPPED_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &tag : tags)
        languages.append({tag, nativeLanguageName(tag)});
    return languages;
}

QString nativeLanguageName(const QString &tag)
{
    // Qt names some languages with their country ("español de España"); a list of languages
    // wants the language alone.
    static const struct
    {
        const char *tag;
        const char16_t *name;
    } names[] = {{"en", u"English"}, {"es", u"Espa\u00F1ol"}, {"de", u"Deutsch"}, {"fr", u"Fran\u00E7ais"},
                 {"ar", u"\u0627\u0644\u0639\u0631\u0628\u064A\u0629"}};
    for (const auto &known : names) {
        if (tag == QLatin1String(known.tag))
            return QString::fromUtf16(known.name);
    }
    const QLocale locale(tag);
    if (locale.language() == QLocale::C || primaryLanguage(locale.bcp47Name()) != primaryLanguage(tag))
        return tag;
    const QString name = locale.nativeLanguageName();
    return name.left(1).toUpper() + name.mid(1);
}

QString translationsFolder(const QString &applicationDir)
{
    return applicationDir + QStringLiteral("/translations");
}

QStringList availableLanguages(const QString &folder, const QString &alsoTag)
{
    // Each candidate's file looked up by name: no listing of the folder at every start.
    QStringList candidates;
    for (const SuiteLanguage &language : suiteLanguages())
        candidates.append(language.tag);
    if (!alsoTag.isEmpty() && !candidates.contains(alsoTag))
        candidates.append(alsoTag);
    QStringList tags{QStringLiteral("en")};
    for (const QString &tag : std::as_const(candidates)) {
        if (tag != QLatin1String("en") && QFileInfo::exists(folder + QStringLiteral("/tavrin_%1.qm").arg(tag)))
            tags.append(tag);
    }
    return tags;
}

QString languageSetting()
{
    const QSettings store(suiteSettingsPath(), QSettings::IniFormat);
    return store.value(languageKey()).toString().trimmed();
}

bool saveLanguageSetting(const QString &tag)
{
    QSettings store(suiteSettingsPath(), QSettings::IniFormat);
    if (tag.isEmpty())
        store.remove(languageKey());
    else
        store.setValue(languageKey(), tag);
    store.sync();
    return store.status() == QSettings::NoError;
}

QString chooseLanguage(const QString &setting, const QStringList &uiLanguages, const QStringList &available)
{
    const QString chosen = matchLanguage(setting, available);
    if (!chosen.isEmpty())
        return chosen;
    for (const QString &wanted : uiLanguages) {
        const QString desktop = matchLanguage(wanted, available);
        if (!desktop.isEmpty())
            return desktop;
    }
    return QStringLiteral("en");
}

QString currentSuiteLanguage()
{
    const QString language = primaryLanguage(QLocale().bcp47Name());
    for (const SuiteLanguage &known : suiteLanguages()) {
        if (known.tag == language)
            return language;
    }
    return QStringLiteral("en");
}

QString applySuiteLanguage(const QString &applicationDir, ToolkitTexts toolkit)
{
    Q_UNUSED(layoutDirectionEntry)
    const QString folder = translationsFolder(applicationDir);
    const QString setting = languageSetting();
    const QString tag = chooseLanguage(setting, QLocale::system().uiLanguages(), availableLanguages(folder, setting));
    // Applied again (a test choosing another language), the earlier translations go first.
    if (QCoreApplication *app = QCoreApplication::instance()) {
        const auto earlier = app->findChildren<QTranslator *>(translatorName(), Qt::FindDirectChildrenOnly);
        for (QTranslator *translator : earlier) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    // The translator installed last is asked first: English plural forms under everything else.
    loadTranslation(QStringLiteral(":/i18n/tavrin_en.qm"));
    if (tag != QLatin1String("en"))
        loadTranslation(folder + QStringLiteral("/tavrin_%1.qm").arg(tag));
    // Dates and numbers in the chosen language; the desktop's own locale when it speaks it already,
    // so that an English desktop in Britain keeps its dates.
    const QLocale locale(tag);
    const bool desktopSpeaksIt = locale.language() == QLocale::C || locale.language() == QLocale::system().language();
    QLocale::setDefault(desktopSpeaksIt ? QLocale::system() : locale);
    if (toolkit == ToolkitTexts::AtStart)
        applyToolkitLanguage(applicationDir);
    return tag;
}

void applyToolkitLanguage(const QString &applicationDir)
{
    const QString tag = currentSuiteLanguage();
    if (tag == QLatin1String("en"))
        return;
    const QString file = QStringLiteral("/qtbase_%1.qm").arg(tag);
    if (!loadTranslation(translationsFolder(applicationDir) + file))
        loadTranslation(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + file);
}

QString engineLanguage(const QString &tag)
{
    const QString language = primaryLanguage(tag);
    if (language.isEmpty() || language == QLatin1String("en") || language.startsWith(QLatin1String("x")))
        return QStringLiteral("en-US");
    // With its country, as the engine names its interface languages ("es-ES"); it falls back to the
    // language's own texts where it has no country's.
    return QLocale(language).name().replace(QLatin1Char('_'), QLatin1Char('-'));
}

bool engineSpeaks(const QString &enginePath, const QString &tag)
{
    if (engineLanguage(tag) == QLatin1String("en-US"))
        return true;
    const QString language = primaryLanguage(tag);
    // The engine keeps each interface language's texts in "resource/<language>" beside its program.
    const QFileInfo program(QFileInfo(enginePath).canonicalFilePath());
    if (!program.exists())
        return false;
    return QFileInfo(program.absolutePath() + QStringLiteral("/resource/") + language).isDir();
}

} // namespace tavrin
