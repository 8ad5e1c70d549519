/*
 * Tests how the suite settles on and applies a language. It covers choosing one tag from a saved
 * setting, the desktop's languages and the available ones, and finding the available languages
 * from translation files in a folder. It also covers storing the setting, applying a language to
 * texts, locale and layout direction, and loading Qt's own texts later. Finally it checks mapping
 * tags to the engine's names and finding the engine's language packs. Cases that touch the setting
 * run inside a TempHome, and cleanup applies the language again under a fresh one, so no case's
 * saved choice reaches the next.
 */
#include "suite_folders.h"
#include "suite_language.h"
#include "temp_home.h"
#include "test_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QtTest>

using namespace tavrin;

namespace {

// Fixed when the test is built; the language calls look for translations relative to this folder.
QString programDir()
{
    return QStringLiteral(TAVRIN_PROGRAM_DIR);
}

// The data folder is made before saving. A failing QVERIFY here returns only from this helper, not
// from the calling case.
void chooseInSettings(const QString &tag)
{
    QDir().mkpath(suiteDataFolder());
    QVERIFY(saveLanguageSetting(tag));
}

} // namespace

class TestSuiteLanguage : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Every case leaves the program as it started: in English, left to right.
        test::TempHome home;
        applySuiteLanguage(programDir());
    }

    // An empty setting means following the desktop. "de-CH" and "es-419" fall back to their bare
    // language. With "it-IT, fr-FR, de-DE", Italian is skipped and French, the first the suite
    // has, wins. "en-GB" first beats Spanish second. A setting the suite lacks ("ja") falls back
    // to the desktop, so "es-MX" gives "es".
    void choice_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        const QStringList none;
        QTest::newRow("desktop in Spanish") << "" << QStringList{"es-ES", "es"} << "es";
        QTest::newRow("desktop in Swiss German") << "" << QStringList{"de-CH"} << "de";
        QTest::newRow("desktop in Latin American Spanish") << "" << QStringList{"es-419"} << "es";
        QTest::newRow("first language the suite has wins") << "" << QStringList{"it-IT", "fr-FR", "de-DE"} << "fr";
        QTest::newRow("English first, Spanish second") << "" << QStringList{"en-GB", "es-ES"} << "en";
        QTest::newRow("desktop language the suite lacks") << "" << QStringList{"ja-JP", "ja"} << "en";
        QTest::newRow("no desktop language") << "" << none << "en";
        QTest::newRow("setting wins over the desktop") << "ar" << QStringList{"de-DE"} << "ar";
        QTest::newRow("setting with a region") << "fr-CA" << QStringList{"de-DE"} << "fr";
        QTest::newRow("setting in capitals") << "DE" << none << "de";
        QTest::newRow("setting the suite lacks") << "ja" << QStringList{"es-MX"} << "es";
        QTest::newRow("English chosen on a German desktop") << "en" << QStringList{"de-DE"} << "en";
    }
    void choice()
    {
        QFETCH(QString, setting);
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        // The list is fixed here, so the result depends only on the row's setting and desktop
        // languages, not on the translations installed.
        const QStringList available{"en", "es", "de", "fr", "ar"};
        QCOMPARE(chooseLanguage(setting, uiLanguages, available), chosen);
    }

    // The languages are those whose translation lies in the folder; English needs none.
    void available()
    {
        // Of the five files, only tavrin_de.qm and tavrin_ar.qm count. qtbase_fr.qm belongs to Qt,
        // tavrin_es.ts is not a .qm file, and x-test is left out unless named. A missing folder
        // still gives English.
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const char *name : {"tavrin_de.qm", "tavrin_ar.qm", "qtbase_fr.qm", "tavrin_es.ts", "tavrin_x-test.qm"})
            QVERIFY(test::writeTestFile(folder.filePath(QString::fromLatin1(name)), "x"));
        QCOMPARE(availableLanguages(folder.path()), QStringList({"en", "de", "ar"}));
        // A language the suite does not ship counts only when asked for by name.
        QCOMPARE(availableLanguages(folder.path(), QStringLiteral("x-test")), QStringList({"en", "de", "ar", "x-test"}));
        QCOMPARE(availableLanguages(folder.filePath(QStringLiteral("missing"))), QStringList{"en"});
    }

    void shippedLanguages()
    {
        // Each language the suite lists must have its translation in the folder the program
        // actually uses.
        const QStringList shipped = availableLanguages(translationsFolder(programDir()));
        for (const SuiteLanguage &language : suiteLanguages())
            QVERIFY2(shipped.contains(language.tag), qPrintable(language.tag));
    }

    // The setting is kept as the tag alone, and the desktop's language is no tag at all.
    void settingRoundTrip()
    {
        // The INI file is read directly to check the stored form. An empty tag removes the key
        // instead of storing an empty value.
        test::TempHome home;
        QCOMPARE(languageSetting(), QString());
        chooseInSettings(QStringLiteral("es"));
        QCOMPARE(QSettings(suiteSettingsPath(), QSettings::IniFormat).value(QStringLiteral("language")).toString(),
                 QStringLiteral("es"));
        QCOMPARE(languageSetting(), QStringLiteral("es"));
        chooseInSettings(QString());
        QVERIFY(!QSettings(suiteSettingsPath(), QSettings::IniFormat).contains(QStringLiteral("language")));
        QCOMPARE(languageSetting(), QString());
    }

    // What a program gets from its language: the suite's texts, Qt's own, dates and numbers, and
    // the direction of its layouts.
    void applied_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QLocale::Language>("localeLanguage");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Spanish") << "es" << QLocale::Spanish << Qt::LeftToRight;
        QTest::newRow("German") << "de" << QLocale::German << Qt::LeftToRight;
        QTest::newRow("French") << "fr" << QLocale::French << Qt::LeftToRight;
        QTest::newRow("Arabic") << "ar" << QLocale::Arabic << Qt::RightToLeft;
    }
    void applied()
    {
        QFETCH(QString, tag);
        QFETCH(QLocale::Language, localeLanguage);
        QFETCH(Qt::LayoutDirection, direction);
        // Each row must change everything together: the returned tag, the current language, the
        // default locale, the layout direction and Qt's own "Cancel". Switching back to English
        // must undo every one of them.
        test::TempHome home;
        chooseInSettings(tag);
        QCOMPARE(applySuiteLanguage(programDir()), tag);
        QCOMPARE(currentSuiteLanguage(), tag);
        QCOMPARE(QLocale().language(), localeLanguage);
        QCOMPARE(QGuiApplication::layoutDirection(), direction);
        // Qt's own buttons speak the language too.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
        // English again: every text back to its source.
        chooseInSettings(QStringLiteral("en"));
        QCOMPARE(applySuiteLanguage(programDir()), QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(currentSuiteLanguage(), QStringLiteral("en"));
    }

    // A program may take Qt's own texts later than its own (the launcher, after its first paint).
    void toolkitTextsLater()
    {
        test::TempHome home;
        chooseInSettings(QStringLiteral("de"));
        // Only the suite's own texts load at once, so "Language" is already German while Qt's
        // "Cancel" stays English until applyToolkitLanguage runs.
        QCOMPARE(applySuiteLanguage(programDir(), ToolkitTexts::Later), QStringLiteral("de"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QCOMPARE(QCoreApplication::translate("tavrin::LanguageChoice", "Language"), QStringLiteral("Sprache"));
        applyToolkitLanguage(programDir());
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    }

    // English counts in the source texts' numerus form, with no other translation loaded.
    void englishPlurals()
    {
        // The count passed to translate picks the form: 1 gives "document", 3 gives "documents",
        // and %Ln is filled from that count.
        test::TempHome home;
        QCOMPARE(applySuiteLanguage(programDir()), QStringLiteral("en"));
        const char *source = "%1 of %Ln document(s) exported.";
        QCOMPARE(QCoreApplication::translate("tavrin::ExportWindow", source, nullptr, 1).arg(1),
                 QStringLiteral("1 of 1 document exported."));
        QCOMPARE(QCoreApplication::translate("tavrin::ExportWindow", source, nullptr, 3).arg(2),
                 QStringLiteral("2 of 3 documents exported."));
    }

    void engineLanguageNames_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("engine");
        // A region the engine lacks maps to the language's listed form, as "de-AT" gives "de-DE".
        // An unknown tag falls back to "en-US".
        QTest::newRow("English") << "en" << "en-US";
        QTest::newRow("Spanish") << "es" << "es-ES";
        QTest::newRow("French") << "fr" << "fr-FR";
        QTest::newRow("Arabic") << "ar" << "ar-EG";
        QTest::newRow("German with a region") << "de-AT" << "de-DE";
        QTest::newRow("pseudo-language") << "x-pseudo" << "en-US";
    }
    void engineLanguageNames()
    {
        QFETCH(QString, tag);
        QFETCH(QString, engine);
        QCOMPARE(engineLanguage(tag), engine);
    }

    // The engine has a language when its language pack put that language's texts beside it.
    void engineLanguagePacks()
    {
        // A fake install holds program/soffice and an empty program/resource/es/LC_MESSAGES
        // folder. English counts without any folder, Spanish counts because its folder exists, and
        // German does not. A missing program speaks nothing.
        QTemporaryDir install;
        QVERIFY(install.isValid());
        const QString program = install.filePath(QStringLiteral("program/soffice"));
        QVERIFY(test::writeTestFile(program, "#!/bin/sh\n"));
        QVERIFY(QDir().mkpath(install.filePath(QStringLiteral("program/resource/es/LC_MESSAGES"))));
        QVERIFY(engineSpeaks(program, QStringLiteral("en")));
        QVERIFY(engineSpeaks(program, QStringLiteral("es")));
        QVERIFY(!engineSpeaks(program, QStringLiteral("de")));
        QVERIFY(!engineSpeaks(install.filePath(QStringLiteral("missing/soffice")), QStringLiteral("es")));
#ifndef Q_OS_WIN
        // Found through a link, as /usr/bin/soffice is on Debian.
        const QString link = install.filePath(QStringLiteral("soffice-link"));
        // The link sits outside program/, so the Spanish folder is found only if the link is
        // followed to its target.
        QVERIFY(QFile::link(program, link));
        QVERIFY(engineSpeaks(link, QStringLiteral("es")));
#endif
    }
};

int main(int argc, char **argv)
{
    // A QGuiApplication is made by hand so that the layout direction and locale changes the cases
    // check have an application to act on.
    QGuiApplication app(argc, argv);
    TestSuiteLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_suite_language.moc"
